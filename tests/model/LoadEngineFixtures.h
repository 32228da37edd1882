#pragma once

#include "model/load/WeatherData.h"

#include <array>
#include <cmath>
#include <numbers>

using Day = std::array<double, 24>;

// A design day built the way the project builds it.
inline WEATHERDATA MakeClimate(double latitude, double mean = 30, double max = 34, int grade = 4)
{
    WEATHERDATA w;
    w.m_dbLatitude = latitude;
    w.m_nGrade = grade;
    w.m_dbMeanTemp = mean;
    w.m_dbMaxTemp = max;
    BuildClimateRecord(w);
    return w;
}

// An angle brought into [-pi, pi].
inline double WrapAngle(double angle)
{
    return std::remainder(angle, 2 * std::numbers::pi);
}
