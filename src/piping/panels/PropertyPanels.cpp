#include "piping/panels/PropertyPanels.h"

#include "foundation/Language.h"
#include "model/network/NetworkNodes.h"
#include "model/network/NetworkNotices.h"
#include "piping/EquipmentEntity.h"
#include "piping/PipeLineEntity.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

// Drops the panel of a node that goes, before anything reads it again.
class CPropertyPanels::Forget : public CNetworkListener {
public:
    explicit Forget(CPropertyPanels& panels) : m_Panels(panels) { AddNetworkListener(this); }
    ~Forget() override { RemoveNetworkListener(this); }
    void NodeDeleting(const CEquipmentMap* node) override
    {
        if (node && node == m_Panels.m_pNode)
            m_Panels.Clear();
    }
    void NodeUnitChanged(CEquipmentMap* node) override
    {
        if (node && node == m_Panels.m_pNode)
            m_Panels.Refresh();
    }

private:
    CPropertyPanels& m_Panels;
};

CPropertyPanels::CPropertyPanels(QWidget* parent)
    : QWidget(parent)
    , m_pNone(new QLabel(this))
    , m_pStack(new QStackedWidget(this))
    , m_pForget(new Forget(*this))
{
    m_pNone->setWordWrap(true);
    m_pNone->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_pNone->setTextFormat(Qt::PlainText);
    m_pStack->addWidget(m_pNone);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pStack);
    RetranslateUi();
}

CPropertyPanels::~CPropertyPanels()
{
    delete m_pForget;
}

QWidget* CPropertyPanels::GetPanel() const
{
    return m_pPanel;
}

void CPropertyPanels::ShowFor(const CEntity* entity)
{
    if (const auto* symbol = dynamic_cast<const CEquipmentEntity*>(entity))
        ShowForNode(symbol->GetNode());
    else if (const auto* pipe = dynamic_cast<const CPipeLineEntity*>(entity))
        ShowForPipe(pipe->GetNode());
    else
        Clear();
}

void CPropertyPanels::ShowForNode(CEquipmentMap* node)
{
    Show(node, false);
}

void CPropertyPanels::ShowForPipe(CEquipmentMap* node)
{
    Show(node, true);
}

void CPropertyPanels::Clear()
{
    m_pNode = nullptr;
    m_bPipe = false;
    m_pStack->setCurrentWidget(m_pNone);
    if (m_pPanel) {
        m_pStack->removeWidget(m_pPanel);
        m_pPanel->deleteLater();
        m_pPanel = nullptr;
    }
}

void CPropertyPanels::Show(CEquipmentMap* node, bool pipe)
{
    Clear();
    if (!node || node->m_nStyle == kEmptySlotNode)
        return;
    m_pNode = node;
    m_bPipe = pipe;
}

void CPropertyPanels::Refresh()
{
}

void CPropertyPanels::RetranslateUi()
{
    m_pNone->setText(Translate(QStringLiteral("Select a unit, a fitting or a pipe to edit it.")));
}

void CPropertyPanels::Applied(CEquipmentMap* node, bool layout)
{
    if (m_pHost)
        m_pHost->PanelApplied(node, layout);
}

bool RunIndoorUnitPanel(CInUnitMap* node, QWidget* parent)
{
    (void)parent;
    return node && node->m_pUnit;
}
