#include "selection/core/SelectionLines.h"

#include "platform/NumberText.h"
#include "model/project/DisplayUnits.h"
#include "model/project/Project.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "model/units/CatalogueEntry.h"

#include <QHash>

namespace {
bool RoomHasModel(const CRoom& room)
{
    for (const CRowData* row : room.m_RowList)
        if (!row->m_Unit.m_szModel.isEmpty())
            return true;
    return false;
}

// A room load in W, shown as kW with two decimals in the display unit.
QString RoomLoadText(const QString& watts, int unit)
{
    return CapacityToDisplay(FormatC("%.2f", ParseLeadingNumber(watts) * 0.001), unit);
}

// The texts a room's lines share, made once per room.
struct RoomTexts {
    QString cool, heat, totalCool, totalHeat;
};

RoomTexts TextsOfRoom(const CRoom& room, int unit)
{
    return RoomTexts{RoomLoadText(room.m_szLoad, unit), RoomLoadText(room.m_szHeatLoad, unit),
                     RoomTotalCoolText(room, unit), RoomTotalHeatText(room, unit)};
}

// Units of one model share their capacity texts: each distinct text is converted once per fill.
class CapacityTexts
{
public:
    explicit CapacityTexts(int unit) : m_unit(unit) {}
    const QString& Of(const QString& kilowatts)
    {
        auto found = m_texts.find(kilowatts);
        if (found == m_texts.end())
            found = m_texts.insert(kilowatts, CapacityText(kilowatts, m_unit));
        return found.value();
    }

private:
    int m_unit;
    QHash<QString, QString> m_texts;
};

CSelectionLine LineOf(CRowData& row, bool fails, const RoomTexts* room, CapacityTexts& capacities)
{
    CSelectionLine line;
    line.m_pRow = &row;
    line.m_bFails = fails;
    line.m_szPicture = TypePicture(row);
    QStringList& texts = line.m_arTexts;
    texts.resize(kSelectionColumns);
    texts[kMarkColumn] = fails ? QStringLiteral("!") : QString();
    texts[kRoomColumn] = RowRoomLabel(row);
    texts[kFloorColumn] = row.m_szFloorName;
    texts[kUnitCountColumn] = row.m_szNoofIU;
    texts[kModelColumn] = row.m_Unit.m_szModel;
    texts[kCoolCapacityColumn] = capacities.Of(row.m_Unit.m_szCapacityCoolLoad);
    texts[kHeatCapacityColumn] = capacities.Of(row.m_Unit.m_szCapacityHeatLoad);
    if (room) {
        texts[kCoolLoadColumn] = room->cool;
        texts[kHeatLoadColumn] = room->heat;
        texts[kTotalCoolColumn] = room->totalCool;
        texts[kTotalHeatColumn] = room->totalHeat;
    }
    return line;
}
} // namespace

QString CapacityText(const QString& kilowatts, int unit)
{
    return kilowatts.isEmpty() ? QString() : CapacityToDisplay(kilowatts, unit);
}

QString RoomTotalCoolText(const CRoom& room, int unit)
{
    return RoomHasModel(room) ? CapacityToDisplay(FormatC("%.2f", room.GetCoolCapacity()), unit) : QString();
}

QString RoomTotalHeatText(const CRoom& room, int unit)
{
    return RoomHasModel(room) ? CapacityToDisplay(FormatC("%.2f", room.GetHeatCapacity()), unit) : QString();
}

QString TypePicture(const CRowData& row)
{
    // Without a type the unit's picture path would name the folder itself.
    return FindCatalogueEntry(&row.m_Unit).m_szBmp.isEmpty() ? QString() : row.m_Unit.GetSeriesBitmapName();
}

QList<CSelectionLine> BuildSelectionLines(CProject& project)
{
    project.SortRowList();
    const QList<int> verdicts = CheckEveryRowAgainstLoad(project);
    const int unit = DisplayUnitOf(&project);
    QHash<const CRoom*, RoomTexts> rooms;
    CapacityTexts capacities(unit);
    QList<CSelectionLine> lines;
    lines.reserve(project.m_RowList.size());
    for (qsizetype i = 0; i < project.m_RowList.size(); ++i) {
        CRowData& row = *project.m_RowList[i];
        const RoomTexts* room = nullptr;
        if (row.m_pRoom) {
            auto found = rooms.find(row.m_pRoom);
            if (found == rooms.end())
                found = rooms.insert(row.m_pRoom, TextsOfRoom(*row.m_pRoom, unit));
            room = &found.value();
        }
        lines.append(LineOf(row, verdicts[i] != 0, room, capacities));
    }
    return lines;
}

QList<QPair<int, int>> SharedRoomRuns(const QList<CSelectionLine>& lines)
{
    QList<QPair<int, int>> runs;
    int first = 0;
    for (int i = 1; i <= lines.size(); ++i) {
        const CRoom* room = lines[first].m_pRow->m_pRoom;
        if (i < lines.size() && room && lines[i].m_pRow->m_pRoom == room)
            continue;
        if (room && i - first > 1)
            runs.append({first, i - first});
        first = i;
    }
    return runs;
}
