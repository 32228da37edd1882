/*
 * Builds wiring boxes from network nodes and refreshes them later. Creating links box and node:
 * the box points to its node, and the node's flags record that it has a box. Updating takes the
 * node as const and changes only what the box shows, so a box keeps its place. Both paths use the
 * same label and picture helpers, which keeps a new box and a refreshed one alike.
 */
#include "controls/ElectricBoxes.h"

#include "controls/ElectricEntity.h"
#include "model/network/NetworkNodes.h"
#include "model/units/OutUnit.h"
#include "model/units/Unit.h"
#include "platform/NumberText.h"

#include <optional>

namespace {
QString OutdoorLabel(const COutUnitMap& node)
{
    return FormatC("OU-%d", node.m_nNo);
}

// The module pictures of a combined unit; none for a single unit, whose series may still list
// its one module.
std::optional<QStringList> ModulePictures(const COutUnitMap& node)
{
    QStringList modules;
    // A list of one module counts as none, so the unit gets the plain box with its own picture;
    // two or more give the list.
    if (!node.GetModulePictures(modules) || modules.size() < 2)
        return std::nullopt;
    return modules;
}

QString OutdoorPicture(const COutUnitMap& node)
{
    return node.m_pUnit ? node.m_pUnit->GetBitmapName() : QString();
}

QString IndoorPicture(const CInUnitMap& node)
{
    // A node without a unit gives an empty picture name.
    return node.m_pUnit ? node.m_pUnit->GetSeriesBitmapName() : QString();
}
} // namespace

CElectricInEntity* CreateElectricEntity(CInUnitMap& node)
{
    auto* box = new CElectricInEntity(node.GetLabel(), IndoorPicture(node));
    box->m_szControlModel = node.m_szControlModel;
    box->m_nDrawControl = node.m_nDrawControl;
    box->PlaceAt(node.m_ElePoint.x(), node.m_ElePoint.y());
    // The box keeps a plain pointer to the node and does not own it, so the pointer must not be
    // used once the node is gone.
    box->m_pNode = &node;
    node.m_bHasWiringBox = true;
    node.m_bKeepsStoredPlace = false;
    return box;
}

CElectricOutEntity* CreateElectricEntity(COutUnitMap& node)
{
    const std::optional<QStringList> modules = ModulePictures(node);
    CElectricOutEntity* box = modules ? new CElectricOutEntity(OutdoorLabel(node), *modules)
                                      : new CElectricOutEntity(OutdoorLabel(node), OutdoorPicture(node));
    box->PlaceAt(35, 100);
    box->m_pNode = &node;
    node.m_bHasWiringBox = true;
    node.m_bKeepsStoredPlace = false;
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
    // Decided anew at each refresh, so a box follows its unit from combined to single and back.
    if (const std::optional<QStringList> modules = ModulePictures(node))
        box.SetModulePictures(*modules);
    else
        box.SetSingleUnit(OutdoorPicture(node));
}
