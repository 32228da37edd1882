// The hourly cooling loads of the 2,000-room project, calculated as the program does (every
// floor, room and load item, texts read and written), against a floor: a tight loop doing only
// the harmonic arithmetic those loads need, item by item, with every excitation, response and
// table prepared beforehand (each profile's cos and sin parts, a table of cos and sin of k h pi/12,
// each response written out twice so that no index wraps). The floor's hourly loads are checked
// against the program's. With --save-loads PATH or --compare-loads PATH the program's hourly
// room and item loads are written to a file or compared with one written before.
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
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// A profile scale × (offset + Σ_k c_k cos(k h π/12) + s_k sin(k h π/12)).
struct Harmonics {
    double scale = 0.0;
    double offset = 0.0;
    double c[12] = {};
    double s[12] = {};
};

// What one item's loads take: harmonic profiles, or a convolution of gains, or a constant.
struct Recipe {
    std::vector<Harmonics> cool;      // summed
    double solarShare = 0.0;          // window: the solar part's factor
    double sunlit[24] = {};           // window: the solar part's sunlit and shaded areas
    double shaded[24] = {};
    const double* response = nullptr; // internal gains: the room's hourly response, twice over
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
        const double amplitude = series.m_dbAmplitude[k] * (gain ? gain[k] : 1.0) / room.m_dbAmplitude[k];
        const double shift = series.m_dbPhase[k] + (lag ? lag[k] : 0.0) + room.m_dbPhase[k];
        p.c[k] = amplitude * std::cos(shift);
        p.s[k] = amplitude * std::sin(shift);
    }
    return p;
}

// The room responses of the internal gains, each written out twice: entry 24 + h - m is the
// response h - m hours after a gain, wrapped round the day.
struct CyclicResponses {
    double hourly[13][48];
    const double* Of(int type)
    {
        const ROOMRESPONSE& response = RoomResponseOf(0, type);
        for (int i = 0; i < 48; ++i)
            hourly[type][i] = response.m_dbHourly[i % 24];
        return hourly[type];
    }
};

// cos and sin of k h pi/12, harmonic by harmonic.
struct HarmonicTable {
    double cos[12][24];
    double sin[12][24];
    HarmonicTable()
    {
        const DayAngles& angles = HourAngles();
        for (int k = 1; k <= 12; ++k)
            for (int h = 0; h < 24; ++h) {
                cos[k - 1][h] = angles.cos[(k * h) % 24];
                sin[k - 1][h] = angles.sin[(k * h) % 24];
            }
    }
};

// Everything the floor loop needs, read from the project before the clock starts.
std::vector<std::vector<Recipe>> Prepare(const CProject& project, CyclicResponses& cyclic)
{
    const WEATHERDATA& weather = *project.m_pWeather;
    const WALLRESPONSE wall = CCalculationFunction::WallFrequencyResponse(project.m_arWallStruct);
    const double outer = project.m_arWallStruct.back().m_dbConductivity;
    std::vector<std::vector<Recipe>> rooms;
    for (const CFloor* floor : project.m_arFloor) {
        for (const CRoom* room : floor->m_RoomList) {
            const double tn = ParseLeadingNumber(room->m_szDryTemp);
            std::vector<Recipe>& recipes = rooms.emplace_back();
            for (CParameterBase* item : room->Items()) {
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
                    r.response = cyclic.Of(type);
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

void Synthesize(const Harmonics& p, const HarmonicTable& table, double (&out)[24])
{
    double sum[24] = {};
    for (int k = 0; k < 12; ++k)
        for (int h = 0; h < 24; ++h)
            sum[h] += p.c[k] * table.cos[k][h] + p.s[k] * table.sin[k][h];
    for (int h = 0; h < 24; ++h)
        out[h] = p.scale * (p.offset + sum[h]);
}

void Convolve(const double* gains, const double* cyclicResponse, double (&out)[24])
{
    for (double& v : out)
        v = 0.0;
    for (int m = 0; m < 24; ++m) {
        const double* shifted = cyclicResponse + 24 - m;
        for (int h = 0; h < 24; ++h)
            out[h] += gains[m] * shifted[h];
    }
}

// Each room's hourly cooling and sensible loads.
struct RoomLoads {
    double cool[24];
    double sensible[24];
};

// The floor: each room's profiles from its recipes, summed. Every load but the people's latent
// part is sensible.
void FloorLoop(const std::vector<std::vector<Recipe>>& rooms, const HarmonicTable& table,
               std::vector<RoomLoads>& loads)
{
    for (size_t i = 0; i < rooms.size(); ++i) {
        double (&cool)[24] = loads[i].cool;
        double (&sensible)[24] = loads[i].sensible;
        std::fill(std::begin(cool), std::end(cool), 0.0);
        std::fill(std::begin(sensible), std::end(sensible), 0.0);
        for (const Recipe& r : rooms[i]) {
            double a[24];
            if (r.response) {
                Convolve(r.gains, r.response, a);
                for (int h = 0; h < 24; ++h)
                    cool[h] += a[h];
                if (r.sensibleToo)
                    Convolve(r.sensibleGains, r.response, a);
                for (int h = 0; h < 24; ++h)
                    sensible[h] += a[h];
            } else if (r.cool.size() == 3) {
                double direct[24];
                double diffuse[24];
                Synthesize(r.cool[0], table, a);
                Synthesize(r.cool[1], table, direct);
                Synthesize(r.cool[2], table, diffuse);
                for (int h = 0; h < 24; ++h) {
                    const double load =
                        a[h] + r.solarShare * ((direct[h] + diffuse[h]) * r.sunlit[h] + diffuse[h] * r.shaded[h]);
                    cool[h] += load;
                    sensible[h] += load;
                }
            } else if (r.cool.size() == 1) {
                Synthesize(r.cool[0], table, a);
                for (int h = 0; h < 24; ++h) {
                    cool[h] += a[h];
                    sensible[h] += a[h];
                }
            } else {
                for (int h = 0; h < 24; ++h) {
                    cool[h] += r.constantCool;
                    sensible[h] += r.constantSensible;
                }
            }
        }
    }
}

void CalculateProject(CProject& project)
{
    for (CFloor* floor : std::as_const(project.m_arFloor))
        floor->Calculate();
}

// The largest difference of the floor's hourly loads from the program's, each room's against its
// peak.
double LargestFloorDifference(const CProject& project, const std::vector<RoomLoads>& loads)
{
    double largest = 0.0;
    size_t i = 0;
    for (const CFloor* floor : project.m_arFloor)
        for (const CRoom* room : floor->m_RoomList) {
            const RoomLoads& floorLoads = loads[i++];
            double peak = 0.0;
            for (int h = 0; h < 24; ++h)
                peak = std::max({peak, std::fabs(room->m_dbCoolLoad[h]), std::fabs(room->m_dbSensibleLoad[h])});
            for (int h = 0; h < 24; ++h) {
                const double cool = std::fabs(floorLoads.cool[h] - room->m_dbCoolLoad[h]);
                const double sensible = std::fabs(floorLoads.sensible[h] - room->m_dbSensibleLoad[h]);
                largest = std::max(largest, std::max(cool, sensible) / peak);
            }
        }
    return largest;
}

// Every room's and item's hourly cooling and sensible loads, in project order.
std::vector<double> HourlyLoads(const CProject& project)
{
    std::vector<double> values;
    const auto add = [&](const CParameterBase& p) {
        values.insert(values.end(), std::begin(p.m_dbCoolLoad), std::end(p.m_dbCoolLoad));
        values.insert(values.end(), std::begin(p.m_dbSensibleLoad), std::end(p.m_dbSensibleLoad));
    };
    for (const CFloor* floor : project.m_arFloor)
        for (const CRoom* room : floor->m_RoomList) {
            add(*room);
            for (const CParameterBase* item : room->Items())
                add(*item);
        }
    return values;
}

// Writes the loads to the file, or compares them with the file's; false when that fails.
bool SaveOrCompareLoads(const QString& option, const QString& path, const std::vector<double>& values)
{
    QFile file(path);
    const QByteArray bytes(reinterpret_cast<const char*>(values.data()), qsizetype(values.size() * sizeof(double)));
    if (option == "--save-loads")
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    if (option != "--compare-loads" || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray before = file.readAll();
    if (before.size() != bytes.size()) {
        std::fprintf(stderr, "the file holds %lld values, the project %zu\n", before.size() / 8LL, values.size());
        return false;
    }
    const auto* old = reinterpret_cast<const double*>(before.constData());
    size_t differing = 0;
    double largest = 0.0;
    for (size_t i = 0; i < values.size(); ++i) {
        if (std::memcmp(&old[i], &values[i], sizeof(double)) != 0) {
            ++differing;
            const double scale = std::max(std::fabs(old[i]), std::fabs(values[i]));
            largest = std::max(largest, std::fabs(old[i] - values[i]) / scale);
        }
    }
    std::printf("hourly loads of every room and item: %zu values, %zu differ in any bit, largest relative "
                "difference %.3g\n",
                values.size(), differing, largest);
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    CProject project;
    BuildLargeProject(project);
    CyclicResponses cyclic;
    const std::vector<std::vector<Recipe>> recipes = Prepare(project, cyclic);
    const HarmonicTable table;
    std::vector<RoomLoads> floorLoads(recipes.size());

    CBenchFigure figure("load calculation of 2,000 rooms x 12 items / tight harmonic arithmetic", 2);
    figure.Interleave(kBenchRounds, [&] { CalculateProject(project); }, [&] { FloorLoop(recipes, table, floorLoads); });
    // The floor computes the same hourly loads, so it does the same work.
    const double difference = LargestFloorDifference(project, floorLoads);
    std::printf("the floor's hourly loads differ from the program's by at most %.3g of each room's peak\n",
                difference);
    if (argc == 3 && !SaveOrCompareLoads(argv[1], argv[2], HourlyLoads(project))) {
        std::fprintf(stderr, "could not save or compare the loads\n");
        return 1;
    }
    const bool passed = figure.Report();
    if (!(difference <= 1e-12)) {
        std::fprintf(stderr, "the floor's hourly loads differ from the program's\n");
        return 1;
    }
    return passed ? 0 : 1;
}
