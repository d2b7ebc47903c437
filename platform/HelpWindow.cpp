// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HelpWindow.h"

#include "platform/HelpSystem.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace win {

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this))
{
    setWindowTitle(QStringLiteral("Pimo-Hilfe"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(480, 400);
}

void HelpWindow::open(const QString &file, unsigned command, unsigned long context)
{
    QString topic;
    switch (command) {
    case HELP_CONTENTS:
        topic = QStringLiteral("Inhalt");
        break;
    case HELP_HELPONHELP:
        topic = QStringLiteral("Hilfe verwenden");
        break;
    default:
        topic = QStringLiteral("Thema %1").arg(context);
        break;
    }
    browser_->setPlainText(QStringLiteral("%1\n\n%2").arg(file, topic));
    setWindowTitle(QStringLiteral("Pimo-Hilfe – %1").arg(topic));
    show();
    raise();
    activateWindow();
}

QString HelpWindow::currentText() const
{
    return browser_->toPlainText();
}

} // namespace win
