#pragma once
// One room of a floor: its design conditions, its load items (owned) and the indoor-unit rows
// that serve it (listed only; the project's row list owns them).
#include "model/project/ParameterBase.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <cstddef>
#include <memory>
#include <mutex>

class CFloor;
class CRowData;
class CUnit;
class CKeyedTreeWriter;
class CNodeView;
struct CSharedFileBytes;
class CProject;
class CProjectLoadConditions;
template <typename Owner>
class CKeyTable;

class CRoom : public CParameterBase {
public:
    CRoom();
    ~CRoom() override;
    CRoom(const CRoom&) = delete;
    CRoom& operator=(const CRoom&) = delete;
    // A project's rooms come by the thousand: pooled storage (SlotPool.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);

    // Detailed mode: the peak of the summed item profiles; estimate mode: area × index, or the
    // typed load, or the items' result for a room with items and no estimate.
    void Calculate() override;
    // The same with the project's figures already read.
    void CalculateFor(const CProjectLoadConditions& conditions);
    // Whether the room's figures come from its load items under the project's method: always in
    // detailed mode; estimating, only for a room with items given neither a typed load nor an
    // estimate.
    bool LoadsFromItems(const CProject* project) const;
    // The sensible cooling load (W) of the current project's method: the items' while they give
    // the room's figures, else none. m_szSensibleLoad keeps the items' figure under the other
    // method (and in the file), so that going back to the items shows it again.
    double GetSensibleLoad() const;
    // Takes the other room's texts and duplicates of its items; keeps this room's number,
    // height, floor and rows. Onto itself it changes nothing.
    void CopyRoomFrom(const CRoom& other);
    // The room's keys in the project file and what CopyRoomFrom takes.
    static const CKeyTable<CRoom>& Keys();

    // Sums of the unit capacities (kW) over the rows listed for the room, each row once.
    double GetCoolCapacity() const;
    double GetHeatCapacity() const;
    // 1-based position of the first row holding the unit; 1 when none does.
    int GetRowNumber(const CUnit* unit) const;
    void ClearRowList();
    // The room's load items, owned. A room read from a file reads its items when they are first
    // asked for: most rooms' are not needed soon after opening. Any thread may ask, several at
    // once.
    QList<CParameterBase*>& Items();
    const QList<CParameterBase*>& Items() const;
    // Removes and deletes an item of this room; an item not in the list is left alone.
    void RemoveItem(CParameterBase* item);
    // Appends an item and makes this room its owner.
    void AddItem(CParameterBase* item);

    // The room's node in the project file being written, the text as its value.
    void SaveRoom(CKeyedTreeWriter& file, QLatin1StringView text) const;
    // False when the node holds an unsound count (a damaged file). Items left out or given the
    // default schedule are named in `told`, one translated line for each kind of damage. `shared`
    // is a copy of file bytes holding the node, made once for several rooms, whose items then
    // keep their bytes in it instead of in a copy of their own.
    bool LoadRoom(const CNodeView& node, QStringList* told = nullptr, const CSharedFileBytes* shared = nullptr);

    CFloor* m_pFloor = nullptr;
    int m_nRoomNo = 0;
    QString m_szRoomNo;
    QString m_szRoomName;
    QString m_szArea;
    QString m_szWetTemp = QStringLiteral("18");
    QString m_szDryTemp = QStringLiteral("20");
    QString m_szHeight = QStringLiteral("3.0");
    int m_bLoadCalculate = 1;
    QString m_szIndex = QStringLiteral("0");
    QString m_szEstimateArea = QStringLiteral("0");
    QString m_szHeatIndex;
    QList<CRowData*> m_RowList;

private:
    // The items' node of the file the room was read from, kept until they are first asked for.
    struct StoredItems {
        QByteArray bytes; // holding the node, from `offset` on
        qsizetype offset = 0;
        qsizetype size = 0;
        QString language; // the texts' language when the file was read
        std::once_flag read;
    };
    void ReadStoredItems();
    // Appends the items of the "Detail" node; false when their count is not sound.
    bool ReadItems(const CNodeView& detail, QStringList* told = nullptr);
    void DeleteItems();

    QList<CParameterBase*> m_ParameterList;
    std::unique_ptr<StoredItems> m_storedItems;
};
