#include "building/CopyFloorDlg.h"

#include "building/ChoiceList.h"
#include "building/CopyDialogLayout.h"
#include "building/core/BuildingEdits.h"
#include "building/core/PipingDrawingLock.h"
#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "shell/widgets/ReportCtrl.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

CCopyFloorDlg::CCopyFloorDlg(CFloor* source, QWidget* parent)
    : CMyDialog(parent), m_pSource(source), m_pSourceCombo(new QComboBox(this)),
      m_pTargets(CreateChoiceList({QStringLiteral("Floor")}, this)), m_pCopy(new QPushButton(this))
{
    setWindowTitle(Translate(QStringLiteral("Copy Floor To")));
    auto* sourceBox = new QGroupBox(Translate(QStringLiteral("Floor")), this);
    (new QVBoxLayout(sourceBox))->addWidget(m_pSourceCombo);
    LayOutCopyDialog(*this, sourceBox, Translate(QStringLiteral("Object")), m_pTargets, *m_pCopy);
    connect(m_pSourceCombo, &QComboBox::activated, this, &CCopyFloorDlg::OnSourceChanged);
    connect(m_pCopy, &QPushButton::clicked, this, &CCopyFloorDlg::OnCopy);

    {
        const QSignalBlocker blocker(m_pSourceCombo);
        if (const CProject* project = GetCurrentProject())
            for (const CFloor* floor : project->m_arFloor)
                m_pSourceCombo->addItem(floor->m_szName);
        m_pSourceCombo->setCurrentIndex(source ? m_pSourceCombo->findText(source->m_szName) : -1);
    }
    FillTargets();
}

void CCopyFloorDlg::OnSourceChanged(int index)
{
    m_pSource = FindFloor(m_pSourceCombo->itemText(index));
    FillTargets();
}

void CCopyFloorDlg::FillTargets()
{
    m_pTargets->DeleteAllItems();
    if (const CProject* project = GetCurrentProject())
        for (const CFloor* floor : project->m_arFloor)
            if (floor != m_pSource)
                m_pTargets->AppendItem({floor->m_szName});
}

void CCopyFloorDlg::OnCopy()
{
    CProject* project = GetCurrentProject();
    if (!m_pSource || !project) {
        ShowMessage(Translate(QStringLiteral("Pls choose the floor which will be copied")));
        return;
    }
    const QList<QStringList> chosen = ChosenRows(*m_pTargets);
    if (chosen.isEmpty())
        return;
    QList<CFloor*> targets;
    for (const QStringList& row : chosen)
        if (CFloor* target = FindFloor(row.value(0)))
            targets << target;
    // A floor covered would lose rooms and rows: with a piping drawing nothing is copied.
    const bool covers = std::any_of(targets.cbegin(), targets.cend(),
                                    [](const CFloor* target) { return !target->m_RoomList.isEmpty(); });
    if (covers && RefusedForPipingDrawing(*project))
        return;
    for (CFloor* target : std::as_const(targets)) {
        if (!target->m_RoomList.isEmpty()
            && !AskOkCancel(this, Translate(QStringLiteral("Warning")),
                            Translate(QStringLiteral("This floor have rooms presently, Cover?"))))
            return;
        if (!CopyFloorInto(*project, *m_pSource, *target))
            return;
    }
    ShowMessage(Translate(QStringLiteral("Floor copy finished")));
}
