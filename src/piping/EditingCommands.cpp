// The commands that change the current system's pipe network: the drop of a palette item,
// insert, paste, copy, delete and edit.
#include "piping/DrawEquipmentEditor.h"

#include "diagram/Container.h"
#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "foundation/catalogue/PipeCalRule.h"
#include "model/network/NetworkNodes.h"
#include "model/network/NetworkTreeQueries.h"
#include "model/project/DisplayUnits.h"
#include "model/project/Project.h"
#include "model/systems/UnitSystem.h"
#include "piping/DeleteEntityDlg.h"
#include "piping/EquipmentSymbols.h"
#include "piping/NetworkEdits.h"
#include "piping/PipingPageLink.h"
#include "piping/core/UnitCapacityLimits.h"
#include "platform/NumberText.h"

namespace {
// The capacity is kept as text, so its leading number is parsed before the comparison. The panel
// loop of InsertEquipment and both paste cases of OnPaste share this check, so they apply the same
// limit.
bool ExceedsFourWayLimit(const CUnit& unit)
{
    return ExceedsFourWayUnitLimit(ParseLeadingNumber(unit.m_szCapacityCoolLoad));
}

void Say(const char* message)
{
    ShowMessage(Translate(QString::fromLatin1(message)));
}

void SayFourWayUnitLimit()
{
    ShowMessage(FourWayUnitLimitText(DisplayUnitOf(GetCurrentProject())));
}

// Gives null for a null entity and for one that is not a symbol, because dynamic_cast yields null
// in both cases; callers test the node and not the entity's type.
CEquipmentMap* NodeOf(const CEntity* entity)
{
    const auto* symbol = dynamic_cast<const CEquipmentEntity*>(entity);
    return symbol ? symbol->GetNode() : nullptr;
}

bool IsKind(const CEquipmentMap* node, int kind)
{
    return node && node->m_nStyle == kind;
}

// The project is drawn from its loads and selection, not directly.
bool IsDrawnFromLoads()
{
    const CProject* project = GetCurrentProject();
    return project && project->m_nSelection == 0;
}
} // namespace

// The result of exec is ignored, so a cancel reaches OnDelete only as a negative m_nChoice. Being
// virtual, the question can be answered by a subclass without a dialog.
int CDrawEquipmentEditor::AskDeleteChoice()
{
    CDeleteEntityDlg dialog(this);
    dialog.exec();
    return dialog.m_nChoice;
}

// Every way out of OnDrop runs through here. OnLButtonUp decides between drop and selection by the
// page's dragged type, so a drop that returned without ending the drag could be repeated by the
// next release.
void CDrawEquipmentEditor::EndDrag()
{
    m_pSelected = nullptr;
    UnselectAll();
    Page().EndDrag();
    viewport()->setCursor(Qt::ArrowCursor);
}

// Tells the user the reason itself and returns true, so the caller only has to end the drag. It
// changes neither the network nor the drawing and can therefore run before any question is asked.
bool CDrawEquipmentEditor::DropRefused(int dragged, const CEquipmentMap* target, int kind)
{
    const COutUnit& outdoor = m_pSystem->m_OutUnit;
    // The MS box is left out on purpose of this test's effect: a box dropped on a box passes the
    // "already exists" check and goes on to the replacement in OnDrop.
    const bool below = kind == kEntityInUnit || kind == kEntityTwoWayJoint || kind == kEntityFourWay
        || kind == kEntityEmptySlot;
    const CEquipmentMap* box = nullptr;
    const CEquipmentMap* distributor = nullptr;
    const bool underBox = target && FindMSBoxAbove(target, box);
    // Counted on demand, and only meaningful after FindMSBoxAbove has filled in the box; without a
    // box the count is 0.
    const auto boxCount = [&] { return box ? CountUnitsBelowMS(box) : 0; };
    const bool unitOrSlot = kind == kEntityInUnit || kind == kEntityEmptySlot;

    if (dragged == kPaletteMSBox) {
        if (outdoor.GetPipeCalRuleName().isEmpty())
            return Say("Pls first layout outdoor unit."), true;
        if (!outdoor.IsThreePipeSeries())
            return Say("This series isn't support three pipe."), true;
        if (below && underBox)
            return Say("MS already exists."), true;
    }
    if (dragged == kPaletteFourWay) {
        if (outdoor.GetPipeCalRuleName().isEmpty())
            return Say("Pls first layout outdoor unit."), true;
        if (!outdoor.IsMP4Series())
            return Say("This series isn't support MP4."), true;
        if (below && target && FindFourWayAbove(target, distributor))
            return Say("Another four-divergence box cannot be connected to below thefour-divergence box."), true;
    }
    // The limit is tested with the drop already added: a count of 3 gives 4 and passes, a count of
    // 4 gives 5 and is refused.
    if (dragged == kPaletteTwoWayJoint && m_pSystem->m_bIsThree && unitOrSlot && underBox && boxCount() + 1 > 4)
        return Say("Indoor unit count is greater than 4."), true;
    if (dragged == kPaletteFourWay && unitOrSlot && underBox && boxCount() + 1 > 4)
        return Say("Indoor unit count is greater than 4."), true;
    if (dragged == kPaletteIndoorUnit && m_pSystem->m_bIsThree
        && (unitOrSlot || kind == kEntityTwoWayJoint)) {
        if (!underBox)
            return Say("No ms."), true;
        if (boxCount() > 4)
            return Say("Indoor unit count is greater than 4."), true;
    }
    return false;
}

bool CDrawEquipmentEditor::InsertAllowed(const CEquipmentMap* slot) const
{
    // A distributor's slots take indoor units only.
    return slot && slot->m_pParent
        && (slot->m_pParent->m_nStyle != kFourWayNode || Page().GetDraggedType() == kPaletteIndoorUnit);
}

// An occupied target is first turned into an empty slot, an empty slot is used as it is, and other
// kinds end the drag. InsertEquipment asks the page again for the dragged type and unit, so the
// drag must stay open until it has returned.
void CDrawEquipmentEditor::OnDrop(QPoint client)
{
    if (!m_pSystem) {
        EndDrag();
        return;
    }
    const int dragged = Page().GetDraggedType();
    CEntity* target = FindEntityAt(client);
    if (!target) {
        EndDrag();
        return;
    }
    const int kind = target->m_nKind;
    CEquipmentMap* node = NodeOf(target);
    if (DropRefused(dragged, node, kind)) {
        EndDrag();
        return;
    }
    CEquipmentMap* slot = nullptr;
    switch (kind) {
    case kEntityInUnit:
    case kEntityTwoWayJoint:
    case kEntityMSBox:
        // Refusals come before the question, so a refused drop changes nothing.
        if (!node || !InsertAllowed(node)
            || !AskOkCancel(this, Translate(QStringLiteral("Warning")), Translate(QStringLiteral("Delete, Confirm?")))) {
            EndDrag();
            return;
        }
        Page().ResetWiringDrawing();
        if (kind == kEntityInUnit)
            Page().RemoveWiringBox(static_cast<CInUnitMap*>(node));
        // The units are handed back while the nodes still exist, because ReplaceByEmptySlot
        // removes the whole subtree. From then on the old nodes are gone: if InsertEquipment gives
        // up, for example after a cancelled panel, the empty slot remains.
        GiveBackUnits(node);
        slot = ReplaceByEmptySlot(node);
        LayoutSystem();
        break;
    case kEntityEmptySlot:
        slot = node;
        break;
    default:
        EndDrag();
        return;
    }
    SetSelected(GetSymbol(slot));
    InsertEquipment(slot);
    if (dragged == kPaletteIndoorUnit && !IsDrawingDirectly())
        Page().MarkDraggedPlaced();
    EndDrag();
    LayoutSystem();
    if (IsDrawnFromLoads())
        Page().BuildPalette();
    viewport()->update();
    Page().NetworkEdited();
}

// Builds the new node completely, with its panel and capacity checks, before touching the network.
// Each early return up to FillSlot therefore leaves the slot as it was.
void CDrawEquipmentEditor::InsertEquipment(CEquipmentMap* slot)
{
    const int dragged = Page().GetDraggedType();
    if (!m_pSystem || !slot || !slot->m_pParent || !m_pPage || dragged == kPaletteNone)
        return;
    CUnit* unit = Page().GetDraggedUnit();
    if ((dragged == kPaletteIndoorUnit && !unit) || !InsertAllowed(slot))
        return;

    std::unique_ptr<CEquipmentMap> node;
    // While drawing directly the panel works on a copy, which the new row then takes over.
    std::unique_ptr<CUnit> drawn;
    switch (dragged) {
    case kPaletteIndoorUnit: {
        auto indoor = std::make_unique<CInUnitMap>();
        if (!IsDrawingDirectly()) {
            // Here the row refers to the page's own unit instead of a copy, so that unit must not
            // be deleted by this method.
            indoor->m_pUnit = unit;
        } else {
            if (!GetCurrentProject())
                return;
            drawn = std::make_unique<CUnit>(*unit);
            indoor->m_pUnit = drawn.get();
            // Under the outdoor unit the number is 1; elsewhere it follows the present count, so
            // with 3 indoor units the new one gets 4.
            indoor->m_nNo = slot->m_pParent->m_nStyle == kOutUnitNode ? 1 : m_pSystem->CountIndoorUnits() + 1;
            if (!Page().RunIndoorUnitPanel(indoor.get()))
                return;
            const int parentKind = slot->m_pParent->m_nStyle;
            // Below a joint or box, a unit that is too large ends the insert. In a distributor's
            // slot the panel opens again on the same copy until the capacity fits or the user
            // cancels.
            if (parentKind == kTwoWayJointNode || parentKind == kMSBoxNode) {
                if (!CheckMSCapacity(slot, ParseLeadingNumber(drawn->m_szCapacityCoolLoad)))
                    return;
            } else if (parentKind == kFourWayNode) {
                while (ExceedsFourWayLimit(*drawn)) {
                    SayFourWayUnitLimit();
                    if (!Page().RunIndoorUnitPanel(indoor.get()))
                        return;
                }
            }
        }
        node = std::move(indoor);
        break;
    }
    case kPaletteTwoWayJoint: node = std::make_unique<CMP2Map>(); break;
    case kPaletteFourWay: node = std::make_unique<CMP4Map>(); break;
    case kPaletteMSBox: node = std::make_unique<CMSMap>(); break;
    default: return;
    }
    // Ownership passes to FillSlot, which deletes the node when it fails, so the pointer must not
    // be used after a false result.
    CEquipmentMap* added = node.release();
    if (!FillSlot(slot, added))
        return;
    // The new row took the drawn unit over; without a row the copy goes now.
    if (auto* indoor = dynamic_cast<CInUnitMap*>(added); indoor && drawn && indoor->m_pUnit == drawn.get())
        indoor->m_pUnit = nullptr;
}

// Takes ownership of the node in either case: it goes into the network, or it is deleted when the
// slot is not among its parent's children.
bool CDrawEquipmentEditor::FillSlot(CEquipmentMap* slot, CEquipmentMap* node)
{
    CEquipmentMap* parent = slot->m_pParent;
    const int index = SlotOfChild(parent, slot);
    if (index < 0) {
        delete node;
        return false;
    }
    // Read before SetSlot, which ends the slot's life; the new node then starts at the same
    // position.
    const QPoint left = slot->m_LeftPt;
    // The empty slot goes here; the model's notice takes its symbol.
    parent->SetSlot(index, node);
    node->MoveTo(left.x(), left.y());
    m_pSystem->AddEquipmentMap(node);
    return true;
}

// True means the capacity may be added, which includes having no current system. On false the
// refusal has already been shown, so callers simply return.
bool CDrawEquipmentEditor::CheckMSCapacity(const CEquipmentMap* node, double addedCapacity)
{
    double maximum = 0;
    if (!m_pSystem || !ExceedsMSBoxLimit(node, addedCapacity, *m_pSystem, maximum))
        return true;
    ShowMSBoxLimitRefusal(maximum, DisplayUnitOf(GetCurrentProject()));
    return false;
}

// Accepts a null slot and then does nothing, which lets OnPaste pass on the result of
// ReplaceByEmptySlot unchecked.
void CDrawEquipmentEditor::PasteIndoorUnit(CEquipmentMap* slot, const CUnit& unit)
{
    if (!IsDrawingDirectly() || !GetCurrentProject() || !slot || !slot->m_pParent || !m_pPage || !m_pSystem)
        return;
    // The new row takes a copy of the unit, so the pasted unit is independent of the copied one.
    CUnit pasted(unit);
    auto* node = new CInUnitMap;
    node->m_pUnit = &pasted;
    node->m_nNo = m_pSystem->CountIndoorUnits() + 1;
    // The order of the test matters: after a failed FillSlot the node is deleted and must not be
    // read. If the node still points to the local unit, the pointer is cleared before that unit
    // goes out of scope.
    if (FillSlot(slot, node) && node->m_pUnit == &pasted)
        node->m_pUnit = nullptr;
}

// An empty slot is filled without a question, while an indoor unit is replaced only after
// confirmation. The selection decides the target, and any other kind just loses its selection.
void CDrawEquipmentEditor::OnPaste()
{
    if (!IsDrawingDirectly() || !m_pClipboardUnit || !m_pSystem || !m_pSelected)
        return;
    CEquipmentMap* node = NodeOf(m_pSelected);
    const bool inFourWay = node && IsInFourWaySlot(node);
    switch (m_pSelected->m_nKind) {
    case kEntityEmptySlot:
        if (inFourWay && ExceedsFourWayLimit(*m_pClipboardUnit)) {
            SayFourWayUnitLimit();
            return;
        }
        PasteIndoorUnit(node, *m_pClipboardUnit);
        break;
    case kEntityInUnit: {
        // The refusal comes first: a refused paste leaves the unit and its wiring alone.
        if (inFourWay && ExceedsFourWayLimit(*m_pClipboardUnit)) {
            SayFourWayUnitLimit();
            return;
        }
        if (!AskOkCancel(this, Translate(QStringLiteral("Warning")), Translate(QStringLiteral("Delete, Confirm?"))))
            return;
        Page().RemoveWiringBox(static_cast<CInUnitMap*>(node));
        GiveBackUnits(node);
        // Removing the node cannot harm the paste even if this very unit was copied, since the
        // clipboard holds its own copy.
        PasteIndoorUnit(ReplaceByEmptySlot(node), *m_pClipboardUnit);
        break;
    }
    default:
        SetSelected(nullptr);
        return;
    }
    LayoutSystem();
    viewport()->update();
    Page().NetworkEdited();
}

// Copying with anything but an indoor unit selected empties the clipboard, and the popups then
// offer no Paste.
void CDrawEquipmentEditor::OnCopy()
{
    const auto* indoor = m_pSelected && m_pSelected->m_nKind == kEntityInUnit
        ? dynamic_cast<const CInUnitMap*>(NodeOf(m_pSelected)) : nullptr;
    if (!indoor || !indoor->m_pUnit) {
        m_pClipboardUnit.reset();
        return;
    }
    m_pClipboardUnit = std::make_unique<CUnit>(*indoor->m_pUnit);
    // The room may go before the paste; a pasted unit gets a room of its own anyway.
    m_pClipboardUnit->m_pRoom = nullptr;
}

void CDrawEquipmentEditor::OnEdit()
{
    if (!m_pSystem)
        return;
    if (CEntity* selected = GetSelectedEntity())
        selected->ShowPropertyDialog(this, true);
    // Runs whether or not the dialog changed something, because its outcome is not examined.
    Page().ClearLaterSteps();
}

// Removes the node with everything below it and returns the empty slot now in its place, with a
// symbol already created so that it can be selected at once. The outdoor unit and nodes outside
// the system are refused with null.
CEquipmentMap* CDrawEquipmentEditor::ReplaceByEmptySlot(CEquipmentMap* node)
{
    if (!m_pSystem || !node)
        return nullptr;
    if (node->m_nStyle == kOutUnitNode || m_pSystem->IndexOfEquipmentMap(node) < 0)
        return nullptr;
    const QPoint left = node->m_LeftPt;
    // Parent and index are taken first, since the node cannot be asked once its tree is removed.
    CEquipmentMap* parent = node->m_pParent;
    const int index = SlotOfChild(parent, node);
    // The model's notices take the symbols and pipe lines of the removed nodes.
    m_pSystem->RemoveEquipmentTree(node);
    if (index < 0)
        return nullptr;
    CEquipmentMap* slot = parent->GetSlot(index);
    slot->MoveTo(left.x(), left.y());
    CreateDrawEntity(slot);
    return slot;
}

// Expects the deleted child's slot to be empty already, so that the child still there is the
// survivor and moves up into the joint's place. With nothing left below, the joint itself becomes
// an empty slot.
void CDrawEquipmentEditor::UndoJoint(CEquipmentMap* joint)
{
    CEquipmentMap* grand = joint ? joint->m_pParent : nullptr;
    const int index = SlotOfChild(grand, joint);
    if (index < 0)
        return;
    CEquipmentMap* survivor = nullptr;
    for (int s = 0; s < joint->SlotCount(); ++s)
        if (!IsKind(joint->GetSlot(s), kEmptySlotNode))
            survivor = joint->GetSlot(s);
    if (!survivor) {
        ReplaceByEmptySlot(joint);
        return;
    }
    grand->SetSlot(index, survivor);
    // The two pipes become one.
    survivor->m_Pipe.m_dbLength += joint->m_Pipe.m_dbLength;
    // Removes the single node and not its tree, because the survivor stays in the network.
    m_pSystem->RemoveEquipmentMap(joint);
}

// Walks right before left and descends through nested joints, handing back each indoor unit it
// meets on the way.
void CDrawEquipmentEditor::GiveBackJointUnits(const CEquipmentMap* joint)
{
    for (int s : {CMP2Map::kRight, CMP2Map::kLeft}) {
        const CEquipmentMap* child = joint->GetSlot(s);
        if (IsKind(child, kInUnitNode))
            Page().GiveBackUnit(static_cast<const CInUnitMap*>(child)->m_pUnit);
        else if (IsKind(child, kTwoWayJointNode))
            GiveBackJointUnits(child);
    }
}

// Only returns units to the page and leaves the nodes alone, so callers run it before they remove
// the subtree.
void CDrawEquipmentEditor::GiveBackUnits(const CEquipmentMap* node)
{
    if (!node)
        return;
    switch (node->m_nStyle) {
    case kInUnitNode:
        Page().GiveBackUnit(static_cast<const CInUnitMap*>(node)->m_pUnit);
        break;
    case kTwoWayJointNode:
        GiveBackJointUnits(node);
        break;
    case kMSBoxNode:
        if (const CEquipmentMap* child = node->GetSlot(CMSMap::kNext); IsKind(child, kInUnitNode) || IsKind(child, kTwoWayJointNode))
            GiveBackUnits(child);
        break;
    case kFourWayNode:
        for (int s = 0; s < node->SlotCount(); ++s)
            if (IsKind(node->GetSlot(s), kInUnitNode))
                GiveBackUnits(node->GetSlot(s));
        break;
    case kOutUnitNode:
        Page().GiveBackAllUnits();
        break;
    default:
        break;
    }
}

// Cancel leaves before anything is touched. Otherwise units and wiring are given up first, then
// the nodes, and the layout and page follow from the changed network.
void CDrawEquipmentEditor::OnDelete()
{
    if (!m_pSelected || !m_pSystem)
        return;
    const int choice = AskDeleteChoice();
    if (choice < 0)
        return;
    const bool undo = choice == 1;
    Page().ResetWiringDrawing();
    CEquipmentMap* node = NodeOf(m_pSelected);
    // Kept from before the removal, as UndoJoint needs the parent after the node is gone.
    CEquipmentMap* parent = node ? node->m_pParent : nullptr;
    // Undo counts only directly below a joint; under any other parent the choice works as a plain
    // delete.
    const bool undoJoint = undo && IsKind(parent, kTwoWayJointNode);
    switch (m_pSelected->m_nKind) {
    case kEntityOutUnit:
        // The symbols refer to their nodes, so the drawing is emptied before the nodes are
        // removed.
        ResetDrawingEntities();
        RemoveAllNodes(*m_pSystem);
        Page().GiveBackAllUnits();
        break;
    case kEntityInUnit:
        Page().RemoveWiringBox(static_cast<CInUnitMap*>(node));
        [[fallthrough]];
    case kEntityTwoWayJoint:
        GiveBackUnits(node);
        ReplaceByEmptySlot(node);
        // Comes after ReplaceByEmptySlot, because UndoJoint finds the survivor by skipping empty
        // slots.
        if (undoJoint)
            UndoJoint(parent);
        break;
    case kEntityFourWay:
    case kEntityMSBox:
        GiveBackUnits(node);
        ReplaceByEmptySlot(node);
        break;
    default:
        break;
    }
    if (IsDrawnFromLoads())
        Page().BuildPalette();
    LayoutSystem();
    viewport()->update();
    Page().ClearLaterSteps();
    Page().NetworkEdited();
}

void CDrawEquipmentEditor::OnKeyDown(int key, Qt::KeyboardModifiers)
{
    // Only the outdoor unit, indoor units and joints answer keys: the Delete key.
    if (!m_pSelected
        || (m_pSelected->m_nKind != kEntityOutUnit && m_pSelected->m_nKind != kEntityInUnit
            && m_pSelected->m_nKind != kEntityTwoWayJoint))
        return;
    if (IsPanning())
        StopPanning();
    if (key == Qt::Key_Delete)
        OnDelete();
}
