#pragma once

#include "model/load/CalculationFunction.h"

// cos and sin of n pi/12 for n = 0..23: every harmonic k at hour h uses entry (k h) mod 24.
struct DayAngles {
    double cos[24];
    double sin[24];
};
const DayAngles& HourAngles();

// The room response of one heat-source type for an engine's weight class, built once for each
// pair and kept; a class or type out of range gives an empty response.
const ROOMRESPONSE& RoomResponseOf(int weightClass, int sourceType);

// The hourly response of RoomResponseOf written out twice (48 values): entry 24 + h - m is the
// load h - m hours after a gain, wrapped round the day, so a convolution needs no index wrapped.
const double* CyclicHourlyResponse(int weightClass, int sourceType);

// The response of a wall construction, built again only when its rows change; the reference holds
// until the next call of the thread with other rows.
const WALLRESPONSE& WallResponseOf(std::span<const WALLSTRUCT> walls);

// Orientation indices outside 0..7 read as 0 (EAST), as unknown direction texts do.
int ValidDirection(int direction);

// Hourly cooling load of a harmonic excitation after the room response, with an extra
// amplitude factor and phase lag per harmonic (1 and 0 when the path adds none):
// result[h] = sum_k C_k gain_k / amplitude_k cos(k h pi/12 - phi_k - lag_k - phase_k).
void SynthesizeHarmonics(const FOURIERSERIES& series, const ROOMRESPONSE& room, const double* gain,
                         const double* lag, std::span<double, 24> result);
