#pragma once
// One floor of the building; it owns its rooms, numbered from floor number × 1000 + 1.
#include "model/project/ParameterBase.h"

#include <QList>
#include <QStringList>

class CRoom;
class CKeyedTreeWriter;
class CNodeView;
template <typename Owner>
class CKeyTable;

class CFloor : public CParameterBase {
public:
    CFloor() = default;
    ~CFloor() override;
    CFloor(const CFloor&) = delete;
    CFloor& operator=(const CFloor&) = delete;

    // Recalculates every room and sums their hourly cooling loads.
    void Calculate() override;
    // Replaces the rooms by copies of the other floor's, numbered from this floor's number;
    // onto itself it changes nothing.
    virtual void CopyFloorFrom(const CFloor& other);
    // The floor's keys in the project file and what CopyFloorFrom takes.
    static const CKeyTable<CFloor>& Keys();

    // A new room with the lowest free number from m_nFloorNo × 1000 + 1.
    CRoom* AddRoom();
    bool HasRoomNo(int number) const;
    CRoom* FindRoom(const QString& roomNo) const;
    // Removes the room's rows from the project, then the room; no match does nothing.
    void DeleteRoom(const QString& roomNo);

    // The floor's node in the project file being written, the text as its value.
    void SaveFloor(CKeyedTreeWriter& file, QLatin1StringView text) const;
    // False when the node holds an unsound count (a damaged file). The rooms' damaged load items
    // are named in `told` (CRoom::LoadRoom).
    bool LoadFloor(const CNodeView& node, QStringList* told = nullptr);

    QList<CRoom*> m_RoomList;
    int m_nFloorNo = 0;
    QString m_szName;
    QString m_szArea;

private:
    void DeleteRooms();
};
