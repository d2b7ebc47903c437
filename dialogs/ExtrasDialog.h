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

    QLineEdit *PinField() const { return pin_; }
    QLineEdit *PinRepeatField() const { return pinRepeat_; }
    QCheckBox *RemovePinBox() const { return removePin_; }
    // What the try of the voice found: empty, or that there is no loudspeaker.
    QLabel *TryResult() const { return noSpeaker_; }
    QComboBox *SureSecondsBox() const { return sure_; }

private:
    struct Switch
    {
        const settings::IntKey *key;
        QCheckBox *box;
    };

    void addSwitch(const settings::IntKey &key, const QString &text, const QString &hint);
    void addZoom();
    void addSureSeconds();
    void addPin();
    void tryVoice();
    // Whether the PIN fields may be stored: both alike and a valid PIN, or both empty.
    bool pinAcceptable();

    std::function<void(bool)> helpUsed_;
    std::function<bool(QWidget *)> askCurrentPin_;
    std::vector<Switch> switches_;
    QVBoxLayout *rows_ = nullptr;
    QComboBox *zoom_ = nullptr;
    QComboBox *sure_ = nullptr;
    QLineEdit *pin_ = nullptr;
    QLineEdit *pinRepeat_ = nullptr;
    QCheckBox *removePin_ = nullptr;
    QLabel *noSpeaker_ = nullptr;
};
