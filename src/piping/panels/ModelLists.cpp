#include "piping/panels/ModelLists.h"

#include "foundation/Language.h"
#include "foundation/catalogue/IndexContent.h"
#include "piping/panels/PanelUnits.h"
#include "platform/NumberText.h"
#include "shell/widgets/ReportCtrl.h"

#include <QComboBox>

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

namespace {
constexpr int kFirstCapacityColumn = 1;
constexpr int kLastCapacityColumn = 2;
constexpr int kCatalogueRole = Qt::UserRole;

// The row's capacity cells in the unit, each from the kW text it keeps.
void ShowCapacities(QTreeWidgetItem& item, int unit)
{
    for (int column = kFirstCapacityColumn; column <= kLastCapacityColumn && column < item.columnCount(); ++column) {
        const QString kilowatts = item.data(column, kCatalogueRole).toString();
        item.setText(column, kilowatts.isEmpty() ? kilowatts : CapacityToDisplay(kilowatts, unit));
    }
}
} // namespace

void AppendModelRow(CReportCtrl& list, const QStringList& texts)
{
    const int row = list.AppendItem(texts);
    QTreeWidgetItem* item = list.topLevelItem(row);
    for (int column = kFirstCapacityColumn; column <= kLastCapacityColumn && column < texts.size(); ++column)
        item->setData(column, kCatalogueRole, texts[column]);
    ShowCapacities(*item, ShownLoadUnit());
}

void ShowModelCapacities(CReportCtrl& list)
{
    const int unit = ShownLoadUnit();
    for (int row = 0; row < list.GetItemCount(); ++row)
        ShowCapacities(*list.topLevelItem(row), unit);
}

QString ModelCapacity(const CReportCtrl& list, int row, int column)
{
    const QTreeWidgetItem* item = list.topLevelItem(row);
    return item ? item->data(column, kCatalogueRole).toString() : QString();
}

double ShownModelCapacity(const QString& kilowatts)
{
    return ParseLeadingNumber(CapacityToDisplay(kilowatts, ShownLoadUnit()));
}

QString ModelCapacityTitle(const char* key)
{
    return Translate(QString::fromLatin1(key)) + GetLoadUnitSuffix(ShownLoadUnit());
}
