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

// The texts a room's lines share, made once per room.
struct RoomTexts {
    QString cool, heat, totalCool, totalHeat;
};

// The room's figures give its total cooling capacity, read for its rows' checks.
RoomTexts TextsOfRoom(const CRoom& room, const CRoomLoadFigures& figures, int unit)
{
    RoomTexts texts{LoadToCapacityDisplay(room.m_szLoad, unit), LoadToCapacityDisplay(room.m_szHeatLoad, unit),
                    QString(), QString()};
    if (RoomHasModel(room)) {
        texts.totalCool = CapacityToDisplay(figures.coolCapacity, unit);
        texts.totalHeat = CapacityToDisplay(room.GetHeatCapacity(), unit);
    }
    return texts;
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

void FillLine(CSelectionLine& line, CRowData& row, bool fails, const RoomTexts* room, CapacityTexts& capacities)
{
    line.m_pRow = &row;
    line.m_bFails = fails;
    line.m_szPicture = TypePicture(row);
    std::array<QString, kSelectionColumns>& texts = line.m_arTexts;
    if (fails)
        texts[kMarkColumn] = QStringLiteral("!");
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
}
} // namespace

QString CapacityText(const QString& kilowatts, int unit)
{
    return kilowatts.isEmpty() ? QString() : CapacityToDisplay(kilowatts, unit);
}

QString RoomTotalCoolText(const CRoom& room, int unit)
{
    return RoomHasModel(room) ? CapacityToDisplay(room.GetCoolCapacity(), unit) : QString();
}

QString RoomTotalHeatText(const CRoom& room, int unit)
{
    return RoomHasModel(room) ? CapacityToDisplay(room.GetHeatCapacity(), unit) : QString();
}

QString TypePicture(const CRowData& row)
{
    // Without a type the unit's picture path would name the folder itself.
    return FindCatalogueEntry(&row.m_Unit).m_szBmp.isEmpty() ? QString() : row.m_Unit.GetSeriesBitmapName();
}

QList<CSelectionLine> BuildSelectionLines(CProject& project)
{
    // The lines' list first: the fill's temporaries would otherwise split the room an earlier
    // fill's lines freed, and every fill would take fresh memory for its list.
    QList<CSelectionLine> lines;
    lines.reserve(project.m_RowList.size());
    project.SortRowList();
    CalculateEveryRowRoom(project);
    const int unit = DisplayUnitOf(&project);
    CapacityTexts capacities(unit);
    // Each row is checked and its line made in one walk over the rows. A room's rows follow one
    // another in the sorted list: its figures and texts are made once for them.
    const CRoom* roomOf = nullptr;
    CRoomLoadFigures figures;
    RoomTexts texts;
    for (CRowData* row : std::as_const(project.m_RowList)) {
        if (row->m_pRoom && row->m_pRoom != roomOf) {
            figures = ReadRoomLoadFigures(*row->m_pRoom);
            texts = TextsOfRoom(*row->m_pRoom, figures, unit);
            roomOf = row->m_pRoom;
        }
        const bool fails = row->CheckAgainstRoomLoads(figures) != 0;
        FillLine(lines.emplaceBack(), *row, fails, row->m_pRoom ? &texts : nullptr, capacities);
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
