#include "model/project/BuildingHolder.h"

#include <QList>

namespace {
QList<CBuildingHolder*>& Holders()
{
    static QList<CBuildingHolder*> holders;
    return holders;
}
} // namespace

CBuildingHolder::CBuildingHolder()
{
    Holders().append(this);
}

CBuildingHolder::~CBuildingHolder()
{
    Holders().removeOne(this);
}

namespace {
// Over a copy, asking each time: a holder may come or go while another is told.
template <class Tell>
void TellHolders(Tell tell)
{
    const QList<CBuildingHolder*> holders = Holders();
    for (CBuildingHolder* holder : holders)
        if (Holders().contains(holder))
            tell(*holder);
}
} // namespace

void NotifyRoomDeleted(const CRoom* room)
{
    TellHolders([room](CBuildingHolder& holder) { holder.ForgetRoom(room); });
}

void NotifyFloorDeleted(const CFloor* floor)
{
    TellHolders([floor](CBuildingHolder& holder) { holder.ForgetFloor(floor); });
}
