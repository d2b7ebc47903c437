// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TFonts.h"

#include "dialogs/DialogHelp.h"
#include "platform/MessageBoxes.h"
#include "platform/TListBoxData.h"
#include "resources/ResourceIds.h"
#include "settings/Profile.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QListWidget>

namespace {
constexpr int KindBox = 102;
constexpr int SetButton = 106;
constexpr int FontField = 125;
constexpr int FaceList = 201;
constexpr unsigned long HelpContext = 3;
// The dialog reads the names with more room than the readers of the fonts, so that a longer name in a
// hand-edited file is written back as it stands.
constexpr int NameBuffer = 60;
} // namespace

const TFonts::Kind TFonts::Kinds[3] = {
    {"Aufgabe", &TFonts::ExerciseFont, &settings::key::ExerciseFont},
    {"Lob", &TFonts::PraiseFont, &settings::key::PraiseFont},
    {"Witze", &TFonts::JokeFont, &settings::key::JokeFont},
};

TFonts::TFonts(QWidget *parent, int templateId, std::function<void(bool)> helpUsed)
    : TDialog(parent, templateId), HelpUsed(std::move(helpUsed))
{
    BindCommand(SetButton, [this] { AssignFont(); });
    BindCommand(res::IDC_HELP, [this] { CmHelp(); });
    connect(ControlAs<QListWidget>(FaceList), &QListWidget::itemDoubleClicked, this,
            [this] { AssignFont(); });
    connect(ControlAs<QComboBox>(KindBox), &QComboBox::currentIndexChanged, this, [this] { ShowKind(); });
}

QStringList TFonts::InstalledFaces()
{
    // The readers keep a face name in 32 characters with the terminating zero; a longer one would come
    // back cut and name no face at all.
    const int longestName = settings::key::ExerciseFont.Size - 1;
    QStringList faces;
    for (const QString &family : QFontDatabase::families()) {
        if (faces.size() == MaxFaces)
            break;
        if (family.size() <= longestName && !QFontDatabase::isPrivateFamily(family))
            faces << family;
    }
    return faces;
}

const TFonts::Kind *TFonts::KindNamed(const QString &name)
{
    for (const Kind &kind : Kinds) {
        if (name == QLatin1StringView(kind.Name))
            return &kind;
    }
    return nullptr;
}

void TFonts::SetupWindow()
{
    TDialog::SetupWindow();
    for (const Kind &kind : Kinds)
        this->*kind.Font = settings::Profile::Read(*kind.Key, NameBuffer);
    win::TListBoxData faces;
    for (const QString &face : InstalledFaces())
        faces.AddString(face);
    auto *list = ControlAs<QListWidget>(FaceList);
    faces.TransferTo(*list);
    // The face set for the kind shown first, when it is installed; else the first face in the list's own
    // order, not the first one found.
    const QList<QListWidgetItem *> current = list->findItems(ExerciseFont, Qt::MatchFixedString);
    list->setCurrentItem(current.isEmpty() ? list->item(0) : current.first());
    auto *kindBox = ControlAs<QComboBox>(KindBox);
    for (const Kind &kind : Kinds)
        kindBox->addItem(QLatin1StringView(kind.Name));
    kindBox->setCurrentIndex(0);
    SetDlgItemText(FontField, ExerciseFont);
}

void TFonts::AssignFont()
{
    const auto *list = ControlAs<QListWidget>(FaceList);
    const QList<QListWidgetItem *> selected = list->selectedItems();
    if (selected.isEmpty())
        return;
    const QString face = selected.first()->text();
    if (const Kind *kind = KindNamed(GetDlgItemText(KindBox)))
        this->*kind->Font = face;
    SetDlgItemText(FontField, face);
}

void TFonts::ShowKind()
{
    if (const Kind *kind = KindNamed(GetDlgItemText(KindBox)))
        SetDlgItemText(FontField, this->*kind->Font);
}

void TFonts::CmOk()
{
    for (const Kind &kind : Kinds) {
        if (!settings::Profile::Write(*kind.Key, this->*kind.Font)) {
            // The choice stays in the dialog; the parent may try again or cancel.
            win::MessageBox(this,
                            QStringLiteral("Die Zeichensätze können nicht in pimo.ini gespeichert werden."));
            return;
        }
    }
    EndDialog(1);
}

void TFonts::CmHelp()
{
    OpenDialogHelp(this, HelpContext, HelpUsed);
}
