#pragma once
// Step 4: every indoor-unit row of the project in one grid (room, floor, the room's number of
// units and loads, the unit's type picture, model and capacities, the room's total capacities).
// Above it the series and refrigerant; a type cell opens the type pictures, a model cell the
// model list; a double click edits a room's number of units; the right button copies a row's
// unit to other rooms. Rows whose capacity misses their load are marked red.
#include "selection/core/ModelTable.h"
#include "selection/core/SelectionLines.h"
#include "selection/core/ShownRowLines.h"
#include "selection/core/SeriesChoice.h"

#include <QWidget>

class CGridCtrl;
class CListCtrlDlg;
class CPagesHost;
class CPicListDlg;
class CProject;
class CXInfoTip;
class QComboBox;
class QLabel;

class CIUSelectionDlg : public QWidget {
    Q_OBJECT
public:
    CIUSelectionDlg(CPagesHost& host, QWidget* parent);
    ~CIUSelectionDlg() override;

    // The step machine's calls (through CStepPageOf).
    void ApplyLanguageCaptions();
    void OnUnitsChanged();
    // Every row needs a model; a row whose capacity misses its load asks whether to go on.
    bool CheckStepComplete();
    void OnNextOrPrevious();
    void OnPageShown();
    void OnPageHidden();

    // Rebuilds every line from the project's rows.
    void FillGrid();
    // The rows' marks and colours again, after their loads and capacities changed.
    void UpdateRowMarks();
    // Gives type `index` of the chosen series to the current row.
    void ApplyIUType(int index);
    // Hands the chosen series' type pictures to the picture pop-up.
    void LoadSeriesPictures();
    void HidePopups();

    // The row of the line last clicked, while it is still in the project; null otherwise.
    CRowData* CurrentRow();
    // The row shown on a data line of the grid (from 1); null for another line or after the
    // rows changed.
    CRowData* RowOfLine(int gridRow) const { return m_shown.RowOfLine(gridRow); }
    // The grid line of a row; -1 when it is not shown.
    int LineOfRow(const CRowData* row) const { return m_shown.LineOfRow(row); }

    const CSeriesChoice& Series() const { return m_series; }
    CGridCtrl& Grid() const { return *m_pGrid; }
    QComboBox& SeriesCombo() const { return *m_pSeriesCombo; }
    QComboBox& RefrigerantCombo() const { return *m_pRefrigerantCombo; }
    QLabel& Hint() const { return *m_pHint; }
    CPicListDlg& PictureList() const { return *m_pPicList; }
    CListCtrlDlg& ModelList() const { return *m_pModelList; }

private:
    void CreateGrid();
    void SetColumnTitles();
    void FillSeriesCombo();
    void OnSeriesChanged();
    void OnRefrigerantChanged();
    void OnGridClick(int row, int column);
    void OnGridRightClick(int row, int column);
    void OnGridEndEdit(int row, int column);
    void OnModelChosen(const CModelEntry& model);
    void OnCopyTo();
    void ApplyRoomUnitCount(CRowData& row, int count);
    // Writes a line's colours and mark for the verdict.
    void MarkLine(int gridRow, bool fails);
    // The unit's cells of the row's line and its room's totals, after its type or model changed.
    void RefreshUnitCells(const CRowData& row);
    void RememberRow(CRowData* row);
    QRect GlobalCellRect(int row, int column) const;

    CPagesHost& m_host;
    QLabel* m_pHint;
    QComboBox* m_pSeriesCombo;
    QComboBox* m_pRefrigerantCombo;
    CGridCtrl* m_pGrid;
    CXInfoTip* m_pTip;
    CPicListDlg* m_pPicList;
    CListCtrlDlg* m_pModelList;
    CSeriesChoice m_series;
    CShownRowLines<CSelectionLine> m_shown;
    // The row last clicked, with the project and row list it was clicked in.
    CRowData* m_pCurRow = nullptr;
    const CProject* m_pCurRowProject = nullptr;
    int m_nCurRowGeneration = -1;
};
