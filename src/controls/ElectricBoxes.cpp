#include "controls/ElectricBoxes.h"

#include "controls/ElectricEntity.h"
#include "model/network/NetworkNodes.h"
#include "model/units/OutUnit.h"
#include "model/units/Unit.h"
#include "platform/NumberText.h"

namespace {
QString OutdoorLabel(const COutUnitMap& node)
{
    return FormatC("OU-%d", node.m_nNo);
}

QString IndoorPicture(const CInUnitMap& node)
{
    return node.m_pUnit ? node.m_pUnit->GetSeriesBitmapName() : QString();
}
} // namespace

CElectricInEntity* CreateElectricEntity(CInUnitMap& node)
{
    auto* box = new CElectricInEntity(node.GetLabel(), IndoorPicture(node));
    box->m_szControlModel = node.m_szControlModel;
    box->m_nDrawControl = node.m_nDrawControl;
    box->PlaceAt(node.m_ElePoint.x(), node.m_ElePoint.y());
    box->m_pNode = &node;
    node.m_bHasWiringBox = true;
    return box;
}

CElectricOutEntity* CreateElectricEntity(COutUnitMap& node)
{
    QStringList modules;
    CElectricOutEntity* box = node.GetModulePictures(modules)
                                  ? new CElectricOutEntity(OutdoorLabel(node), modules)
                                  : new CElectricOutEntity(OutdoorLabel(node), node.m_pUnit ? node.m_pUnit->GetBitmapName() : QString());
    box->PlaceAt(35, 100);
    box->m_pNode = &node;
    node.m_bHasWiringBox = true;
    return box;
}

void UpdateElectricEntity(const CInUnitMap& node, CElectricInEntity& box)
{
    box.SetTitle(node.GetLabel());
    box.SetPicture(IndoorPicture(node));
    box.m_szControlModel = node.m_szControlModel;
    box.m_nDrawControl = node.m_nDrawControl;
}

void UpdateElectricEntity(const COutUnitMap& node, CElectricOutEntity& box)
{
    box.SetTitle(OutdoorLabel(node));
    QStringList modules;
    if (node.GetModulePictures(modules))
        box.SetModulePictures(modules);
    else
        box.SetSingleUnit(node.m_pUnit ? node.m_pUnit->GetBitmapName() : QString());
}
