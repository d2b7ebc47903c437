// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/PinDialog.h"

#include "platform/ButtonTexts.h"
#include "records/ui/ParentLock.h"
#include "settings/PinHash.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

PinDialog::PinDialog(ParentLock &lock, QWidget *parent)
    : QDialog(parent), m_lock(lock), m_pin(new QLineEdit(this)), m_status(new QLabel(this)),
      m_ok(new QPushButton(win::ButtonText(QDialogButtonBox::Ok), this))
{
    setWindowTitle(QStringLiteral("Eltern-PIN"));
    auto *question = new QLabel(QStringLiteral("Bitte die Eltern-PIN eingeben"), this);
    question->setBuddy(m_pin);
    m_pin->setEchoMode(QLineEdit::Password);
    m_pin->setMaxLength(PinHash::MaxDigits);
    m_pin->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_pin));
    m_pin->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    m_status->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(this);
    m_ok->setDefault(true);
    buttons->addButton(m_ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(new QPushButton(win::ButtonText(QDialogButtonBox::Cancel), this),
                       QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &PinDialog::tryPin);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addWidget(m_pin);
    layout->addWidget(m_status);
    layout->addWidget(buttons);
    setMinimumWidth(320);

    m_countdown.setInterval(1000);
    connect(&m_countdown, &QTimer::timeout, this, &PinDialog::showLockState);
    showLockState();
}

void PinDialog::tryPin()
{
    const ParentLock::Result result = m_lock.Try(m_pin->text());
    m_pin->clear();
    switch (result) {
    case ParentLock::Result::Right:
        accept();
        return;
    case ParentLock::Result::Wrong:
        m_status->setText(
            m_lock.TriesLeft() == 1
                ? QStringLiteral("Die PIN stimmt nicht. Noch ein Versuch.")
                : QStringLiteral("Die PIN stimmt nicht. Noch %1 Versuche.").arg(m_lock.TriesLeft()));
        m_pin->setFocus();
        return;
    case ParentLock::Result::Locked:
        showLockState();
        return;
    }
}

void PinDialog::showLockState()
{
    const int seconds = m_lock.SecondsLocked();
    const bool open = seconds == 0;
    m_pin->setEnabled(open);
    m_ok->setEnabled(open);
    if (open) {
        if (m_countdown.isActive()) {
            m_countdown.stop();
            m_status->clear();
            m_pin->setFocus();
        }
        return;
    }
    m_status->setText(QStringLiteral("Zu viele falsche Versuche. Bitte %1 Sekunden warten.").arg(seconds));
    m_countdown.start();
}
