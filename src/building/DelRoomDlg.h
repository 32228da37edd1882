#pragma once
// Delete Multi Room: every room of the project listed by floor and number, the last floor's last
// room first; the chosen ones are deleted with their indoor-unit rows after the user agrees.
// Deleted rooms stay listed until the dialog closes; deleting one again does nothing.
#include "shell/widgets/MyDialog.h"

class CReportCtrl;
class QPushButton;

class CDelRoomDlg : public CMyDialog {
    Q_OBJECT
public:
    explicit CDelRoomDlg(QWidget* parent = nullptr);

    void OnDelete();

    CReportCtrl& RoomList() const { return *m_pRooms; }
    QPushButton& DeleteButton() const { return *m_pDelete; }

private:
    CReportCtrl* m_pRooms;
    QPushButton* m_pDelete;
};
