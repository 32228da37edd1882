#include "model/load/HarmonicSynthesis.h"

#include <cmath>
#include <numbers>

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
    constexpr double step = std::numbers::pi / 12;
    for (int h = 0; h < 24; ++h) {
        double sum = 0.0;
        for (int k = 1; k <= 12; ++k) {
            const int i = k - 1;
            const double amplitude = series.m_dbAmplitude[i] * (gain ? gain[i] : 1.0) / room.m_dbAmplitude[i];
            sum += amplitude * std::cos(k * h * step - series.m_dbPhase[i] - (lag ? lag[i] : 0.0) - room.m_dbPhase[i]);
        }
        result[h] = sum;
    }
}
