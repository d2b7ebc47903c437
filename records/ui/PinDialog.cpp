// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/PinDialog.h"

#include "platform/ButtonTexts.h"
#include "records/GermanText.h"
#include "records/ui/ParentLock.h"
#include "settings/PinHash.h"
#include "settings/Profile.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QThreadPool>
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
    // Room for the longest message from the start, so that no text is ever cut or the dialog jumps.
    m_status->setMinimumHeight(m_status->fontMetrics().lineSpacing() * 3);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *buttons = new QDialogButtonBox(this);
    m_ok->setDefault(true);
    buttons->addButton(m_ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(new QPushButton(win::ButtonText(QDialogButtonBox::Cancel), this),
                       QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &PinDialog::tryPin);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addWidget(question);
    layout->addWidget(m_pin);
    layout->addWidget(m_status);
    layout->addWidget(buttons);
    setMinimumWidth(std::max(360, m_status->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48));

    m_countdown.setInterval(1000);
    connect(&m_countdown, &QTimer::timeout, this, &PinDialog::showLockState);
    showLockState();
}

QString PinDialog::LockedText(int seconds)
{
    return QStringLiteral("Zu viele falsche Versuche. Die PIN kann in %1 wieder eingegeben werden.")
        .arg(german::Duration(seconds));
}

void PinDialog::tryPin()
{
    if (m_checking)
        return;
    if (m_lock.SecondsLocked() > 0) {
        showLockState();
        return;
    }
    const QString pin = m_pin->text();
    const QString stored = settings::Profile::Read(settings::key::Pin);
    m_pin->clear();
    setChecking(true);
    // The check takes a noticeable moment by design; the window stays alive meanwhile. The outcome comes
    // back through the application's queue, and is dropped when the dialog has gone.
    QPointer<PinDialog> self(this);
    QThreadPool::globalInstance()->start([self, pin, stored] {
        const bool right = PinHash::Matches(pin, stored);
        QMetaObject::invokeMethod(
            qApp,
            [self, right] {
                if (self)
                    self->takeOutcome(right);
            },
            Qt::QueuedConnection);
    });
}

void PinDialog::takeOutcome(bool right)
{
    setChecking(false);
    switch (m_lock.Record(right)) {
    case ParentLock::Result::Right:
        accept();
        break;
    case ParentLock::Result::Wrong:
        m_status->setText(QStringLiteral("Die PIN stimmt nicht. Noch %1.")
                              .arg(m_lock.TriesLeft() == 1
                                       ? QStringLiteral("ein Versuch")
                                       : german::Count(m_lock.TriesLeft(), QStringLiteral("Versuch"),
                                                       QStringLiteral("Versuche"))));
        m_pin->setFocus();
        break;
    case ParentLock::Result::Locked:
        showLockState();
        break;
    }
    Q_EMIT Checked();
}

void PinDialog::setChecking(bool checking)
{
    m_checking = checking;
    m_pin->setEnabled(!checking);
    m_ok->setEnabled(!checking);
    if (checking) {
        m_status->setText(QStringLiteral("Die PIN wird geprüft …"));
        setCursor(Qt::BusyCursor);
    } else {
        unsetCursor();
        m_status->clear();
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
    m_status->setText(LockedText(seconds));
    m_countdown.start();
}
