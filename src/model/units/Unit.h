#pragma once
// One unit model chosen from the catalogue: model, capacities (kW texts as the catalogue writes
// them), series identity and the details the reports show. Indoor-unit rows embed one; the
// outdoor unit of a system extends it.
#include <QString>

class CRoom;
template <typename Owner>
class CKeyTable;

class CUnit {
public:
    CUnit() = default;
    // Copying a unit as a value copies every field.
    CUnit(const CUnit&) = default;
    CUnit& operator=(const CUnit&) = default;
    virtual ~CUnit() = default;

    virtual int IsOutUnit() const { return 0; }
    // What the project file keeps of a unit (the model, its three capacities, series identity,
    // style and fan speed) and what CopyFrom takes.
    static const CKeyTable<CUnit>& Keys();
    // Model, capacities, series identity, style, pipe diameters and room; not the fan speed,
    // the piping results or the report details.
    virtual CUnit& CopyFrom(const CUnit& other);

    // Picture paths: the picture folder followed by the catalogue's picture name; empty when the
    // model is not in its table or the name would lead out of the folder.
    QString GetSeriesBitmapName() const;
    QString GetBitmapName() const;
    QString GetCombinationBitmapName() const;
    QString GetOutdoorBitmapName() const;
    QString GetGasBitmapName() const;

    // Status look-ups: 1 when the series table was read, found or not; 0 when it could not be.
    int GetPipeDiameters();
    // Noise, dimensions and weight of one model of a table; the dimension output is emptied
    // first, noise and weight stay as they were when the model is not found.
    static int GetModelSpecs(const QString& model, const QString& table, QString& noise,
                             QString& dimension, QString& weight);
    // Report details and the capacities for the fan speed.
    int LoadProductData();

    int m_nFanSpeed = 0;  // 0 rated, 1 middle, 2 low
    QString m_szModel;
    QString m_szCapacityCoolLoad;
    QString m_szCapacityHeatLoad;
    QString m_szCapacitySCoolLoad;
    // Written by the piping calculation, not saved.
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
    CRoom* m_pRoom = nullptr;  // not owned

protected:
    // The unit's series table, as the index names it and cut before its "COMBINATION" tail.
    QString SeriesTable() const;
    QString CutSeriesTable() const;
};
