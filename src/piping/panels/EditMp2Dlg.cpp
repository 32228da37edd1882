/*
 * Both panels hand their model choices to CFittingPanel at construction and afterwards only answer
 * for their node: title, stored model, connected capacity. The choices come from the pipe rule
 * named by the system's outdoor unit, and StoreInNode writes the chosen model back to the node.
 */
#include "piping/panels/EditMp2Dlg.h"

#include "foundation/catalogue/PipeCalRule.h"
#include "model/network/NetworkNodes.h"
#include "model/systems/UnitSystem.h"

namespace {
// The system's pipe rule, read for the panel alone.
CPipeCalRule RuleOf(const CEquipmentMap* node)
{
    // Without a node or a system the rule keeps its default contents, and the part lists are drawn
    // from that.
    CPipeCalRule rule;
    if (node && node->m_pSystem)
        LoadPipeRules(rule, node->m_pSystem->m_OutUnit.GetPipeCalRuleName());
    return rule;
}

QStringList JointModels(const CEquipmentMap* node)
{
    QStringList parts;
    GetMP2BranchParts(RuleOf(node), parts);
    return parts;
}

QStringList BoxModels(const CEquipmentMap* node)
{
    QStringList parts;
    CopyStringArray(RuleOf(node), parts);
    return parts;
}
} // namespace

CEditMp2Dlg::CEditMp2Dlg(CMP2Map* node, QWidget* parent)
    : CFittingPanel(node, JointModels(node), parent)
    , m_pJoint(node)
{
    // Refresh waits for the constructor body: m_pJoint is set by then, and virtual calls reach
    // this class's overrides.
    Refresh();
}

QString CEditMp2Dlg::TitleKey() const
{
    return QStringLiteral("Distributor Edit");
}

QString CEditMp2Dlg::NodeModel() const
{
    return m_pJoint ? m_pJoint->m_szModel : QString();
}

double CEditMp2Dlg::ConnectedCapacity() const
{
    return m_pJoint ? m_pJoint->GetConnectedCapacity() : 0.0;
}

bool CEditMp2Dlg::StoreInNode()
{
    m_pJoint->m_szModel = GetModel();
    return false;
}

CEditMSDlg::CEditMSDlg(CMSMap* node, QWidget* parent)
    : CFittingPanel(node, BoxModels(node), parent)
    , m_pBox(node)
{
    Refresh();
}

QString CEditMSDlg::TitleKey() const
{
    return QStringLiteral("MS Edit");
}

QString CEditMSDlg::NodeModel() const
{
    return m_pBox ? m_pBox->m_szModel : QString();
}

double CEditMSDlg::ConnectedCapacity() const
{
    return m_pBox ? m_pBox->GetConnectedCapacity() : 0.0;
}

bool CEditMSDlg::StoreInNode()
{
    m_pBox->m_szModel = GetModel();
    return false;
}
