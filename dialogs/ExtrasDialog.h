// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Keys.h"

#include <QDialog>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// "Erweiterungen...": what Pimo offers beyond the keyboard series (number pad, progress, reading aloud,
// size, adaptive practice, the parents' PIN). Shows the keys of [Extras] and writes, on OK, only those the
// parent changed, so a hand-written key that stays as it was is left alone.
class ExtrasDialog : public QDialog
{
    Q_OBJECT

public:
    // helpUsed hears the result of the help button's call, as the settings dialogs report it;
    // askCurrentPin asks for the PIN set now before it is removed (true: it was right).
    ExtrasDialog(QWidget *parent, std::function<void(bool)> helpUsed,
                 std::function<bool(QWidget *)> askCurrentPin);

    static constexpr unsigned long HelpContext = 7001;

    void accept() override;

    QLineEdit *PinField() const { return Pin; }
    QLineEdit *PinRepeatField() const { return PinRepeat; }
    QCheckBox *RemovePinBox() const { return RemovePin; }
    // What the try of the voice found: empty, or that there is no loudspeaker.
    QLabel *TryResult() const { return NoSpeaker; }
    QComboBox *SureSecondsBox() const { return Sure; }

private:
    struct Switch
    {
        const settings::IntKey *Key;
        QCheckBox *Box;
    };

    void AddSwitch(const settings::IntKey &key, const QString &text, const QString &hint);
    void AddZoom();
    void AddSureSeconds();
    void AddPin();
    void TryVoice();
    // Whether the PIN fields may be stored: both alike and a valid PIN, or both empty.
    bool PinAcceptable();

    std::function<void(bool)> HelpUsed;
    std::function<bool(QWidget *)> AskCurrentPin;
    std::vector<Switch> Switches;
    QVBoxLayout *Rows = nullptr;
    QComboBox *Zoom = nullptr;
    QComboBox *Sure = nullptr;
    QLineEdit *Pin = nullptr;
    QLineEdit *PinRepeat = nullptr;
    QCheckBox *RemovePin = nullptr;
    QLabel *NoSpeaker = nullptr;
};
