#pragma once
// Step 5: every indoor-unit row of the project in one grid with its group, the refrigerant
// system it belongs to. "GROUP BY" regroups every row at once (by room, by floor, all in one,
// none); a group cell takes a typed group; the right button moves a row into a new group. The
// systems follow the groups after every change.
#include "selection/core/GroupingLines.h"
#include "selection/core/ShownRowLines.h"
#include "selection/core/SystemGrouping.h"

#include <QWidget>

class CGridCtrl;
class CPagesHost;
class QLabel;
class QMenu;
class QPushButton;

class CIUGroupDlg : public QWidget {
    Q_OBJECT
public:
    // Command ids of the two pop-up menus, kept as their actions' data.
    enum Command { ID_BY_ROOM = 213, ID_BY_FLOOR = 32789, ID_GROUP_ALL = 32790, ID_UNGROUP_ALL = 32791,
                   ID_NEW_GROUPING = 32773 };

    CIUGroupDlg(CPagesHost& host, QWidget* parent);
    ~CIUGroupDlg() override;

    // The step machine's calls (through CStepPageOf).
    void ApplyLanguageCaptions();
    void OnUnitsChanged();
    // Every row grouped, each system of one series and refrigerant.
    bool CheckStepComplete();
    void OnPageShown();

    // Rebuilds every line from the project's rows.
    void FillGrid();
    void SetColumnTitles();

    // "GROUP BY": asks first, then regroups every row by the rule.
    void OnGroupBy(GroupBy rule);
    // The row of a data line (from 1) into a group of its own.
    void OnNewGrouping(int gridRow);

    // The row shown on a data line of the grid (from 1); null for another line or after the
    // rows changed.
    CRowData* RowOfLine(int gridRow) const { return m_shown.RowOfLine(gridRow); }

    CGridCtrl& Grid() const { return *m_pGrid; }
    QPushButton& GroupByButton() const { return *m_pGroupBy; }
    QLabel& Hint() const { return *m_pHint; }

private:
    void OnGroupByClicked();
    void OnGridRightClick(int row, int column);
    void OnGridEndEdit(int row, int column);
    // After a row left its system (one not drawn yet): the steps after the outdoor units are to
    // be done again.
    void AfterRowLeftSystem();

    CPagesHost& m_host;
    QPushButton* m_pGroupBy;
    QLabel* m_pHint;
    CGridCtrl* m_pGrid;
    CShownRowLines<CGroupingLine> m_shown;
};
