// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace win {

namespace {

constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};

int wakeFds[2] = {-1, -1};
volatile std::sig_atomic_t caught = 0;

void onSignal(int number)
{
    if (caught != 0) {
        // Already putting work aside: the user means it.
        std::signal(number, SIG_DFL);
        std::raise(number);
        return;
    }
    caught = number;
    const char byte = 1;
    // Nothing can be done from a handler when the loop's end of the pair is full; it is awake anyway.
    [[maybe_unused]] const ssize_t written = ::write(wakeFds[1], &byte, 1);
}

} // namespace

void TerminationSignals::Install(std::function<void()> lastWords)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, wakeFds) != 0)
        return; // without the pair the signals keep their default action, as before
    auto *notifier = new QSocketNotifier(wakeFds[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [lastWords = std::move(lastWords)] {
        const int number = caught;
        lastWords();
        std::signal(number, SIG_DFL);
        std::raise(number);
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : kSignals)
        ::sigaction(number, &action, nullptr);
}

} // namespace win
