#pragma once
// What a refrigerant system asks of the drawing editors, which live above the model. The piping
// and wiring pages install their editors here; until they do, the model needs no editor.
class CEntity;
class CEquipmentMap;

class CDrawEditorLink {
public:
    virtual ~CDrawEditorLink() = default;
    // Takes the symbol out of the editor's drawing; nothing for a null symbol or one it lacks.
    virtual void RemoveEntity(CEntity* entity) = 0;
    // Drops the whole drawing, repaints and forgets the editor's current system.
    virtual void ResetDrawing() = 0;
    // Draws the node's symbol anew after its unit changed model (piping editor only).
    virtual void RecreateSymbol(CEquipmentMap* node) {}
};

// The piping and the wiring editor; null until their pages exist. Not owned.
CDrawEditorLink* GetPipingEditorLink();
void SetPipingEditorLink(CDrawEditorLink* editor);
CDrawEditorLink* GetWiringEditorLink();
void SetWiringEditorLink(CDrawEditorLink* editor);

// The main dialog's selection mode: true while units are drawn directly, without the load and
// selection steps; a drawn indoor unit then brings its own row.
bool IsDrawDirectMode();
void SetDrawDirectMode(bool drawDirect);
