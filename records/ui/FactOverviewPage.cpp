// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/FactOverviewPage.h"

#include "records/ui/FactCellStyle.h"
#include "records/ui/FactGridView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace {

// Shows the grids of an overview one below the other in a scroll area, with a fixed legend above.
// The constructor builds the empty frame; Show() fills it and may be called again, as it first
// clears what the last call put there. Choices in the grids are passed on as FactChosen, and the
// button beside a heading sends Practise with the menu found here, where times and divide share
// one.
FactPractice::Menu menuOf(Fact::Operation operation)
{
    switch (operation) {
    case Fact::Operation::Plus:
        return FactPractice::Menu::Plus;
    case Fact::Operation::Minus:
        return FactPractice::Menu::Minus;
    case Fact::Operation::Times:
    case Fact::Operation::Divide:
        break;
    }
    return FactPractice::Menu::Times;
}

QLabel *swatch(const QColor &colour, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // A label does not paint its background by itself; without this the colour would not show.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setContentsMargins(8, 2, 8, 2);
    return label;
}

// A layout does not own the widgets in it, so they are deleted here along with their items. Inner
// layouts, such as the heading rows, are emptied before they are deleted, or their labels and
// buttons would stay behind on the page.
void clear(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            delete widget;
        if (QLayout *inner = item->layout())
            clear(inner);
        delete item;
    }
}

} // namespace

FactOverviewPage::FactOverviewPage(QWidget *parent)
    : QWidget(parent), Legend(new QWidget(this)), Grids(new QVBoxLayout)
{
    auto *scroll = new QScrollArea(this);
    auto *inner = new QWidget(scroll);
    // The layout is set before the widget goes into the scroll area, as QScrollArea asks for.
    inner->setLayout(Grids);
    scroll->setWidget(inner);
    scroll->setWidgetResizable(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Legend);
    layout->addWidget(scroll, 1);
    // Installs itself as the layout of Legend; Show() relies on it being a QHBoxLayout.
    new QHBoxLayout(Legend);
    Legend->layout()->setContentsMargins(0, 0, 0, 0);
}

void FactOverviewPage::Show(const FactOverview &overview, bool practise)
{
    ShownOverview = overview;
    auto *legend = static_cast<QHBoxLayout *>(Legend->layout());
    clear(legend);
    if (overview.Several) {
        legend->addWidget(
            new QLabel(QStringLiteral("Anteil der Kinder, für die die Aufgabe sicher ist:"), Legend));
        // The two ends and the middle of the scale: 50 gives a share of 0.5 and so the colour half
        // way.
        for (const int percent : {0, 50, 100})
            legend->addWidget(swatch(FactCellStyle::ShareColour(percent / 100.0),
                                     QStringLiteral("%1 %").arg(percent), Legend));
    } else {
        for (const FactFluency::State state : FactFluency::States)
            legend->addWidget(swatch(FactCellStyle::Colour(state), FactCellStyle::LegendText(state), Legend));
    }
    legend->addStretch(1);

    clear(Grids);
    for (const FactOverview::Grid &grid : std::as_const(ShownOverview.Grids)) {
        auto *heading = new QHBoxLayout;
        // The bold tags make the label rich text, so title and summary are escaped to appear as
        // they are.
        auto *title = new QLabel(
            QStringLiteral("<b>%1</b>: %2")
                .arg(grid.Definition->TitleText().toHtmlEscaped(), grid.Summary().toHtmlEscaped()));
        heading->addWidget(title);
        if (practise) {
            // Made without a parent; it gets one when its row is added to Grids.
            auto *button = new QPushButton(QStringLiteral("Üben"));
            button->setAccessibleName(QStringLiteral("%1 üben").arg(grid.Definition->TitleText()));
            button->setMinimumSize(FactGridView::SmallestCell * 2, FactGridView::SmallestCell);
            // The menu is worked out now and copied into the click handler, which then needs
            // nothing from the grid.
            const FactPractice::Menu menu = menuOf(grid.Definition->Operation);
            connect(button, &QPushButton::clicked, this, [this, menu] { Q_EMIT Practise(menu); });
            heading->addWidget(button);
        }
        heading->addStretch(1);
        Grids->addLayout(heading);
        auto *view = new FactGridView(grid, ShownOverview.Several);
        connect(view, &FactGridView::FactChosen, this, &FactOverviewPage::FactChosen);
        // The view has a fixed size; aligned left it stands under its heading instead of in the
        // middle of a wide page.
        Grids->addWidget(view, 0, Qt::AlignLeft);
        Grids->addSpacing(12);
    }
    // Takes up the spare height, so that a few small grids stay together at the top.
    Grids->addStretch(1);
}
