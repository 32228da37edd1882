#pragma once
// Loads (W) and capacities (kW) in the display unit the project chose: 0 kW, 1 W, 2 Btu/h,
// 3 kcal/h. Any other unit index gives the factor 0 and an empty suffix.
#include <QString>

QString GetLoadUnitSuffix();
double GetLoadUnitFactor();
double GetLoadUnitToWattFactor();
QString LoadToDisplayUnit(const QString& watts);
QString LoadFromDisplayUnit(const QString& display);

double GetCapacityUnitFactor();
double GetCapacityUnitInverse();
// Btu/h capacities are shown in whole hundreds.
QString CapacityToDisplay(const QString& kilowatts);
QString CapacityFromDisplay(const QString& display);
