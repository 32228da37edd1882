#pragma once
// The START menu, shown by the MAIN button of the start page and of the main window.
#include <QList>
#include <QString>

#include <functional>

class QWidget;

// Command ids of the START menu.
enum StartMenuCommand {
    ID_ABOUT = 16,
    ID_NEW_PROJECT = 32771,
    ID_OPEN_PROJECT = 32805,
    ID_SAVE_PROJECT = 32829,
    ID_SAVE_AS = 32794,
    ID_SAVE_AUTO = 32806,
    ID_UNIT_SELECTION = 32804,
    ID_DATABASE = 32808,
    ID_MODIFY_DATABASE = 32823,
    ID_CLOSE = 32795
};

struct StartMenuItem {
    int command;        // 0 for a separator
    const char* key;    // the English text, translated when shown
    bool translated;
    // The entry is a command a subsystem serves under its text, and is shown only when served.
    bool served = false;
};
const QList<StartMenuItem>& StartMenuItems();

// Shows the menu with its top-left corner at the anchor's top-left corner, with the served entries
// whose command isServed names; the chosen command, 0 when none was chosen.
int ExecStartMenu(QWidget* anchor, const std::function<bool(const QString& name)>& isServed);
