/*
 * Finds a tree item by following its labels down from the first top-level item, and clicks by
 * handing the page the centre of that item's row.
 */
#include "TreeDriver.h"

#include "building/LoadDialog.h"

#include <QTreeWidget>

QTreeWidgetItem* ItemAt(const CLoadDialog& page, const QString& path)
{
    QTreeWidgetItem* item = page.Tree().topLevelItem(0);
    for (const QString& label : path.split('/', Qt::SkipEmptyParts)) {
        QTreeWidgetItem* next = nullptr;
        // The first child with the label wins; once a label is missing, item stays null through
        // the remaining labels.
        for (int i = 0; item && i < item->childCount() && !next; ++i)
            if (item->child(i)->text(0) == label)
                next = item->child(i);
        item = next;
    }
    return item;
}

QPoint PointOf(const CLoadDialog& page, const QString& path)
{
    return page.Tree().visualItemRect(ItemAt(page, path)).center();
}

void Click(CLoadDialog& page, const QString& path)
{
    page.OnTreeClick(PointOf(page, path));
}
