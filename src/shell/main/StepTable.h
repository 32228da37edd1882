#pragma once
// The wizard's steps, each defined once: its page's title and help file, its sub-step bar and
// the bar button that names it, its reached flag, the flag it needs to be entered, its step
// button, whether it shows loads, whether entering it saves, the steps it needs complete, and
// where NEXT and PREVIOUS lead from it on either route (selecting by load, drawing directly).
#include "shell/steps/Step.h"

#include <QList>

class CProject;

// The sub-step bars above the pages; a bar serves one step or several.
enum class StepBar { None, Project, Load, Selection, Drawing, Controllers };

// When a step's page shows figures in the display units (loads, capacities, lengths), and so takes
// a change of them.
enum class ShowsLoads { Never, SelectingByLoad, Always };

// A step whose completion another step needs before it is entered.
struct StepRequirement {
    enum When {
        Always,
        SelectingByLoad,
        // Only when the window is on that step and leaves it for this one.
        WhenLeft,
    };
    Step step;
    When when;
    // Told when the check fails; the page's own check may already have told why.
    const char* failureKey;
};

struct StepDefinition {
    Step step;
    const char* titleKey;     // empty for the pages that carry their own heading
    const char* helpFile;
    StepBar bar;
    int barButton;            // the bar's button that names this step; -1 for none
    bool marksBarButton;      // entering the step marks that button
    int CProject::*reached;   // the project's flag of having reached this step; null for none
    int CProject::*entry;     // the flag without which the step is not entered; null for none
    bool entryWhenDrawingDirectly;  // drawing directly, the step is entered without that flag
    int button;               // the main window's step button; 0 for none
    bool offDrawingRoute;     // drawing directly passes this step by
    ShowsLoads loads;
    bool savesOnEntry;        // entering saves the project at step switches
    bool shownAfresh;         // its page is hidden and shown again whenever it is entered
    StepRequirement needs[3];
    Step next, nextDrawingDirectly;
    Step previous, previousDrawingDirectly;
};

// The steps in order, and one step's definition.
const QList<StepDefinition>& StepTable();
const StepDefinition& DefineStep(Step step);
// The step's place in the wizard's order.
int StepOrder(Step step);

struct BarDefinition {
    StepBar bar;
    // The bar's name in the window, for tests and the geometry report.
    const char* objectName;
    // Captions of the buttons that name no step; the others carry that step's title.
    const char* captions[3];
    int margin;
    // The page marks these buttons itself (after its own work succeeded), not the press.
    bool pageMarksUnnamedButtons;
};
const QList<BarDefinition>& BarTable();
const BarDefinition& DefineBar(StepBar bar);
// The step that names the bar's button; Step::Start for none.
Step StepOfBarButton(StepBar bar, int button);
// Whether the bar serves several steps (its named buttons then lead from one to another).
bool BarIsShared(StepBar bar);
// The step a step button leads to: the first step that has that button.
Step StepOfButton(int button);
// The step buttons, each once, in the order of their steps.
QList<int> StepButtons();
