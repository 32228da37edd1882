#include "model/units/Unit.h"

#include "model/storage/KeyedTreeFile.h"

void CUnit::Save(CIDPExHandle& node) const
{
    node.SetString(QStringLiteral("m_szModel"), m_szModel);
    node.SetString(QStringLiteral("m_szCapacityCoolLoad"), m_szCapacityCoolLoad);
    node.SetString(QStringLiteral("m_szCapacitySCoolLoad"), m_szCapacitySCoolLoad);
    node.SetString(QStringLiteral("m_szCapacityHeatLoad"), m_szCapacityHeatLoad);
    node.SetString(QStringLiteral("m_szContents"), m_szContents);
    node.SetString(QStringLiteral("m_szProductName"), m_szProductName);
    node.SetInt(QStringLiteral("m_nStyle"), m_nStyle);
    node.SetString(QStringLiteral("m_szRefrigerant"), m_szRefrigerant);
    node.SetInt(QStringLiteral("m_nFanSpeed"), m_nFanSpeed);
}

void CUnit::Load(const CIDPExHandle& node)
{
    node.GetString(QStringLiteral("m_szModel"), m_szModel);
    node.GetString(QStringLiteral("m_szCapacityCoolLoad"), m_szCapacityCoolLoad);
    node.GetString(QStringLiteral("m_szCapacitySCoolLoad"), m_szCapacitySCoolLoad);
    node.GetString(QStringLiteral("m_szCapacityHeatLoad"), m_szCapacityHeatLoad);
    node.GetString(QStringLiteral("m_szContents"), m_szContents);
    node.GetString(QStringLiteral("m_szProductName"), m_szProductName);
    node.GetInt(QStringLiteral("m_nStyle"), m_nStyle);
    node.GetString(QStringLiteral("m_szRefrigerant"), m_szRefrigerant);
    node.GetInt(QStringLiteral("m_nFanSpeed"), m_nFanSpeed);
}

CUnit& CUnit::CopyFrom(const CUnit& other)
{
    m_szModel = other.m_szModel;
    m_szCapacityCoolLoad = other.m_szCapacityCoolLoad;
    m_szCapacitySCoolLoad = other.m_szCapacitySCoolLoad;
    m_szCapacityHeatLoad = other.m_szCapacityHeatLoad;
    m_szContents = other.m_szContents;
    m_szProductName = other.m_szProductName;
    m_szRefrigerant = other.m_szRefrigerant;
    m_nStyle = other.m_nStyle;
    m_szLiquidDiameter = other.m_szLiquidDiameter;
    m_szGasDiameter = other.m_szGasDiameter;
    m_szDrainDiameter = other.m_szDrainDiameter;
    m_pRoom = other.m_pRoom;
    return *this;
}
