#pragma once
// Timing in the benchmarks. A figure is a ratio against a floor timed in the same run: the two are
// timed in turns, round after round, so that a busy machine slows both alike, and the figure is
// the median of the rounds' ratios, printed with their least and greatest against its limit.
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

inline constexpr int kBenchRounds = 7;

inline double Milliseconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The fastest of the runs, in milliseconds.
template <typename F>
double BestMs(int runs, F&& run)
{
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, Milliseconds(timer));
    }
    return best;
}

// Values of the rounds: median, least and greatest.
class CRoundValues {
public:
    void Add(double value) { m_values.push_back(value); }
    bool IsEmpty() const { return m_values.empty(); }
    double Median() const
    {
        std::vector<double> sorted = m_values;
        std::sort(sorted.begin(), sorted.end());
        const size_t n = sorted.size();
        return n == 0 ? 0.0 : n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
    double Min() const { return m_values.empty() ? 0.0 : *std::min_element(m_values.begin(), m_values.end()); }
    double Max() const { return m_values.empty() ? 0.0 : *std::max_element(m_values.begin(), m_values.end()); }

private:
    std::vector<double> m_values;
};

// One figure of a benchmark: the ratio of each round against its limit. `scripts/bench` gathers
// the lines this prints (they start with "figure") into its summary.
class CBenchFigure {
public:
    // A figure without a limit is only shown.
    static constexpr double kNoLimit = std::numeric_limits<double>::infinity();
    CBenchFigure(const char* name, double limit) : m_name(name), m_limit(limit) {}

    void AddRound(double measuredMs, double floorMs)
    {
        m_measured.Add(measuredMs);
        m_floor.Add(floorMs);
        m_ratio.Add(floorMs > 0 ? measuredMs / floorMs : std::numeric_limits<double>::infinity());
        ++m_rounds;
    }
    // A round whose floor spent `floorWritingMs` of its time writing the files the measured work
    // wrote: that part is printed apart, to show how much of the figure is the disk's.
    void AddRound(double measuredMs, double floorMs, double floorWritingMs)
    {
        AddRound(measuredMs, floorMs);
        m_floorWriting.Add(floorWritingMs);
    }
    // Times `measured` and `floor` in turns for that many rounds, one ratio a round of the best of
    // each side's runs.
    template <typename M, typename F>
    void Interleave(int rounds, M&& measured, F&& floor, int runsPerRound = 1)
    {
        for (int round = 0; round < rounds; ++round) {
            const double m = BestMs(runsPerRound, measured);
            AddRound(m, BestMs(runsPerRound, floor));
        }
    }
    // As Interleave with one run a round, the floor being `floor` and then `writing`, timed apart.
    template <typename M, typename F, typename W>
    void InterleaveWriting(int rounds, M&& measured, F&& floor, W&& writing)
    {
        for (int round = 0; round < rounds; ++round) {
            const double m = BestMs(1, measured);
            const double f = BestMs(1, floor);
            const double w = BestMs(1, writing);
            AddRound(m, f + w, w);
        }
    }
    bool Passed() const { return m_rounds > 0 && m_ratio.Median() <= m_limit; }

    // Prints the figure's line and the times behind it; returns whether it is within its limit.
    bool Report() const
    {
        char limit[32] = "none";
        if (m_limit != kNoLimit)
            std::snprintf(limit, sizeof limit, "%.2f", m_limit);
        std::printf("figure %s: median %.2f (min %.2f, max %.2f, %d rounds), limit %s%s\n", m_name, m_ratio.Median(),
                    m_ratio.Min(), m_ratio.Max(), m_rounds, limit, Passed() ? "" : "  TOO SLOW");
        std::printf("    measured %.3f ms (min %.3f, max %.3f); floor %.3f ms (min %.3f, max %.3f)\n",
                    m_measured.Median(), m_measured.Min(), m_measured.Max(), m_floor.Median(), m_floor.Min(),
                    m_floor.Max());
        if (!m_floorWriting.IsEmpty())
            std::printf("    of the floor, the files written %.3f ms (min %.3f, max %.3f)\n", m_floorWriting.Median(),
                        m_floorWriting.Min(), m_floorWriting.Max());
        std::fflush(stdout);
        return Passed();
    }

private:
    const char* m_name;
    double m_limit;
    int m_rounds = 0;
    CRoundValues m_measured;
    CRoundValues m_floor;
    CRoundValues m_floorWriting;
    CRoundValues m_ratio;
};

// Prints the figure when its work passed its own checks, otherwise the failure; whether both held.
inline bool ReportChecked(const CBenchFigure& figure, bool checked, const char* failure)
{
    if (!checked) {
        std::fprintf(stderr, "%s\n", failure);
        return false;
    }
    return figure.Report();
}
