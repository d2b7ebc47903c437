// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemMenu.h"

namespace win {

const QString SystemMenu::Restore = QStringLiteral("&Wiederherstellen");
const QString SystemMenu::Move = QStringLiteral("Ver&schieben");
const QString SystemMenu::Size = QStringLiteral("&Größe ändern");
const QString SystemMenu::Minimize = QStringLiteral("Sym&bol");
const QString SystemMenu::Maximize = QStringLiteral("Vollb&ild");
const QString SystemMenu::Close = QStringLiteral("S&chließen\tAlt+F4");
const QString SystemMenu::SwitchTo = QStringLiteral("&Wechseln zu...\tStrg+Esc");
const QString SystemMenu::Separator;

// Copies the static strings above, so a SystemMenu must not be constructed during another source
// file's static initialisation.
SystemMenu::SystemMenu(std::function<void()> changed)
    : items_{Restore, Move, Size, Minimize, Maximize, Separator, Close, Separator, SwitchTo},
      changed_(std::move(changed))
{
}

bool SystemMenu::DeleteMenu(int position, unsigned flags)
{
    if (!(flags & MF_BYPOSITION) || position < 0 || position >= items_.size())
        return false;
    // Later items move up: after removing position 2 (Size), Minimize is at 2. Callers deleting
    // several by their original positions must start from the highest.
    items_.removeAt(position);
    // Runs after the removal, so the callback sees the shortened list; an empty std::function
    // would throw if called.
    if (changed_)
        changed_();
    return true;
}

} // namespace win
