#pragma once

// The design day of the site: hourly outdoor temperature, sun position and solar radiation on
// the eight vertical orientations and the horizontal, as it falls on an outer surface and as it
// passes standard window glass. Hours 0..23 are solar time (12 is solar noon); radiation in
// W/m2, temperatures in degC, angles in radians.
//
// The owner fills the five inputs, then runs BuildOutdoorTemperature, BuildSunPosition and
// BuildOrientationRadiation in that order (BuildClimateRecord does all three). Orientation
// index i is the one DirectionIndex gives a direction text: 0 EAST, 1 NORTHEAST, 2 NORTH,
// 3 NORTHWEST, 4 WEST, 5 SOUTHWEST, 6 SOUTH, 7 SOUTHEAST.
struct WEATHERDATA {
    double m_dbLatitude = 0.0;   // degrees, south negative (input)
    double m_dbLongitude = 0.0;  // degrees (input; nothing reads it)
    int m_nGrade = 4;            // atmospheric transparency grade 1 (clearest) .. 6 (input)
    double m_dbMeanTemp = 0.0;   // daily mean outdoor temperature (input)
    double m_dbMaxTemp = 0.0;    // daily maximum outdoor temperature (input)

    double m_dbVertical[8][24] = {};           // total radiation on a vertical surface
    double m_dbVerticalDiffuse[24] = {};       // diffuse radiation on any vertical surface
    double m_dbGlassDirect[8][24] = {};        // direct gain through vertical standard glass
    double m_dbGlassDiffuse[24] = {};          // diffuse gain through vertical standard glass
    double m_dbHorizontal[24] = {};            // total radiation on the horizontal
    double m_dbHorizontalDiffuse[24] = {};     // diffuse radiation on the horizontal
    double m_dbGlassHorizontalDirect[24] = {}; // direct gain through horizontal standard glass
    double m_dbGlassHorizontalDiffuse[24] = {};// diffuse gain through horizontal standard glass
    double m_dbOutdoorTemp[24] = {};           // hourly outdoor air temperature
    double m_dbDeclination = 0.0;              // solar declination
    double m_dbHourAngle[24] = {};
    double m_dbAltitude[24] = {};
    // 0 with the sun due south, positive in the afternoon, in (-pi, pi].
    double m_dbAzimuth[24] = {};
    double m_dbDirectNormal[24] = {};          // direct radiation normal to the sun
    double m_dbGlobal[24] = {};                // total radiation on the horizontal, from the tables
};

void BuildOutdoorTemperature(WEATHERDATA& weather);
void BuildSunPosition(WEATHERDATA& weather);
void BuildOrientationRadiation(WEATHERDATA& weather);
// The three builders in their order.
void BuildClimateRecord(WEATHERDATA& weather);

// Outward normal of orientation index i, in the convention of m_dbAzimuth.
double FacingAzimuth(int nDirection);

// Direct-radiation transmittance and absorptance of standard glass at an angle of incidence.
double GlassTransmittance(double incidence);
double GlassAbsorptance(double incidence);

struct RadiationFactors {
    double direct = 0.0;
    double global = 0.0;
};
// Direct and global factors of radiation table t (0..6) at a solar altitude in radians.
RadiationFactors SolarRadiationFactors(double altitude, int table);
