#pragma once
// The load step's page: on the left the tree of the current project with its floors and their
// rooms, NEW and DEL under it; on the right the pane that edits the chosen room (the room editor
// in the detailed calculation, the load estimate otherwise). A right click on the tree offers
// the commands of the clicked project, floor or room. Every change goes straight into the
// project. Floors are found again from the tree by their name, rooms by their number text.
#include "model/project/BuildingHolder.h"
#include "shell/steps/Step.h"

#include <QWidget>

class CFloor;
class CLoadEstimateDlg;
class CRoom;
class CRoomSetDlg;
class QFrame;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class CLoadDialog : public QWidget, public CBuildingHolder {
    Q_OBJECT
public:
    // Commands of the tree's menu.
    enum CommandId {
        ID_NEW_ROOM = 32787, ID_DELETE_ROOM = 32772, ID_DELETE_MULTI_ROOM = 32809, ID_COPY_ROOM = 32796,
        ID_COPY_ROOM_TO = 32802, ID_PASTE_ROOM = 32797, ID_NEW_FLOOR = 32798, ID_DELETE_FLOOR = 32799,
        ID_COPY_FLOOR = 32800, ID_COPY_FLOOR_TO = 32803, ID_PASTE_FLOOR = 32801, ID_SORT_FLOOR = 32811
    };
    // An item's level in the tree.
    enum Level { kNoItem = -1, kProjectLevel = 0, kFloorLevel = 1, kRoomLevel = 2 };

    explicit CLoadDialog(QWidget* parent = nullptr);
    ~CLoadDialog() override;

    // What the step machine asks of the page.
    void OnPageShown();
    void OnPageHidden();
    void ApplyLanguageCaptions();
    // The panes' loads in the new load unit.
    void OnUnitsChanged();
    // NEXT: every room's load, then the indoor-unit rows.
    bool CheckStepComplete();
    // NEXT or PREVIOUS closes the estimate pane's index list.
    void OnNextOrPrevious();
    // The project step may bring another project: the estimate pane lets its room go.
    void OnStepShown(Step step);
    // The detailed calculation's own help page; empty for the step's.
    QString HelpFileName() const;

    // Empties the tree and fills it again from the project, its floors sorted by number; the root
    // is selected.
    void RebuildTree();

    // A left or right click at a point of the tree's viewport.
    void OnTreeClick(const QPoint& point);
    void OnTreeRightClick(const QPoint& point);
    // The tree's menu for a level, each action carrying its command id as data; null for no
    // item.
    QMenu* CreateContextMenu(int level, QWidget* parent) const;
    void OnCommand(int command);

    // NEW: a floor under the project, or a room in the selected floor or the selected room's.
    void OnNew();
    // DEL: the selected room or floor, after the question; false when nothing was deleted.
    bool OnDelete();
    void OnPasteRoom();
    void OnPasteFloor();
    void OnSortFloors();
    void OnCopyRoomTo();
    void OnCopyFloorTo();
    void OnDeleteMultiRoom();

    QSize sizeHint() const override { return {800, 520}; }

    static int Level(const QTreeWidgetItem* item);
    QTreeWidget& Tree() const { return *m_pTree; }
    QPushButton& NewButton() const { return *m_pNew; }
    QPushButton& DeleteButton() const { return *m_pDelete; }
    CRoomSetDlg& RoomEditor() const { return *m_pRoomSetDlg; }
    CLoadEstimateDlg& EstimatePane() const { return *m_pEstimateDlg; }

    // Not owned. The room and floor last clicked in the tree, and the two clipboards; each
    // forgets a floor or room that is deleted.
    CRoom* m_pCurRoom = nullptr;
    CRoom* m_pCopyRoom = nullptr;
    CFloor* m_pCopyFloor = nullptr;
    CFloor* m_pCurFloor = nullptr;

signals:
    // The part of the building being worked on: 0 the project, 1 a floor, 2 a room.
    void subStepChanged(int step);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Left presses on the tree's items; the tree taking the keyboard closes the index list.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ForgetRoom(const CRoom* room) override;
    void ForgetFloor(const CFloor* floor) override;

    // The floor of a floor or room item and the room of a room item, found by their labels.
    static CFloor* FloorOf(const QTreeWidgetItem* item);
    static CRoom* RoomOf(const QTreeWidgetItem* item);
    QTreeWidgetItem* SelectedItem() const;
    // A click took the item: the clicked floor or room becomes current; false when the room is
    // gone.
    bool TakeClickedItem(QTreeWidgetItem* item);
    void ShowRoom(CRoom* room);
    void ShowPaneOfMethod();
    void LayOutChildren();

    QTreeWidget* m_pTree;
    QPushButton* m_pNew;
    QPushButton* m_pDelete;
    QFrame* m_pFrame;
    CRoomSetDlg* m_pRoomSetDlg;
    CLoadEstimateDlg* m_pEstimateDlg;
};
