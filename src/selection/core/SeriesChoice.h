#pragma once
// The series the selection page offers: the names of the product index's VRF series, the
// refrigerants a series comes with, and the series record chosen by name and refrigerant.
#include "foundation/catalogue/IndexContent.h"

#include <QList>
#include <QString>
#include <QStringList>

class CProductIndex;

// Series kinds, as a unit's and a system's style keeps them.
enum SeriesKind { kNoSeries = -1, kUnitarySeries = 0, kMultiSeries = 1, kVrfSeries = 2 };

struct CSeriesChoice {
    int m_nKind = kNoSeries;
    QString m_szSeries;              // the record's series text ("_Contents")
    QList<CIndexContent> m_arTypes;  // its indoor-unit types, in catalogue order
};

// The VRF series names in index order, each once.
QStringList VrfSeriesNames(const CProductIndex& index);
// The refrigerants of the index rows of that series (any kind), in table order, each once.
QStringList RefrigerantsOfSeries(const CProductIndex& index, const QString& series);
// The first of the VRF, MULTI and UNIT records with that series and refrigerant; kind -1 and no
// types when there is none.
CSeriesChoice FindSeriesChoice(const CProductIndex& index, const QString& series, const QString& refrigerant);
