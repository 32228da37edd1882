// The hourly cooling loads of the 2,000-room project, calculated as the program does (every
// floor, room and load item, texts read and written), against a floor: a plain loop doing only
// the harmonic arithmetic those loads need, with every excitation and response prepared
// beforehand. Prints both times and their ratio.
#include "BenchTiming.h"
#include "LargeProject.h"

#include "platform/NumberText.h"
#include "model/load/CalculationFunction.h"
#include "model/load/HarmonicSynthesis.h"
#include "model/project/Floor.h"
#include "model/project/LoadItems.h"
#include "model/project/Project.h"
#include "model/project/Room.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// A profile scale × (offset + Σ_k amplitude_k cos(k h π/12 − shift_k)).
struct Harmonics {
    double scale = 0.0;
    double offset = 0.0;
    double amplitude[12] = {};
    double shift[12] = {};
};

// What one item's loads take: harmonic profiles, or a convolution of gains, or a constant.
struct Recipe {
    std::vector<Harmonics> cool;      // summed
    double solarShare = 0.0;          // window: the solar part's factor
    double sunlit[24] = {};           // window: the solar part's sunlit and shaded areas
    double shaded[24] = {};
    const double* response = nullptr; // internal gains: the room's hourly response
    double gains[24] = {};
    double sensibleGains[24] = {};
    bool sensibleToo = false;
    double constantCool = 0.0;
    double constantSensible = 0.0;
};

Harmonics Profile(const FOURIERSERIES& series, const ROOMRESPONSE& room, const double* gain, const double* lag,
                  double scale, double offset)
{
    Harmonics p;
    p.scale = scale;
    p.offset = offset;
    for (int k = 0; k < 12; ++k) {
        p.amplitude[k] = series.m_dbAmplitude[k] * (gain ? gain[k] : 1.0) / room.m_dbAmplitude[k];
        p.shift[k] = series.m_dbPhase[k] + (lag ? lag[k] : 0.0) + room.m_dbPhase[k];
    }
    return p;
}

// Everything the floor loop needs, read from the project before the clock starts.
std::vector<std::vector<Recipe>> Prepare(const CProject& project)
{
    const WEATHERDATA& weather = *project.m_pWeather;
    const WALLRESPONSE wall = CCalculationFunction::WallFrequencyResponse(project.m_arWallStruct);
    const double outer = project.m_arWallStruct.back().m_dbConductivity;
    std::vector<std::vector<Recipe>> rooms;
    for (const CFloor* floor : project.m_arFloor) {
        for (const CRoom* room : floor->m_RoomList) {
            const double tn = ParseLeadingNumber(room->m_szDryTemp);
            std::vector<Recipe>& recipes = rooms.emplace_back();
            for (CParameterBase* item : room->m_ParameterList) {
                Recipe& r = recipes.emplace_back();
                const LoadItemInputList in = LoadItemInputs(*item);
                const double a = in.isEmpty() ? 0.0 : ParseLeadingNumber(*in[0].text);
                const double k = in.size() > 1 ? ParseLeadingNumber(*in[1].text) : 0.0;
                double solAir[24];
                switch (item->m_nStyle) {
                case kItemWall: {
                    WallSolAir(outer, 0.87, DirectionIndex(*in[2].text), weather, solAir);
                    const FOURIERSERIES s = CCalculationFunction::FourierAnalyze(solAir);
                    r.cool.push_back(Profile(s, RoomResponseOf(0, SourceOuterWall), wall.m_dbInnerFactor, wall.m_dbLag,
                                             a * k, s.m_dbMean - tn));
                    break;
                }
                case kItemRoof: {
                    RoofSolAir(outer, 0.87, weather, solAir);
                    const FOURIERSERIES s = CCalculationFunction::FourierAnalyze(solAir);
                    r.cool.push_back(Profile(s, RoomResponseOf(0, SourceRoof), wall.m_dbInnerFactor, wall.m_dbLag,
                                             a * wall.m_dbK, s.m_dbMean - tn));
                    break;
                }
                case kItemWindow: {
                    const int d = DirectionIndex(*in[2].text);
                    const FOURIERSERIES t = CCalculationFunction::FourierAnalyze(weather.m_dbOutdoorTemp);
                    r.cool.push_back(Profile(t, RoomResponseOf(0, SourceWindowConduction), nullptr, nullptr, a * k,
                                             t.m_dbMean - tn));
                    const FOURIERSERIES direct = CCalculationFunction::FourierAnalyze(weather.m_dbGlassDirect[d]);
                    const FOURIERSERIES diffuse = CCalculationFunction::FourierAnalyze(weather.m_dbGlassDiffuse);
                    r.cool.push_back(Profile(direct, RoomResponseOf(0, SourceDirectSolar), nullptr, nullptr, 1.0,
                                             direct.m_dbMean));
                    r.cool.push_back(Profile(diffuse, RoomResponseOf(0, SourceDiffuseSolar), nullptr, nullptr, 1.0,
                                             diffuse.m_dbMean));
                    r.solarShare = ParseLeadingNumber(*in[3].text);
                    const CCalculationFunction engine(&weather);
                    WindowSunlitArea(d, engine, a, 1.0, 0, 0, 0, 0, r.sunlit, r.shaded);
                    break;
                }
                case kItemBody:
                case kItemEquipment:
                case kItemLight: {
                    const double* time = LoadItemSchedule(*item);
                    const int type = item->m_nStyle == kItemBody ? SourcePeople
                                     : item->m_nStyle == kItemEquipment ? SourceEquipment : SourceLighting;
                    const double full = item->m_nStyle == kItemBody ? a * 108 : a;
                    r.response = RoomResponseOf(0, type).m_dbHourly;
                    for (int h = 0; h < 24; ++h) {
                        r.gains[h] = full * time[h] * 0.01;
                        r.sensibleGains[h] = a * 70 * time[h] * 0.01;
                    }
                    r.sensibleToo = item->m_nStyle == kItemBody;
                    break;
                }
                default:
                    // Fresh air, infiltration, ground, inner wall, food and water hold one value
                    // all day; the floor only fills it in.
                    item->Calculate();
                    r.constantCool = item->m_dbCoolLoad[0];
                    r.constantSensible = item->m_dbSensibleLoad[0];
                    break;
                }
            }
        }
    }
    return rooms;
}

void Synthesize(const Harmonics& p, const DayAngles& angles, double (&out)[24])
{
    double c[12];
    double s[12];
    for (int k = 0; k < 12; ++k) {
        c[k] = p.amplitude[k] * std::cos(p.shift[k]);
        s[k] = p.amplitude[k] * std::sin(p.shift[k]);
    }
    for (int h = 0; h < 24; ++h) {
        double sum = 0.0;
        for (int k = 1; k <= 12; ++k) {
            const int n = (k * h) % 24;
            sum += c[k - 1] * angles.cos[n] + s[k - 1] * angles.sin[n];
        }
        out[h] = p.scale * (p.offset + sum);
    }
}

void Convolve(const double* gains, const double* response, double (&out)[24])
{
    for (double& v : out)
        v = 0.0;
    for (int m = 0; m < 24; ++m)
        for (int h = 0; h < 24; ++h)
            out[h] += gains[m] * response[(h - m + 24) % 24];
}

// The floor: each room's profiles from its recipes, summed, with the room's peaks.
double FloorLoop(const std::vector<std::vector<Recipe>>& rooms)
{
    const DayAngles& angles = HourAngles();
    double check = 0.0;
    for (const std::vector<Recipe>& recipes : rooms) {
        double cool[24] = {};
        double sensible[24] = {};
        for (const Recipe& r : recipes) {
            double a[24];
            if (r.response) {
                Convolve(r.gains, r.response, a);
                for (int h = 0; h < 24; ++h)
                    cool[h] += a[h];
                if (r.sensibleToo) {
                    Convolve(r.sensibleGains, r.response, a);
                    for (int h = 0; h < 24; ++h)
                        sensible[h] += a[h];
                }
            } else if (r.cool.size() == 3) {
                double direct[24];
                double diffuse[24];
                Synthesize(r.cool[0], angles, a);
                Synthesize(r.cool[1], angles, direct);
                Synthesize(r.cool[2], angles, diffuse);
                for (int h = 0; h < 24; ++h)
                    cool[h] += a[h] + r.solarShare * ((direct[h] + diffuse[h]) * r.sunlit[h] + diffuse[h] * r.shaded[h]);
            } else if (r.cool.size() == 1) {
                Synthesize(r.cool[0], angles, a);
                for (int h = 0; h < 24; ++h)
                    cool[h] += a[h];
            } else {
                for (int h = 0; h < 24; ++h) {
                    cool[h] += r.constantCool;
                    sensible[h] += r.constantSensible;
                }
            }
        }
        check += *std::max_element(cool, cool + 24) + *std::max_element(sensible, sensible + 24);
    }
    return check;
}

double CalculateProject(CProject& project)
{
    double check = 0.0;
    for (CFloor* floor : std::as_const(project.m_arFloor)) {
        floor->Calculate();
        for (const CRoom* room : floor->m_RoomList)
            check += room->GetPeakLoad() + room->GetPeakSensibleLoad();
    }
    return check;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    CProject project;
    BuildLargeProject(project);
    const std::vector<std::vector<Recipe>> recipes = Prepare(project);

    double calculated = 0.0;
    double floor = 0.0;
    // Alternated, best of each: the machine's load falls on both alike.
    double calculateMs = 1e300;
    double floorMs = 1e300;
    for (int round = 0; round < 7; ++round) {
        calculateMs = std::min(calculateMs, BestMs(1, [&] { calculated = CalculateProject(project); }));
        floorMs = std::min(floorMs, BestMs(1, [&] { floor = FloorLoop(recipes); }));
    }
    std::printf("calculation of %d rooms x 12 load items: %.1f ms; floor loop (harmonic arithmetic only): %.1f ms; "
                "ratio %.2f (at most 4)\n",
                kLargeProjectRooms, calculateMs, floorMs, calculateMs / floorMs);
    // The floor's peaks match the program's, so it does the same work.
    if (std::fabs(calculated - floor) > 1e-6 * std::fabs(calculated)) {
        std::fprintf(stderr, "the floor loop's peaks differ from the calculation's: %.6f vs %.6f\n", floor, calculated);
        return 1;
    }
    return 0;
}
