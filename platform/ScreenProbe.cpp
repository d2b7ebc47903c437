// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenProbe.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QtGlobal>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace win {

namespace {

// Asks the X server, over a short connection of its own, for the usable size of the primary
// monitor and the font resolution. Primary() finds the root screen, narrows it to one monitor,
// cuts that to the work area and reads the resources separately. Each step falls back to a wider
// area or to 0 when the server lacks an answer; without a usable connection or screen there is no
// result at all.
template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// xcb replies are malloc'd and belong to the caller. A null reply gives an empty pointer, so
// callers test it before use.
template <class Reply> Owned<Reply> owned(Reply *reply)
{
    return Owned<Reply>(reply, &std::free);
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // The 1 means "only if it exists": a name no client has interned gives XCB_ATOM_NONE instead
    // of a new atom.
    const auto reply = owned(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, qstrlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The property of the root window, or an empty array.
QByteArray rootProperty(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t property, xcb_atom_t type)
{
    if (property == XCB_ATOM_NONE)
        return {};
    // Far more than a desktop's resources or its work areas need.
    constexpr uint32_t kLongs = 1 << 16;
    // The length counts 32-bit units, so up to 65536 * 4 = 262144 bytes are fetched.
    const auto reply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, property, type, 0, kLongs), nullptr));
    // A missing property still gets a reply, with type none, so the type has to be compared too.
    if (!reply || reply->type != type)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// The primary monitor as RandR 1.5 reports it, else the first one, else the whole root window.
QRect primaryMonitor(xcb_connection_t *connection, const xcb_screen_t &screen)
{
    const QRect root(0, 0, screen.width_in_pixels, screen.height_in_pixels);
    const xcb_query_extension_reply_t *randr = xcb_get_extension_data(connection, &xcb_randr_id);
    if (!randr || !randr->present)
        return root;
    // The monitor request below exists only from RandR 1.5 on.
    const auto version =
        owned(xcb_randr_query_version_reply(connection, xcb_randr_query_version(connection, 1, 5), nullptr));
    if (!version || (version->major_version == 1 && version->minor_version < 5))
        return root;
    const auto monitors = owned(xcb_randr_get_monitors_reply(
        connection, xcb_randr_get_monitors(connection, screen.root, 1), nullptr));
    if (!monitors)
        return root;
    QRect chosen;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem;
         xcb_randr_monitor_info_next(&it)) {
        const QRect monitor(it.data->x, it.data->y, it.data->width, it.data->height);
        // The first monitor is held provisionally; after it only the primary one replaces it and
        // ends the search.
        if (chosen.isNull() || it.data->primary) {
            chosen = monitor;
            if (it.data->primary)
                break;
        }
    }
    return chosen.isEmpty() ? root : chosen;
}

// The work area the window manager leaves for windows (_NET_WORKAREA of the first desktop) on the monitor.
QRect available(xcb_connection_t *connection, const xcb_screen_t &screen, const QRect &monitor)
{
    const QByteArray area =
        rootProperty(connection, screen.root, atom(connection, "_NET_WORKAREA"), XCB_ATOM_CARDINAL);
    // Each desktop has four values: x, y, width and height. Fewer than 16 bytes hold no complete
    // area.
    if (area.size() < int(4 * sizeof(uint32_t)))
        return monitor;
    const auto *values = reinterpret_cast<const uint32_t *>(area.constData());
    // The work area can span all monitors: 3840x1053 at (0, 27), cut to a 1920x1080 monitor at (0,
    // 0), leaves 1920x1053.
    const QRect work = QRect(int(values[0]), int(values[1]), int(values[2]), int(values[3])) & monitor;
    return work.isEmpty() ? monitor : work;
}

// "Xft.dpi:\t192" in the resources the desktop set on the root window.
int resourceDpi(xcb_connection_t *connection, const xcb_screen_t &screen)
{
    const QByteArray resources =
        rootProperty(connection, screen.root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING);
    for (const QByteArray &line : resources.split('\n')) {
        if (!line.startsWith("Xft.dpi:"))
            continue;
        bool ok = false;
        const double dpi = line.mid(8).trimmed().toDouble(&ok);
        // The first matching line decides. For the example above, dropping the 8 characters of the
        // key and trimming the tab leaves 192; an unusable number reads as unset.
        return ok && dpi > 0 && dpi < 10000 ? qRound(dpi) : 0;
    }
    return 0;
}

} // namespace

std::optional<ScreenProbe::Screen> ScreenProbe::Primary()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return std::nullopt;
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return std::nullopt;
    int number = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &number);
    // xcb_connect returns an object even on failure, and that too must be disconnected, hence the
    // guard before the error check.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> closing(connection, &xcb_disconnect);
    if (xcb_connection_has_error(connection))
        return std::nullopt;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // number is the screen named in DISPLAY: ":0.1" steps once, to the second root.
    for (int i = 0; i < number && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem)
        return std::nullopt;
    const xcb_screen_t &screen = *it.data;
    return Screen{available(connection, screen, primaryMonitor(connection, screen)).size(),
                  resourceDpi(connection, screen)};
}

} // namespace win
