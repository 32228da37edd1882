// Measures over a system's pipe network (lengths, heights, drops), the numbering of its nodes
// and the questions about where a node hangs.
#include "model/network/NetworkNodes.h"
#include "model/network/NetworkTreeQueries.h"
#include "model/network/PipeNetwork.h"
#include "model/units/Unit.h"

#include <QTest>

#include <memory>
#include <vector>

namespace {
// A network in list order; the list owns its real nodes (node 0 is the outdoor unit).
struct Network {
    // The links between nodes do not own real nodes, so this vector frees each one exactly once,
    // whatever the tests link or unlink.
    std::vector<std::unique_ptr<CEquipmentMap>> owned;
    QList<CEquipmentMap*> nodes;

    Network() { Append(new COutUnitMap); }

    // Links a new node into the parent's slot and then appends it to the list, so list order is
    // the order of the Add calls. The slot index belongs to the parent's type, as in
    // COutUnitMap::kNext or CMP2Map::kLeft. The pipe set here is the one leading to the new node
    // from its parent.
    template <typename Node>
    Node* Add(CEquipmentMap* parent, int slot, double length = 3.0, double height = 0)
    {
        auto* node = new Node;
        parent->SetSlot(slot, node);
        node->m_Pipe.m_dbLength = length;
        node->m_Coordinate.z = height;
        Append(node);
        return node;
    }

    // Relies on the constructor having appended the outdoor unit before anything else.
    CEquipmentMap* Root() const { return nodes.first(); }

private:
    void Append(CEquipmentMap* node)
    {
        // From here on the vector owns the raw pointer made by the caller, while nodes only refers
        // to it.
        owned.emplace_back(node);
        nodes.append(node);
    }
};
} // namespace

class NetworkMeasuresTest : public QObject {
    Q_OBJECT
private slots:
    void smallNetworksMeasureZero();
    void heightsAndDrops_data();
    void heightsAndDrops();
    void lengths();
    void numberNodes_data();
    void numberNodes();
    void msBoxAbove();
    void fourWayAbove();
    void capacityAndUnitsBelowMSBox();
    void unitsBelowJoint();
};

void NetworkMeasuresTest::smallNetworksMeasureZero()
{
    // With the outdoor unit alone there is no indoor unit to measure to, so its own height of -5
    // must not show up as a depth.
    Network network;
    network.Root()->m_Coordinate.z = -5;
    const CPipeNetwork alone(network.nodes);
    QCOMPARE(alone.GetTotalPipeLength(), 0.0);
    QCOMPARE(alone.GetMaxDepthBelowOutdoor(), 0.0);
    // The unit stays at height 0, so it stands 0 - (-5) = 5 above the outdoor unit. Its 7 m pipe
    // is the whole route, and without a joint nothing lies after a first branch.
    network.Add<CInUnitMap>(network.Root(), COutUnitMap::kNext, 7);
    const CPipeNetwork two(network.nodes);
    QCOMPARE(two.GetFarthestActualLength(), 7.0);
    QCOMPARE(two.GetMaxLengthAfterFirstBranch(), 0.0);
    QCOMPARE(two.GetMaxHeightAboveOutdoor(), 5.0);
    // An empty list has no outdoor unit to take a reference height from, and the measure must
    // still answer 0.
    const QList<CEquipmentMap*> none;
    QCOMPARE(CPipeNetwork(none).GetMaxHeightAboveOutdoor(), 0.0);
}

void NetworkMeasuresTest::heightsAndDrops_data()
{
    QTest::addColumn<QList<double>>("heights");   // outdoor unit first, then its indoor units
    QTest::addColumn<double>("above");
    QTest::addColumn<double>("below");
    QTest::addColumn<double>("drop");
    // Heights are relative to the outdoor unit at 2: the highest unit gives 5 - 2 = 3 and the
    // lowest -4 - 2 = -6. The drop is between indoor units only, 5 - (-4) = 9.
    QTest::newRow("above and below") << QList<double>{2, 5, -1, -4, 3} << 3.0 << -6.0 << 9.0;
    QTest::newRow("all level") << QList<double>{1, 1, 1, 1, 1} << 0.0 << 0.0 << 0.0;
    // Depth stops at 0 when every unit is above the outdoor unit; the lowest one at 1 does not
    // make it positive. The drop is 4 - 1 = 3, leaving out the outdoor unit at 0.
    QTest::newRow("all above") << QList<double>{0, 1, 2, 2, 4} << 4.0 << 0.0 << 3.0;
    // The mirrored case: height above stops at 0, although the highest unit is at -1, and the drop
    // is -1 - (-3) = 2.
    QTest::newRow("all below") << QList<double>{0, -1, -3, -2, -3} << 0.0 << -3.0 << 2.0;
}

void NetworkMeasuresTest::heightsAndDrops()
{
    QFETCH(QList<double>, heights);
    Network network;
    // The units hang at different depths of a chain of three joints. The joints' heights of 100,
    // -100 and 50 lie far outside those of the units, so counting a single joint would change the
    // results.
    network.Root()->m_Coordinate.z = heights[0];
    auto* joint = network.Add<CMP2Map>(network.Root(), COutUnitMap::kNext, 3, 100);   // fittings never count
    auto* lower = network.Add<CMP2Map>(joint, CMP2Map::kLeft, 3, -100);
    network.Add<CInUnitMap>(joint, CMP2Map::kRight, 20, heights[1]);
    network.Add<CInUnitMap>(lower, CMP2Map::kRight, 20, heights[2]);
    auto* last = network.Add<CMP2Map>(lower, CMP2Map::kLeft, 3, 50);
    network.Add<CInUnitMap>(last, CMP2Map::kRight, 20, heights[3]);
    network.Add<CInUnitMap>(last, CMP2Map::kLeft, 20, heights[4]);
    const CPipeNetwork measures(network.nodes);
    QTEST(measures.GetMaxHeightAboveOutdoor(), "above");
    QTEST(measures.GetMaxDepthBelowOutdoor(), "below");
    QTEST(measures.GetMaxIndoorDrop(), "drop");
}

void NetworkMeasuresTest::lengths()
{
    // outdoor -> joint A (2 m, 1 elbow of 15.88) -> unit 1 (4 m); joint B (1 m) -> unit 2 (6 m),
    // unit 3 (2 m, 1 oil trap of 9.52)
    Network network;
    // The expected sums use equivalent lengths. Joint B has no fittings, yet its 1 m counts as
    // 1.5, so a joint adds 0.5. Joint A's 2 m becomes 2 + 0.5 + 0.25 for the elbow = 2.75.
    auto* a = network.Add<CMP2Map>(network.Root(), COutUnitMap::kNext, 2);
    a->m_Pipe.m_szGasPipe = QStringLiteral("Φ15.88*1.0");
    a->m_Pipe.m_nBowCount = 1;
    network.Add<CInUnitMap>(a, CMP2Map::kRight, 4);
    auto* b = network.Add<CMP2Map>(a, CMP2Map::kLeft, 1);
    network.Add<CInUnitMap>(b, CMP2Map::kRight, 6);
    // The oil trap adds 1.3 to the 2 m, giving the 3.3 in the total. Units 1 and 2 have no
    // fittings and count at their plain 4 m and 6 m.
    auto* unit3 = network.Add<CInUnitMap>(b, CMP2Map::kLeft, 2);
    unit3->m_Pipe.m_szGasPipe = QStringLiteral("Φ9.52*0.8");
    unit3->m_Pipe.m_nOilElbowCount = 1;
    network.Root()->m_Pipe.m_dbLength = 50;   // the outdoor unit's own pipe never counts
    const CPipeNetwork measures(network.nodes);
    QCOMPARE(measures.GetTotalPipeLength(), 2.75 + 4 + 1.5 + 6 + 3.3);
    // Unit 2 is the farthest: 2 + 1 + 6 = 9 m of actual pipe, and 2.75 + 1.5 + 6 = 10.25 m
    // equivalent.
    QCOMPARE(measures.GetFarthestActualLength(), 9.0);
    QCOMPARE(measures.GetFarthestEquivalentLength(), 6 + 1.5 + 2.75);
    // Also an equivalent length: B's 1.5 plus unit 2's 6. The pipe leading to the first joint, A's
    // 2.75, is left out.
    QCOMPARE(measures.GetMaxLengthAfterFirstBranch(), 7.5);
}

void NetworkMeasuresTest::numberNodes_data()
{
    QTest::addColumn<int>("network");
    QTest::addColumn<QList<int>>("numbers");   // list order, outdoor unit first
    // Node numbers count separately for each kind, so a joint and a four-way distributor can both
    // be 1. Pipe numbers run through all kinds in list order, starting at 1 with the first node
    // after the outdoor unit.
    QTest::addColumn<QList<int>>("pipes");
    // Outdoor unit, joint, indoor unit, indoor unit.
    QTest::newRow("units and a joint") << 0 << QList<int>{1, 1, 1, 2} << QList<int>{99, 1, 2, 3};
    // Outdoor unit, joint, indoor unit, four-way distributor, indoor unit, MS box.
    QTest::newRow("one of each kind") << 1 << QList<int>{1, 1, 1, 1, 2, 1} << QList<int>{99, 1, 2, 3, 4, 5};
    // Outdoor unit, joint, four-way distributor, indoor unit, four-way distributor, indoor unit.
    QTest::newRow("two four-way distributors")
        << 2 << QList<int>{1, 1, 1, 1, 2, 2} << QList<int>{99, 1, 2, 3, 4, 5};
}

// Builds the tree chosen by the row; the Add calls must keep the order given in the row's comment,
// because the expected lists are compared position by position.
void NetworkMeasuresTest::numberNodes()
{
    QFETCH(int, network);
    QFETCH(QList<int>, numbers);
    QFETCH(QList<int>, pipes);
    Network built;
    CEquipmentMap* root = built.Root();
    if (network == 0) {
        auto* joint = built.Add<CMP2Map>(root, COutUnitMap::kNext);
        built.Add<CInUnitMap>(joint, CMP2Map::kLeft);
        built.Add<CInUnitMap>(joint, CMP2Map::kRight);
    } else if (network == 1) {
        auto* joint = built.Add<CMP2Map>(root, COutUnitMap::kNext);
        built.Add<CInUnitMap>(joint, CMP2Map::kRight);
        auto* distributor = built.Add<CMP4Map>(joint, CMP2Map::kLeft);
        built.Add<CInUnitMap>(distributor, 0);
        built.Add<CMSMap>(distributor, 1);
    } else {
        auto* joint = built.Add<CMP2Map>(root, COutUnitMap::kNext);
        auto* first = built.Add<CMP4Map>(joint, CMP2Map::kLeft);
        built.Add<CInUnitMap>(first, 0);
        auto* second = built.Add<CMP4Map>(joint, CMP2Map::kRight);
        built.Add<CInUnitMap>(second, 0);
    }
    // Numbers left from before (a saved project's) are replaced; the outdoor unit keeps its pipe's.
    for (CEquipmentMap* node : built.nodes)
        node->m_nNo = 7;
    // A value that numbering from 1 could not reach in networks this small, so it survives only if
    // the outdoor unit's pipe is skipped. The unit's own node number does change, from 7 to 1.
    root->m_Pipe.m_nPipeNo = 99;
    CPipeNetwork(built.nodes).NumberNodes();
    QList<int> gotNumbers, gotPipes;
    for (const CEquipmentMap* node : built.nodes) {
        gotNumbers << node->m_nNo;
        gotPipes << node->m_Pipe.m_nPipeNo;
    }
    QCOMPARE(gotNumbers, numbers);
    QCOMPARE(gotPipes, pipes);
}

void NetworkMeasuresTest::msBoxAbove()
{
    Network network;
    auto* upper = network.Add<CMSMap>(network.Root(), COutUnitMap::kNext);
    auto* joint = network.Add<CMP2Map>(upper, CMSMap::kNext);
    auto* box = network.Add<CMSMap>(joint, CMP2Map::kRight);
    auto* unit = network.Add<CInUnitMap>(box, CMSMap::kNext);
    const CEquipmentMap* found = nullptr;
    QVERIFY(FindMSBoxAbove(unit, found));
    QCOMPARE(found, box);
    // Empty slots are nodes with a parent too, so the search can start from one. It passes the
    // joint and ends at the upper box.
    QVERIFY(FindMSBoxAbove(joint->GetSlot(CMP2Map::kLeft), found));   // an empty slot
    QCOMPARE(found, upper);
    // Cleared because the previous lookup left the upper box in it. For a box that hangs below
    // another box the answer is true, but found stays null.
    found = nullptr;
    QVERIFY(FindMSBoxAbove(box, found));
    QCOMPARE(found, nullptr);
    // With no box higher up the answer is false, both for the topmost box and for the outdoor
    // unit.
    QVERIFY(!FindMSBoxAbove(upper, found));
    QVERIFY(!FindMSBoxAbove(network.Root(), found));
}

void NetworkMeasuresTest::fourWayAbove()
{
    Network network;
    auto* upper = network.Add<CMP4Map>(network.Root(), COutUnitMap::kNext);
    auto* lower = network.Add<CMP4Map>(upper, 0);
    const CEquipmentMap* found = nullptr;
    // Unlike the MS box lookup, a distributor below another distributor gets the upper one handed
    // back.
    QVERIFY(FindFourWayAbove(lower, found));
    QCOMPARE(found, upper);
    QVERIFY(FindFourWayAbove(lower->GetSlot(2), found));
    QCOMPARE(found, lower);
    QVERIFY(!FindFourWayAbove(upper, found));
    QVERIFY(!FindFourWayAbove(network.Root(), found));
    // Being in a distributor's slot holds for real nodes and empty slots alike; the upper
    // distributor hangs on the outdoor unit and so does not qualify.
    QVERIFY(IsInFourWaySlot(lower));
    QVERIFY(IsInFourWaySlot(lower->GetSlot(3)));
    QVERIFY(!IsInFourWaySlot(upper));
}

void NetworkMeasuresTest::capacityAndUnitsBelowMSBox()
{
    // Declared before the network so that it outlives the nodes that point to it.
    CUnit unit;
    unit.m_szCapacityCoolLoad = QStringLiteral("3.6");
    Network network;
    auto* box = network.Add<CMSMap>(network.Root(), COutUnitMap::kNext);
    QCOMPARE(CountUnitsBelowMS(box), 1);   // an empty slot counts
    QCOMPARE(GetMSChildCapacity(box), 0.0);
    auto* joint = network.Add<CMP2Map>(box, CMSMap::kNext);
    network.Add<CInUnitMap>(joint, CMP2Map::kRight)->m_pUnit = &unit;
    // The indoor unit on the right and the joint's empty left slot make 2; only the real unit adds
    // capacity.
    QCOMPARE(CountUnitsBelowMS(box), 2);
    QCOMPARE(GetMSChildCapacity(box), 3.6);
    // Filling the left slot with a box takes away the count of the empty slot, so the outer box
    // drops from 2 to 1, even though the inner box has a unit of its own.
    auto* direct = network.Add<CMSMap>(joint, CMP2Map::kLeft);
    network.Add<CInUnitMap>(direct, CMSMap::kNext)->m_pUnit = &unit;
    QCOMPARE(GetMSChildCapacity(direct), 3.6);
    QCOMPARE(CountUnitsBelowMS(box), 1);   // an MS box below the joint counts nothing
    // The distributor takes the joint's place in the box's slot. The joint and what hangs on it
    // stay in the network's list, but no longer count for the box.
    network.Add<CMP4Map>(box, CMSMap::kNext);
    QCOMPARE(CountUnitsBelowMS(box), 0);
    QCOMPARE(GetMSChildCapacity(box), 0.0);
}

void NetworkMeasuresTest::unitsBelowJoint()
{
    Network network;
    auto* joint = network.Add<CMP2Map>(network.Root(), COutUnitMap::kNext);
    auto* distributor = network.Add<CMP4Map>(joint, CMP2Map::kLeft);
    // Differs from the distributor's four slots, so the test shows that the stored count is used
    // and not the number of slots.
    distributor->m_nCount = 3;
    auto* lower = network.Add<CMP2Map>(joint, CMP2Map::kRight);
    network.Add<CInUnitMap>(lower, CMP2Map::kLeft);
    // The distributor's count, the lower joint's unit and its empty slot.
    QCOMPARE(CountUnitsBelowJoint(joint), 3 + 2);
    // Only a two-way joint is counted below; asking about the distributor itself gives 0 despite
    // its count of 3.
    QCOMPARE(CountUnitsBelowJoint(distributor), 0);
}

QTEST_GUILESS_MAIN(NetworkMeasuresTest)
#include "tst_NetworkMeasures.moc"
