#pragma once

// Psychrometrics of moist air. Pressure in Pa, temperature in degC, humidity ratio in g of water
// per kg of dry air, enthalpy in kJ per kg of dry air, relative humidity as a fraction, density
// in kg/m3.

// Saturation vapour pressure (Hyland-Wexler; over ice at 0 degC and below).
double SaturationPressure(double t);
// Dew point of a vapour pressure; 0 when the pressure is not positive.
double DewPointFromPressure(double vapourPressure);
// Temperature of saturated air of enthalpy h, within 0.001 K, searched in [-40, 80] degC; beyond
// that the nearer end of the last 10 K when its enthalpy lies within 100 kJ/kg, otherwise -1.
double SaturationTempFromEnthalpy(double pressure, double enthalpy);
double MoistAirDensity(double pressure, double t, double humidityRatio);

// One state point of moist air at the barometric pressure m_dbPressure, which the caller sets
// before calling either of the two setters.
class CAirState {
public:
    virtual ~CAirState() = default;

    void SetFromWetBulb(double dryBulb, double wetBulb);
    void SetFromRelativeHumidity(double dryBulb, double relativeHumidity);

    double m_dbPressure = 101325.0;
    double m_dbDryBulb = 0.0;
    double m_dbDewPoint = 0.0;
    double m_dbWetBulb = 0.0;
    double m_dbRelativeHumidity = 0.0;
    double m_dbHumidityRatio = 0.0;
    double m_dbEnthalpy = 0.0;
    double m_dbVapourPressure = 0.0;
    double m_dbSatHumidityRatio = 0.0;
    double m_dbSatPressure = 0.0;
    double m_dbDensity = 0.0;
};
