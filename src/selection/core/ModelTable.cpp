#include "selection/core/ModelTable.h"

#include "foundation/CatalogueReader.h"
#include "foundation/RealCompare.h"
#include "platform/AdoRecordSet.h"
#include "platform/NumberText.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Positions of the model list's columns among the fields after the first (the record's key);
// -1 for a column the table does not have.
struct ModelColumns {
    int model = -1, cool = -1, heat = -1, price = -1;
};

ModelColumns FindModelColumns(const CAdoRecordSet& rs)
{
    ModelColumns columns;
    for (int i = 1; i < rs.GetFieldCount(); ++i) {
        const QString name = rs.GetFieldName(i);
        if (name == QLatin1String("Model+Model+Model"))
            columns.model = i;
        else if (name == QLatin1String("Capacity+Cooling+kW"))
            columns.cool = i;
        else if (name == QLatin1String("Capacity+Heating+kW"))
            columns.heat = i;
        else if (name == QLatin1String("_PRICE"))
            columns.price = i;
    }
    return columns;
}

QString Field(const CAdoRecordSet& rs, int column)
{
    QString text;
    if (column >= 0)
        rs.GetFieldValue(column, text);
    return text;
}
} // namespace

QList<CModelEntry> ReadModelTable(const QString& table, const char* walkErrorKey)
{
    QList<CModelEntry> models;
    ReadCatalogueTable(table, [&models](CAdoRecordSet& rs) {
        const ModelColumns columns = FindModelColumns(rs);
        if (columns.model < 0)
            return;
        models.append(CModelEntry{Field(rs, columns.model), Field(rs, columns.cool), Field(rs, columns.heat),
                                  Field(rs, columns.price)});
    }, walkErrorKey);
    return models;
}

int NearestModel(const QList<CModelEntry>& models, double load)
{
    int nearest = -1;
    double distance = std::numeric_limits<double>::infinity();
    for (int i = 0; i < models.size(); ++i) {
        const double capacity = ParseLeadingNumber(models[i].m_szCool);
        // Only a model nearer by more than rounding takes the mark from an earlier one.
        if (nearest < 0 || IsCloserThan(capacity, load, distance)) {
            nearest = i;
            distance = std::fabs(capacity - load);
        }
    }
    return nearest;
}

int FindModel(const QList<CModelEntry>& models, const QString& model)
{
    for (int i = int(models.size()) - 1; i >= 0; --i)
        if (models[i].m_szModel == model)
            return i;
    return -1;
}

double ModelChoiceLoad(const CRowData& row)
{
    if (!row.m_pRoom)
        return ParseLeadingNumber(row.m_szUnitCoolLoad);
    const qsizetype units = std::max<qsizetype>(1, row.m_pRoom->m_RowList.size());
    return ParseLeadingNumber(row.m_pRoom->m_szLoad) * 0.001 / double(units);
}

void ApplyChosenModel(CUnit& unit, const CModelEntry& entry)
{
    unit.m_szModel = entry.m_szModel;
    unit.m_nFanSpeed = 0;
    unit.m_szPrice = entry.m_szPrice;
    unit.m_szCapacityCoolLoad = entry.m_szCool;
    unit.m_szCapacityHeatLoad = entry.m_szHeat;
    unit.LoadProductData();
}
