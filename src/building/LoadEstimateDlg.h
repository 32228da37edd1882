#pragma once
// The estimate pane of the building page: one room's name, area and cooling and heating load
// indexes per square metre in a grid, from which the room's loads follow; with "Input Room Load
// Directly" ticked the loads are typed instead. A right click on the grid offers the catalogue's
// standard indexes (CLoadListDlg).
#include <QWidget>

class CGridCtrl;
class CIconCheckButton;
class CLoadListDlg;
class CRoom;

class CLoadEstimateDlg : public QWidget {
    Q_OBJECT
public:
    explicit CLoadEstimateDlg(QWidget* parent = nullptr);
    ~CLoadEstimateDlg() override;

    // Fills the grid from m_pRoom (nothing without a room); by area, the loads are worked out
    // again first.
    void RefreshGrid();
    // The check box's text and the column titles in the current language and load unit.
    void ApplyLanguageCaptions();
    // Shows no room: the grid keeps only its title row.
    void ClearRoom();
    void HideLoadList();

    // The user's actions.
    void OnDirectEntry();
    void OnEndEdit(int row, int column);
    void OnGridRightClick(int row, int column);

    CGridCtrl& Grid() const { return *m_pGrid; }
    CIconCheckButton& DirectEntryBox() const { return *m_pDirectEntry; }
    CLoadListDlg& LoadList() const { return *m_pLoadList; }

    // The room shown, not owned; the building page sets it, then calls RefreshGrid.
    CRoom* m_pRoom = nullptr;

signals:
    // The user changed the shown room's name, figures or way of giving its loads.
    void roomEdited();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void SetCellEditable(int column, bool editable);
    // Each shown column as wide as its title's longest word and its texts need, titles back on
    // one line where the pane's width allows; the title row as high as its texts need (40 pixels
    // at least), the grid as high as its rows.
    void FitGrid();

    CGridCtrl* m_pGrid;
    CIconCheckButton* m_pDirectEntry;
    CLoadListDlg* m_pLoadList;
};
