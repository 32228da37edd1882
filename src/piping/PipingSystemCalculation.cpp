#include "piping/PipingSystemCalculation.h"

#include "diagram/Container.h"
#include "foundation/FileSystemHelpers.h"
#include "model/project/Project.h"
#include "model/systems/PerSystemRecords.h"
#include "model/systems/SystemFocus.h"
#include "model/systems/UnitSystem.h"
#include "piping/DrawEquipmentEditor.h"
#include "piping/SystemState.h"
#include "piping/core/PipingCalculator.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

#include <memory>

namespace {
// A passing run: the system's state after it and its pictures' stamps.
struct PassedRun {
    QByteArray state;
    QList<FileStamp> pictures;
    bool sizedEveryPipe = false;
};

QList<FileStamp> PictureStamps(const CUnitSystem& system)
{
    QString path = GetSystemPicturePath(system);
    const QString vector = path;
    path.chop(4);
    return FileStamps({vector, path + QStringLiteral(".bmp")});
}

QHash<const CUnitSystem*, PassedRun>& PassedRuns()
{
    static CPerSystemRecords<PassedRun> runs;
    return runs.records;
}

bool CalculateIn(CDrawEquipmentEditor& editor, CUnitSystem& system, bool sizePipes)
{
    GetSystemFocus().MakeCurrent(&system);
    editor.SetCurrentSystem(&system);
    return CPipingCalculator(&system, &editor).CalculateSystem(sizePipes ? 1 : 0) == 1;
}

bool Calculate(CUnitSystem& system, bool sizePipes)
{
    if (CDrawEquipmentEditor* editor = GetPipingEditor())
        return CalculateIn(*editor, system, sizePipes);
    // No page yet: an editor of this call's own, never shown, lays the drawing out for the pictures.
    CContainer container;
    CDrawEquipmentEditor editor;
    editor.Create(QRect(0, 0, 800, 600), nullptr, &container);
    const bool passed = CalculateIn(editor, system, sizePipes);
    editor.ResetDrawing();
    return passed;
}
} // namespace

bool CalculateSystemPiping(CUnitSystem& system, bool sizePipes)
{
    const bool passed = Calculate(system, sizePipes);
    const CProject* project = GetCurrentProject();
    // Whatever its messages let run may have deleted it.
    if (!project || !project->m_arSystem.contains(&system))
        return passed;
    // Only a pass is kept: a failure runs again, so that its message is shown again.
    if (passed)
        PassedRuns().insert(&system, PassedRun{SystemState(system), PictureStamps(system), sizePipes});
    else
        PassedRuns().remove(&system);
    return passed;
}

bool HasCurrentPipingVerdict(const CUnitSystem& system, PipingRun kind)
{
    const auto found = PassedRuns().constFind(&system);
    return found != PassedRuns().cend() && (found->sizedEveryPipe || kind == PipingRun::KeepingSizes)
           && system.IsCalculated() && found->pictures == PictureStamps(system)
           && found->state == SystemState(system);
}

bool CheckSystemPiping(CUnitSystem& system)
{
    return HasCurrentPipingVerdict(system) || CalculateSystemPiping(system, false);
}
