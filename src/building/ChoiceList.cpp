#include "building/ChoiceList.h"

#include "foundation/Language.h"
#include "shell/widgets/ReportCtrl.h"

CReportCtrl* CreateChoiceList(const QStringList& headingKeys, QWidget* parent)
{
    auto* list = new CReportCtrl(parent);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const QString& key : headingKeys)
        list->InsertColumn(list->GetColumnCount(), Translate(key), 90, Qt::AlignHCenter);
    return list;
}

QList<QStringList> ChosenRows(const CReportCtrl& list)
{
    QList<QStringList> rows;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (!list.topLevelItem(row)->isSelected())
            continue;
        QStringList texts;
        for (int column = 0; column < list.GetColumnCount(); ++column)
            texts << list.GetItemText(row, column);
        rows << texts;
    }
    return rows;
}
