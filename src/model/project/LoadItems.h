#pragma once
// The twelve kinds of load item of a room. Every input is kept as the text the user typed;
// Calculate turns the inputs into hourly cooling profiles and a heating-load text.
#include "model/project/ParameterBase.h"

#include <QList>
#include <QVarLengthArray>

#include <cstddef>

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

// Base of the twelve kinds: Calculate reads the item's room and project and calculates in them.
class CLoadItem : public CParameterBase {
public:
    void Calculate() override;
    // A project's items come by the thousand: they share pooled storage of the largest kind's
    // size (other sizes come from the heap).
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);
};

class CParameterWall : public CLoadItem {
public:
    CParameterWall() { m_nStyle = kItemWall; }
    void CalculateIn(const CRoomLoadConditions& conditions) override;
    QString m_szArea, m_szK, m_szDirection;
};

class CParameterWindow : public CLoadItem {
public:
    CParameterWindow() { m_nStyle = kItemWindow; }
    void CalculateIn(const CRoomLoadConditions& conditions) override;
    QString m_szArea, m_szK, m_szDirection, m_szInShadeCo;
};

class CParameterGround : public CLoadItem {
public:
    CParameterGround() { m_nStyle = kItemGround; }
    void CalculateIn(const CRoomLoadConditions& conditions) override;
    QString m_szArea, m_szK, m_szWinterDifferentTemp, m_szSummerDifferentTemp;
};

class CParameterRoof : public CLoadItem {
public:
    CParameterRoof() { m_nStyle = kItemRoof; }
    void CalculateIn(const CRoomLoadConditions& conditions) override;
    QString m_szArea, m_szK;
};

// People, equipment and lighting follow an hourly schedule in per cent (100 = all present).
// A new item is fully present every hour until its creator fills the schedule.
class CScheduledLoadItem : public CLoadItem {
public:
    CScheduledLoadItem();
    double m_dbTime[kHoursPerDay];
};

class CParameterBody : public CScheduledLoadItem {
public:
    CParameterBody() { m_nStyle = kItemBody; }
    void CalculateIn(const CRoomLoadConditions& conditions) override;
    QString m_szBodyCount;
};

class CParameterEquipment : public CScheduledLoadItem {
public:
    CParameterEquipment() { m_nStyle = kItemEquipment; }
    void CalculateIn(const CRoomLoadConditions& conditions) override;
    QString m_szPower;
};

class CParameterLight : public CScheduledLoadItem {
public:
    CParameterLight() { m_nStyle = kItemLight; }
    void CalculateIn(const CRoomLoadConditions& conditions) override;
    QString m_szPower;
};

class CParameterNewAir : public CLoadItem {
public:
    CParameterNewAir() { m_nStyle = kItemNewAir; }
    void CalculateIn(const CRoomLoadConditions& conditions) override;
    virtual void CalculateSensible();
    QString m_szFrequencyHourly;
};

class CParameterInWall : public CLoadItem {
public:
    CParameterInWall() { m_nStyle = kItemInWall; }
    void CalculateIn(const CRoomLoadConditions& conditions) override;
    QString m_szArea, m_szK, m_szWinterDifferentTemp, m_szSummerDifferentTemp;
};

class CParameterFood : public CLoadItem {
public:
    CParameterFood() { m_nStyle = kItemFood; }
    void CalculateIn(const CRoomLoadConditions& conditions) override;
    virtual void CalculateSensible();
    QString m_szPeopleNum, m_szSensibleHeat, m_szPrecentCo;
};

class CParameterWater : public CLoadItem {
public:
    CParameterWater() { m_nStyle = kItemWater; }
    void CalculateIn(const CRoomLoadConditions& conditions) override;
    QString m_szArea, m_szK;
};

class CParameterAirInflitrated : public CLoadItem {
public:
    CParameterAirInflitrated() { m_nStyle = kItemAirInflitrated; }
    void CalculateIn(const CRoomLoadConditions& conditions) override;
    virtual void CalculateSensible();
    QString m_szHourPeople, m_szInflitratedAirVolumn, m_szFrequencyHourly;
};

// A new, empty item of the kind, or null for a code outside 1 to 12.
CParameterBase* CreateLoadItem(int style);

// A new item of the same kind with the inputs and schedule of the source, results cleared,
// owned by the room; null for an unknown kind.
CParameterBase* DuplicateLoadItem(const CParameterBase& source, CRoom* room);

// Starts bringing the items' kind codes, inputs and schedules into the cache before they are read
// one after the other: items live apart in memory, and waiting for each in turn costs more than
// reading it.
void PrefetchLoadItems(const QList<CParameterBase*>& items);
// The same for every byte of the items, profiles too, for a calculation.
void PrefetchWholeLoadItems(const QList<CParameterBase*>& items);

// The input texts of an item with their keys, in the order the project file holds them.
struct LoadItemInput {
    const char* key;
    QString* text;
};
// At most four inputs, kept on the stack.
using LoadItemInputList = QVarLengthArray<LoadItemInput, 4>;
LoadItemInputList LoadItemInputs(CParameterBase& item);

// The hourly schedule of people, equipment and lighting items; null for the other kinds.
double* LoadItemSchedule(CParameterBase& item);
