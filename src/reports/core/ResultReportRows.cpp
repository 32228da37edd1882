/*
 * Turns a project into the grids and texts of a result report, with values already formatted in
 * the project's units. BuildResultReport drives it: project parameters first, then the material
 * total, then one SystemReport per system with its materials, specifications, result lines, pipes,
 * distributors and picture names. The units are read once from the project and handed down, so
 * that the whole report shows the same ones. The material total must be rebuilt before the
 * systems' parts are made, because they read the lists that step fills. Building is not read-only:
 * it rebuilds material lists and loads product data into the units. WithWholeUnitSigns is a
 * separate step over a finished grid.
 */
#include "reports/core/ResultReportRows.h"

#include "foundation/Language.h"
#include "foundation/PipeSizeText.h"
#include "foundation/TextHelpers.h"
#include "foundation/catalogue/UnitConversion.h"
#include "model/network/NetworkNodes.h"
#include "model/project/DisplayUnits.h"
#include "model/project/Project.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "model/systems/MaterialTotal.h"
#include "model/systems/UnitSystem.h"
#include "piping/core/PipingCalculator.h"
#include "platform/NumberText.h"
#include "platform/WordDocument.h"

#include <QFileInfo>

namespace {
QString T(const char* key)
{
    // The keys are read as UTF-8 because one of them, "Блок ", is not ASCII. The text is the
    // lookup key itself, so its trailing blank counts too.
    return Translate(QString::fromUtf8(key));
}

// How the project shows its values.
struct Units {
    // Taken from m_nUnitIndex, while length comes from m_nUnit: the two are chosen independently,
    // and swapping them would still compile.
    int load;    // the project's load unit
    int length;  // 0 metric, otherwise British
    QChar gasSeparator;  // between a pipe's two gas sizes
};

QString Length(double metres, const Units& units)
{
    // Takes metres whatever the project shows; 10 gives "10.0m" or, times 3.28, "32.8ft". The sign
    // is joined without a blank.
    return units.length == 0 ? FormatC("%.1fm", metres) : FormatC("%.1fft", metres * 3.2808398950131);
}

QString Size(const QString& size, const Units& units)
{
    return ToDisplayPipeSize(size, units.length);
}

QString Count(int count)
{
    return FormatC("%d", count);
}

QString Capacity(const QString& kilowatts, const Units& units)
{
    // Expects kilowatts as text, the form in which the units and rows keep their figures.
    // Converting a figure twice would falsify it, so sums are taken before this call.
    return CapacityToDisplay(kilowatts, units.load);
}

QString OrNotAvailable(const QString& text)
{
    // Only an empty text is replaced: "0" counts as a value and stays.
    return text.isEmpty() ? T("N/A") : text;
}

ReportGrid MaterialGrid()
{
    // The column order here is the one AppendMaterials fills, and the controllers' rows are
    // appended to the same grid, so a change of columns has to be made in all three places.
    ReportGrid grid;
    grid.columns = 3;
    grid.headerRows = 1;
    grid.rows.append({T("Model"), T("Qty"), T("Description")});
    return grid;
}

// The entries of a material list in the report's order: units, joints, MS boxes, four-way
// distributors, pipes. `filtered` leaves out what the system does not use.
void AppendMaterials(ReportGrid& grid, const CMaterialLists& list, bool filtered, const Units& units)
{
    // Null entries are skipped in every list. The filter does not reach the units: one with a
    // count of 0 is listed even when `filtered` is set.
    for (const CMUnit* unit : list.m_arUnit)
        if (unit)
            grid.rows.append({unit->m_szModel, Count(unit->m_nCount), Translate(unit->m_szProductName)});
    const QString kinds[3] = {T("Distributor"), T("Блок "), T("Four divergence box")};
    // One generic lambda serves the three lists, whose entry types differ but all have m_szName
    // and m_nCount. The kind goes into the description column, since these entries are described
    // by their list alone.
    auto parts = [&](const auto& entries, const QString& kind) {
        for (const auto* part : entries)
            if (part && (!filtered || part->m_nCount > 0))
                grid.rows.append({part->m_szName, Count(part->m_nCount), kind});
    };
    parts(list.m_arBranch, kinds[0]);
    parts(list.m_arMSBox, kinds[1]);
    parts(list.m_arMP4, kinds[2]);
    for (const CGasPipe* pipe : list.m_arPipe)
        if (pipe && (!filtered || pipe->m_dbLength > 0))
            grid.rows.append({Size(pipe->m_szSize, units), Length(pipe->m_dbLength, units), T("Copper Pipe")});
}

// A design temperature (stored in degrees Celsius) in the project's temperature unit, with its
// symbol; an empty text stays empty.
QString Temperature(const QString& celsius, const CProject& project)
{
    // The symbol is added only to a text that is not blank, so a temperature never entered does
    // not show as a lone unit sign.
    const QString shown = TemperatureToDisplay(celsius, project.m_nTempDegree);
    return shown.trimmed().isEmpty() ? shown
                                     : shown + QLatin1Char(' ') + GetTemperatureUnitSymbol(project.m_nTempDegree);
}

ReportGrid ProjectParameters(const CProject& project)
{
    ReportGrid grid;
    grid.columns = 2;
    // The country and city as the project page shows them: the catalogue's names, translated.
    const QString nation = Translate(project.m_szNation);
    const QString location = Translate(project.m_szLocation);
    // The table holds pointers, so the translated nation and location need named variables that
    // outlive the loop; a pointer to a temporary would dangle. Rows appear in the order given
    // here, with the temperatures after them.
    const std::pair<const char*, const QString*> rows[] = {
        {"Project Name:", &project.m_szProjectName},
        {"Nation:", &nation},
        {"Location:", &location},
        {"Address:", &project.m_szProjectSite},
        {"Name:", &project.m_szSurName},
        {"Job Title:", &project.m_szJobTitle},
        {"Outdoor barometric pressure in summer(Pa):", &project.m_szPress},
        {"Outdoor mean air velocity in summer(m/s):", &project.m_szVelocity},
    };
    for (const auto& [label, text] : rows)
        grid.rows.append({T(label), *text});
    const std::pair<const char*, const QString*> temperatures[] = {
        {"Summer OutDoor Dry-bulb:", &project.m_szSummeryDry},
        {"Summer OutDoor Wet-bulb:", &project.m_szSummeryWet},
        {"Winter OutDoor Dry-bulb:", &project.m_szWinterDry},
        {"Winter OutDoor Wet-bulb:", &project.m_szWinterWet},
    };
    for (const auto& [label, celsius] : temperatures)
        grid.rows.append({T(label), Temperature(*celsius, project)});
    return grid;
}

QList<const CInUnitMap*> IndoorNodes(const CUnitSystem& system)
{
    // Collects the indoor nodes in the order of m_arEquipment. Nodes without a unit are dropped
    // here, which is why callers use m_pUnit without a check. The pointers still belong to the
    // system.
    QList<const CInUnitMap*> nodes;
    for (const CEquipmentMap* node : system.m_arEquipment)
        if (node && node->m_nStyle == kInUnitNode)
            if (auto* indoor = dynamic_cast<const CInUnitMap*>(node); indoor && indoor->m_pUnit)
                nodes.append(indoor);
    return nodes;
}

bool ShowsSensible(const CUnitSystem& system)
{
    // One indoor unit with a nonzero required or available sensible load is enough to add both
    // sensible columns for the whole system. A unit without a row in the system does not count.
    for (const CInUnitMap* node : IndoorNodes(system)) {
        const CRowData* row = system.FindRowByUnit(node->m_pUnit);
        if (row && (ParseLeadingNumber(row->m_szSCoolLoad) != 0
                    || ParseLeadingNumber(node->m_pUnit->m_szAvailableSCoolLoad) != 0))
            return true;
    }
    return false;
}

// The room's number and name apply when the unit belongs to a room and the project is not drawn
// directly.
const CRoom* RoomOf(const CProject& project, const CUnit& unit)
{
    // Null means no room applies; the caller then falls back to a general description.
    return project.m_nSelection != 1 ? unit.m_pRoom : nullptr;
}

void FillDetails(QStringList& row, int first, CUnit& unit, const Units& units)
{
    // Fills five cells in a row from `first`, in the order of the last five headers in
    // Specifications. The row must already have first + 5 cells: with the sensible columns, 9 to
    // 13 of 14.
    row[first] = OrNotAvailable(unit.m_szAirFlow);
    row[first + 1] = OrNotAvailable(unit.m_szNoise);
    const QString dimension = units.length == 1 && !unit.m_szDimension.isEmpty()
                                  ? FormatSizesInInch(unit.m_szDimension)
                                  : unit.m_szDimension;
    row[first + 2] = OrNotAvailable(dimension);
    // one mass unit in the document: the charges' (lb in British units)
    row[first + 3] = OrNotAvailable(WeightToDisplay(unit.m_szWeight, units.length));
    row[first + 4] = OrNotAvailable(unit.m_szStaticPressure);
}

// Columns: Room, Description, Model, RTC, [RSC], ATC, [ASC], RTH, ATH, then five details.
void Specifications(const CProject& project, CUnitSystem& system, const Units& units, SystemReport& part)
{
    // Decided once for the system, since header, indoor rows and outdoor row must all have the
    // same columns.
    const bool sensible = ShowsSensible(system);
    const int a = sensible ? 2 : 0;
    const QString suffix = GetLoadUnitSuffix(units.load);
    // With sensible columns a is 2, giving RTC 3, RSC 4, ATC 5, ASC 6, RTH 7, ATH 8 and details
    // from 9. Without them a is 0, giving RTC 3, ATC 4, RTH 5, ATH 6 and details from 7. In that
    // case rsc and asc coincide with atc and ath, so any write through them has to be guarded by
    // `sensible`.
    const int rtc = 3, rsc = 4, atc = 4 + a / 2, asc = 6, rth = a + 5, ath = a + 6, details = a + 7;

    ReportGrid& grid = part.specifications;
    grid.columns = 12 + a;
    grid.headerRows = 1;
    QStringList header(grid.columns);
    header[0] = T("Room");
    header[1] = T("Description");
    header[2] = T("Model");
    header[rtc] = T("RTC") + suffix;
    header[atc] = T("ATC") + suffix;
    header[rth] = T("RTH") + suffix;
    header[ath] = T("ATH") + suffix;
    if (sensible) {
        header[rsc] = T("RSC") + suffix;
        header[asc] = T("ASC") + suffix;
    }
    header[details] = T("Air Flow m^3/h");
    header[details + 1] = T("Sound dBA");
    header[details + 2] = T("Dimension") + QLatin1Char(' ') + GetSizeUnitText(project.m_nUnit);
    header[details + 3] = units.length == 0 ? T("Weight kg") : T("Weight lb");
    header[details + 4] = T("Static Pressure Pa");
    grid.rows.append(header);

    // the indoor rows' required total, sensible and heating figures in kW, for the outdoor row
    double sums[3] = {};
    for (const CInUnitMap* node : IndoorNodes(system)) {
        CUnit& unit = *node->m_pUnit;
        // Called before the unit's cells are read, as for the outdoor unit below. It is the reason
        // the system is passed as non-const.
        unit.LoadProductData();
        QStringList row(grid.columns);
        row[0] = node->GetLabel();
        const CRoom* room = RoomOf(project, unit);
        row[1] = room && !room->m_szRoomName.isEmpty() ? room->m_szRoomName : T("Indoor Unit");
        row[2] = unit.m_szModel;
        QString required[3];  // total, sensible, heating
        bool hasCapacities = true;
        // Any selection other than 0 takes the required figures from the unit itself. With 0 they
        // come from the unit's row in the system, and the unit's own figure stands in where the
        // row has none.
        if (project.m_nSelection != 0) {
            required[0] = unit.m_szCapacityCoolLoad;
            required[1] = unit.m_szCapacitySCoolLoad;
            required[2] = unit.m_szCapacityHeatLoad;
        } else if (const CRowData* load = system.FindRowByUnit(&unit)) {
            required[0] = load->m_szCoolLoad.isEmpty() ? unit.m_szCapacityCoolLoad : load->m_szCoolLoad;
            // Tested by value, not by emptiness as the other two are: a sensible load of "0" falls
            // back to the unit's figure, while a cooling or heating load of "0" is kept.
            required[1] = ParseLeadingNumber(load->m_szSCoolLoad) > 0 ? load->m_szSCoolLoad
                                                                      : unit.m_szCapacitySCoolLoad;
            required[2] = load->m_szHeatLoad.isEmpty() ? unit.m_szCapacityHeatLoad : load->m_szHeatLoad;
        } else {
            // A unit without a row keeps its line, with the capacity cells empty, and adds nothing
            // to the outdoor sums.
            hasCapacities = false;
        }
        if (hasCapacities) {
            // Summed in kW before any conversion. The order total, sensible, heating is shared by
            // `required`, `sums` and `sumColumns`.
            for (int i = 0; i < 3; ++i)
                sums[i] += ParseLeadingNumber(required[i]);
            row[rtc] = Capacity(required[0], units);
            row[atc] = Capacity(unit.m_szAvailableCoolLoad, units);
            row[rth] = Capacity(required[2], units);
            row[ath] = Capacity(unit.m_szAvailableHeatLoad, units);
            if (sensible) {
                row[rsc] = Capacity(required[1], units);
                row[asc] = Capacity(unit.m_szAvailableSCoolLoad, units);
            }
        }
        FillDetails(row, details, unit, units);
        grid.rows.append(row);
    }

    // The outdoor row comes last because its required figures are the sums gathered over the
    // indoor rows.
    COutUnit& outdoor = system.m_OutUnit;
    outdoor.LoadProductData();
    outdoor.CombineModuleData();
    QStringList row(grid.columns);
    row[0] = T("Outdoor");
    row[1] = T("Outdoor Unit");
    row[2] = outdoor.m_szModel;
    // Each required figure is the sum of the rows' to two decimals of kW, converted and rounded
    // once as the rows are: it matches their sum within their rounding and has no more digits.
    const int sumColumns[3] = {rtc, rsc, rth};
    // For indoor rows of 2.8, 3.6 and 5.6 kW the text "12.00" is converted. The sensible sum is
    // skipped without its column, where index 4 is the available cooling.
    for (int i = 0; i < 3; ++i)
        if (sumColumns[i] != rsc || sensible)
            row[sumColumns[i]] = Capacity(FormatC("%.2f", sums[i]), units);
    row[atc] = Capacity(outdoor.m_szAvailableCoolLoad, units);
    row[ath] = Capacity(outdoor.m_szAvailableHeatLoad, units);
    if (sensible)
        row[asc] = Capacity(outdoor.m_szAvailableSCoolLoad, units);
    FillDetails(row, details, outdoor, units);
    grid.rows.append(row);

    // The legend follows the column order and explains the sensible abbreviations only when their
    // columns exist.
    part.legend.append(T("RTC: Required total cooling capacity"));
    if (sensible)
        part.legend.append(T("RSC: Required sensible cooling capacity"));
    part.legend.append(T("ATC: Available total cooling capacity"));
    if (sensible)
        part.legend.append(T("ASC: Available sensible cooling capacity"));
    part.legend.append(T("RTH: Required total heating capacity"));
    part.legend.append(T("ATH: Available total heating capacity"));
}

// Each line "label: value" fills one row; the last line ("1 branch = 0.5m Copper pipe.") is
// split at "=" when that gives two parts. A line of any other shape leaves its row empty.
ReportGrid ResultLines(const CUnitSystem& system)
{
    ReportGrid grid;
    grid.columns = 2;
    // Without lines the grid stays without rows. Otherwise the first line serves as the header
    // row, and rows match lines one to one, even those that could not be split.
    const QStringList& lines = system.m_arResultLine;
    if (lines.isEmpty())
        return grid;
    grid.headerRows = 1;
    for (int i = 0; i < lines.size(); ++i) {
        QStringList cells(2);
        QStringList parts;
        SplitString(parts, lines[i], QChar(':'));
        if (parts.size() == 2)
            cells = parts;
        // The "=" split is tried after the ":" one, so it wins if both give two parts; if it does
        // not, the cells from the ":" split stay.
        if (i == lines.size() - 1) {
            SplitString(parts, lines[i], QChar('='));
            if (parts.size() == 2)
                cells = parts;
        }
        grid.rows.append(cells);
    }
    return grid;
}

ReportGrid Pipes(const CUnitSystem& system, const Units& units)
{
    ReportGrid grid;
    grid.columns = 4;
    grid.headerRows = 1;
    // "No." heads a number; "No" alone is the answer No to the translations
    grid.rows.append({T("No."), T("Length"), T("Gas Pipe"), T("Liquid Pipe")});
    // A pipe is listed with the node that holds it. The outdoor unit and empty slots are passed
    // over.
    for (const CEquipmentMap* node : system.m_arEquipment) {
        if (!node || node->m_nStyle == kOutUnitNode || node->m_nStyle == kEmptySlotNode)
            continue;
        const PIPE& pipe = node->m_Pipe;
        // m_szGasPipe1 is filled only for a pipe with two gas sizes and is shown first. Each size
        // is converted on its own, then joined by the caller's separator.
        const QString gas = pipe.m_szGasPipe1.isEmpty()
                                ? Size(pipe.m_szGasPipe, units)
                                : Size(pipe.m_szGasPipe1, units) + units.gasSeparator + Size(pipe.m_szGasPipe, units);
        grid.rows.append({FormatC("(%d)", pipe.m_nPipeNo), Length(pipe.m_dbLength, units), gas,
                          Size(pipe.m_szLiquitPipe, units)});
    }
    return grid;
}

// Node must be the class that goes with `kind` and offer m_nNo, GetConnectedCapacity() and
// m_szModel. A node of that kind but of another class is left out by the cast.
template <typename Node>
ReportDistributors Distributors(const CUnitSystem& system, NodeKind kind, const char* title, const Units& units)
{
    ReportDistributors part;
    part.title = T(title);
    ReportGrid& grid = part.grid;
    grid.columns = 3;
    grid.headerRows = 1;
    grid.rows.append({T("No."), T("Load") + GetLoadUnitSuffix(units.load), T("Model")});
    for (const CEquipmentMap* node : system.m_arEquipment)
        if (node && node->m_nStyle == kind)
            if (auto* fitting = dynamic_cast<const Node*>(node))
                grid.rows.append({FormatC("(%d)", fitting->m_nNo),
                                  CapacityToDisplay(fitting->GetConnectedCapacity(), units.load),
                                  fitting->m_szModel});
    return part;
}

// The report's picture beside the drawing's own: "image/<file name>" with the suffix given.
QString PictureOf(const CUnitSystem& system, const QString& tail)
{
    // Only the last suffix is cut: a drawing named "Plan.v2.bmp" gives "image/Plan.v2" plus the
    // tail, so the piping and wiring pictures differ by their tails alone.
    return QStringLiteral("image/") + QFileInfo(GetSystemPicturePath(system)).completeBaseName() + tail;
}

SystemReport System(const CProject& project, CUnitSystem& system, const Units& units)
{
    SystemReport part;
    part.name = system.m_szSystemName;
    part.materials = MaterialGrid();
    // The project's total has just built the system's list.
    AppendMaterials(part.materials, system.m_Material, true, units);
    part.hasNodes = !system.m_arEquipment.isEmpty();
    // A system without nodes still gets its name and materials; the remaining parts keep their
    // defaults, and hasNodes tells the two cases apart.
    if (!part.hasNodes)
        return part;
    Specifications(project, system, units, part);
    part.resultLines = ResultLines(system);
    part.pipes = Pipes(system, units);
    // This table is always added, if need be with its header alone, whereas the next two appear
    // only when the system has such boxes.
    part.distributors.append(Distributors<CMP2Map>(system, kTwoWayJointNode, "Distributor", units));
    if (system.CountMSBoxes() > 0)
        part.distributors.append(Distributors<CMSMap>(system, kMSBoxNode, "Блок ", units));
    if (system.CountMP4Boxes() > 0)
        part.distributors.append(Distributors<CMP4Map>(system, kFourWayNode, "Four divergence box", units));
    part.pipingPicture = PipingPictureOf(system);
    part.wiringPicture = WiringPictureOf(system);
    return part;
}
} // namespace

QString NoControllersNote()
{
    return T("The project has no controllers.");
}

QString NoNodesNote()
{
    return T("This system has no equipment in its piping drawing.");
}

QString NotCalculatedNote()
{
    return T("The piping of this system has not been calculated yet.");
}

QString PipingPictureOf(const CUnitSystem& system)
{
    return PictureOf(system, QStringLiteral(".bmp"));
}

QString WiringPictureOf(const CUnitSystem& system)
{
    return PictureOf(system, QStringLiteral("_Electric.bmp"));
}

ResultReport BuildResultReport(CProject& project, QChar gasSeparator)
{
    const Units units{project.m_nUnitIndex, project.m_nUnit, gasSeparator};
    ResultReport report;
    report.title = T("Calculate And Selection Result");
    report.projectParameters = ProjectParameters(project);

    report.materials = MaterialGrid();
    if (!project.m_MaterialTotal)
        project.m_MaterialTotal = std::make_unique<CMaterialTotal>();
    // Builds every system's list as well, which their chapters show.
    project.m_MaterialTotal->Rebuild(project.m_arSystem);
    // The total is not filtered, so entries with a count or length of 0 are listed here, though
    // the systems' own tables leave them out.
    AppendMaterials(report.materials, *project.m_MaterialTotal, false, units);
    const QList<QStringList> controllers = ControllerMaterialRows(project);
    report.materials.rows.append(controllers);
    report.hasControllers = !controllers.isEmpty();

    for (CUnitSystem* system : project.m_arSystem)
        if (system)
            report.systems.append(System(project, *system, units));
    return report;
}

ReportGrid WithWholeUnitSigns(ReportGrid grid)
{
    // The grid is a copy, so the caller's own keeps its headers. Both bounds are needed: a grid
    // may declare more header rows than it has.
    for (int row = 0; row < grid.headerRows && row < grid.rows.size(); ++row)
        for (QString& header : grid.rows[row]) {
            // Only what follows the last blank is made unbreakable: in "Air Flow m^3/h" that is
            // "m^3/h", and the line may still break before it. A header of one word is left alone.
            const qsizetype blank = header.lastIndexOf(QLatin1Char(' '));
            if (blank >= 0)
                header = header.left(blank + 1) + UnbreakableWord(QStringView(header).mid(blank + 1));
        }
    return grid;
}
