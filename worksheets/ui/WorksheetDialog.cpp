// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/ui/WorksheetDialog.h"

#include "dialogs/ButtonFlow.h"
#include "dialogs/DialogHelp.h"
#include "exercises/core/Draw.h"
#include "platform/MessageBoxes.h"
#include "platform/ScreenMetrics.h"
#include "platform/TouchStyle.h"
#include "records/ChildProfiles.h"
#include "records/FactFluency.h"
#include "records/MissedExercises.h"
#include "records/RecordStore.h"
#include "settings/Profile.h"
#include "worksheets/WorksheetBuilder.h"
#include "worksheets/WorksheetKinds.h"
#include "worksheets/WorksheetLayout.h"
#include "worksheets/WorksheetPdf.h"
#include "worksheets/ui/KindComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Turns the controls of a dialog into a worksheet and previews, prints or saves it. Sheet reads
// them through Request and takes one of two routes: exercises collected for the chosen child, or
// exercises of a kind, built after a check. SaveTo and PrintOn pass the result on and call Done
// only after success, which stores settings that the constructor reads next time. ChildChanged and
// KindChanged keep limit and title in step with the selection. The lookup here yields null for a
// heading or no selection, as neither carries a kind name.
const ExerciseKind *kindAt(const QComboBox *box, int index)
{
    const QString name = box->itemData(index, KindComboBox::KindRole).toString();
    return name.isEmpty() ? nullptr : ExerciseKinds::ByName(name);
}

} // namespace

// The widgets start without a parent; adding the layouts to the dialog hands them over. Seed is
// drawn once here and goes into every request, so preview, print and PDF ask for the same sheet as
// long as the controls stay as they are.
WorksheetDialog::WorksheetDialog(QWidget *parent, std::function<void(bool)> helpUsed)
    : QDialog(parent), Kind(new KindComboBox), LimitLabel(new QLabel), Limit(new QSpinBox),
      Count(new QSpinBox), Title(new QLineEdit),
      NameAndDate(new QCheckBox(QStringLiteral("Zeile für &Name und Datum"))),
      AnswerKey(new QCheckBox(QStringLiteral("&Lösungsblatt anhängen"))), Child(new QComboBox),
      Status(new QLabel), Seed(Draw::SeriesSeed(QDateTime::currentSecsSinceEpoch())),
      HelpUsed(std::move(helpUsed))
{
    setWindowTitle(QStringLiteral("Arbeitsblatt"));
    Kind->setObjectName(QStringLiteral("kind"));
    Limit->setObjectName(QStringLiteral("limit"));
    Count->setObjectName(QStringLiteral("count"));
    Title->setObjectName(QStringLiteral("title"));
    NameAndDate->setObjectName(QStringLiteral("nameAndDate"));
    AnswerKey->setObjectName(QStringLiteral("answerKey"));
    Child->setObjectName(QStringLiteral("child"));
    Status->setObjectName(QStringLiteral("status"));
    Status->setWordWrap(true);

    // The kinds under the titles of their menus, which cannot be chosen themselves.
    auto *model = new QStandardItemModel(Kind);
    QString menu;
    for (const WorksheetKinds::Entry &entry : WorksheetKinds::All()) {
        // A heading goes in whenever the menu differs from the previous entry's, so entries of one
        // menu have to stand together or their heading repeats.
        if (entry.Menu != menu) {
            menu = entry.Menu;
            auto *heading = new QStandardItem(menu);
            heading->setFlags(Qt::NoItemFlags);
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
            model->appendRow(heading);
        }
        auto *item = new QStandardItem(QStringLiteral("    ") + entry.Text);
        item->setData(entry.Kind->ShortName(), KindComboBox::KindRole);
        item->setData(WorksheetKinds::MenuName(entry), KindComboBox::NameRole);
        model->appendRow(item);
    }
    Kind->setModel(model);
    // The last sheet's kind, else the first of the menus.
    const int remembered =
        Kind->findData(settings::Profile::Read(settings::key::WorksheetKind), KindComboBox::KindRole);
    // Row 0 is the first heading, so the first kind stands at row 1. A name that is not in the
    // list gives -1 and falls back to that row too.
    Kind->setCurrentIndex(remembered > 0 ? remembered : 1);
    Kind->setMaxVisibleItems(20);
    // The kinds' names and the class's line are long; on a small screen at a large zoom the fields may be
    // narrower than they are.
    for (QComboBox *box : {static_cast<QComboBox *>(Kind), Child}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(16);
    }

    Limit->setRange(0, TypedLimit::Largest);
    const int rememberedLimit = settings::Profile::Read(settings::key::WorksheetLimit);
    // Done stores 0 after a sheet of a kind without a limit, so 0 means that no usable limit was
    // kept and the preset takes its place.
    Limit->setValue(rememberedLimit > 0 ? rememberedLimit : TypedLimit::Preset);
    Limit->setSpecialValueText(QStringLiteral("–"));
    Count->setRange(1, WorksheetRequest::MaxCount);
    Count->setValue(
        std::clamp(settings::Profile::Read(settings::key::WorksheetCount), 1, WorksheetRequest::MaxCount));
    // A sheet for the class, or one for a child made of what it missed.
    Child->addItem(QStringLiteral("(für alle: Aufgaben der Aufgabenart)"));
    // The entry for everyone stays at index 0 and the children follow from 1; the tests for an
    // index above 0 in the other methods rely on that. The id goes along as item data, by which
    // Sheet looks up the child's records.
    for (const ChildProfile &child : ChildProfiles::All())
        Child->addItem(child.Name, child.Id);
    NameAndDate->setChecked(true);
    AnswerKey->setChecked(true);

    auto *form = new QFormLayout;
    auto *childLabel = new QLabel(QStringLiteral("Für ein &Kind:"));
    childLabel->setBuddy(Child);
    form->addRow(childLabel, Child);
    form->addRow(QStringLiteral("&Aufgabenart:"), Kind);
    LimitLabel->setBuddy(Limit);
    form->addRow(LimitLabel, Limit);
    form->addRow(QStringLiteral("Anzahl der A&ufgaben:"), Count);
    form->addRow(QStringLiteral("Ü&berschrift:"), Title);
    form->addRow(NameAndDate);
    form->addRow(AnswerKey);
    win::LevelLabels(*form);

    // On a small screen at a large zoom the buttons go on in a second row.
    auto *buttons = new ButtonFlow;
    auto *print = new QPushButton(QStringLiteral("&Drucken..."));
    auto *preview = new QPushButton(QStringLiteral("&Vorschau..."));
    auto *save = new QPushButton(QStringLiteral("Als &PDF speichern..."));
    for (QPushButton *button : {print, preview, save})
        buttons->addWidget(button);
    buttons->addWidget(CloseAndHelpButtons(this, HelpContext, HelpUsed));
    print->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Status);
    layout->addLayout(buttons);

    connect(print, &QPushButton::clicked, this, &WorksheetDialog::Print);
    connect(save, &QPushButton::clicked, this, &WorksheetDialog::Save);
    connect(preview, &QPushButton::clicked, this, &WorksheetDialog::Preview);
    connect(Child, &QComboBox::currentIndexChanged, this, &WorksheetDialog::ChildChanged);
    connect(Kind, &QComboBox::currentIndexChanged, this, &WorksheetDialog::KindChanged);
    connect(Limit, &QSpinBox::valueChanged, this, &WorksheetDialog::KindChanged);
    // textEdited comes from typing, not from setText, so titles the dialog proposes itself do not
    // count as the user's. The flag is never reset: once the user has typed, later changes of
    // child or kind leave the title alone.
    connect(Title, &QLineEdit::textEdited, this, [this] { TitleEdited = true; });
    // The fields were filled before the connections were made, so no slot has run yet; this first
    // call sets the limit's label and state and the title for the preselected kind.
    KindChanged();
    // As wide as the fields and one row of buttons want; on a small screen at a large zoom no wider than the
    // screen with the window's borders, the buttons then in two rows.
    const int width = std::min(layout->sizeHint().width(), win::ScreenMetrics::available().width() -
                                                               2 * win::GetSystemMetrics(win::SM_CXBORDER));
    resize(width, layout->totalHeightForWidth(width));
}

WorksheetRequest WorksheetDialog::Request() const
{
    WorksheetRequest request;
    request.Kind = kindAt(Kind, Kind->currentIndex());
    request.Limit = qint16(Limit->value());
    request.Count = Count->value();
    request.Seed = Seed;
    request.Title = Title->text().trimmed();
    request.NameAndDateLine = NameAndDate->isChecked();
    request.AnswerKey = AnswerKey->isChecked();
    request.FontFamily = settings::Profile::Read(settings::key::ExerciseFont);
    return request;
}

void WorksheetDialog::ChildChanged()
{
    // A child's sheet is made of its own exercises, of whatever kind.
    const bool forChild = Child->currentIndex() > 0;
    Kind->setEnabled(!forChild);
    if (forChild) {
        Limit->setEnabled(false);
        NameAndDate->setChecked(true);
        if (!TitleEdited)
            Title->setText(QStringLiteral("Übungsblatt für %1").arg(Child->currentText()));
    } else {
        // KindChanged returns early while a child is chosen, so it has to run now to enable the
        // limit again where the kind asks for one and to replace the child's title.
        KindChanged();
    }
}

// Runs for a new kind, for a new limit and on going back from a child to everyone. Setting the
// limit inside emits valueChanged and enters this method again; that ends by itself, as setting a
// value the box already holds sends no signal.
void WorksheetDialog::KindChanged()
{
    const ExerciseKind *kind = kindAt(Kind, Kind->currentIndex());
    if (!kind || Child->currentIndex() > 0)
        return;
    LimitLabel->setText(WorksheetKinds::LimitLabel(*kind));
    Limit->setEnabled(kind->AsksLimit());
    // A limit left by another kind may not fit: if this kind's largest limit were 100, both 0 and
    // 500 would turn into its preset, while 50 would stay.
    if (!kind->AsksLimit())
        Limit->setValue(0);
    else if (Limit->value() == 0 || Limit->value() > TypedLimit::LargestOf(*kind))
        Limit->setValue(TypedLimit::PresetOf(*kind));
    if (!TitleEdited)
        Title->setText(WorksheetKinds::Title(*kind, qint16(Limit->value())));
}

QString WorksheetDialog::ProposedFile() const
{
    // A documents folder that was never made would send the file dialog to the working directory.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(WorksheetKinds::FileName(Title->text()));
}

std::optional<Worksheet> WorksheetDialog::Sheet()
{
    const WorksheetRequest request = Request();
    if (Child->currentIndex() > 0) {
        const QString name = Child->currentText();
        RecordStore store(RecordStore::DefaultPath(), RecordStore::Access::ReadOnly);
        const QString id = Child->currentData().toString();
        QList<std::pair<QString, QString>> exercises;
        for (const MissedExercises::Entry &entry : MissedExercises::ForChild(
                 store, RecordFilter::ChildId(id), id, request.Count, FactFluency::SureSeconds()))
            exercises.append({entry.Text, entry.Solution});
        // Only an empty list stops here; one shorter than the requested count still becomes a
        // sheet.
        if (exercises.isEmpty()) {
            win::MessageBox(this,
                            QStringLiteral("%1 hat noch keine Aufgabe falsch gelöst und keine Grundaufgabe, "
                                           "die noch nicht sicher ist: Für ein eigenes Blatt gibt es "
                                           "noch nichts.")
                                .arg(name));
            return std::nullopt;
        }
        Worksheet sheet = WorksheetBuilder::ForChild(name, exercises, request.FontFamily, request.AnswerKey);
        if (!request.Title.isEmpty())
            sheet.Title = request.Title;
        return sheet;
    }
    if (const std::optional<QString> problem = WorksheetBuilder::Check(request)) {
        win::MessageBox(this, *problem);
        return std::nullopt;
    }
    return WorksheetBuilder::Build(request);
}

// Sheet has already told the user why when it returns nothing, so that path shows no second
// message. Done comes last, so a sheet that was not written changes neither the settings nor the
// status line.
bool WorksheetDialog::SaveTo(const QString &path)
{
    const std::optional<Worksheet> sheet = Sheet();
    if (!sheet)
        return false;
    if (const win::WriteFailure failure = WorksheetPdf::Write(*sheet, path)) {
        win::MessageBox(this, *failure);
        return false;
    }
    Done(QStringLiteral("Gespeichert: %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

bool WorksheetDialog::PrintOn(QPrinter &printer)
{
    const std::optional<Worksheet> sheet = Sheet();
    if (!sheet)
        return false;
    printer.setDocName(sheet->Title);
    if (!WorksheetLayout(*sheet).Paint(printer)) {
        win::MessageBox(this, QStringLiteral("Das Arbeitsblatt konnte nicht gedruckt werden."));
        return false;
    }
    Done(QStringLiteral("Gedruckt: %1").arg(sheet->Title));
    return true;
}

void WorksheetDialog::Save()
{
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Arbeitsblatt speichern"),
                                                ProposedFile(), QStringLiteral("PDF-Dokumente (*.pdf)"));
    if (path.isEmpty())
        return;
    // Adds the ending only where none was typed: "Blatt" becomes "Blatt.pdf", while "Blatt.txt" is
    // kept.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    (void)SaveTo(path); // the dialog says what came of it and stays open
}

// Builds the sheet once before the window opens, so each redraw shows the same exercises. Done is
// not called: looking at a sheet neither stores settings nor changes the status line.
void WorksheetDialog::Preview()
{
    const std::optional<Worksheet> sheet = Sheet();
    if (!sheet)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(WorksheetLayout::PageLayout());
    // The page layout comes without margins, so the painter's origin has to be the corner of the
    // paper and not that of the printable area.
    printer.setFullPage(true);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("Vorschau: %1").arg(sheet->Title));
    // The signal comes again whenever the preview has to be redrawn. Capturing sheet by reference
    // holds because exec blocks until the window closes, with sheet still in scope.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&sheet](QPrinter *device) {
        (void)WorksheetLayout(*sheet).Paint(*device); // a preview that cannot be drawn stays empty
    });
    preview.exec();
}

// Kind and limit are stored only after a sheet for everyone, as a child's sheet does not use them;
// the count matters to both and is stored either way.
void WorksheetDialog::Done(const QString &what)
{
    // A setting that cannot be kept costs only the preselection next time.
    if (const ExerciseKind *kind = kindAt(Kind, Kind->currentIndex()); kind && Child->currentIndex() == 0) {
        (void)settings::Profile::Write(settings::key::WorksheetKind, kind->ShortName());
        (void)settings::Profile::Write(settings::key::WorksheetLimit, Limit->value());
    }
    (void)settings::Profile::Write(settings::key::WorksheetCount, Count->value());
    Status->setText(what);
}

// The sheet is built in PrintOn, after the print dialog was accepted, so a reason why it cannot be
// made shows up only once the printer has been chosen.
void WorksheetDialog::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(WorksheetLayout::PageLayout());
    printer.setFullPage(true);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Arbeitsblatt drucken"));
    if (dialog.exec() == QDialog::Accepted)
        (void)PrintOn(printer); // the dialog says what came of it and stays open
}
