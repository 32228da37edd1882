#pragma once
// The diagram's internal clipboard: clones of the copied entities, already selected and moved by
// +10, +10. Pasting leaves them in place, so the same content can be pasted again. Several
// containers can share one handler.
#include <QList>

class CContainer;
class CEntity;

class CDiagramClipboardHandler {
public:
    CDiagramClipboardHandler() = default;
    virtual ~CDiagramClipboardHandler();
    CDiagramClipboardHandler(const CDiagramClipboardHandler&) = delete;
    CDiagramClipboardHandler& operator=(const CDiagramClipboardHandler&) = delete;

    // Holds one entity, ungrouped.
    virtual void Copy(CEntity* entity);
    // Adds clones of the held entities; each paste gives the copied groups new numbers.
    virtual void Paste(CContainer& target);
    // Holds the selected entities of the container with their groups.
    virtual void CopySelected(const CContainer& source);
    virtual int GetCount() const { return int(m_arEntities.size()); }
    virtual void Clear();
    virtual const QList<CEntity*>& GetData() const { return m_arEntities; }

private:
    // Stores a clone of the entity, selected, +10, +10 and belonging to no container.
    CEntity* Hold(const CEntity& entity);

    QList<CEntity*> m_arEntities;  // owned
};
