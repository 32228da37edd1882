#pragma once
// The piping editor on the calculation tests' catalogue and system, shown offscreen, with a page
// that records what the editor asks of it and network builders for the drawings the tests need.
#include "core/PipingFixture.h"

#include "diagram/Container.h"
#include "piping/DrawEquipmentEditor.h"
#include "piping/PipingPageLink.h"

#include <QQueue>

class CEquipmentEntity;

// Answers the delete dialog from a script (cancel when empty).
class ScriptedEditor : public CDrawEquipmentEditor {
public:
    QQueue<int> deleteChoices;
    int deleteQuestions = 0;

protected:
    int AskDeleteChoice() override
    {
        ++deleteQuestions;
        return deleteChoices.isEmpty() ? -1 : deleteChoices.dequeue();
    }
};

struct FakePage : CPipingPageLink {
    int draggedType = kPaletteNone;
    CUnit* draggedUnit = nullptr;
    int placedMarks = 0;
    QList<const CUnit*> givenBack;
    int allGivenBack = 0;
    int palettesBuilt = 0;
    int wiringResets = 0;
    int laterStepsCleared = 0;
    // Cooling capacities the indoor-unit panel chooses, one per run; an empty text cancels.
    QQueue<QString> panelCapacities;
    int panelRuns = 0;

    int GetDraggedType() const override { return draggedType; }
    CUnit* GetDraggedUnit() const override { return draggedUnit; }
    void EndDrag() override { draggedType = kPaletteNone; }
    void MarkDraggedPlaced() override { ++placedMarks; }
    void GiveBackUnit(const CUnit* unit) override { givenBack << unit; }
    void GiveBackAllUnits() override { ++allGivenBack; }
    void BuildPalette() override { ++palettesBuilt; }
    void ResetWiringDrawing() override { ++wiringResets; }
    void ClearLaterSteps() override { ++laterStepsCleared; }
    bool RunIndoorUnitPanel(CInUnitMap* node) override;
};

class PipingEditorFixture : public PipingFixture {
public:
    explicit PipingEditorFixture(QSize client = QSize(1000, 800));
    ~PipingEditorFixture();

    CMP4Map* AddDistributor(CEquipmentMap* parent, int slot, int count = 4);
    CMSMap* AddMSBox(CEquipmentMap* parent, int slot);
    // The outdoor unit of the three-pipe series "P3" (MS boxes allowed, distributors not).
    void MakeThreePipe();
    // The "Drawing Directly" mode: drawn indoor units bring rows of their own.
    void SetDrawingDirectly(bool direct);
    // n indoor units below a chain of joints; every eighth unit starts a group whose first
    // joint holds a distributor of four units.
    void BuildUnits(int count);

    CEquipmentEntity* SymbolOf(const CEquipmentMap* node) const;
    // The middle of the node's symbol in client pixels.
    QPoint PointOf(const CEquipmentMap* node) const;
    // Drops a palette item of the type onto the node's symbol.
    void Drop(int type, const CEquipmentMap* target, CUnit* unit = nullptr);
    void Select(const CEquipmentMap* node);
    // The node that now fills the parent's slot.
    CEquipmentMap* SlotNode(CEquipmentMap* parent, int slot) const { return parent->GetSlot(slot); }

    FakePage page;
    CContainer container;
    ScriptedEditor editor;
};
