/*
 * Holds private clones of copied entities and clones them again for each paste, so a container and
 * the clipboard do not share an entity. Both copy methods replace the former content and fill the
 * list through Hold, which selects and offsets once, ahead of any paste.
 */
#include "diagram/DiagramClipboardHandler.h"

#include "diagram/Container.h"
#include "diagram/Entity.h"
#include "diagram/GroupNumbers.h"

#include <QHash>

CDiagramClipboardHandler::~CDiagramClipboardHandler()
{
    Clear();
}

CEntity* CDiagramClipboardHandler::Hold(const CEntity& entity)
{
    CEntity* clone = entity.Clone();
    // A held clone outlives its container when the clipboard is shared.
    clone->SetParent(nullptr);
    clone->Select(true);
    clone->MoveBy(10, 10);
    m_arEntities.append(clone);
    return clone;
}

void CDiagramClipboardHandler::Copy(CEntity* entity)
{
    Clear();
    if (entity)
        Hold(*entity);
}

void CDiagramClipboardHandler::CopySelected(const CContainer& source)
{
    Clear();
    for (const CEntity* entity : source.GetEntities()) {
        // The source's group is kept only as a key, by which Paste recognises entities that belong
        // together.
        if (entity->IsSelected())
            Hold(*entity)->SetGroup(entity->GetGroup());
    }
}

void CDiagramClipboardHandler::Paste(CContainer& target)
{
    QHash<int, int> newGroups;
    // One new number per distinct held group: groups 4, 4, 0, 7 draw two numbers.
    for (const CEntity* held : std::as_const(m_arEntities)) {
        if (held->GetGroup() != 0 && !newGroups.contains(held->GetGroup()))
            newGroups.insert(held->GetGroup(), NextGroupNumber());
    }
    for (const CEntity* held : std::as_const(m_arEntities)) {
        CEntity* clone = held->Clone();
        // Group 0 is not put in the map, so ungrouped entities fall back to the default 0.
        clone->SetGroup(newGroups.value(held->GetGroup(), 0));
        target.Add(clone);
    }
}

void CDiagramClipboardHandler::Clear()
{
    while (!m_arEntities.isEmpty())
        delete m_arEntities.takeLast();
}
