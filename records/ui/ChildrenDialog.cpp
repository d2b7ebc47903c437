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

constexpr int kMaxCount = 999;
constexpr int kSwatch = 16;
const settings::Rgb kDefaultColour{255, 0, 0};

// The reward kinds of [Parameter] Belohnungsart, after "as for everybody".
const char *const kRewards[] = {"wie für alle", "ein Bild", "ein Witz", "Bild oder Witz", "keine Belohnung"};

QString shownName(const ChildProfile &child)
{
    return child.name.isEmpty() ? QStringLiteral("(ohne Namen)") : child.name;
}

} // namespace

ChildrenDialog::ChildrenDialog(QWidget *parent, std::function<void(bool)> helpUsed)
    : QDialog(parent), m_list(new QListWidget(this)), m_name(new QLineEdit(this)),
      m_picture(new QComboBox(this)), m_ownCount(new QCheckBox(QStringLiteral("eigene A&nzahl"), this)),
      m_count(new QSpinBox(this)), m_ownColour(new QCheckBox(QStringLiteral("eigene &Farbe"), this)),
      m_colour(new QPushButton(QStringLiteral("Farbe &wählen..."), this)), m_reward(new QComboBox(this)),
      m_new(new QPushButton(QStringLiteral("&Neues Kind"), this)),
      m_delete(new QPushButton(QStringLiteral("&Löschen"), this)), m_helpUsed(std::move(helpUsed))
{
    setWindowTitle(QStringLiteral("Kinder"));
    for (const ChildProfile &child : ChildProfiles::All())
        m_entries.append({child, false});

    // Pictures large enough to tell apart, for a child who cannot read its name yet.
    m_list->setIconSize(QSize(PictureSize, PictureSize));
    m_list->setMinimumWidth(200);
    m_name->setMaxLength(ChildProfiles::MaxNameLength);
    m_picture->setIconSize(QSize(PictureSize, PictureSize));
    m_picture->addItem(QStringLiteral("(kein Bild)"), QString());
    for (const QString &name : ChildPictures::Names())
        m_picture->addItem(ChildPictures::Load(name, PictureSize), QFileInfo(name).completeBaseName(), name);
    m_count->setRange(1, kMaxCount);
    // The colour button always carries its swatch, so that ticking "eigene Farbe" moves nothing.
    m_colour->setIconSize(QSize(kSwatch, kSwatch));
    m_colour->setMinimumWidth(m_colour->sizeHint().width() + kSwatch + 8);
    for (const char *reward : kRewards)
        m_reward->addItem(QString::fromUtf8(reward));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Name:"), m_name);
    form->addRow(QStringLiteral("&Bild:"), m_picture);
    auto *countRow = new QHBoxLayout;
    countRow->addWidget(m_ownCount);
    countRow->addWidget(m_count);
    countRow->addStretch(1);
    auto *countLabel = new QLabel(QStringLiteral("&Aufgaben je Reihe:"), this);
    countLabel->setBuddy(m_ownCount);
    form->addRow(countLabel, countRow);
    auto *colourRow = new QHBoxLayout;
    colourRow->addWidget(m_ownColour);
    colourRow->addWidget(m_colour);
    colourRow->addStretch(1);
    form->addRow(QStringLiteral("Aufgabenfarbe:"), colourRow);
    form->addRow(QStringLiteral("Be&lohnung:"), m_reward);
    auto *hint = new QLabel(
        QStringLiteral("Was hier nicht eigens eingestellt ist, gilt für alle Kinder gleich."), this);
    hint->setWordWrap(true);
    form->addRow(hint);
    win::LevelLabels(*form);

    auto *listButtons = new QHBoxLayout;
    listButtons->addWidget(m_new);
    listButtons->addWidget(m_delete);
    auto *left = new QVBoxLayout;
    left->addWidget(m_list);
    left->addLayout(listButtons);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(form, 1);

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
            [this] { OpenDialogHelp(this, HelpContext, m_helpUsed); });
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);

    connect(m_list, &QListWidget::currentRowChanged, this, &ChildrenDialog::show);
    connect(m_new, &QPushButton::clicked, this, &ChildrenDialog::addChild);
    connect(m_delete, &QPushButton::clicked, this, &ChildrenDialog::deleteChild);
    connect(m_colour, &QPushButton::clicked, this, &ChildrenDialog::chooseColour);
    connect(m_name, &QLineEdit::textEdited, this, &ChildrenDialog::edited);
    connect(m_picture, &QComboBox::currentIndexChanged, this, &ChildrenDialog::edited);
    connect(m_ownCount, &QCheckBox::toggled, this, &ChildrenDialog::edited);
    connect(m_count, &QSpinBox::valueChanged, this, &ChildrenDialog::edited);
    connect(m_ownColour, &QCheckBox::toggled, this, &ChildrenDialog::edited);
    connect(m_reward, &QComboBox::currentIndexChanged, this, &ChildrenDialog::edited);

    for (const Entry &entry : std::as_const(m_entries))
        m_list->addItem(new QListWidgetItem(ChildPictures::Load(entry.child.picture, PictureSize),
                                            shownName(entry.child)));
    m_list->setCurrentRow(m_entries.isEmpty() ? -1 : 0);
    show(m_list->currentRow());
}

ChildrenDialog::Entry *ChildrenDialog::current()
{
    const int row = m_list->currentRow();
    return row >= 0 && row < m_entries.size() ? &m_entries[row] : nullptr;
}

void ChildrenDialog::show(int row)
{
    const bool any = row >= 0 && row < m_entries.size();
    for (QWidget *field : {static_cast<QWidget *>(m_name), static_cast<QWidget *>(m_picture),
                           static_cast<QWidget *>(m_ownCount), static_cast<QWidget *>(m_ownColour),
                           static_cast<QWidget *>(m_reward), static_cast<QWidget *>(m_delete)})
        field->setEnabled(any);
    m_loading = true;
    const ChildProfile child = any ? m_entries[row].child : ChildProfile{};
    m_name->setText(child.name);
    m_picture->setCurrentIndex(std::max(0, m_picture->findData(child.picture)));
    // A child's own count starts from the count every child has.
    m_ownCount->setChecked(child.exerciseCount.has_value());
    m_count->setValue(child.exerciseCount.value_or(settings::Profile::Read(settings::key::ExerciseCount)));
    m_count->setEnabled(any && child.exerciseCount.has_value());
    m_ownColour->setChecked(child.colour.has_value());
    m_reward->setCurrentIndex(
        child.rewardKind && *child.rewardKind >= 0 && *child.rewardKind <= 3 ? *child.rewardKind + 1 : 0);
    m_loading = false;
    showColour();
}

void ChildrenDialog::edited()
{
    Entry *entry = current();
    if (m_loading || !entry)
        return;
    ChildProfile &child = entry->child;
    child.name = m_name->text();
    child.picture = m_picture->currentData().toString();
    child.exerciseCount = m_ownCount->isChecked() ? std::optional<int>(m_count->value()) : std::nullopt;
    m_count->setEnabled(m_ownCount->isChecked());
    if (m_ownColour->isChecked() && !child.colour)
        child.colour = kDefaultColour;
    if (!m_ownColour->isChecked())
        child.colour.reset();
    child.rewardKind =
        m_reward->currentIndex() > 0 ? std::optional<int>(m_reward->currentIndex() - 1) : std::nullopt;
    entry->changed = true;
    QListWidgetItem *item = m_list->currentItem();
    item->setText(shownName(child));
    item->setIcon(ChildPictures::Load(child.picture, PictureSize));
    showColour();
}

void ChildrenDialog::showColour()
{
    const Entry *entry = current();
    const bool own = entry && entry->child.colour;
    m_colour->setEnabled(own);
    const QColor colour = own ? entry->child.colour->To<QColor>() : palette().color(QPalette::Button);
    QPixmap swatch(kSwatch, kSwatch);
    swatch.fill(colour);
    m_colour->setIcon(QIcon(swatch));
}

void ChildrenDialog::chooseColour()
{
    Entry *entry = current();
    if (!entry || !entry->child.colour)
        return;
    QColorDialog dialog(entry->child.colour->To<QColor>(), this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QColor chosen = dialog.selectedColor();
    entry->child.colour = settings::Rgb{chosen.red(), chosen.green(), chosen.blue()};
    entry->changed = true;
    showColour();
}

void ChildrenDialog::addChild()
{
    m_entries.append({ChildProfile{}, true});
    m_list->addItem(shownName(ChildProfile{}));
    m_list->setCurrentRow(int(m_entries.size()) - 1);
    m_name->setFocus();
}

void ChildrenDialog::deleteChild()
{
    const int row = m_list->currentRow();
    Entry *entry = current();
    if (!entry)
        return;
    if (entry->child.number > 0) {
        const QMessageBox::StandardButton answer = QMessageBox::question(
            this, QStringLiteral("Kind löschen"),
            QStringLiteral("Soll %1 wirklich gelöscht werden? Was das Kind geübt hat, bleibt im Lernstand.")
                .arg(entry->child.name));
        if (answer != QMessageBox::Yes)
            return;
        m_deleted.append(entry->child.number);
    }
    m_entries.removeAt(row);
    delete m_list->takeItem(row);
    show(m_list->currentRow());
}

QString ChildrenDialog::Apply()
{
    QStringList names;
    for (Entry &entry : m_entries) {
        const std::optional<QString> name = ChildProfiles::CleanName(entry.child.name);
        if (!name)
            return QStringLiteral(
                       "„%1“ ist kein Name: Ein Name hat 1 bis 30 Buchstaben, auch mit Bindestrich "
                       "oder Leerzeichen dazwischen.")
                .arg(entry.child.name);
        if (names.contains(*name, Qt::CaseInsensitive))
            return QStringLiteral("Den Namen %1 gibt es zweimal.").arg(*name);
        names.append(*name);
        entry.child.name = *name;
    }
    const QString cannotWrite =
        QStringLiteral("Die Kinder konnten nicht gespeichert werden, weil pimo.ini nicht "
                       "geschrieben werden kann.");
    for (const int number : std::as_const(m_deleted)) {
        if (!ChildProfiles::Remove(number))
            return cannotWrite;
    }
    m_deleted.clear();
    for (Entry &entry : m_entries) {
        if (!entry.changed)
            continue;
        if (entry.child.number == 0) {
            std::optional<ChildProfile> created =
                ChildProfiles::Create(entry.child.name, entry.child.picture);
            if (!created)
                return cannotWrite;
            created->exerciseCount = entry.child.exerciseCount;
            created->colour = entry.child.colour;
            created->rewardKind = entry.child.rewardKind;
            entry.child = *created;
        }
        if (!ChildProfiles::Update(entry.child))
            return cannotWrite;
        entry.changed = false;
    }
    return {};
}

void ChildrenDialog::accept()
{
    const QString problem = Apply();
    if (!problem.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Kinder"), problem);
        return;
    }
    QDialog::accept();
}
