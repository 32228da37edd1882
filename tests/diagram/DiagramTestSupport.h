#pragma once
// Small fixtures shared by the diagram tests.
#include "diagram/Container.h"
#include "diagram/DrawRect.h"
#include "diagram/Entity.h"

#include <QTest>

// QCOMPARE shows a rectangle as (left, top, right, bottom).
inline char* toString(const DrawRect& rect)
{
    return QTest::toString(QStringLiteral("(%1, %2, %3, %4)").arg(rect.left).arg(rect.top).arg(rect.right).arg(rect.bottom));
}

// A base entity with the given bounds, added to the container when one is given.
inline CEntity* AddBox(CContainer* container, int left, int top, int right, int bottom, int group = 0)
{
    auto* entity = new CEntity;
    entity->SetRect(left, top, right, bottom);
    entity->SetGroup(group);
    if (container)
        container->Add(entity);
    return entity;
}
