#pragma once
// The schedule editor: a day's 24 hourly shares (per cent of the people or power present) shown
// as bars, set one range of hours at a time. SET gives the hours from the first list through the
// second the typed share; OK hands the values back, Cancel forgets every SET.
#include "shell/widgets/MyDialog.h"

#include <QList>

class CBarChart;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

class CSetTimeDlg : public CMyDialog {
    Q_OBJECT
public:
    explicit CSetTimeDlg(const QList<double>& values, QWidget* parent = nullptr);

    // The values as edited; after OK the result.
    const QList<double>& Values() const { return m_values; }

    void OnSet();
    // OK: the typed share must be sound, though it sets no hour by itself.
    void accept() override;

    CBarChart& Chart() const { return *m_pChart; }
    QComboBox& FromList() const { return *m_pFrom; }
    QComboBox& ToList() const { return *m_pTo; }
    QLineEdit& ShareBox() const { return *m_pShare; }
    QToolButton& UpButton() const { return *m_pUp; }
    QToolButton& DownButton() const { return *m_pDown; }
    QPushButton& SetButton() const { return *m_pSet; }
    QPushButton& OkButton() const { return *m_pOk; }
    QPushButton& CancelButton() const { return *m_pCancel; }

private:
    // The typed share, or none after its warning.
    bool ReadShare(double& share) const;
    // The spin buttons: the share up or down by one whole per cent, within 0 to 100.
    void StepShare(int step);
    void RebuildChart();

    QList<double> m_values;
    CBarChart* m_pChart;
    QComboBox* m_pFrom;
    QComboBox* m_pTo;
    QLineEdit* m_pShare;
    QToolButton* m_pUp;
    QToolButton* m_pDown;
    QPushButton* m_pSet;
    QPushButton* m_pOk;
    QPushButton* m_pCancel;
};
