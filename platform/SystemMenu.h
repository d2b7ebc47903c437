// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <functional>

namespace win {

constexpr unsigned MF_BYPOSITION = 0x0400;

// The window menu of a frame. Removing an item takes away what it stands for: without "Maximieren"
// the frame cannot be maximised, without "Größe ändern" it cannot be resized.
class SystemMenu
{
public:
    explicit SystemMenu(std::function<void()> changed);
    // Restore, Move, Size, Minimize, Maximize, separator, Close, separator, Switch To.
    const QStringList &Items() const { return items_; }
    bool DeleteMenu(int position, unsigned flags);
    bool Has(const QString &item) const { return items_.contains(item); }

    static const QString Restore, Move, Size, Minimize, Maximize, Close, SwitchTo, Separator;

private:
    QStringList items_;
    std::function<void()> changed_;
};

} // namespace win
