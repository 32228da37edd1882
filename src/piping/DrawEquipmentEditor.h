#pragma once
// The piping editor: shows the current system's pipe network as symbols and pipe lines, laid out
// automatically, and changes the network through drops from the page's palette, deletes,
// copies and pastes. The drawing is derived from the network: every layout rebuilds the pipe
// lines and keeps, moves or creates the symbols, which the editor maps to their nodes. Symbols
// are never moved or resized by hand, and the framework's editing keys, entity popup and undo
// stay off.
#include "diagram/DrawEditor.h"
#include "model/network/NetworkNotices.h"
#include "model/systems/SystemFocus.h"
#include "piping/PipeLineEntity.h"
#include "piping/core/PipingCalculationView.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <memory>

class CEquipmentEntity;
class CEquipmentMap;
class CInUnitMap;
class COutUnit;
class CPipeLabelRoom;
class CPipingPageLink;
class CUnit;
class CUnitSystem;
class QMenu;

class CDrawEquipmentEditor : public CDrawEditor,
                             public CPipingCalculationView,
                             private CNetworkListener,
                             private CSystemFocusListener {
    Q_OBJECT
public:
    explicit CDrawEquipmentEditor(QWidget* parent = nullptr);
    ~CDrawEquipmentEditor() override;

    // Not owned; none leaves every page request undone.
    void SetPageLink(CPipingPageLink* page) { m_pPage = page; }

    void SetCurrentSystem(CUnitSystem* system);
    CUnitSystem* GetCurrentSystem() const { return m_pSystem; }
    // Gives a system without nodes its outdoor unit, then lays out.
    void InitSystemDrawing();
    void LayoutSystem();
    // The entities' extent widened to the symbols' captions and the pipes' labels, so that the
    // paper and the pictures hold them whole.
    QPointF GetDrawingExtent() const override;
    // The first entity whose bounds strictly contain the client point.
    CEntity* FindEntityAt(QPoint client) const;

    CEntity* GetSelected() const { return m_pSelected; }
    void SetSelected(CEntity* entity);
    const QList<CPipeLineEntity*>& GetPipeLines() const { return m_arPipeLines; }
    // The node's symbol; none when the node has none.
    CEquipmentEntity* GetSymbol(const CEquipmentMap* node) const { return m_Symbols.value(node).symbol; }
    const CUnit* GetClipboardUnit() const { return m_pClipboardUnit.get(); }

    // The system's drawing goes (the system is about to be deleted or regrouped): every entity,
    // the map and the selection; the system stays current only when it is not the one going.
    void ForgetSystem(const CUnitSystem* system);
    // Drops the drawing and the current system.
    void ResetDrawing() override;
    void RemoveEntity(CEntity* entity) override;

    // Popup menus, filled with their commands (for an entity of that kind code, or the drawing's
    // own); empty when the kind has none.
    void FillEntityMenu(QMenu& menu, int kind) const;
    void FillDrawingMenu(QMenu& menu) const;
    // Runs a command of the popups.
    void RunCommand(int command);

    // The editing commands.
    void OnDrop(QPoint client);
    void InsertEquipment(CEquipmentMap* slot);
    bool CheckMSCapacity(const CEquipmentMap* node, double addedCapacity);
    void PasteIndoorUnit(CEquipmentMap* slot, const CUnit& unit);
    void OnDelete();
    void OnCopy();
    void OnPaste();
    void OnEdit();
    void OnThreeToTwo();
    void OnCapacityTable();
    void OnPrint();
    void OnPreview();
    void OnShowLoad();
    // The picture that Print and Preview use: "result/image/<label>.bmp" ("/" in the label as "_").
    QString GetBitmapPath() const;

    // Input overrides: no free editing.
    void OnLButtonDown(Qt::KeyboardModifiers modifiers, QPoint point) override;
    void OnLButtonUp(Qt::KeyboardModifiers modifiers, QPoint point) override;
    void OnRButtonDown(Qt::KeyboardModifiers modifiers, QPoint point) override;
    void OnRButtonUp(Qt::KeyboardModifiers modifiers, QPoint point) override;
    void OnMouseMove(Qt::KeyboardModifiers modifiers, QPoint point) override;
    void OnKeyDown(int key, Qt::KeyboardModifiers modifiers) override;

    // The calculation's windows.
    void MarkCalculationStep() override;
    void SetSystemManagerTexts(const QString& quantity, const QString& ratio) override;
    void RefreshSystemList() override;
    // The node's symbol is selected, its panel shown and the drawing scrolled to it.
    void ShowOffendingNode(CEquipmentMap* node) override;
    bool RunComplete(const CUnitSystem& system, const QString& picturePath) override;

protected:
    // The choice of the delete dialog: 0 delete, 1 delete and undo the joint, -1 cancel.
    virtual int AskDeleteChoice();

private:
    CPipingPageLink& Page() const;

    // The model's notices: a node or system about to go takes what shows it.
    void NodeDeleting(const CEquipmentMap* node) override;
    void SystemDeleting(CUnitSystem* system) override;

    // Layout steps.
    bool PlaceSymbols();
    void ShowSymbol(CEquipmentMap* node);
    void DropUnusedDistributorSlots();
    void BuildPipes(CEquipmentMap* node, const CPipeLabelRoom& labels);
    void AddPipe(const QList<QPoint>& points, CEquipmentMap* child,
                 CPipeLineEntity::LabelPlace labelPlace = CPipeLineEntity::LabelPlace::Longest);
    void ClearPipeLines();
    // Each fitting's model goes below it unless a pipe runs there, then to its right.
    void PlaceFittingCaptions();
    void FitPaper();
    // Scrolls, along each axis the rectangle (drawing units) does not fit in, to its middle.
    void ScrollIntoView(const DrawRect& drawing);

    // The editor's node operations on its map.
    CEquipmentEntity* CreateDrawEntity(CEquipmentMap* node);
    void RemoveDrawEntity(const CEquipmentMap* node);
    // Every entity goes; the system stays current.
    void ResetDrawingEntities();
    // The entity leaves the container; the selection forgets it.
    void DeleteEntity(CEntity* entity);

    // Network edits with their symbols.
    CEquipmentMap* ReplaceByEmptySlot(CEquipmentMap* node);
    void UndoJoint(CEquipmentMap* joint);
    void GiveBackUnits(const CEquipmentMap* node);
    void GiveBackJointUnits(const CEquipmentMap* joint);
    // Puts the new node in the empty slot's place and adds it to the system.
    bool FillSlot(CEquipmentMap* slot, CEquipmentMap* node);

    // Drop steps.
    bool DropRefused(int dragged, const CEquipmentMap* target, int targetKind);
    void EndDrag();
    bool InsertAllowed(const CEquipmentMap* slot) const;

    CUnitSystem* m_pSystem = nullptr;
    CEntity* m_pSelected = nullptr;
    QList<CPipeLineEntity*> m_arPipeLines;
    // A copy: the copied unit may go with its row.
    std::unique_ptr<CUnit> m_pClipboardUnit;
    // Each symbol with the last layout that showed it.
    struct Shown {
        CEquipmentEntity* symbol = nullptr;
        quint32 layout = 0;
    };
    QHash<const CEquipmentMap*, Shown> m_Symbols;
    quint32 m_nLayout = 0;
    CPipingPageLink* m_pPage = nullptr;
};

// The models whose capacity tables the outdoor unit's popup shows: its modules, or the unit's
// own model when it has fewer than two.
QStringList CapacityTableModels(const COutUnit& unit);

// The one editor of the program; null while there is none.
CDrawEquipmentEditor* GetPipingEditor();
