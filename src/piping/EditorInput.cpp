// The piping editor's mouse handling and popup menus. Symbols are never dragged or resized:
// a click selects, a release while the page drags a palette item drops it.
#include "piping/DrawEquipmentEditor.h"

#include "diagram/CommandMenus.h"
#include "diagram/Container.h"
#include "foundation/Language.h"
#include "model/project/Project.h"
#include "model/systems/UnitSystem.h"
#include "piping/EquipmentEntity.h"
#include "piping/PipingCommands.h"
#include "piping/PipingPageLink.h"
#include "shell/widgets/MenuSwatch.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace {
struct MenuEntry {
    int command;       // 0: a separator
    const char* text;
};

// Entries with command 0 become separators and their text is never read, which is why it may be
// null there.
void Fill(QMenu& menu, std::initializer_list<MenuEntry> entries)
{
    const QIcon swatch = MenuSwatch();
    for (const MenuEntry& entry : entries) {
        if (entry.command == 0)
            menu.addSeparator();
        else
            AddCommandAction(menu, entry.command, Translate(QString::fromLatin1(entry.text)))->setIcon(swatch);
    }
}

// Returns 0 when the menu is closed without a choice, so no real command may have the code 0.
int RunMenu(QMenu& menu, QPoint screen)
{
    const QAction* chosen = menu.exec(screen);
    return chosen ? chosen->data().toInt() : 0;
}
} // namespace

// Paste appears only while a unit is on the clipboard. For an empty slot it is the sole entry, so
// without a copied unit the menu stays empty and OnRButtonUp shows nothing.
void CDrawEquipmentEditor::FillEntityMenu(QMenu& menu, int kind) const
{
    const bool clipboard = m_pClipboardUnit != nullptr;
    switch (kind) {
    case kEntityOutUnit:
        Fill(menu, {{kCmdEdit, "Edit"}, {kCmdOutdoorDelete, "Delete"}, {0, nullptr}, {kCmdCapacityTable, "Capacity Table"}});
        break;
    case kEntityInUnit:
        Fill(menu, {{kCmdCopy, "Copy"}});
        if (clipboard)
            Fill(menu, {{kCmdPaste, "Paste"}});
        Fill(menu, {{0, nullptr}, {kCmdDelete, "Delete"}, {0, nullptr}, {kCmdEdit, "Edit"}});
        break;
    case kEntityTwoWayJoint:
    case kEntityFourWay:
    case kEntityMSBox:
        Fill(menu, {{kCmdEdit, "Edit"}, {0, nullptr}, {kCmdDelete, "Delete"}});
        break;
    case kEntityEmptySlot:
        if (clipboard)
            Fill(menu, {{kCmdPaste, "Paste"}});
        break;
    default:
        break;
    }
}

// The conversion entry depends on the current system being three-pipe, and the load entry names
// the change it would make: with m_nLabelLoad at 1 it reads "Hide Load Label".
void CDrawEquipmentEditor::FillDrawingMenu(QMenu& menu) const
{
    Fill(menu, {{kCmdCalculate, "Calculate"}});
    if (m_pSystem && m_pSystem->m_bIsThree)
        Fill(menu, {{kCmdThreeToTwo, "3Pipe To 2Pipe"}});
    const CProject* project = GetCurrentProject();
    const bool loadShown = project && project->m_nLabelLoad == 1;
    Fill(menu, {{0, nullptr}, {kCmdCalculationResult, "Calculation Result"}, {kCmdSystemManager, "System manager"},
                {0, nullptr}, {kCmdShowLoad, loadShown ? "Hide Load Label" : "Show Load Label"}, {0, nullptr},
                {kCmdPrint, "Print"}, {0, nullptr}, {kCmdPreview, "Preview"}});
}

// Selects nothing yet; selection and drop both wait for the release. The focus is set here so that
// the Delete key reaches OnKeyDown.
void CDrawEquipmentEditor::OnLButtonDown(Qt::KeyboardModifiers, QPoint)
{
    Page().HidePopupPalette();
    Page().SetActiveStep(2);
    StopPanning();
    setFocus(Qt::MouseFocusReason);
}

// A release during a palette drag is a drop and leaves the selection to OnDrop. Otherwise the
// entity under the point is selected, and a release on empty paper clears the selection because
// FindEntityAt then gives null.
void CDrawEquipmentEditor::OnLButtonUp(Qt::KeyboardModifiers, QPoint point)
{
    if (Page().GetDraggedType() != kPaletteNone) {
        OnDrop(point);
        return;
    }
    SetSelected(FindEntityAt(point));
    viewport()->update();
}

void CDrawEquipmentEditor::OnRButtonDown(Qt::KeyboardModifiers, QPoint)
{
    StopPanning();
}

// The entity is selected before its menu opens, since commands such as copy and paste work on the
// selection. A click beside the entities keeps the present selection and offers the drawing's own
// menu.
void CDrawEquipmentEditor::OnRButtonUp(Qt::KeyboardModifiers, QPoint point)
{
    QMenu menu(this);
    CEntity* entity = FindEntityAt(point);
    QPoint screen = viewport()->mapToGlobal(point);
    if (entity) {
        SetSelected(entity);
        viewport()->update();
        FillEntityMenu(menu, entity->m_nKind);
        screen = QCursor::pos();
    } else {
        FillDrawingMenu(menu);
    }
    if (menu.isEmpty())
        return;
    // The entity is not used after this call, which matters because a delete command may remove
    // it.
    if (const int command = RunMenu(menu, screen))
        RunCommand(command);
}

void CDrawEquipmentEditor::OnMouseMove(Qt::KeyboardModifiers, QPoint)
{
    viewport()->setCursor(Page().GetDraggedType() != kPaletteNone ? Qt::DragCopyCursor : Qt::ArrowCursor);
}
