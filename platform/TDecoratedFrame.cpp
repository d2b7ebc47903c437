// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TDecoratedFrame.h"

#include "platform/DeviceImage.h"
#include "platform/FirstFrame.h"
#include "platform/TStatusBar.h"
#include "platform/TWindow.h"
#include "platform/core/ResourceScript.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>
#include <QPixmap>
#include <QShortcut>
#include <QWindow>

namespace win {

// Turns menu choices and shortcuts into command numbers for the handlers it is given, and fits the
// window's buttons and resizing to its system menu. addItems walks the menu tree and records each
// command's action in actions_; the methods that check, enable or picture an item find it there by
// number, so AssignMenu has to come before them, and an unknown number is ignored. An item with
// pictures keeps its checked state in faces_ instead of in its action.
TDecoratedFrame::TDecoratedFrame(const QString &caption, TWindow *client)
    : client_(client), systemMenu_([this] { applySystemMenu(); })
{
    setWindowTitle(caption);
    setCentralWidget(client);
    // Alt+F4 closes the frame from its window menu even where no window manager offers it.
    auto *close = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    // close() leads to closeEvent, so canClose_ can still refuse.
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void TDecoratedFrame::SetIcon(int iconId)
{
    const QString file = ResourceScript::application().resourceFile(QStringLiteral("ICON"), iconId);
    FirstFrame::Then(this,
                     [this, file] { setWindowIcon(QIcon(QPixmap::fromImage(DeviceImage::Read(file)))); });
}

void TDecoratedFrame::AssignMenu(int menuId)
{
    menuBar()->clear();
    // Both maps go with the old items, or a command number would still reach an action no longer
    // in the bar. An unknown menuId leaves the bar empty.
    actions_.clear();
    faces_.clear();
    if (const QList<MenuItem> *items = ResourceScript::application().menu(menuId))
        addItems(menuBar(), *items);
}

void TDecoratedFrame::addItems(QWidget *menu, const QList<MenuItem> &items)
{
    for (const MenuItem &item : items) {
        switch (item.kind) {
        case MenuItem::Kind::Separator:
            // Only a popup takes separators; one at the level of the menu bar is dropped.
            if (auto *popup = qobject_cast<QMenu *>(menu))
                popup->addSeparator();
            break;
        case MenuItem::Kind::Popup: {
            auto *popup = new QMenu(item.text, menu);
            menu->addAction(popup->menuAction());
            // Recurses with the new popup as parent, so submenus may nest to any depth. The popup
            // itself carries no command and is not recorded.
            addItems(popup, item.items);
            break;
        }
        case MenuItem::Kind::Command: {
            // The text after a tab shows right-aligned, as the accelerator's name.
            auto *action = new QAction(item.text, menu);
            action->setEnabled(!item.options.has(QStringLiteral("GRAYED")) &&
                               !item.options.has(QStringLiteral("DISABLED")));
            if (item.options.has(QStringLiteral("CHECKED"))) {
                action->setCheckable(true);
                action->setChecked(true);
            }
            const int id = item.id;
            // The handler is looked up when the item is triggered, not now, so it may be set or
            // changed after the menu is built.
            connect(action, &QAction::triggered, this, [this, id] {
                if (commandHandler_)
                    commandHandler_(id);
            });
            menu->addAction(action);
            // When a number occurs twice in the menu, the later item takes the entry: both send
            // the command, but checking and enabling reach only the later one.
            actions_.insert(id, action);
            break;
        }
        }
    }
}

void TDecoratedFrame::SetAcceleratorTable(int tableId)
{
    const QList<Accelerator> *table = ResourceScript::application().accelerators(tableId);
    if (!table)
        return;
    for (const Accelerator &accelerator : *table) {
        auto *shortcut = new QShortcut(QKeySequence(accelerator.key), this);
        const int id = accelerator.command;
        connect(shortcut, &QShortcut::activated, this, [this, id] { Accelerate(id); });
    }
}

void TDecoratedFrame::InsertStatusBar(TStatusBar *statusBar)
{
    setStatusBar(statusBar);
}

void TDecoratedFrame::CheckMenuItem(int command, bool checked)
{
    QAction *action = MenuAction(command);
    if (!action)
        return;
    // A pictured item only swaps its icon; making it checkable here would bring back the check
    // mark.
    if (const auto face = faces_.find(command); face != faces_.end()) {
        face->checked = checked;
        action->setIcon(checked ? face->checkedIcon : face->uncheckedIcon);
        return;
    }
    action->setCheckable(true);
    action->setChecked(checked);
}

bool TDecoratedFrame::IsMenuItemChecked(int command) const
{
    // Asked first, because the action of a pictured item is not checkable and would report false
    // even when the item counts as checked.
    if (const auto face = faces_.find(command); face != faces_.end())
        return face->checked;
    const QAction *action = MenuAction(command);
    return action && action->isChecked();
}

void TDecoratedFrame::EnableMenuItem(int command, bool enabled)
{
    if (QAction *action = MenuAction(command))
        action->setEnabled(enabled);
}

void TDecoratedFrame::SetMenuItemBitmaps(int command, const QPixmap &unchecked, const QPixmap &checked)
{
    QAction *action = MenuAction(command);
    if (!action)
        return;
    // The face stands in place of the check mark: the item is no checkable action, as Qt would toggle it
    // on every trigger (also one that context help takes over) and frame the face of a checked item.
    const auto iconOf = [](const QPixmap &pixmap) {
        QIcon icon;
        // Highlighted modes get the pixmap too, so it shows unaltered there; the disabled look is
        // left for Qt to derive.
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected})
            icon.addPixmap(pixmap, mode);
        return icon;
    };
    // Has to be read before the action stops being checkable below, which would lose the state. If
    // the item already has pictures, it comes from the old face.
    const bool wasChecked = IsMenuItemChecked(command);
    action->setChecked(false);
    action->setCheckable(false);
    faces_.insert(command, Face{iconOf(unchecked), iconOf(checked), wasChecked});
    action->setIcon(wasChecked ? faces_[command].checkedIcon : faces_[command].uncheckedIcon);
}

void TDecoratedFrame::applySystemMenu()
{
    // CustomizeWindowHint turns off the default title bar hints, so the three flags set below
    // decide which buttons appear.
    Qt::WindowFlags flags =
        windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    flags.setFlag(Qt::WindowMaximizeButtonHint, systemMenu_.Has(SystemMenu::Maximize));
    flags.setFlag(Qt::WindowMinimizeButtonHint, systemMenu_.Has(SystemMenu::Minimize));
    flags.setFlag(Qt::WindowCloseButtonHint, systemMenu_.Has(SystemMenu::Close));
    if (flags != windowFlags()) {
        if (QWindow *handle = windowHandle(); handle && isVisible()) {
            // Told to the window on the screen as it stands: setWindowFlags would take it off the
            // screen and map it anew, a second start-up for the eye.
            overrideWindowFlags(flags);
            // overrideWindowFlags only records the flags in the widget; this passes them on to the
            // native window.
            handle->setFlags(flags);
        } else {
            // Not on screen yet, so the hiding that setWindowFlags brings does no harm.
            setWindowFlags(flags);
        }
    }
    if (systemMenu_.Has(SystemMenu::Size)) {
        // Lifts the limits setFixedSize may have left: fixed at 800 by 600, both minimum and
        // maximum are 800 by 600 until reset to Qt's defaults here.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(size());
    }
}

void TDecoratedFrame::closeEvent(QCloseEvent *event)
{
    // Without a canClose_ the frame closes unasked; an ignored event keeps it open.
    if (canClose_ && !canClose_())
        event->ignore();
    else
        QMainWindow::closeEvent(event);
}

} // namespace win
