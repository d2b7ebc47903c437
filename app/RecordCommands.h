// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/ChildProfile.h"
#include "records/RecordWriter.h"
#include "records/SeriesRecorder.h"
#include "records/ui/ParentLock.h"

#include <QSet>

#include <memory>
#include <optional>

class LearnDialog;
class pimoApp;
struct ExerciseKind;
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
    // Follows the series into the record, with adaptive practice when it is on; call Finish once the
    // series dialog has closed.
    std::unique_ptr<SeriesRecorder> Record(LearnDialog &series, const ExerciseKind &kind, qint16 limit);
    // Made on the first series, so that a start without practice costs nothing.
    RecordWriter &Writer();
    // Waits until every finished series is in the file (or kept in memory).
    void Flush();

private:
    void CmChildren();
    void CmProgress();

    pimoApp &App;
    ParentLock m_lock;
    QSet<int> m_parentsCommands;
    std::optional<ChildProfile> m_child;
    win::TTextGadget *m_nameGadget = nullptr;
    std::unique_ptr<RecordWriter> m_writer;
};
