/*
 * Converts pipe sizes and looks up ratings from the "_Metric" table. LoadMetricTable splits its
 * rows into three separate lists, for pipe sizes, horse power and sensible load, and the look-ups
 * scan those in table order. Pipe sizes are normalised to one diameter sign both when loaded and
 * when asked for, so texts written with different signs still match.
 */
#include "foundation/catalogue/Metric.h"

#include "foundation/CatalogueReader.h"
#include "foundation/DiameterSign.h"
#include "platform/NumberText.h"
#include "foundation/RealCompare.h"

namespace {
// The diameter after the sign, whichever sign the text was written with.
double PipeSizeNumber(const QString& size)
{
    // The sign has to go first because the number is read from the start of the text.
    return ParseLeadingNumber(NormalizeDiameterSign(size).remove(kDiameterSign));
}
} // namespace

void CMetric::LoadMetricTable(CAdoConnection* connection)
{
    m_arPipeSize.clear();
    m_arCapacity.clear();
    m_arSHCoolLoad.clear();
    ReadCatalogueTable(connection, "_Metric", [this](CAdoRecordSet& rs) {
        const QString metric = NormalizeDiameterSign(FieldText(rs, "Metric"));
        const QString british = NormalizeDiameterSign(FieldText(rs, "British"));
        // The three pairs of a row are judged independently: a row lacking its British size can
        // still supply a capacity or a load. Incomplete pairs are left out, so the look-ups need
        // not check for them.
        if (!metric.isEmpty() && !british.isEmpty())
            m_arPipeSize.append({metric, british});
        const double kW = ParseLeadingNumber(FieldText(rs, "kW"));
        const double horse = ParseLeadingNumber(FieldText(rs, "Horse"));
        if (kW > 0 && horse > 0)
            m_arCapacity.append({kW, horse});
        const double coolLoad = ParseLeadingNumber(FieldText(rs, "COOLLOAD"));
        const double sensible = ParseLeadingNumber(FieldText(rs, "SCOOLLOAD"));
        if (coolLoad > 0 && sensible > 0)
            m_arSHCoolLoad.append({coolLoad, sensible});
    }, "Database Find error!");
}

QString CMetric::MetricToBritish(const QString& metric) const
{
    // Sizes are compared as texts after normalising, so "9.5" does not find "9.52".
    const QString size = NormalizeDiameterSign(metric);
    for (const PIPESIZE& row : m_arPipeSize)
        if (row.m_szMetric == size)
            return row.m_szBritish;
    return QString();
}

QString CMetric::BritishToMetric(const QString& british) const
{
    const QString size = NormalizeDiameterSign(british);
    for (const PIPESIZE& row : m_arPipeSize)
        if (row.m_szBritish == size)
            return row.m_szMetric;
    return QString();
}

double CMetric::GetHorse(double kW) const
{
    // Takes the first row within the limit, not the nearest: with 2.75 listed before 2.8, a
    // request for 2.8 gets the rating of 2.75. Row order in the table therefore matters.
    for (const CAPACITY& row : m_arCapacity)
        if (IsCloserThan(row.m_dbKW, kW, 0.1))
            return row.m_dbHorse;
    return 0.0;
}

QString CMetric::GetSensibleCoolLoad(const QString& coolLoad) const
{
    const double load = ParseLeadingNumber(coolLoad);
    for (const SHCoolLoad& row : m_arSHCoolLoad)
        if (IsCloserThan(row.m_dbCoolLoad, load, 0.2))
            return FormatC("%.2f", row.m_dbSCoolLoad);
    return coolLoad;
}

QString CMetric::GetNextPipeSize(const QString& size) const
{
    const double given = PipeSizeNumber(size);
    const PIPESIZE* chosen = nullptr;
    double best = 10000.0;
    for (const PIPESIZE& row : m_arPipeSize) {
        const double step = PipeSizeNumber(row.m_szMetric) - given;
        // Keeps the smallest positive step, so the table need not be sorted. From 9.52, with rows
        // 15.88, 6.35 and 12.7, the steps are 6.36, -3.17 and 3.18, and 12.7 is chosen. An equal
        // size has step 0 and is passed over.
        if (step > 0 && step < best) {
            chosen = &row;
            best = step;
        }
    }
    // When no row is larger, the given text is returned unchanged, so a caller stepping upwards
    // must stop once the size no longer changes.
    return chosen ? chosen->m_szMetric : size;
}
