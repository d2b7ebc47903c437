// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowFrame.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace win {

namespace {

// The Motif window manager hints, as X11 window managers still read them.
struct MotifHints
{
    // Tells the window manager which of the other fields to read. The struct is sent as it lies in
    // memory, so the order and the 32-bit size of its fields must stay.
    quint32 flags = 0;
    quint32 functions = 0;
    quint32 decorations = 0;
    qint32 inputMode = 0;
    quint32 status = 0;
};

// These two belong to flags, the kFunction bits to functions and the kDecor bits to decorations.
constexpr quint32 kHintsFunctions = 1u << 0;
constexpr quint32 kHintsDecorations = 1u << 1;
// Bit 0 of functions and of decorations means "all" and turns the other bits into exceptions, so
// neither group uses it.
constexpr quint32 kFunctionResize = 1u << 1;
constexpr quint32 kFunctionMove = 1u << 2;
constexpr quint32 kFunctionMinimize = 1u << 3;
constexpr quint32 kFunctionMaximize = 1u << 4;
constexpr quint32 kFunctionClose = 1u << 5;
constexpr quint32 kDecorBorder = 1u << 1;
constexpr quint32 kDecorResizeHandle = 1u << 2;
constexpr quint32 kDecorTitle = 1u << 3;
constexpr quint32 kDecorMenu = 1u << 4;
constexpr quint32 kDecorMinimize = 1u << 5;
constexpr quint32 kDecorMaximize = 1u << 6;

xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name)
{
    // The 0 asks the server to create the atom if no one has yet, so XCB_ATOM_NONE comes back only
    // on failure.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<quint16>(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    // The caller owns an xcb reply; free accepts the null of a failed request.
    std::free(reply);
    return atom;
}

} // namespace

WindowFrame WindowFrame::FromStyle(const StyleSet &style, bool hasCaption)
{
    WindowFrame frame;
    // Set first because the menu and both boxes depend on it: WS_SYSMENU without a caption leaves
    // systemMenu false. Resizing does not need a title.
    frame.title = hasCaption || style.has(QStringLiteral("WS_CAPTION"));
    frame.systemMenu = frame.title && style.has(QStringLiteral("WS_SYSMENU"));
    frame.minimize = frame.title && style.has(QStringLiteral("WS_MINIMIZEBOX"));
    frame.maximize = frame.title && style.has(QStringLiteral("WS_MAXIMIZEBOX"));
    frame.resize = style.has(QStringLiteral("WS_THICKFRAME")) && !style.has(QStringLiteral("DS_MODALFRAME"));
    return frame;
}

Qt::WindowFlags WindowFrame::DialogFlags() const
{
    // CustomizeWindowHint switches off Qt's default title bar hints, so only those set below
    // count.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (!title)
        return flags | Qt::FramelessWindowHint;
    flags |= Qt::WindowTitleHint;
    flags.setFlag(Qt::WindowCloseButtonHint, systemMenu);
    flags.setFlag(Qt::WindowSystemMenuHint, systemMenu);
    flags.setFlag(Qt::WindowMinimizeButtonHint, minimize);
    flags.setFlag(Qt::WindowMaximizeButtonHint, maximize);
    return flags;
}

void WindowFrame::Announce(QWidget &window) const
{
    // The offscreen platform answers as an X11 application too, without a connection.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    // A child widget has no frame of its own, and a window without a title is already frameless
    // through DialogFlags.
    if (!connection || QGuiApplication::platformName() != QLatin1String("xcb") || !title ||
        !window.isWindow())
        return;
    const xcb_atom_t atom = atomNamed(connection, "_MOTIF_WM_HINTS");
    if (atom == XCB_ATOM_NONE)
        return;
    MotifHints hints;
    // Marks functions and decorations as valid; inputMode and status stay unmarked and are
    // ignored.
    hints.flags = kHintsFunctions | kHintsDecorations;
    // Every titled window can be moved. With only a system menu added, functions becomes 4 + 32 =
    // 36 and decorations 2 + 8 + 16 = 26.
    hints.functions = kFunctionMove;
    hints.decorations = kDecorBorder | kDecorTitle;
    if (systemMenu) {
        hints.functions |= kFunctionClose;
        hints.decorations |= kDecorMenu;
    }
    if (minimize) {
        hints.functions |= kFunctionMinimize;
        hints.decorations |= kDecorMinimize;
    }
    if (maximize) {
        hints.functions |= kFunctionMaximize;
        hints.decorations |= kDecorMaximize;
    }
    if (resize) {
        hints.functions |= kFunctionResize;
        hints.decorations |= kDecorResizeHandle;
    }
    // The length counts units of the 32-bit format, not bytes: 20 / 4 = 5. The property's type is
    // the same atom as its name, and replacing drops any hints set before.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), atom,
                        atom, 32, sizeof(hints) / 4, &hints);
    // xcb buffers requests; without the flush the hints might reach the server only after the
    // window is mapped.
    xcb_flush(connection);
}

} // namespace win
