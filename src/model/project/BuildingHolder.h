#pragma once
// Whoever keeps a floor or room without owning it (the building page's clipboards and current
// items, the panes that show a room) is told just before that floor or room is deleted, whatever
// deletes it, so no later command reaches a deleted object. A holder is registered for its
// lifetime.
class CFloor;
class CRoom;

class CBuildingHolder {
public:
    CBuildingHolder();
    virtual ~CBuildingHolder();
    CBuildingHolder(const CBuildingHolder&) = delete;
    CBuildingHolder& operator=(const CBuildingHolder&) = delete;

    // A deleted floor's rooms are reported before the floor.
    virtual void ForgetRoom(const CRoom* room) = 0;
    virtual void ForgetFloor(const CFloor* floor) = 0;
};

// Tell every holder; the room's and the floor's destructors call them.
void NotifyRoomDeleted(const CRoom* room);
void NotifyFloorDeleted(const CFloor* floor);
