#pragma once
// Permitted piping lengths and height differences of an outdoor series ("_PERMITTED"), read
// when the object is made. Limits no row sets stay at 1000 m, so they do not bind.
#include <QList>
#include <QString>

class CPipePermittedPara {
public:
    explicit CPipePermittedPara(const QString& ruleName);
    virtual ~CPipePermittedPara() = default;

    // Permitted total pipe length for an outdoor capacity text in kW; 1000 when no band holds
    // its horse-power rating.
    double GetPermittedTotalLength(const QString& capacityKW) const;

    QString m_szRuleName;
    // Total-length bands: a rating above bounds[i] up to bounds[i+1] is allowed limits[i].
    QList<double> m_arTotalLengthBound;
    QList<double> m_arTotalLengthLimit;
    double m_dbFarthestActual = 1000.0;
    double m_dbFarthestEquivalent = 1000.0;
    double m_dbEquivalentFromFirstBranch = 1000.0;
    double m_dbDropDown = 1000.0;
    double m_dbDropUp = 1000.0;
    double m_dbDropInIn = 1000.0;

private:
    void LoadPermittedPara();
    bool ParseTotalLength(const QString& text);
};
