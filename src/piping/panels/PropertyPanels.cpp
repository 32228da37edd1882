/*
 * Shows one editing panel at a time, for a node or for its pipe, in a stack whose first page is a
 * hint label. Selections that have a node go through Show, which clears the old panel, builds the
 * new one and connects its signals: Applied is passed on to the host, and Finished may close the
 * panel. A network listener, registered for as long as the widget lives, clears or refreshes the
 * panel when its node is deleted or gets another unit, so m_pNode does not outlast its node. The
 * indoor unit panel can also run alone in a modal dialog.
 */
#include "piping/panels/PropertyPanels.h"

#include "foundation/Language.h"
#include "model/network/NetworkNodes.h"
#include "model/network/NetworkNotices.h"
#include "piping/EquipmentEntity.h"
#include "piping/PipeLineEntity.h"
#include "piping/panels/EditInUnit.h"
#include "piping/panels/EditMp2Dlg.h"
#include "piping/panels/EditMp4Dlg.h"
#include "piping/panels/EditOutUnit.h"
#include "piping/panels/EditPipeDlg.h"
#include "shell/widgets/MyDialog.h"

#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// The panel of the node, or of its pipe; none for an empty slot, an indoor unit without its
// unit, or the outdoor unit's pipe (it has none).
CPipingPanel* MakePanel(CEquipmentMap* node, bool pipe)
{
    if (pipe)
        return node->m_nStyle == kOutUnitNode ? nullptr : new CEditPipeDlg(node);
    // The casts below are unchecked and rest on m_nStyle alone, so each style must belong to the
    // class it is cast to.
    switch (node->m_nStyle) {
    case kOutUnitNode: return new CEditOutUnit(static_cast<COutUnitMap*>(node));
    case kInUnitNode: {
        auto* indoor = static_cast<CInUnitMap*>(node);
        return indoor->m_pUnit ? new CEditInUnit(indoor) : nullptr;
    }
    case kTwoWayJointNode: return new CEditMp2Dlg(static_cast<CMP2Map*>(node));
    case kFourWayNode: return new CEditMp4Dlg(static_cast<CMP4Map*>(node));
    case kMSBoxNode: return new CEditMSDlg(static_cast<CMSMap*>(node));
    default: return nullptr;
    }
}
} // namespace

// Drops the panel of a node that goes, before anything reads it again.
class CPropertyPanels::Forget : public CNetworkListener {
public:
    explicit Forget(CPropertyPanels& panels) : m_Panels(panels) { AddNetworkListener(this); }
    ~Forget() override { RemoveNetworkListener(this); }
    void NodeDeleting(const CEquipmentMap* node) override
    {
        // Only the pointers are compared. Node and pipe panels both keep their node in m_pNode, so
        // this covers either kind.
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
    // The label is the stack's first page, so it shows until a panel is added and made current.
    m_pStack->addWidget(m_pNone);
    // A small screen scrolls the panel rather than cutting it.
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(m_pStack);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    // Called last because it needs the label; the Refresh inside it finds no panel yet and does
    // nothing.
    RetranslateUi();
}

CPropertyPanels::~CPropertyPanels()
{
    // The listener is not a QObject child, so nothing else deletes it. It must unregister before
    // the members it reads through m_Panels are gone.
    delete m_pForget;
}

QWidget* CPropertyPanels::GetPanel() const
{
    return m_pPanel;
}

// A null entity fails both casts and so ends in Clear.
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

// Forgets the node first, then brings back the label before the panel leaves the stack. Deletion
// waits for the event loop because Clear can run inside the panel's own Finished signal, where
// deleting at once would destroy the sender.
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

// Clears even when nothing new can be shown, so an empty slot or an outdoor unit's pipe leaves the
// hint label and a null m_pNode.
void CPropertyPanels::Show(CEquipmentMap* node, bool pipe)
{
    Clear();
    if (!node || node->m_nStyle == kEmptySlotNode)
        return;
    CPipingPanel* panel = MakePanel(node, pipe);
    if (!panel)
        return;
    m_pNode = node;
    m_bPipe = pipe;
    m_pPanel = panel;
    connect(panel, &CPipingPanel::Applied, this, &CPropertyPanels::Applied);
    // If the panel was replaced while it was being applied, m_pPanel no longer equals the captured
    // one, and the late signal must not clear its successor.
    connect(panel, &CPipingPanel::Finished, this, [this, panel](bool applied) {
        if (applied && panel->ClosesWhenApplied() && m_pPanel == panel)
            Clear();
    });
    // The panel was made without a parent; the stack becomes its owner here.
    m_pStack->addWidget(panel);
    m_pStack->setCurrentWidget(panel);
}

void CPropertyPanels::Refresh()
{
    if (auto* panel = qobject_cast<CPipingPanel*>(m_pPanel))
        panel->Refresh();
}

void CPropertyPanels::RetranslateUi()
{
    m_pNone->setText(Translate(QStringLiteral("Select equipment or a pipe to edit it.")));
    Refresh();
}

void CPropertyPanels::Applied(CEquipmentMap* node, bool layout)
{
    if (m_pHost)
        m_pHost->PanelApplied(node, layout);
}

// Works without CPropertyPanels, so no host hears of the change; the caller learns the outcome
// from the result alone.
bool RunIndoorUnitPanel(CInUnitMap* node, QWidget* parent)
{
    if (!node || !node->m_pUnit)
        return false;
    CMyDialog dialog(parent);
    auto* panel = new CEditInUnit(node, &dialog);
    dialog.setWindowTitle(panel->GetTitle());
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(panel);
    // Finished carries the result: true accepts the dialog, false rejects it. Closing the window
    // also counts as cancelled.
    QObject::connect(panel, &CPipingPanel::Finished, &dialog,
                     [&dialog](bool applied) { applied ? dialog.accept() : dialog.reject(); });
    return dialog.exec() == QDialog::Accepted;
}
