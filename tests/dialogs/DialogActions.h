// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TDialog.h"

#include <QAbstractButton>
#include <QTest>
#include <QTimer>

#include <functional>

// What a user does in a running dialog, for tables of cases: type into a field, press a key, click a button.
namespace actions {

using Action = std::function<void(win::TDialog &)>;

inline Action type(int field, const char *text)
{
    return [field, text](win::TDialog &d) { QTest::keyClicks(d.Control(field), QString::fromUtf8(text)); };
}

inline Action key(int control, Qt::Key k)
{
    return [control, k](win::TDialog &d) { QTest::keyClick(d.Control(control), k); };
}

inline Action click(int button)
{
    return [button](win::TDialog &d) { d.ControlAs<QAbstractButton>(button)->click(); };
}

inline Action close()
{
    return [](win::TDialog &d) { d.close(); };
}

inline Action nothing()
{
    return [](win::TDialog &) {};
}

inline Action then(Action first, Action second)
{
    return [first, second](win::TDialog &d) {
        first(d);
        second(d);
    };
}

// Runs the dialog modally, does the action once it is up, and returns the dialog's result.
inline int run(win::TDialog &dialog, const Action &action)
{
    QTimer::singleShot(0, &dialog, [&] { action(dialog); });
    return dialog.Execute();
}

} // namespace actions
