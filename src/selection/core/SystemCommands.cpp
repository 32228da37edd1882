#include "selection/core/SystemCommands.h"

#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "model/project/Project.h"
#include "model/project/RowData.h"
#include "model/systems/ProjectSystemList.h"
#include "model/systems/SystemFocus.h"
#include "model/systems/UnitSystem.h"
#include "platform/NumberText.h"
#include "selection/core/SeriesChoice.h"
#include "selection/core/SystemSeries.h"

#include <algorithm>

namespace {
// The row takes the other row's unit choice; it keeps its room, its place in the room and the
// room's count.
void PasteRow(const CRowData& from, CRowData& to)
{
    CRoom* room = to.m_Unit.m_pRoom;
    to.m_szIUStyle = from.m_szIUStyle;
    to.m_Unit.CopyFrom(from.m_Unit);
    to.m_Unit.m_pRoom = room;
    to.m_szTemperature = from.m_szTemperature;
    to.m_szRH = from.m_szRH;
}

void PasteEquipment(const CUnitSystem& copied, CUnitSystem& target)
{
    target.m_OutUnit.CopyFromOutUnit(copied.m_OutUnit);
    target.m_nSystemStyle = copied.m_nSystemStyle;
    target.m_szContents = copied.m_szContents;
    target.m_szRefrigerant = copied.m_szRefrigerant;
    const qsizetype rows = qMin(copied.m_RowList.size(), target.m_RowList.size());
    for (qsizetype i = 0; i < rows; ++i)
        PasteRow(*copied.m_RowList[i], *target.m_RowList[i]);
    target.BuildIndoorSeriesList();
}
} // namespace

QString DefaultSystemName()
{
    const QString base = Translate(QStringLiteral("GROUP"));
    const CProject* project = GetCurrentProject();
    for (int n = 1;; ++n) {
        const QString name = base + FormatC("%d", n);
        bool taken = false;
        if (project)
            for (const CUnitSystem* system : project->m_arSystem)
                taken = taken || system->m_szSystemName.compare(name, Qt::CaseInsensitive) == 0;
        if (!taken)
            return name;
    }
}

CUnitSystem* AddNewSystem(const QString& name, const QString& series, const QString& refrigerant,
                          const CPipeKind& kind)
{
    CProject* project = GetCurrentProject();
    if (!project)
        return nullptr;
    auto* system = new CUnitSystem(kVrfSeries);
    system->m_szSystemName = name;
    system->m_szRefrigerant = system->m_OutUnit.m_szRefrigerant = refrigerant;
    system->m_szContents = system->m_OutUnit.m_szContents = series;
    system->m_bIsThree = kind.m_bIsThree;
    system->m_bIsMP4 = kind.m_bIsMP4;
    project->m_arSystem.append(system);
    RenumberSystems();
    return system;
}

bool CheckSystemName(const QString& name, const CUnitSystem* renamed)
{
    if (name.trimmed().isEmpty()) {
        ShowMessage(Translate(QStringLiteral("System name cannot be blank")));
        return false;
    }
    const CUnitSystem* other = FindSystemByName(name);
    if (other && other != renamed) {
        ShowMessage(Translate(QStringLiteral("System existed")));
        return false;
    }
    return true;
}

bool RenameSystem(CUnitSystem& system, const QString& typed)
{
    const QString name = typed.trimmed();
    if (!CheckSystemName(name, &system))
        return false;
    system.m_szSystemName = name;
    for (CRowData* row : std::as_const(system.m_RowList))
        row->m_szSystemName = name;
    return true;
}

bool SystemHasUnits(const CUnitSystem& system)
{
    if (system.HasDrawing() || !system.m_OutUnit.m_szModel.isEmpty())
        return true;
    return std::any_of(system.m_RowList.cbegin(), system.m_RowList.cend(),
                       [](const CRowData* row) { return !row->m_Unit.m_szModel.isEmpty(); });
}

bool PasteSystem(const CUnitSystem& copied, CUnitSystem& target, bool drawDirect)
{
    if (&copied == &target)
        return false;
    const bool kindsDiffer = copied.m_bIsThree != target.m_bIsThree || copied.m_bIsMP4 != target.m_bIsMP4;
    if (kindsDiffer && (copied.HasDrawing() || target.HasDrawing())) {
        ShowMessage(Translate(QStringLiteral("Can't copy!")));
        return false;
    }
    // The editors let go of their drawing of the target before its nodes and units change and
    // lay it out again after; nodes that go tell them on their own.
    CSystemFocus& focus = GetSystemFocus();
    const bool current = focus.Current() == &target;
    if (current)
        focus.MakeCurrent(nullptr);
    if (drawDirect)
        target.CopyFrom(copied);
    else
        PasteEquipment(copied, target);
    target.m_bIsThree = copied.m_bIsThree;
    target.m_bIsMP4 = copied.m_bIsMP4;
    target.SetCalculated(false);
    if (current)
        focus.MakeCurrent(&target);
    return true;
}

void DeleteSystemOfProject(CUnitSystem* system, bool drawDirect)
{
    CProject* project = GetCurrentProject();
    if (!project || !project->m_arSystem.contains(system))
        return;
    const QList<CRowData*> rows = drawDirect ? system->m_RowList : QList<CRowData*>();
    DeleteSystem(system);
    RenumberSystems();
    for (CRowData* row : rows)
        project->DeleteRow(row);
}
