#pragma once
// Stands where the building page's tree will be, so the estimate pane can be tried: the project's
// rooms in a list and a button that adds one. Choosing a room shows it in the pane.
#include <QList>
#include <QWidget>

class CLoadEstimateDlg;
class CRoom;
class QListWidget;
class QPushButton;

class CBuildingPlaceholder : public QWidget {
    Q_OBJECT
public:
    CBuildingPlaceholder(CLoadEstimateDlg& pane, QWidget* parent = nullptr);

    // Lists the current project's rooms again; the pane keeps its room while the project has it
    // and shows none otherwise.
    void Refill();
    // Adds a room to the first floor (a new floor when there is none) and shows it.
    void OnNewRoom();
    void ApplyLanguageCaptions();

    QListWidget& RoomList() const { return *m_pRooms; }
    QPushButton& NewButton() const { return *m_pNew; }

private:
    void OnRoomChosen(int row);
    // The room's line: floor, number and name.
    void ShowRoomText(int row);

    CLoadEstimateDlg& m_pane;
    QListWidget* m_pRooms;
    QPushButton* m_pNew;
    QList<CRoom*> m_rooms;  // the list's rooms in its order, not owned
};
