#pragma once
// What the system manager does to the project's systems, without its window: names, rename,
// paste of equipment and deletion. The current and copied systems are the system focus's.
#include <QString>

class CUnitSystem;
struct CPipeKind;

// The name a new system is offered: the translated "GROUP" followed by the smallest n >= 1 that
// no system is called, compared without regard to case.
QString DefaultSystemName();

// A system's name may be neither blank nor another system's (compared exactly); false after the
// message. The renamed system may keep its own name.
bool CheckSystemName(const QString& name, const CUnitSystem* renamed = nullptr);

// A new VRF system of the series and refrigerant with their pipe kind, appended to the current
// project and labelled with the others; null without a project.
CUnitSystem* AddNewSystem(const QString& name, const QString& series, const QString& refrigerant,
                          const CPipeKind& kind);

// Renames the system and the group of its rows (spaces around the name dropped); false after the
// message when the name is refused.
bool RenameSystem(CUnitSystem& system, const QString& name);

// Whether the system has units a paste would replace: a chosen outdoor or indoor model, or a
// drawing.
bool SystemHasUnits(const CUnitSystem& system);

// Copies the copied system's equipment onto the target. Drawing directly, the target becomes a
// copy of the other system. Otherwise it takes the outdoor unit with its series and, row by row
// as far as both have rows, the unit choices; each row keeps its room, its place in the room and
// the room's count. The pipe kind (three-pipe, four-way distributors) goes with the equipment:
// when the kinds differ and either system has a drawing, "Can't copy!" is shown, nothing changes
// and false is returned. The editors drop what they draw of the target first and, when it is the
// current system, draw it again after. The target's calculation is out of date afterwards.
bool PasteSystem(const CUnitSystem& copied, CUnitSystem& target, bool drawDirect);

// Deletes the system and labels the others again. Drawing directly, the rows of its drawn indoor
// units go with it.
void DeleteSystemOfProject(CUnitSystem* system, bool drawDirect);
