// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/KeyState.h"

#include <QKeyEvent>

namespace win {

// Keeps the set of held virtual keys and the modifiers of the latest key event, both filled by
// observe and read by isDown, through which GetKeyState answers. A key is known only by its
// events, so observe has to see the presses and the releases, and reset drops both records when
// releases may go elsewhere.
int KeyState::VirtualKeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_Insert:
        return VK_INSERT;
    default:
        // Both numberings run on without gaps, so the offset carries over: F3 gives 0x70 + 2 =
        // 0x72.
        if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
            return VK_F1 + (qtKey - Qt::Key_F1);
        return 0;
    }
}

KeyState &KeyState::instance()
{
    static KeyState state;
    return state;
}

void KeyState::observe(const QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        modifiers_ = key->modifiers();
        const int vk = VirtualKeyOf(key->key());
        // Auto-repeat can send releases while the key is still held; those must not clear it.
        if (vk && event->type() == QEvent::KeyPress)
            down_.insert(vk);
        else if (vk && !key->isAutoRepeat())
            down_.remove(vk);
    }
}

bool KeyState::isDown(int virtualKey) const
{
    // Shift, Control and Alt never enter down_, since VirtualKeyOf gives 0 for them.
    switch (virtualKey) {
    case VK_SHIFT:
        return modifiers_.testFlag(Qt::ShiftModifier);
    case VK_CONTROL:
        return modifiers_.testFlag(Qt::ControlModifier);
    case VK_MENU:
        return modifiers_.testFlag(Qt::AltModifier);
    default:
        return down_.contains(virtualKey);
    }
}

void KeyState::reset()
{
    down_.clear();
    modifiers_ = {};
}

short GetKeyState(int virtualKey)
{
    return KeyState::instance().isDown(virtualKey) ? short(-128) : short(0);
}

} // namespace win
