/*
 * Checks how the units, pipes and branching parts of a piping system are gathered into a material
 * list and how the lists of several systems are merged into totals. Most tests link equipment
 * nodes below an outdoor unit in a fresh project and build the list of that system; others feed a
 * bare CMaterial directly. Small helpers turn the resulting entries into text lines, so one
 * comparison covers contents, sums and order together. The last test reads pipe sizes and branch
 * parts from a fixture database through a core that has to be registered before loading and
 * withdrawn afterwards.
 */
#include "SystemTestBuilders.h"
#include "UnitCatalogue.h"

#include "foundation/DiameterSign.h"
#include "foundation/HexlonCore.h"
#include "model/systems/MaterialTotal.h"
#include "support/CatalogueFixture.h"
#include "support/FixtureDatabase.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// Expected sizes begin with this sign whichever diameter sign the input used.
const QString kRing = QString(kDiameterSign);

QStringList PipeLines(const QList<CGasPipe*>& pipes)
{
    QStringList lines;
    for (const CGasPipe* pipe : pipes)
        lines.append(QStringLiteral("%1=%2").arg(pipe->m_szSize).arg(pipe->m_dbLength));
    return lines;
}

QStringList UnitLines(const QList<CMUnit*>& units)
{
    QStringList lines;
    // The three texts go in with a single arg call, so a percent sign in one of them is not taken
    // for the place of the next. An empty product name leaves "S1/ x1".
    for (const CMUnit* unit : units)
        lines.append(QStringLiteral("%1/%2/%3 x%4 %5").arg(unit->m_szModel, unit->m_szContents, unit->m_szProductName)
                         .arg(unit->m_nCount).arg(unit->m_szKind));
    return lines;
}

// A template because the branch, box and distributor lists hold different entry types that share
// only the name and count members used here.
template <typename Entry>
QStringList PartLines(const QList<Entry*>& parts)
{
    QStringList lines;
    for (const Entry* part : parts)
        lines.append(QStringLiteral("%1 x%2").arg(part->m_szName).arg(part->m_nCount));
    return lines;
}
} // namespace

class MaterialListTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void outdoorUnitOnly();
    void outdoorConnectionParts();
    void unitsByModelAndSeries();
    void pipesSummedPerSize();
    void pipeOfNoLengthAddsNoLine();
    void diameterSignsMeetInOneLine();
    void partsCounted();
    void buildingTwiceGivesSameList();
    void noOwnerBuildsNothing();
    void totalsMergeSystems();
    void totalsKeepSeriesApart();
    void totalsOfNoSystems();
    void pipeDimensionLists();

private:
    CUnitSystem* AddSystem();

    // Made by init and deleted by cleanup, which Qt Test runs around each test function, so no
    // systems carry over from one test to the next.
    CProject* m_project = nullptr;
};

void MaterialListTest::init()
{
    m_project = new CProject;
}

void MaterialListTest::cleanup()
{
    delete m_project;
}

// Adds a system with its outdoor unit as the root node, which the tests then reach as
// m_arEquipment[0]. The model is numbered by the systems already present, so the first is "OU-0";
// tests that need equal models overwrite it.
CUnitSystem* MaterialListTest::AddSystem()
{
    auto* system = new CUnitSystem(2);
    system->m_OutUnit.m_szModel = QStringLiteral("OU-%1").arg(m_project->m_arSystem.size());
    system->m_OutUnit.m_szContents = QStringLiteral("S1");
    m_project->m_arSystem.append(system);
    AddOutdoorNode(*system);
    return system;
}

void MaterialListTest::outdoorUnitOnly()
{
    CUnitSystem* system = AddSystem();
    // With an empty pipe the root can add no size lines, which leaves the unit itself as the only
    // entry.
    system->m_arEquipment[0]->m_Pipe = PIPE();   // the root's pipe has no sizes
    QCOMPARE(system->m_Material.BuildMaterialList(), 1);
    QCOMPARE(UnitLines(system->m_Material.m_arUnit), QStringList{"OU-0/S1/ x1 Outdoor Unit"});
    QVERIFY(system->m_Material.m_arPipe.isEmpty());
}

void MaterialListTest::outdoorConnectionParts()
{
    CatalogueFixture fixture;
    AddOutdoorIndex(fixture);
    // L1 is the last part (one size, no comma: nothing), L2 three sizes, L3 two.
    fixture.AddTable("ODU", {"Model+Model+Model", "PIPE", "BRANCH", "_Model"},
                     {{"V5-18", QString::fromUtf8("\u03A622.2,\u03A69.52+\u03A628.58,\u03A612.7,\u03A69.52+\u03A615.88"),
                       "J1+J2", "M8+M10"}});
    fixture.Share().LoadProductIndex();
    CUnitSystem* system = AddSystem();
    system->m_OutUnit.m_szModel = "V5-18";
    system->m_OutUnit.m_szProductName = "ProdO";
    system->m_OutUnit.m_szContents = "V5";
    system->m_OutUnit.m_szRefrigerant = "R410A";

    // Four pipe sizes, two joints from "J1+J2" and one outdoor unit: the return value counts
    // lines, not pieces.
    QCOMPARE(system->m_Material.BuildMaterialList(), 4 + 2 + 1);
    // The middle group is added first and gives 28.58, 9.52 and 12.7 with length 1 each. The front
    // group then adds 22.2 and raises 9.52 to 2.
    QCOMPARE(PipeLines(system->m_Material.m_arPipe), (QStringList{kRing + "28.58=1", kRing + "9.52=2",
                                                                  kRing + "12.7=1", kRing + "22.2=1"}));
    QCOMPARE(PartLines(system->m_Material.m_arBranch), (QStringList{"J1 x1", "J2 x1"}));
    QCOMPARE(UnitLines(system->m_Material.m_arUnit), QStringList{"V5-18/V5/ProdO x1 Outdoor Unit"});
    QCOMPARE(system->m_Material.m_arUnit[0]->m_szModules, QStringLiteral("M8+M10"));
    // Still 7 and not 14, since a build replaces the entries of the one before.
    QCOMPARE(system->m_Material.BuildMaterialList(), 7);
    QCOMPARE(PipeLines(system->m_Material.m_arPipe).size(), 4);
}

void MaterialListTest::unitsByModelAndSeries()
{
    // Three indoor units of one model hang on two joints; two are of series S1 and one is of S2,
    // so they have to give two lines.
    CUnitSystem* system = AddSystem();
    auto* joint = AddLinkedNode<CMP2Map>(*system, system->m_arEquipment[0], COutUnitMap::kNext);
    auto* joint2 = AddLinkedNode<CMP2Map>(*system, joint, CMP2Map::kLeft);
    AddIndoorNode(*system, joint, CMP2Map::kRight, AddProjectRow(*m_project, "IU-28", "2.8"));
    AddIndoorNode(*system, joint2, CMP2Map::kRight, AddProjectRow(*m_project, "IU-28", "2.8"));
    AddIndoorNode(*system, joint2, CMP2Map::kLeft, AddProjectRow(*m_project, "IU-28", "2.8", "S2"));
    QCOMPARE(system->m_Material.BuildMaterialList(), 3 + 1);   // 3 unit lines, 1 joint line (empty model)
    QCOMPARE(UnitLines(system->m_Material.m_arUnit),
             (QStringList{"OU-0/S1/ x1 Outdoor Unit", "IU-28/S1/DUCT x2 Indoor Unit", "IU-28/S2/DUCT x1 Indoor Unit"}));
    // Joints without a model are not dropped: the empty name groups them like any other and gives
    // " x2".
    QCOMPARE(PartLines(system->m_Material.m_arBranch), QStringList{" x2"});
}

void MaterialListTest::pipesSummedPerSize()
{
    CMaterial list;
    list.AddPipe(MakePipe(kRing + "15.88", kRing + "9.52", 4.0));
    list.AddPipe(MakePipe(kRing + "15.88", kRing + "6.35", 2.5));
    list.AddPipe(MakePipe(kRing + "22.2", kRing + "9.52", 1.0, kRing + "19.05"));
    // Lines stand in the order in which a size first appears, gas before liquid and the third size
    // last. 15.88 sums 4 + 2.5 = 6.5, and 9.52 sums 4 + 1 = 5.
    QCOMPARE(PipeLines(list.m_arPipe), (QStringList{kRing + "15.88=6.5", kRing + "9.52=5", kRing + "6.35=2.5",
                                                    kRing + "22.2=1", kRing + "19.05=1"}));
    // The length counts for both sizes: 9.52 goes from 5 to 7 at its old place, while 28.58 is new
    // and goes to the end.
    list.AddPipeSizes(kRing + "9.52", kRing + "28.58", 2.0);
    QCOMPARE(PipeLines(list.m_arPipe).mid(1, 1), QStringList{kRing + "9.52=7"});
    QCOMPARE(PipeLines(list.m_arPipe).last(), kRing + "28.58=2");
}

void MaterialListTest::pipeOfNoLengthAddsNoLine()
{
    CMaterial list;
    list.AddPipe(MakePipe(kRing + "12.7", kRing + "6.35", 0.0));
    QVERIFY(list.m_arPipe.isEmpty());
    // An empty size adds no line, so only 12.7 enters, with length 3.
    list.AddPipe(MakePipe(kRing + "12.7", "", 3.0));
    // A zero length neither changes the existing 12.7 nor creates a line for 6.35.
    list.AddPipe(MakePipe(kRing + "12.7", kRing + "6.35", 0.0));
    QCOMPARE(PipeLines(list.m_arPipe), QStringList{kRing + "12.7=3"});
}

void MaterialListTest::diameterSignsMeetInOneLine()
{
    // The sizes differ only in their sign: "@", the Greek capital phi (U+03A6) and the Cyrillic
    // letter U+0424. All are brought to the one sign before sizes are compared, so 2 + 3 + 1 gives
    // a single line of 6.
    CMaterial list;
    list.AddPipe(MakePipe(QStringLiteral("@15.88*1.0"), QString(), 2.0));
    list.AddPipe(MakePipe(QString::fromUtf8("\u03A615.88*1.0"), QString(), 3.0));
    list.AddPipe(MakePipe(QString::fromUtf8("\u042415.88*1.0"), QString(), 1.0));
    QCOMPARE(PipeLines(list.m_arPipe), QStringList{kRing + "15.88*1.0=6"});
}

void MaterialListTest::partsCounted()
{
    CUnitSystem* system = AddSystem();
    auto* box = AddLinkedNode<CMSMap>(*system, system->m_arEquipment[0], COutUnitMap::kNext);
    box->m_szModel = "MS-1";
    auto* joint = AddLinkedNode<CMP2Map>(*system, box, CMSMap::kNext);
    joint->m_szModel = "J-1";
    auto* distributor = AddLinkedNode<CMP4Map>(*system, joint, CMP2Map::kLeft);
    auto* distributor2 = AddLinkedNode<CMP4Map>(*system, joint, CMP2Map::kRight);
    // The first distributor keeps the model it is created with, which the expected line shows as
    // "HWN6-03"; copying it makes the two count together.
    distributor2->m_szModel = distributor->m_szModel;
    system->m_Material.BuildMaterialList();
    // The type of the node decides the list: boxes, joints and distributors are counted apart.
    QCOMPARE(PartLines(system->m_Material.m_arMSBox), QStringList{"MS-1 x1"});
    QCOMPARE(PartLines(system->m_Material.m_arBranch), QStringList{"J-1 x1"});
    QCOMPARE(PartLines(system->m_Material.m_arMP4), QStringList{"HWN6-03 x2"});
}

void MaterialListTest::buildingTwiceGivesSameList()
{
    CUnitSystem* system = AddSystem();
    auto* joint = AddLinkedNode<CMP2Map>(*system, system->m_arEquipment[0], COutUnitMap::kNext);
    joint->m_Pipe = MakePipe(kRing + "19.05", kRing + "9.52", 5.0);
    CInUnitMap* indoor = AddIndoorNode(*system, joint, CMP2Map::kRight, AddProjectRow(*m_project, "IU", "2.8"));
    indoor->m_Pipe = MakePipe(kRing + "12.7", kRing + "6.35", 3.0);
    const int first = system->m_Material.BuildMaterialList();
    // Kept as text and not as pointers, because the second build may replace the entries
    // themselves.
    const QStringList pipes = PipeLines(system->m_Material.m_arPipe);
    const QStringList units = UnitLines(system->m_Material.m_arUnit);
    const QStringList joints = PartLines(system->m_Material.m_arBranch);
    QCOMPARE(system->m_Material.BuildMaterialList(), first);
    QCOMPARE(PipeLines(system->m_Material.m_arPipe), pipes);
    QCOMPARE(UnitLines(system->m_Material.m_arUnit), units);
    QCOMPARE(PartLines(system->m_Material.m_arBranch), joints);
}

// A CMaterial that belongs to no system has nothing to gather from. The build returns 0 before
// clearing, so the joint added by hand stays.
void MaterialListTest::noOwnerBuildsNothing()
{
    CMaterial list;
    list.AddBranchJoint("J", 1);
    QCOMPARE(list.BuildMaterialList(), 0);
    QCOMPARE(list.m_arBranch.size(), 1);
}

void MaterialListTest::totalsMergeSystems()
{
    // The two systems differ only in pipe lengths: the joint pipe is 2 and then 3 long, and the
    // pipe of the left indoor unit is 1 and then 0.
    for (int s = 0; s < 2; ++s) {
        CUnitSystem* system = AddSystem();
        system->m_OutUnit.m_szModel = "OU-1";
        auto* joint = AddLinkedNode<CMP2Map>(*system, system->m_arEquipment[0], COutUnitMap::kNext);
        joint->m_szModel = "J-1";
        joint->m_Pipe = MakePipe(kRing + "15.88", kRing + "9.52", 2.0 + s);
        AddIndoorNode(*system, joint, CMP2Map::kRight, AddProjectRow(*m_project, "IU-28", "2.8"));
        AddIndoorNode(*system, joint, CMP2Map::kLeft, AddProjectRow(*m_project, "IU-28", "2.8"))->m_Pipe =
            MakePipe(kRing + "12.7", kRing + "6.35", s == 0 ? 1.0 : 0.0);
    }
    CMaterialTotal total;
    // No system has built its own list beforehand; Rebuild has to manage without that.
    const int entries = total.Rebuild();
    QCOMPARE(UnitLines(total.m_arUnit), (QStringList{"OU-1/S1/ x2 Outdoor Unit", "IU-28/S1/DUCT x4 Indoor Unit"}));
    QCOMPARE(PartLines(total.m_arBranch), QStringList{"J-1 x2"});
    // 15.88 and 9.52 sum 2 + 3 = 5. The pipe of length 0 in the second system leaves 12.7 and 6.35
    // at 1.
    QCOMPARE(PipeLines(total.m_arPipe), (QStringList{kRing + "15.88=5", kRing + "9.52=5", kRing + "12.7=1",
                                                     kRing + "6.35=1"}));
    // Two unit lines, one joint line and four pipe sizes.
    QCOMPARE(entries, 2 + 1 + 4);
    // A second Rebuild starts afresh; adding to the old totals would show eight indoor units
    // instead of four.
    QCOMPARE(total.Rebuild(), entries);
    QCOMPARE(UnitLines(total.m_arUnit).last(), QStringLiteral("IU-28/S1/DUCT x4 Indoor Unit"));
}

void MaterialListTest::totalsKeepSeriesApart()
{
    CUnitSystem* first = AddSystem();
    AddIndoorNode(*first, first->m_arEquipment[0], COutUnitMap::kNext, AddProjectRow(*m_project, "IU-28", "2.8", "S1"));
    CUnitSystem* second = AddSystem();
    AddIndoorNode(*second, second->m_arEquipment[0], COutUnitMap::kNext,
                  AddProjectRow(*m_project, "IU-28", "2.8", "S2"));
    CMaterialTotal total;
    total.Rebuild();
    // The filter drops the lines of the two outdoor units, whose models differ.
    QCOMPARE(UnitLines(total.m_arUnit).filter("IU-28"),
             (QStringList{"IU-28/S1/DUCT x1 Indoor Unit", "IU-28/S2/DUCT x1 Indoor Unit"}));
}

void MaterialListTest::totalsOfNoSystems()
{
    CMaterialTotal total;
    QCOMPARE(total.Rebuild(), 0);
}

void MaterialListTest::pipeDimensionLists()
{
    QTemporaryDir dir;
    // The rows are unsorted, repeat a size and a part, and write 9.52 with two different signs.
    const QString path = CreateFixtureDatabase(dir.filePath("Product.db"), {
        "create table \"_PipeDimension\" (\"Gas\" TEXT, \"BranchPart\" TEXT)",
        "insert into \"_PipeDimension\" values ('\u03A622.2', 'J-2'), ('\u03A69.52', 'J-1'),"
        " ('\u03A615.88', 'J-2'), ('@9.52', 'J-1'), ('\u03A69.52', 'J-3')",
    });
    CHexlonCore core;
    QVERIFY(core.m_Connection.Open(FixtureConnectionString(path)));
    SetHexlonCore(&core);
    PipeDimensionLists lists;
    LoadPipeDimensionLists(lists);
    // The sizes are sorted by number, since as text "9.52" would come last, and both spellings of
    // 9.52 meet in one line. The lengths are 0 because these entries only name the sizes to choose
    // from.
    QCOMPARE(PipeLines(lists.m_arSize), (QStringList{kRing + "9.52=0", kRing + "15.88=0", kRing + "22.2=0"}));
    // Unlike the sizes, the parts keep the order of their first appearance in the table, each
    // listed once.
    QCOMPARE(PartLines(lists.m_arBranchPart), (QStringList{"J-2 x0", "J-1 x0", "J-3 x0"}));
    FreePipeDimensionLists(lists);
    QVERIFY(lists.m_arSize.isEmpty() && lists.m_arBranchPart.isEmpty());
    // The core is a local object, so its registration is withdrawn before it goes out of scope.
    SetHexlonCore(nullptr);
}

QTEST_GUILESS_MAIN(MaterialListTest)
#include "tst_MaterialList.moc"
