/*
 * Keeps one popup menu for the object's lifetime and brings its items up to date on every call:
 * the actions are created once, then matched by the command number in their data and enabled from
 * the window's selection and paste count. The menu stays owned here, so a caller must not delete
 * the returned pointer.
 */
#include "diagram/DiagramMenu.h"

#include "diagram/CommandMenus.h"
#include "diagram/Container.h"
#include "diagram/DiagramCommands.h"
#include "diagram/DrawEntityWnd.h"

#include <QMenu>

CDiagramMenu::CDiagramMenu() = default;
// Defined here, where QMenu is a complete type: the header only declares it, and deleting the menu
// needs its definition.
CDiagramMenu::~CDiagramMenu() = default;

QMenu* CDiagramMenu::GetPopup(const CDrawEntityWnd& window)
{
    if (!m_pMenu) {
        m_pMenu = std::make_unique<QMenu>();
        AddCommandAction(*m_pMenu, kEditCut, QStringLiteral("Cut"));
        AddCommandAction(*m_pMenu, kEditCopy, QStringLiteral("Copy"));
        AddCommandAction(*m_pMenu, kEditPaste, QStringLiteral("Paste"));
        m_pMenu->addSeparator();
        AddCommandAction(*m_pMenu, kEditGroup, QStringLiteral("Group"));
        AddCommandAction(*m_pMenu, kEditUngroup, QStringLiteral("Ungroup"));
    }
    const CContainer* container = window.GetContainer();
    const bool anySelected = window.IsAnySelected();
    const bool canPaste = container && container->GetPasteCount() > 0;
    const bool canGroup = container && container->GetSelectedCount() >= 2;
    for (QAction* action : m_pMenu->actions()) {
        switch (action->data().toInt()) {
        case kEditCut:
        case kEditCopy:
            action->setEnabled(anySelected);
            break;
        case kEditPaste:
            action->setEnabled(canPaste);
            break;
        case kEditGroup:
        case kEditUngroup:
            action->setEnabled(canGroup);
            break;
        default:
            break;
        }
    }
    return m_pMenu.get();
}
