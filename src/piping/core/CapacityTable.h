#pragma once
// The performance tables of an outdoor model ("<model>_C" cooling, "<model>_H" heating): one row
// per combination ratio ("pre", %) and outdoor dry bulb ("DB", C), one column per indoor
// temperature and value ("19TC" total, "19SC" sensible capacity in kW). Look-ups interpolate
// between the neighbouring rows and columns and never beyond the table's edges.
#include <QHash>
#include <QList>
#include <QString>

#include <map>
#include <tuple>

// Sorts the values, then gives the neighbours of x: both the first (or last) value at or beyond
// that end, both x on an equal value. False, leaving low and high, for an empty list or an x
// that is not a number.
bool BracketValue(QList<double>& values, double x, double& low, double& high);
bool ContainsValue(const QList<double>& values, double x);

// The values of the rows within 0.1 of (pre, db): for each such row, the column "<t><prefix>"
// of each temperature t in list order. A query the catalogue refuses shows its error text and
// gives none.
QList<double> ReadCorrectionTable(const QString& table, const QList<double>& temperatures, const QString& prefix,
                                  double pre, double db);

// Capacities in kW of the model at a combination ratio (%), outdoor and indoor temperature (C);
// 0 when the table is missing, empty or lacks a corner. Heating reads indoor temperatures below
// 16 at 16.
double LookupCoolingCapacity(const QString& model, double ratio, double outdoor, double indoor);
double LookupSensibleCapacity(const QString& model, double ratio, double outdoor, double indoor);
double LookupHeatingCapacity(const QString& model, double ratio, double outdoor, double indoor);

// While one lives, the look-ups above on this thread read each table's axes and each corner once
// and take them again from what was read: for a check that calculates many systems on a catalogue
// that does not change meanwhile. A read that fails or finds too little is not kept, so that it runs
// and shows its message again. Scopes inside it use the outermost one.
class CCapacityTableCache {
public:
    CCapacityTableCache();
    ~CCapacityTableCache();
    CCapacityTableCache(const CCapacityTableCache&) = delete;
    CCapacityTableCache& operator=(const CCapacityTableCache&) = delete;

    struct Axes {
        QList<double> temperatures;
        QList<double> ratios;
        QList<double> outdoor;
    };
    // The one in use on this thread, or null.
    static CCapacityTableCache* Active();

    QHash<QString, Axes> axes;
    // By table, column suffix, combination ratio and outdoor temperature.
    std::map<std::tuple<QString, QString, double, double>, QList<double>> corners;

private:
    bool m_outermost;
};
