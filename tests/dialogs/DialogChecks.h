// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/DialogActions.h"
#include "platform/HelpSystem.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

// What the tests of the settings dialogs check alike.
namespace checks {

// The caption, the size in dialog units and the texts of the controls given, as the template has them.
inline void expectTemplate(const win::TDialog &dialog, const char *caption, QSize units,
                           std::initializer_list<std::pair<int, const char *>> texts)
{
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(caption));
    EXPECT_EQ(dialog.size(), dialog.MapDialogRect(QRect(QPoint(0, 0), units)).size());
    for (const auto &[id, text] : texts)
        EXPECT_EQ(dialog.GetDlgItemText(id), QString::fromUtf8(text)) << "control " << id;
}

using HelpUsed = std::function<void(bool)>;
using PressHelp = std::function<void(win::TDialog &)>;

// The Hilfe button (998), once with a help system that opens and once with one that fails: it opens the
// context given of pimo.hlp and leaves the dialog open for Abbruch, and the dialog tells its owner through
// the callback it was made with whether the help opened. open makes the dialog with that callback and
// hands it to press, which clicks Hilfe, then Abbruch.
inline void expectHelpButton(unsigned long context,
                             const std::function<void(const HelpUsed &, const PressHelp &)> &open)
{
    for (const bool opens : {true, false}) {
        SCOPED_TRACE(opens ? "help opens" : "help fails");
        FakeHelpSystem help;
        help.Result = opens;
        std::optional<bool> used;
        std::optional<int> result;
        open([&used](bool u) { used = u; },
             [&result](win::TDialog &dialog) {
                 result = actions::run(dialog, actions::then(actions::click(998), actions::click(2)));
             });
        EXPECT_EQ(result, 2) << "help leaves the dialog open";
        ASSERT_EQ(help.Calls.size(), 1u);
        EXPECT_EQ(help.Calls[0].File, QStringLiteral("pimo.hlp"));
        EXPECT_EQ(help.Calls[0].Command, win::HELP_CONTEXT);
        EXPECT_EQ(help.Calls[0].Data, context);
        EXPECT_EQ(used, opens);
    }
}

} // namespace checks
