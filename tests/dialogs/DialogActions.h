// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TDialog.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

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

// Makes the row of the list box the current one, as a click on it does.
inline Action selectRow(int list, int row)
{
    return [list, row](win::TDialog &d) { d.ControlAs<QListWidget>(list)->setCurrentRow(row); };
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

// The ways to leave a dialog other than OK: Abbruch, Escape in the control given, and the close box.
struct WayOut
{
    const char *Name;
    Action End;
};

inline std::vector<WayOut> waysOut(int control)
{
    return {{"Abbruch", click(2)}, {"Escape", key(control, Qt::Key_Escape)}, {"close box", close()}};
}

// The texts of the list box's rows, top to bottom.
inline QStringList rowsOf(const win::TDialog &dialog, int list)
{
    QStringList texts;
    const auto *box = dialog.ControlAs<QListWidget>(list);
    for (int row = 0; row < box->count(); ++row)
        texts << box->item(row)->text();
    return texts;
}

// Runs the dialog modally, does the action once it is up, and returns the dialog's result.
inline int run(win::TDialog &dialog, const Action &action)
{
    QTimer::singleShot(0, &dialog, [&] { action(dialog); });
    return dialog.Execute();
}

} // namespace actions
