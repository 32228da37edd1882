#pragma once
// The panel of the pipe from a node up to its parent: the pipe's number, its length and its gas,
// second gas and liquid sizes, in millimetres and metres or in inches and feet as the project
// shows them. A size the user does not pick is kept as stored, so a size without a British form
// survives a British project's Apply.
#include "piping/panels/PipingPanel.h"

class QComboBox;
class QLabel;
class QLineEdit;

class CEditPipeDlg : public CPipingPanel {
    Q_OBJECT
public:
    explicit CEditPipeDlg(CEquipmentMap* node, QWidget* parent = nullptr);

    void Refresh() override;
    bool Apply() override;

    QComboBox* GetGasList() const { return m_pGasList; }
    QComboBox* GetGas2List() const { return m_pGas2List; }
    QComboBox* GetLiquidList() const { return m_pLiquidList; }
    QLineEdit* GetLengthEdit() const { return m_pLength; }
    QString GetSizeCaption() const;
    QString GetNumberCaption() const;
    QString GetLengthLabel() const;
    QString GetGasLabel() const;

private:
    // One size: its list, its label, the shown text and whether the user picked it.
    struct Size {
        QComboBox* list = nullptr;
        QLabel* label = nullptr;
        QString shown;
        bool picked = false;
    };

    void FillSizeLists();
    void OnSizePicked(Size& size, int index);
    void ShowSizeCaption();
    bool IsBritish() const;

    QLabel* m_pNumber;
    QLabel* m_pLengthLabel;
    QLineEdit* m_pLength;
    QString m_szShownLength;  // the length as the last showing wrote it
    QLabel* m_pCaption;
    QComboBox* m_pGasList;
    QComboBox* m_pGas2List;
    QComboBox* m_pLiquidList;
    Size m_Gas;
    Size m_Gas2;
    Size m_Liquid;
};
