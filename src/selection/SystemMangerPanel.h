#pragma once
// The system manager as the main window's side panel, shown at the piping and wiring steps.
#include "shell/steps/Step.h"

#include <QList>

class CPagesHost;
class CStepPage;
class QWidget;

// The steps at which the panel is shown.
inline const QList<Step> kSystemManagerSteps = {Step::PipingDrawing, Step::Wiring};

CStepPage* CreateSystemMangerPanel(CPagesHost& host, QWidget* parent);
