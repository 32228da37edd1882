#pragma once
// Look-ups and floor operations on the current project. Names compare exactly.
#include <QHash>
#include <QString>

class CFloor;
class CRoom;
class CRowData;

CFloor* FindFloor(const QString& name);
// The name a floor of that number is given: the translated "Floor" and the number.
QString FloorName(int number);
// Deletes the first floor of that name with its rooms and their rows.
void DeleteFloor(const QString& name);
// Appends a floor with the smallest free number n >= 1, named "Floor" and n.
CFloor* AddFloor();
int FloorNameExists(int number);
// Orders the floors by number, ascending.
void SortFloors();

CRoom* FindRoomInProject(const QString& floorName, const QString& roomNo);
int RoomHasRows(const CRoom* room);
CRowData* FindRowOfRoom(const CRoom* room);
int GetRowIndex(const CRowData* row);
CRowData* FindRowBySystemName(const QString& name);
// The room's 1-based running number over all floors; 0 when it is not found.
int GetRoomNumber(const CRoom* room);
// Every room's running number as GetRoomNumber gives it, counted in one walk.
QHash<const CRoom*, int> NumberRooms();

// Saves to the project's file at a step switch when the save settings ask for it; false only
// when such a save failed.
bool AutoSaveProject();
