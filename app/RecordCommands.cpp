// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecordCommands.h"

#include "app/Commands.h"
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
#include "records/RecordStore.h"
#include "records/ui/ChildPicker.h"
#include "records/ui/ChildrenDialog.h"
#include "records/ui/ProgressView.h"
#include "settings/Inits.h"
#include "settings/Profile.h"

namespace {

constexpr int kMenu = 100;
const QString kParentsMenu = QStringLiteral("&Einstellungen");
// Wide enough for a name of 30 letters.
constexpr int kNameWidth = 24;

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
    if (const QList<win::MenuItem> *menu = win::ResourceScript::application().menu(kMenu)) {
        for (const win::MenuItem &popup : *menu) {
            if (popup.kind == win::MenuItem::Kind::Popup && popup.text == kParentsMenu)
                m_parentsCommands = commandsOf(popup.items);
        }
    }
    App.BindCommand(commands::CM_CHILDREN, [this] { CmChildren(); });
    App.BindCommand(commands::CM_PROGRESS, [this] { CmProgress(); });
}

bool RecordCommands::MayRun(int command)
{
    return !m_parentsCommands.contains(command) || m_lock.Ask(App.GetMainWindow());
}

void RecordCommands::AskWhoPractises()
{
    const QList<ChildProfile> children = ChildProfiles::All();
    if (children.isEmpty())
        return;
    ChildPicker picker(children, App.GetMainWindow());
    picker.exec();
    SetChild(picker.Chosen());
}

void RecordCommands::SetChild(const std::optional<ChildProfile> &child)
{
    m_child = child;
    settings::Profile::SetActiveChild(child ? child->number : 0);
    App.GetSettings()->ReadChildValues();
    App.SetExerciseCount(App.GetSettings()->GetExerciseCount());

    win::TDecoratedFrame *frame = App.GetMainWindow();
    auto *statusBar = frame ? qobject_cast<win::TStatusBar *>(frame->statusBar()) : nullptr;
    if (!statusBar)
        return;
    if (!m_nameGadget && child) {
        m_nameGadget = new win::TTextGadget(0, win::TGadget::Border::Recessed, win::TTextGadget::Align::Left,
                                            kNameWidth, QString());
        m_nameGadget->setFont(statusBar->font());
        statusBar->addWidget(m_nameGadget);
    }
    if (m_nameGadget) {
        m_nameGadget->SetText(child ? child->name : QString());
        m_nameGadget->setVisible(child.has_value());
    }
}

RecordWriter &RecordCommands::Writer()
{
    if (!m_writer) {
        m_writer = std::make_unique<RecordWriter>();
        // Said once per run; practice goes on, and the next series tries again.
        QObject::connect(m_writer.get(), &RecordWriter::Problem, m_writer.get(),
                         [this](const QString &message) { win::MessageBox(App.GetMainWindow(), message); });
    }
    return *m_writer;
}

void RecordCommands::Flush()
{
    if (m_writer)
        m_writer->Flush();
}

std::unique_ptr<SeriesRecorder> RecordCommands::Record(LearnDialog &series, const ExerciseKind &kind,
                                                       qint16 limit)
{
    SeriesRecorder::Context context;
    if (m_child) {
        context.childId = m_child->id;
        context.childName = m_child->name;
    }
    context.command = kind.Command;
    context.kind = kind.ShortName();
    context.title = series.Title();
    context.limit = limit;
    context.adapt = settings::Profile::Read(settings::key::Adapt) != 0;
    context.facts = FactPractice::MenuOf(kind.Generator);
    context.sureSeconds = FactFluency::SureSeconds();
    auto recorder = std::make_unique<SeriesRecorder>(series.Series(), context, Writer());
    QObject::connect(&series, &LearnDialog::Rewarded, recorder.get(),
                     [recorder = recorder.get()](const QString &reward) { recorder->SetReward(reward); });
    return recorder;
}

void RecordCommands::CmChildren()
{
    ChildrenDialog dialog(App.GetMainWindow());
    if (dialog.exec() != QDialog::Accepted || !m_child)
        return;
    // The child practising may have been renamed, changed or deleted.
    SetChild(ChildProfiles::ById(m_child->id));
}

void RecordCommands::CmProgress()
{
    // The series just played is in the file before the view reads it.
    Flush();
    RecordStore store(RecordStore::DefaultPath(), RecordStore::Access::ReadOnly);
    ProgressView view(store, m_child ? m_child->id : QString(), App.GetMainWindow());
    view.exec();
}
