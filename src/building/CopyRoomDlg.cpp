#include "building/CopyRoomDlg.h"

#include "building/ChoiceList.h"
#include "building/CopyDialogLayout.h"
#include "building/core/BuildingEdits.h"
#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "shell/widgets/ReportCtrl.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>

CCopyRoomDlg::CCopyRoomDlg(CRoom* source, QWidget* parent)
    : CMyDialog(parent, true), m_pSource(source), m_pFloorCombo(new QComboBox(this)),
      m_pRoomCombo(new QComboBox(this)),
      m_pTargets(CreateChoiceList({QStringLiteral("Floor"), QStringLiteral("Room")}, this)),
      m_pCopy(new QPushButton(this))
{
    setWindowTitle(Translate(QStringLiteral("Copy Room To")));
    auto* sourceBox = new QGroupBox(Translate(QStringLiteral("Original Room")), this);
    auto* combos = new QHBoxLayout(sourceBox);
    combos->addWidget(m_pFloorCombo, 1);
    combos->addWidget(m_pRoomCombo, 1);
    LayOutCopyDialog(*this, sourceBox, Translate(QStringLiteral("Object Room")), m_pTargets, *m_pCopy);
    connect(m_pFloorCombo, &QComboBox::activated, this, &CCopyRoomDlg::OnFloorChanged);
    connect(m_pRoomCombo, &QComboBox::activated, this, &CCopyRoomDlg::OnRoomChanged);
    connect(m_pCopy, &QPushButton::clicked, this, &CCopyRoomDlg::OnCopy);

    {
        const QSignalBlocker blocker(m_pFloorCombo);
        if (const CProject* project = GetCurrentProject())
            for (const CFloor* floor : project->m_arFloor)
                m_pFloorCombo->addItem(floor->m_szName);
        const CFloor* floor = source ? source->m_pFloor : nullptr;
        m_pFloorCombo->setCurrentIndex(floor ? m_pFloorCombo->findText(floor->m_szName) : -1);
    }
    FillRooms();
    {
        const QSignalBlocker blocker(m_pRoomCombo);
        m_pRoomCombo->setCurrentIndex(source ? m_pRoomCombo->findText(source->m_szRoomNo) : -1);
    }
    FillTargets();
}

void CCopyRoomDlg::OnFloorChanged(int index)
{
    (void)index;
    FillRooms();
}

void CCopyRoomDlg::FillRooms()
{
    const QSignalBlocker blocker(m_pRoomCombo);
    m_pRoomCombo->clear();
    const QString name = m_pFloorCombo->currentText();
    if (const CFloor* floor = name.isEmpty() ? nullptr : FindFloor(name))
        for (const CRoom* room : floor->m_RoomList)
            m_pRoomCombo->addItem(room->m_szRoomNo);
    m_pRoomCombo->setCurrentIndex(-1);
}

void CCopyRoomDlg::OnRoomChanged(int index)
{
    (void)index;
    m_pSource = ChosenSource();
    FillTargets();
}

void CCopyRoomDlg::FillTargets()
{
    m_pTargets->DeleteAllItems();
    const CProject* project = GetCurrentProject();
    if (!project)
        return;
    for (const CFloor* floor : project->m_arFloor)
        for (const CRoom* room : floor->m_RoomList)
            if (room != m_pSource)
                m_pTargets->InsertItem(0, {floor->m_szName, room->m_szRoomNo});
}

CRoom* CCopyRoomDlg::ChosenSource() const
{
    if (m_pFloorCombo->currentIndex() < 0 || m_pRoomCombo->currentIndex() < 0)
        return nullptr;
    return FindRoomInProject(m_pFloorCombo->currentText(), m_pRoomCombo->currentText());
}

void CCopyRoomDlg::OnCopy()
{
    const CRoom* source = ChosenSource();
    if (!source) {
        ShowMessage(Translate(QStringLiteral("Pls choose the room which will be copied")));
        return;
    }
    const QList<QStringList> chosen = ChosenRows(*m_pTargets);
    if (chosen.isEmpty())
        return;
    for (const QStringList& row : chosen)
        if (CRoom* target = FindRoomInProject(row.value(0), row.value(1)))
            CopyRoomOnto(*source, *target);
    ShowMessage(Translate(QStringLiteral("Room copy finished")));
}
