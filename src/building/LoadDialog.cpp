/*
 * Keeps a tree of text labels in step with the project and routes clicks, buttons and menu
 * commands to the project's edits. A left click arrives through the event filter, a right click
 * through the context-menu signal; both use TakeClickedItem, which turns labels back into a floor
 * or room, and ShowRoom hands a room to both panes. Commands then act on the selected item
 * together with the current floor and room and the two clipboard pointers. After an edit the tree
 * is rebuilt or gets a new item in place, while ForgetRoom and ForgetFloor drop pointers to what
 * is deleted.
 */
#include "building/LoadDialog.h"

#include "building/CopyFloorDlg.h"
#include "building/CopyRoomDlg.h"
#include "building/DelRoomDlg.h"
#include "building/LoadEstimateDlg.h"
#include "building/RoomSetDlg.h"
#include "building/core/BuildingEdits.h"
#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/RoomLoadCheck.h"

#include <QFrame>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

namespace {
// The value 0 selects the detailed method. Without a project the answer is false, so the estimate
// pane is the one shown.
bool DetailedCalculation()
{
    const CProject* project = GetCurrentProject();
    return project && project->m_nLoadCalculation == 0;
}
} // namespace

CLoadDialog::CLoadDialog(QWidget* parent)
    : QWidget(parent), m_pTree(new QTreeWidget(this)), m_pNew(new QPushButton(this)),
      m_pDelete(new QPushButton(this)), m_pFrame(new QFrame(this)),
      m_pRoomSetDlg(new CRoomSetDlg(this)), m_pEstimateDlg(new CLoadEstimateDlg(this))
{
    m_pTree->setObjectName(QStringLiteral("BuildingTree"));
    m_pTree->setHeaderHidden(true);
    m_pTree->setColumnCount(1);
    m_pTree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTree->setContextMenuPolicy(Qt::CustomContextMenu);
    // Both objects need the filter: keyboard focus events go to the tree itself, while mouse
    // presses go to its viewport.
    m_pTree->installEventFilter(this);
    m_pTree->viewport()->installEventFilter(this);
    connect(m_pTree, &QWidget::customContextMenuRequested, this, &CLoadDialog::OnTreeRightClick);
    connect(m_pNew, &QPushButton::clicked, this, &CLoadDialog::OnNew);
    connect(m_pDelete, &QPushButton::clicked, this, &CLoadDialog::OnDelete);
    m_pFrame->setFrameShape(QFrame::StyledPanel);
    // The frame is a sibling of the panes, not their parent, so it is put at the bottom of the
    // stack to stay behind them.
    m_pFrame->lower();
    m_pRoomSetDlg->hide();
    RebuildTree();
    ApplyLanguageCaptions();
}

CLoadDialog::~CLoadDialog() = default;

// The layout comes last because the tree's width depends on the size hints of the buttons' new
// captions.
void CLoadDialog::ApplyLanguageCaptions()
{
    m_pNew->setText(Translate(QStringLiteral("NEW")));
    m_pDelete->setText(Translate(QStringLiteral("DEL")));
    m_pRoomSetDlg->ApplyLanguageCaptions();
    m_pRoomSetDlg->RefreshLoadTree();
    m_pEstimateDlg->ApplyLanguageCaptions();
    LayOutChildren();
}

void CLoadDialog::OnUnitsChanged()
{
    m_pRoomSetDlg->RefreshLoadTree();
    m_pEstimateDlg->ApplyLanguageCaptions();
    m_pEstimateDlg->RefreshGrid();
}

void CLoadDialog::OnPageShown()
{
    if (CProject* project = GetCurrentProject())
        project->RebuildClimate();
    ShowPaneOfMethod();
    RebuildTree();
    ApplyLanguageCaptions();
}

void CLoadDialog::OnPageHidden()
{
    if (CProject* project = GetCurrentProject())
        project->RebuildClimate();
    m_pEstimateDlg->HideLoadList();
}

void CLoadDialog::OnNextOrPrevious()
{
    m_pEstimateDlg->HideLoadList();
}

void CLoadDialog::OnStepShown(Step step)
{
    if (step == Step::Project)
        m_pEstimateDlg->ClearRoom();
}

bool CLoadDialog::CheckStepComplete()
{
    CProject* project = GetCurrentProject();
    return project && CheckRoomLoadsAndBuildRows(*project);
}

QString CLoadDialog::HelpFileName() const
{
    return DetailedCalculation() ? QStringLiteral("Xiangxi Calculation.html") : QString();
}

// Exactly one of the two panes is visible at a time, and only that one is refreshed here.
void CLoadDialog::ShowPaneOfMethod()
{
    const bool detailed = DetailedCalculation();
    m_pRoomSetDlg->setVisible(detailed);
    m_pEstimateDlg->setVisible(!detailed);
    if (detailed) {
        m_pRoomSetDlg->OnPaneShown();
        m_pRoomSetDlg->RefreshLoadTree();
    }
    else
        m_pEstimateDlg->RefreshGrid();
}

// Clearing deletes every item, so no QTreeWidgetItem pointer taken before this call may be used
// after it. The current floor, current room and clipboards are left alone, although the selection
// moves to the project.
void CLoadDialog::RebuildTree()
{
    m_pTree->clear();
    CProject* project = GetCurrentProject();
    if (!project)
        return;
    // Sorting comes before the walk because the items are added in the order of m_arFloor.
    SortFloors();
    auto* root = new QTreeWidgetItem(m_pTree, {project->m_szProjectName});
    for (const CFloor* floor : std::as_const(project->m_arFloor)) {
        auto* floorItem = new QTreeWidgetItem(root, {floor->m_szName});
        for (const CRoom* room : floor->m_RoomList)
            new QTreeWidgetItem(floorItem, {room->m_szRoomNo});
        floorItem->setExpanded(true);
    }
    root->setExpanded(true);
    m_pTree->setCurrentItem(root);
}

// Counts the item and its ancestors, starting from -1: a room item, its floor and the root make
// three steps, which gives 2. A null item takes no step and stays at kNoItem.
int CLoadDialog::Level(const QTreeWidgetItem* item)
{
    int level = kNoItem;
    for (; item; item = item->parent())
        ++level;
    return level;
}

// An item stores only its label, so the floor's name is the whole link back to the project. The
// result can be null when no floor of that name is found.
CFloor* CLoadDialog::FloorOf(const QTreeWidgetItem* item)
{
    switch (Level(item)) {
    case kFloorLevel: return FindFloor(item->text(0));
    case kRoomLevel: return FindFloor(item->parent()->text(0));
    default: return nullptr;
    }
}

CRoom* CLoadDialog::RoomOf(const QTreeWidgetItem* item)
{
    CFloor* floor = Level(item) == kRoomLevel ? FloorOf(item) : nullptr;
    return floor ? floor->FindRoom(item->text(0)) : nullptr;
}

// An empty selection yields null, which Level turns into kNoItem, so callers can pass the result
// on unchecked.
QTreeWidgetItem* CLoadDialog::SelectedItem() const
{
    return m_pTree->selectedItems().value(0);
}

bool CLoadDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pTree && event->type() == QEvent::FocusIn)
        m_pEstimateDlg->HideLoadList();
    // The click is handled before the tree sees the press. The base filter then lets the event
    // through, so the tree still does its own handling.
    if (watched == m_pTree->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton)
            OnTreeClick(press->position().toPoint());
    }
    return QWidget::eventFilter(watched, event);
}

void CLoadDialog::OnTreeClick(const QPoint& point)
{
    // An edit still open in the room's pane ends as the tree takes the keyboard.
    m_pTree->setFocus();
    QTreeWidgetItem* item = m_pTree->itemAt(point);
    if (item)
        m_pTree->setCurrentItem(item);
    // A click on the project or on empty space only reports sub-step 0; the current floor and room
    // stay set, unlike after a right click there.
    const int level = Level(item);
    if (level == kFloorLevel || level == kRoomLevel)
        TakeClickedItem(item);
    else
        emit subStepChanged(0);
}

// Expects a floor or room item, which both callers check first. A floor click changes only
// m_pCurFloor and a room click only m_pCurRoom and the panes, so the two need not belong together.
bool CLoadDialog::TakeClickedItem(QTreeWidgetItem* item)
{
    if (Level(item) == kFloorLevel) {
        m_pCurFloor = FloorOf(item);
        emit subStepChanged(1);
        return true;
    }
    CRoom* room = RoomOf(item);
    if (!room)
        return false;
    ShowRoom(room);
    m_pCurRoom = room;
    emit subStepChanged(2);
    return true;
}

// Both panes get the room whichever is visible, so a change of calculation method needs no new
// click.
void CLoadDialog::ShowRoom(CRoom* room)
{
    m_pEstimateDlg->m_pRoom = room;
    m_pEstimateDlg->RefreshGrid();
    m_pRoomSetDlg->SetCurrentRoom(room);
}

void CLoadDialog::OnTreeRightClick(const QPoint& point)
{
    QTreeWidgetItem* item = m_pTree->itemAt(point);
    // The clicked item becomes the selected one first, since the commands look at the selection.
    // On empty space the selection is emptied as well, or a command could act on the row selected
    // before.
    m_pTree->setCurrentItem(item);
    if (!item)
        m_pTree->clearSelection();
    const int level = Level(item);
    if (level == kFloorLevel || level == kRoomLevel) {
        if (!TakeClickedItem(item))
            return;
    } else {
        m_pCurRoom = nullptr;
        m_pCurFloor = nullptr;
        emit subStepChanged(0);
    }
    // The menu has this page as parent and would live as long as the page; the unique_ptr deletes
    // it on return, after the chosen action's data has been read.
    const std::unique_ptr<QMenu> menu(CreateContextMenu(level, this));
    if (!menu)
        return;
    const QAction* chosen = menu->exec(m_pTree->viewport()->mapToGlobal(point));
    // Zero stands for a menu closed without a choice; no command id has that value.
    const int command = chosen ? chosen->data().toInt() : 0;
    if (command)
        OnCommand(command);
}

void CLoadDialog::OnCommand(int command)
{
    const int level = Level(SelectedItem());
    switch (command) {
    case ID_NEW_ROOM: OnNew(); break;
    // Both ids lead to the same call, which decides by the level of the selected item. A deletion
    // from the menu empties both clipboards, even when they point to something else.
    case ID_DELETE_ROOM:
    case ID_DELETE_FLOOR:
        if (OnDelete()) {
            m_pCopyRoom = nullptr;
            m_pCopyFloor = nullptr;
        }
        break;
    // The clipboard is a pointer, not a copy, so a later paste takes the room with the edits made
    // in the meantime.
    case ID_COPY_ROOM:
        if (level == kRoomLevel)
            m_pCopyRoom = m_pCurRoom;
        break;
    case ID_PASTE_ROOM: OnPasteRoom(); break;
    // The rebuild moves the selection to the project, whereas OnNew adds its floor as an item and
    // keeps the selection.
    case ID_NEW_FLOOR:
        AddFloor();
        RebuildTree();
        break;
    case ID_COPY_FLOOR:
        if (level == kFloorLevel)
            m_pCopyFloor = m_pCurFloor;
        break;
    case ID_PASTE_FLOOR: OnPasteFloor(); break;
    case ID_COPY_ROOM_TO: OnCopyRoomTo(); break;
    case ID_COPY_FLOOR_TO: OnCopyFloorTo(); break;
    case ID_DELETE_MULTI_ROOM: OnDeleteMultiRoom(); break;
    case ID_SORT_FLOOR: OnSortFloors(); break;
    default: break;
    }
}

void CLoadDialog::OnNew()
{
    QTreeWidgetItem* item = SelectedItem();
    switch (Level(item)) {
    case kProjectLevel:
        if (const CFloor* floor = AddFloor()) {
            new QTreeWidgetItem(item, {floor->m_szName});
            item->setExpanded(true);
        }
        break;
    // A selected room stands for its floor: the item steps up to its parent and the floor case
    // adds the new room there.
    case kRoomLevel:
        item = item->parent();
        [[fallthrough]];
    case kFloorLevel:
        if (CFloor* floor = FloorOf(item)) {
            // The label must be the room's number text exactly, because RoomOf finds the room by
            // it.
            new QTreeWidgetItem(item, {floor->AddRoom()->m_szRoomNo});
            item->setExpanded(true);
        }
        break;
    default: break;
    }
}

bool CLoadDialog::OnDelete()
{
    // Only a floor or a room can be deleted; anything else leaves the project as it is.
    QTreeWidgetItem* item = SelectedItem();
    const int level = Level(item);
    CProject* project = GetCurrentProject();
    if ((level != kFloorLevel && level != kRoomLevel) || !project)
        return false;
    if (!AskOkCancel(this, Translate(QStringLiteral("Warning")), Translate(QStringLiteral("Delete, Confirm?"))))
        return false;
    // The labels are read here, before RebuildTree destroys the item. A room is named by its floor
    // and number together.
    const bool deleted = level == kRoomLevel ? DeleteRooms(*project, {{item->parent()->text(0), item->text(0)}})
                                             : DeleteFloorNamed(*project, item->text(0));
    if (!deleted)
        return false;
    // The estimate pane lets go of its room after any deletion, even of another room, which fits
    // the selection returning to the project.
    m_pEstimateDlg->ClearRoom();
    RebuildTree();
    return true;
}

// The target is the room last clicked and the selection must still be at room level; after a
// rebuild the project is selected, so a paste then does nothing until a room is clicked.
void CLoadDialog::OnPasteRoom()
{
    CProject* project = GetCurrentProject();
    if (Level(SelectedItem()) != kRoomLevel || !m_pCurRoom || !m_pCopyRoom || !project)
        return;
    // A room pasted onto itself stays as it is.
    if (m_pCurRoom == m_pCopyRoom)
        return;
    if (!AskOkCancel(this, Translate(QStringLiteral("Paste")),
                     Translate(QStringLiteral("Confirm Paste?It will cover the old data?"))))
        return;
    if (PasteRoom(*project, *m_pCurRoom, *m_pCopyRoom))
        ShowRoom(m_pCurRoom);
}

void CLoadDialog::OnPasteFloor()
{
    CProject* project = GetCurrentProject();
    if (Level(SelectedItem()) != kFloorLevel || !m_pCurFloor || !m_pCopyFloor || !project)
        return;
    if (m_pCurFloor == m_pCopyFloor)
        return;
    if (!AskOkCancel(this, Translate(QStringLiteral("Paste")),
                     Translate(QStringLiteral("Confirm Paste?It will cover the old data?"))))
        return;
    // The tree is rebuilt because the target floor's items still show its rooms from before the
    // paste.
    if (PasteFloor(*project, *m_pCurFloor, *m_pCopyFloor))
        RebuildTree();
}

void CLoadDialog::OnSortFloors()
{
    // Renumbering comes first, since the rebuild sorts the floors by number.
    if (CProject* project = GetCurrentProject())
        RenumberFloors(*project);
    RebuildTree();
}

void CLoadDialog::OnCopyRoomTo()
{
    if (!m_pCurRoom)
        return;
    CCopyRoomDlg dialog(m_pCurRoom, this);
    dialog.exec();
    // The room shown may have been one of the targets.
    ShowRoom(m_pCurRoom);
}

void CLoadDialog::OnCopyFloorTo()
{
    if (!m_pCurFloor)
        return;
    CCopyFloorDlg dialog(m_pCurFloor, this);
    dialog.exec();
    RebuildTree();
}

void CLoadDialog::OnDeleteMultiRoom()
{
    CDelRoomDlg dialog(this);
    dialog.exec();
    RebuildTree();
}

// Only addresses are compared and the room itself is never read. Four places can hold it: the
// current room, the clipboard and each of the two panes.
void CLoadDialog::ForgetRoom(const CRoom* room)
{
    if (m_pCurRoom == room)
        m_pCurRoom = nullptr;
    if (m_pCopyRoom == room)
        m_pCopyRoom = nullptr;
    if (m_pRoomSetDlg->CurrentRoom() == room)
        m_pRoomSetDlg->SetCurrentRoom(nullptr);
    if (m_pEstimateDlg->m_pRoom == room)
        m_pEstimateDlg->ClearRoom();
}

void CLoadDialog::ForgetFloor(const CFloor* floor)
{
    if (m_pCurFloor == floor)
        m_pCurFloor = nullptr;
    if (m_pCopyFloor == floor)
        m_pCopyFloor = nullptr;
}

void CLoadDialog::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOutChildren();
}

void CLoadDialog::LayOutChildren()
{
    // The tree takes the left fifth, the buttons stand under it, the panes fill the frame. The
    // tree widens where the buttons' captions need more room.
    const QRect page = rect();
    const int left = page.left();
    const int top = page.top();
    const int right = left + page.width();
    const int bottom = top + page.height();
    const int width = page.width();
    const int captionWidth = std::max(m_pNew->sizeHint().width(), m_pDelete->sizeHint().width());
    // On a page 800 wide the left fifth ends at 160. Captions 100 wide need 2 * (100 + 5) = 210,
    // so the tree grows to 210 and each button gets 210 * 0.5 - 5 = 100, just its caption's width.
    const int treeRight = std::max(right - int(0.8 * width), left + 2 * (captionWidth + 5));
    // Of the 40 pixels kept under the tree, the buttons use 25, with 10 above them and 5 below.
    m_pTree->setGeometry(left, top, treeRight - left, bottom - 40 - top);
    const int buttonWidth = std::max(0, int((treeRight - left) * 0.5 - 5));
    m_pNew->setGeometry(left, bottom - 30, buttonWidth, 25);
    m_pDelete->setGeometry(treeRight - buttonWidth, bottom - 30, buttonWidth, 25);
    // The frame starts 5 pixels past the tree's real edge, so a widened tree takes its space from
    // the panes and does not overlap them.
    const int frameLeft = std::max(left + int(0.2 * width), treeRight) + 5;
    m_pFrame->setGeometry(frameLeft, top, right - frameLeft, bottom - top);
    const QRect pane(frameLeft + 2, top + 2, right - frameLeft - 2, bottom - 40 - top - 2);
    m_pRoomSetDlg->setGeometry(pane);
    m_pEstimateDlg->setGeometry(pane);
}
