#include "model/load/HarmonicSynthesis.h"

#include <cmath>
#include <numbers>

const DayAngles& HourAngles()
{
    static const DayAngles angles = [] {
        DayAngles a;
        for (int n = 0; n < 24; ++n) {
            a.cos[n] = std::cos(n * std::numbers::pi / 12);
            a.sin[n] = std::sin(n * std::numbers::pi / 12);
        }
        return a;
    }();
    return angles;
}

ROOMRESPONSE MakeRoomResponse(int weightClass, int sourceType)
{
    ROOMRESPONSE response;
    response.m_nWeightClass = weightClass;
    response.m_nSourceType = sourceType;
    CCalculationFunction::RoomResponse(response);
    return response;
}

int ValidDirection(int direction)
{
    return direction >= 0 && direction < 8 ? direction : 0;
}

void SynthesizeHarmonics(const FOURIERSERIES& series, const ROOMRESPONSE& room, const double* gain,
                         const double* lag, std::span<double, 24> result)
{
    // cos(k h pi/12 - shift) = cos(k h pi/12) cos(shift) + sin(k h pi/12) sin(shift)
    double cosPart[12];
    double sinPart[12];
    for (int i = 0; i < 12; ++i) {
        const double amplitude = series.m_dbAmplitude[i] * (gain ? gain[i] : 1.0) / room.m_dbAmplitude[i];
        const double shift = series.m_dbPhase[i] + (lag ? lag[i] : 0.0) + room.m_dbPhase[i];
        cosPart[i] = amplitude * std::cos(shift);
        sinPart[i] = amplitude * std::sin(shift);
    }
    const DayAngles& angles = HourAngles();
    for (int h = 0; h < 24; ++h) {
        double sum = 0.0;
        for (int k = 1; k <= 12; ++k) {
            const int n = (k * h) % 24;
            sum += cosPart[k - 1] * angles.cos[n] + sinPart[k - 1] * angles.sin[n];
        }
        result[h] = sum;
    }
}
