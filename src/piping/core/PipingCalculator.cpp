/*
 * Runs the piping calculation of one system from its checks to its result lines and pictures.
 * CalculateSystem and OnCalculate each put the checks in their own order and hand them to
 * FirstStop. A stop goes to Refuse, which reports it, deletes the system's pictures and records 0;
 * a clean pass goes to Produce, which sizes, charges, corrects capacities and asks the view for
 * the pictures. The unit maximum and the permitted limits are read during the checks and reused by
 * Produce, so the results quote the same values the checks used.
 */
#include "piping/core/PipingCalculator.h"

#include "foundation/AppFolder.h"
#include "foundation/HexlonCore.h"
#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "model/network/PipeNetwork.h"
#include "model/project/DisplayUnits.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/systems/ProjectSystemList.h"
#include "model/systems/UnitSystem.h"
#include "piping/core/PermittedLimits.h"
#include "piping/core/PipingCalculationView.h"
#include "piping/core/ResultLines.h"
#include "selection/core/SystemReadouts.h"

#include <QFile>

#include <functional>

namespace {
using CheckStep = std::function<PipingCheck()>;

// The conversion tables are read again for every run, so a changed catalogue counts at once.
void ReloadConversionTables()
{
    CLanguage* language = GetLanguageObject();
    CHexlonCore* core = GetHexlonCore();
    if (language && core)
        language->m_Metric.LoadMetricTable(&core->m_Connection);
}

// Each step is called only after the ones before it have passed, so one run reports one stop at
// most and the later catalogue reads are skipped once a check has failed.
PipingCheck FirstStop(std::initializer_list<CheckStep> steps)
{
    for (const CheckStep& step : steps)
        if (PipingCheck stop = step())
            return stop;
    return std::nullopt;
}
} // namespace

int CPipingCalculator::CalculateSystem(int sizePipes)
{
    // Cleared before any early return, so a node from the previous run is never offered as this
    // run's offender.
    m_pOffendingNode = nullptr;
    RenumberSystems();
    ReloadConversionTables();
    if (m_pView)
        m_pView->MarkCalculationStep();
    // Returns without touching the calculated flag; OnCalculate, by contrast, records 0 for a
    // system without nodes.
    if (!m_pSystem || m_pSystem->m_arEquipment.isEmpty())
        return 0;

    CUnitSystem& system = *m_pSystem;
    int maxUnits = 0;
    // Declared outside the steps because they fill it by reference and Produce needs it
    // afterwards; if an earlier check stops the run, the defaults are never used.
    PermittedLimits limits;
    // The fitting test covers MS boxes and the distributor slots in use as well as joints, so
    // NEXT never passes a drawing the "Calculate" command refuses.
    const PipingCheck stop = FirstStop({
        [&] { return CheckDrawingStarted(system); },
        [&] { return CheckPipeLengths(system); },
        [&] { return CheckCollocation(system); },
        [&] { return CheckHeightAgainstLength(system); },
        [&] { return CheckFourWaySupport(system); },
        [&] { return CheckThreePipeSupport(system); },
        [&] {
            maxUnits = system.m_OutUnit.GetMaxIndoorUnitCount();
            return CheckIndoorUnitCount(system, maxUnits);
        },
        [&] { return CheckSeriesShares(system); },
        [&] {
            limits = ReadPermittedLimits(system.m_OutUnit);
            return CheckPermittedLimits(NetworkMeasures::Of(system.m_arEquipment), limits, system.HasMP4Box(),
                                        LengthUnitOf(GetCurrentProject()));
        },
        [&] { return CheckRatioOfSystem(system); },
    });
    if (stop)
        return Refuse(*stop);
    return Produce(sizePipes ? Sizing::All : Sizing::Unsized, Entry::Calculation, maxUnits, limits);
}

void CPipingCalculator::OnCalculate()
{
    m_pOffendingNode = nullptr;
    ReloadConversionTables();
    AutoSaveProject();
    if (!m_pSystem)
        return;
    CUnitSystem& system = *m_pSystem;
    if (system.m_arEquipment.isEmpty()) {
        SetVerdict(0);
        return;
    }
    // The numbering is renewed before the checks, so it is up to date even when the run is
    // refused.
    CPipeNetwork(system.m_arEquipment).NumberNodes();

    int maxUnits = 0;
    PermittedLimits limits;
    const PipingCheck stop = FirstStop({
        [&] { return CheckDrawingStarted(system); },
        [&] { return CheckFourWaySupport(system); },
        [&] { return CheckThreePipeSupport(system); },
        [&] { return CheckPipeLengths(system); },
        [&] { return CheckSeriesShares(system); },
        [&]() -> PipingCheck {
            // A reminder only: the run goes on.
            if (const QString reminder = FourWayReminder(system); !reminder.isEmpty())
                ShowMessage(reminder);
            // Passes even after showing the reminder; a later check can still stop the run.
            return std::nullopt;
        },
        [&] { return CheckCollocation(system); },
        [&] { return CheckHeightAgainstLength(system); },
        [&] {
            maxUnits = system.m_OutUnit.GetMaxIndoorUnitCount();
            return CheckIndoorUnitCount(system, maxUnits);
        },
        [&] {
            limits = ReadPermittedLimits(system.m_OutUnit);
            return CheckPermittedLimits(NetworkMeasures::Of(system.m_arEquipment), limits, system.HasMP4Box(),
                                        LengthUnitOf(GetCurrentProject()));
        },
        [&] { return CheckRatioOfSystem(system); },
    });
    if (stop) {
        Refuse(*stop);
        return;
    }
    Produce(Sizing::All, Entry::Command, maxUnits, limits);
}

int CPipingCalculator::Refuse(const PipingStop& stop)
{
    // The message comes first and is modal, so the old pictures are deleted and the flag drops to
    // 0 only once the user has closed it.
    Report(stop);
    RemoveSystemPictures(*m_pSystem);
    SetVerdict(0);
    return 0;
}

void CPipingCalculator::Report(const PipingStop& stop)
{
    // Set for stops without a node too, which leaves null for GetOffendingNode.
    m_pOffendingNode = stop.node;
    // The message box is modal: the node is singled out first, so the user sees it while reading.
    if (m_pView && stop.node)
        m_pView->ShowOffendingNode(stop.node);
    ShowMessage(stop.message);
}

void CPipingCalculator::SetVerdict(int calculated)
{
    // The system must not be null here; both entry points return earlier when it is.
    m_pSystem->SetCalculated(calculated);
    if (m_pView)
        m_pView->RefreshSystemList();
}

int CPipingCalculator::Produce(Sizing sizing, Entry entry, int maxUnits, const PermittedLimits& limits)
{
    CUnitSystem& system = *m_pSystem;
    // Sizes come before the charge, which is worked out from the liquid pipe diameters.
    SizePipes(sizing);
    const double charge = CalculateAdditionalCharge();

    const QString quantity = IndoorQuantityLine(system.CountIndoorUnits(), maxUnits);
    const QString ratio = CombinationRatioLine(
        system.GetCombinationRatio(), entry == Entry::Command ? RatioLineForm::Command : RatioLineForm::Calculation);
    if (m_pView)
        m_pView->SetSystemManagerTexts(quantity, ratio);

    const bool british = LengthUnitOf(GetCurrentProject()) != 0;
    QStringList lines{quantity, ratio};
    lines << ChargeAndLengthLines(charge, NetworkMeasures::Of(system.m_arEquipment), limits, system.HasMP4Box(),
                                  british);
    // Must precede CapacityLines, which reads the corrected capacities from the outdoor unit.
    CorrectCapacities();
    lines << CapacityLines(system.m_OutUnit, british);
    // Stored before RunComplete, since the view shows these lines from the system.
    system.m_arResultLine = lines;

    // Without its pictures the run is not complete: the reports would show an older drawing.
    const bool pictured = !m_pView || m_pView->RunComplete(system, GetSystemPicturePath(system));
    // Without a view the run counts as complete although no picture is written. With one, a failed
    // write gives 0 while the new sizes and result lines stay in the system.
    SetVerdict(pictured ? 1 : 0);
    return pictured ? 1 : 0;
}

QString GetSystemPicturePath(const CUnitSystem& system)
{
    QString label = system.m_szSystemLabel;
    // A slash left in the label would be read as a folder separator: "1/2" is written as
    // "1_2.svg".
    label.replace('/', '_');
    return GetWritableFolder() + QStringLiteral("/result/image/") + label + QStringLiteral(".svg");
}

void RemoveSystemPictures(const CUnitSystem& system)
{
    QString path = GetSystemPicturePath(system);
    QFile::remove(path);
    // Drops the four characters of ".svg", which the path always ends in, so that the twin's
    // ending can be added. A picture that does not exist is no error, as the results of both
    // removals are ignored.
    path.chop(4);
    QFile::remove(path + QStringLiteral(".bmp"));
}
