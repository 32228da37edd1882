#pragma once
// One row of the product index "_INDEX": a series table with the series it belongs to.
#include <QString>

struct CIndexContent {
    QString m_szTableName;    // "_TableName": the product table with this row's models
    QString m_szProductName;  // "_ProductName"
    QString m_szContents;     // "_Contents": the series name, shared by the series' rows
    QString m_szRefrigerant;  // "_Refrigerant"
    QString m_szInOrOut;      // "_INOROUT": "IN" or "OUT"
    QString m_szStyle;        // "_STYLE": "VRF", "MULTI" or "UNIT"
    QString m_szBmp;          // "_BMP": picture file of the series
    QString m_szIsThreePipe;  // "ISTHREEPIPE", upper-cased; "YES" for a three-pipe series
    QString m_szIsMP4;        // "ISMP4", upper-cased; "YES" allows four-way distributors
    double m_dbMaxRatio = 0.0;  // "MAXRATIO": above 0, the largest share in per cent in one system
};
