#pragma once

#include <QList>

// One layer of the wall construction that every outer wall and roof of a project shares.
// The table runs from the inner surface (first row) to the outer surface (last row); the two
// surface rows have thickness 0 and hold their surface heat-transfer coefficient in the
// conductivity place.
struct WALLSTRUCT {
    double m_dbThickness = 0.0;     // m
    double m_dbConductivity = 0.0;  // W/(m K); W/(m2 K) for the surface rows
    double m_dbDensity = 0.0;       // kg/m3
    double m_dbSpecificHeat = 0.0;  // kJ/(kg K)
    double m_dbFactor = 1.0;        // conductivity correction factor of the periodic calculation
};

// The construction every project uses: plaster, insulation board and brick between an inner
// surface of 8.7 and an outer surface of 18.3 W/(m2 K).
QList<WALLSTRUCT> DefaultWallStructTable();
