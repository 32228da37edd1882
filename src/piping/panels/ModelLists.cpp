#include "piping/panels/ModelLists.h"

#include "foundation/Language.h"
#include "foundation/catalogue/IndexContent.h"
#include "shell/widgets/ReportCtrl.h"

#include <QComboBox>
#include <QHeaderView>

void FillProductNames(QComboBox& list, const QList<CIndexContent>& products)
{
    for (const CIndexContent& entry : products)
        list.addItem(Translate(entry.m_szProductName), entry.m_szProductName);
}

void RetranslateProductNames(QComboBox& list)
{
    for (int index = 0; index < list.count(); ++index)
        list.setItemText(index, Translate(ProductNameAt(list, index)));
}

int FindProductName(const QComboBox& list, const QString& name)
{
    return list.findData(name, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

QString ProductNameAt(const QComboBox& list, int index)
{
    return index >= 0 && index < list.count() ? list.itemData(index).toString() : QString();
}

void WidenColumnsToTitles(CReportCtrl& list)
{
    const QHeaderView& header = *list.header();
    for (int column = 0; column < list.GetColumnCount(); ++column) {
        const int width = list.GetColumnWidth(column);
        if (width > 0)
            list.SetColumnWidth(column, std::max(width, header.sectionSizeHint(column)));
    }
}
