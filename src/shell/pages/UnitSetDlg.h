#pragma once
// "Unit Set": the project's load unit, length unit and whether prices are output. The project
// changes only on OK.
#include "shell/widgets/MyDialog.h"

class QComboBox;

class CUnitSetDlg : public CMyDialog {
    Q_OBJECT
public:
    // The project's m_nUnitIndex, m_nUnit and m_bPrintPrice, changed on OK.
    CUnitSetDlg(int& unitIndex, int& unit, int& printPrice, QWidget* parent = nullptr);

    void accept() override;

    QComboBox* LoadUnitList() const { return m_pLoadUnit; }
    QComboBox* LengthUnitList() const { return m_pLengthUnit; }
    QComboBox* PriceList() const { return m_pPrice; }

private:
    int& m_nUnitIndex;
    int& m_nUnit;
    int& m_bPrintPrice;
    QComboBox* m_pLoadUnit;
    QComboBox* m_pLengthUnit;
    QComboBox* m_pPrice;
};
