#pragma once
// The panel of an indoor unit of the drawing: its model and capacities, the pipe length up to its
// parent, its height and its room name; while units are drawn directly also its product and
// model, chosen from the catalogue. Apply holds a unit below an MS box to the box's maximum and a
// unit directly in a four-way distributor of a distributor system to 7.1 kW.
#include "piping/panels/PanelUnits.h"
#include "piping/panels/PipingPanel.h"

#include <memory>

class CInUnitMap;
class CReportCtrl;
class CUnit;
class CUnitPicture;
class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidgetItem;

class CEditInUnit : public CPipingPanel {
    Q_OBJECT
public:
    // The node's unit must exist.
    explicit CEditInUnit(CInUnitMap* node, QWidget* parent = nullptr);
    ~CEditInUnit() override;

    void Refresh() override;
    bool Apply() override;

    // The model list's row chosen as the unit's model (a double click).
    void ChooseModel(int row);

    QComboBox* GetProductList() const { return m_pProductList; }
    CReportCtrl* GetModelList() const { return m_pModelList; }
    QLineEdit* GetLengthEdit() const { return m_pLength; }
    QLineEdit* GetHeightEdit() const { return m_pHeight; }
    QLineEdit* GetRoomEdit() const { return m_pRoomName; }
    QString GetModelCaption() const;
    QString GetCoolingCaption() const;
    QString GetHeatingCaption() const;
    QString GetCoolingCapacity() const { return m_szCoolCapacity; }

private:
    void FillProductList();
    void OnProductChange(int index);
    void FillModelList(const QString& table);
    void ShowCaptions();
    void ShowUnitPicture(bool fromWorkingUnit);
    QString GetSelectedProductName() const;
    // The limits of where the unit hangs; false after the refusal was shown.
    bool CheckCapacityLimits() const;

    CInUnitMap* m_pNode;
    std::unique_ptr<CUnit> m_pWorkingUnit;
    int m_nFanSpeed = 0;
    QString m_szSelectedProduct;
    QString m_szContents;
    QString m_szModel;
    // The product m_szModel is a model of: the list's choice only once a model was chosen there.
    QString m_szModelProduct;
    QString m_szCoolCapacity;
    QString m_szSCoolCapacity;
    QString m_szHeatCapacity;

    CUnitPicture* m_pPicture;
    QLabel* m_pModelCaption;
    QLabel* m_pCoolingCaption;
    QLabel* m_pHeatingCaption;
    QComboBox* m_pProductList;
    CReportCtrl* m_pModelList;
    QLabel* m_pLengthLabel;
    QLineEdit* m_pLength;
    QLabel* m_pHeightLabel;
    QLineEdit* m_pHeight;
    CShownLength m_Length;
    CShownLength m_Height;
    QLabel* m_pRoomLabel;
    QLineEdit* m_pRoomName;
};
