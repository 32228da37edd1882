#pragma once
// The panel of the outdoor unit of the drawing: the system's own outdoor unit with its picture
// and capacities, whether its series takes four-way distributors and three pipes, its height,
// and, while units are drawn directly, its product and model from the catalogue. A model chosen
// in the list goes into the system at once; its available capacities, which only the piping
// calculation writes, are emptied then. "Detailed" opens the connection of the unit's modules.
#include "piping/panels/PanelUnits.h"
#include "piping/panels/PipingPanel.h"

class COutUnit;
class COutUnitMap;
class CReportCtrl;
class CUnitPicture;
class QComboBox;
class QLabel;
class QLineEdit;

// The support line of the unit's series: four-way distributors "," three pipes.
QString SupportLine(const COutUnit& unit);

class CEditOutUnit : public CPipingPanel {
    Q_OBJECT
public:
    explicit CEditOutUnit(COutUnitMap* node, QWidget* parent = nullptr);

    void Refresh() override;
    bool Apply() override;
    bool ClosesWhenApplied() const override { return true; }

    // The model list's row chosen as the unit's model (a double click).
    void ChooseModel(int row);
    // The detail dialog, when the unit's model has module connection pipes.
    void OnDetail();

    COutUnit* GetOutUnit() const { return m_pUnit; }
    QComboBox* GetProductList() const { return m_pProductList; }
    CReportCtrl* GetModelList() const { return m_pModelList; }
    QLineEdit* GetHeightEdit() const { return m_pHeight; }
    QString GetSupportLine() const;
    QString GetCoolingCaption() const;
    QString GetModelCaption() const;

protected:
    void RetitleButtons() override;

private:
    void FillProductList();
    void OnProductChange(int index);
    void FillModelList(const QString& table);
    void ShowCaptions();
    // The unit takes the panel's product, model and rated capacities; a new model empties what
    // the last calculation made available.
    void StoreModel();

    COutUnitMap* m_pNode;
    COutUnit* m_pUnit;
    QString m_szProductName;
    QString m_szContents;
    QString m_szModel;
    QString m_szCoolCapacity;
    QString m_szHeatCapacity;

    CUnitPicture* m_pPicture;
    QPushButton* m_pDetail;
    QLabel* m_pModelCaption;
    QLabel* m_pCoolingCaption;
    QLabel* m_pHeatingCaption;
    QLabel* m_pSupport;
    QComboBox* m_pProductList;
    CReportCtrl* m_pModelList;
    QLabel* m_pHeightLabel;
    QLineEdit* m_pHeight;
    CShownLength m_Height;
};
