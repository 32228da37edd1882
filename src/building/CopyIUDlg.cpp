#include "building/CopyIUDlg.h"

#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "model/project/Project.h"
#include "model/project/RowData.h"
#include "shell/widgets/ReportCtrl.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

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

    auto* frame = new QGroupBox(Translate(QStringLiteral("Object")));
    auto* frameBox = new QVBoxLayout(frame);
    frameBox->addWidget(m_pList);
    m_pCopy->setText(Translate(QStringLiteral("Copy")));
    auto* exit = new QPushButton(Translate(QStringLiteral("Exit")));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_pCopy);
    buttons->addWidget(exit);
    auto* box = new QVBoxLayout(this);
    box->addWidget(frame, 1);
    box->addLayout(buttons);
    connect(m_pCopy, &QPushButton::clicked, this, &CCopyIUDlg::OnCopy);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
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
