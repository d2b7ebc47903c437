// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/ui/WorksheetDialog.h"

#include "dialogs/DialogHelp.h"
#include "exercises/core/Draw.h"
#include "platform/MessageBoxes.h"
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
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

const ExerciseKind *kindAt(const QComboBox *box, int index)
{
    const QString name = box->itemData(index, KindComboBox::KindRole).toString();
    return name.isEmpty() ? nullptr : ExerciseKinds::ByName(name);
}

} // namespace

WorksheetDialog::WorksheetDialog(QWidget *parent, std::function<void(bool)> helpUsed)
    : QDialog(parent), Kind(new KindComboBox), Limit(new QSpinBox), Count(new QSpinBox), Title(new QLineEdit),
      NameAndDate(new QCheckBox(QStringLiteral("Zeile für &Name und Datum"))),
      AnswerKey(new QCheckBox(QStringLiteral("&Lösungsblatt anhängen"))),
      Seed(Draw::SeriesSeed(QDateTime::currentSecsSinceEpoch())), HelpUsed(std::move(helpUsed))
{
    setWindowTitle(QStringLiteral("Arbeitsblatt"));
    Kind->setObjectName(QStringLiteral("kind"));
    Limit->setObjectName(QStringLiteral("limit"));
    Count->setObjectName(QStringLiteral("count"));
    Title->setObjectName(QStringLiteral("title"));
    NameAndDate->setObjectName(QStringLiteral("nameAndDate"));
    AnswerKey->setObjectName(QStringLiteral("answerKey"));

    // The kinds under the titles of their menus, which cannot be chosen themselves.
    auto *model = new QStandardItemModel(Kind);
    QString menu;
    for (const WorksheetKinds::Entry &entry : WorksheetKinds::All()) {
        if (entry.menu != menu) {
            menu = entry.menu;
            auto *heading = new QStandardItem(menu);
            heading->setFlags(Qt::NoItemFlags);
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
            model->appendRow(heading);
        }
        auto *item = new QStandardItem(QStringLiteral("    ") + entry.text);
        item->setData(entry.kind->ShortName(), KindComboBox::KindRole);
        item->setData(entry.menu, KindComboBox::MenuRole);
        model->appendRow(item);
    }
    Kind->setModel(model);
    Kind->setCurrentIndex(1);
    Kind->setMaxVisibleItems(20);

    Limit->setRange(0, TypedLimit::Largest);
    Limit->setValue(TypedLimit::Preset);
    Limit->setSpecialValueText(QStringLiteral("–"));
    Count->setRange(1, WorksheetRequest::MaxCount);
    Count->setValue(WorksheetRequest::DefaultCount);
    NameAndDate->setChecked(true);
    AnswerKey->setChecked(true);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Aufgabenart:"), Kind);
    form->addRow(QStringLiteral("&Grenze:"), Limit);
    form->addRow(QStringLiteral("An&zahl der Aufgaben:"), Count);
    form->addRow(QStringLiteral("Ü&berschrift:"), Title);
    form->addRow(NameAndDate);
    form->addRow(AnswerKey);

    auto *buttons = new QDialogButtonBox;
    QPushButton *print = buttons->addButton(QStringLiteral("&Drucken..."), QDialogButtonBox::AcceptRole);
    QPushButton *save =
        buttons->addButton(QStringLiteral("Als &PDF speichern..."), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Schließen"), QDialogButtonBox::RejectRole);
    QPushButton *help = buttons->addButton(QStringLiteral("&Hilfe"), QDialogButtonBox::HelpRole);
    print->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(print, &QPushButton::clicked, this, &WorksheetDialog::Print);
    connect(save, &QPushButton::clicked, this, &WorksheetDialog::Save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { OpenDialogHelp(this, HelpContext, HelpUsed); });
    connect(Kind, &QComboBox::currentIndexChanged, this, &WorksheetDialog::KindChanged);
    connect(Limit, &QSpinBox::valueChanged, this, &WorksheetDialog::KindChanged);
    connect(Title, &QLineEdit::textEdited, this, [this] { TitleEdited = true; });
    KindChanged();
}

WorksheetRequest WorksheetDialog::Request() const
{
    WorksheetRequest request;
    request.kind = kindAt(Kind, Kind->currentIndex());
    request.limit = qint16(Limit->value());
    request.count = Count->value();
    request.seed = Seed;
    request.title = Title->text().trimmed();
    request.nameAndDateLine = NameAndDate->isChecked();
    request.answerKey = AnswerKey->isChecked();
    request.fontFamily = settings::Profile::Read(settings::key::ExerciseFont);
    return request;
}

void WorksheetDialog::KindChanged()
{
    const ExerciseKind *kind = kindAt(Kind, Kind->currentIndex());
    if (!kind)
        return;
    Limit->setEnabled(kind->AsksLimit());
    if (!kind->AsksLimit())
        Limit->setValue(0);
    else if (Limit->value() == 0 || Limit->value() > TypedLimit::LargestOf(*kind))
        Limit->setValue(TypedLimit::PresetOf(*kind));
    if (!TitleEdited)
        Title->setText(WorksheetKinds::Title(*kind, qint16(Limit->value())));
}

QString WorksheetDialog::ProposedFile() const
{
    const ExerciseKind *kind = kindAt(Kind, Kind->currentIndex());
    // A documents folder that was never made would send the file dialog to the working directory.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(
        QStringLiteral("arbeitsblatt-%1.pdf").arg(kind ? kind->ShortName() : QString()));
}

std::optional<Worksheet> WorksheetDialog::Sheet()
{
    const WorksheetRequest request = Request();
    if (const std::optional<QString> problem = WorksheetBuilder::Check(request)) {
        win::MessageBox(this, *problem);
        return std::nullopt;
    }
    return WorksheetBuilder::Build(request);
}

bool WorksheetDialog::SaveTo(const QString &path)
{
    const std::optional<Worksheet> sheet = Sheet();
    if (!sheet)
        return false;
    if (const std::optional<QString> failure = WorksheetPdf::Write(*sheet, path)) {
        win::MessageBox(this, *failure);
        return false;
    }
    return true;
}

bool WorksheetDialog::PrintOn(QPrinter &printer)
{
    const std::optional<Worksheet> sheet = Sheet();
    if (!sheet)
        return false;
    printer.setDocName(sheet->title);
    if (!WorksheetLayout(*sheet).Paint(printer)) {
        win::MessageBox(this, QStringLiteral("Das Arbeitsblatt konnte nicht gedruckt werden."));
        return false;
    }
    return true;
}

void WorksheetDialog::Save()
{
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Arbeitsblatt speichern"),
                                                ProposedFile(), QStringLiteral("PDF-Dokumente (*.pdf)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    if (SaveTo(path))
        accept();
}

void WorksheetDialog::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(WorksheetLayout::PageLayout());
    printer.setFullPage(true);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Arbeitsblatt drucken"));
    if (dialog.exec() == QDialog::Accepted && PrintOn(printer))
        accept();
}
