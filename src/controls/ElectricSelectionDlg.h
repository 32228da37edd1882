#pragma once
// The controller page: every drawn indoor unit of every system with the controller chosen for
// it, picked from a pop-up of controller pictures or removed by a right click; under it the
// central controllers and network interfaces ("CCM & NetWork") and the building-management
// interfaces ("BMS System") of the catalogue, ticked and counted for the project.
#include "shell/widgets/GridTips.h"

#include <QWidget>

class CControlCatalogue;
class CControlPicListDlg;
class CEquipmentMap;
class CGridCtrl;
class CPagesHost;
class CXInfoTip;
class QGroupBox;
class QLabel;
struct CControlStyle;

class CElectricSelectionDlg : public QWidget, private CControllerTipSource {
    Q_OBJECT
public:
    CElectricSelectionDlg(CPagesHost& host, QWidget* parent);
    ~CElectricSelectionDlg() override;

    // Titles of the three grids and their labels in the current language.
    void SetUpGrids();
    void ApplyLanguageCaptions() { SetUpGrids(); }
    // The two list grids from the project's choices; an empty list hides its grid.
    void FillNetworkGrids();
    // One row per indoor-unit node of every system, in project and node order.
    void FillControllerGrid();

    // The step machine's calls.
    void OnPageShown();
    void OnPageHidden();
    void OnNextOrPrevious();

    // The controller of the catalogue's individual-controller row `index` for the unit of grid
    // row `row`; nothing for a row without a node or an index outside the list.
    void AssignController(int index, int row);
    // The unit of the grid row loses its controller.
    void DeleteController(int row);

    CGridCtrl* ControllerGrid() const { return m_pControllerGrid; }
    CGridCtrl* CentralGrid() const { return m_pCCMGrid; }
    CGridCtrl* BmsGrid() const { return m_pBMSGrid; }
    CControlPicListDlg* PictureList() const { return m_pPicList; }
    QGroupBox* CentralBox() const { return m_pCCMBox; }
    QGroupBox* BmsBox() const { return m_pBMSBox; }

protected:
    // Shows the Delete menu at the screen point; true when Delete was chosen. Tests answer it.
    virtual bool AskDeleteMenu(QPoint screenPoint);
    void resizeEvent(QResizeEvent* event) override;

private:
    QString GetPictureList(const QString& model) const override;
    QString GetDescriptionText(const QString& model) const override;

    void OnControllerGridClick(int row, int column);
    void OnControllerGridRightClick(int row, int column);
    void OnListCheckToggled(CGridCtrl* grid, int row);
    void OnListEndEdit(CGridCtrl* grid, int row, int column);
    // The catalogue list a list grid shows.
    QList<CControlStyle>& ListOf(const CGridCtrl* grid) const;
    void FillListGrid(CGridCtrl* grid, QGroupBox* box, const QList<CControlStyle>& rows);
    void ShowControllerColumns(int row, const QString& model);
    // Every grid's columns fitted to their titles and texts in the page's room, and each list as
    // high as its rows.
    void FitGrids();
    void ShowPopup(int row);
    CEquipmentMap* NodeOfRow(int row) const;

    CPagesHost& m_host;
    CControlCatalogue& m_Catalogue;
    CXInfoTip* m_pTip;
    QGroupBox* m_pControllerBox;
    QGroupBox* m_pCCMBox;
    QGroupBox* m_pBMSBox;
    QLabel* m_pControllerLabel;
    QLabel* m_pCCMLabel;
    QLabel* m_pBMSLabel;
    CGridCtrl* m_pControllerGrid;
    CGridCtrl* m_pCCMGrid;
    CGridCtrl* m_pBMSGrid;
    CControlPicListDlg* m_pPicList = nullptr;
    int m_nMenuRow = -1;
};
