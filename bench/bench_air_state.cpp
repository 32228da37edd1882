// One moist-air state from dry bulb and relative humidity (CAirState::SetFromRelativeHumidity),
// against a floor: a plain evaluation of the same quantities from the ASHRAE Handbook's
// equations (chapter 1, SI) written out here: humidity ratio, enthalpy, dew point, and the wet
// bulb by Newton's iteration to the same tolerance.
#include "BenchTiming.h"
#include "model/load/AirState.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

struct Input {
    double t;
    double phi;
    double p;
};

struct Plain {
    double humidityRatio;
    double enthalpy;
    double dewPoint;
    double wetBulb;
};

// ln of the saturation pressure over water (eq. 6) and its slope in t.
double LnSaturation(double t)
{
    const double T = t + 273.15;
    return -5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T - 1.4452093e-8 * T * T * T
           + 6.5459673 * std::log(T);
}

double LnSaturationSlope(double t)
{
    const double T = t + 273.15;
    return 5.8002206e3 / (T * T) - 4.8640239e-2 + 2 * 4.1764768e-5 * T - 3 * 1.4452093e-8 * T * T + 6.5459673 / T;
}

Plain Evaluate(const Input& in)
{
    Plain out;
    const double pws = std::exp(LnSaturation(in.t));
    const double pw = in.phi * pws;
    out.humidityRatio = 0.621945 * pw / (in.p - pw);                            // eq. 20
    out.enthalpy = 1.006 * in.t + out.humidityRatio * (2501 + 1.86 * in.t);     // eq. 32
    const double alpha = std::log(pw / 1000);                                   // eq. 39
    out.dewPoint = 6.54 + 14.526 * alpha + 0.7389 * alpha * alpha + 0.09486 * alpha * alpha * alpha
                   + 0.4569 * std::pow(pw / 1000, 0.1984);
    // Eq. 35 solved for the wet bulb by Newton's iteration from the dry bulb.
    double tw = in.t;
    for (int i = 0; i < 50; ++i) {
        const double ps = std::exp(LnSaturation(tw));
        const double ws = 0.621945 * ps / (in.p - ps);
        const double dws = 0.621945 * in.p / ((in.p - ps) * (in.p - ps)) * ps * LnSaturationSlope(tw);
        const double num = (2501 - 2.326 * tw) * ws - 1.006 * (in.t - tw);
        const double den = 2501 + 1.86 * in.t - 4.186 * tw;
        const double f = num / den - out.humidityRatio;
        const double df = ((-2.326 * ws + (2501 - 2.326 * tw) * dws + 1.006) * den + 4.186 * num) / (den * den);
        const double step = f / df;
        tw -= step;
        if (std::fabs(step) < 1e-4)
            break;
    }
    out.wetBulb = tw;
    return out;
}

} // namespace

int main()
{
    std::vector<Input> inputs;
    for (int i = 0; i < 1000; ++i)
        inputs.push_back({5.0 + (i * 37) % 400 * 0.1, 0.15 + (i * 53) % 80 * 0.01, 95000.0 + (i * 71) % 70 * 100.0});

    constexpr int repeats = 200;
    double checkState = 0.0;
    double checkPlain = 0.0;
    CBenchFigure figure("moist-air state / plain ASHRAE evaluation", 1.5);
    figure.Interleave(
        kBenchRounds,
        [&] {
            for (int r = 0; r < repeats; ++r)
                for (const Input& in : inputs) {
                    CAirState air;
                    air.m_dbPressure = in.p;
                    air.SetFromRelativeHumidity(in.t, in.phi);
                    checkState += air.m_dbWetBulb + air.m_dbDewPoint + air.m_dbEnthalpy;
                }
        },
        [&] {
            for (int r = 0; r < repeats; ++r)
                for (const Input& in : inputs) {
                    const Plain plain = Evaluate(in);
                    checkPlain += plain.wetBulb + plain.dewPoint + plain.enthalpy;
                }
        });
    std::printf("moist-air state from dry bulb and relative humidity, %d states a round  [checks %.6g %.6g]\n",
                int(repeats * inputs.size()), checkState, checkPlain);
    return figure.Report() ? 0 : 1;
}
