#pragma once
// One indoor unit placed in a room: the room's loads shared out to it, the model chosen for it
// and the refrigerant system (group) it belongs to. The project's row list owns every row.
#include "model/units/Unit.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class CFloor;
class CProject;
class CRoom;
class CKeyedTreeWriter;
class CNodeView;
template <typename Owner>
class CKeyTable;

// What a row's check reads of its room: its loads of the method in force (W) and the total
// cooling capacity of its units (kW). Read once for all the rows of a room.
struct CRoomLoadFigures {
    double cool = 0.0;
    double sensible = 0.0;
    double heat = 0.0;
    double coolCapacity = 0.0;
};
CRoomLoadFigures ReadRoomLoadFigures(const CRoom& room);

class CRowData {
public:
    CRowData() = default;
    virtual ~CRowData() = default;
    // A project's rows come by the thousand: pooled storage (SlotPool.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);
    // Copies the texts, the position and the unit; the room stays.
    virtual CRowData& CopyFrom(const CRowData& other);
    // What the project file holds of a row and what CopyFrom takes.
    static const CKeyTable<CRowData>& Keys();

    // The room's wet-bulb design temperature, or the row's own temperature without a room.
    double GetIndoorTemperature() const;
    // Takes the room's place and loads. The row keeps the room's number text (not its name):
    // that is how a reopened project finds the row's room again.
    void TakeRoomFigures(const CRoom& room);
    // The other row's unit choice: its type, and its unit's model, series, type, refrigerant,
    // kind and capacities. This row keeps its room (its unit serves it), count, group and loads.
    void CopyUnitChoiceFrom(const CRowData& other);
    // Model, series and type are all given.
    bool HasUnitChoice() const;
    // Refreshes the row's loads from its room and judges the capacity: 1 fails, 0 passes.
    int CheckAgainstLoad();
    // The same against the room's load texts as they stand, without calculating the room again.
    int CheckAgainstRoomLoads();
    // The same with the figures of the row's room already read.
    int CheckAgainstRoomLoads(const CRoomLoadFigures& room);

    CRoom* m_pRoom = nullptr;
    QString m_szSystemName;
    QString m_szFloorName;
    QString m_szRoomName = QStringLiteral("Room1");
    QString m_szNoofIU;
    QString m_szCoolLoad;
    QString m_szHeatLoad;
    QString m_szSCoolLoad;
    QString m_szIUStyle;
    int m_nRowNo = 1;
    CUnit m_Unit;
    QString m_szRoomArea;
    QString m_szUnitCoolLoad;
    QString m_szUnitHeatLoad;
    QString m_szTemperature;
    QString m_szRH;
};

// How lists name a row: "1001" for the one row of room 1001, "1001-2" for the second of several,
// empty for a row without room.
QString RowRoomLabel(const CRowData& row);

// Rows in the project file.
// The rows' list node in the project file being written.
void SaveProjectRowList(CKeyedTreeWriter& file, const QList<CRowData*>& rows);
// Reads each node's row into the place of the same position, not yet joined to its room.
// Touches nothing but the rows it makes, so parts of the list can be read side by side.
void ReadProjectRows(std::span<const CNodeView> nodes, std::span<std::unique_ptr<CRowData>> rows);
// A floor's rooms by room number text, each number's first room. The numbers are viewed in the
// rooms, which must stay as they are while it is used.
using CFloorRoomNumbers = QHash<QStringView, CRoom*>;
CFloorRoomNumbers FloorRoomNumbers(const CFloor& floor);
// Joins each row to its room, the first of its floor name and room number text in floor and
// room order as FindRoomInProject finds it, and appends the rows to the project's list in order.
// `floorRooms` holds FloorRoomNumbers of each of the project's floors, in the project's order.
void AddLoadedRows(CProject& project, std::vector<std::unique_ptr<CRowData>> rows,
                   const std::vector<CFloorRoomNumbers>& floorRooms);
void ClearProjectRowList();

// Position of the first row whose unit has no model; -1 when every row has one.
int FindRowWithoutModel();
// 1 when every row passes its load check; 0 at the first that fails. Each room is calculated
// once, however many rows it has.
int CheckAllRowsAgainstLoad();
// Calculates every room that has rows once, on one set of conditions.
void CalculateEveryRowRoom(CProject& project);
// Calculates every room that has rows once, then checks every row against its room's loads;
// the verdicts in list order, 1 for a row that fails.
QList<int> CheckEveryRowAgainstLoad(CProject& project);
// Takes the first row embedding the unit out of the project's list, without deleting it.
void RemoveProjectRowOfUnit(const CUnit* unit);
// 1 when a system of the current project has the row's unit as an indoor unit of its piping.
int RowIsPiped(const CRowData& row);
