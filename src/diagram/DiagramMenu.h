#pragma once
// The editor's own popup: Cut, Copy, Paste, Group, Ungroup, each greyed when it cannot act.
#include <memory>

class CDrawEntityWnd;
class QMenu;

class CDiagramMenu {
public:
    CDiagramMenu();
    virtual ~CDiagramMenu();
    // The menu, built on the first call, its items enabled for the window's current state.
    virtual QMenu* GetPopup(const CDrawEntityWnd& window);

private:
    std::unique_ptr<QMenu> m_pMenu;
};
