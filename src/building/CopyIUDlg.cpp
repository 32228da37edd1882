#include "building/CopyIUDlg.h"

#include "building/CopyDialogLayout.h"
#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "model/project/Project.h"
#include "model/project/RowData.h"
#include "shell/widgets/ReportCtrl.h"

#include <QPushButton>

#include <algorithm>

CCopyIUDlg::CCopyIUDlg(CRowData& source, QWidget* parent)
    : CMyDialog(parent, true), m_source(source), m_pList(new CReportCtrl), m_pCopy(new QPushButton)
{
    setObjectName(QStringLiteral("Copy IU"));
    setWindowTitle(source.m_szRoomName + QLatin1Char(' ') + Translate(QStringLiteral("Copy to...")));
    m_pList->InsertColumn(0, Translate(QStringLiteral("Room")), 90, Qt::AlignHCenter);
    m_pList->InsertColumn(1, Translate(QStringLiteral("Floor")), 90, Qt::AlignHCenter);
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (const CProject* project = GetCurrentProject()) {
        for (CRowData* row : project->m_RowList) {
            if (row == &source)
                continue;
            m_pList->AppendItem({RowRoomLabel(*row), row->m_szFloorName});
            m_arRows.append(row);
        }
    }

    LayOutCopyDialog(*this, nullptr, Translate(QStringLiteral("Object")), m_pList, *m_pCopy);
    connect(m_pCopy, &QPushButton::clicked, this, &CCopyIUDlg::OnCopy);
    resize(240, 320);
}

void CCopyIUDlg::OnCopy()
{
    QList<int> lines;
    for (QTreeWidgetItem* item : m_pList->selectedItems())
        lines << m_pList->indexOfTopLevelItem(item);
    if (lines.isEmpty())
        return;
    std::sort(lines.begin(), lines.end());
    const CProject* project = GetCurrentProject();
    for (int line : std::as_const(lines)) {
        CRowData* target = RowOfLine(line);
        // A row the project no longer holds is skipped.
        if (target && project && project->m_RowList.contains(target))
            target->CopyUnitChoiceFrom(m_source);
    }
    ShowMessage(Translate(QStringLiteral("Unit copy finished")));
}
