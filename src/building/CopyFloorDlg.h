#pragma once
// Copy Floor To: the rooms of one floor copied into each floor chosen in the list. A chosen floor
// that has rooms is covered only after the user agrees; its rooms go with their indoor-unit rows.
#include "shell/widgets/MyDialog.h"

class CFloor;
class CReportCtrl;
class QComboBox;
class QPushButton;

class CCopyFloorDlg : public CMyDialog {
    Q_OBJECT
public:
    // source: the floor the combo shows first; not owned.
    explicit CCopyFloorDlg(CFloor* source, QWidget* parent = nullptr);

    // The user's actions.
    void OnSourceChanged(int index);
    void OnCopy();

    QComboBox& SourceCombo() const { return *m_pSourceCombo; }
    CReportCtrl& TargetList() const { return *m_pTargets; }
    QPushButton& CopyButton() const { return *m_pCopy; }

private:
    // Every floor but the source, in the project's order.
    void FillTargets();

    CFloor* m_pSource;
    QComboBox* m_pSourceCombo;
    CReportCtrl* m_pTargets;
    QPushButton* m_pCopy;
};
