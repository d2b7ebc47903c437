// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/ChildProfile.h"
#include "views/ParentLock.h"

#include <QSet>

#include <optional>

class pimoApp;
namespace win {
class TTextGadget;
}

// The children and their learning record: who practises ("Wer übt heute?" at start, the name in the
// status bar), the commands "Kinder..." and "Lernstand...", and the parents' PIN over the menu
// "&Einstellungen".
class RecordCommands
{
public:
    explicit RecordCommands(pimoApp &app);

    // Once the main window is shown: with children set up, asks who practises today.
    void AskWhoPractises();
    const std::optional<ChildProfile> &Child() const { return m_child; }
    // The child whose own settings apply from now on; nothing: without a name.
    void SetChild(const std::optional<ChildProfile> &child);
    // Whether the command may run now: a command of the parents' menu asks for the PIN when one is set.
    bool MayRun(int command);
    ParentLock &Lock() { return m_lock; }

private:
    void CmChildren();
    void CmProgress();

    pimoApp &App;
    ParentLock m_lock;
    QSet<int> m_parentsCommands;
    std::optional<ChildProfile> m_child;
    win::TTextGadget *m_nameGadget = nullptr;
};
