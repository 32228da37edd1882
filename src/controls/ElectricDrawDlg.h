#pragma once
// The wiring page: the wiring editor over the whole page, showing the current system. The
// drawing is rebuilt when the step is shown (after the side panel has recalculated every system
// that changed), whenever another system becomes current while the page is shown and when the
// units change; its pictures are written when the page is left.
#include "model/systems/SystemFocus.h"
#include "shell/steps/Step.h"

#include <QWidget>

#include <memory>

class CContainer;
class CElectricDrawEditor;
class CPagesHost;

class CElectricDrawDlg : public QWidget, private CSystemFocusListener {
    Q_OBJECT
public:
    CElectricDrawDlg(CPagesHost& host, QWidget* parent);
    ~CElectricDrawDlg() override;

    CElectricDrawEditor& Editor() const { return *m_pEditor; }

    // The step machine's calls.
    void ApplyLanguageCaptions() {}
    void OnPageShown();
    void OnPageHidden();
    void OnStepShown(Step step);
    // NEXT and the result step: every system's wiring picture is there.
    bool CheckStepComplete();
    void OnLeaveByNext();
    // The display units changed: the drawing and the wiring pictures written take them.
    void OnUnitsChanged();

    // The current system's drawing anew.
    void Rebuild();

private:
    void CurrentSystemChanged(CUnitSystem* system) override;

    std::unique_ptr<CContainer> m_pContainer;
    CElectricDrawEditor* m_pEditor;
    bool m_bShown = false;
};

// The piping calculation of the current system without sizing, then every system of the project
// must have its wiring picture, drawn now where it is missing; false after a message naming the
// first system whose wiring drawing could not be made.
bool CheckWiringDrawingsSaved();
