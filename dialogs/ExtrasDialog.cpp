// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ExtrasDialog.h"

#include "dialogs/DialogHelp.h"
#include "platform/ButtonTexts.h"
#include "platform/MessageBoxes.h"
#include "platform/ScaleFactor.h"
#include "platform/ScreenMetrics.h"
#include "records/GermanText.h"
#include "settings/PinHash.h"
#include "settings/Profile.h"
#include "speech/SpokenText.h"
#include "speech/Voice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

using settings::Profile;
namespace key = settings::key;

// Must stay in ascending order: AddZoom puts a value from outside this list before the first
// larger one.
constexpr int kZoomChoices[] = {100, 125, 150, 175, 200, 250, 300};
// Ascending too, for the same kind of insertion in AddSureSeconds.
constexpr int kSureChoices[] = {2, 3, 4, 5, 6, 8, 10};

QLabel *hintLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setContentsMargins(24, 0, 0, 6);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace

// Builds the column of choices inside a scroll area, then the button row below it, and takes the
// size last, because the height depends on every row added before. The stored settings are read
// while the rows are built; nothing is written before accept. askCurrentPin must be callable when
// a PIN is set, since accept calls it without a test.
ExtrasDialog::ExtrasDialog(QWidget *parent, std::function<void(bool)> helpUsed,
                           std::function<bool(QWidget *)> askCurrentPin)
    : QDialog(parent), HelpUsed(std::move(helpUsed)), AskCurrentPin(std::move(askCurrentPin))
{
    setWindowTitle(QStringLiteral("Erweiterungen"));
    // The choices scroll on a small screen, so that no hint is squeezed; the buttons stay in sight.
    auto *content = new QWidget;
    // Set before the first Add call, as each of them appends to it; the order of those calls is
    // the order on the screen.
    Rows = new QVBoxLayout(content);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    auto *intro = new QLabel(QStringLiteral("Was Pimo zusätzlich zu den Übungen mit der Tastatur bietet:"));
    intro->setWordWrap(true);
    Rows->addWidget(intro);

    AddSwitch(key::NumberPad, QStringLiteral("&Ziffernfeld zeigen"),
              QStringLiteral("Große Tasten neben der Tafel, zum Antworten mit Maus oder Finger."));
    AddSwitch(key::Progress, QStringLiteral("&Fortschritt zeigen"),
              QStringLiteral("„Aufgabe 3 von 10“ und ein Stern für jede richtige Antwort."));
    AddSwitch(key::ReadAloud, QStringLiteral("Aufgaben &vorlesen"),
              QStringLiteral("Pimo liest jede Aufgabe, das Lob und die Lösung vor."));
    auto *tryButton = new QPushButton(QStringLiteral("&Probe hören"));
    // Push buttons in a dialog are auto-default, so Enter could play the sample instead of
    // confirming the dialog.
    tryButton->setAutoDefault(false);
    connect(tryButton, &QPushButton::clicked, this, &ExtrasDialog::TryVoice);
    auto *tryRow = new QHBoxLayout;
    tryRow->setContentsMargins(24, 0, 0, 6);
    tryRow->addWidget(tryButton);
    NoSpeaker = new QLabel;
    tryRow->addWidget(NoSpeaker);
    tryRow->addStretch();
    Rows->addLayout(tryRow);

    AddZoom();
    AddSwitch(
        key::Adapt, QStringLiteral("&Anpassen: Fehler wiederholen"),
        QStringLiteral("Eine falsch gerechnete Aufgabe kommt in derselben Reihe und in den nächsten Reihen "
                       "wieder, bis sie zweimal gleich richtig war; höchstens ein Drittel einer Reihe."));
    AddSureSeconds();
    AddPin();

    auto *buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    win::UseGermanTexts(*buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &ExtrasDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ExtrasDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [this] { OpenDialogHelp(this, HelpContext, HelpUsed); });
    layout->addWidget(buttons);
    // About 64 characters wide, so that each description wraps into two or three lines, and as tall as
    // the choices then are; never wider or higher than the screen, where the rest scrolls.
    const QSize available = win::ScreenMetrics::available();
    // The width the content does not get. The scroll bar is counted even if it stays hidden, so
    // that its appearing does not make the texts wrap anew.
    const int frame = layout->contentsMargins().left() + layout->contentsMargins().right() +
                      scroll->verticalScrollBar()->sizeHint().width();
    // With characters 7 wide, 64 of them give 448; a button row needing 540 raises that to 540,
    // and a screen 500 wide lowers it to 460.
    const int width = std::min(available.width() - 40, std::max(fontMetrics().averageCharWidth() * 64,
                                                                buttons->sizeHint().width() + frame));
    const int contentWidth = width - frame;
    // The hints wrap, so their height is only known for a given width and is asked for the final
    // one.
    const int contentHeight =
        Rows->hasHeightForWidth() ? Rows->totalHeightForWidth(contentWidth) : content->sizeHint().height();
    const int wanted = contentHeight + buttons->sizeHint().height() + 3 * layout->spacing() +
                       layout->contentsMargins().top() + layout->contentsMargins().bottom();
    // When the height is cut to the screen, the scroll area takes the loss.
    resize(width, std::min(wanted, available.height() - 40));
}

void ExtrasDialog::AddSwitch(const settings::IntKey &key, const QString &text, const QString &hint)
{
    auto *box = new QCheckBox(text);
    // Any value but 0 shows as checked; accept compares in the same way.
    box->setChecked(Profile::Read(key) != 0);
    Rows->addWidget(box);
    Rows->addWidget(hintLabel(hint));
    // Only the address of the key is kept, so the key must outlive the dialog: pass a lasting
    // constant, not a temporary.
    Switches.push_back({&key, box});
}

void ExtrasDialog::AddZoom()
{
    Zoom = new QComboBox;
    Zoom->addItem(QStringLiteral("Automatisch (passend zum Bildschirm)"), win::ScaleFactor::Automatic);
    const int current = win::ScaleFactor::Percent(Profile::Read(key::Zoom));
    // Automatic already has its entry above and must not be added a second time as a percentage.
    bool listed = current == win::ScaleFactor::Automatic;
    // A current value of 160 is added just before 175. A listed one such as 150 is not smaller
    // than 150 when its turn comes, and is marked as listed after being added once.
    for (const int percent : kZoomChoices) {
        // A size written into pimo.ini by hand keeps its place among the others.
        if (!listed && current < percent) {
            Zoom->addItem(QStringLiteral("%1 %").arg(current), current);
            listed = true;
        }
        Zoom->addItem(QStringLiteral("%1 %").arg(percent), percent);
        listed = listed || current == percent;
    }
    Zoom->setCurrentIndex(Zoom->findData(current));

    auto *label = new QLabel(QStringLiteral("&Größe:"));
    label->setBuddy(Zoom);
    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(Zoom, 1);
    Rows->addLayout(row);
    Rows->addWidget(hintLabel(QStringLiteral("Vergrößert das ganze Programm, zum Beispiel für eine Tafel. "
                                             "Gilt ab dem nächsten Start von Pimo.")));
}

void ExtrasDialog::AddSureSeconds()
{
    Sure = new QComboBox;
    const int current = Profile::Read(key::Sure);
    const auto add = [this](int seconds) { Sure->addItem(german::Duration(seconds), seconds); };
    // Here 7 goes in before 8, and 1 before 2.
    bool listed = false;
    for (const int seconds : kSureChoices) {
        // A time written into pimo.ini by hand keeps its place among the others.
        if (!listed && current < seconds) {
            add(current);
            listed = true;
        }
        add(seconds);
        listed = listed || current == seconds;
    }
    // A time above the last choice, such as 12, met no larger one in the loop and goes to the end.
    // So findData below always finds the current time.
    if (!listed)
        add(current);
    Sure->setCurrentIndex(Sure->findData(current));
    auto *label = new QLabel(QStringLiteral("&Sicher-Zeit:"));
    label->setBuddy(Sure);
    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(Sure, 1);
    Rows->addLayout(row);
    Rows->addWidget(hintLabel(QStringLiteral("Eine Grundaufgabe ist „sicher“, wenn sie die letzten beiden "
                                             "Male gleich und in dieser Zeit richtig war.")));
}

void ExtrasDialog::AddPin()
{
    // An empty stored value means that no PIN is set.
    const bool set = !Profile::Read(key::Pin).isEmpty();
    const auto pinField = [] {
        auto *field = new QLineEdit;
        field->setEchoMode(QLineEdit::Password);
        field->setMaxLength(PinHash::MaxDigits);
        // Keeps out everything but digits while typing. The minimum length cannot be demanded
        // here, since each PIN passes through shorter states; PinAcceptable checks it on OK.
        field->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
        field->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
        return field;
    };
    Pin = pinField();
    Pin->setPlaceholderText(QStringLiteral("4 bis 8 Ziffern"));
    PinRepeat = pinField();
    auto *label = new QLabel(set ? QStringLiteral("Neue Eltern-P&IN:") : QStringLiteral("Eltern-P&IN:"));
    label->setBuddy(Pin);
    auto *repeatLabel = new QLabel(QStringLiteral("PIN &wiederholen:"));
    repeatLabel->setBuddy(PinRepeat);
    auto *grid = new QGridLayout;
    grid->addWidget(label, 0, 0);
    grid->addWidget(Pin, 0, 1);
    grid->addWidget(repeatLabel, 1, 0);
    grid->addWidget(PinRepeat, 1, 1);
    grid->setColumnStretch(1, 1);
    Rows->addLayout(grid);
    // Without a PIN the box is not created and RemovePin stays null, which accept tests for.
    if (set) {
        RemovePin = new QCheckBox(QStringLiteral("PIN &entfernen"));
        Rows->addWidget(RemovePin);
    }
    Rows->addWidget(
        hintLabel(QStringLiteral("Mit einer PIN fragt Pimo bei jedem Punkt im Menü Einstellungen "
                                 "zuerst danach. Gespeichert wird nur ein Prüfwert, nie die PIN.")));
}

void ExtrasDialog::TryVoice()
{
    // Said in the dialog, where the parent looks: without a device the try would be silent.
    speech::Voice &voice = speech::Voice::current();
    // Set anew on each try, so an earlier message goes away once a speaker is found.
    NoSpeaker->setText(voice.HasSpeaker() ? QString() : QStringLiteral("Kein Lautsprecher gefunden."));
    voice.Say(speech::SpokenText::Exercise(QString(), QStringLiteral("7 + 5 = ")));
}

bool ExtrasDialog::PinAcceptable()
{
    const QString pin = Pin->text();
    // Two empty fields pass as "leave the PIN alone". A "12" stops here, before the repetition is
    // compared.
    if (!pin.isEmpty() && !PinHash::IsValidPin(pin)) {
        win::MessageBox(this, QStringLiteral("Eine Eltern-PIN hat 4 bis 8 Ziffern."));
        Pin->setFocus();
        return false;
    }
    // Also catches a repetition typed while the first field is empty.
    if (pin != PinRepeat->text()) {
        win::MessageBox(this, QStringLiteral("Die beiden PINs stimmen nicht überein. Bitte die neue PIN "
                                             "noch einmal in beide Felder eingeben."));
        // The digits are hidden, so it cannot be seen which field has the slip: both start again.
        Pin->clear();
        PinRepeat->clear();
        Pin->setFocus();
        return false;
    }
    return true;
}

// All checks come before the first write, so a refused PIN or a wrong answer leaves the settings
// untouched and the dialog open. After that, each changed value is written, and the dialog closes
// even if a write failed, once the message was shown.
void ExtrasDialog::accept()
{
    const QString pin = Pin->text();
    const bool removing = RemovePin && RemovePin->isChecked();
    // When the PIN is to be removed, digits typed into the fields are ignored and need not be
    // valid.
    if (!removing && !PinAcceptable())
        return;
    // Only who knows the PIN may take it away, even with the settings open.
    if (removing && !AskCurrentPin(this))
        return;
    bool written = true;
    // shown is what the dialog showed for the stored value; only a value the parent changed is written.
    const auto store = [&written](const settings::IntKey &key, int shown, int value) {
        // Write stands before the &&, so it runs even after an earlier failure, while written
        // stays false once one has failed.
        if (shown != value)
            written = Profile::Write(key, value) && written;
    };
    // A stored 5 shows as checked and compares as 1 against 1: it stays 5 in the file unless the
    // box is changed.
    for (const Switch &item : Switches)
        store(*item.Key, Profile::Read(*item.Key) != 0, item.Box->isChecked() ? 1 : 0);
    // Compared in the form the box showed, not the raw stored number, so a value that Percent
    // changes is not rewritten by merely pressing OK.
    store(key::Zoom, win::ScaleFactor::Percent(Profile::Read(key::Zoom)), Zoom->currentData().toInt());
    store(key::Sure, Profile::Read(key::Sure), Sure->currentData().toInt());
    // Only the hash goes into pimo.ini, never the digits.
    // A new PIN starts without wrong tries.
    if (removing || !pin.isEmpty()) {
        // Removing writes the empty text that AddPin reads as "no PIN".
        written = Profile::Write(key::Pin, removing ? QString() : PinHash::Make(pin)) && written;
        written = Profile::Write(key::PinLock, QString()) && written;
    }
    if (!written)
        win::MessageBox(this,
                        QStringLiteral("Die Erweiterungen können nicht in pimo.ini gespeichert werden."));
    QDialog::accept();
}
