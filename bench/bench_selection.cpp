// The selection page's fill on a large detailed project: 300 rooms of three indoor units each.
// Refreshing every row as the fill does (each row's loads and verdict, the lines' texts) is timed
// against the same result made tightly, the floor; the fill should cost at most 1.5 floors.
#include "BenchTiming.h"
#include "LargeProject.h"

#include "platform/NumberText.h"
#include "model/project/DisplayUnits.h"
#include "model/project/Floor.h"
#include "model/project/LoadConditions.h"
#include "model/project/Project.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "selection/core/SelectionLines.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {
constexpr int kFloors = 10;
constexpr int kRoomsPerFloor = 30;
constexpr int kRowsPerRoom = 3;
constexpr double kAllowedRatio = 1.5;

void ChooseUnits(CProject& project)
{
    int i = 0;
    for (CRowData* row : std::as_const(project.m_RowList)) {
        CUnit& unit = row->m_Unit;
        unit.m_szModel = FormatC("LVSD-%03d", 22 + i % 4);
        unit.m_szContents = "LUMRA VX";
        unit.m_szProductName = "Slim Duct";
        unit.m_szRefrigerant = "R410A";
        unit.m_nStyle = 2;
        unit.m_szCapacityCoolLoad = FormatC("%.1f", 1.5 + (i % 4) * 0.7);
        unit.m_szCapacityHeatLoad = FormatC("%.1f", 1.7 + (i % 4) * 0.8);
        row->m_szIUStyle = "iu_slim_duct.bmp";
        ++i;
    }
}

// The floor: the fill's result made as tightly as it can be. Every room is calculated as a
// floor's total does, on one set of conditions (a room calculated on its own would build the
// design day's parts again, which the fill does not). The fill must then make texts: each row's
// three shares of its room's loads and its verdict, and the grid's number cells. A floor without
// them would skip work the fill cannot, so the floor makes them too, from the same inputs to the
// same characters (checked after the rounds), but writes each with the short writers into one
// UTF-16 buffer kept from run to run instead of a string of its own: the room's two loads and
// two totals once a room, for each row its shares and its label, and each distinct capacity text
// once, as the fill does. Texts the fill only copies (floor name, unit count, model) are referred
// to; the type's picture is looked up as the fill does. The rows' order and numbers, which the
// fill checks and renews, are taken as they stand.
class CTightFill {
public:
    void Run(CProject& project)
    {
        m_text.clear();
        m_lines.clear();
        m_coolCapacities.clear();
        m_heatCapacities.clear();
        const int unit = DisplayUnitOf(&project);
        const CProjectLoadConditions conditions(&project);
        for (const CFloor* floor : std::as_const(project.m_arFloor)) {
            for (CRoom* room : floor->m_RoomList) {
                if (room->m_RowList.isEmpty())
                    continue;
                room->CalculateFor(conditions);
                FillRoom(*room, unit);
            }
        }
    }
    // Whether the texts and verdicts are the fill's, line by line.
    bool SameAs(const QList<CSelectionLine>& lines) const
    {
        if (m_lines.size() != size_t(lines.size()))
            return false;
        for (size_t i = 0; i < m_lines.size(); ++i) {
            const Line& mine = m_lines[i];
            const CSelectionLine& theirs = lines[qsizetype(i)];
            const auto& texts = theirs.m_arTexts;
            const CRowData& row = *mine.row;
            const QString label = mine.label.size ? Text(mine.label) : row.m_szRoomName;
            const QString shares = row.m_szCoolLoad + row.m_szSCoolLoad + row.m_szHeatLoad;
            if (theirs.m_pRow != mine.row || theirs.m_bFails != mine.fails || texts[kRoomColumn] != label
                || texts[kCoolLoadColumn] != Text(mine.cool) || texts[kHeatLoadColumn] != Text(mine.heat)
                || texts[kTotalCoolColumn] != Text(mine.totalCool) || texts[kTotalHeatColumn] != Text(mine.totalHeat)
                || texts[kCoolCapacityColumn] != Text(mine.coolCapacity)
                || texts[kHeatCapacityColumn] != Text(mine.heatCapacity) || shares != Text(mine.shares)
                || theirs.m_szPicture != mine.picture)
                return false;
        }
        return true;
    }

private:
    struct Span {
        std::uint32_t at = 0;
        std::uint32_t size = 0;
    };
    struct Line {
        const CRowData* row;
        bool fails;
        Span label, cool, heat, totalCool, totalHeat, coolCapacity, heatCapacity, shares;
        QString picture;
    };
    struct Capacity {
        QString kilowatts;
        Span shown;
    };

    void FillRoom(const CRoom& room, int unit)
    {
        const double cool = ParseLeadingNumber(room.m_szLoad);
        const double sensible = ParseLeadingNumber(room.m_szSensibleLoad);
        const double heat = ParseLeadingNumber(room.m_szHeatLoad);
        double coolCapacity = 0.0;
        double heatCapacity = 0.0;
        bool anyModel = false;
        for (const CRowData* row : room.m_RowList) {
            anyModel = anyModel || !row->m_Unit.m_szModel.isEmpty();
            if (row->m_nRowNo > 0) {
                coolCapacity += ParseLeadingNumber(row->m_Unit.m_szCapacityCoolLoad);
                heatCapacity += ParseLeadingNumber(row->m_Unit.m_szCapacityHeatLoad);
            }
        }
        const Span coolText = AppendShown(cool * 0.001, unit);
        const Span heatText = AppendShown(heat * 0.001, unit);
        const Span totalCool = anyModel ? AppendShown(coolCapacity, unit) : Span();
        const Span totalHeat = anyModel ? AppendShown(heatCapacity, unit) : Span();
        const qsizetype rows = room.m_RowList.size();
        for (const CRowData* row : room.m_RowList) {
            Line line{row, true, {}, coolText, heatText, totalCool, totalHeat, {}, {}, {}, {}};
            if (rows >= 2) {
                // "1002-2": the room's name and the row's number.
                line.label = Span{std::uint32_t(m_text.size()), 0};
                m_text.append(reinterpret_cast<const char16_t*>(row->m_szRoomName.utf16()), row->m_szRoomName.size());
                m_text.push_back(u'-');
                char number[16];
                AppendLatin1(number, std::to_chars(number, number + sizeof number, row->m_nRowNo).ptr);
                line.label.size = std::uint32_t(m_text.size()) - line.label.at;
            }
            line.picture = TypePicture(*row);
            line.coolCapacity = ShownCapacity(m_coolCapacities, row->m_Unit.m_szCapacityCoolLoad, unit);
            line.heatCapacity = ShownCapacity(m_heatCapacities, row->m_Unit.m_szCapacityHeatLoad, unit);
            const CUnit& choice = row->m_Unit;
            if (!choice.m_szModel.isEmpty() && !choice.m_szContents.isEmpty() && !choice.m_szProductName.isEmpty()) {
                const double capacity = ParseLeadingNumber(choice.m_szCapacityCoolLoad);
                double share = 1.0;
                double ratio = 0.0;
                if (rows >= 2) {
                    share = coolCapacity > 0.0 ? capacity / coolCapacity : 1.0 / double(rows);
                    ratio = coolCapacity * 1000.0 / cool;
                }
                char text[kFixedTextRoom];
                const char* coolEnd = WriteFixedC(text, cool * share * 0.001, 2);
                if (rows < 2)
                    ratio = capacity / ParseLeadingNumber(QLatin1StringView(text, coolEnd));
                line.shares = AppendLatin1(text, coolEnd);
                line.shares.size += AppendLatin1(text, WriteFixedC(text, sensible * share * 0.001, 2)).size;
                line.shares.size += AppendLatin1(text, WriteFixedC(text, heat * share * 0.001, 2)).size;
                line.fails = !(std::isfinite(ratio) && ratio > 0.5 && ratio < 1.5);
            }
            m_lines.push_back(line);
        }
    }

    Span AppendLatin1(const char* begin, const char* end)
    {
        const Span span{std::uint32_t(m_text.size()), std::uint32_t(end - begin)};
        m_text.resize(m_text.size() + span.size);
        std::copy(begin, end, m_text.begin() + span.at);
        return span;
    }

    // A kW value as its "%.2f" text reads, in the display unit.
    Span AppendShown(double kilowatts, int unit)
    {
        char text[kFixedTextRoom];
        return AppendDisplay(ParseLeadingNumber(QLatin1StringView(text, WriteFixedC(text, kilowatts, 2))), unit);
    }

    Span AppendDisplay(double kilowatts, int unit)
    {
        char text[kFixedTextRoom];
        char* end = WriteGeneralC(text, kilowatts * GetCapacityUnitFactor(unit));
        if (unit == 2) {
            end = WriteFixedC(text, ParseLeadingNumber(QLatin1StringView(text, end)) / 100.0, 0);
            end = WriteFixedC(text, ParseLeadingNumber(QLatin1StringView(text, end)) * 100.0, 0);
        }
        return AppendLatin1(text, end);
    }

    // The few capacities of a fill's models, each kind apart, are found fastest by comparing.
    Span ShownCapacity(std::vector<Capacity>& known, const QString& kilowatts, int unit)
    {
        if (kilowatts.isEmpty())
            return Span();
        for (const Capacity& capacity : known)
            if (capacity.kilowatts == kilowatts)
                return capacity.shown;
        known.push_back({kilowatts, AppendDisplay(ParseLeadingNumber(kilowatts), unit)});
        return known.back().shown;
    }

    QString Text(Span span) const { return QStringView(m_text.data() + span.at, span.size).toString(); }

    std::u16string m_text;
    std::vector<Line> m_lines;
    std::vector<Capacity> m_coolCapacities;
    std::vector<Capacity> m_heatCapacities;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    CProject project;
    BuildLargeBuilding(project, kFloors, kRoomsPerFloor);
    for (const CFloor* floor : std::as_const(project.m_arFloor))
        for (CRoom* room : floor->m_RoomList)
            project.SetRoomRowCount(room, kRowsPerRoom);
    project.SortRowList();
    ChooseUnits(project);

    // The page keeps the lines it shows until its next fill, which frees them.
    QList<CSelectionLine> shown;
    CTightFill tight;
    CBenchFigure figure("selection fill, every row refreshed and lines built / the same texts written tightly",
                        kAllowedRatio);
    figure.Interleave(
        kBenchRounds, [&] { shown = BuildSelectionLines(project); }, [&] { tight.Run(project); }, 5);
    const bool same = tight.SameAs(shown);
    std::printf("rooms %d, rows %d, the floor's texts and verdicts %s\n", kFloors * kRoomsPerFloor,
                int(shown.size()), same ? "are the fill's" : "DIFFER from the fill's");
    return figure.Report() && same ? 0 : 1;
}
