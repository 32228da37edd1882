/*
 * Moves the project's systems between the project file and a list of owned pointers, and answers
 * look-ups on the current project. Loading first deletes the old systems, then creates an object
 * per entry, fills the objects in parallel and collects what was damaged in file order. A system's
 * label follows its place in the list, so it has to be set again after the list changes. Without a
 * current project the look-ups find nothing, and deleting or renumbering does nothing.
 */
#include "model/systems/ProjectSystemList.h"

#include "platform/NumberText.h"
#include "model/network/EquipmentMap.h"
#include "model/project/Project.h"
#include "model/project/StoredCounts.h"
#include "model/storage/KeyedTreeLists.h"
#include "model/storage/ParallelRead.h"
#include "model/systems/NetworkDamage.h"
#include "model/systems/SystemFocus.h"
#include "model/systems/SystemStorage.h"
#include "model/systems/UnitSystem.h"

#include <algorithm>
#include <vector>

namespace {
const char kSystems[] = "UnitSystem";
const char kSystemPrefix[] = "System";

void Relabel(const QList<CUnitSystem*>& systems)
{
    for (int i = 0; i < systems.size(); ++i)
        systems[i]->m_szSystemLabel = FormatC("System%d", i);
}
} // namespace

void WriteProjectSystems(CKeyedTreeWriter& file, const QList<CUnitSystem*>& systems)
{
    WriteList(file, QLatin1StringView(kSystemPrefix), int(systems.size()),
              [&](int position, QLatin1StringView) { systems[position]->Save(file); });
}

bool LoadProjectSystems(const CNodeView& root, QList<CUnitSystem*>& systems, QStringList* damage)
{
    DeleteSystemList(systems);
    const CNodeView list = root.Child(QByteArrayView(kSystems));
    if (list.IsNull())
        return true;
    const std::optional<std::vector<CNodeView>> entries = EntriesMatchingCount(list, QByteArrayView(kSystemPrefix));
    if (!entries)
        return false;
    // The objects are made and listed before the parallel part, so the workers index a list that
    // no longer changes.
    SystemStorage::Reserve(std::ptrdiff_t(entries->size()));
    // The systems are read side by side, each into its own objects.
    for (size_t i = 0; i < entries->size(); ++i)
        systems.append(new CUnitSystem(-1));
    std::vector<NetworkDamage> found(entries->size());
    // One char per system rather than bool: std::vector<bool> packs several flags into shared
    // storage, which workers could not write side by side.
    std::vector<char> sound(entries->size(), 0);
    ReadInParallel(int(entries->size()), [&](int i) {
        sound[size_t(i)] = systems[i]->Load((*entries)[size_t(i)], &found[size_t(i)]);
    });
    if (std::find(sound.begin(), sound.end(), 0) != sound.end()) {
        DeleteSystemList(systems);
        return false;
    }
    // A null `damage` ends the loop at once. An unnamed system is reported by its place, the first
    // as "System0".
    for (qsizetype i = 0; damage && i < systems.size(); ++i) {
        const QString name = systems[i]->m_szSystemName.isEmpty() ? FormatC("System%d", int(i)) : systems[i]->m_szSystemName;
        for (const QString& text : found[size_t(i)].Texts())
            *damage << name + QStringLiteral(": ") + text;
    }
    if (!entries->empty())
        Relabel(systems);
    return true;
}

CUnitSystem* FindSystemByName(const QString& name)
{
    if (const CProject* project = GetCurrentProject())
        for (CUnitSystem* system : project->m_arSystem)
            if (system->m_szSystemName == name)
                return system;
    return nullptr;
}

int SystemNameExists(const QString& name)
{
    return FindSystemByName(name) ? 1 : 0;
}

void DeleteSystem(CUnitSystem* system)
{
    CProject* project = GetCurrentProject();
    // removeAll gives the number taken out, so a system the project does not hold is neither
    // forgotten nor deleted.
    if (project && project->m_arSystem.removeAll(system)) {
        GetSystemFocus().ForgetSystem(system);
        delete system;
    }
}

void RenumberSystems()
{
    if (const CProject* project = GetCurrentProject())
        Relabel(project->m_arSystem);
}

CEquipmentMap* GetSelectedEquipmentMap(int n)
{
    const CProject* project = GetCurrentProject();
    if (!project || n < 0)
        return nullptr;
    for (const CUnitSystem* system : project->m_arSystem)
        for (CEquipmentMap* node : system->m_arEquipment)
            if (node->m_nStyle == kInUnitNode && n-- == 0)
                return node;
    return nullptr;
}
