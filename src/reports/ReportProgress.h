#pragma once
// The "Printing" progress window over a report being written: modal, without Cancel, since a
// report never stops half-way.
#include "reports/core/ReportStep.h"

#include <QProgressDialog>

class CReportProgress {
public:
    CReportProgress(int steps, QWidget* owner);
    // Advances the window by one and lets it paint.
    ReportStep Step();

private:
    QProgressDialog m_Dialog;
};
