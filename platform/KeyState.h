// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <Qt>

class QEvent;

namespace win {

constexpr int VK_BACK = 0x08;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_INSERT = 0x2D;
constexpr int VK_F1 = 0x70;

// Which keys are down, as the input events told it. The application feeds it every key event before
// anyone else sees the event, and resets it when the keyboard goes to another program.
class KeyState
{
public:
    static KeyState &instance();
    void observe(const QEvent *event);
    bool isDown(int virtualKey) const;
    void reset();

    // The virtual key of a Qt key, 0 for keys the program never asks about.
    static int VirtualKeyOf(int qtKey);

private:
    QSet<int> down_;
    Qt::KeyboardModifiers modifiers_;
};

// Negative when the key is down.
short GetKeyState(int virtualKey);

} // namespace win
