#pragma once
// The load diagram: a room's cooling load hour by hour (0 to 23) as a bar chart, in the load
// unit the project displays. Closed by its close box or Escape.
#include "shell/widgets/MyDialog.h"

class CBarChart;

class CLoadDiagramDlg : public CMyDialog {
    Q_OBJECT
public:
    // The 24 hourly loads in watts.
    explicit CLoadDiagramDlg(const double (&watts)[24], QWidget* parent = nullptr);

    CBarChart& Chart() const { return *m_pChart; }

private:
    CBarChart* m_pChart;
};
