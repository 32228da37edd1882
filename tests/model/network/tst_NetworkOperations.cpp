// The operations of the pipe-network nodes: copying and placing, equivalent and path lengths,
// connected capacity, drawing rows, the MS box below a joint, the indoor-unit label and the
// module pictures of a combined outdoor unit.
#include "SystemTestBuilders.h"

#include "foundation/DiameterSign.h"
#include "model/project/Room.h"
#include "model/units/OutUnit.h"
#include "support/CatalogueFixture.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {
// Nodes linked below a node of the test; deleted with the list, since a node never deletes a
// real child. Declared after the root, so the children go first.
struct Linked {
    std::vector<std::unique_ptr<CEquipmentMap>> nodes;

    template <typename Node>
    Node* Add(CEquipmentMap* parent, int slot)
    {
        auto* node = new Node;
        parent->SetSlot(slot, node);
        nodes.emplace_back(node);
        return node;
    }

    CInUnitMap* Unit(CEquipmentMap* parent, int slot, CUnit* unit)
    {
        auto* node = Add<CInUnitMap>(parent, slot);
        node->m_pUnit = unit;
        return node;
    }
};

CUnit UnitOf(const QString& cooling)
{
    CUnit unit;
    unit.m_szCapacityCoolLoad = cooling;
    return unit;
}
} // namespace

class NetworkOperationsTest : public QObject {
    Q_OBJECT
private slots:
    void equivalentLength_data();
    void equivalentLength();
    void equivalentLengthSurvivesProjectRoundTrip();
    void pathLengthsStopAtTheOutdoorUnit();
    void copyTakesDataButKeepsKindAndSecondGasSize();
    void setRectAndMoveTo();
    void connectedCapacity();
    void countRows();
    void msBoxBelowFollowsOnePath();
    void copyChildrenAndUnit();
    void indoorLabel_data();
    void indoorLabel();
    void modulePictures();
};

void NetworkOperationsTest::equivalentLength_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("gas");
    QTest::addColumn<double>("length");
    // 2.0 m, 2 elbows, 1 oil trap.
    QTest::newRow("joint, catalogue sign") << int(kTwoWayJointNode) << "Φ15.88*1.0" << 5.0;
    QTest::newRow("joint, stored sign") << int(kTwoWayJointNode) << "Ø15.88*1.0" << 5.0;
    QTest::newRow("joint, file sign") << int(kTwoWayJointNode) << "@15.88*1.0" << 5.0;
    QTest::newRow("joint, size not in the table") << int(kTwoWayJointNode) << "Φ15.88*1.2" << 2.5;
    QTest::newRow("indoor unit") << int(kInUnitNode) << "Φ9.52*0.8" << 2.0 + 0.36 + 1.3;
    QTest::newRow("largest size") << int(kMSBoxNode) << "Φ31.80*1.2" << 2.0 + 1.1 + 4.0;
}

void NetworkOperationsTest::equivalentLength()
{
    QFETCH(int, kind);
    QFETCH(QString, gas);
    QFETCH(double, length);
    std::unique_ptr<CEquipmentMap> node(kind == kTwoWayJointNode ? static_cast<CEquipmentMap*>(new CMP2Map)
                                        : kind == kMSBoxNode     ? static_cast<CEquipmentMap*>(new CMSMap)
                                                                 : new CInUnitMap);
    node->m_Pipe = MakePipe(gas, QString(), 2.0);
    node->m_Pipe.m_nBowCount = 2;
    node->m_Pipe.m_nOilElbowCount = 1;
    node->m_Pipe.m_nValveCount = 5;   // valves never count
    QCOMPARE(node->GetEquivalentLength(), length);
}

void NetworkOperationsTest::equivalentLengthSurvivesProjectRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("project.csp");
    double before = 0;
    {
        CProject project;
        auto* system = new CUnitSystem(2);
        project.m_arSystem.append(system);
        COutUnitMap* outdoor = AddOutdoorNode(*system);
        auto* joint = AddLinkedNode<CMP2Map>(*system, outdoor, COutUnitMap::kNext);
        joint->m_Pipe = MakePipe(QStringLiteral("Φ15.88*1.0"), QStringLiteral("Φ9.52*0.8"), 2.0);
        joint->m_Pipe.m_nBowCount = 2;
        joint->m_Pipe.m_nOilElbowCount = 1;
        before = joint->GetEquivalentLength();
        QVERIFY(project.SaveProject(path));
    }
    CProject loaded;
    QVERIFY(loaded.LoadProject(path));
    QCOMPARE(before, 5.0);
    QCOMPARE(loaded.m_arSystem.first()->m_arEquipment[1]->GetEquivalentLength(), before);
}

void NetworkOperationsTest::pathLengthsStopAtTheOutdoorUnit()
{
    // outdoor -> first (joint) -> second (joint) -> unit
    COutUnitMap outdoor;
    Linked linked;
    outdoor.m_Pipe.m_dbLength = 100;   // the root's pipe never counts
    auto* first = linked.Add<CMP2Map>(&outdoor, COutUnitMap::kNext);
    auto* second = linked.Add<CMP2Map>(first, CMP2Map::kLeft);
    auto* unit = linked.Unit(second, CMP2Map::kRight, nullptr);
    first->m_Pipe.m_dbLength = 4;
    second->m_Pipe.m_dbLength = 2;
    unit->m_Pipe.m_dbLength = 1;
    QCOMPARE(unit->GetPathLength(), 7.0);
    QCOMPARE(unit->GetEquivalentPathLength(), 8.0);              // two joints add 0.5 m each
    QCOMPARE(unit->GetEquivalentPathLengthToFirstBranch(), 3.5);  // up to the first joint
    QCOMPARE(first->GetEquivalentPathLengthToFirstBranch(), 4.5);
    // Not linked to an outdoor unit: the whole walk up.
    CMP2Map loose;
    Linked below;
    auto* hanging = below.Unit(&loose, CMP2Map::kRight, nullptr);
    QCOMPARE(hanging->GetEquivalentPathLengthToFirstBranch(), 3.0 + 3.5);
}

void NetworkOperationsTest::copyTakesDataButKeepsKindAndSecondGasSize()
{
    CMP2Map source;
    source.m_nWidth = 7;
    source.m_nNo = 9;
    source.m_Coordinate = {1, 2, 3};
    source.m_LeftPt = QPoint(4, 5);
    source.m_Pipe = MakePipe("g", "l", 8.5, "source gas1");
    source.m_szModel = QStringLiteral("J-01");
    source.m_szFileName = QStringLiteral("a.bmp");
    source.m_nTemp = 4;
    CMSMap target;
    target.m_Pipe.m_szGasPipe1 = QStringLiteral("own gas1");
    target.Copy(source);
    QCOMPARE(target.m_nStyle, int(kMSBoxNode));
    QCOMPARE(target.m_nWidth, 7);
    QCOMPARE(target.m_nNo, 9);
    QCOMPARE(target.m_Coordinate.z, 3.0);
    QCOMPARE(target.m_LeftPt, QPoint(4, 5));
    QCOMPARE(target.m_Pipe.m_dbLength, 8.5);
    QCOMPARE(target.m_Pipe.m_szGasPipe, QString("g"));
    QCOMPARE(target.m_Pipe.m_szGasPipe1, QString("own gas1"));
    QCOMPARE(target.m_szModel, QString());
    QCOMPARE(target.m_szFileName, QString());
    QCOMPARE(target.m_nTemp, 0);
}

void NetworkOperationsTest::setRectAndMoveTo()
{
    CMP2Map joint;   // 50 x 24
    joint.m_nWidth = 51;
    joint.m_nHeight = 25;
    joint.SetRect(10, 20, 61, 45);
    QCOMPARE(joint.m_LeftPt, QPoint(10, 32));
    QCOMPARE(joint.m_RightPt, QPoint(61, 32));
    QCOMPARE(joint.m_TopPt, QPoint(35, 20));
    QCOMPARE(joint.m_BottomPt, QPoint(35, 45));
    joint.MoveTo(10, 20);
    QCOMPARE(joint.m_LeftPt, QPoint(10, 20));
    QCOMPARE(joint.m_RightPt, QPoint(61, 20));
    QCOMPARE(joint.m_TopPt, QPoint(35, 8));
    QCOMPARE(joint.m_BottomPt, QPoint(35, 32));
    QCOMPARE(joint.m_nWidth, 51);
}

void NetworkOperationsTest::connectedCapacity()
{
    CUnit a = UnitOf("2.8"), b = UnitOf("3.6"), c = UnitOf("7.1"), d = UnitOf("abc");
    CMP2Map joint;
    Linked linked;
    linked.Unit(&joint, CMP2Map::kRight, &a);
    auto* lower = linked.Add<CMP2Map>(&joint, CMP2Map::kLeft);
    auto* box = linked.Add<CMSMap>(lower, CMP2Map::kRight);
    linked.Unit(box, CMSMap::kNext, &b);
    auto* distributor = linked.Add<CMP4Map>(lower, CMP2Map::kLeft);
    distributor->m_nCount = 1;            // all four slots count, whatever the count
    linked.Unit(distributor, 3, &c);
    linked.Unit(distributor, 0, nullptr);
    linked.Unit(distributor, 1, &d);
    // A distributor below a joint adds its units to the joint's capacity, as a box or joint does.
    QCOMPARE(lower->GetConnectedCapacity(), 3.6 + 7.1);
    QCOMPARE(joint.GetConnectedCapacity(), 2.8 + 3.6 + 7.1);
    QCOMPARE(distributor->GetConnectedCapacity(), 7.1);
    QCOMPARE(box->GetConnectedCapacity(), 3.6);
    QCOMPARE(CMP2Map().GetConnectedCapacity(), 0.0);
}

void NetworkOperationsTest::countRows()
{
    CMP2Map joint;
    Linked linked;
    QCOMPARE(joint.CountRows(), 2);   // two empty slots
    auto* lower = linked.Add<CMP2Map>(&joint, CMP2Map::kLeft);
    linked.Add<CMP4Map>(lower, CMP2Map::kRight);
    QCOMPARE(joint.CountRows(), 1 + 4 + 1);
    auto* box = linked.Add<CMSMap>(lower, CMP2Map::kLeft);
    auto* inner = linked.Add<CMSMap>(box, CMSMap::kNext);
    QCOMPARE(box->CountRows(), 1);     // a chain ending in an empty slot
    auto* last = linked.Add<CMP2Map>(inner, CMSMap::kNext);
    QCOMPARE(box->CountRows(), 2);
    linked.Add<CMP4Map>(last, CMP2Map::kRight);
    QCOMPARE(box->CountRows(), 5);
    QCOMPARE(joint.CountRows(), 1 + 4 + 5);
    linked.Add<CMP4Map>(inner, CMSMap::kNext);
    QCOMPARE(box->CountRows(), 0);     // a distributor right below a chain of boxes
}

void NetworkOperationsTest::msBoxBelowFollowsOnePath()
{
    CMP2Map joint;
    Linked linked;
    QVERIFY(!joint.HasMSBoxBelow());
    auto* right = linked.Add<CMP2Map>(&joint, CMP2Map::kRight);
    auto* left = linked.Add<CMP2Map>(&joint, CMP2Map::kLeft);
    // Only the right branch is followed when both hold joints.
    linked.Add<CMSMap>(left, CMP2Map::kLeft);
    QVERIFY(!joint.HasMSBoxBelow());
    QVERIFY(left->HasMSBoxBelow());
    linked.Add<CMSMap>(right, CMP2Map::kRight);
    QVERIFY(joint.HasMSBoxBelow());
}

void NetworkOperationsTest::copyChildrenAndUnit()
{
    CMP4Map source;
    source.m_szModel = QStringLiteral("HWN6-04");
    source.m_nCount = 2;
    source.GetSlot(1)->m_Pipe.m_dbLength = 6;
    CMP4Map target;
    target.CopyChildren(source);
    QCOMPARE(target.m_szModel, QString("HWN6-04"));
    QCOMPARE(target.m_nCount, 2);
    QCOMPARE(target.GetSlot(1)->m_Pipe.m_dbLength, 6.0);
    QVERIFY(target.GetSlot(1) != source.GetSlot(1));

    CMP2Map joint, other;
    other.m_szModel = QStringLiteral("J-02");
    other.GetSlot(CMP2Map::kLeft)->m_Pipe.m_nBowCount = 3;
    joint.CopyChildren(other);
    QCOMPARE(joint.m_szModel, QString("J-02"));
    QCOMPARE(joint.GetSlot(CMP2Map::kLeft)->m_Pipe.m_nBowCount, 3);

    CUnit mine = UnitOf("2.8"), theirs = UnitOf("5.6");
    theirs.m_szModel = QStringLiteral("IU-56");
    CInUnitMap a, b;
    a.m_pUnit = &mine;
    b.m_pUnit = &theirs;
    a.CopyUnit(b);
    QCOMPARE(a.m_pUnit, &mine);
    QCOMPARE(mine.m_szModel, QString("IU-56"));
    QCOMPARE(mine.m_szCapacityCoolLoad, QString("5.6"));
}

void NetworkOperationsTest::indoorLabel_data()
{
    QTest::addColumn<int>("roomRows");
    QTest::addColumn<int>("selection");
    QTest::addColumn<QString>("roomName");
    QTest::addColumn<QString>("label");
    QTest::newRow("room of one") << 1 << 0 << "" << "1001";
    QTest::newRow("second of a room of two") << 2 << 0 << "" << "1001-2";
    QTest::newRow("drawn directly, named") << 2 << 1 << "Office" << "Office";
    QTest::newRow("no room, named") << 0 << 0 << "Office" << "Office";
    QTest::newRow("no room, unnamed") << 0 << 0 << "" << "IU-7";
}

void NetworkOperationsTest::indoorLabel()
{
    QFETCH(int, roomRows);
    QFETCH(int, selection);
    QFETCH(QString, roomName);
    CProject project;
    project.m_nSelection = selection;
    CRoom room;
    room.m_szRoomNo = QStringLiteral("1001");
    CRowData first, second;
    first.m_nRowNo = 1;
    second.m_nRowNo = 2;
    if (roomRows > 0)
        room.m_RowList.append(&first);
    if (roomRows > 1)
        room.m_RowList.append(&second);
    CUnit& unit = roomRows > 1 ? second.m_Unit : first.m_Unit;
    unit.m_pRoom = roomRows > 0 ? &room : nullptr;
    CInUnitMap node;
    node.m_pUnit = &unit;
    node.m_szRoomName = roomName;
    node.m_nNo = 7;
    QTEST(node.GetLabel(), "label");
}

void NetworkOperationsTest::modulePictures()
{
    CatalogueFixture fixture;
    fixture.AddTable("_INDEX", {"_TableName", "_ProductName", "_Contents", "_Refrigerant", "_INOROUT", "_STYLE"}, {
        {"ODUCOMBINATION", "Outdoor", "P1", "R410A", "OUT", "VRF"},
        {"SINGLE", "Split", "P2", "R410A", "OUT", "VRF"},
    });
    fixture.AddTable("ODU", {"Model+Model+Model", "_Model"}, {
        {"OU-200", "OU-100+OU-90"},
        {"OU-200", "OU-100+OU-100"},   // the last equal row counts
        {"OU-100", ""},
    });
    fixture.AddTable("ODUCOMBINATION", {"Model+Model+Model", "_BMP"}, {{"OU-100", "m100.bmp"}, {"OU-90", "m90.bmp"}});
    fixture.Share().LoadProductIndex();
    COutUnit unit;
    unit.m_szProductName = QStringLiteral("Outdoor");
    unit.m_szContents = QStringLiteral("P1");
    unit.m_szRefrigerant = QStringLiteral("R410A");
    unit.m_szModel = QStringLiteral("OU-200");
    COutUnitMap node;
    node.m_pUnit = &unit;
    QStringList pictures;
    QVERIFY(node.GetModulePictures(pictures));
    QCOMPARE(pictures.size(), 2);
    QVERIFY(pictures[0].endsWith("m100.bmp"));
    QVERIFY(pictures[1].endsWith("m100.bmp"));

    pictures.clear();
    unit.m_szModel = QStringLiteral("OU-100");
    QVERIFY(node.GetModulePictures(pictures));
    QVERIFY(pictures.isEmpty());

    unit.m_szProductName = QStringLiteral("Split");
    unit.m_szContents = QStringLiteral("P2");
    QVERIFY(!node.GetModulePictures(pictures));
    QVERIFY(!COutUnitMap().GetModulePictures(pictures));
}

QTEST_GUILESS_MAIN(NetworkOperationsTest)
#include "tst_NetworkOperations.moc"
