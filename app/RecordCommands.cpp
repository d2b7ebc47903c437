// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecordCommands.h"

#include "app/AdultWindows.h"
#include "app/pimoApp.h"
#include "exercises/core/ExerciseKinds.h"
#include "exercises/ui/LearnDialog.h"
#include "platform/MessageBoxes.h"
#include "platform/TDecoratedFrame.h"
#include "platform/TStatusBar.h"
#include "platform/TTextGadget.h"
#include "platform/core/ResourceScript.h"
#include "records/ChildProfiles.h"
#include "records/FactFluency.h"
#include "records/RecordJournal.h"
#include "records/RecordStore.h"
#include "records/school/SchoolConnection.h"
#include "records/school/SchoolUploadState.h"
#include "records/school/SchoolUploader.h"
#include "records/ui/ChildBadge.h"
#include "records/ui/ChildPicker.h"
#include "records/ui/ChildrenDialog.h"
#include "resources/ResourceIds.h"
#include "settings/Inits.h"
#include "settings/Profile.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QWindow>

namespace {

// Keeps track of which child practises and ties that choice to the settings, the main window and
// the learning record. The choice changes in SetChild alone, which the question at start, the
// switch command, the children dialog and the progress view all go through. Series reach the file
// through one writer, made when first needed, whose signals drive the warning sign and the school
// upload. The parents' lock stands before the commands of one menu and closes again when the
// window is minimised or a series begins.
const QString kParentsMenu = QStringLiteral("&Einstellungen");
// Wide enough for a name of 30 letters.
constexpr int kNameWidth = 24;
// Series waiting this long are shown in the status bar; shorter waits are the writer's own business.
constexpr qint64 kSignAfterMs = 60'000;

// Goes down into nested popups too, so a command in a submenu is found as well. An entry without
// items of its own ends the recursion.
QSet<int> commandsOf(const QList<win::MenuItem> &items)
{
    QSet<int> commands;
    for (const win::MenuItem &item : items) {
        if (item.kind == win::MenuItem::Kind::Command)
            commands.insert(item.id);
        commands.unite(commandsOf(item.items));
    }
    return commands;
}

} // namespace

RecordCommands::RecordCommands(pimoApp &app) : App(app)
{
    // The menu is found by its text, which must equal kParentsMenu to the letter, ampersand
    // included. If the two differ, the set stays empty and MayRun lets every command through
    // without asking.
    if (const QList<win::MenuItem> *menu = win::ResourceScript::application().menu(res::IDM_MAIN)) {
        for (const win::MenuItem &popup : *menu) {
            if (popup.kind == win::MenuItem::Kind::Popup && popup.text == kParentsMenu)
                ParentsCommands = commandsOf(popup.items);
        }
    }
    App.BindCommand(commands::CM_CHILDREN, [this] { CmChildren(); });
    App.BindCommand(commands::CM_PROGRESS, [this] { CmProgress(); });
    // Single shot, because ShowState works out the remaining wait anew each time and starts the
    // timer again itself.
    UnsavedTimer.setSingleShot(true);
    QObject::connect(&UnsavedTimer, &QTimer::timeout, &App, [this] { ShowState(); });
    App.BindCommand(commands::CM_CLASSES, [this] { CmClasses(); });
    App.BindCommand(commands::CM_SWITCHCHILD, [this] { CmSwitchChild(); });
}

// The lock is asked only for a command in the set; any other runs without a question.
bool RecordCommands::MayRun(int command)
{
    return !ParentsCommands.contains(command) || ParentsLock.Ask(App.GetMainWindow());
}

void RecordCommands::WatchMinimising()
{
    win::TDecoratedFrame *frame = App.GetMainWindow();
    // The signal belongs to the native window, which exists only once the frame has been created
    // as one. Returning before Watching is set lets a later call still connect; after that the
    // flag prevents a second connection.
    if (Watching || !frame || !frame->windowHandle())
        return;
    Watching = true;
    QObject::connect(frame->windowHandle(), &QWindow::windowStateChanged, frame,
                     [this](Qt::WindowState state) {
                         if (state == Qt::WindowMinimized)
                             ParentsLock.Close();
                     });
}

void RecordCommands::AskWhoPractises()
{
    // What the series to come need of the record is fetched once a menu opens, while the child looks
    // for an exercise; with adaptive practice at once.
    if (win::TDecoratedFrame *frame = App.GetMainWindow()) {
        for (QAction *action : frame->menuBar()->actions()) {
            if (QMenu *menu = action->menu())
                QObject::connect(menu, &QMenu::aboutToShow, menu, [this] { FetchAhead(false); });
        }
    }
    WatchMinimising();
    const QList<ChildProfile> children = ChildProfiles::All();
    if (children.isEmpty()) {
        // Nobody is asked and Practising stays empty, so what is fetched here is the record
        // without a name.
        FetchAhead(true);
        return;
    }
    ChildPicker picker(children, App.GetMainWindow());
    picker.exec();
    // Taken whatever way the picker was closed, as a start needs some answer, even if it is
    // nobody. CmSwitchChild differs: there a cancelled picker leaves the present child in place.
    SetChild(picker.Chosen());
}

void RecordCommands::CmSwitchChild()
{
    const QList<ChildProfile> children = ChildProfiles::All();
    if (children.isEmpty()) {
        win::MessageBox(App.GetMainWindow(),
                        QStringLiteral("Es sind noch keine Kinder eingetragen. Eltern legen sie unter "
                                       "„Einstellungen“, „Kinder...“ an."));
        return;
    }
    ChildPicker picker(children, App.GetMainWindow());
    if (picker.exec() == QDialog::Accepted)
        SetChild(picker.Chosen());
}

void RecordCommands::SetChild(const std::optional<ChildProfile> &child)
{
    Practising = child;
    // Switched before anything is read again, so that the settings and the exercise count below
    // are those of the new child. Number 0 stands for nobody.
    settings::Profile::SetActiveChild(child ? child->Number : 0);
    App.GetSettings()->ReadChildValues();
    App.SetExerciseCount(App.GetSettings()->GetExerciseCount());
    // Forgotten even if the child is the same one, since CmChildren comes here after an edit;
    // otherwise FetchAhead would take the record as fetched already.
    Fetched.reset();
    FetchAhead(true);

    win::TDecoratedFrame *frame = App.GetMainWindow();
    // The badge is first made for a named child. Once it exists it is also told when nobody
    // practises, or it would go on showing the last child.
    if (frame && frame->centralWidget() && (Badge || child)) {
        if (!Badge) {
            Badge = new ChildBadge(frame->centralWidget());
            QObject::connect(Badge, &ChildBadge::Clicked, Badge,
                             [&app = App] { app.Command(commands::CM_SWITCHCHILD); });
        }
        Badge->SetChild(child);
    }
    auto *statusBar = frame ? qobject_cast<win::TStatusBar *>(frame->statusBar()) : nullptr;
    if (!statusBar)
        return;
    // Made once, with the first named child, and from then on only given a new text or hidden.
    if (!NameGadget && child) {
        NameGadget = new win::TTextGadget(0, win::TGadget::Border::Recessed, win::TTextGadget::Align::Left,
                                          kNameWidth, QString());
        NameGadget->setFont(statusBar->font());
        NameGadget->setCursor(Qt::PointingHandCursor);
        NameGadget->setToolTip(QStringLiteral("Kind wechseln"));
        QObject::connect(NameGadget, &win::TTextGadget::Clicked, NameGadget,
                         [&app = App] { app.Command(commands::CM_SWITCHCHILD); });
        statusBar->addWidget(NameGadget);
    }
    if (NameGadget) {
        NameGadget->SetText(child ? child->Name : QString());
        NameGadget->setVisible(child.has_value());
    }
}

// TidyAtStart, FetchAhead and Record make the writer by calling this; Flush, CloseRecord and
// CmProgress look at LazyWriter directly, so that they don't create one just to find nothing
// waiting.
RecordWriter &RecordCommands::Writer()
{
    if (!LazyWriter) {
        LazyWriter = std::make_unique<RecordWriter>();
        // The child never hears of a file that refuses: the writer tries again by itself, and the parents
        // see it in the status bar and in "Lernstand...".
        QObject::connect(LazyWriter.get(), &RecordWriter::StateChanged, LazyWriter.get(),
                         [this] { ShowState(); });
        QObject::connect(LazyWriter.get(), &RecordWriter::Saved, LazyWriter.get(),
                         [this] { App.RequestSchoolUpload(); });
    }
    return *LazyWriter;
}

void RecordCommands::TidyAtStart(bool uploading)
{
    if (uploading || QFileInfo::exists(RecordJournal(RecordStore::DefaultPath()).Path()))
        Writer().Tidy();
}

void RecordCommands::CloseRecord()
{
    if (LazyWriter)
        LazyWriter->Close();
}

void RecordCommands::FetchAhead(bool onlyWhenAdapting)
{
    const QString child = Practising ? Practising->Id : QString();
    // Fetched without a value means nothing fetched yet, while an empty text means fetched for
    // nobody. With adaptive practice off, the call from SetChild returns here and leaves Fetched
    // unset, so the first menu opened does the fetching and the next one finds it done.
    if (Fetched == child || (onlyWhenAdapting && settings::Profile::Read(settings::key::Adapt) == 0))
        return;
    Fetched = child;
    Writer().FetchAhead(child);
}

// Runs on the writer's signal or on the timer started here, so LazyWriter is set by then.
void RecordCommands::ShowState()
{
    const RecordState &state = LazyWriter->State();
    const qint64 waited =
        state.WaitingSince.isValid() ? state.WaitingSince.msecsTo(QDateTime::currentDateTimeUtc()) : 0;
    // A series waiting for 20 s starts the timer for the other 40 s, and the sign appears when
    // this runs again. If the timer fires a little early, it is simply started for the rest.
    if (state.WaitingSeries > 0 && waited < kSignAfterMs)
        UnsavedTimer.start(int(kSignAfterMs - waited));
    else
        UnsavedTimer.stop();
    const bool shown = state.WaitingSeries > 0 && waited >= kSignAfterMs;
    win::TDecoratedFrame *frame = App.GetMainWindow();
    auto *statusBar = frame ? qobject_cast<win::TStatusBar *>(frame->statusBar()) : nullptr;
    // As long as no sign was ever needed, none is made; an existing one must still be reached here
    // to be hidden again.
    if (!statusBar || (!shown && !UnsavedSign))
        return;
    if (!UnsavedSign) {
        UnsavedSign = new QLabel(statusBar);
        const int size = statusBar->fontMetrics().height();
        UnsavedSign->setPixmap(
            statusBar->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(size, size));
        statusBar->addWidget(UnsavedSign);
    }
    UnsavedSign->setToolTip(state.ParentLine());
    UnsavedSign->setAccessibleName(state.ParentLine());
    UnsavedSign->setVisible(shown);
}

std::unique_ptr<SeriesRecorder> RecordCommands::Record(LearnDialog &series, const ExerciseKind &kind,
                                                       qint16 limit)
{
    // A series begins: the child is at the keys, so the settings a parent opened close.
    ParentsLock.Close();
    SeriesRecorder::Context context;
    // With nobody practising, the id and name stay empty and the series is recorded without a
    // name.
    if (Practising) {
        context.ChildId = Practising->Id;
        context.ChildName = Practising->Name;
    }
    context.Command = kind.Command;
    context.Kind = kind.ShortName();
    context.Title = series.Title();
    context.Limit = limit;
    context.Adapt = settings::Profile::Read(settings::key::Adapt) != 0;
    context.Facts = FactPractice::MenuOf(kind.Generator);
    context.SureSeconds = FactFluency::SureSeconds();
    auto recorder = std::make_unique<SeriesRecorder>(series.Series(), context, Writer());
    // The recorder is the connection's context, so no reward reaches it once it is gone. The
    // lambda holds the plain pointer, which stays valid when the unique_ptr is moved to the
    // caller.
    QObject::connect(&series, &LearnDialog::Rewarded, recorder.get(),
                     [recorder = recorder.get()](const QString &reward) { recorder->SetReward(reward); });
    return recorder;
}

void RecordCommands::CmChildren()
{
    ChildrenDialog dialog(App.GetMainWindow(), [&app = App](bool used) { app.SetHelpUsed(used); });
    // Without a child practising, no name or settings on show can be out of date. Otherwise the
    // profile is looked up again by its id, which still finds it after a change of name.
    if (dialog.exec() != QDialog::Accepted || !Practising)
        return;
    // The child practising may have been renamed, changed or deleted.
    SetChild(ChildProfiles::ById(Practising->Id));
}

void RecordCommands::ShowSchoolCommands(win::TDecoratedFrame &frame)
{
    // Only a school's teachers' computer has a class to look at.
    if (QAction *classes = frame.MenuAction(commands::CM_CLASSES))
        classes->setVisible(!SchoolConnection::ConfiguredForTeachers().isEmpty());
}

void RecordCommands::CmClasses()
{
    AdultWindows::current().ShowClasses(App.GetMainWindow(),
                                        [&app = App](bool used) { app.SetHelpUsed(used); });
}

void RecordCommands::Flush()
{
    if (LazyWriter)
        (void)LazyWriter->Flush(); // bounded; a series not written yet only counts later
}

void RecordCommands::CmProgress()
{
    // The series just played is in the file before the view reads it, or the view says that it waits.
    QString unsaved;
    if (LazyWriter) {
        (void)LazyWriter->Flush(); // bounded; what is not written yet shows in the line below
        unsaved = LazyWriter->State().ParentLine();
    }
    RecordStore store(RecordStore::DefaultPath(), RecordStore::Access::ReadOnly);
    // For the adults only: how the uploads to the school stand, never a box over the practice.
    std::optional<QString> schoolLine;
    // Without an uploader the line stays unset, which is not the same as an empty text.
    if (const SchoolUploader *school = App.GetSchoolUploader())
        schoolLine = SchoolUploadState::Read(RecordStore::DefaultPath()).Line(school->LastProblem());
    const std::optional<AdultWindows::PractiseRequest> practise = AdultWindows::current().ShowProgress(
        store, Practising ? Practising->Id : QString(), unsaved, schoolLine, App.GetMainWindow());
    if (!practise)
        return;
    // "Üben": the child chosen practises from now on, with the menu's own command, as if chosen there.
    SetChild(practise->ChildId.isEmpty() ? std::nullopt : ChildProfiles::ById(practise->ChildId));
    // SetChild has to come first, so that the series started here is recorded for the chosen child
    // and uses that child's settings. If no kind belongs to the requested menu, only the child
    // changes.
    for (const ExerciseKind &kind : ExerciseKinds::FactPractice()) {
        if (FactPractice::MenuOf(kind.Generator) == practise->Menu)
            App.Command(kind.Command);
    }
}
