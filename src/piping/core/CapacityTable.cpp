/*
 * Reads a model's capacity from its catalogue table by interpolating over combination ratio,
 * outdoor temperature and indoor temperature. A lookup first collects the table's axes, brackets
 * the ratio and outdoor temperature, reads the four corner rows, and then brackets the indoor
 * temperature among the value columns. Inputs outside an axis are held at its end, so nothing is
 * extrapolated. While a CCapacityTableCache is alive on the thread, axes and complete corners are
 * reused between lookups; without one, each lookup reads the database again.
 */
#include "piping/core/CapacityTable.h"

#include "foundation/CatalogueReader.h"
#include "foundation/HexlonCore.h"
#include "foundation/Messages.h"
#include "model/units/CapacityTableName.h"
#include "platform/NumberText.h"
#include "platform/AdoRecordSet.h"
#include "platform/SqlIdentifier.h"

#include <algorithm>
#include <cmath>

namespace {
// One pointer per thread, so a cache serves only lookups made on the thread that created it.
thread_local CCapacityTableCache* t_activeCapacityCache = nullptr;

// What one pass over a table gives: the indoor temperatures of its value columns and the ratios
// and outdoor temperatures of its rows, each once.
using TableAxes = CCapacityTableCache::Axes;

void AddOnce(QList<double>& values, double x)
{
    if (!ContainsValue(values, x))
        values.append(x);
}

bool IsValueColumn(const QString& name)
{
    // Columns for different quantities repeat the same temperature: "20TC" and "20SC" both yield
    // 20, which AddOnce keeps once.
    return name.contains(QLatin1String("TC")) || name.contains(QLatin1String("PI"))
        || name.contains(QLatin1String("SC"));
}

// False when the table cannot be read or holds no rows.
bool ReadAxes(const QString& table, TableAxes& axes)
{
    // Column names are the same for every row, so they are read with the first row only.
    bool columnsRead = false;
    return ReadCatalogueTable(table, [&](CAdoRecordSet& rs) {
        if (!columnsRead) {
            columnsRead = true;
            // Column 0 is the row key; the temperature is the column name's first two characters.
            for (int i = 1; i < rs.GetFieldCount(); ++i)
                if (const QString name = rs.GetFieldName(i); IsValueColumn(name))
                    AddOnce(axes.temperatures, ParseLeadingNumber(name.left(2)));
        }
        AddOnce(axes.ratios, ParseLeadingNumber(FieldText(rs, QStringLiteral("pre"))));
        AddOnce(axes.outdoor, ParseLeadingNumber(FieldText(rs, QStringLiteral("DB"))));
    });
}

// a at u1, b at u2, read at u; a alone when both stand at the same place.
double Lerp(double a, double u1, double b, double u2, double u)
{
    if (u1 == u2)
        return a;
    // For example 10 at 20 and 14 at 30, read at 25, give 10 + (-4 / -10) * 5 = 12. The equal case
    // above avoids a division by zero, and it is common because BracketValue returns one value
    // twice on a hit or at an end.
    return a + (a - b) / (u1 - u2) * (u - u1);
}

// ReadAxes, through the cache in use.
bool ReadAxesOnce(const QString& table, TableAxes& axes)
{
    CCapacityTableCache* cache = CCapacityTableCache::Active();
    if (cache)
        if (const auto found = cache->axes.constFind(table); found != cache->axes.cend()) {
            axes = *found;
            return true;
        }
    // A failed read is not stored, so the next lookup tries the table again.
    if (!ReadAxes(table, axes))
        return false;
    if (cache)
        cache->axes.insert(table, axes);
    return true;
}

// ReadCorrectionTable, through the cache in use for corners that hold every column.
QList<double> ReadCornerOnce(const QString& table, const QList<double>& temperatures, const QString& prefix,
                             double pre, double db)
{
    CCapacityTableCache* cache = CCapacityTableCache::Active();
    // A ratio or temperature that is not a number cannot be a key.
    if (!cache || std::isnan(pre) || std::isnan(db))
        return ReadCorrectionTable(table, temperatures, prefix, pre, db);
    const auto key = std::make_tuple(table, prefix, pre, db);
    if (const auto found = cache->corners.find(key); found != cache->corners.end())
        return found->second;
    QList<double> values = ReadCorrectionTable(table, temperatures, prefix, pre, db);
    // Only corners with a value for every column are kept; a short one, as after a failed query,
    // is read anew next time.
    if (values.size() >= temperatures.size())
        cache->corners.emplace(key, values);
    return values;
}

enum class Heat { No, Yes };

// Returns 0 for any failure: an unreadable table, an empty axis, an input that is not a number or
// a missing corner row. Callers cannot tell these apart from a capacity of 0. The result is
// interpolated first over the outdoor temperature, then the ratio, then the indoor temperature.
double Lookup(const QString& model, const QString& suffix, const QString& prefix, Heat heat, double ratio,
              double outdoor, double indoor)
{
    const QString table = CapacityTableName(model + suffix);
    TableAxes axes;
    if (!ReadAxesOnce(table, axes))
        return 0;
    if (heat == Heat::Yes && axes.temperatures.isEmpty()) {
        ShowMessage(FormatC("pls check %s table of prodct.mdb.", qUtf8Printable(table)));
        return 0;
    }
    double p1 = 0, p2 = 0, b1 = 0, b2 = 0;
    // Sorts the ratios and outdoor temperatures in place, which is harmless since axes is this
    // call's own copy and neither list is used by position.
    if (!BracketValue(axes.ratios, ratio, p1, p2) || !BracketValue(axes.outdoor, outdoor, b1, b2)
        || axes.temperatures.isEmpty())
        return 0;

    // The first digit stands for the ratio bound, the second for the outdoor bound: r12 is the row
    // at p1 and b2.
    const QList<double> r11 = ReadCornerOnce(table, axes.temperatures, prefix, p1, b1);
    const QList<double> r12 = ReadCornerOnce(table, axes.temperatures, prefix, p1, b2);
    const QList<double> r21 = ReadCornerOnce(table, axes.temperatures, prefix, p2, b1);
    const QList<double> r22 = ReadCornerOnce(table, axes.temperatures, prefix, p2, b2);
    const qsizetype columns = axes.temperatures.size();
    // A corner with fewer values than columns would be indexed past its end below.
    for (const QList<double>* corner : {&r11, &r12, &r21, &r22})
        if (corner->size() < columns)
            return 0;

    // The columns stay in the order the corners were read in; the bracket sorts a copy.
    QList<double> sorted = axes.temperatures;
    // Heating is read at 16 or above: an indoor temperature of 14 is treated as 16.
    const double at = heat == Heat::Yes ? std::max(indoor, 16.0) : indoor;
    double t1 = 0, t2 = 0;
    if (!BracketValue(sorted, at, t1, t2))
        return 0;
    auto valueAt = [&](double temperature) {
        // The exact search succeeds because t1 and t2 are values taken from a copy of this very
        // list.
        const qsizetype i = axes.temperatures.indexOf(temperature);
        const double v1 = Lerp(r11[i], b1, r12[i], b2, outdoor);
        const double v2 = Lerp(r21[i], b1, r22[i], b2, outdoor);
        return Lerp(v1, p1, v2, p2, ratio);
    };
    return Lerp(valueAt(t1), t1, valueAt(t2), t2, at);
}
} // namespace

// Sorts the caller's list, then finds the neighbours of x. For 90, 100 and 110: 95 gives 90 and
// 100, 100 gives 100 twice, and 120 gives 110 twice. Returns false only for an empty list or an x
// that is not a number.
bool BracketValue(QList<double>& values, double x, double& low, double& high)
{
    if (values.isEmpty())
        return false;
    std::sort(values.begin(), values.end());
    if (x <= values.first()) {
        low = high = values.first();
        return true;
    }
    if (x >= values.last()) {
        low = high = values.last();
        return true;
    }
    for (qsizetype i = 0; i + 1 < values.size(); ++i) {
        if (values[i] == x) {
            low = high = x;
            return true;
        }
        if (values[i] < x && x < values[i + 1]) {
            low = values[i];
            high = values[i + 1];
            return true;
        }
    }
    return false;   // x is not a number
}

bool ContainsValue(const QList<double>& values, double x)
{
    return values.contains(x);
}

// Returns the row's values in the order of the given temperatures, which Lookup relies on to index
// them. An empty list means no connection core, a failed query, which shows its message, or no
// matching row.
QList<double> ReadCorrectionTable(const QString& table, const QList<double>& temperatures, const QString& prefix,
                                  double pre, double db)
{
    QList<double> values;
    CHexlonCore* core = GetHexlonCore();
    if (!core)
        return values;
    // The name is quoted and the bounds bound: a model text never becomes SQL.
    const QString sql = QStringLiteral("select * From ") + QuoteSqlIdentifier(table)
                      + QStringLiteral(" where \"pre\" > ? and \"pre\" < ? and \"DB\" > ? and \"DB\" < ?");
    CAdoRecordSet rs(&core->m_Connection);
    // A window of 0.1 to either side finds the row without relying on exact equality of
    // floating-point numbers.
    if (rs.Open(sql, {pre - 0.1, pre + 0.1, db - 0.1, db + 0.1}) < 0) {
        ShowMessage(core->m_Connection.GetLastErrorText());
        return values;
    }
    QStringList columns;
    for (double t : temperatures)
        columns << FormatC("%g", t) + prefix;
    for (; !rs.IsEOF(); rs.MoveNext())
        for (const QString& column : std::as_const(columns))
            values.append(ParseLeadingNumber(FieldText(rs, column)));
    return values;
}

double LookupCoolingCapacity(const QString& model, double ratio, double outdoor, double indoor)
{
    return Lookup(model, QStringLiteral("_C"), QStringLiteral("TC"), Heat::No, ratio, outdoor, indoor);
}

double LookupSensibleCapacity(const QString& model, double ratio, double outdoor, double indoor)
{
    // Uses the same "_C" table as the cooling capacity but its "SC" columns, so the two share
    // cached axes and differ in their corners.
    return Lookup(model, QStringLiteral("_C"), QStringLiteral("SC"), Heat::No, ratio, outdoor, indoor);
}

double LookupHeatingCapacity(const QString& model, double ratio, double outdoor, double indoor)
{
    // Heat::Yes brings the 16 degree floor and a message when the table has no value columns.
    return Lookup(model, QStringLiteral("_H"), QStringLiteral("TC"), Heat::Yes, ratio, outdoor, indoor);
}

// Only the outermost cache on a thread becomes active. One created inside its lifetime stays
// unused, and its destructor leaves the outer one in place, so nested scopes keep sharing the same
// stored tables.
CCapacityTableCache::CCapacityTableCache() : m_outermost(t_activeCapacityCache == nullptr)
{
    if (m_outermost)
        t_activeCapacityCache = this;
}

CCapacityTableCache::~CCapacityTableCache()
{
    if (m_outermost)
        t_activeCapacityCache = nullptr;
}

// Null when no cache lives on this thread; the lookups then go straight to the database.
CCapacityTableCache* CCapacityTableCache::Active()
{
    return t_activeCapacityCache;
}
