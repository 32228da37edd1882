#pragma once
// Building and running the diagram's popup menus. Each item carries its command id; the texts
// are shown as they stand (the menus are not translated).
#include <QPoint>

class CDrawEntityWnd;
class QAction;
class QMenu;
class QString;

QAction* AddCommandAction(QMenu& menu, int command, const QString& text);
// The entity popup: Cut, Copy, Duplicate, Up, Down, To front, To back, Properties.
void FillEntityPopup(QMenu& menu);
// Shows the menu at a screen point and hands the chosen command to the editor.
void RunPopupMenu(QMenu& menu, QPoint screenPoint, CDrawEntityWnd& editor);
