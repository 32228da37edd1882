#pragma once
// How the modules of a combined outdoor unit are connected: the connection pipes' sizes with a
// length for each (0 to 1 m), the balance pipes, the T-joints and two pictures. The lengths show
// and are typed in the project's length unit and are kept in metres. OK stores the lengths in the
// unit; a length that is not a number from 0 to 1 m (3.3 ft) keeps the dialog open.
#include "shell/widgets/MyDialog.h"

class COutUnit;
class CUnitPicture;
class QLabel;
class QLineEdit;

// The balance pipe text of the model row: two gas balance pipes ("a+b"), an oil and a gas
// balance pipe ("a,b"), or the text as it stands.
QString BalancePipeText(const QString& gasPipeText);

class COutUnitDetailDlg : public CMyDialog {
    Q_OBJECT
public:
    COutUnitDetailDlg(COutUnit& unit, QWidget* parent = nullptr);

    // The number of connection pipe rows shown (0 to 3).
    int GetRowCount() const { return m_nRows; }
    QLineEdit* GetLengthEdit(int row) const { return m_pLength[row]; }
    QString GetRowLabel(int row) const;
    // The length unit shown beside a row's length.
    QString GetUnitText(int row) const;
    QString GetBalanceText() const;

    void accept() override;

private:
    COutUnit& m_Unit;
    int m_nRows = 0;
    QLabel* m_pPipeText;
    QLabel* m_pRowLabel[3];
    QLineEdit* m_pLength[3];
    QLabel* m_pUnit[3];
    // Each length as shown: a row left so keeps its stored metres, so rounding to feet never
    // moves them.
    QString m_szShownLength[3];
    QLabel* m_pBalance;
    QLabel* m_pTShape;
    CUnitPicture* m_pOutdoorPicture;
    CUnitPicture* m_pGasPicture;
};
