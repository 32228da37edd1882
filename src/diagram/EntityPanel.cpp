// The parts of an entity that open windows: its property panel and its popup menu.
#include "diagram/Entity.h"

#include "diagram/CommandMenus.h"
#include "diagram/DrawEntityWnd.h"
#include "diagram/PropertyDlg.h"

#include <QMenu>

void CEntity::UpdatePanel()
{
    if (m_pPropertyDlg)
        m_pPropertyDlg->UpdateValues();
}

void CEntity::ShowPropertyDialog(CDrawEntityWnd* editor, bool show)
{
    if (!m_pPropertyDlg)
        return;
    if (show) {
        if (!m_pPropertyDlg->IsCreated())
            m_pPropertyDlg->Create(m_nPanelTemplate, editor);
        m_pPropertyDlg->show();
        m_pPropertyDlg->UpdateValues();
        m_pPropertyDlg->setFocus();
    } else if (m_pPropertyDlg->IsCreated()) {
        m_pPropertyDlg->hide();
    }
}

void CEntity::ShowPopupMenu(QPoint screenPoint, CDrawEntityWnd* editor)
{
    if (!editor)
        return;
    QMenu menu;
    FillEntityPopup(menu);
    // The chosen command may delete this entity: nothing of it is touched afterwards.
    RunPopupMenu(menu, screenPoint, *editor);
}
