#pragma once
// The capacity limits of where an indoor unit hangs, shared by the editor's drops and pastes and
// the indoor-unit panel.
#include <QString>

class CEquipmentMap;
class CUnitSystem;

// A unit directly in a four-way distributor's slot may have at most 7.1 kW of cooling; exactly
// 7.1 kW is accepted.
bool ExceedsFourWayUnitLimit(double coolingKilowatts);
// The translated refusal of that limit, the limit in the load unit (0 kW, 1 W, 2 Btu/h, 3 kcal/h).
QString FourWayUnitLimitText(int loadUnit);

// Whether the cooling capacity hanging in the MS box above the node, with addedKilowatts more
// (less when negative), exceeds the box's maximum (kW, from the system's pipe rule, never below
// 14.0); the maximum is written when a box was found. False without a box above.
bool ExceedsMSBoxLimit(const CEquipmentMap* node, double addedKilowatts, const CUnitSystem& system,
                       double& maximum);

// The translated refusal of the MS box limit with its maximum (kW) in the load unit.
QString MSBoxLimitText(double maximum, int loadUnit);
void ShowMSBoxLimitRefusal(double maximum, int loadUnit);
