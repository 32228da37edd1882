#pragma once
// Copy Room To: one room's data and load items copied onto each room chosen in the list. The
// source is chosen by its floor and number in two combos; the targets keep their numbers, floors
// and indoor-unit rows.
#include "shell/widgets/MyDialog.h"

class CRoom;
class CReportCtrl;
class QComboBox;
class QPushButton;

class CCopyRoomDlg : public CMyDialog {
    Q_OBJECT
public:
    // source: the room the combos show first; not owned.
    explicit CCopyRoomDlg(CRoom* source, QWidget* parent = nullptr);

    // The user's actions.
    void OnFloorChanged(int index);
    void OnRoomChanged(int index);
    void OnCopy();

    QComboBox& FloorCombo() const { return *m_pFloorCombo; }
    QComboBox& RoomCombo() const { return *m_pRoomCombo; }
    CReportCtrl& TargetList() const { return *m_pTargets; }
    QPushButton& CopyButton() const { return *m_pCopy; }

private:
    // The room numbers of the floor chosen in the combo, none of them chosen.
    void FillRooms();
    // Every room but the source, the last floor's last room first.
    void FillTargets();
    // The room the two combos name; null for none.
    CRoom* ChosenSource() const;

    CRoom* m_pSource;
    QComboBox* m_pFloorCombo;
    QComboBox* m_pRoomCombo;
    CReportCtrl* m_pTargets;
    QPushButton* m_pCopy;
};
