// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ExerciseCommands.h"

#include "app/RecordCommands.h"
#include "app/pimoApp.h"
#include "dialogs/EqualDialog.h"
#include "exercises/core/ExerciseKinds.h"
#include "exercises/core/TypedLimit.h"
#include "exercises/ui/LearnDialog.h"
#include "exercises/ui/LimitPad.h"
#include "exercises/ui/RowChooser.h"
#include "platform/MessageBoxes.h"
#include "platform/TDecoratedFrame.h"
#include "platform/core/sound.h"
#include "resources/ResourceIds.h"
#include "settings/Profile.h"

#include <memory>

// Binds each exercise kind to its menu command and runs the series. CmExercise() finds the limit
// in one of three ways, by row keys, by a typed number or from the kind itself, and each of them
// ends in RunSeries(), which opens the dialog and records it. Start() comes from a plan and skips
// the question when the plan's limit can be used. The bound functions refer to this object and to
// the kinds, so both must outlive the bindings.
ExerciseCommands::ExerciseCommands(pimoApp &app) : App(app)
{
    for (const std::span<const ExerciseKind> kinds : {ExerciseKinds::All(), ExerciseKinds::FactPractice()}) {
        for (const ExerciseKind &kind : kinds)
            App.BindCommand(kind.Command, [this, &kind] { CmExercise(kind); });
    }
}

void ExerciseCommands::Start(const ExerciseKind &kind, qint16 limit)
{
    // A limit that the kind refuses does not stop the plan's series: the child is asked as from
    // the menu. The range is checked only for kinds that ask for a limit.
    if (limit <= 0 || !kind.AsksLimit() || TypedLimit::Problem(kind, limit)) {
        CmExercise(kind);
        return;
    }
    App.GetMainWindow()->CheckMenuItem(kind.Command, true);
    RunSeries(kind, limit);
    win::sndPlaySound(QStringLiteral("RingIn"), win::SND_ASYNC);
}

void ExerciseCommands::CmExercise(const ExerciseKind &kind)
{
    win::TDecoratedFrame *frame = App.GetMainWindow();
    frame->CheckMenuItem(kind.Command, true);
    // The row comes first, so a kind that answers yes to both questions gets the row keys and not
    // the typed query.
    if (kind.ChoosesRow())
        ChooseRow(kind);
    else if (kind.AsksLimit())
        AskLimit(kind);
    else
        RunSeries(kind, kind.Limit);
    // Also rings after a cancelled question, since the functions above do not report whether a
    // series ran.
    win::sndPlaySound(QStringLiteral("RingIn"), win::SND_ASYNC);
}

void ExerciseCommands::AskLimit(const ExerciseKind &kind)
{
    QWidget *frame = App.GetMainWindow();
    qint16 limit = TypedLimit::PresetOf(kind);
    // A refused limit opens the query again, the value shown selected so that the first key replaces it.
    for (;;) {
        // Set to 1 again for each round; any other value after the dialog means that it was
        // cancelled.
        qint16 flag = 1;
        {
            // The inner block destroys the query before its answer is judged, so neither the
            // series nor the message box opens while it still exists.
            EqualDialog query(frame, limit, flag, res::IDD_LIMIT);
            if (settings::Profile::Read(settings::key::NumberPad) != 0)
                new LimitPad(query, EqualDialog::LimitField);
            query.Execute();
        }
        if (flag != 1 || limit == 0)
            return;
        const std::optional<QString> problem = TypedLimit::Problem(kind, limit);
        if (!problem) {
            RunSeries(kind, limit);
            return;
        }
        win::MessageBox(frame, *problem);
    }
}

void ExerciseCommands::ChooseRow(const ExerciseKind &kind)
{
    RowChooser chooser(App.GetMainWindow(), QString::fromUtf8(kind.RowQuestion));
    if (chooser.exec() == QDialog::Accepted)
        RunSeries(kind, qint16(chooser.Chosen()));
}

void ExerciseCommands::RunSeries(const ExerciseKind &kind, qint16 limit)
{
    LearnDialog &series =
        Dialogs.Open(kind, limit, App.GetExerciseCount(), App.GetSettings(), App.GetMainWindow());
    // The learning record follows the series from its first exercise to its end.
    const std::unique_ptr<SeriesRecorder> recorder = App.GetRecords().Record(series, kind, limit);
    series.Run();
    // The writer asks for the upload to the school once the series is in the file.
    recorder->Finish();
}
