#pragma once
// The twelve kinds of load item of a room. Every input is kept as the text the user typed;
// Calculate turns the inputs into hourly cooling profiles and a heating-load text.
#include "model/project/ParameterBase.h"

#include <QList>

enum LoadItemKind {
    kItemWall = 1,
    kItemWindow = 2,
    kItemGround = 3,
    kItemRoof = 4,
    kItemBody = 5,
    kItemEquipment = 6,
    kItemLight = 7,
    kItemNewAir = 8,
    kItemInWall = 9,
    kItemFood = 10,
    kItemWater = 11,
    kItemAirInflitrated = 12,
};

bool IsLoadItemKind(int style);

// Orientation text to index 0..7 ("EAST" 0 ... "SOUTHEAST" 7); any other text gives 0.
int DirectionIndex(const QString& direction);

class CParameterWall : public CParameterBase {
public:
    CParameterWall() { m_nStyle = kItemWall; }
    void Calculate() override;
    QString m_szArea, m_szK, m_szDirection;
};

class CParameterWindow : public CParameterBase {
public:
    CParameterWindow() { m_nStyle = kItemWindow; }
    void Calculate() override;
    QString m_szArea, m_szK, m_szDirection, m_szInShadeCo;
};

class CParameterGround : public CParameterBase {
public:
    CParameterGround() { m_nStyle = kItemGround; }
    void Calculate() override;
    QString m_szArea, m_szK, m_szWinterDifferentTemp, m_szSummerDifferentTemp;
};

class CParameterRoof : public CParameterBase {
public:
    CParameterRoof() { m_nStyle = kItemRoof; }
    void Calculate() override;
    QString m_szArea, m_szK;
};

// People, equipment and lighting follow an hourly schedule in per cent (100 = all present).
// A new item is fully present every hour until its creator fills the schedule.
class CScheduledLoadItem : public CParameterBase {
public:
    CScheduledLoadItem();
    double m_dbTime[kHoursPerDay];
};

class CParameterBody : public CScheduledLoadItem {
public:
    CParameterBody() { m_nStyle = kItemBody; }
    void Calculate() override;
    QString m_szBodyCount;
};

class CParameterEquipment : public CScheduledLoadItem {
public:
    CParameterEquipment() { m_nStyle = kItemEquipment; }
    void Calculate() override;
    QString m_szPower;
};

class CParameterLight : public CScheduledLoadItem {
public:
    CParameterLight() { m_nStyle = kItemLight; }
    void Calculate() override;
    QString m_szPower;
};

class CParameterNewAir : public CParameterBase {
public:
    CParameterNewAir() { m_nStyle = kItemNewAir; }
    void Calculate() override;
    virtual void CalculateSensible();
    QString m_szFrequencyHourly;
};

class CParameterInWall : public CParameterBase {
public:
    CParameterInWall() { m_nStyle = kItemInWall; }
    void Calculate() override;
    QString m_szArea, m_szK, m_szWinterDifferentTemp, m_szSummerDifferentTemp;
};

class CParameterFood : public CParameterBase {
public:
    CParameterFood() { m_nStyle = kItemFood; }
    void Calculate() override;
    virtual void CalculateSensible();
    QString m_szPeopleNum, m_szSensibleHeat, m_szPrecentCo;
};

class CParameterWater : public CParameterBase {
public:
    CParameterWater() { m_nStyle = kItemWater; }
    void Calculate() override;
    QString m_szArea, m_szK;
};

class CParameterAirInflitrated : public CParameterBase {
public:
    CParameterAirInflitrated() { m_nStyle = kItemAirInflitrated; }
    void Calculate() override;
    virtual void CalculateSensible();
    QString m_szHourPeople, m_szInflitratedAirVolumn, m_szFrequencyHourly;
};

// A new, empty item of the kind, or null for a code outside 1 to 12.
CParameterBase* CreateLoadItem(int style);

// A new item of the same kind with the inputs and schedule of the source, results cleared,
// owned by the room; null for an unknown kind.
CParameterBase* DuplicateLoadItem(const CParameterBase& source, CRoom* room);

// The input texts of an item with their keys, in the order the project file holds them.
struct LoadItemInput {
    const char* key;
    QString* text;
};
QList<LoadItemInput> LoadItemInputs(CParameterBase& item);

// The hourly schedule of people, equipment and lighting items; null for the other kinds.
double* LoadItemSchedule(CParameterBase& item);
