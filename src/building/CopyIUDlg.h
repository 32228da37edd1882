#pragma once
// "Copy to...": lists every other indoor-unit row of the project; the rows chosen there take the
// source row's type and model (their rooms, numbers of units, groups and loads stay).
#include "shell/widgets/MyDialog.h"

#include <QList>

class CReportCtrl;
class CRowData;
class QPushButton;

class CCopyIUDlg : public CMyDialog {
    Q_OBJECT
public:
    // source: the row whose unit is copied; it must stay in the project while the dialog lives.
    CCopyIUDlg(CRowData& source, QWidget* parent);

    CReportCtrl& List() const { return *m_pList; }
    // The row a list line stands for.
    CRowData* RowOfLine(int line) const { return m_arRows.value(line); }
    QPushButton& CopyButton() const { return *m_pCopy; }
    // Copies onto the rows selected in the list, in list order; nothing when none is selected.
    void OnCopy();

private:
    CRowData& m_source;
    CReportCtrl* m_pList;
    QPushButton* m_pCopy;
    QList<CRowData*> m_arRows;
};
