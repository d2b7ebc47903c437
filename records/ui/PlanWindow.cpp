// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/PlanWindow.h"

#include "records/WorkPlans.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Large enough for a finger on a touch screen; the program's zoom scales it with everything else.
constexpr int kButtonHeight = 56;

} // namespace

// Lists the items of all plans as buttons in one scrolling column and keeps the one clicked. A
// click stores the item and then accepts, so Chosen() has a value once exec() reports acceptance;
// closing the window rejects it and leaves Chosen() empty. Plans and played are matched by
// position, and title is called only while the window is being built.
PlanWindow::PlanWindow(QWidget *parent, const QList<WorkPlan> &plans, const QList<QList<int>> &played,
                       const std::function<QString(const WorkPlan::Item &)> &title)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Dein Plan"));
    auto *content = new QWidget;
    auto *list = new QVBoxLayout(content);
    QFont large = font();
    large.setPointSizeF(large.pointSizeF() * 1.4);
    int shortcut = 0;
    for (qsizetype p = 0; p < plans.size(); ++p) {
        const WorkPlan &plan = plans[p];
        // The bold tags make the label rich text, so a title with < or & has to be escaped to
        // appear as written.
        auto *heading = new QLabel(
            QStringLiteral("<b>%1</b> (bis %2)")
                .arg(plan.Title.toHtmlEscaped(), plan.Until.toString(QStringLiteral("dd.MM.yyyy"))));
        heading->setFont(large);
        list->addWidget(heading);
        for (qsizetype i = 0; i < plan.Items.size(); ++i) {
            const WorkPlan::Item &item = plan.Items[i];
            // value() gives 0 where played has no entry for the plan or item, so a list that is
            // too short reads as nothing done yet.
            const int done = played.value(p).value(i);
            const QString progress = WorkPlans::Progress(item, done, title(item));
            // The first nine items answer to their digit as well.
            const QString key = ++shortcut <= 9 ? QStringLiteral("&%1  ").arg(shortcut) : QString();
            // A finished item, say 2 of 2 series, turns green but can still be clicked. The digits
            // run on across plans: after a plan of five items the next one starts at 6.
            auto *button = new QPushButton(
                key + progress + (done >= item.Series ? QStringLiteral("  – geschafft!") : QString()));
            button->setObjectName(QStringLiteral("item"));
            button->setFont(large);
            button->setMinimumHeight(kButtonHeight);
            button->setStyleSheet(done >= item.Series ? QStringLiteral("text-align: left; color: #2e7d32;")
                                                      : QStringLiteral("text-align: left;"));
            // item is captured as a copy, so the click does not depend on the caller's list.
            connect(button, &QPushButton::clicked, this, [this, item] {
                ChosenItem = item;
                accept();
            });
            list->addWidget(button);
        }
    }
    list->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QPushButton *close = buttons->button(QDialogButtonBox::Close);
    close->setText(QStringLiteral("Schließen"));
    close->setMinimumHeight(kButtonHeight);
    close->setFont(large);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    // The Close button sits outside the scroll area and stays in reach however long the list is.
    layout->addWidget(scroll, 1);
    layout->addWidget(buttons);
    // On a small screen at a large zoom the items scroll rather than the window leaving the screen.
    resize(QSize(560, 400).boundedTo(screen()->availableGeometry().size() - QSize(20, 40)));
}
