// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/ChildProfile.h"
#include "records/RecordWriter.h"
#include "records/SeriesRecorder.h"
#include "records/ui/ParentLock.h"

#include <QSet>
#include <QTimer>

#include <memory>
#include <optional>

class ChildBadge;
class LearnDialog;
class QLabel;
class pimoApp;
struct ExerciseKind;
namespace win {
class TDecoratedFrame;
class TTextGadget;
} // namespace win

// The children and their learning record: who practises ("Wer übt heute?" at start and by "Kind
// wechseln...", the name in the status bar), the commands "Kinder..." and "Lernstand...", and the
// parents' PIN over the menu "&Einstellungen".
class RecordCommands
{
public:
    explicit RecordCommands(pimoApp &app);

    // Once the main window is shown: with children set up, asks who practises today. Minimising the
    // window from then on closes the settings a parent opened.
    void AskWhoPractises();
    const std::optional<ChildProfile> &Child() const { return Practising; }
    // The child whose own settings apply from now on; nothing: without a name.
    void SetChild(const std::optional<ChildProfile> &child);
    // Shows "Klassen..." where the school has set a database.
    static void ShowSchoolCommands(win::TDecoratedFrame &frame);
    // Whether the command may run now: a command of the parents' menu asks for the PIN when one is set.
    bool MayRun(int command);
    ParentLock &Lock() { return ParentsLock; }
    // Follows the series into the record, with adaptive practice when it is on; call Finish once the
    // series dialog has closed.
    std::unique_ptr<SeriesRecorder> Record(LearnDialog &series, const ExerciseKind &kind, qint16 limit);
    // Made on the first series, so that a start without practice costs nothing.
    RecordWriter &Writer();
    // At start: what the last run could not write (a journal) or left open goes into the file now, where
    // it is expected at once (a school computer uploads it); else with the first series.
    void TidyAtStart(bool uploading);
    // Waits, bounded, until the series played so far are in the file; nothing when none was played.
    void Flush();
    // The program ends: the writer tries a last time, then keeps the rest in its journal (at most 2 s).
    void CloseRecord();

private:
    void CmChildren();
    void CmClasses();
    void CmProgress();
    // The cards and facts of the child now practising, ahead of the series; once per child.
    void FetchAhead(bool onlyWhenAdapting);
    // The status bar's small sign while series wait longer than a minute.
    void ShowState();
    void CmSwitchChild();
    void WatchMinimising();

    pimoApp &App;
    ParentLock ParentsLock;
    QSet<int> ParentsCommands;
    std::optional<ChildProfile> Practising;
    win::TTextGadget *NameGadget = nullptr;
    ChildBadge *Badge = nullptr;
    std::unique_ptr<RecordWriter> LazyWriter;
    std::optional<QString> Fetched; // the child whose cards and facts were fetched
    QLabel *UnsavedSign = nullptr;
    QTimer UnsavedTimer;
    bool Watching = false;
};
