/*
 * Refreshes the draw flag of each indoor unit in the given systems from the catalogue row of its
 * controller model.
 */
#include "controls/core/ControllerDrawFlags.h"

#include "controls/core/ControlCatalogue.h"
#include "model/network/NetworkNodes.h"
#include "model/systems/UnitSystem.h"

void TakeControllerDrawFlags(const QList<CUnitSystem*>& systems, const CControlCatalogue& catalogue)
{
    for (const CUnitSystem* system : systems) {
        if (!system)
            continue;
        for (CEquipmentMap* node : system->m_arEquipment) {
            if (auto* indoor = dynamic_cast<CInUnitMap*>(node)) {
                const CControlStyle* controller =
                    indoor->m_szControlModel.isEmpty() ? nullptr : catalogue.Find(indoor->m_szControlModel);
                // Assigned in both cases, so a flag left from an earlier controller drops to 0
                // when no row is found.
                indoor->m_nDrawControl = controller ? controller->m_bDraw : 0;
            }
        }
    }
}
