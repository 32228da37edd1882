/*
 * Turns the harmonics of a day's excitation into an hourly load and keeps the tables this needs.
 * SynthesizeHarmonics joins a Fourier series with a room response and takes its cosines and sines
 * from HourAngles, while CyclicHourlyResponse lays out the same room responses for a convolution
 * in time. The angle and room tables are filled on first use and shared by all threads;
 * WallResponseOf instead keeps one response for each thread, so it needs no lock.
 */
#include "model/load/HarmonicSynthesis.h"

#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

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

namespace {
constexpr int kClasses = 3;
constexpr int kTypes = 13;
} // namespace

const ROOMRESPONSE& RoomResponseOf(int weightClass, int sourceType)
{
    // Pair (c, t) sits at c * 13 + t, so class 1 with type 2 is entry 15. The language runs this
    // initializer once even if several threads arrive together.
    static const std::array<ROOMRESPONSE, kClasses * kTypes> responses = [] {
        std::array<ROOMRESPONSE, kClasses * kTypes> all;
        for (int c = 0; c < kClasses; ++c) {
            for (int t = 0; t < kTypes; ++t) {
                ROOMRESPONSE& response = all[size_t(c * kTypes + t)];
                response.m_nWeightClass = c;
                response.m_nSourceType = t;
                CCalculationFunction::RoomResponse(response);
            }
        }
        return all;
    }();
    static const ROOMRESPONSE none;
    if (weightClass < 0 || weightClass >= kClasses || sourceType < 0 || sourceType >= kTypes)
        return none;
    return responses[size_t(weightClass * kTypes + sourceType)];
}

const double* CyclicHourlyResponse(int weightClass, int sourceType)
{
    // With h = 2 and m = 5 the index 24 + h - m is 21, the load 21 hours after the gain; h and m
    // in 0..23 keep it within 1..47.
    static const std::array<std::array<double, 48>, kClasses * kTypes + 1> cycles = [] {
        std::array<std::array<double, 48>, kClasses * kTypes + 1> all{};
        for (int c = 0; c < kClasses; ++c)
            for (int t = 0; t < kTypes; ++t)
                for (int i = 0; i < 48; ++i)
                    all[size_t(c * kTypes + t)][size_t(i)] = RoomResponseOf(c, t).m_dbHourly[i % 24];
        // The last one, all zero, stands for a class or type out of range, as RoomResponseOf's.
        return all;
    }();
    if (weightClass < 0 || weightClass >= kClasses || sourceType < 0 || sourceType >= kTypes)
        return cycles.back().data();
    return cycles[size_t(weightClass * kTypes + sourceType)].data();
}

const WALLRESPONSE& WallResponseOf(std::span<const WALLSTRUCT> walls)
{
    // Every wall and roof of a project shares one table: keep the last one's response.
    thread_local std::vector<WALLSTRUCT> rows;
    thread_local WALLRESPONSE response;
    // The sizes are compared first so that memcmp stays within both tables. Rows hold five doubles
    // and no padding, so the bytes compared are all data.
    if (rows.empty() || rows.size() != walls.size()
        || std::memcmp(rows.data(), walls.data(), walls.size_bytes()) != 0) {
        rows.assign(walls.begin(), walls.end());
        response = CCalculationFunction::WallFrequencyResponse(walls);
    }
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
        // RoomResponse stores the inverse modulus as the amplitude, so dividing by a value above 1
        // damps the harmonic.
        const double amplitude = series.m_dbAmplitude[i] * (gain ? gain[i] : 1.0) / room.m_dbAmplitude[i];
        const double shift = series.m_dbPhase[i] + (lag ? lag[i] : 0.0) + room.m_dbPhase[i];
        cosPart[i] = amplitude * std::cos(shift);
        sinPart[i] = amplitude * std::sin(shift);
    }
    const DayAngles& angles = HourAngles();
    for (int h = 0; h < 24; ++h) {
        double sum = 0.0;
        for (int k = 1; k <= 12; ++k) {
            // Harmonic 5 at hour 7 needs the angle 35 pi/12, which is entry 35 mod 24 = 11.
            const int n = (k * h) % 24;
            sum += cosPart[k - 1] * angles.cos[n] + sinPart[k - 1] * angles.sin[n];
        }
        result[h] = sum;
    }
}
