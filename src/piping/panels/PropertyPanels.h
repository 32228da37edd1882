#pragma once
// The property panel beside the piping drawing: the panel of the selected node (outdoor unit,
// indoor unit, two-way joint, four-way distributor, MS box) or of the selected pipe, or none.
// A panel edits the network directly when the user applies it and then tells its host, which
// repaints or lays the drawing out again; a panel never recalculates the system.
#include <QWidget>

class CEntity;
class CEquipmentMap;
class CInUnitMap;
class QStackedWidget;
class QLabel;

// What the page around the panels does once a panel applied a change.
class CPropertyPanelHost {
public:
    virtual ~CPropertyPanelHost() = default;
    // The node, or the pipe up to its parent, took the panel's values. With layout set the
    // drawing's shape changed (a distributor's outlets) and must be laid out again; otherwise a
    // repaint shows the change.
    virtual void PanelApplied(CEquipmentMap* node, bool layout) = 0;
};

class CPropertyPanels : public QWidget {
    Q_OBJECT
public:
    explicit CPropertyPanels(QWidget* parent = nullptr);
    ~CPropertyPanels() override;

    // Not owned; none leaves applied changes unannounced.
    void SetHost(CPropertyPanelHost* host) { m_pHost = host; }
    CPropertyPanelHost* GetHost() const { return m_pHost; }

    // The panel for the editor's selection: a node symbol's node panel, a pipe line's pipe
    // panel, none for anything else (an empty slot, the drawing itself, null).
    void ShowFor(const CEntity* entity);
    // The node's panel (none for an empty slot or null).
    void ShowForNode(CEquipmentMap* node);
    // The panel of the pipe from the node up to its parent.
    void ShowForPipe(CEquipmentMap* node);
    // No panel: the page's system changed, or its drawing was rebuilt.
    void Clear();
    // The shown panel reads its node again (after a layout, a calculation or a unit change).
    void Refresh();
    // Captions in the current language.
    void RetranslateUi();

    // The node the shown panel edits, and whether that panel edits its pipe; null when none.
    CEquipmentMap* GetNode() const { return m_pNode; }
    bool ShowsPipe() const { return m_bPipe; }
    // The shown panel; null when none.
    QWidget* GetPanel() const;

private:
    class Forget;
    void Show(CEquipmentMap* node, bool pipe);
    void Applied(CEquipmentMap* node, bool layout);

    CPropertyPanelHost* m_pHost = nullptr;
    CEquipmentMap* m_pNode = nullptr;
    bool m_bPipe = false;
    QLabel* m_pNone = nullptr;
    QStackedWidget* m_pStack = nullptr;
    QWidget* m_pPanel = nullptr;
    Forget* m_pForget = nullptr;
};

// The indoor-unit panel run modally for a unit being drawn directly (the node has no parent
// yet, so the capacity limits are left to the editor); false when it was cancelled.
bool RunIndoorUnitPanel(CInUnitMap* node, QWidget* parent);
