/*
 * Checks what new nodes and pipes start with, and who deletes what in a tree of equipment nodes. A
 * node owns the empty slots it holds, but not the real nodes linked to it, which their creator
 * must delete. Two counting node types record their destruction in global counters, which are
 * reset before each test, so the ownership tests can follow every step. The pipe tests compare
 * copy construction with assignment, which treat the second gas size differently.
 */
#include "model/network/NetworkNodes.h"

#include <QTest>

#include <memory>

namespace {
int g_indoorDeleted = 0;
int g_emptyDeleted = 0;

// The override compiles only because the base destructor is virtual, which is also what lets a
// delete through a CEquipmentMap pointer reach this counter.
struct CountedInUnitMap : CInUnitMap {
    ~CountedInUnitMap() override { ++g_indoorDeleted; }
};

// Inherits the constructors so that it can be given its parent, like a plain empty slot. Slots
// that a node creates for itself are plain ones and never show up in the counter.
struct CountedNILUnitMap : CNILUnitMap {
    using CNILUnitMap::CNILUnitMap;
    ~CountedNILUnitMap() override { ++g_emptyDeleted; }
};

// The default branch serves kEmptySlotNode. Any other unlisted kind would also get an empty slot
// and then fail the style comparison in newNode.
std::unique_ptr<CEquipmentMap> MakeNode(int kind)
{
    switch (kind) {
    case kOutUnitNode: return std::make_unique<COutUnitMap>();
    case kInUnitNode: return std::make_unique<CInUnitMap>();
    case kTwoWayJointNode: return std::make_unique<CMP2Map>();
    case kFourWayNode: return std::make_unique<CMP4Map>();
    case kMSBoxNode: return std::make_unique<CMSMap>();
    default: return std::make_unique<CNILUnitMap>();
    }
}
} // namespace

class NetworkNodesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void newNode_data();
    void newNode();
    void fourWayDefaults();
    void deletingJointKeepsLinkedChild();
    void deletingNodeDeletesItsEmptySlots();
    void linkingReplacesEmptySlot();
    void realChildDeletedFirst();
    void pipeDefaults();
    void pipeCopyIsWholeValue();
    void pipeAssignmentKeepsSecondGasSize();
};

// Qt Test runs this before every test function and every data row, so the expected counts start at
// 0 whatever ran earlier.
void NetworkNodesTest::init()
{
    g_indoorDeleted = 0;
    g_emptyDeleted = 0;
}

void NetworkNodesTest::newNode_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("slots");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("outdoor unit") << int(kOutUnitNode) << 1 << 56 << 66;
    QTest::newRow("indoor unit") << int(kInUnitNode) << 0 << 80 << 36;
    QTest::newRow("two-way joint") << int(kTwoWayJointNode) << 2 << 50 << 24;
    QTest::newRow("four-way distributor") << int(kFourWayNode) << 4 << 50 << 24;
    QTest::newRow("MS box") << int(kMSBoxNode) << 1 << 24 << 24;
    QTest::newRow("empty slot") << int(kEmptySlotNode) << 0 << 80 << 25;
}

void NetworkNodesTest::newNode()
{
    QFETCH(int, kind);
    const auto node = MakeNode(kind);
    QCOMPARE(node->m_nStyle, kind);
    QTEST(node->SlotCount(), "slots");
    QTEST(node->m_nWidth, "width");
    QTEST(node->m_nHeight, "height");
    QCOMPARE(node->m_pParent, nullptr);
    QCOMPARE(node->m_Pipe.m_dbLength, 3.0);
    // A new node has no null slots: each holds an empty-slot node that already points back to its
    // owner.
    for (int i = 0; i < node->SlotCount(); ++i) {
        CEquipmentMap* slot = node->GetSlot(i);
        QVERIFY(slot);
        QCOMPARE(slot->m_nStyle, int(kEmptySlotNode));
        QCOMPARE(slot->m_pParent, node.get());
        // The slots must be separate objects, since the node deletes each of them and a shared one
        // would be deleted twice.
        for (int j = 0; j < i; ++j)
            QVERIFY(node->GetSlot(j) != slot);
    }
}

void NetworkNodesTest::fourWayDefaults()
{
    CMP4Map distributor;
    QCOMPARE(distributor.m_szModel, QString("HWN6-03"));
    QCOMPARE(distributor.m_nCount, 4);
    QVERIFY(CMP2Map().m_szModel.isEmpty());
}

// The child is alive after its joint is gone, so the test has to delete it itself; the counter
// moves from 0 to 1 only then.
void NetworkNodesTest::deletingJointKeepsLinkedChild()
{
    auto* child = new CountedInUnitMap;
    auto* joint = new CMP2Map;
    joint->SetSlot(CMP2Map::kLeft, child);
    QCOMPARE(child->m_pParent, joint);
    delete joint;
    QCOMPARE(g_indoorDeleted, 0);
    delete child;
    QCOMPARE(g_indoorDeleted, 1);
}

void NetworkNodesTest::deletingNodeDeletesItsEmptySlots()
{
    // Each SetSlot replaces one of the distributor's plain slots with a counted one, so deleting
    // the distributor must count exactly 4.
    auto* distributor = new CMP4Map;
    for (int i = 0; i < distributor->SlotCount(); ++i)
        distributor->SetSlot(i, new CountedNILUnitMap(distributor));
    delete distributor;
    QCOMPARE(g_emptyDeleted, 4);
}

void NetworkNodesTest::linkingReplacesEmptySlot()
{
    COutUnitMap outdoor;
    outdoor.SetSlot(COutUnitMap::kNext, new CountedNILUnitMap(&outdoor));
    // Lives on the stack, so the outdoor unit must never delete it, neither when the slot is
    // cleared nor when it is destroyed itself.
    CountedInUnitMap indoor;
    outdoor.SetSlot(COutUnitMap::kNext, &indoor);
    // Linking the real node deleted the counted empty slot it replaced; the outdoor unit's
    // original plain slot went uncounted.
    QCOMPARE(g_emptyDeleted, 1);
    QCOMPARE(outdoor.GetSlot(COutUnitMap::kNext), &indoor);

    // Taking the real node out again leaves a fresh empty slot and the node alive.
    outdoor.ClearSlot(COutUnitMap::kNext);
    QCOMPARE(outdoor.GetSlot(COutUnitMap::kNext)->m_nStyle, int(kEmptySlotNode));
    QCOMPARE(g_indoorDeleted, 0);
}

void NetworkNodesTest::realChildDeletedFirst()
{
    // The system may delete a child before its parent; the parent must not touch it then. The
    // joint takes its own empty slot with it and leaves its real child alive; the box, deleted
    // after it, deletes nothing more.
    auto* box = new CMSMap;
    auto* joint = new CMP2Map;
    box->SetSlot(CMSMap::kNext, joint);
    auto* indoor = new CountedInUnitMap;
    joint->SetSlot(CMP2Map::kLeft, indoor);
    joint->SetSlot(CMP2Map::kRight, new CountedNILUnitMap(joint));
    delete joint;
    QCOMPARE(g_emptyDeleted, 1);
    QCOMPARE(g_indoorDeleted, 0);
    // The box's slot last held the joint, which is already deleted, so both counters must stay as
    // they were.
    delete box;
    QCOMPARE(g_emptyDeleted, 1);
    QCOMPARE(g_indoorDeleted, 0);
    QCOMPARE(indoor->m_nStyle, int(kInUnitNode));
    delete indoor;
    QCOMPARE(g_indoorDeleted, 1);
}

void NetworkNodesTest::pipeDefaults()
{
    const PIPE pipe;
    QVERIFY(pipe.m_szLiquitPipe.isEmpty());
    QVERIFY(pipe.m_szGasPipe.isEmpty());
    QVERIFY(pipe.m_szGasPipe1.isEmpty());
    QCOMPARE(pipe.m_nBowCount, 0);
    QCOMPARE(pipe.m_nValveCount, 0);
    QCOMPARE(pipe.m_nOilElbowCount, 0);
    QCOMPARE(pipe.m_dbLength, 3.0);
    QCOMPARE(pipe.m_nPipeNo, 0);
}

// Every field differs from its default and the four integers differ from one another, so a field
// that is skipped or mixed up in a copy shows in the comparison.
static PIPE SamplePipe()
{
    PIPE pipe;
    pipe.m_szLiquitPipe = QString::fromUtf8("Φ9.52*0.8");
    pipe.m_szGasPipe = QString::fromUtf8("Φ15.88*1.0");
    pipe.m_szGasPipe1 = QString::fromUtf8("Φ12.7*1.0");
    pipe.m_nBowCount = 2;
    pipe.m_nValveCount = 1;
    pipe.m_nOilElbowCount = 3;
    pipe.m_dbLength = 12.5;
    pipe.m_nPipeNo = 7;
    return pipe;
}

void NetworkNodesTest::pipeCopyIsWholeValue()
{
    const PIPE source = SamplePipe();
    const PIPE copy(source);
    QCOMPARE(copy.m_szLiquitPipe, source.m_szLiquitPipe);
    QCOMPARE(copy.m_szGasPipe, source.m_szGasPipe);
    QCOMPARE(copy.m_szGasPipe1, source.m_szGasPipe1);
    QCOMPARE(copy.m_nBowCount, 2);
    QCOMPARE(copy.m_nValveCount, 1);
    QCOMPARE(copy.m_nOilElbowCount, 3);
    QCOMPARE(copy.m_dbLength, 12.5);
    QCOMPARE(copy.m_nPipeNo, 7);
}

// Assignment takes every field except m_szGasPipe1, where the target keeps its own value. A
// defaulted operator= would break this rule.
void NetworkNodesTest::pipeAssignmentKeepsSecondGasSize()
{
    const PIPE source = SamplePipe();
    PIPE target;
    target.m_szGasPipe1 = "own";
    // Must be a separate statement: initialising target from source would call the copy
    // constructor, which does take over the second gas size.
    target = source;
    QCOMPARE(target.m_szGasPipe1, QString("own"));
    QCOMPARE(target.m_szLiquitPipe, source.m_szLiquitPipe);
    QCOMPARE(target.m_szGasPipe, source.m_szGasPipe);
    QCOMPARE(target.m_nBowCount, 2);
    QCOMPARE(target.m_nValveCount, 1);
    QCOMPARE(target.m_nOilElbowCount, 3);
    QCOMPARE(target.m_dbLength, 12.5);
    QCOMPARE(target.m_nPipeNo, 7);
}

QTEST_GUILESS_MAIN(NetworkNodesTest)
#include "tst_NetworkNodes.moc"
