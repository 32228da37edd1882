#pragma once
// The permitted pipe lengths and height differences that bind one system, read for its outdoor
// unit's series and capacity.
#include <QString>

class COutUnit;

// The rule name as the series gives it, with the small units of the R22 and R410A "J6"/"W8"
// families sent to the rule of their size (capacity in kW).
QString ChoosePermittedRuleName(const QString& ruleName, double capacityKW);

// Metres; a limit the catalogue does not set is 1000.
struct PermittedLimits {
    double totalLength = 1000.0;
    double farthestActual = 1000.0;
    double farthestEquivalent = 1000.0;
    double indoorDrop = 1000.0;
    double afterFirstBranch = 1000.0;
    double dropDown = 1000.0;   // indoor units above the outdoor unit
    double dropUp = 1000.0;     // indoor units below it

    // Units below the outdoor unit are held to the "above" limit once a four-way distributor is
    // in the system.
    double BelowOutdoorLimit(bool hasFourWay) const { return hasFourWay ? dropDown : dropUp; }
};

// The outdoor unit's permitted-length rule (its own, else its series' pipe rule), read once.
PermittedLimits ReadPermittedLimits(const COutUnit& outdoor);
