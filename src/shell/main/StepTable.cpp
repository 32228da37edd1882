/*
 * Holds the wizard as two constant tables, one row for each step and one for each sub-step bar,
 * and answers lookups by scanning them. Each table is built at its first use and stays for the
 * life of the program, so the references handed out remain valid. The order of the step rows
 * carries meaning: it gives StepOrder its numbers and decides which step a shared step button
 * leads to. A lookup that finds nothing falls back to Step::Start or to a table's first row, so
 * callers test for Start instead of an error.
 */
#include "shell/main/StepTable.h"

#include "model/project/Project.h"
#include "shell/main/HexlonDlg.h"

namespace {
// Bar buttons count from 0, so a row with this value matches none of them.
constexpr int kNoButton = -1;
using R = StepRequirement;
// As a NEXT or PREVIOUS target, Start sends the window back to the start page.
constexpr Step S = Step::Start;
} // namespace

// Rows are filled by position. The two flag members next to each other, reached and then entry,
// have the same type, so swapping them still compiles. Requirements not listed are zeroed, and the
// walk over them ends at the first whose step is Start, which relies on Start being the enum's
// zero value. Drawing directly leads from Project to PipingDrawing and never passes Grouping; End
// asks for the grouping flag, so its row lets that route in without it.
const QList<StepDefinition>& StepTable()
{
    // clang-format off
    static const QList<StepDefinition> table = {
        {Step::Start, "", "", StepBar::None, kNoButton, false, nullptr, nullptr, false, 0, false,
         ShowsLoads::Never, false, false, {}, S, S, S, S},
        {Step::Project, "Project Information Setting", "Project.html", StepBar::Project, 0, false,
         nullptr, nullptr, false, CHexlonDlg::IDC_PROJECT, false, ShowsLoads::Never, false, false, {},
         Step::Load, Step::PipingDrawing, S, S},
        {Step::Load, "Room Load Calculation", "Load Calculation.html", StepBar::Load, 2, false,
         &CProject::m_bLoad, &CProject::m_bLoad, false, CHexlonDlg::IDC_LOAD, false, ShowsLoads::SelectingByLoad,
         true, false, {}, Step::Selection, Step::Selection, Step::Project, Step::Project},
        {Step::Selection, "IU Selection", "IU Selection.html", StepBar::Selection, 0, true,
         &CProject::m_bSelect, &CProject::m_bSelect, false, CHexlonDlg::IDC_SELECTION, true,
         ShowsLoads::SelectingByLoad, true, false, {{Step::Load, R::Always, nullptr}},
         Step::Grouping, Step::Grouping, Step::Load, Step::Load},
        {Step::Grouping, "IU Grouping", "IU Grouping.html", StepBar::Selection, 1, true,
         &CProject::m_bIUGroup, &CProject::m_bIUGroup, false, CHexlonDlg::IDC_SELECTION, true,
         ShowsLoads::SelectingByLoad, true, false, {}, Step::OutdoorUnits, Step::OutdoorUnits,
         Step::Selection, Step::Selection},
        // Outdoor units need the grouping, not their own flag.
        {Step::OutdoorUnits, "OutDoor Unit", "OU Selection.html", StepBar::Selection, 2, true,
         &CProject::m_bOUSelect, &CProject::m_bIUGroup, false, CHexlonDlg::IDC_SELECTION, true,
         ShowsLoads::SelectingByLoad, true, false, {}, Step::PipingDrawing, Step::PipingDrawing,
         Step::Grouping, Step::Grouping},
        {Step::PipingDrawing, "Refrigerant Piping Drawing", "Piping Drawing.html",
         StepBar::Drawing, 0, false, &CProject::m_bPipeDraw, &CProject::m_bPipeDraw, false,
         CHexlonDlg::IDC_PIPING, false, ShowsLoads::Always, true, false,
         {{Step::Selection, R::WhenLeft, nullptr}, {Step::Grouping, R::WhenLeft, nullptr},
          {Step::OutdoorUnits, R::SelectingByLoad, nullptr}},
         Step::Controllers, Step::Controllers, Step::OutdoorUnits, Step::Project},
        {Step::Controllers, "Controller Selection", "Controller.html", StepBar::Controllers, 0, true,
         &CProject::m_bControlSelct, &CProject::m_bControlSelct, false, CHexlonDlg::IDC_CONTROLLER, false,
         ShowsLoads::Never, false, false, {}, Step::Wiring, Step::Wiring, Step::PipingDrawing, Step::PipingDrawing},
        {Step::Wiring, "Electrical Drawing", "ElectricalDrawing.html", StepBar::Controllers, 2, true,
         &CProject::m_bElectricDraw, &CProject::m_bElectricDraw, false, CHexlonDlg::IDC_CONTROLLER, false,
         ShowsLoads::Always, true, false, {}, Step::Result, Step::Result, Step::Controllers, Step::Controllers},
        // The result page writes its report when it is shown; it needs the controllers' flag.
        {Step::Result, "RESULT", "Result.html", StepBar::None, kNoButton,
         false, &CProject::m_bResult, &CProject::m_bControlSelct, false, CHexlonDlg::IDC_RESULT, false,
         ShowsLoads::Always, false, true,
         {{Step::PipingDrawing, R::Always, "Pls check drawing page."}, {Step::Wiring, R::Always, nullptr}},
         Step::End, Step::End, Step::Wiring, Step::Wiring},
        // The end page carries its own heading.
        {Step::End, "", "complete.html", StepBar::None, kNoButton, false, &CProject::m_bEnd,
         &CProject::m_bIUGroup, true, 0, false, ShowsLoads::Never, true, false, {}, S, S, Step::Result,
         Step::Result},
    };
    // clang-format on
    return table;
}

const StepDefinition& DefineStep(Step step)
{
    for (const StepDefinition& definition : StepTable())
        if (definition.step == step)
            return definition;
    // A step without a row gets the definition of Start, the first row.
    return StepTable().first();
}

int StepOrder(Step step)
{
    // The index is the order: Project gives 1, Load 2 and PipingDrawing 6, so a greater number
    // means further on. An unknown step gives 0, the same as Start.
    for (int i = 0; i < StepTable().size(); ++i)
        if (StepTable()[i].step == step)
            return i;
    return 0;
}

const QList<BarDefinition>& BarTable()
{
    // A null caption belongs exactly where a step row names that button of the bar. Load has its
    // null at index 2 because the Load step has barButton 2; Selection has three because its
    // buttons 0, 1 and 2 each name a step. Moving a step to another button means changing both
    // tables.
    static const QList<BarDefinition> table = {
        {StepBar::Project, "CSelectProjectDlg",
         {nullptr, "Meteorological Information Setting", "Select Selection Method"}, 0, false},
        {StepBar::Load, "CSelectLoadDlg", {"Establish Project Floor", "Establish Project Room", nullptr}, 10, false},
        {StepBar::Selection, "CSelectionDlg", {nullptr, nullptr, nullptr}, 10, false},
        {StepBar::Drawing, "CSelectionDrawDlg", {nullptr, "Piping Calculation", "Piping Drawing Print"}, 10, true},
        {StepBar::Controllers, "CSelectControlDlg", {nullptr, "Control System Stat", nullptr}, 10, false},
    };
    return table;
}

const BarDefinition& DefineBar(StepBar bar)
{
    for (const BarDefinition& definition : BarTable())
        if (definition.bar == bar)
            return definition;
    // StepBar::None has no row and would get the Project bar's definition, so a caller that may
    // hold None has to rule it out first.
    return BarTable().first();
}

Step StepOfBarButton(StepBar bar, int button)
{
    // On the Controllers bar button 0 gives Controllers and button 2 gives Wiring, while button 1
    // names no step and gives Start. None is ruled out because several steps have no bar and would
    // otherwise count as sharing one.
    for (const StepDefinition& definition : StepTable())
        if (bar != StepBar::None && definition.bar == bar && definition.barButton == button)
            return definition.step;
    return Step::Start;
}

bool BarIsShared(StepBar bar)
{
    // Selection serves three steps and Controllers two, so both are shared; Project, Load and
    // Drawing serve one each.
    int steps = 0;
    for (const StepDefinition& definition : StepTable())
        if (bar != StepBar::None && definition.bar == bar)
            ++steps;
    return steps > 1;
}

Step StepOfButton(int button)
{
    // The first match wins: Selection, Grouping and OutdoorUnits all carry IDC_SELECTION, and that
    // button leads to Selection. Button 0 is ruled out because it marks steps without a button.
    for (const StepDefinition& definition : StepTable())
        if (button != 0 && definition.button == button)
            return definition.step;
    return Step::Start;
}

QList<int> StepButtons()
{
    QList<int> buttons;
    // The contains test drops the repeats, so the three rows with IDC_SELECTION add one entry, at
    // the place of the first.
    for (const StepDefinition& definition : StepTable())
        if (definition.button != 0 && !buttons.contains(definition.button))
            buttons.append(definition.button);
    return buttons;
}
