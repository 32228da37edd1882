/*
 * Lists the project's rooms as text rows and deletes the chosen ones by name. The constructor
 * fills the list once; OnDelete turns the chosen rows into floor and room-number pairs and passes
 * them to DeleteRooms after the user agrees. The rows hold no pointers, so a row whose room is
 * gone stays harmless text.
 */
#include "building/DelRoomDlg.h"

#include "building/ChoiceList.h"
#include "building/core/BuildingEdits.h"
#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/Room.h"
#include "shell/widgets/ReportCtrl.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CDelRoomDlg::CDelRoomDlg(QWidget* parent)
    : CMyDialog(parent, true), m_pRooms(CreateChoiceList({QStringLiteral("Floor"), QStringLiteral("Room")}, this)),
      m_pDelete(new QPushButton(Translate(QStringLiteral("DEL")), this))
{
    setWindowTitle(Translate(QStringLiteral("Del Room")));
    auto* exit = new QPushButton(Translate(QStringLiteral("Exit")), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pDelete);
    buttons->addWidget(exit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pRooms, 1);
    layout->addLayout(buttons);
    connect(m_pDelete, &QPushButton::clicked, this, &CDelRoomDlg::OnDelete);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);

    // Each row goes in at index 0 and pushes the earlier ones down, so a forward walk over rooms
    // 101, 102, 201 shows 201, 102, 101.
    if (const CProject* project = GetCurrentProject())
        for (const CFloor* floor : project->m_arFloor)
            for (const CRoom* room : floor->m_RoomList)
                m_pRooms->InsertItem(0, {floor->m_szName, room->m_szRoomNo});
}

void CDelRoomDlg::OnDelete()
{
    CProject* project = GetCurrentProject();
    const QList<QStringList> chosen = ChosenRows(*m_pRooms);
    // Nothing chosen, nothing to delete: no question either.
    if (chosen.isEmpty() || !project)
        return;
    if (!AskOkCancel(this, Translate(QStringLiteral("Warning")), Translate(QStringLiteral("Delete, Confirm?"))))
        return;
    QList<RoomName> rooms;
    for (const QStringList& row : chosen)
        rooms.append({row.value(0), row.value(1)});
    // The closing message appears only when DeleteRooms reports true; otherwise the dialog just
    // stays open.
    if (DeleteRooms(*project, rooms))
        ShowMessage(Translate(QStringLiteral("Room delete finished")));
}
