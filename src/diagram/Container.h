#pragma once
// The document of one drawing: its entities in drawing order (the last on top), the paper size,
// the undo snapshots, the clipboard and a modified flag. Owns its entities and snapshots.
#include "diagram/DiagramClipboardHandler.h"

#include <QList>
#include <QSize>
#include <QString>

class CDrawEntityWnd;
class CEntity;
class CUndoItem;

class CContainer {
public:
    CContainer() = default;
    virtual ~CContainer();
    CContainer(const CContainer&) = delete;
    CContainer& operator=(const CContainer&) = delete;

    // "paper:<width>,<height>;"
    virtual QString ToString() const;
    // Reads a paper line; false, and the paper unchanged, for any other line or a size outside
    // 0 to kMaxDrawingCoordinate.
    virtual bool FromString(const QString& line);

    // Several containers can share one clipboard; none restores the container's own.
    virtual void SetClipboardHandler(CDiagramClipboardHandler* handler) { m_pClipboardHandler = handler; }
    virtual CDiagramClipboardHandler* GetClipboardHandler() const { return m_pClipboardHandler; }

    // None outside 0 to count - 1.
    virtual CEntity* GetAt(int index) const;
    // Takes ownership and becomes the entity's parent.
    virtual void Add(CEntity* entity);
    // Deletes the entity at the index; nothing outside the range.
    virtual void RemoveAt(int index);
    virtual void RemoveAll();
    virtual void RemoveSelected();
    // Deletes the entity; its former index, or -1 when it is not in the drawing.
    virtual int Remove(CEntity* entity);
    virtual void SelectAll();
    virtual void UnselectAll();

    // Back to the last snapshot; groups do not survive it, selections do. There is no redo.
    virtual void Undo();
    virtual void Snapshot();
    virtual void ClearUndo();

    // Gives the selected entities a new group number, or none.
    virtual void Group();
    virtual void Ungroup();
    // Adds a copy moved by +10, +10; its index, or -1 when the entity is not in the drawing.
    virtual int Duplicate(CEntity* entity);
    virtual void Cut(CEntity* entity);
    virtual void Copy(CEntity* entity);
    // Drawing-order changes: one place up or down, or to either end.
    virtual void MoveForward(CEntity* entity);
    virtual void MoveBackward(CEntity* entity);
    virtual void BringToFront(CEntity* entity);
    virtual void SendToBack(CEntity* entity);
    virtual void Paste();
    virtual void CopySelected();
    virtual int GetPasteCount() const;
    virtual void ClearPaste();
    // Offers the command to every entity (or the selected ones) in drawing order until one
    // handles it. A handled command may have removed or added entities, so the walk ends there.
    virtual void SendCommand(int command, bool selectedOnly, CEntity* sender, CDrawEntityWnd* window);

    // The later index when the same entity is listed twice; -1 when absent.
    int IndexOf(const CEntity* entity) const;
    int GetSelectedCount() const;
    int GetCount() const { return int(m_arEntities.size()); }
    const QList<CEntity*>& GetEntities() const { return m_arEntities; }

    // 0 in either direction means the editor's client size.
    QSize GetPaperSize() const { return m_PaperSize; }
    void SetPaperSize(QSize size) { m_PaperSize = size; }
    bool IsModified() const { return m_bModified; }
    void SetModified(bool modified) { m_bModified = modified; }
    int GetSnapshotCount() const { return int(m_arUndo.size()); }
    // 0 keeps every snapshot.
    void SetMaximumSnapshotCount(int count) { m_nMaxUndo = count; }

private:
    CDiagramClipboardHandler& Clipboard() const;
    void Exchange(int index, int other);

    QList<CEntity*> m_arEntities;  // owned
    QList<CUndoItem*> m_arUndo;    // owned, oldest first
    int m_nMaxUndo = 0;
    QSize m_PaperSize{0, 0};
    CDiagramClipboardHandler* m_pClipboardHandler = nullptr;
    mutable CDiagramClipboardHandler m_ClipboardHandler;
    bool m_bModified = false;
};
