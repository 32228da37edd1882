/*
 * Sets up a small catalogue and one outdoor system for the piping tests, with figures chosen so
 * that results can be worked out by hand. The constructor writes the tables, loads the index,
 * installs the language object and then builds the system with its outdoor node. Tests hang joints
 * and indoor units below that node through the helpers, which also set the pipe lengths. The
 * tables refer to each other by text, so a rule name, part name or pipe size must be spelled the
 * same wherever it appears.
 */
#include "PipingFixture.h"

#include "foundation/Language.h"
#include "model/systems/ProjectSystemList.h"

namespace {
const QStringList kIndexColumns = {"_TableName", "_ProductName", "_Contents", "_Refrigerant", "_INOROUT",
                                   "_STYLE", "_BMP", "ISTHREEPIPE", "ISMP4", "MAXRATIO", "ISHIDE",
                                   "PipeCalRule", "_AdditionalCharge"};

// Linear in every input, so interpolation between the rows gives the formula's value exactly.
double Cooling(double pre, double db, double t)
{
    // For pre 100, db 35 and t 19 this gives 10 + 3.8 - 1.75 = 12.05, and for pre 150 it gives
    // 17.05. Halfway, at pre 125, the formula and the interpolation both give 14.55.
    return 0.1 * pre + 0.2 * t - 0.05 * db;
}

double Heating(double pre, double db, double t)
{
    return 0.12 * pre + 0.1 * t + 0.05 * db;
}

void AddCapacityTables(CatalogueFixture& catalogue)
{
    const QList<double> ratios = {50, 100, 150, 200};
    QList<QVariantList> cooling;
    for (double pre : ratios)
        for (double db : {25.0, 35.0}) {
            // The empty cell fills the "ID" column. Three cells then follow for each t, in the
            // order of the TC, SC and PI columns, with SC at 0.8 of TC: 3 + 3 * 3 = 12 cells for
            // 12 columns.
            QVariantList row{QVariant(), pre, db};
            for (double t : {16.0, 19.0, 22.0})
                row << Cooling(pre, db, t) << 0.8 * Cooling(pre, db, t) << 3.0;
            cooling << row;
        }
    catalogue.AddTable("OU_100_C", {"ID", "pre", "DB", "16TC", "16SC", "16PI", "19TC", "19SC", "19PI", "22TC",
                                    "22SC", "22PI"}, cooling);
    QList<QVariantList> heating;
    for (double pre : ratios)
        for (double db : {-5.0, 7.0}) {
            QVariantList row{QVariant(), pre, db};
            for (double t : {16.0, 20.0, 24.0})
                row << Heating(pre, db, t);
            heating << row;
        }
    catalogue.AddTable("OU_100_H", {"ID", "pre", "DB", "16TC", "20TC", "24TC"}, heating);
}
} // namespace

bool FakePipingView::RunComplete(const CUnitSystem& system, const QString& picturePath)
{
    // Pictures and verdicts grow together, so entry n of both belongs to the same run, while the
    // shown lines are those of the last run only.
    picturePaths << picturePath;
    shownLines = system.m_arResultLine;
    verdictsAtPicture << int(system.IsCalculated());
    return picturesWritten;
}

PipingFixture::PipingFixture()
{
    // The two outdoor series share a table and differ in the three-pipe and distributor columns,
    // so changing the product name and contents is enough to switch rules. "Fresh" differs from
    // "Duct" in its ratio of 0.3.
    catalogue.AddTable("_INDEX", kIndexColumns, {
        {"ODUCOMBINATION", "Outdoor", "P1", "R410A", "OUT", "VRF", "ou.bmp", "NO", "YES", "0", "NO", "RULE", "CHARGE"},
        {"IDU", "Duct", "P1", "R410A", "IN", "VRF", "duct.bmp", "NO", "YES", "0", "NO", "RULE", "CHARGE"},
        {"IDU", "Fresh", "P1", "R410A", "IN", "VRF", "fresh.bmp", "NO", "YES", "0.3", "NO", "RULE", "CHARGE"},
        {"ODUCOMBINATION", "Outdoor3", "P3", "R410A", "OUT", "VRF", "ou3.bmp", "YES", "NO", "0", "NO", "RULE",
         "CHARGE"},
    });
    // OU-101 allows a single indoor unit, so a tree of two goes over its limit, and OU-100T points
    // to the "TIGHT" lengths. OU-200 is two OU-100, with each figure doubled: 20.0, 22.0 and 16.
    catalogue.AddTable("ODU", {"Model+Model+Model", "Capacity+Cooling+kW", "Capacity+Heating+kW",
                               "MaxIndoorUnitNos+MaxIndoorUnitNos+Pieces", "_Model", "PIPE", "BRANCH",
                               "PERMITTEDCALRULE"}, {
        {"OU-100", "10.0", "11.0", "8", "", "", "", ""},
        {"OU-101", "10.0", "11.0", "1", "", "", "", ""},
        {"OU-100T", "10.0", "11.0", "8", "", "", "", "TIGHT"},
        {"OU-200", "20.0", "22.0", "16", "OU-100+OU-100", QStringLiteral("Φ15.88*1.0,Φ9.52*0.8"), "LOJ-01", ""},
    });
    catalogue.AddTable("IDU", {"Model+Model+Model", "Capacity+Cooling+kW", "Capacity+Heating+kW",
                               "PipeDiameter+LiquidSide+mm", "PipeDiameter+GasSide+mm"}, {
        {"IU-28", "2.8", "3.2", QStringLiteral("Φ6.35*0.8"), QStringLiteral("Φ9.52*0.8")},
        {"IU-56", "5.6", "6.3", QStringLiteral("Φ9.52*0.8"), QStringLiteral("Φ15.88*1.0")},
        {"IU-30", "3.0", "3.4", QStringLiteral("Φ9.52*0.8"), QStringLiteral("Φ15.88*1.0")},
    });
    const QStringList ruleColumns = {"PipeCalRule", "STYLE", "Capacity_MIN", "Capacity_MAX", "Liquid", "Gas",
                                     "Gas1", "BranchPart", "LiquidPipeLength_Min", "LiquidPipeLength_Max"};
    // The "IN" rows leave 2800 to 4500 open. IU-30, with 3.0 kW or 3000 W, lies in that gap, while
    // IU-28 and IU-56 fall into the rows on either side. The first two "OUT" rows cover the same
    // capacities and differ by pipe length, split at 90.
    catalogue.AddTable("_PipeDimension", ruleColumns, {
        {"RULE", "OUT", "0", "6", QStringLiteral("Φ9.52*0.8"), QStringLiteral("Φ15.88*1.0"), "", "", "0", "90"},
        {"RULE", "OUT", "0", "6", QStringLiteral("Φ12.7*1.0"), QStringLiteral("Φ19.05*1.2"), "", "", "90", "1000"},
        {"RULE", "OUT", "6", "64", QStringLiteral("Φ12.7*1.0"), QStringLiteral("Φ22.23*1.2"), "", "", "0", "1000"},
        {"RULE", "MP2", "0", "5600", QStringLiteral("Φ6.35*0.8"), QStringLiteral("Φ12.7*1.0"), "", "J-01", "0", "0"},
        {"RULE", "MP2", "5600", "16800", QStringLiteral("Φ9.52*0.8"), QStringLiteral("Φ15.88*1.0"), "", "J-02", "0",
         "0"},
        {"RULE", "MP2", "16800", "30000", QStringLiteral("Φ12.7*1.0"), QStringLiteral("Φ19.05*1.2"), "", "J-03", "0",
         "0"},
        {"RULE", "IN", "0", "2800", QStringLiteral("Φ6.35*0.8"), QStringLiteral("Φ9.52*0.8"), "", "", "0", "0"},
        {"RULE", "IN", "4500", "16000", QStringLiteral("Φ9.52*0.8"), QStringLiteral("Φ15.88*1.0"), "", "", "0", "0"},
    });
    // J-01 stands under two styles with very different values, 0.1 and 9, so a look-up that took
    // the wrong style would show at once.
    catalogue.AddTable("_AdditionalCharge", {"_AdditionalCharge", "STYLE", "Pipetype", "Val"}, {
        {"CHARGE", "LIQUID", QStringLiteral("Φ6.35*0.8"), "0.022"},
        {"CHARGE", "LIQUID", QStringLiteral("Φ9.52*0.8"), "0.054"},
        {"CHARGE", "LIQUID", QStringLiteral("Φ12.7*1.0"), "0.11"},
        {"CHARGE", "BRANCH", "J-01", "0.1"},
        {"CHARGE", "BRANCH", "LOJ-01", "0.5"},
        {"CHARGE", "TSHAPE", "J-01", "9"},
    });
    catalogue.AddTable("_PERMITTED", {"PipeCalRule", "Pipe_Total_Length", "Farthest_pipe_legth_actual",
                                      "Farthest_pipe_legth_Equivalent", "Equivalent_length_from_first_branch",
                                      "Drop_Down", "Drop_Up", "Drop_IN_In"}, {
        {"RULE", "0,4,64+300,500,500", "100", "125", "40", "50", "40", "15"},
        {"TIGHT", "0,64+20,20", "12", "14", "9", "5", "4", "3"},
    });
    // Each pipe size used in the tables above has a row here, matched by its full text with the
    // wall thickness.
    catalogue.AddTable("_Metric", {"Metric", "British", "kW", "Horse"}, {
        {QStringLiteral("Φ6.35*0.8"), QStringLiteral("Φ1/4\""), QVariant(), QVariant()},
        {QStringLiteral("Φ9.52*0.8"), QStringLiteral("Φ3/8\""), QVariant(), QVariant()},
        {QStringLiteral("Φ12.7*1.0"), QStringLiteral("Φ1/2\""), QVariant(), QVariant()},
        {QStringLiteral("Φ15.88*1.0"), QStringLiteral("Φ5/8\""), QVariant(), QVariant()},
        {QStringLiteral("Φ19.05*1.2"), QStringLiteral("Φ3/4\""), QVariant(), QVariant()},
        {QStringLiteral("Φ22.23*1.2"), QStringLiteral("Φ7/8\""), QVariant(), QVariant()},
    });
    AddCapacityTables(catalogue);
    // Loading the index comes after the tables, as it reads "_INDEX", and the language object then
    // takes the same connection.
    catalogue.Share().LoadProductIndex();
    language = std::make_unique<CLanguage>(catalogue.Connection(), QStringLiteral("English"));
    SetLanguageObject(language.get());

    system = new CUnitSystem(2);
    system->m_szSystemName = QStringLiteral("S1");
    system->m_szContents = QStringLiteral("P1");
    system->m_szRefrigerant = QStringLiteral("R410A");
    COutUnit& unit = system->m_OutUnit;
    unit.m_szModel = QStringLiteral("OU-100");
    unit.m_szProductName = QStringLiteral("Outdoor");
    unit.m_szContents = QStringLiteral("P1");
    unit.m_szRefrigerant = QStringLiteral("R410A");
    // Set by hand to the figures of OU-100 in "ODU", so a change to that row must be made here
    // too.
    unit.m_szCapacityCoolLoad = QStringLiteral("10.0");
    unit.m_szCapacityHeatLoad = QStringLiteral("11.0");
    project.m_arSystem.append(system);
    RenumberSystems();
    outdoor = AddOutdoorNode(*system);
}

PipingFixture::~PipingFixture()
{
    // Cleared before the member that owns the language object is destroyed.
    SetLanguageObject(nullptr);
}

CInUnitMap* PipingFixture::AddUnit(CEquipmentMap* parent, int slot, const QString& model, double length)
{
    // These repeat the capacities of the "IDU" rows and must stay in step with them. A model not
    // listed gets "0" for both, without an error.
    static const QHash<QString, QPair<QString, QString>> capacities = {
        {"IU-28", {"2.8", "3.2"}}, {"IU-56", {"5.6", "6.3"}}, {"IU-30", {"3.0", "3.4"}}};
    const auto capacity = capacities.value(model, {"0", "0"});
    CRowData* row = AddProjectRow(project, model, capacity.first, "P1", "Duct", "R410A");
    row->m_Unit.m_szCapacityHeatLoad = capacity.second;
    row->m_Unit.m_nStyle = 2;
    CInUnitMap* node = AddIndoorNode(*system, parent, slot, row);
    node->m_Pipe.m_dbLength = length;
    return node;
}

CMP2Map* PipingFixture::AddJoint(CEquipmentMap* parent, int slot, double length)
{
    auto* node = AddLinkedNode<CMP2Map>(*system, parent, slot);
    node->m_Pipe.m_dbLength = length;
    return node;
}

void PipingFixture::BuildTwoUnitTree()
{
    // The units ask for 2.8 + 5.6 = 8.4 kW of cooling against the 10.0 of OU-100, or 84 percent.
    // The joint must exist first, as both units hang from its slots.
    joint = AddJoint(outdoor, COutUnitMap::kNext);
    right = AddUnit(joint, CMP2Map::kRight, "IU-28");
    left = AddUnit(joint, CMP2Map::kLeft, "IU-56");
}
