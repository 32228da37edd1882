#pragma once
// One unit model chosen from the catalogue: model name, capacities as kW texts, series identity
// and fan speed, with what the piping calculation adds and the reports show. This is the
// record and its project-file form; the catalogue look-ups belong beside it.
#include <QString>

class CIDPExHandle;
class CRoom;

class CUnit {
public:
    CUnit() = default;
    virtual ~CUnit() = default;
    // Copying a unit as a whole value copies every field.
    CUnit(const CUnit&) = default;
    CUnit& operator=(const CUnit&) = default;

    virtual int IsOutUnit() const { return 0; }
    // The nine keys of the project file; a missing key leaves its field as it was.
    virtual void Save(CIDPExHandle& node) const;
    virtual void Load(const CIDPExHandle& node);
    // Takes the model, capacities, series, style, pipe diameters and room of the other unit.
    virtual CUnit& CopyFrom(const CUnit& other);

    int m_nFanSpeed = 0;
    QString m_szModel;
    QString m_szCapacityCoolLoad;
    QString m_szCapacityHeatLoad;
    QString m_szCapacitySCoolLoad;
    QString m_szAvailableCoolLoad;
    QString m_szAvailableHeatLoad;
    QString m_szAvailableSCoolLoad;
    double m_dbCoolFactor = 1.0;
    double m_dbHeatFactor = 1.0;
    QString m_szContents;
    QString m_szProductName;
    QString m_szRefrigerant;
    int m_nStyle = -1;
    QString m_szLiquidDiameter;
    QString m_szGasDiameter;
    QString m_szDrainDiameter;
    QString m_szPrice;
    QString m_szAirFlow;
    QString m_szNoise;
    QString m_szDimension;
    QString m_szWeight;
    QString m_szStaticPressure;
    CRoom* m_pRoom = nullptr;
};
