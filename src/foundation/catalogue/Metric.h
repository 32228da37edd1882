#pragma once
// The catalogue's conversion tables ("_Metric"): pipe sizes in metric and British form,
// horse-power ratings of capacities and the sensible part of cooling loads.
#include <QList>
#include <QString>

class CAdoConnection;

struct PIPESIZE {
    QString m_szMetric;   // as stored, e.g. "9.52" or "Ø9.52"
    QString m_szBritish;  // as stored, e.g. "3/8"
};

struct CAPACITY {
    double m_dbKW = 0.0;
    double m_dbHorse = 0.0;
};

struct SHCoolLoad {
    double m_dbCoolLoad = 0.0;
    double m_dbSCoolLoad = 0.0;
};

class CMetric {
public:
    virtual ~CMetric() = default;

    // Reads "_Metric"; a missing or empty table leaves the lists empty.
    void LoadMetricTable(CAdoConnection* connection);

    // Exact text matches; the empty text when no row matches.
    QString MetricToBritish(const QString& metric) const;
    QString BritishToMetric(const QString& british) const;
    // Rating of the first row closer than 0.1 kW; 0 when none is.
    double GetHorse(double kW) const;
    // "%.2f" of the sensible part of the first row closer than 0.2; the text unchanged otherwise.
    QString GetSensibleCoolLoad(const QString& coolLoad) const;
    // Metric form (as stored) of the smallest size above the given one; the text unchanged when
    // there is none.
    QString GetNextPipeSize(const QString& size) const;

    QList<PIPESIZE> m_arPipeSize;
    QList<CAPACITY> m_arCapacity;
    QList<SHCoolLoad> m_arSHCoolLoad;
};
