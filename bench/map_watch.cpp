// SPDX-License-Identifier: GPL-3.0-or-later
// Times a program from exec to the moment the X server maps its window with the given title.
// It listens on the root window's substructure before the program starts, so it hears the map itself
// instead of polling for the window, which costs a process per poll and blurs the figure.
//
// Usage: map_watch TITLE COMMAND [ARGS...]
// Prints "milliseconds pid" and leaves the program running; the program's output goes to our stderr.
// With MAP_WATCH_CLOCK set it prints the monotonic clock at exec and at the map (in microseconds) too,
// so that timestamps the program itself writes can be placed on the same line.
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int kTimeoutMs = 20000;

long long nowUs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000LL + now.tv_nsec / 1000;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The window's title as the program set it: the UTF-8 name of the desktop standard, else the old name.
std::string title(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t netWmName, xcb_atom_t utf8)
{
    const std::pair<xcb_atom_t, xcb_atom_t> names[] = {{netWmName, utf8},
                                                       {XCB_ATOM_WM_NAME, XCB_ATOM_STRING}};
    for (const auto &[property, type] : names) {
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr),
            &std::free);
        if (reply && xcb_get_property_value_length(reply.get()) > 0)
            return {static_cast<const char *>(xcb_get_property_value(reply.get())),
                    static_cast<size_t>(xcb_get_property_value_length(reply.get()))};
    }
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: map_watch TITLE COMMAND [ARGS...]\n");
        return 2;
    }
    const std::string wanted = argv[1];
    // A loaded server now and then refuses a connection for a moment; a few tries ride over it.
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    for (int attempt = 0; attempt < 20 && xcb_connection_has_error(connection); ++attempt) {
        xcb_disconnect(connection);
        usleep(50000);
        connection = xcb_connect(nullptr, nullptr);
    }
    if (const int error = xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "map_watch: cannot connect to the X server (%d)\n", error);
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t netWmName = atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
    // The round trip of the atoms has also made the server apply the event mask.

    const long long started = nowUs();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("map_watch: fork");
        return 2;
    }
    if (pid == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        close(xcb_get_file_descriptor(connection));
        execvp(argv[2], argv + 2);
        std::fprintf(stderr, "map_watch: cannot start %s: %s\n", argv[2], std::strerror(errno));
        _exit(127);
    }

    pollfd events{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (nowUs() - started < kTimeoutMs * 1000LL) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const long long at = nowUs();
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
            std::free(event);
            if (mapped && title(connection, window, netWmName, utf8) == wanted) {
                std::printf("%.1f %d", (at - started) / 1000.0, static_cast<int>(pid));
                if (std::getenv("MAP_WATCH_CLOCK"))
                    std::printf(" %lld %lld", started, at);
                std::printf("\n");
                return 0;
            }
        }
        if (xcb_connection_has_error(connection))
            break;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "map_watch: %s ended without mapping \"%s\"\n", argv[2], wanted.c_str());
            return 1;
        }
        poll(&events, 1, 50);
    }
    std::fprintf(stderr, "map_watch: %s mapped no window \"%s\"\n", argv[2], wanted.c_str());
    kill(pid, SIGTERM);
    return 1;
}
