#pragma once
// The wiring editor: the current system's outdoor unit, its indoor units in rows of three and
// the signal cable from box to box, built from the system's pipe network whenever the page is
// shown and wired again after every click, print and preview, each time writing the drawing's
// pictures for the reports. Boxes cannot be dragged, and the framework's keys that add, delete or
// replace entities stay off: the editor's box and wire lists must only ever hold entities of its
// drawing. The editor keeps its own map from node to box and hears before a node or system goes.
#include "diagram/DrawEditor.h"
#include "model/network/NetworkNotices.h"
#include "model/systems/SystemFocus.h"
#include "platform/FileWriteOutcome.h"

#include <QHash>
#include <QList>

#include <functional>

class CElectricEntity;
class CElectricInEntity;
class CElectricLineEntity;
class CElectricOutEntity;
class CEquipmentMap;
class CUnitSystem;
class QMenu;

// Commands of the editor's popup menu.
enum ElectricDrawCommand {
    kCmdWiringSystemManager = 32785,
    kCmdWiringPrint = 32792,
    kCmdWiringPreview = 32810,
};

class CElectricDrawEditor : public CDrawEditor, private CNetworkListener, private CSystemFocusListener {
    Q_OBJECT
public:
    explicit CElectricDrawEditor(QWidget* parent = nullptr);
    ~CElectricDrawEditor() override;

    void SetCurrentSystem(CUnitSystem* system) { m_pSystem = system; }
    CUnitSystem* GetCurrentSystem() const { return m_pSystem; }

    // The whole drawing anew from the current system: reset, place, refresh every box from its
    // node, wire. Nothing without a current system.
    void RebuildDrawing();
    // Every box gives its place back to its node; every entity goes (no undo is kept of a
    // drawing built from the network); the lists and the map empty.
    void ResetDrawing() override;
    // The outdoor box at the top, the indoor boxes in rows of three in snake order.
    void PlaceUnits();
    // The wires again; nothing without an outdoor box.
    void LayoutWiring();
    // The drawing's pictures, written as it stands; false without an outdoor box or when they
    // could not be written. Only leaving the page, printing, the preview and the reports need
    // them: a click does not write them. `outcome` says how their write ended.
    bool WritePictures(FileWriteOutcome* outcome = nullptr);
    // The pictures WritePictures writes, made but not written, with what the drawing showed
    // (DrawingState); false without an outdoor box.
    bool MakePictures(DrawingPictures& pictures, QByteArray& drawing);
    // Whether the current system's pictures were written by this program from a drawing showing
    // what this one shows, and are still as written.
    bool PicturesAreCurrent() const;
    void RemoveEntity(CEntity* entity) override;

    // The popup menu's items.
    void FillMenu(QMenu& menu) const;
    void RunCommand(int command);
    // What the "System manager" command does: the window's side panel is not the editor's.
    void SetSystemManagerToggle(std::function<void()> toggle) { m_toggleSystemManager = std::move(toggle); }
    void OnPrint();
    void OnPreview();

    CElectricOutEntity* GetOutdoorBox() const { return m_pOutBox; }
    const QList<CElectricInEntity*>& GetIndoorBoxes() const { return m_arInBoxes; }
    const QList<CElectricLineEntity*>& GetWires() const { return m_arWires; }
    // The node's box; none when the drawing does not show it.
    CElectricEntity* GetBox(const CEquipmentMap* node) const { return m_Boxes.value(const_cast<CEquipmentMap*>(node)); }

    // Input: a release wires again; the right button gives the editor's menu, never an entity's;
    // nothing is dragged.
    void OnLButtonUp(Qt::KeyboardModifiers modifiers, QPoint point) override;
    void OnRButtonUp(Qt::KeyboardModifiers modifiers, QPoint point) override;
    void OnMouseMove(Qt::KeyboardModifiers modifiers, QPoint point) override;

protected:
    // Prints the bitmap twin; tests record it instead.
    virtual void PrintPicture(const QString& bitmapPath);
    // Shows the menu at the screen point; tests read it instead.
    virtual void ExecMenu(QMenu& menu, QPoint screenPoint);

private:
    // What the drawing shows, as bytes: its boxes, their places, texts and pictures, its wires.
    QByteArray DrawingState() const;

    std::function<void()> m_toggleSystemManager;
    void NodeDeleting(const CEquipmentMap* node) override;
    void SystemDeleting(CUnitSystem* system) override;

    void AddBox(CEquipmentMap* node, CElectricEntity* box);
    void ClearWires();

    CElectricOutEntity* m_pOutBox = nullptr;
    QList<CElectricInEntity*> m_arInBoxes;
    QList<CElectricLineEntity*> m_arWires;
    // Keys are only compared once their node has gone: NodeDeleting takes the box out first.
    QHash<CEquipmentMap*, CElectricEntity*> m_Boxes;
    CUnitSystem* m_pSystem = nullptr;
};

// The wiring picture of a system: "result/image/<label>_Electric.svg" in the folder the program
// writes to, every "/" of the label turned into "_"; the bitmap twin ends in ".bmp".
QString GetWiringPicturePath(const CUnitSystem& system);
QString GetWiringBitmapPath(const CUnitSystem& system);
// The system's drawing laid out by an editor of this call's own, never shown, and its pictures
// written where they are not those of its drawing as it now stands; the page's drawing stays as it
// is. False when no picture could be written (no outdoor unit, or the file could not be written);
// `outcome` says how a write ended. True when the pictures are in place, written now or before.
bool EnsureWiringPicture(CUnitSystem& system, FileWriteOutcome* outcome = nullptr);
// A system whose wiring pictures' write is told, and how it ended.
struct WiringPictureWrite {
    CUnitSystem* system = nullptr;
    FileWriteOutcome write;
};
// EnsureWiringPicture for every system in turn, the pictures drawn here and each pair written on a
// thread of its own while the next systems are drawn, a few at a time. False at the first system in
// that order whose pictures could not be made; `told` then holds it alone, with how its write ended
// (not written, error 0, when it had no outdoor unit). Systems after it may have been written. True
// when every system's pictures are in place; `told` then holds each system whose write was not made
// permanent, in that order.
bool EnsureWiringPictures(const QList<CUnitSystem*>& systems, QList<WiringPictureWrite>* told = nullptr);
// The cable label for the project's units: British units 1, metric 0.
QString WiringCableLabel(int unitChoice);

// The one wiring editor of the program; null while there is none.
CElectricDrawEditor* GetWiringEditor();
