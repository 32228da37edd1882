/*
 * Builds the START menu afresh at each call from one fixed table and reports the choice as a
 * number. The command id travels in the action's data, so the texts can be translated without
 * affecting which command is returned. Nothing is carried out here; that is left to the caller.
 */
#include "shell/pages/StartMenu.h"

#include "foundation/Language.h"
#include "shell/widgets/MenuSwatch.h"

#include <QMenu>
#include <QWidget>

const QList<StartMenuItem>& StartMenuItems()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<StartMenuItem> items = {
        {ID_NEW_PROJECT, "New Project"},
        {ID_OPEN_PROJECT, "Open Project"},
        {0, nullptr},
        {ID_SAVE_PROJECT, "Save Project"},
        {ID_SAVE_AS, "Save As"},
        {0, nullptr},
        {ID_SAVE_AUTO, "Save Auto"},
        {0, nullptr},
        {ID_UNIT_SELECTION, "Unit selection"},
        {0, nullptr},
        {ID_DATABASE, "Database", true},
        {ID_MODIFY_DATABASE, "Modify database", true},
        {0, nullptr},
        {ID_CLOSE, "Close"},
        {0, nullptr},
        // The window has no title bar, so its about box is reached from here.
        {ID_ABOUT, "About"},
    };
    return items;
}

int ExecStartMenu(QWidget* anchor, const std::function<bool(const QString& name)>& isServed)
{
    QMenu menu(anchor);
    // Separators around entries left out do not pile up.
    menu.setSeparatorsCollapsible(true);
    const QIcon swatch = MenuSwatch();
    for (const StartMenuItem& item : StartMenuItems()) {
        if (item.command == 0) {
            menu.addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(item.key);
        if (item.served && !isServed(key))
            continue;
        QAction* action = menu.addAction(swatch, Translate(key));
        action->setData(item.command);
    }
    // exec() waits until the menu closes and gives null when it is dismissed. The action belongs
    // to the menu, so its id is read before the menu goes out of scope.
    const QAction* chosen = menu.exec(anchor->mapToGlobal(QPoint(0, 0)));
    return chosen ? chosen->data().toInt() : 0;
}
