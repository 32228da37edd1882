/*
 * Works out how a room turns a heat gain into cooling load, once per harmonic and once per hour. A
 * source's gain splits into a convective share, which is load at once, and a radiative share,
 * which the five surface groups take up and give back later. RoomResponse picks the shares by
 * source type and weights the surface tables with them, so the harmonic and the hourly results
 * describe the same split.
 */
#include "model/load/CalculationFunction.h"
#include "model/load/Complex.h"

#include <cmath>

namespace {

// In each row of the table below, the five fractions add up to 1 and so do the radiative and
// convective shares. A changed row must keep both sums, or the load no longer accounts for the
// whole gain.
struct SourceShares {
    double fraction[5];
    double radiative;
    double convective;
};

// By heat-source type: shares of the radiative part on the five surface groups, the radiative
// and the convective share.
constexpr SourceShares sourceShares[13] = {
    {{0.2, 0.2, 0.6, 0, 0}, 0.63, 0.37},
    {{0.35, 0, 0.5, 0.1, 0.05}, 0.84, 0.16},
    {{0.35, 0, 0.5, 0.1, 0.05}, 0.67, 0.33},
    {{0.3, 0.1, 0.5, 0.05, 0.05}, 0.55, 0.45},
    {{0.2, 0.25, 0.45, 0.05, 0.05}, 0.25, 0.75},
    {{0, 0.35, 0.5, 0.1, 0.05}, 0.63, 0.37},
    {{0.2, 0.15, 0.65, 0, 0}, 0.63, 0.37},
    {{0.2, 0.15, 0.65, 0, 0}, 0.63, 0.37},
    {{0.2, 0.15, 0.65, 0, 0}, 0.63, 0.37},
    {{0.8, 0.05, 0.15, 0, 0}, 1, 0},
    {{0.2, 0.15, 0.65, 0, 0}, 1, 0},
    {{0.35, 0, 0.5, 0.1, 0.05}, 1, 0},
    {{0.35, 0, 0.5, 0.1, 0.05}, 0.63, 0.37},
};

// Amplitude ratio and phase of each surface group for the harmonics 1..12. Groups 0..2 depend on
// the weight class; only the light class 0 is in use, and the two heavier classes share its rows.
constexpr double surfaceAmplitude[5][12] = {
    {1.389272, 1.560446, 1.690887, 1.80178, 1.902418, 1.995813, 2.0831, 2.165043, 2.242345, 2.315649, 2.385509, 2.452384},
    {1.417258, 1.471195, 1.533784, 1.619269, 1.723361, 1.841844, 1.971341, 2.109182, 2.253257, 2.401893, 2.553753, 2.707764},
    {1.143908, 1.457602, 1.795816, 2.105586, 2.381084, 2.629939, 2.860861, 3.080442, 3.292988, 3.501079, 3.706141, 3.908872},
    {2.246286, 3.256721, 3.653135, 3.923672, 4.187217, 4.45546, 4.723625, 4.986618, 5.241265, 5.48607, 5.720654, 5.945293},
    {1.000843, 1.003369, 1.007569, 1.013427, 1.020923, 1.030032, 1.040722, 1.052959, 1.066707, 1.081923, 1.098567, 1.116593},
};
// Radians of the harmonic itself: harmonic k lags by phase / (k pi/12) hours. Group 0 lags about 1
// hour at k = 1 (0.261133 / 0.2618) but only 0.16 hours at k = 12.
constexpr double surfacePhase[5][12] = {
    {0.261133, 0.313689, 0.349961, 0.379055, 0.402997, 0.422669, 0.438994, 0.452799, 0.464715, 0.475188, 0.484528, 0.492951},
    {0.213798, 0.280814, 0.375661, 0.466684, 0.547267, 0.616393, 0.674741, 0.723532, 0.764085, 0.797637, 0.82528, 0.847947},
    {0.406571, 0.625946, 0.721572, 0.766017, 0.791421, 0.8098, 0.825277, 0.839085, 0.85148, 0.86245, 0.871953, 0.879987},
    {0.739688, 0.627445, 0.572007, 0.572338, 0.589117, 0.607693, 0.623846, 0.636873, 0.647139, 0.655233, 0.661701, 0.666979},
    {0.043409, 0.08669, 0.129718, 0.172373, 0.21454, 0.256113, 0.296994, 0.337098, 0.376349, 0.414682, 0.452045, 0.488396},
};
// Cooling load of each hour after a unit gain on a surface group in hour 0.
constexpr double surfaceHourly[5][24] = {
    {0.063375, 0.538739, 0.093683, 0.052042, 0.036279, 0.028091, 0.022959, 0.019396, 0.016782, 0.01479, 0.013224, 0.011957,
     0.010904, 0.010007, 0.009227, 0.008538, 0.00792, 0.007361, 0.00685, 0.00638, 0.005947, 0.005546, 0.005174, 0.004828},
    {0.089827, 0.538961, 0.100293, 0.031366, 0.020207, 0.018171, 0.017426, 0.016744, 0.015981, 0.01516, 0.014316, 0.013475,
     0.012654, 0.011863, 0.011109, 0.010394, 0.00972, 0.009085, 0.00849, 0.007932, 0.007409, 0.00692, 0.006463, 0.006035},
    {0.02582, 0.481696, 0.182279, 0.110746, 0.070924, 0.045689, 0.029451, 0.018985, 0.012239, 0.00789, 0.005086, 0.003279,
     0.002114, 0.001363, 0.000878, 0.000566, 0.000365, 0.000235, 0.000152, 0.000098, 0.000063, 0.000041, 0.000026, 0.000017},
    {0.02688, 0.277228, 0.090158, 0.06819, 0.060864, 0.056002, 0.051312, 0.046589, 0.041981, 0.037623, 0.033593, 0.02992,
     0.026603, 0.023628, 0.02097, 0.018601, 0.016495, 0.014623, 0.012962, 0.011489, 0.010182, 0.009024, 0.007997, 0.007087},
    {0.011432, 0.987031, 0.001535, 0.0015352637125472, 0, 0, 0, 0, 0, 0, 0, 0,
     0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

} // namespace

// The caller sets the class and type first; the other fields are filled from them. Out of range,
// it returns 0 and leaves the response as it was.
int CCalculationFunction::RoomResponse(ROOMRESPONSE& response)
{
    if (response.m_nWeightClass < 0 || response.m_nWeightClass > 2 || response.m_nSourceType < 0
        || response.m_nSourceType > 12)
        return 0;
    const SourceShares& shares = sourceShares[response.m_nSourceType];
    for (int j = 0; j < 5; ++j)
        response.m_dbFraction[j] = shares.fraction[j];
    response.m_dbRadiative = shares.radiative;
    response.m_dbConvective = shares.convective;

    for (int k = 0; k < 12; ++k) {
        // Convection has no delay, so it enters as a real number. Each surface group then adds a
        // vector of length weight at the angle of its lag.
        double re = response.m_dbConvective;
        double im = 0.0;
        for (int j = 0; j < 5; ++j) {
            const double weight = response.m_dbFraction[j] * response.m_dbRadiative / surfaceAmplitude[j][k];
            re += weight * std::cos(surfacePhase[j][k]);
            im += weight * std::sin(surfacePhase[j][k]);
        }
        const CComplex z = MakeComplex(re, im);
        // For type 9 at harmonic 1 the sum is about 0.711 + 0.208i, with modulus 0.741, so the
        // amplitude is 1.349 and the phase 0.285 rad, about 1.1 hours. The tabled phases lie
        // between 0 and pi/2, so the real part stays positive and the division is defined.
        response.m_dbAmplitude[k] = 1.0 / z.mod;
        response.m_dbPhase[k] = z.arg;
    }
    for (int h = 0; h < 24; ++h) {
        // The convective share falls wholly in the hour of the gain. Type 0 gives 0.37 + 0.63 *
        // 0.0461 = 0.399 in hour 0; type 9, all radiative, gives 0.059 there and 0.530 in hour 1.
        double value = h == 0 ? response.m_dbConvective : 0.0;
        for (int j = 0; j < 5; ++j)
            value += response.m_dbFraction[j] * response.m_dbRadiative * surfaceHourly[j][h];
        response.m_dbHourly[h] = value;
    }
    return 1;
}
