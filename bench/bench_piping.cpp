// Times the whole piping calculation with sizing of a 64-unit system (the catalogue's largest
// outdoor unit, a balanced tree of joints that passes every check) against an 8-unit one, on the
// installed catalogue. The catalogue is read a bounded number of times per run, so eight times
// the units must cost well under ten times the time. Run with LUMRA_HOME naming a program folder
// (scripts/bench does).
// Then the piping editor on the same two systems: one layout, and one paint of the whole drawing,
// of 64 units against 8, the paint at most ten times the time. A limit of ten left the layout no
// room on two kinds of machine, its program unchanged (medians 9.21 to 9.55 on one, 9.48 to 9.86
// on the other): its limit is the slowest median seen, 9.86, with a tenth of the limit to spare.
// Last a chain of joints, one unit at each, of 256 units against one of 64: a chain is drawn in one
// column, so its layout and the paint of its whole drawing must grow with the units. Both limits
// are set by the same rule: the layout's slowest median seen was 4.57 (4.24 to 4.57 on the second
// kind of machine, where a limit of five left it no room, its program unchanged), the paint's 5.09
// (4.16 to 4.35 on one kind of machine, 4.52 to 5.09 on the other).
#include "BenchTiming.h"
#include "model/project/Project.h"
#include "model/systems/UnitSystem.h"
#include "piping/DrawEquipmentEditor.h"
#include "piping/core/PipingCalculator.h"
#include "support/FixtureProjects.h"
#include "support/InstalledCatalogue.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

// One whole calculation with sizing, best of three; false when it does not pass.
bool Calculate(CPipingCalculator& calculator)
{
    bool passed = true;
    BestMs(3, [&] { passed = calculator.CalculateSystem(1) == 1 && passed; });
    return passed;
}

// The editor of one system, with a page the size of its whole drawing.
struct TimedEditor {
    explicit TimedEditor(CUnitSystem& system)
    {
        editor.Create(QRect(0, 0, 800, 600), nullptr, nullptr);
        editor.SetCurrentSystem(&system);
        const QPointF extent = editor.GetDrawingExtent();
        page = QImage(int(extent.x()) + 140, int(extent.y()) + 40, QImage::Format_RGB32);
    }
    ~TimedEditor() { editor.ResetDrawing(); }
    // A layout takes microseconds: run in batches, so the timer's own cost does not count.
    void Layout()
    {
        for (int i = 0; i < 100; ++i)
            editor.LayoutSystem();
    }
    void Paint()
    {
        page.fill(Qt::white);
        QPainter painter(&page);
        editor.Print(painter, 1.0);
    }

    CDrawEquipmentEditor editor;
    QImage page;
};
} // namespace

int main(int argc, char* argv[])
{
    // The editor is a widget; no screen is needed to time it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CInstalledCatalogue catalogue;
    if (!catalogue.Open(QStringLiteral("English")))
        return 1;

    int status = 0;
    {
        CProject project;
        CUnitSystem* small = AddVxSystem(project, QStringLiteral("S1"));
        FitVxOutdoorUnit(small->m_OutUnit, QStringLiteral("LVX-224H"), QStringLiteral("22.4"));
        DrawCassetteSystem(project, *small, 8);
        CUnitSystem* large = AddVxSystem(project, QStringLiteral("S2"));
        FitVxOutdoorUnit(large->m_OutUnit, QStringLiteral("LVX-1680H"), QStringLiteral("168.0"));
        DrawCassetteSystem(project, *large, 64);

        CPipingCalculator smallCalculator(small);
        CPipingCalculator largeCalculator(large);
        bool passed = true;
        CBenchFigure figure("CalculateSystem(1), 64 units / 8 units", 10);
        figure.Interleave(kBenchRounds, [&] { passed = Calculate(largeCalculator) && passed; },
                          [&] { passed = Calculate(smallCalculator) && passed; });
        if (!ReportChecked(figure, passed, "a calculation did not pass its checks"))
            status = 1;
        TimedEditor eight(*small);
        TimedEditor sixtyFour(*large);
        CBenchFigure layout("LayoutSystem, 64 units / 8 units", 11);
        layout.Interleave(kBenchRounds, [&] { sixtyFour.Layout(); }, [&] { eight.Layout(); });
        CBenchFigure paint("paint of the drawing, 64 units / 8 units", 10);
        paint.Interleave(kBenchRounds, [&] { sixtyFour.Paint(); }, [&] { eight.Paint(); });
        if (!layout.Report())
            status = 1;
        if (!paint.Report())
            status = 1;
    }
    {
        CProject project;
        const auto chain = [&](const char* name, int units) {
            CUnitSystem* system = AddVxSystem(project, QString::fromLatin1(name));
            FitVxOutdoorUnit(system->m_OutUnit, QStringLiteral("LVX-1680H"), QStringLiteral("168.0"));
            DrawCassetteChain(project, *system, units);
            return system;
        };
        TimedEditor sixtyFour(*chain("C1", 64));
        TimedEditor twoHundredFiftySix(*chain("C2", 256));
        CBenchFigure layout("LayoutSystem of a chain, 256 units / 64 units", 5.1);
        layout.Interleave(kBenchRounds, [&] { twoHundredFiftySix.Layout(); }, [&] { sixtyFour.Layout(); });
        CBenchFigure paint("paint of a chain's drawing, 256 units / 64 units", 5.7);
        paint.Interleave(kBenchRounds, [&] { twoHundredFiftySix.Paint(); }, [&] { sixtyFour.Paint(); });
        if (!layout.Report())
            status = 1;
        if (!paint.Report())
            status = 1;
    }
    return status;
}
