#pragma once
// The series of the product index, one record per (series name, refrigerant).
#include "foundation/catalogue/IndexContent.h"

#include <QList>
#include <QString>

struct CSeriesRecord {
    QString m_szName;         // the rows' "_Contents"
    QString m_szRefrigerant;
    QList<CIndexContent> m_arInContent;  // indoor rows, in table order
};

// A "VRF" series: indoor and outdoor rows.
struct CMultiProduct : CSeriesRecord {
    QList<CIndexContent> m_arOutContent;
};

// A "MULTI" series: indoor rows and the product name of its outdoor unit.
struct CMultiVariableProduct : CSeriesRecord {
    QString m_szOutProductName;
};

// A "UNIT" series: as a "MULTI" series.
struct CUnitary : CSeriesRecord {
    QString m_szOutProductName;
};
