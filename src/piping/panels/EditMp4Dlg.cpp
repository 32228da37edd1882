/*
 * Adds an outlet count to the fitting panel, whose model list has one fixed entry. The count goes
 * from the node into m_nUnitCount and the combo box, changes there with the user's choice, and
 * reaches the node in StoreInNode, together with the model.
 */
#include "piping/panels/EditMp4Dlg.h"

#include "foundation/Language.h"
#include "model/network/NetworkNodes.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
constexpr int kOutlets = 4;
}

CEditMp4Dlg::CEditMp4Dlg(CMP4Map* node, QWidget* parent)
    : CFittingPanel(node, {QStringLiteral("HWN6-03")}, parent)
    , m_pDistributor(node)
    , m_pCountLabel(MakeCaption(this))
    , m_pCountList(new QComboBox(this))
{
    for (int count = 1; count <= kOutlets; ++count)
        m_pCountList->addItem(QString::number(count));
    Body()->addWidget(m_pCountLabel);
    Body()->addWidget(m_pCountList);
    // The activated signal answers user choices only, so the selection made in RefreshExtra does
    // not come through here. Row 2 stands for count 3.
    connect(m_pCountList, &QComboBox::activated, this, [this](int index) {
        if (index >= 0)
            m_nUnitCount = index + 1;
    });
    Refresh();
}

QString CEditMp4Dlg::TitleKey() const
{
    return QStringLiteral("Four divergence box Edit");
}

QString CEditMp4Dlg::NodeModel() const
{
    return m_pDistributor ? m_pDistributor->m_szModel : QString();
}

double CEditMp4Dlg::ConnectedCapacity() const
{
    return m_pDistributor ? m_pDistributor->GetConnectedCapacity() : 0.0;
}

void CEditMp4Dlg::RefreshExtra()
{
    // Takes the node's count again, so a choice not yet stored is dropped.
    m_nUnitCount = m_pDistributor ? m_pDistributor->m_nCount : kOutlets;
    m_pCountLabel->setText(Translate(QStringLiteral("Unit Count")));
    const QSignalBlocker blocker(m_pCountList);
    // A count read from a file outside 1 to 4 selects nothing.
    m_pCountList->setCurrentIndex(m_nUnitCount >= 1 && m_nUnitCount <= kOutlets ? m_nUnitCount - 1 : -1);
}

bool CEditMp4Dlg::StoreInNode()
{
    m_pDistributor->m_szModel = GetModel();
    m_pDistributor->m_nCount = m_nUnitCount;
    return true;
}
