// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ui/ExerciseLineText.h"

#include <QAccessibleWidget>

namespace {

// A label to assistive technology, whose text is the line.
class LineAccessible : public QAccessibleWidget
{
public:
    explicit LineAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        // Read from the widget at each query, so no copy here can go stale.
        if (kind == QAccessible::Name)
            return static_cast<const ExerciseLineText *>(widget())->Text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *lineAccessible(const QString &className, QObject *object)
{
    // Qt offers other objects to this factory too; nullptr leaves them to the remaining factories.
    // The widget test secures the cast below.
    if (className == QLatin1String(ExerciseLineText::staticMetaObject.className()) && object->isWidgetType())
        return new LineAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

ExerciseLineText::ExerciseLineText(QWidget *parent) : QWidget(parent)
{
    // The static initializer runs once, so further widgets do not install the factory again; the
    // comma supplies a value, as installFactory returns none.
    static const bool installed = (QAccessible::installFactory(lineAccessible), true);
    Q_UNUSED(installed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ExerciseLineText::SetText(const QString &text)
{
    if (text == AccessibleText)
        return;
    // Stored before the event goes out, because a screen reader may ask for the name in response.
    AccessibleText = text;
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void ExerciseLineText::paintEvent(QPaintEvent *) {}
