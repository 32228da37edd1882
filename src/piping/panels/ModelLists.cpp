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
} // namespace

void AppendModelRow(CReportCtrl& list, const QStringList& texts)
{
    const int unit = ShownLoadUnit();
    QStringList shown = texts;
    for (int column = kFirstCapacityColumn; column <= kLastCapacityColumn && column < texts.size(); ++column)
        if (!texts[column].isEmpty())
            shown[column] = CapacityToDisplay(texts[column], unit);
    const int row = list.AppendItem(shown);
    QTreeWidgetItem* item = list.topLevelItem(row);
    for (int column = kFirstCapacityColumn; column <= kLastCapacityColumn && column < texts.size(); ++column)
        item->setData(column, kCatalogueRole, texts[column]);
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
