// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/SystemMenu.h"
#include "platform/core/ResourceScript.h"

#include <QHash>
#include <QIcon>
#include <QMainWindow>
#include <functional>

class QAction;

namespace win {

class TStatusBar;
class TWindow;

// A frame with a menu from the resource script, an accelerator table, a client window and a status bar.
// Menu choices become commands by number, handed to the command handler; accelerators go to the
// accelerator handler, as they are translated after the application's message filter.
class TDecoratedFrame : public QMainWindow
{
    Q_OBJECT

public:
    TDecoratedFrame(const QString &caption, TWindow *client);

    // Read once the window is on screen (see FirstFrame).
    void SetIcon(int iconId);
    void AssignMenu(int menuId);
    void SetAcceleratorTable(int tableId);
    void InsertStatusBar(TStatusBar *statusBar);
    TWindow *GetClientWindow() const { return client_; }

    void SetCommandHandler(std::function<void(int)> handler) { commandHandler_ = std::move(handler); }
    void SetAcceleratorHandler(std::function<void(int)> handler) { acceleratorHandler_ = std::move(handler); }
    void SetCanClose(std::function<bool()> canClose) { canClose_ = std::move(canClose); }

    // What an accelerator of the table does: hands its command to the accelerator handler.
    void Accelerate(int command) const
    {
        if (acceleratorHandler_)
            acceleratorHandler_(command);
    }

    QAction *MenuAction(int command) const { return actions_.value(command); }
    QList<int> MenuCommands() const { return actions_.keys(); }
    void CheckMenuItem(int command, bool checked);
    bool IsMenuItemChecked(int command) const;
    void EnableMenuItem(int command, bool enabled);
    // The pictures beside a menu item in its unchecked and checked state, shown instead of a check mark.
    void SetMenuItemBitmaps(int command, const QPixmap &unchecked, const QPixmap &checked);

    SystemMenu &GetSystemMenu() { return systemMenu_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void addItems(QWidget *menu, const QList<MenuItem> &items);
    void applySystemMenu();

    TWindow *client_;
    struct Face
    {
        QIcon uncheckedIcon;
        QIcon checkedIcon;
        bool checked = false;
    };

    QHash<int, QAction *> actions_;
    QHash<int, Face> faces_;
    std::function<void(int)> commandHandler_;
    std::function<void(int)> acceleratorHandler_;
    std::function<bool()> canClose_;
    SystemMenu systemMenu_;
};

} // namespace win
