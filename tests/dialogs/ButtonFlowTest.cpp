// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons under an adult's window on any width: none cut, none outside, none overlapping another, none
// lower than a key.
#include "dialogs/ButtonFlow.h"

#include "platform/ButtonTexts.h"
#include "platform/TouchStyle.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Puts three push buttons and a dialog box with two more into one ButtonFlow and measures where
// the five end up at a wide, a narrow and the narrowest width. The window takes its height from
// the layout's own answer for the width, so a wrong answer shows as a button outside. Each place
// is compared with the window and with the places before it, which covers every pair once; the
// tops then tell whether everything stands in one row.
struct Width
{
    const char *Name;
    int Pixels;
    bool OneRow;
};

class ButtonFlowTest : public ::testing::TestWithParam<Width>
{
};

TEST_P(ButtonFlowTest, EveryButtonWholeInsideAndAKeyHigh)
{
    QWidget window;
    auto *flow = new ButtonFlow(&window);
    QList<QPushButton *> buttons;
    for (const char *text : {"Als &CSV speichern...", "&Drucken...", "Als PD&F speichern..."}) {
        buttons << new QPushButton(QString::fromUtf8(text));
        flow->addWidget(buttons.last());
    }
    auto *box = new QDialogButtonBox(QDialogButtonBox::Close | QDialogButtonBox::Help);
    win::UseGermanTexts(*box);
    // The box enters the flow as a single item, but its two buttons are measured one by one below.
    flow->addWidget(box);
    buttons << box->button(QDialogButtonBox::Close) << box->button(QDialogButtonBox::Help);

    // A width of 1 can't be laid out and is raised to the layout's minimum, so that row tests the
    // narrowest width possible.
    const int width = std::max(GetParam().Pixels, flow->minimumSize().width());
    window.resize(width, flow->heightForWidth(width));
    window.show();
    // Makes the layout place its items now instead of waiting for the event loop.
    flow->activate();
    QList<QRect> places;
    for (QPushButton *button : buttons) {
        // mapTo is needed because Close and Help are children of the box, and their own positions
        // count from its corner.
        const QRect place(button->mapTo(&window, QPoint(0, 0)), button->size());
        EXPECT_TRUE(window.rect().contains(place))
            << button->text().toStdString() << " at " << place.x() << "," << place.y() << " " << place.width()
            << "x" << place.height() << " in " << window.width() << "x" << window.height();
        EXPECT_GE(place.height(), win::TouchStyle::kMinimumSize) << button->text().toStdString();
        EXPECT_GE(place.width(), button->sizeHint().width()) << button->text().toStdString() << " is cut";
        for (const QRect &other : std::as_const(places))
            EXPECT_FALSE(place.intersects(other)) << button->text().toStdString();
        places << place;
    }
    const bool oneRow = std::all_of(places.cbegin(), places.cend(),
                                    [&](const QRect &place) { return place.top() == places.first().top(); });
    EXPECT_EQ(oneRow, GetParam().OneRow);
}

INSTANTIATE_TEST_SUITE_P(Widths, ButtonFlowTest,
                         ::testing::Values(Width{"wide", 2000, true}, Width{"narrow", 400, false},
                                           Width{"narrowestPossible", 1, false}),
                         [](const auto &info) { return std::string(info.param.Name); });

} // namespace
