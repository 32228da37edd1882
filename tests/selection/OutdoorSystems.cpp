/*
 * Puts systems and indoor rows straight into a project and gives a system its outdoor unit from
 * the product index. A system comes first, as its rows copy its name and the search for an outdoor
 * series uses its contents and refrigerant. That search needs the index loaded beforehand.
 */
#include "OutdoorSystems.h"

#include "foundation/HexlonCore.h"
#include "model/project/Project.h"
#include "model/project/RowData.h"
#include "model/systems/UnitSystem.h"
#include "selection/core/OutdoorSeries.h"

#include <QTest>

CUnitSystem* AddSystem(CProject& project, const QString& name, int style, const QString& contents,
                       const QString& refrigerant)
{
    auto* system = new CUnitSystem(style);
    system->m_szSystemName = name;
    system->m_szContents = contents;
    system->m_szRefrigerant = refrigerant;
    project.m_arSystem.append(system);
    return system;
}

CRowData* AddSystemRow(CProject& project, CUnitSystem& system, const QString& cool, const QString& heat)
{
    auto* row = new CRowData;
    row->m_szSystemName = system.m_szSystemName;
    // Counted over the whole project before the row is appended: after two rows in one system, the
    // next system's first row is R3.
    row->m_szRoomName = QStringLiteral("R%1").arg(project.m_RowList.size() + 1);
    row->m_szFloorName = QStringLiteral("1");
    row->m_szCoolLoad = cool;
    row->m_szHeatLoad = heat;
    row->m_Unit.m_szModel = QStringLiteral("IU-") + cool;
    row->m_Unit.m_szCapacityCoolLoad = cool;
    row->m_Unit.m_szCapacityHeatLoad = heat;
    project.m_RowList.append(row);
    system.m_RowList.append(row);
    return row;
}

void AddSystemRows(CProject& project, CUnitSystem& system, const QStringList& cools)
{
    for (const QString& cool : cools)
        AddSystemRow(project, system, cool);
}

void SetOutdoorModel(CUnitSystem& system, const QString& product, const QString& model, const QString& cool,
                     const QString& heat)
{
    const CIndexContent series = GetHexlonCore()->m_ProductIndex.FindContentInSeries(
        product, system.m_szContents, system.m_szRefrigerant);
    // Ends the test run at once, so that no system goes on with an empty series.
    if (series.m_szTableName.isEmpty())
        qFatal("no outdoor series %s", qPrintable(product));
    CModelEntry entry{model, cool, heat, QString()};
    for (const CModelEntry& listed : ReadOutdoorModels(series))
        if (listed.m_szModel == model && cool.isEmpty())
            entry = listed;
    AssignOutdoorUnit(system, series, entry);
}

void SetVxModel(CUnitSystem& system, const QString& model, const QString& cool)
{
    SetOutdoorModel(system, QStringLiteral("VX Heat Pump Outdoor Unit"), model, cool);
}
