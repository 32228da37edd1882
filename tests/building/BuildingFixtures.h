#pragma once
// Builders and read-outs of the current project's building for the building tests.
#include <QList>
#include <QString>
#include <QStringList>

class CProject;
class CRowData;
class CUnitSystem;

// Floors from texts such as "3: 3001 3003": the floor number, then its rooms' numbers; each
// floor is named "Floor" and its number. Rooms carry typed loads of 2000 W and 1500 W.
void BuildFloors(const QStringList& floors);
// The building as "Floor1: 1001 1002 | Floor3: 3001", floors and rooms in the project's order.
QString BuildingText(const CProject& project);
// The rows as "Floor1/1001", in the project's order.
QStringList RowKeys(const CProject& project);
// One row for every room, as the load step's check makes them.
void MakeRows(CProject& project);
// A system holding the rows of the rooms with these number texts; drawn gives it a piping
// drawing (an outdoor-unit node).
CUnitSystem* AddSystem(CProject& project, const QStringList& roomNumbers, bool drawn = false);
// The systems as "System0: 1001 1002 | System1: 2001" by their labels and their rows' rooms.
QString SystemsText(const CProject& project);
