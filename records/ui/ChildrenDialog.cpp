// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/ChildrenDialog.h"

#include "dialogs/DialogHelp.h"
#include "platform/ButtonTexts.h"
#include "platform/TouchStyle.h"
#include "records/ChildProfiles.h"
#include "records/ui/ChildPictures.h"
#include "settings/Profile.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Edits the children on copies in memory and writes them when the dialog is accepted. Row i of
// ChildList stands for Entries[i], so whatever adds or removes a child must change both. Choosing
// a row makes show() fill the fields from the entry; a change in a field goes back through
// Edited(), which marks the entry as changed. The colour has no field of its own: it lives in the
// entry, and ShowColour() draws it. accept() runs Apply(), which checks the names first, then
// removes, creates and updates, and the dialog stays open if that fails.
constexpr int kMaxCount = 999;
constexpr int kSwatch = 16;
// What a child gets when "eigene Farbe" is ticked, until ChooseColour() sets another.
const settings::Rgb kDefaultColour{255, 0, 0};

// The reward kinds of [Parameter] Belohnungsart, after "as for everybody".
const char *const kRewards[] = {"wie für alle", "ein Bild", "ein Witz", "Bild oder Witz", "keine Belohnung"};

QString shownName(const ChildProfile &child)
{
    return child.Name.isEmpty() ? QStringLiteral("(ohne Namen)") : child.Name;
}

} // namespace

ChildrenDialog::ChildrenDialog(QWidget *parent, std::function<void(bool)> helpUsed)
    : QDialog(parent), ChildList(new QListWidget(this)), Name(new QLineEdit(this)),
      Picture(new QComboBox(this)), OwnCount(new QCheckBox(QStringLiteral("eigene A&nzahl"), this)),
      Count(new QSpinBox(this)), OwnColour(new QCheckBox(QStringLiteral("eigene &Farbe"), this)),
      Colour(new QPushButton(QStringLiteral("Farbe &wählen..."), this)), Reward(new QComboBox(this)),
      New(new QPushButton(QStringLiteral("&Neues Kind"), this)),
      Delete(new QPushButton(QStringLiteral("&Löschen"), this)), HelpUsed(std::move(helpUsed))
{
    setWindowTitle(QStringLiteral("Kinder"));
    // The list is filled from Entries in this same order further down, which makes row and index
    // agree from the start.
    for (const ChildProfile &child : ChildProfiles::All())
        Entries.append({child, false});

    // Pictures large enough to tell apart, for a child who cannot read its name yet.
    ChildList->setIconSize(QSize(PictureSize, PictureSize));
    ChildList->setMinimumWidth(200);
    Name->setMaxLength(ChildProfiles::MaxNameLength);
    Picture->setIconSize(QSize(PictureSize, PictureSize));
    // Index 0 means no picture; show() falls back to it for a picture that is not on offer.
    Picture->addItem(QStringLiteral("(kein Bild)"), QString());
    for (const QString &name : ChildPictures::Names())
        Picture->addItem(ChildPictures::Load(name, PictureSize), QFileInfo(name).completeBaseName(), name);
    Count->setRange(1, kMaxCount);
    // The colour button always carries its swatch, so that ticking "eigene Farbe" moves nothing.
    Colour->setIconSize(QSize(kSwatch, kSwatch));
    // The size hint is taken while the button has no icon yet, so the 16 pixels of the swatch and
    // 8 for the gap are added by hand.
    Colour->setMinimumWidth(Colour->sizeHint().width() + kSwatch + 8);
    for (const char *reward : kRewards)
        Reward->addItem(QString::fromUtf8(reward));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Name:"), Name);
    form->addRow(QStringLiteral("&Bild:"), Picture);
    auto *countRow = new QHBoxLayout;
    countRow->addWidget(OwnCount);
    countRow->addWidget(Count);
    countRow->addStretch(1);
    auto *countLabel = new QLabel(QStringLiteral("&Aufgaben je Reihe:"), this);
    // The form sets a buddy by itself for a widget but not for a layout, so without this line
    // Alt+A would lead nowhere.
    countLabel->setBuddy(OwnCount);
    form->addRow(countLabel, countRow);
    auto *colourRow = new QHBoxLayout;
    colourRow->addWidget(OwnColour);
    colourRow->addWidget(Colour);
    colourRow->addStretch(1);
    form->addRow(QStringLiteral("Aufgabenfarbe:"), colourRow);
    form->addRow(QStringLiteral("Be&lohnung:"), Reward);
    auto *hint = new QLabel(
        QStringLiteral("Was hier nicht eigens eingestellt ist, gilt für alle Kinder gleich."), this);
    hint->setWordWrap(true);
    form->addRow(hint);
    win::LevelLabels(*form);

    auto *listButtons = new QHBoxLayout;
    listButtons->addWidget(New);
    listButtons->addWidget(Delete);
    auto *left = new QVBoxLayout;
    left->addWidget(ChildList);
    left->addLayout(listButtons);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(form, 1);

    // The buttons are made by hand to carry the texts of win::ButtonText; the role then decides
    // which signal of the box a click sends.
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(new QPushButton(win::ButtonText(QDialogButtonBox::Ok), this),
                       QDialogButtonBox::AcceptRole);
    buttons->addButton(new QPushButton(win::ButtonText(QDialogButtonBox::Cancel), this),
                       QDialogButtonBox::RejectRole);
    buttons->addButton(new QPushButton(win::ButtonText(QDialogButtonBox::Help), this),
                       QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &ChildrenDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [this] { OpenDialogHelp(this, HelpContext, HelpUsed); });
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);

    // Connected after the combo boxes are filled, as a box moves to index 0 with its first item
    // and would report that as a change.
    connect(ChildList, &QListWidget::currentRowChanged, this, &ChildrenDialog::show);
    connect(New, &QPushButton::clicked, this, &ChildrenDialog::AddChild);
    connect(Delete, &QPushButton::clicked, this, &ChildrenDialog::DeleteChild);
    connect(Colour, &QPushButton::clicked, this, &ChildrenDialog::ChooseColour);
    // textEdited reports typing but not setText(). The signals of the other fields also come when
    // the program sets a value, which is why Edited() looks at Loading.
    connect(Name, &QLineEdit::textEdited, this, &ChildrenDialog::Edited);
    connect(Picture, &QComboBox::currentIndexChanged, this, &ChildrenDialog::Edited);
    connect(OwnCount, &QCheckBox::toggled, this, &ChildrenDialog::Edited);
    connect(Count, &QSpinBox::valueChanged, this, &ChildrenDialog::Edited);
    connect(OwnColour, &QCheckBox::toggled, this, &ChildrenDialog::Edited);
    connect(Reward, &QComboBox::currentIndexChanged, this, &ChildrenDialog::Edited);

    for (const Entry &entry : std::as_const(Entries))
        ChildList->addItem(new QListWidgetItem(ChildPictures::Load(entry.Child.Picture, PictureSize),
                                               shownName(entry.Child)));
    ChildList->setCurrentRow(Entries.isEmpty() ? -1 : 0);
    // With no children the row stays -1 and no signal comes, so the fields are emptied and
    // disabled by this call.
    show(ChildList->currentRow());
}

// Null when no row is chosen. The pointer leads into Entries and is void once an entry is added or
// removed.
ChildrenDialog::Entry *ChildrenDialog::Current()
{
    const int row = ChildList->currentRow();
    return row >= 0 && row < Entries.size() ? &Entries[row] : nullptr;
}

void ChildrenDialog::show(int row)
{
    const bool any = row >= 0 && row < Entries.size();
    // Count and the colour button are missing here because they also depend on their check boxes:
    // Count follows below, the button in ShowColour().
    for (QWidget *field :
         {static_cast<QWidget *>(Name), static_cast<QWidget *>(Picture), static_cast<QWidget *>(OwnCount),
          static_cast<QWidget *>(OwnColour), static_cast<QWidget *>(Reward), static_cast<QWidget *>(Delete)})
        field->setEnabled(any);
    // Setting the fields sends their change signals. Without the flag Edited() would copy
    // half-filled fields into the entry and mark it as changed.
    Loading = true;
    const ChildProfile child = any ? Entries[row].Child : ChildProfile{};
    Name->setText(child.Name);
    // findData() gives -1 for a picture that is not in the box; that becomes 0, "(kein Bild)".
    Picture->setCurrentIndex(std::max(0, Picture->findData(child.Picture)));
    // A child's own count starts from the count every child has.
    OwnCount->setChecked(child.ExerciseCount.has_value());
    Count->setValue(child.ExerciseCount.value_or(settings::Profile::Read(settings::key::ExerciseCount)));
    Count->setEnabled(any && child.ExerciseCount.has_value());
    OwnColour->setChecked(child.Colour.has_value());
    // The box has "wie für alle" in front, so kind k stands at index k + 1: kind 2 shows index 3,
    // "Bild oder Witz". No kind, or one outside 0 to 3, shows index 0.
    Reward->setCurrentIndex(
        child.RewardKind && *child.RewardKind >= 0 && *child.RewardKind <= 3 ? *child.RewardKind + 1 : 0);
    Loading = false;
    ShowColour();
}

// Takes over the fields together, whichever of them changed, so one slot serves them all.
void ChildrenDialog::Edited()
{
    Entry *entry = Current();
    if (Loading || !entry)
        return;
    ChildProfile &child = entry->Child;
    // The name is kept as typed; Apply() cleans it, so that typing is not disturbed halfway.
    child.Name = Name->text();
    child.Picture = Picture->currentData().toString();
    // Unticking drops the child's count but leaves the number in the spin box, so ticking again
    // brings it back as long as the fields are not loaded anew.
    child.ExerciseCount = OwnCount->isChecked() ? std::optional<int>(Count->value()) : std::nullopt;
    Count->setEnabled(OwnCount->isChecked());
    // A colour already there is kept, as this runs for changes in other fields too. After
    // unticking the old colour is gone, and the next tick starts from the default.
    if (OwnColour->isChecked() && !child.Colour)
        child.Colour = kDefaultColour;
    if (!OwnColour->isChecked())
        child.Colour.reset();
    // The way back from show(): index 1 is stored as kind 0, index 4 as kind 3, and index 0 as no
    // kind.
    child.RewardKind =
        Reward->currentIndex() > 0 ? std::optional<int>(Reward->currentIndex() - 1) : std::nullopt;
    entry->Changed = true;
    QListWidgetItem *item = ChildList->currentItem();
    item->setText(shownName(child));
    item->setIcon(ChildPictures::Load(child.Picture, PictureSize));
    ShowColour();
}

void ChildrenDialog::ShowColour()
{
    const Entry *entry = Current();
    const bool own = entry && entry->Child.Colour;
    Colour->setEnabled(own);
    // Without an own colour the swatch takes the button's background colour, so it keeps its room
    // but hardly shows.
    const QColor colour = own ? entry->Child.Colour->To<QColor>() : palette().color(QPalette::Button);
    QPixmap swatch(kSwatch, kSwatch);
    swatch.fill(colour);
    Colour->setIcon(QIcon(swatch));
}

void ChildrenDialog::ChooseColour()
{
    Entry *entry = Current();
    if (!entry || !entry->Child.Colour)
        return;
    QColorDialog dialog(entry->Child.Colour->To<QColor>(), this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QColor chosen = dialog.selectedColor();
    entry->Child.Colour = settings::Rgb{chosen.red(), chosen.green(), chosen.blue()};
    // The colour does not pass through Edited(), so the mark that makes Apply() write it is set
    // here.
    entry->Changed = true;
    ShowColour();
}

void ChildrenDialog::AddChild()
{
    // The entry must be there before the row is chosen, because setCurrentRow() calls show(),
    // which reads it. Marked as changed, the child is created even if no field but the name is
    // touched.
    Entries.append({ChildProfile{}, true});
    ChildList->addItem(shownName(ChildProfile{}));
    ChildList->setCurrentRow(int(Entries.size()) - 1);
    Name->setFocus();
}

void ChildrenDialog::DeleteChild()
{
    const int row = ChildList->currentRow();
    Entry *entry = Current();
    if (!entry)
        return;
    // A child with number 0 was never saved, so it goes without a question and there is nothing to
    // remove later.
    if (entry->Child.Number > 0) {
        const QMessageBox::StandardButton answer = QMessageBox::question(
            this, QStringLiteral("Kind löschen"),
            QStringLiteral("Soll %1 wirklich gelöscht werden? Was das Kind geübt hat, bleibt im Lernstand.")
                .arg(entry->Child.Name));
        if (answer != QMessageBox::Yes)
            return;
        // Only noted here; Apply() does the removing, so Cancel keeps the child.
        Deleted.append(entry->Child.Number);
    }
    // From here on entry is no longer valid.
    Entries.removeAt(row);
    delete ChildList->takeItem(row);
    // Taking out the item can report a new current row while the list and Entries are still out of
    // step, so the fields are filled again now that both match.
    show(ChildList->currentRow());
}

// An empty result means success. The names are checked in a loop of their own, so a bad name stops
// everything before the first write.
QString ChildrenDialog::Apply()
{
    QStringList names;
    for (Entry &entry : Entries) {
        const std::optional<QString> name = ChildProfiles::CleanName(entry.Child.Name);
        if (!name)
            return QStringLiteral(
                       "„%1“ ist kein Name: Ein Name hat 1 bis 30 Buchstaben, auch mit Bindestrich "
                       "oder Leerzeichen dazwischen.")
                .arg(entry.Child.Name);
        // "Anna" and "anna" count as the same name. Deleted children are no longer in Entries, so
        // their names are free again.
        if (names.contains(*name, Qt::CaseInsensitive))
            return QStringLiteral("Den Namen %1 gibt es zweimal.").arg(*name);
        names.append(*name);
        entry.Child.Name = *name;
    }
    const QString cannotWrite =
        QStringLiteral("Die Kinder konnten nicht gespeichert werden, weil pimo.ini nicht "
                       "geschrieben werden kann.");
    // Removing comes before creating, so that a new child can take the name of one deleted in the
    // same go.
    for (const int number : std::as_const(Deleted)) {
        if (!ChildProfiles::Remove(number))
            return cannotWrite;
    }
    Deleted.clear();
    for (Entry &entry : Entries) {
        if (!entry.Changed)
            continue;
        if (entry.Child.Number == 0) {
            std::optional<ChildProfile> created =
                ChildProfiles::Create(entry.Child.Name, entry.Child.Picture);
            if (!created)
                return cannotWrite;
            // Create() takes just name and picture; the other settings are added here and written
            // by Update() below.
            created->ExerciseCount = entry.Child.ExerciseCount;
            created->Colour = entry.Child.Colour;
            created->RewardKind = entry.Child.RewardKind;
            // Taken over before Update(), so that if that fails the next OK finds the number given
            // by Create() and does not create the child a second time.
            entry.Child = *created;
        }
        if (!ChildProfiles::Update(entry.Child))
            return cannotWrite;
        // Cleared one by one: after a failure the next try goes on with the entries not yet
        // written.
        entry.Changed = false;
    }
    return {};
}

void ChildrenDialog::accept()
{
    const QString problem = Apply();
    if (!problem.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Kinder"), problem);
        // The dialog stays open with the entries as they are, so the parent can correct them and
        // press OK again.
        return;
    }
    QDialog::accept();
}
