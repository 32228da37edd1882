#pragma once
// The horse-power rating of an outdoor-unit capacity.
#include <QString>

#include <functional>

// The catalogue's rating for a capacity in kW, or 0 when the catalogue has no row for it.
using HorseLookup = std::function<double(double kilowatts)>;

// Installs the catalogue lookup that GetHorsePower asks first; an empty lookup (the default)
// means "no catalogue row", so the rating comes from the fixed ladder alone.
void SetHorseLookup(HorseLookup lookup);

// The rating of a capacity text in kW: the catalogue's value when above 0, else the nominal ladder
// (within 10 W), else capacity / 2.8 kW limited to 64 and rounded as "%.0f" rounds.
double GetHorsePower(const QString& kilowatts);

// The same with an explicit lookup (empty: no catalogue row).
double GetHorsePower(const QString& kilowatts, const HorseLookup& lookup);
