#pragma once
// What the building page and its copy and delete dialogs do to the current project's floors and
// rooms. Floors are named by their name and rooms by their number text within their floor, the
// first match winning; a name that finds nothing is skipped. A command that would delete rooms
// or indoor-unit rows refuses, changing nothing, while a piping drawing exists, and drops the
// systems it leaves without rows.
#include <QList>
#include <QString>

class CFloor;
class CProject;
class CRoom;

// A room as the tree and the dialogs name it.
struct RoomName {
    QString floor;  // the floor's name
    QString room;   // the room's number text
};

// Each returns false after the refusal, true otherwise (also when nothing was found).
bool DeleteRooms(CProject& project, const QList<RoomName>& rooms);
bool DeleteFloorNamed(CProject& project, const QString& name);

// Paste Room: the target loses its rows and takes the source's name, area, loads, design
// temperatures, estimate values and items; its number and height stay. Onto itself nothing
// changes.
bool PasteRoom(CProject& project, CRoom& target, const CRoom& source);
// Paste Floor: the target's rooms are replaced by copies of the source's, numbered from the
// target's number. Onto itself nothing changes.
bool PasteFloor(CProject& project, CFloor& target, const CFloor& source);

// Copy Floor To, for one target: its rooms go with their rows (refused while a piping drawing
// exists and it has rooms), then copies of the source's rooms are appended, numbered from the
// target's number, with their names, areas, estimate values, loads and items; their design
// temperatures and height keep the defaults.
bool CopyFloorInto(CProject& project, const CFloor& source, CFloor& target);
// Copy Room To, for one target: the source's texts, design temperatures, height and items; the
// target keeps its number, floor and rows.
void CopyRoomOnto(const CRoom& source, CRoom& target);

// Sort Floor: the floors in their order are numbered 1, 2, ... and named the translated "Floor"
// and their number; the rows follow their floor's new name. Rooms keep their numbers.
void RenumberFloors(CProject& project);
