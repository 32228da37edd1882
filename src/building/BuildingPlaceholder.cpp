#include "building/BuildingPlaceholder.h"

#include "building/LoadEstimateDlg.h"
#include "foundation/Language.h"
#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

CBuildingPlaceholder::CBuildingPlaceholder(CLoadEstimateDlg& pane, QWidget* parent)
    : QWidget(parent), m_pane(pane), m_pRooms(new QListWidget(this)), m_pNew(new QPushButton(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pRooms, 1);
    layout->addWidget(m_pNew);
    connect(m_pRooms, &QListWidget::currentRowChanged, this, &CBuildingPlaceholder::OnRoomChosen);
    connect(m_pNew, &QPushButton::clicked, this, &CBuildingPlaceholder::OnNewRoom);
    connect(&m_pane, &CLoadEstimateDlg::roomEdited, this, [this] { ShowRoomText(int(m_rooms.indexOf(m_pane.m_pRoom))); });
    ApplyLanguageCaptions();
}

void CBuildingPlaceholder::ApplyLanguageCaptions()
{
    m_pNew->setText(Translate(QStringLiteral("NEW")));
    for (int row = 0; row < m_rooms.size(); ++row)
        ShowRoomText(row);
}

void CBuildingPlaceholder::Refill()
{
    m_rooms.clear();
    if (const CProject* project = GetCurrentProject()) {
        for (const CFloor* floor : project->m_arFloor)
            m_rooms.append(floor->m_RoomList);
    }
    const QSignalBlocker blocker(m_pRooms);
    m_pRooms->clear();
    for (int row = 0; row < m_rooms.size(); ++row) {
        m_pRooms->addItem(QString());
        ShowRoomText(row);
    }
    const int shown = int(m_rooms.indexOf(m_pane.m_pRoom));
    if (shown < 0) {
        m_pane.ClearRoom();
        return;
    }
    m_pRooms->setCurrentRow(shown);
    m_pane.RefreshGrid();
}

void CBuildingPlaceholder::OnNewRoom()
{
    if (!GetCurrentProject())
        return;
    CFloor* floor = GetCurrentProject()->m_arFloor.isEmpty() ? AddFloor() : GetCurrentProject()->m_arFloor.first();
    CRoom* room = floor->AddRoom();
    room->m_szRoomName = Translate(QStringLiteral("Room")) + room->m_szRoomNo;
    m_pane.m_pRoom = room;
    Refill();
}

void CBuildingPlaceholder::OnRoomChosen(int row)
{
    if (row < 0 || row >= m_rooms.size())
        return;
    m_pane.HideLoadList();
    m_pane.m_pRoom = m_rooms.at(row);
    m_pane.RefreshGrid();
}

void CBuildingPlaceholder::ShowRoomText(int row)
{
    if (row < 0 || row >= m_rooms.size() || row >= m_pRooms->count())
        return;
    const CRoom* room = m_rooms.at(row);
    const QString floor = room->m_pFloor ? room->m_pFloor->m_szName : QString();
    m_pRooms->item(row)->setText(floor + QStringLiteral(" / ") + room->m_szRoomNo + QStringLiteral("  ") + room->m_szRoomName);
}
