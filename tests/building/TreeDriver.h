#pragma once
// Works the building page's tree as the user does: items found by their path of labels.
#include <QPoint>
#include <QString>

class CLoadDialog;
class QTreeWidgetItem;

// The item at a path such as "Floor1/1002"; "" is the project's item. Null when there is none.
QTreeWidgetItem* ItemAt(const CLoadDialog& page, const QString& path);
// The middle of the item's row, in the tree's viewport.
QPoint PointOf(const CLoadDialog& page, const QString& path);
// A left click on the item.
void Click(CLoadDialog& page, const QString& path);
