// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own dialogs are used by touch: every button, field and tab is at least 36 pixels high in
// logical pixels, which the zoom only enlarges. A dialog template keeps the layout it specifies.
#include "platform/TouchStyle.h"

#include "dialogs/ExtrasDialog.h"
#include "dialogs/TFonts.h"
#include "records/RecordStore.h"
#include "records/ui/ChildrenDialog.h"
#include "records/ui/ParentLock.h"
#include "records/ui/PinDialog.h"
#include "records/ui/ProgressView.h"
#include "support/ScreenOverride.h"
#include "support/TestDirectories.h"
#include "worksheets/ui/WorksheetDialog.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QStyleFactory>
#include <QTabBar>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kTouch = win::TouchStyle::kMinimumSize;

// The controls a finger uses; the line edit inside a spin or combo box is part of its box.
void expectTouchSized(QWidget &dialog)
{
    int checked = 0;
    for (QWidget *widget : dialog.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&dialog) || qobject_cast<QAbstractSpinBox *>(widget->parentWidget()) ||
            qobject_cast<QComboBox *>(widget->parentWidget()))
            continue;
        const std::string name =
            widget->metaObject()->className() + std::string(" ") + widget->objectName().toStdString() +
            (qobject_cast<QAbstractButton *>(widget)
                 ? " \"" + qobject_cast<QAbstractButton *>(widget)->text().toStdString() + "\""
                 : std::string());
        if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget) ||
            qobject_cast<QComboBox *>(widget) || qobject_cast<QAbstractSpinBox *>(widget)) {
            EXPECT_GE(widget->height(), kTouch) << name;
            if (qobject_cast<QAbstractButton *>(widget)) {
                EXPECT_GE(widget->width(), kTouch) << name;
            }
            ++checked;
        }
        if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                EXPECT_GE(tabs->tabRect(i).height(), kTouch) << tabs->tabText(i).toStdString();
        }
    }
    EXPECT_GT(checked, 0) << "no control found";
}

// A form's label stands level with its field, also when the field is taller than the label's text.
void expectLabelsLevel(QWidget &dialog)
{
    for (const QFormLayout *form : dialog.findChildren<QFormLayout *>()) {
        for (int row = 0; row < form->rowCount(); ++row) {
            const QLayoutItem *label = form->itemAt(row, QFormLayout::LabelRole);
            const QLayoutItem *field = form->itemAt(row, QFormLayout::FieldRole);
            if (!label || !field || !label->widget() || !label->widget()->isVisibleTo(&dialog) ||
                label->geometry().top() >= field->geometry().bottom() ||
                field->geometry().height() > 2 * kTouch)
                continue; // a label above its field when the row wraps, or at the top beside a list
            EXPECT_NEAR(label->widget()->geometry().center().y(), field->geometry().center().y(), 2)
                << "row " << row;
        }
    }
}

struct OwnDialog
{
    const char *Name;
    std::function<std::unique_ptr<QWidget>(ParentLock &, RecordStore &)> Make;
};

} // namespace

TEST(TouchStyle, OwnDialogsHaveButtonsAndFieldsAFingerHits)
{
    const OwnDialog dialogs[] = {
        {"Erweiterungen",
         [](ParentLock &, RecordStore &) {
             return std::make_unique<ExtrasDialog>(
                 nullptr, [](bool) {}, [](QWidget *) { return false; });
         }},
        {"Kinder", [](ParentLock &, RecordStore &) { return std::make_unique<ChildrenDialog>(nullptr); }},
        {"Arbeitsblatt",
         [](ParentLock &, RecordStore &) { return std::make_unique<WorksheetDialog>(nullptr, [](bool) {}); }},
        {"PIN", [](ParentLock &lock, RecordStore &) { return std::make_unique<PinDialog>(lock, nullptr); }},
        {"Lernstand",
         [](ParentLock &, RecordStore &store) {
             return std::make_unique<ProgressView>(store, QString(), nullptr, QDate(2027, 1, 3));
         }},
    };
    // The taller controls still leave every dialog on the smallest screen.
    const QSize screens[] = {{640, 480}, {1024, 768}};
    for (const QSize screen : screens) {
        for (const OwnDialog &row : dialogs) {
            SCOPED_TRACE(testing::Message()
                         << row.Name << " on " << screen.width() << "x" << screen.height());
            TestDirectories dirs;
            const ScreenOverride small(screen.width(), screen.height());
            ParentLock lock([] { return qint64(1'800'000'000'000); });
            RecordStore store;
            const std::unique_ptr<QWidget> dialog = row.Make(lock, store);
            dialog->show();
            QApplication::processEvents();
            expectTouchSized(*dialog);
            expectLabelsLevel(*dialog);
            EXPECT_LE(dialog->height(), screen.height() - 40) << "with room for its title bar";
            EXPECT_LE(dialog->width(), screen.width());
            EXPECT_LE(dialog->minimumSizeHint().height(), dialog->height()) << "squeezed below its layout";
        }
    }
}

// The zoom scales a template as a whole; the style leaves each of its controls where the template puts it.
TEST(TouchStyle, TemplateDialogKeepsItsLayout)
{
    TestDirectories dirs;
    const auto geometries = [] {
        TFonts dialog(nullptr, 3098, [](bool) {});
        QList<QRect> rects;
        for (const QWidget *widget : dialog.findChildren<QWidget *>())
            rects.append(widget->geometry());
        return rects;
    };
    ASSERT_NE(qobject_cast<win::TouchStyle *>(QApplication::style()), nullptr) << "the test main sets it";
    const QList<QRect> touched = geometries();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QList<QRect> plain = geometries();
    QApplication::setStyle(new win::TouchStyle);
    EXPECT_EQ(touched, plain);
}
