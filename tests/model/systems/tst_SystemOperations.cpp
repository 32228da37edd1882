/*
 * Checks the calculations, queries and conversions of CUnitSystem on small networks built by hand.
 * initTestCase opens a fixture database once for all tests; init then fills the product index and
 * makes a fresh project with one system, which cleanup deletes again. Most tests hang nodes from
 * an outdoor unit with the builder helpers, call one operation and compare its result with figures
 * worked out from the capacities given. The core is set globally through SetHexlonCore, so it must
 * be in place before an operation looks anything up.
 */
#include "NetworkRecorder.h"
#include "SystemTestBuilders.h"

#include "foundation/HexlonCore.h"
#include "support/FixtureDatabase.h"
#include "support/ScriptedMessageSink.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// Makes an index row with refrigerant and style fixed, so rows differ only in product, contents,
// direction and ratio. The ratio is a fraction: 0.5 shows up in the message as 50.0%.
CIndexContent IndexRow(const QString& table, const QString& productName, const QString& contents,
                       const QString& inOrOut, double maxRatio)
{
    CIndexContent row;
    row.m_szTableName = table;
    row.m_szProductName = productName;
    row.m_szContents = contents;
    row.m_szRefrigerant = QStringLiteral("R410A");
    row.m_szInOrOut = inOrOut;
    row.m_szStyle = QStringLiteral("VRF");
    row.m_dbMaxRatio = maxRatio;
    return row;
}

// Gives CountControllers a list of models to count into. The three lists run in parallel, so they
// must have the same length before the tally is handed over.
struct Tally : CControllerTally {
    QStringList models;
    QList<int> counts;
    QList<bool> selected;
    int ChoiceCount() const override { return int(models.size()); }
    QString ChoiceModel(int index) const override { return models[index]; }
    void AddUnit(int index) override
    {
        ++counts[index];
        selected[index] = true;
    }
    // Both conditions are needed: a model that was ticked but has a count of zero is not in use.
    bool IsInUse(int index) const override { return selected[index] && counts[index] > 0; }
};
} // namespace

class SystemOperationsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void combinationRatio_data();
    void combinationRatio();
    void sumsReadTextsAsNumbers();
    void maxRatioReportedOnce();
    void maxRatioZeroNeverReported();
    void seriesShareWithoutRowCapacity();
    void duplicateMessage();
    void indoorSeriesPalette();
    void threePipeToTwoPipe();
    void threePipeMissingCounterpartChangesNothing();
    void countControllersAddsUp();
    void countsAndQueries();

private:
    QTemporaryDir m_dir;
    QString m_catalogue;
    CHexlonCore m_core;
    CProject* m_project = nullptr;
    CUnitSystem* m_system = nullptr;
};

void SystemOperationsTest::initTestCase()
{
    // Each row pairs a three-pipe model with its two-pipe one, for example IU-28 with IU-28P.
    // IU-71 has no row, and the test of the missing counterpart depends on that.
    m_catalogue = CreateFixtureDatabase(m_dir.filePath("Product.db"), {
        "create table \"_3To2_INDEX\" (\"_3ProductName\" TEXT, \"_3Contents\" TEXT, \"_3Model\" TEXT,"
        " \"_2ProductName\" TEXT, \"_2Contents\" TEXT, \"_2Model\" TEXT, \"_INOROUT\" TEXT)",
        "insert into \"_3To2_INDEX\" values"
        " ('HR-OUT', 'HR', 'OU-280', 'HP-OUT', 'HP', 'OU-280P', 'OUT'),"
        " ('DUCT', 'HR', 'IU-28', 'DUCT', 'HP', 'IU-28P', 'IN'),"
        " ('DUCT', 'HR', 'IU-36', 'DUCT', 'HP', 'IU-36P', 'IN')",
    });
    QVERIFY(m_core.m_Connection.Open(FixtureConnectionString(m_catalogue)));
}

void SystemOperationsTest::init()
{
    SetHexlonCore(&m_core);
    // Only three rows are indoor rows of S1: DUCT, WALL and CASSETTE. T_OUT differs by direction
    // and T_HP by contents, so a filter that ignores either of them shows up in the palette test.
    // Only DUCT of S1 has a ratio limit.
    m_core.m_ProductIndex.m_arIndexContent = {
        IndexRow("T_DUCT", "DUCT", "S1", "IN", 0.5),
        IndexRow("T_WALL", "WALL", "S1", "IN", 0.0),
        IndexRow("T_OUT", "OUT", "S1", "OUT", 0.0),
        IndexRow("T_CAS", "CASSETTE", "S1", "IN", 0.0),
        IndexRow("T_HP", "DUCT", "HP", "IN", 0.0),
    };
    m_project = new CProject;
    m_system = new CUnitSystem(2);
    m_system->m_szContents = QStringLiteral("S1");
    m_system->m_szRefrigerant = QStringLiteral("R410A");
    // From here the project owns the system, and m_system is just a shortcut that is valid until
    // cleanup deletes the project.
    m_project->m_arSystem.append(m_system);
}

void SystemOperationsTest::cleanup()
{
    // Takes down in the reverse order of init: the project goes while the core is still set.
    delete m_project;
    SetHexlonCore(nullptr);
}

void SystemOperationsTest::combinationRatio_data()
{
    QTest::addColumn<QString>("outdoor");
    QTest::addColumn<double>("ratio");
    // The two indoor units add up to 2.8 + 3.6 = 6.4, and 6.4 / 8.0 = 0.8. An outdoor capacity
    // that is empty, unreadable or zero gives 0.0 instead of a division by zero.
    QTest::newRow("8.0") << "8.0" << 0.8;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("text") << "n/a" << 0.0;
    QTest::newRow("zero") << "0" << 0.0;
}

void SystemOperationsTest::combinationRatio()
{
    QFETCH(QString, outdoor);
    QFETCH(double, ratio);
    m_system->m_OutUnit.m_szCapacityCoolLoad = outdoor;
    COutUnitMap* root = AddOutdoorNode(*m_system);
    auto* joint = AddLinkedNode<CMP2Map>(*m_system, root, COutUnitMap::kNext);
    AddIndoorNode(*m_system, joint, CMP2Map::kRight, AddProjectRow(*m_project, "A", "2.8"));
    AddIndoorNode(*m_system, joint, CMP2Map::kLeft, AddProjectRow(*m_project, "B", "3.6"));
    // An absolute tolerance suits the rows that expect 0.0 as well as the sum of 2.8 and 3.6,
    // which need not be exact in binary.
    QVERIFY(qAbs(m_system->GetCombinationRatio() - ratio) < 1e-12);
}

void SystemOperationsTest::sumsReadTextsAsNumbers()
{
    CRowData* a = AddProjectRow(*m_project, "A", "2.8");
    CRowData* b = AddProjectRow(*m_project, "B", "abc");
    a->m_Unit.m_szCapacityHeatLoad = "3.2";
    // The leading number counts and the unit behind it is ignored: 3.2 + 1.25 = 4.45. A text
    // without a number, such as "abc", adds 0, so the cooling sum stays 2.8.
    b->m_Unit.m_szCapacityHeatLoad = "1.25kW";
    m_system->m_RowList = {a, b};
    QCOMPARE(m_system->SumRowCoolCapacity(), 2.8);
    QCOMPARE(m_system->SumRowHeatCapacity(), 4.45);
    // The rows were listed without any node in the network. The indoor sum goes by the nodes, so
    // it is 0.0 although the row sum is not.
    QCOMPARE(m_system->SumIndoorCoolCapacity(), 0.0);
}

void SystemOperationsTest::maxRatioReportedOnce()
{
    COutUnitMap* root = AddOutdoorNode(*m_system);
    auto* joint = AddLinkedNode<CMP2Map>(*m_system, root, COutUnitMap::kNext);
    auto* joint2 = AddLinkedNode<CMP2Map>(*m_system, joint, CMP2Map::kLeft);
    AddIndoorNode(*m_system, joint, CMP2Map::kRight, AddProjectRow(*m_project, "D15", "1.5"));
    AddIndoorNode(*m_system, joint2, CMP2Map::kRight, AddProjectRow(*m_project, "D15", "1.5"));
    AddIndoorNode(*m_system, joint2, CMP2Map::kLeft, AddProjectRow(*m_project, "W10", "1.0", "S1", "WALL"));
    // AddIndoorNode also lists the row in the system, so the rows sum to 1.5 + 1.5 + 1.0 = 4.0.
    // The DUCT series has 3.0 of that, a share of 0.75, which is above its limit of 0.5.
    QCOMPARE(m_system->SumRowCoolCapacity(), 4.0);
    QCOMPARE(m_system->GetSeriesShare(m_project->m_RowList[0]->m_Unit), 0.75);

    QStringList messages;
    // Two units belong to the series over the limit, yet its message comes once. WALL has a share
    // of 0.25 and no limit, so it adds nothing.
    QCOMPARE(m_system->CheckMaxRatioPerUnit(messages), 1);
    QCOMPARE(messages, QStringList{"S1,DUCT 's capacity exceed max ratio(50.0%) of System"});
}

void SystemOperationsTest::maxRatioZeroNeverReported()
{
    COutUnitMap* root = AddOutdoorNode(*m_system);
    // The only unit has the whole capacity, a share of 1.0. The WALL row has ratio 0.0, which
    // means no limit and not a limit of nothing.
    AddIndoorNode(*m_system, root, COutUnitMap::kNext, AddProjectRow(*m_project, "W", "3.0", "S1", "WALL"));
    QStringList messages;
    QCOMPARE(m_system->CheckMaxRatioPerUnit(messages), 0);
    QVERIFY(messages.isEmpty());
}

void SystemOperationsTest::seriesShareWithoutRowCapacity()
{
    COutUnitMap* root = AddOutdoorNode(*m_system);
    CRowData* row = AddProjectRow(*m_project, "D", "");
    CInUnitMap* indoor = AddIndoorNode(*m_system, root, COutUnitMap::kNext, row);
    CUnit drawn;
    drawn.m_szProductName = "DUCT";
    drawn.m_szContents = "S1";
    drawn.m_szRefrigerant = "R410A";
    drawn.m_szCapacityCoolLoad = "5.0";
    indoor->m_pUnit = &drawn;   // a drawn unit whose row has no capacity
    // The unit brings 5.0, but the rows sum to 0. The share is then 0.0 rather than infinite, so
    // the limit of 0.5 for DUCT is not reported either.
    QCOMPARE(m_system->GetSeriesShare(drawn), 0.0);
    QStringList messages;
    QCOMPARE(m_system->CheckMaxRatioPerUnit(messages), 0);
}

void SystemOperationsTest::duplicateMessage()
{
    // A message counts as a duplicate when the list holds it at least twice: "a" is there twice,
    // "b" once. The comparison is case-sensitive, so "A" does not match "a".
    QCOMPARE(CUnitSystem::IsDuplicateMessage("a", {"a", "b", "a"}), 1);
    QCOMPARE(CUnitSystem::IsDuplicateMessage("b", {"a", "b", "a"}), 0);
    QCOMPARE(CUnitSystem::IsDuplicateMessage("A", {"a", "a"}), 0);
}

void SystemOperationsTest::indoorSeriesPalette()
{
    m_system->BuildIndoorSeriesList();
    QStringList products;
    for (const CUnit* series : m_system->m_arIndoorSeries) {
        QCOMPARE(series->m_nStyle, 2);
        QCOMPARE(series->m_szContents, QStringLiteral("S1"));
        products.append(series->m_szProductName);
    }
    QCOMPARE(products, (QStringList{"DUCT", "WALL", "CASSETTE"}));
    // A second build replaces the list; if it appended, there would be six entries.
    m_system->BuildIndoorSeriesList();
    QCOMPARE(m_system->m_arIndoorSeries.size(), 3);
}

void SystemOperationsTest::threePipeToTwoPipe()
{
    NetworkRecorder editor;
    m_system->m_szContents = "HR";
    m_system->m_bIsThree = 1;
    m_system->m_bIsMP4 = 1;
    m_system->m_OutUnit.m_szModel = "OU-280";
    m_system->m_OutUnit.m_szProductName = "HR-OUT";
    m_system->m_OutUnit.m_szContents = "HR";
    COutUnitMap* root = AddOutdoorNode(*m_system);
    auto* joint = AddLinkedNode<CMP2Map>(*m_system, root, COutUnitMap::kNext);
    // The unit on the right hangs directly from the joint, while the one on the left sits below an
    // MS box. So the conversion has to handle both a branch it leaves in place and one it must
    // close up.
    CInUnitMap* right = AddIndoorNode(*m_system, joint, CMP2Map::kRight,
                                      AddProjectRow(*m_project, "IU-28", "2.8", "HR"));
    auto* box = AddLinkedNode<CMSMap>(*m_system, joint, CMP2Map::kLeft);
    CInUnitMap* below = AddIndoorNode(*m_system, box, CMSMap::kNext, AddProjectRow(*m_project, "IU-36", "3.6", "HR"));

    QCOMPARE(m_system->ConvertThreePipeToTwoPipe(), 1);
    // The box is taken out and its child moves up into the slot the box held, with the parent
    // pointer following. Five nodes become four.
    QCOMPARE(joint->GetSlot(CMP2Map::kLeft), below);
    QCOMPARE(below->m_pParent, joint);
    QCOMPARE(joint->GetSlot(CMP2Map::kRight), right);
    QCOMPARE(m_system->CountMSBoxes(), 0);
    QCOMPARE(m_system->m_arEquipment.size(), 4);
    QCOMPARE(below->m_pUnit->m_szModel, QStringLiteral("IU-36P"));
    QCOMPARE(below->m_pUnit->m_szContents, QStringLiteral("HP"));
    QCOMPARE(right->m_pUnit->m_szModel, QStringLiteral("IU-28P"));
    QCOMPARE(m_system->m_OutUnit.m_szModel, QStringLiteral("OU-280P"));
    QCOMPARE(m_system->m_OutUnit.m_szProductName, QStringLiteral("HP-OUT"));
    QCOMPARE(m_system->m_szContents, QStringLiteral("HP"));
    QCOMPARE(m_system->m_szRefrigerant, QStringLiteral("R410A"));
    QCOMPARE(m_system->m_bIsThree, 0);
    // Only the three-pipe flag is cleared; m_bIsMP4 keeps its value.
    QCOMPARE(m_system->m_bIsMP4, 1);
    QCOMPARE(m_system->m_arIndoorSeries.size(), 1);   // the palette follows the new contents
    // The outdoor unit and both indoor units are told, in the order of the network. The joint
    // carries no unit and is not told.
    QCOMPARE(editor.unitChanged, (QList<CEquipmentMap*>{root, right, below}));
    QVERIFY(editor.deleted.contains(box));
}

void SystemOperationsTest::threePipeMissingCounterpartChangesNothing()
{
    ScriptedMessageSink sink;
    m_system->m_szContents = "HR";
    m_system->m_bIsThree = 1;
    m_system->m_OutUnit.m_szModel = "OU-280";
    m_system->m_OutUnit.m_szProductName = "HR-OUT";
    m_system->m_OutUnit.m_szContents = "HR";
    COutUnitMap* root = AddOutdoorNode(*m_system);
    auto* box = AddLinkedNode<CMSMap>(*m_system, root, COutUnitMap::kNext);
    CInUnitMap* indoor = AddIndoorNode(*m_system, box, CMSMap::kNext, AddProjectRow(*m_project, "IU-71", "7.1", "HR"));

    // The outdoor unit does have a counterpart, OU-280P, but it keeps its old model because one
    // indoor unit has none. The conversion is all or nothing, so every model must be found before
    // the first one is changed.
    QCOMPARE(m_system->ConvertThreePipeToTwoPipe(), 0);
    QCOMPARE(sink.messages, QStringList{"No find fit model:\n\nIU-71"});
    QCOMPARE(indoor->m_pUnit->m_szModel, QStringLiteral("IU-71"));
    QCOMPARE(m_system->m_OutUnit.m_szModel, QStringLiteral("OU-280"));
    QCOMPARE(m_system->CountMSBoxes(), 1);
    QCOMPARE(m_system->m_bIsThree, 1);
}

void SystemOperationsTest::countControllersAddsUp()
{
    COutUnitMap* root = AddOutdoorNode(*m_system);
    auto* joint = AddLinkedNode<CMP2Map>(*m_system, root, COutUnitMap::kNext);
    AddIndoorNode(*m_system, joint, CMP2Map::kRight, AddProjectRow(*m_project, "A", "2.8"))->m_szControlModel = "KJR-12";
    AddIndoorNode(*m_system, joint, CMP2Map::kLeft, AddProjectRow(*m_project, "B", "2.8"))->m_szControlModel = "KJR-12";
    Tally tally;
    tally.models = {"KJR-10", "KJR-12", "CCM-03"};
    tally.counts = {0, 0, 0};
    // KJR-10 starts out selected with a count of zero, so it is not in use. After the first pass
    // only KJR-12 is.
    tally.selected = {true, false, false};
    QCOMPARE(m_system->CountControllers(tally), 1);
    QCOMPARE(tally.counts[1], 2);
    // Counting again adds to what the tally holds, so 2 becomes 4. A caller who wants fresh
    // figures has to reset the counts first.
    QCOMPARE(m_system->CountControllers(tally), 1);
    QCOMPARE(tally.counts[1], 4);
}

void SystemOperationsTest::countsAndQueries()
{
    COutUnitMap* root = AddOutdoorNode(*m_system);
    auto* joint = AddLinkedNode<CMP2Map>(*m_system, root, COutUnitMap::kNext);
    auto* distributor = AddLinkedNode<CMP4Map>(*m_system, joint, CMP2Map::kLeft);
    CRowData* row = AddProjectRow(*m_project, "A", "2.8");
    CInUnitMap* indoor = AddIndoorNode(*m_system, distributor, 1, row);
    // The result of GetMaxIndoorUnitNo below is the x of this point, 250, and not a number of
    // units.
    indoor->m_LeftPt = QPoint(250, 40);
    QCOMPARE(m_system->CountIndoorUnits(), 1);
    QCOMPARE(m_system->CountJoints(), 1);
    QCOMPARE(m_system->CountMP4Boxes(), 1);
    QCOMPARE(m_system->HasMP4Box(), 1);
    QCOMPARE(m_system->HasMSBox(), 0);
    QCOMPARE(m_system->HasIndoorUnit(&row->m_Unit), 1);
    QCOMPARE(m_system->GetMaxIndoorUnitNo(), 250);
    QCOMPARE(m_system->FindRowByUnit(&row->m_Unit), row);
    // Nodes are numbered from zero in the order they were added: outdoor unit 0, joint 1,
    // distributor 2, indoor unit 3. Empty slots take no number. m_nTemp of the node carries the
    // same position.
    QCOMPARE(m_system->IndexOfEquipmentMap(indoor), 3);
    QCOMPARE(indoor->m_nTemp, 3);
    // The row leaves the list of the system but is not deleted, so its unit can still be used for
    // the query below, which now finds nothing and gives -1.
    m_system->RemoveRowByUnit(&row->m_Unit);
    QCOMPARE(m_system->IndexOfRowByUnit(&row->m_Unit), -1);
    QCOMPARE(m_system->RemoveEquipmentMap(indoor), 3);
    // RemoveEquipmentMap returns how many nodes are left. A null node removes nothing, so the
    // result stays 3.
    QCOMPARE(m_system->RemoveEquipmentMap(nullptr), 3);
}

QTEST_GUILESS_MAIN(SystemOperationsTest)
#include "tst_SystemOperations.moc"
