/*
 * Builds popup menus whose actions carry a command id as their data, then shows a menu and passes
 * the chosen id to the editor.
 */
#include "diagram/CommandMenus.h"

#include "diagram/DiagramCommands.h"
#include "diagram/DrawEntityWnd.h"

#include <QMenu>

QAction* AddCommandAction(QMenu& menu, int command, const QString& text)
{
    QAction* action = menu.addAction(text);
    // RunPopupMenu reads this back with toInt, so an action without it would send command 0.
    action->setData(command);
    return action;
}

void FillEntityPopup(QMenu& menu)
{
    AddCommandAction(menu, kCommandCut, QStringLiteral("Cut"));
    AddCommandAction(menu, kCommandCopy, QStringLiteral("Copy"));
    AddCommandAction(menu, kCommandDuplicate, QStringLiteral("Duplicate"));
    menu.addSeparator();
    AddCommandAction(menu, kCommandUp, QStringLiteral("Up"));
    AddCommandAction(menu, kCommandDown, QStringLiteral("Down"));
    AddCommandAction(menu, kCommandToFront, QStringLiteral("To front"));
    AddCommandAction(menu, kCommandToBack, QStringLiteral("To back"));
    menu.addSeparator();
    AddCommandAction(menu, kCommandProperties, QStringLiteral("Properties"));
}

void RunPopupMenu(QMenu& menu, QPoint screenPoint, CDrawEntityWnd& editor)
{
    // exec blocks until the menu closes and returns null when it is dismissed, in which case no
    // command is sent.
    if (QAction* chosen = menu.exec(screenPoint))
        editor.OnCommand(chosen->data().toInt());
}
