#pragma once
// Stands where the room and load-item editor goes, in the detailed calculation: it keeps the
// room the building tree chose and names it.
#include <QWidget>

class CRoom;
class QLabel;

class CRoomEditorPlaceholder : public QWidget {
    Q_OBJECT
public:
    explicit CRoomEditorPlaceholder(QWidget* parent = nullptr);

    // The room shown; null for none. The building page clears it when the room is deleted.
    void SetCurrentRoom(CRoom* room);
    CRoom* CurrentRoom() const { return m_pRoom; }
    // Shows the room's number and name again.
    void RefreshLoadTree();

    QString Text() const;

private:
    CRoom* m_pRoom = nullptr;
    QLabel* m_pLabel;
};
