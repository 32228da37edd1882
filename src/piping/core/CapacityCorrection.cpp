// What the system really delivers under the project's design conditions: the outdoor unit's
// capacities from its performance tables, each indoor unit's share reduced by its pipe run.
#include "piping/core/PipingCalculator.h"

#include "platform/NumberText.h"
#include "foundation/TextHelpers.h"
#include "model/network/NetworkNodes.h"
#include "model/project/Project.h"
#include "model/project/RowData.h"
#include "model/systems/UnitSystem.h"
#include "piping/core/CapacityTable.h"
#include "piping/core/LengthFactors.h"

#include <algorithm>

namespace {
// The tables end at this combination ratio (%).
constexpr double kLargestTableRatio = 150.0;

// The indoor temperatures at which the cooling and heating tables are read.
struct IndoorTemperatures {
    double cooling;
    double heating;
};

IndoorTemperatures ChooseIndoorTemperatures(const CUnitSystem& system, const CProject& project)
{
    // Only the first row's temperature is used, for cooling and heating alike; a system without
    // rows starts from the project's cooling temperature.
    const double row = system.m_RowList.isEmpty() ? project.m_dbCoolTemp
                                                  : system.m_RowList.first()->GetIndoorTemperature();
    IndoorTemperatures temperatures{row, row};
    // Either project setting overrides the rows, and this is the path that gives heating its own
    // temperature regardless of what the row holds.
    if (project.m_nSelection == 1 || project.m_nLoadCalculation == 1)
        return {project.m_dbCoolTemp, project.m_dbHeatTemp};
    // Written as a negated comparison so that a value that is not a number falls back as well.
    // Both fields still hold the same row value here, so a row of 0 replaces both, while a row of
    // 27 leaves both at 27.
    if (!(temperatures.cooling > 0)) {
        temperatures.cooling = project.m_dbCoolTemp;
        if (!(temperatures.heating > 0))
            temperatures.heating = project.m_dbHeatTemp;
    }
    return temperatures;
}

// A combined unit is looked up module by module; a single unit by its own model.
QStringList LookupModels(const COutUnit& outdoor)
{
    // Module text "A+B" gives two lookups whose capacities the caller adds; an empty text or a
    // single module gives the outdoor unit's own model.
    QStringList modules;
    SplitString(modules, outdoor.GetModuleModels(), '+');
    if (modules.size() <= 1)
        return {outdoor.m_szModel};
    return modules;
}
} // namespace

// Stores a cooling and a heating factor in every indoor node that has a unit; CorrectCapacities
// reads them back when it shares out the capacity.
void CPipingCalculator::ComputeIndoorFactors()
{
    if (!m_pSystem || m_pSystem->m_arEquipment.isEmpty())
        return;
    // The first node in the list serves as the height reference, so it has to be the outdoor unit.
    // The difference is positive for an indoor unit with a smaller z: 10 against 4 gives 6.
    const double outdoor = m_pSystem->m_arEquipment.first()->m_Coordinate.z;
    for (const CEquipmentMap* node : std::as_const(m_pSystem->m_arEquipment)) {
        auto* indoor = dynamic_cast<const CInUnitMap*>(node);
        if (!indoor || !indoor->m_pUnit)
            continue;
        const LengthFactors factors =
            ComputeLengthFactors(node->GetEquivalentPathLength(), outdoor - node->m_Coordinate.z);
        indoor->m_pUnit->m_dbCoolFactor = factors.cooling;
        indoor->m_pUnit->m_dbHeatFactor = factors.heating;
    }
}

// Works in three steps: length factors per indoor unit, capacities of the whole outdoor unit from
// the tables, then each indoor unit's part of them. It reads the nominal m_szCapacity texts and
// writes the m_szAvailable ones, so running it again does not compound the reduction.
void CPipingCalculator::CorrectCapacities()
{
    const CProject* project = GetCurrentProject();
    if (!m_pSystem || !project)
        return;
    CUnitSystem& system = *m_pSystem;
    ComputeIndoorFactors();

    const IndoorTemperatures indoor = ChooseIndoorTemperatures(system, *project);
    const double summer = ParseLeadingNumber(project->m_szSummeryDry);
    const double winter = ParseLeadingNumber(project->m_szWinterDry);
    // The ratio becomes a percentage for the tables: 1.2 is looked up as 120, and 1.7 is held at
    // 150.
    const double ratio = std::min(system.GetCombinationRatio() * 100, kLargestTableRatio);

    double cooling = 0, sensible = 0, heating = 0;
    // A lookup that fails returns 0, so that module adds nothing while the others still count.
    for (const QString& model : LookupModels(system.m_OutUnit)) {
        cooling += LookupCoolingCapacity(model, ratio, summer, indoor.cooling);
        sensible += LookupSensibleCapacity(model, ratio, summer, indoor.cooling);
        heating += LookupHeatingCapacity(model, ratio, winter, indoor.heating);
    }
    COutUnit& outdoor = system.m_OutUnit;
    outdoor.m_szAvailableCoolLoad = FormatC("%.1f", cooling);
    outdoor.m_szAvailableSCoolLoad = FormatC("%.1f", sensible);
    outdoor.m_szAvailableHeatLoad = FormatC("%.1f", heating);

    // Each indoor unit takes its share of the rows' capacity; rows without capacity leave none.
    const double rowCooling = system.SumRowCoolCapacity();
    const double rowHeating = system.SumRowHeatCapacity();
    for (const CEquipmentMap* node : std::as_const(system.m_arEquipment)) {
        auto* indoorNode = dynamic_cast<const CInUnitMap*>(node);
        if (!indoorNode || !indoorNode->m_pUnit)
            continue;
        CUnit& unit = *indoorNode->m_pUnit;
        const double unitCooling = ParseLeadingNumber(unit.m_szCapacityCoolLoad);
        const double unitHeating = ParseLeadingNumber(unit.m_szCapacityHeatLoad);
        // With factor 0.9, a unit of 5 out of rows totalling 50 has a share of 0.09; of 40
        // available it gets "3.600". The factors reduce the shares, so they need not add up to 1.
        const double coolShare = rowCooling != 0 ? unit.m_dbCoolFactor * unitCooling / rowCooling : 0;
        const double heatShare = rowHeating != 0 ? unit.m_dbHeatFactor * unitHeating / rowHeating : 0;
        unit.m_szAvailableCoolLoad = FormatC("%.3f", coolShare * cooling);
        // Sensible capacity follows the cooling share; it has no factor of its own.
        unit.m_szAvailableSCoolLoad = FormatC("%.3f", coolShare * sensible);
        unit.m_szAvailableHeatLoad = FormatC("%.3f", heatShare * heating);
    }
}
