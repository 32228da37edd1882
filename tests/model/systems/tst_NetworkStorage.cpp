/*
 * Checks that a tree of equipment nodes written by WriteNetwork comes back from LoadNetwork with
 * its links, fields and units, and that damaged stored values cost no more than what hangs on
 * them. The usual path is to build a source tree, save it into a CIDPEx with SaveNetworkInto,
 * change stored keys through NodeHandle, load an image of the result into a second Network and
 * compare. Links are stored as places in the node list, so the order of that list fixes the
 * numbers used in edits and expectations. Keys count nodes from 0, while the texts of
 * NetworkDamage count them from 1. Context turns unit addresses into row numbers and back, which
 * is how a loaded node finds its unit again.
 */
#include "StoredValues.h"
#include "WrittenChildren.h"

#include "foundation/DiameterSign.h"
#include "model/network/NetworkNodes.h"
#include "model/storage/KeyedTreeFile.h"
#include "model/systems/NetworkDamage.h"
#include "model/systems/NetworkStorage.h"

#include <QTest>

#include <limits>

namespace {
// Units are only compared by address here; they are never read.
CUnit* FakeUnit(int n)
{
    // The + 1 keeps row 0 from giving a null pointer, which Context returns for a row without a
    // unit: row 0 is 0x1000, row 3 is 0x4000.
    return reinterpret_cast<CUnit*>(quintptr(0x1000 * (n + 1)));
}
COutUnit* FakeOutUnit()
{
    // Rows 0 to 7 end at 0x8000, so this address differs from each indoor unit as long as
    // kRowCount stays at 8 or below.
    return reinterpret_cast<COutUnit*>(quintptr(0x9000));
}

// JointTree uses rows 0 to 2; row 3 is valid but free, and 4 is the first index past the rows,
// which the damage test stores on purpose.
constexpr int kRowCount = 4;

NetworkContext Context()
{
    NetworkContext context;
    // Nothing is captured by the two functions, so the context can be copied and can outlive this
    // call.
    context.rowPositionOfUnit = [](const CUnit* unit) {
        for (int i = 0; i < kRowCount; ++i)
            if (FakeUnit(i) == unit)
                return i;
        // An address that is none of the rows gives -1, the same number the damage test stores for
        // an indoor unit without a row.
        return -1;
    };
    context.unitOfRowPosition = [](int row) { return row >= 0 && row < kRowCount ? FakeUnit(row) : nullptr; };
    context.outUnit = FakeOutUnit();
    return context;
}

// The caller owns the node; it is deleted once it sits in the list of a Network.
CInUnitMap* Indoor(int row)
{
    auto* node = new CInUnitMap;
    node->m_pUnit = FakeUnit(row);
    return node;
}

// outdoor -> joint A (right: indoor 0; left: joint B (right: indoor 1; left: indoor 2))
QList<CEquipmentMap*> JointTree()
{
    // The list returned below starts with the outdoor unit and puts each parent before its
    // children. The places are outdoor 0, joint A 1, indoor units 2, 4 and 5, joint B 3, and the
    // tests rely on these numbers. The caller takes over all six nodes.
    auto* outdoor = new COutUnitMap;
    auto* jointA = new CMP2Map;
    auto* indoor0 = Indoor(0);
    auto* jointB = new CMP2Map;
    auto* indoor1 = Indoor(1);
    auto* indoor2 = Indoor(2);
    outdoor->SetSlot(COutUnitMap::kNext, jointA);
    jointA->SetSlot(CMP2Map::kRight, indoor0);
    jointA->SetSlot(CMP2Map::kLeft, jointB);
    jointB->SetSlot(CMP2Map::kRight, indoor1);
    jointB->SetSlot(CMP2Map::kLeft, indoor2);
    return {outdoor, jointA, indoor0, jointB, indoor1, indoor2};
}

// The index counts from 0. The result of GetNode is dereferenced unchecked, so the node must have
// been saved before.
CIDPExHandle NodeHandle(CIDPEx& file, int index)
{
    return *file.GetNode(QStringLiteral("EquipmentAr\\Equipment%1").arg(index));
}

// The network as a system's node in the file holds it, below the root of the tree in memory.
void SaveNetworkInto(CIDPEx& file, const QList<CEquipmentMap*>& nodes, const NetworkContext& context)
{
    AddWrittenChildren(file, [&](CUnorderedNode& system) {
        // The value of EquipmentAr itself becomes the node count, and the nodes lie below it as
        // Equipment0, Equipment1 and so on.
        system.Written("EquipmentAr", [&](CKeyedTreeWriter& list) { WriteNetwork(list, nodes, context); });
    });
}

// Owns the nodes in its list, whether a test built them or LoadNetwork put them there. It must not
// be copied, since both copies would delete the same nodes.
struct Network {
    QList<CEquipmentMap*> nodes;
    ~Network() { qDeleteAll(nodes); }
};
} // namespace

// Qt Test calls a slot ending in _data first to fill the table, then runs the slot of the same
// name once for each row.
class NetworkStorageTest : public QObject {
    Q_OBJECT
private slots:
    void roundTripKeepsTreeAndKeys();
    void fittingsRoundTrip();
    void damagedNetworkKeepsWhatIsSound_data();
    void damagedNetworkKeepsWhatIsSound();
    void unknownKindInTheMiddleKeepsLaterLinks();
    void outdoorWithoutLinkTakesNextNode();
    void secondGasSizeOnlyForThreePipe();
    void missingListIsEmptyNetwork();
    void nonFiniteNumbersKeepDefaults_data();
    void nonFiniteNumbersKeepDefaults();
    void damagedStoredNumbersAreReplaced_data();
    void damagedStoredNumbersAreReplaced();
    void storedPlaceInTheWiringDrawingIsKept();
    void sizesAreThoseOfTheKind();
    void fourWayCountOutsideRange_data();
    void fourWayCountOutsideRange();
};

void NetworkStorageTest::roundTripKeepsTreeAndKeys()
{
    Network source{JointTree()};
    // Gives each node a number of its own; node 4 must come back with 4.
    for (int i = 0; i < source.nodes.size(); ++i)
        source.nodes[i]->m_nTemp = i;
    auto* indoor1 = static_cast<CInUnitMap*>(source.nodes[4]);
    indoor1->m_szControlModel = QStringLiteral("KJR-10B");
    indoor1->m_szRoomName = QStringLiteral("Room3");
    // Indoor unit 1 gets both a place in the wiring drawing and the box flag. Indoor unit 0 gets
    // neither, and further down it must have no ELE_POINT key.
    indoor1->m_ElePoint = QPoint(40, 70);
    indoor1->m_bHasWiringBox = true;
    indoor1->m_Coordinate = {1.5, 2.5, -3.0};
    indoor1->m_LeftPt = QPoint(10, 20);
    indoor1->m_BottomPt = QPoint(30, 44);
    indoor1->m_nNo = 2;
    indoor1->m_bSelected[1] = 1;
    // In memory a size starts with kDiameterSign, in the file with "@". The test checks both
    // sides: the stored text is "@15.88*1.0", the loaded one has the sign again.
    indoor1->m_Pipe.m_szGasPipe = NormalizeDiameterSign(QStringLiteral("@15.88*1.0"));
    indoor1->m_Pipe.m_szLiquitPipe = NormalizeDiameterSign(QStringLiteral("@9.52*0.8"));
    indoor1->m_Pipe.m_nBowCount = 2;
    indoor1->m_Pipe.m_nValveCount = 1;
    indoor1->m_Pipe.m_nOilElbowCount = 3;
    // Differs from 3.0, the length of a new node, so a length lost on the way would show.
    indoor1->m_Pipe.m_dbLength = 7.25;
    static_cast<CMP2Map*>(source.nodes[1])->m_szModel = QStringLiteral("FQZHN-01D");

    CIDPEx file;
    SaveNetworkInto(file, source.nodes, Context());
    int count = 0;
    QVERIFY(file.GetInt(QStringLiteral("EquipmentAr"), count));
    QCOMPARE(count, 6);
    int link = 0;
    // A link is the place of the child in the list: the outdoor unit points to joint A at 1, and
    // joint A points right to indoor unit 0 at 2 and left to joint B at 3.
    NodeHandle(file, 0).GetInt(QStringLiteral("NEXTEQUIPMENT"), link);
    QCOMPARE(link, 1);
    NodeHandle(file, 1).GetInt(QStringLiteral("RIGHT_EQUIPMENT"), link);
    QCOMPARE(link, 2);
    NodeHandle(file, 1).GetInt(QStringLiteral("LEFT_EQUIPMENT"), link);
    QCOMPARE(link, 3);
    QString stored;
    CIDPExHandle(NodeHandle(file, 4)).GetString(QStringLiteral("PIPE\\m_szGasPipe"), stored);
    QCOMPARE(stored, QStringLiteral("@15.88*1.0"));
    QVERIFY(!NodeHandle(file, 2).GetNode(QStringLiteral("ELE_POINT")));

    Network loaded;
    QVERIFY(LoadNetwork(ImageOf(file).Root(), Context(), loaded.nodes));
    QCOMPARE(loaded.nodes.size(), 6);
    // A node of another class gives null here, and the QVERIFY then leaves the test before the
    // pointer is used.
    auto* outdoor = dynamic_cast<COutUnitMap*>(loaded.nodes[0]);
    QVERIFY(outdoor);
    // The outdoor unit has no row; its pointer comes from outUnit of the context.
    QCOMPARE(outdoor->m_pUnit, FakeOutUnit());
    QCOMPARE(outdoor->GetSlot(COutUnitMap::kNext), loaded.nodes[1]);
    QCOMPARE(loaded.nodes[1]->m_pParent, loaded.nodes[0]);
    QCOMPARE(loaded.nodes[1]->GetSlot(CMP2Map::kRight), loaded.nodes[2]);
    QCOMPARE(loaded.nodes[1]->GetSlot(CMP2Map::kLeft), loaded.nodes[3]);
    QCOMPARE(loaded.nodes[3]->GetSlot(CMP2Map::kRight), loaded.nodes[4]);
    QCOMPARE(loaded.nodes[3]->GetSlot(CMP2Map::kLeft), loaded.nodes[5]);
    QCOMPARE(loaded.nodes[5]->m_pParent, loaded.nodes[3]);
    // Maps rows to places in the list: row 0 is at 2, row 1 at 1 + 3 = 4 and row 2 at 2 + 3 = 5.
    for (int row = 0; row < 3; ++row)
        QCOMPARE(static_cast<CInUnitMap*>(loaded.nodes[row == 0 ? 2 : row + 3])->m_pUnit, FakeUnit(row));
    QCOMPARE(static_cast<CMP2Map*>(loaded.nodes[1])->m_szModel, QStringLiteral("FQZHN-01D"));

    auto* back = static_cast<CInUnitMap*>(loaded.nodes[4]);
    QCOMPARE(back->m_nTemp, 4);
    QCOMPARE(back->m_szControlModel, QStringLiteral("KJR-10B"));
    QCOMPARE(back->m_szRoomName, QStringLiteral("Room3"));
    QCOMPARE(back->m_ElePoint, QPoint(40, 70));
    QCOMPARE(back->m_Coordinate.x, 1.5);
    QCOMPARE(back->m_Coordinate.y, 2.5);
    QCOMPARE(back->m_Coordinate.z, -3.0);
    QCOMPARE(back->m_LeftPt, QPoint(10, 20));
    QCOMPARE(back->m_BottomPt, QPoint(30, 44));
    QCOMPARE(back->m_nNo, 2);
    // The test set element 1 and not element 0, yet both must read 1.
    QCOMPARE(back->m_bSelected[0], 1);
    QCOMPARE(back->m_bSelected[1], 1);
    QCOMPARE(back->m_Pipe.m_szGasPipe, QString(kDiameterSign) + "15.88*1.0");
    QCOMPARE(back->m_Pipe.m_szLiquitPipe, QString(kDiameterSign) + "9.52*0.8");
    QCOMPARE(back->m_Pipe.m_nBowCount, 2);
    QCOMPARE(back->m_Pipe.m_nValveCount, 1);
    QCOMPARE(back->m_Pipe.m_nOilElbowCount, 3);
    QCOMPARE(back->m_Pipe.m_dbLength, 7.25);
    QCOMPARE(back->m_nWidth, 80);
}

void NetworkStorageTest::fittingsRoundTrip()
{
    // outdoor -> MS box -> distributor (slots 1 and 3 hold indoor units)
    auto* outdoor = new COutUnitMap;
    auto* box = new CMSMap;
    auto* distributor = new CMP4Map;
    auto* indoor0 = Indoor(0);
    auto* indoor1 = Indoor(1);
    outdoor->SetSlot(0, box);
    box->SetSlot(0, distributor);
    // Slots are counted from 0 in the code, so slots 1 and 3 of the comment above are indexes 0
    // and 2. The gap between them shows that units keep their slot and do not move up.
    distributor->SetSlot(0, indoor0);
    distributor->SetSlot(2, indoor1);
    box->m_szModel = QStringLiteral("MS01");
    distributor->m_szModel = QStringLiteral("HWN6-04");
    distributor->m_nCount = 3;
    // Empty slots have no entry in the list, so five nodes are saved although the distributor has
    // four slots.
    Network source{{outdoor, box, distributor, indoor0, indoor1}};

    CIDPEx file;
    SaveNetworkInto(file, source.nodes, Context());
    Network loaded;
    QVERIFY(LoadNetwork(ImageOf(file).Root(), Context(), loaded.nodes));
    QCOMPARE(loaded.nodes.size(), 5);
    auto* boxBack = dynamic_cast<CMSMap*>(loaded.nodes[1]);
    auto* distributorBack = dynamic_cast<CMP4Map*>(loaded.nodes[2]);
    QVERIFY(boxBack && distributorBack);
    QCOMPARE(boxBack->m_szModel, QStringLiteral("MS01"));
    QCOMPARE(distributorBack->m_szModel, QStringLiteral("HWN6-04"));
    QCOMPARE(distributorBack->m_nCount, 3);
    QCOMPARE(boxBack->GetSlot(0), distributorBack);
    QCOMPARE(distributorBack->GetSlot(0), loaded.nodes[3]);
    // An empty slot holds a node of kind kEmptySlotNode, not null, which is why its style can be
    // read directly.
    QCOMPARE(distributorBack->GetSlot(1)->m_nStyle, int(kEmptySlotNode));
    QCOMPARE(distributorBack->GetSlot(2), loaded.nodes[4]);
    QCOMPARE(distributorBack->GetSlot(3)->m_nStyle, int(kEmptySlotNode));
    QCOMPARE(loaded.nodes[4]->m_pParent, distributorBack);
}

void NetworkStorageTest::damagedNetworkKeepsWhatIsSound_data()
{
    // Edits of the saved joint tree, "node:key=value" separated by ";" ("count=n" sets the node
    // count); the nodes kept, by their place in the file; what the reader tells.
    QTest::addColumn<QString>("edits");
    QTest::addColumn<QList<int>>("kept");
    QTest::addColumn<QStringList>("told");
    // Valid rows are 0 to 3, so 4 is the first one refused. Only the unit at place 4 goes, and it
    // is told as node 5 because the texts count from 1.
    QTest::newRow("row index past the rows") << "4:InUnitIndex=4" << QList<int>{0, 1, 2, 3, 5}
                                             << QStringList{"Indoor units without their row, left out: 5"};
    QTest::newRow("no row index") << "5:InUnitIndex=-1" << QList<int>{0, 1, 2, 3, 4}
                                  << QStringList{"Indoor units without their row, left out: 6"};
    QTest::newRow("unknown kind of a unit") << "2:m_nStyle=9" << QList<int>{0, 1, 3, 4, 5}
                                            << QStringList{"Nodes of an unknown kind, left out: 3"};
    // Joint A is the only way from the outdoor unit to the rest. Nodes 2 to 5 are sound in
    // themselves but can no longer be reached, so they go too and are told apart from the unknown
    // node.
    QTest::newRow("unknown kind of the first joint")
        << "1:m_nStyle=12" << QList<int>{0}
        << QStringList{"Nodes of an unknown kind, left out: 2",
                       "Nodes not connected to the outdoor unit, left out: 3, 4, 5, 6"};
    // The bad link is dropped at joint A, told as 2. Its right link still holds indoor unit 0,
    // while joint B and its two units lose their way to the outdoor unit.
    QTest::newRow("link past the end") << "1:LEFT_EQUIPMENT=99" << QList<int>{0, 1, 2}
                                       << QStringList{"Damaged links dropped at nodes: 2",
                                                      "Nodes not connected to the outdoor unit, left out: 4, 5, 6"};
    // Place 0 is the root of the tree and may not become a child. The unit at place 5 loses the
    // link that was overwritten.
    QTest::newRow("link to the outdoor unit")
        << "3:LEFT_EQUIPMENT=0" << QList<int>{0, 1, 2, 3, 4}
        << QStringList{"Damaged links dropped at nodes: 4", "Nodes not connected to the outdoor unit, left out: 6"};
    // Joint B points to itself in place of the unit at 4, so that unit goes. The left link is
    // untouched and keeps the unit at 5.
    QTest::newRow("self link") << "3:RIGHT_EQUIPMENT=3" << QList<int>{0, 1, 2, 3, 5}
                               << QStringList{"Damaged links dropped at nodes: 4",
                                              "Nodes not connected to the outdoor unit, left out: 5"};
    // Joint A already holds the unit at place 2, so the second claim, made by joint B, is the one
    // dropped. The unit stays where it was.
    QTest::newRow("two parents") << "3:LEFT_EQUIPMENT=2" << QList<int>{0, 1, 2, 3, 4}
                                 << QStringList{"Damaged links dropped at nodes: 4",
                                                "Nodes not connected to the outdoor unit, left out: 6"};
    // The outdoor unit now points straight to place 2, while joint A points to joint B and joint B
    // back to joint A. Each node still has just one parent, so no link is told as damaged; the
    // ring goes because the outdoor unit does not reach it.
    QTest::newRow("cycle") << "0:NEXTEQUIPMENT=2;1:RIGHT_EQUIPMENT=-1;3:LEFT_EQUIPMENT=1" << QList<int>{0, 2}
                           << QStringList{"Nodes not connected to the outdoor unit, left out: 2, 4, 5, 6"};
    // Kind 2 is known, so one text is told. With the unknown kind 12 in the next row the node is
    // also listed among the unknown ones.
    QTest::newRow("first node not the outdoor unit")
        << "0:m_nStyle=2" << QList<int>{}
        << QStringList{"The first node is not the outdoor unit: the drawing was left out."};
    QTest::newRow("first node unknown") << "0:m_nStyle=12" << QList<int>{}
                                        << QStringList{"The first node is not the outdoor unit: the drawing was left out.",
                                                       "Nodes of an unknown kind, left out: 1"};
    // Six nodes are stored, so the seventh is told as missing and the six are kept.
    QTest::newRow("count past the nodes") << "count=7" << QList<int>{0, 1, 2, 3, 4, 5}
                                          << QStringList{"Nodes missing from the file: 7"};
}

void NetworkStorageTest::damagedNetworkKeepsWhatIsSound()
{
    QFETCH(QString, edits);
    QFETCH(QList<int>, kept);
    Network source{JointTree()};
    for (int i = 0; i < source.nodes.size(); ++i)
        source.nodes[i]->m_nTemp = i;
    CIDPEx file;
    SaveNetworkInto(file, source.nodes, Context());
    // In "1:LEFT_EQUIPMENT=99" the colon is at 1 and the equals sign at 16, so left(1) is the node
    // "1", mid(2, 14) the key and mid(17) the value. Edits may not contain spaces around the
    // separators.
    for (const QString& edit : edits.split(';')) {
        const int colon = edit.indexOf(':');
        const int equals = edit.indexOf('=');
        const int value = edit.mid(equals + 1).toInt();
        // An edit without a colon changes the value of EquipmentAr itself and leaves the nodes
        // below it as they are.
        if (colon < 0)
            file.SetInt(QStringLiteral("EquipmentAr"), value);
        else
            NodeHandle(file, edit.left(colon).toInt()).SetInt(edit.mid(colon + 1, equals - colon - 1), value);
    }

    Network loaded;
    loaded.nodes.append(new COutUnitMap);   // what was there before goes either way
    NetworkDamage damage;
    // Damage is no failure: the result is true even in the rows where the whole drawing is left
    // out and the list ends up empty.
    QVERIFY(LoadNetwork(ImageOf(file).Root(), Context(), loaded.nodes, &damage));
    QTEST(damage.Texts(), "told");
    // Dropped nodes shift the indexes of the loaded list, so the number saved in m_nTemp tells
    // which node of the file each one was.
    QList<int> places;
    for (const CEquipmentMap* node : std::as_const(loaded.nodes))
        places << node->m_nTemp;
    QCOMPARE(places, kept);
    // What is kept is a tree below the outdoor unit: each node in its parent's slot, every slot
    // holding a kept node or an empty one.
    for (const CEquipmentMap* node : std::as_const(loaded.nodes)) {
        // Compares two truths: the first node must have no parent and each other node must have
        // one. With an empty list the loop does not run, so first() is not called on it.
        QCOMPARE(node == loaded.nodes.first(), !node->m_pParent);
        if (node->m_pParent) {
            QVERIFY(loaded.nodes.contains(node->m_pParent));
            bool inSlot = false;
            // Checks the link from the other side: a parent pointer alone is not enough, since the
            // parent must also hold the node in one of its slots.
            for (int s = 0; s < node->m_pParent->SlotCount(); ++s)
                inSlot = inSlot || node->m_pParent->GetSlot(s) == node;
            QVERIFY(inSlot);
        }
        for (int s = 0; s < node->SlotCount(); ++s)
            QVERIFY(node->GetSlot(s)->m_nStyle == kEmptySlotNode || loaded.nodes.contains(node->GetSlot(s)));
    }
}

void NetworkStorageTest::unknownKindInTheMiddleKeepsLaterLinks()
{
    Network source{JointTree()};
    CIDPEx file;
    SaveNetworkInto(file, source.nodes, Context());
    // Place 2 lies before joint B and its units. Once it is dropped, joint B moves from 3 to 2 in
    // the loaded list, but the stored links 3, 4 and 5 must still be read as places in the file.
    NodeHandle(file, 2).SetInt(QStringLiteral("m_nStyle"), 9);

    Network loaded;
    QVERIFY(LoadNetwork(ImageOf(file).Root(), Context(), loaded.nodes));
    QCOMPARE(loaded.nodes.size(), 5);
    CEquipmentMap* jointA = loaded.nodes[1];
    QCOMPARE(jointA->GetSlot(CMP2Map::kRight)->m_nStyle, int(kEmptySlotNode));
    // Joint B is reached through the slot, not by list index, so the test depends on the link
    // having been resolved correctly.
    CEquipmentMap* jointB = jointA->GetSlot(CMP2Map::kLeft);
    QCOMPARE(jointB->m_nStyle, int(kTwoWayJointNode));
    QCOMPARE(static_cast<CInUnitMap*>(jointB->GetSlot(CMP2Map::kRight))->m_pUnit, FakeUnit(1));
    QCOMPARE(static_cast<CInUnitMap*>(jointB->GetSlot(CMP2Map::kLeft))->m_pUnit, FakeUnit(2));
}

void NetworkStorageTest::outdoorWithoutLinkTakesNextNode()
{
    Network source{JointTree()};
    CIDPEx file;
    SaveNetworkInto(file, source.nodes, Context());
    // With -1 there is no link from the outdoor unit. The reader must then take the node after it,
    // joint A, where otherwise all the others would be unconnected.
    NodeHandle(file, 0).SetInt(QStringLiteral("NEXTEQUIPMENT"), -1);
    Network loaded;
    QVERIFY(LoadNetwork(ImageOf(file).Root(), Context(), loaded.nodes));
    QCOMPARE(loaded.nodes.size(), 6);
    QCOMPARE(loaded.nodes[0]->GetSlot(0), loaded.nodes[1]);
}

void NetworkStorageTest::secondGasSizeOnlyForThreePipe()
{
    Network source{JointTree()};
    source.nodes[2]->m_Pipe.m_szGasPipe1 = QString(kDiameterSign) + "12.7";
    CIDPEx file;
    SaveNetworkInto(file, source.nodes, Context());
    QString stored;
    NodeHandle(file, 2).GetString(QStringLiteral("PIPE\\m_szGasPipe1"), stored);
    QCOMPARE(stored, QStringLiteral("@12.7"));
    // The escape takes exactly four hex digits, so the text is the letter U+0424 followed by
    // 15.88. The reader must turn this letter into kDiameterSign just as it does "@".
    NodeHandle(file, 2).SetString(QStringLiteral("PIPE\\m_szGasPipe"), QString::fromUtf8("\u042415.88"));

    NetworkContext context = Context();
    Network three;
    QVERIFY(LoadNetwork(ImageOf(file).Root(), context, three.nodes));
    QCOMPARE(three.nodes[2]->m_Pipe.m_szGasPipe1, QString(kDiameterSign) + "12.7");
    QCOMPARE(three.nodes[2]->m_Pipe.m_szGasPipe, QString(kDiameterSign) + "15.88");
    // The same file is read again, so the second size is dropped on reading and not on writing.
    // The first load shows that the flag is on unless it is cleared.
    context.keepSecondGasPipe = false;
    Network two;
    QVERIFY(LoadNetwork(ImageOf(file).Root(), context, two.nodes));
    QVERIFY(two.nodes[2]->m_Pipe.m_szGasPipe1.isEmpty());
}

void NetworkStorageTest::missingListIsEmptyNetwork()
{
    CIDPEx file;
    Network loaded;
    // A missing list counts as an empty network and gives true.
    QVERIFY(LoadNetwork(ImageOf(file).Root(), Context(), loaded.nodes));
    QVERIFY(loaded.nodes.isEmpty());
    file.SetInt(QStringLiteral("EquipmentAr"), 3);   // count without children
    QVERIFY(LoadNetwork(ImageOf(file).Root(), Context(), loaded.nodes));
    QVERIFY(loaded.nodes.isEmpty());
    // A negative count is the case that makes the load itself fail, unlike a count larger than the
    // nodes present.
    file.SetInt(QStringLiteral("EquipmentAr"), -5);
    QVERIFY(!LoadNetwork(ImageOf(file).Root(), Context(), loaded.nodes));
}

void NetworkStorageTest::nonFiniteNumbersKeepDefaults_data()
{
    QTest::addColumn<double>("stored");
    // Comparisons of NaN with a limit are false, so a check such as "below low or above high"
    // would let it pass; that is why it has a row of its own.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    QTest::newRow("minus infinite") << -std::numeric_limits<double>::infinity();
}

void NetworkStorageTest::nonFiniteNumbersKeepDefaults()
{
    QFETCH(double, stored);
    Network source{JointTree()};
    source.nodes[2]->m_Coordinate = {1, 2, 3};
    CIDPEx file;
    SaveNetworkInto(file, source.nodes, Context());
    // X is sound and must stay 4, while Y and Z fall back to 0: coordinates are judged one by one.
    NodeHandle(file, 2).SetPoint3(QStringLiteral("m_Coordinate"), 4, stored, stored);
    NodeHandle(file, 2).SetDouble(QStringLiteral("PIPE\\m_dbLength"), stored);
    Network loaded;
    NetworkDamage damage;
    QVERIFY(LoadNetwork(ImageOf(file).Root(), Context(), loaded.nodes, &damage));
    // Three numbers of the node are damaged, Y, Z and the length, but the node is named once.
    QCOMPARE(damage.Texts(), QStringList{"Damaged pipe lengths or positions replaced at nodes: 3"});
    const CEquipmentMap* back = loaded.nodes[2];
    QCOMPARE(back->m_Coordinate.x, 4.0);
    QCOMPARE(back->m_Coordinate.y, 0.0);
    QCOMPARE(back->m_Coordinate.z, 0.0);
    QCOMPARE(back->m_Pipe.m_dbLength, 3.0);
}

// Each number of a node stored wrongly typed, without its value or beyond what a network holds
// takes the value of a new node and is told at its node; the other numbers stay as stored.
void NetworkStorageTest::damagedStoredNumbersAreReplaced_data()
{
    QTest::addColumn<QString>("key");       // below the distributor's node, the third of the file
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("told");      // empty: nothing damaged
    QTest::addColumn<QString>("field");     // the field read back, and its value
    QTest::addColumn<double>("expected");
    // The damaged node is Equipment2, which the texts call 3.
    const QString numbers = "Damaged pipe lengths or positions replaced at nodes: 3";
    const QString fittings = "Damaged fitting counts replaced by 0 at nodes: 3";
    const QString count = "Damaged distributor unit counts replaced at nodes: 3";
    QTest::newRow("length as a text") << "PIPE\\m_dbLength" << StoredTextValue("12.5") << numbers << "length" << 3.0;
    QTest::newRow("length as a short text") << "PIPE\\m_dbLength" << StoredTextValue("7.5") << numbers << "length" << 3.0;
    // A number of another numeric type is the number it is, as for every real of the project.
    QTest::newRow("length as the integer 12") << "PIPE\\m_dbLength" << StoredIntValue(12) << "" << "length" << 12.0;
    // An integer is converted first and then held to the same limits as a real, so -1 is refused
    // where 12 was taken.
    QTest::newRow("length as the integer -1") << "PIPE\\m_dbLength" << StoredIntValue(-1) << numbers << "length" << 3.0;
    QTest::newRow("length without value") << "PIPE\\m_dbLength" << QByteArray() << numbers << "length" << 3.0;
    QTest::newRow("length -1 m") << "PIPE\\m_dbLength" << StoredRealValue(-1) << numbers << "length" << 3.0;
    // This row and the next enclose the upper limit: 10000 is still accepted, 20000 is replaced by
    // the 3.0 of a new node.
    QTest::newRow("length 20000 m") << "PIPE\\m_dbLength" << StoredRealValue(20000) << numbers << "length" << 3.0;
    QTest::newRow("length 10000 m") << "PIPE\\m_dbLength" << StoredRealValue(10000) << "" << "length" << 10000.0;
    // Heights may be negative, but not without limit: -1000 is kept, while 5000 and -5000 both
    // become 0.
    QTest::newRow("height 5000 m") << "m_Coordinate\\Z" << StoredRealValue(5000) << numbers << "z" << 0.0;
    QTest::newRow("height -5000 m") << "m_Coordinate\\Z" << StoredRealValue(-5000) << numbers << "z" << 0.0;
    QTest::newRow("height -1000 m") << "m_Coordinate\\Z" << StoredRealValue(-1000) << "" << "z" << -1000.0;
    QTest::newRow("height without value keeps x") << "m_Coordinate\\Z" << QByteArray() << numbers << "x" << 1.5;
    QTest::newRow("height without value keeps y") << "m_Coordinate\\Z" << QByteArray() << numbers << "y" << 2.5;
    QTest::newRow("bends -1") << "PIPE\\m_nBowCount" << StoredIntValue(-1) << fittings << "bends" << 0.0;
    // The limit lies between this row and the next: 1000 becomes 0 and 999 stays.
    QTest::newRow("valves 1000") << "PIPE\\m_nValveCount" << StoredIntValue(1000) << fittings << "valves" << 0.0;
    QTest::newRow("valves 999") << "PIPE\\m_nValveCount" << StoredIntValue(999) << "" << "valves" << 999.0;
    QTest::newRow("oil traps as a text") << "PIPE\\m_nOilElbowCount" << StoredTextValue("12") << fittings << "traps" << 0.0;
    // The replacement 2 follows from the slots in use: the test fills the first two, and the
    // source's own count is 4, so neither an untouched 4 nor the damaged number would match.
    QTest::newRow("unit count as a text") << "Count" << StoredTextValue("3") << count << "count" << 2.0;
    QTest::newRow("unit count 0") << "Count" << StoredIntValue(0) << count << "count" << 2.0;
    QTest::newRow("unit count 2^31-1") << "Count" << StoredIntValue(INT_MAX) << count << "count" << 2.0;
    // 1 is within the range and stays, although the second slot is in use: a valid count is not
    // corrected by the slots.
    QTest::newRow("unit count 1") << "Count" << StoredIntValue(1) << "" << "count" << 1.0;
}

void NetworkStorageTest::damagedStoredNumbersAreReplaced()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, value);
    QFETCH(QString, told);
    QFETCH(QString, field);
    QFETCH(double, expected);
    // outdoor -> MS box -> distributor (slots 1 and 2 hold indoor units)
    auto* outdoor = new COutUnitMap;
    auto* box = new CMSMap;
    auto* distributor = new CMP4Map;
    auto* indoor0 = Indoor(0);
    auto* indoor1 = Indoor(1);
    outdoor->SetSlot(0, box);
    box->SetSlot(0, distributor);
    distributor->SetSlot(0, indoor0);
    distributor->SetSlot(1, indoor1);
    distributor->m_nCount = 4;
    // These values differ from those of a new node, so a number that was wrongly replaced along
    // with its neighbour would show.
    distributor->m_Coordinate = {1.5, 2.5, 4.0};
    distributor->m_Pipe.m_dbLength = 8.0;
    distributor->m_Pipe.m_nBowCount = 2;
    distributor->m_Pipe.m_nValveCount = 1;
    distributor->m_Pipe.m_nOilElbowCount = 1;
    Network source{{outdoor, box, distributor, indoor0, indoor1}};
    CIDPEx file;
    SaveNetworkInto(file, source.nodes, Context());
    // Overwrites the stored bytes of one key after the save. An empty array leaves the key without
    // a value, and "m_Coordinate\\Z" reaches a single coordinate.
    NodeHandle(file, 2).SetData(key, value);
    Network loaded;
    NetworkDamage damage;
    QVERIFY(LoadNetwork(ImageOf(file).Root(), Context(), loaded.nodes, &damage));
    QCOMPARE(damage.Texts(), told.isEmpty() ? QStringList() : QStringList{told});
    QCOMPARE(loaded.nodes.size(), 5);
    const auto* back = static_cast<const CMP4Map*>(loaded.nodes[2]);
    // Integers are widened to double so that one column can hold all expectations. Names in the
    // field column must be among these keys, because value() returns 0.0 for a name it does not
    // find.
    const QMap<QString, double> read{{"length", back->m_Pipe.m_dbLength}, {"x", back->m_Coordinate.x},
                                     {"y", back->m_Coordinate.y},        {"z", back->m_Coordinate.z},
                                     {"bends", back->m_Pipe.m_nBowCount}, {"valves", back->m_Pipe.m_nValveCount},
                                     {"traps", back->m_Pipe.m_nOilElbowCount}, {"count", back->m_nCount}};
    QCOMPARE(read.value(field), expected);
}

// A place in the wiring drawing read from the file is written back, though no wiring box was
// made since: a project opened and saved unchanged keeps its bytes.
void NetworkStorageTest::storedPlaceInTheWiringDrawingIsKept()
{
    Network source{JointTree()};
    auto* outdoor = static_cast<COutUnitMap*>(source.nodes[0]);
    auto* indoor = static_cast<CInUnitMap*>(source.nodes[2]);
    outdoor->m_ElePoint = QPoint(35, 100);
    outdoor->m_bHasWiringBox = true;
    indoor->m_ElePoint = QPoint(240, 90);
    indoor->m_bHasWiringBox = true;
    CIDPEx file;
    SaveNetworkInto(file, source.nodes, Context());
    Network loaded;
    QVERIFY(LoadNetwork(ImageOf(file).Root(), Context(), loaded.nodes));
    // Opened and saved again without the wiring drawing being shown: the file does not change.
    CIDPEx again;
    // Saves the loaded nodes, not the source, so whatever the reader dropped or altered would show
    // in the bytes.
    SaveNetworkInto(again, loaded.nodes, Context());
    QCOMPARE(ImageOf(again).TakeFile(), ImageOf(file).TakeFile());
    QPoint place;
    QVERIFY(NodeHandle(again, 0).GetPoint(QStringLiteral("ELE_POINT"), place));
    QCOMPARE(place, QPoint(35, 100));
    QVERIFY(NodeHandle(again, 2).GetPoint(QStringLiteral("ELE_POINT"), place));
    QCOMPARE(place, QPoint(240, 90));
    // The unit at place 4 had no place in the drawing, and loading must not have given it one.
    QVERIFY(!NodeHandle(again, 4).GetNode(QStringLiteral("ELE_POINT")));
}

void NetworkStorageTest::sizesAreThoseOfTheKind()
{
    Network source{JointTree()};
    CIDPEx file;
    SaveNetworkInto(file, source.nodes, Context());
    for (int i = 0; i < source.nodes.size(); ++i) {
        // Both numbers are impossible sizes, yet they fit an int. The sizes expected below, such
        // as 56 by 66 for the outdoor unit, show that the reader takes them from the kind of the
        // node.
        NodeHandle(file, i).SetInt(QStringLiteral("m_nWidth"), -40);
        NodeHandle(file, i).SetInt(QStringLiteral("m_nHeight"), 1 << 30);
    }
    Network loaded;
    QVERIFY(LoadNetwork(ImageOf(file).Root(), Context(), loaded.nodes));
    QCOMPARE(loaded.nodes[0]->m_nWidth, 56);
    QCOMPARE(loaded.nodes[0]->m_nHeight, 66);
    QCOMPARE(loaded.nodes[1]->m_nWidth, 50);
    QCOMPARE(loaded.nodes[2]->m_nHeight, 36);
}

void NetworkStorageTest::fourWayCountOutsideRange_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QList<int>>("occupied");   // slots holding indoor units
    QTest::addColumn<int>("count");
    // A count outside 1 to 4 becomes the highest occupied slot: indexes 0 and 2 are in use, so the
    // result is 2 + 1 = 3.
    QTest::newRow("0, slots 1 and 3") << 0 << QList<int>{0, 2} << 3;
    QTest::newRow("7, slot 4") << 7 << QList<int>{3} << 4;
    // With no slot in use the count still becomes 1, not 0.
    QTest::newRow("-2, nothing below") << -2 << QList<int>{} << 1;
    // 2 is a valid count and stays, even though the unit sits in slot 4.
    QTest::newRow("2 stays, slot 4") << 2 << QList<int>{3} << 2;
}

void NetworkStorageTest::fourWayCountOutsideRange()
{
    QFETCH(int, stored);
    QFETCH(QList<int>, occupied);
    auto* outdoor = new COutUnitMap;
    auto* distributor = new CMP4Map;
    outdoor->SetSlot(0, distributor);
    Network source{{outdoor, distributor}};
    for (int i = 0; i < occupied.size(); ++i) {
        CInUnitMap* unit = Indoor(i);
        distributor->SetSlot(occupied[i], unit);
        // Appended after the distributor, so the loaded distributor is at index 1 in each row. The
        // Network owns the units from here on.
        source.nodes.append(unit);
    }
    distributor->m_nCount = stored;
    CIDPEx file;
    SaveNetworkInto(file, source.nodes, Context());
    Network loaded;
    QVERIFY(LoadNetwork(ImageOf(file).Root(), Context(), loaded.nodes));
    QTEST(static_cast<CMP4Map*>(loaded.nodes[1])->m_nCount, "count");
}

// Runs without a GUI application. The moc file is included because the class with Q_OBJECT is
// defined in this source file.
QTEST_GUILESS_MAIN(NetworkStorageTest)
#include "tst_NetworkStorage.moc"
