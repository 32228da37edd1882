#include "model/systems/MaterialTotal.h"

#include "model/project/Project.h"
#include "model/systems/UnitSystem.h"

namespace {
// New names stand in the order they are first met.
template <typename Entry>
void MergeParts(QList<Entry*>& total, const QList<Entry*>& system)
{
    for (const Entry* entry : system)
        AddCountedPart(total, entry->m_szName, entry->m_nCount);
}

template <typename Entry>
void DropUncounted(QList<Entry*>& entries)
{
    for (int i = 0; i < entries.size();) {
        if (entries[i]->m_nCount == 0)
            delete entries.takeAt(i);
        else
            ++i;
    }
}
} // namespace

void CMaterialTotal::AddPipeEntry(const CGasPipe& pipe)
{
    for (const CGasPipe* entry : std::as_const(m_arPipe))
        if (entry->m_szSize == pipe.m_szSize)
            return;
    m_arPipe.append(new CGasPipe(pipe.m_szSize, 0.0));
}

void CMaterialTotal::AddPipeLength(const CGasPipe& pipe)
{
    for (CGasPipe* entry : std::as_const(m_arPipe))
        if (entry->m_szSize == pipe.m_szSize)
            entry->m_dbLength += pipe.m_dbLength;
}

void CMaterialTotal::AddUnitEntry(const CMUnit& unit)
{
    if (!HasUnitEntry(m_arUnit, unit))
        m_arUnit.append(NewUnitEntry(unit, unit.m_szKind));
}

void CMaterialTotal::AddUnitCount(const CMUnit& unit)
{
    // One model sold in two series is two lines; each keeps its own count.
    for (CMUnit* entry : std::as_const(m_arUnit))
        if (entry->SameUnit(unit.m_szModel, unit.m_szProductName, unit.m_szContents, unit.m_szRefrigerant))
            entry->m_nCount += unit.m_nCount;
}

int CMaterialTotal::Rebuild(const QList<CUnitSystem*>& systems)
{
    Clear();
    for (CUnitSystem* system : systems) {
        CMaterial& list = system->m_Material;
        list.BuildMaterialList();
        for (const CMUnit* unit : std::as_const(list.m_arUnit))
            AddUnitEntry(*unit);
        for (const CMUnit* unit : std::as_const(list.m_arUnit))
            AddUnitCount(*unit);
        MergeParts(m_arBranch, list.m_arBranch);
        for (const CGasPipe* pipe : std::as_const(list.m_arPipe))
            AddPipeEntry(*pipe);
        for (const CGasPipe* pipe : std::as_const(list.m_arPipe))
            AddPipeLength(*pipe);
        MergeParts(m_arMSBox, list.m_arMSBox);
        MergeParts(m_arMP4, list.m_arMP4);
    }
    DropUncounted(m_arBranch);
    for (int i = 0; i < m_arPipe.size();) {
        if (m_arPipe[i]->m_dbLength == 0.0)
            delete m_arPipe.takeAt(i);
        else
            ++i;
    }
    DropUncounted(m_arMSBox);
    DropUncounted(m_arMP4);
    return int(m_arPipe.size() + m_arBranch.size() + m_arUnit.size() + m_arMSBox.size() + m_arMP4.size());
}

int CMaterialTotal::Rebuild()
{
    const CProject* project = GetCurrentProject();
    return Rebuild(project ? project->m_arSystem : QList<CUnitSystem*>());
}
