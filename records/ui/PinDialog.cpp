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

// Asks for the PIN, has it checked away from the window's thread and lets the lock decide what the
// outcome means. TryPin hands copies of the typed text and the stored hash to a pool thread; the
// result comes back to TakeOutcome, which records it in the lock and then closes the dialog, shows
// the tries left or starts the countdown. Two things shut the field and OK: a running check, and
// the lock's remaining seconds, which ShowLockState reads anew at each tick. The lock is held by
// reference, so it must outlive the dialog.
PinDialog::PinDialog(ParentLock &lock, QWidget *parent)
    : QDialog(parent), Lock(lock), Pin(new QLineEdit(this)), Status(new QLabel(this)),
      Ok(new QPushButton(win::ButtonText(QDialogButtonBox::Ok), this))
{
    setWindowTitle(QStringLiteral("Eltern-PIN"));
    auto *question = new QLabel(QStringLiteral("Bitte die Eltern-PIN eingeben"), this);
    question->setBuddy(Pin);
    Pin->setEchoMode(QLineEdit::Password);
    Pin->setMaxLength(PinHash::MaxDigits);
    Pin->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Pin));
    Pin->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    Status->setWordWrap(true);
    // Room for the longest message from the start, so that no text is ever cut or the dialog jumps.
    Status->setMinimumHeight(Status->fontMetrics().lineSpacing() * 3);
    Status->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *buttons = new QDialogButtonBox(this);
    Ok->setDefault(true);
    buttons->addButton(Ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(new QPushButton(win::ButtonText(QDialogButtonBox::Cancel), this),
                       QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &PinDialog::TryPin);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addWidget(question);
    layout->addWidget(Pin);
    layout->addWidget(Status);
    layout->addWidget(buttons);
    setMinimumWidth(std::max(360, Status->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48));

    Countdown.setInterval(1000);
    connect(&Countdown, &QTimer::timeout, this, &PinDialog::ShowLockState);
    // The lock may still be shut from an earlier dialog or program run, so the field can start
    // disabled with the time already counting down.
    ShowLockState();
}

QString PinDialog::LockedText(int seconds)
{
    return QStringLiteral("Zu viele falsche Versuche. Die PIN kann in %1 wieder eingegeben werden.")
        .arg(german::Duration(seconds));
}

void PinDialog::TryPin()
{
    // A second call during a check would start another one and have its outcome recorded as a
    // further try.
    if (Checking)
        return;
    if (Lock.SecondsLocked() > 0) {
        ShowLockState();
        return;
    }
    const QString pin = Pin->text();
    const QString stored = settings::Profile::Read(settings::key::Pin);
    Pin->clear();
    SetChecking(true);
    // The check takes a noticeable moment by design; the window stays alive meanwhile. The outcome comes
    // back through the application's queue, and is dropped when the dialog has gone.
    QPointer<PinDialog> self(this);
    QThreadPool::globalInstance()->start([self, pin, stored] {
        // This thread works on its copies alone. self is tested in the queued call, on the
        // dialog's own thread, so the dialog cannot vanish between the test and the use.
        const bool right = PinHash::Matches(pin, stored);
        QMetaObject::invokeMethod(
            qApp,
            [self, right] {
                if (self)
                    self->TakeOutcome(right);
            },
            Qt::QueuedConnection);
    });
}

void PinDialog::TakeOutcome(bool right)
{
    // Has to come before the switch: it clears the status and enables the field, which would undo
    // the message or the shut field set below.
    SetChecking(false);
    switch (Lock.Record(right)) {
    case ParentLock::Result::Right:
        accept();
        break;
    case ParentLock::Result::Wrong:
        Status->setText(QStringLiteral("Die PIN stimmt nicht. Noch %1.")
                            .arg(Lock.TriesLeft() == 1
                                     ? QStringLiteral("ein Versuch")
                                     : german::Count(Lock.TriesLeft(), QStringLiteral("Versuch"),
                                                     QStringLiteral("Versuche"))));
        Pin->setFocus();
        break;
    case ParentLock::Result::Locked:
        ShowLockState();
        break;
    }
    Q_EMIT Checked();
}

void PinDialog::SetChecking(bool checking)
{
    Checking = checking;
    Pin->setEnabled(!checking);
    Ok->setEnabled(!checking);
    if (checking) {
        Status->setText(QStringLiteral("Die PIN wird geprüft …"));
        setCursor(Qt::BusyCursor);
    } else {
        unsetCursor();
        Status->clear();
    }
}

void PinDialog::ShowLockState()
{
    // The lock rounds up to whole seconds: with 1 ms left it still says 1, so 0 means that the
    // time is really over.
    const int seconds = Lock.SecondsLocked();
    const bool open = seconds == 0;
    Pin->setEnabled(open);
    Ok->setEnabled(open);
    if (open) {
        // Only a countdown that has just run out clears the text and takes the focus; the
        // constructor's call on an open lock changes neither.
        if (Countdown.isActive()) {
            Countdown.stop();
            Status->clear();
            Pin->setFocus();
        }
        return;
    }
    Status->setText(LockedText(seconds));
    Countdown.start();
}
