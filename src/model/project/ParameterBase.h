#pragma once
// Common base of floors, rooms and load items: the hourly cooling profiles and the load texts.
#include <QString>

class CRoom;
class CRoomLoadConditions;

constexpr int kHoursPerDay = 24;

class CParameterBase {
public:
    CParameterBase();
    virtual ~CParameterBase() = default;

    // Fills the results from the inputs; the base has nothing to compute.
    virtual void Calculate() {}
    // The same with the figures of the object's room and project already read; by default the
    // object reads them itself, as Calculate does.
    virtual void CalculateIn(const CRoomLoadConditions& conditions) { Calculate(); }
    // Takes over the other object's hourly cooling load and kind code.
    virtual void CopyFrom(const CParameterBase& other);

    // Peaks start from 0, so a profile without a positive hour gives 0.
    double GetPeakLoad() const;
    double GetPeakSensibleLoad() const;
    // "%.0f" of the peak, kept in m_szLoad / m_szSensibleLoad and returned.
    QString FormatCoolLoad();
    QString FormatSensibleLoad();

    void ClearProfiles();

    double m_dbCoolLoad[kHoursPerDay];
    int m_nStyle = 0;
    double m_dbSensibleLoad[kHoursPerDay];
    CRoom* m_pRoom = nullptr;
    QString m_szLoad;
    QString m_szHeatLoad;
    QString m_szSensibleLoad;
};
