#pragma once
// The project's refrigerant systems: their place in the project file and the look-ups the pages
// run on them.
#include <QList>
#include <QString>
#include <QStringList>

class CEquipmentMap;
class CNodeView;
class CKeyedTreeWriter;
class CUnitSystem;

// The "UnitSystem" node of the file being written: the number of systems as its own value, then
// "System%d" per system.
void WriteProjectSystems(CKeyedTreeWriter& file, const QList<CUnitSystem*>& systems);
// Replaces the systems by those of the file (read after the rows, which they name by place).
// What was left out of a damaged network or replaced in it is added to `damage`, one line a
// system and reason, the system named. False, with no system left, for counts no file can hold.
bool LoadProjectSystems(const CNodeView& root, QList<CUnitSystem*>& systems, QStringList* damage = nullptr);

// Look-ups on the current project's systems; names compare exactly.
CUnitSystem* FindSystemByName(const QString& name);
int SystemNameExists(const QString& name);
// Takes the system out of the project and deletes it; callers relabel with RenumberSystems.
void DeleteSystem(CUnitSystem* system);
// Labels each system "System%d" with its place in the project.
void RenumberSystems();
// The n-th indoor-unit node over all systems, in project and node order; null past the end.
CEquipmentMap* GetSelectedEquipmentMap(int n);
