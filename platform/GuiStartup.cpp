// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GuiStartup.h"

#include <QByteArray>
#include <QList>

#include <cstdio>
#include <cstdlib>

namespace win {

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;

// While the application object is made, messages wait: when no display can be reached they are the
// toolkit's advice to reinstall, which is no help to a parent; otherwise they are passed on as they came.
void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fputs(GuiStartup::NoDisplayMessage(), stderr);
        std::fputc('\n', stderr);
        std::fflush(stderr);
        // Half-made as the application object is, nothing may run on the way out.
        std::_Exit(GuiStartup::NoDisplayExitCode);
    }
    heldMessages.append({type, QByteArray(context.category), text});
}

} // namespace

const char *GuiStartup::NoDisplayMessage()
{
    return "Pimo braucht eine grafische Oberfläche: kein Bildschirm gefunden (DISPLAY).";
}

std::unique_ptr<QApplication> GuiStartup::CreateApplication(int &argc, char **argv)
{
    previousHandler = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &message : std::as_const(heldMessages)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (previousHandler)
            previousHandler(message.type, context, message.text);
        else
            qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
    return application;
}

} // namespace win
