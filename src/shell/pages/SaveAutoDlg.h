#pragma once
// "Save Set": how the project is saved without being asked (timed or at step switches), the
// interval in minutes and the switch of the timed save. The settings change only on OK.
#include "shell/widgets/MyDialog.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

class CSaveAutoDlg : public CMyDialog {
    Q_OBJECT
public:
    // The main window's settings, changed on OK.
    CSaveAutoDlg(int& saveStyle, double& minutes, int& saveAuto, QWidget* parent = nullptr);

    void OnSaveAuto();
    void OnSaveManual();
    void accept() override;

    QLineEdit* IntervalEdit() const { return m_pInterval; }
    QCheckBox* SwitchBox() const { return m_pSwitch; }
    QRadioButton* AutoRadio() const { return m_pAuto; }
    QRadioButton* ManualRadio() const { return m_pManual; }

private:
    void EnableIntervalControls();

    int& m_nSaveStyle;
    double& m_nMintues;
    int& m_bSaveAuto;
    QRadioButton* m_pAuto;
    QRadioButton* m_pManual;
    QCheckBox* m_pSwitch;
    QLineEdit* m_pInterval;
};
