/*
 * Derives the thermal behaviour of the wall table and the outside temperatures that drive it, and
 * gives the hourly loads of walls and roofs. WallFrequencyResponse yields the steady K and, per
 * harmonic, the damping and lag from outside to inside. The sol-air functions fold absorbed
 * sunshine into the outdoor temperature. WallLoad and RoofLoad only scale a shared design-day
 * profile by area, K and room temperature.
 */
#include "model/load/CalculationFunction.h"
#include "model/load/Complex.h"
#include "model/load/HarmonicSynthesis.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// Thermal resistance num / den: nothing when there is no thickness, infinite when nothing conducts.
double Resistance(double num, double den)
{
    // Tested before den, so a layer of no thickness adds nothing even if its conductivity is 0.
    if (num == 0.0)
        return 0.0;
    return den == 0.0 ? infinity : num / den;
}

CComplex Real(double x)
{
    return MakeComplex(x, 0.0);
}

} // namespace

WALLRESPONSE CCalculationFunction::WallFrequencyResponse(std::span<const WALLSTRUCT> walls)
{
    WALLRESPONSE response;
    const int n = int(walls.size());
    if (n < 3)
        return response;
    const double innerCoefficient = walls[0].m_dbConductivity;
    const double outerCoefficient = walls[n - 1].m_dbConductivity;

    // The surface rows count here as 1 / coefficient and add 0 in the loop, having no thickness.
    // The default table gives 0.115 + 0.055 + 0.022 + 0.5 + 0.296 = 0.987, so K is about 1.013.
    double total = Resistance(1.0, innerCoefficient) + Resistance(1.0, outerCoefficient);
    for (const WALLSTRUCT& row : walls)
        total += Resistance(row.m_dbThickness, row.m_dbConductivity);
    // The periodic calculation takes each layer's corrected resistance.
    std::vector<double> R(n, 0.0);
    bool conducts = true;
    for (int i = 1; i < n - 1; ++i) {
        R[i] = Resistance(walls[i].m_dbThickness, walls[i].m_dbConductivity * walls[i].m_dbFactor);
        if (std::isinf(R[i]))
            conducts = false;
    }
    response.m_dbK = 1.0 / total;
    // Must return before the harmonic loop: with conductivity 0, S is 0 and R infinite, and their
    // product is not a number. It also ensures that both surface coefficients are nonzero below.
    if (!conducts || response.m_dbK == 0.0) {
        // A layer that conducts nothing damps every harmonic away.
        for (int k = 0; k < 12; ++k) {
            response.m_dbInertia[k] = infinity;
            response.m_dbDecrement[k] = infinity;
        }
        return response;
    }

    // The square root of the imaginary unit, (1 + i) / sqrt 2.
    const CComplex j = MakeComplex(std::numbers::sqrt2 / 2, std::numbers::sqrt2 / 2);
    const CComplex one = Real(1.0);
    std::vector<double> S(n, 0.0);
    std::vector<CComplex> M(n);
    for (int k = 1; k <= 12; ++k) {
        const double period = 24.0 / k;
        double inertia = 0.0;
        for (int i = 1; i < n - 1; ++i) {
            const WALLSTRUCT& layer = walls[i];
            // 3.6 * period is the period in kiloseconds, which turns kJ into W. The default brick
            // at k = 1 has S = 9.66 and adds 9.66 * 0.296 = 2.86 to the inertia; S grows with sqrt
            // k.
            S[i] = std::sqrt(2 * std::numbers::pi * layer.m_dbConductivity * layer.m_dbDensity
                             * layer.m_dbSpecificHeat / (3.6 * period));
            inertia += S[i] * R[i];
        }
        // Surface admittances, kept divided by j.
        M[0] = ComplexDiv(Real(innerCoefficient), j);
        // Runs from the inside outward because each layer's admittance builds on the one before
        // it.
        for (int i = 1; i < n - 1; ++i) {
            const CComplex tau = ComplexTanh(ComplexMul(Real(S[i] * R[i]), j));
            M[i] = ComplexDiv(ComplexAdd(M[i - 1], ComplexMul(Real(S[i]), tau)),
                              ComplexAdd(one, ComplexDiv(ComplexMul(M[i - 1], tau), Real(S[i]))));
        }
        M[n - 1] = ComplexDiv(Real(outerCoefficient), j);

        CComplex v = ComplexExp(ComplexMul(Real(inertia), j));
        for (int i = 1; i < n - 1; ++i)
            v = ComplexMul(v, ComplexDiv(ComplexAdd(Real(S[i]), M[i - 1]), ComplexAdd(Real(S[i]), M[i])));
        // The divisor j is common to both admittances and cancels in the ratio.
        v = ComplexMul(v, ComplexDiv(ComplexAdd(M[n - 2], M[n - 1]), M[n - 1]));

        response.m_dbInertia[k - 1] = inertia;
        response.m_dbDecrement[k - 1] = v.mod;
        response.m_dbLag[k - 1] = v.arg;
        // Relative to K, since the profile is multiplied by K again when it is scaled to a load.
        response.m_dbInnerFactor[k - 1] = v.mod > 0 ? innerCoefficient / (v.mod * response.m_dbK) : 0.0;
    }
    return response;
}

void WallSolAir(double outerCoefficient, double absorptance, int direction, const WEATHERDATA& weather,
                std::span<double, 24> solAir)
{
    // At 30 degC, absorptance 0.7, 500 W/m2 and coefficient 18.3, the sol-air temperature is 30 +
    // 350 / 18.3 = 49.1. A zero coefficient leaves the outdoor temperature alone.
    const double* radiation = weather.m_dbVertical[ValidDirection(direction)];
    for (int h = 0; h < 24; ++h)
        solAir[h] = weather.m_dbOutdoorTemp[h]
                    + (outerCoefficient != 0 ? absorptance * radiation[h] / outerCoefficient : 0.0);
}

// Taken off every hour alike, the 3 K lowers the mean and leaves the harmonics unchanged.
void RoofSolAir(double outerCoefficient, double absorptance, const WEATHERDATA& weather, std::span<double, 24> solAir)
{
    // 3 K below the plain value: the roof loses heat to the cold night sky.
    for (int h = 0; h < 24; ++h)
        solAir[h] = weather.m_dbOutdoorTemp[h]
                    + (outerCoefficient != 0 ? absorptance * weather.m_dbHorizontal[h] / outerCoefficient : 0.0)
                    - 3.0;
}

void CCalculationFunction::WallLoad(int direction, std::span<double, 24> load, double area, double roomTemp,
                                    double absorptance, double k, std::span<const WALLSTRUCT> walls) const
{
    // With too few rows the load keeps the caller's values.
    if (walls.size() < 3)
        return;
    WithDesignDay(walls, [&](const CDesignDayLoads& day) {
        ScaleConduction(day.Wall(direction, absorptance), load, area, roomTemp, k);
    });
}

void CCalculationFunction::RoofLoad(std::span<double, 24> load, double area, double roomTemp, double absorptance,
                                    std::span<const WALLSTRUCT> walls) const
{
    if (walls.size() < 3)
        return;
    // Unlike WallLoad, which is handed its K, the roof takes it from the table.
    const double k = WallResponseOf(walls).m_dbK;
    WithDesignDay(walls, [&](const CDesignDayLoads& day) {
        ScaleConduction(day.Roof(absorptance), load, area, roomTemp, k);
    });
}
