// The automatic layout: node places, symbols, pipe routes, distributor slots and the column of
// indoor units.
#include "PipingEditorFixture.h"

#include "model/network/NetworkNodes.h"
#include "model/systems/SystemFocus.h"
#include "model/systems/UnitSystem.h"
#include "piping/EquipmentEntity.h"
#include "piping/PipeLineEntity.h"

#include <QTest>

namespace {
// Linear search by node; nullptr when no pipe leads to it. The callers below use the result at
// once, so a test that asks for a pipe must first have a layout that drew it.
const CPipeLineEntity* PipeTo(const CDrawEquipmentEditor& editor, const CEquipmentMap* node)
{
    for (const CPipeLineEntity* line : editor.GetPipeLines())
        if (line->GetNode() == node)
            return line;
    return nullptr;
}

// That many units below the slot: a joint with one unit on its upper branch and the rest of the
// chain on its lower one, down to a joint of two units.
void HangChain(PipingFixture& f, CEquipmentMap* parent, int slot, int units)
{
    // Each pass hangs one joint and one unit, then moves into that joint's lower slot. With units
    // = 4 it makes three joints and three units, and the fourth unit goes in after the loop. With
    // units = 1 the loop is skipped and the unit hangs straight from the given slot.
    for (; units > 1; --units) {
        CMP2Map* joint = f.AddJoint(parent, slot);
        f.AddUnit(joint, CMP2Map::kRight);
        parent = joint;
        slot = CMP2Map::kLeft;
    }
    f.AddUnit(parent, slot);
}

// That many units below the slot through a balanced tree of joints, the smaller half upper.
void HangBalanced(PipingFixture& f, CEquipmentMap* parent, int slot, int units)
{
    // Ends the recursion, so units must be at least 1: halving zero gives zero again and would
    // never get here.
    if (units == 1) {
        f.AddUnit(parent, slot);
        return;
    }
    CMP2Map* joint = f.AddJoint(parent, slot);
    HangBalanced(f, joint, CMP2Map::kRight, units / 2);
    // The subtraction keeps the odd unit that the integer division drops: 7 units split into 3
    // above and 4 below, and the 3 into 1 and 2.
    HangBalanced(f, joint, CMP2Map::kLeft, units - units / 2);
}

// Whether a pipe to the child leaves its parent at the outlet for the child's slot: a joint's right
// point or the start of its lower branch, an outdoor unit's bottom point, or a distributor's
// bottom edge.
bool LeavesParentAtOutlet(QPoint first, const CEquipmentMap* parent, const CEquipmentMap* child)
{
    const QPoint r = parent->m_RightPt;
    switch (parent->m_nStyle) {
    case kOutUnitNode:
        return first == parent->m_BottomPt;
    // Each slot of a distributor has its own outlet x, so only the edge is checked: the point lies
    // at the bottom's height, strictly between the left and right points.
    case kFourWayNode:
        return first.y() == parent->m_BottomPt.y() && first.x() > parent->m_LeftPt.x() && first.x() < r.x();
    default:
        // The slot is found by comparing pointers. A child in the lower slot starts 9 below the
        // right point, the same offset that jointBranches expects; a child in the upper slot
        // starts at the right point itself.
        return first == (parent->GetSlot(CMP2Map::kLeft) == child ? QPoint(r.x(), r.y() + 9) : r);
    }
}

// No two symbols overlap; every pipe runs across and down from its parent's outlet to its node's
// left point, touching no symbol but those two.
void CheckDrawingIsClean(const PipingEditorFixture& f)
{
    // The boxes are gathered once, since both the symbol check and the pipe check need them. A
    // failed check in here returns from this helper only, so the tests call it as their last step.
    QList<QPair<const CEquipmentMap*, QRect>> symbols;
    for (const CEquipmentMap* node : std::as_const(f.system->m_arEquipment)) {
        const DrawRect r = f.SymbolOf(node)->GetRect();
        // DrawRect's right and bottom lie just outside the symbol, while a QRect built from two
        // points includes both. Without the - 1, two symbols that merely share an edge would count
        // as overlapping. A symbol of (50, 47) to (106, 113) becomes x 50 to 105 and y 47 to 112.
        symbols.append({node, QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1))});
    }
    for (int i = 0; i < symbols.size(); ++i)
        for (int j = i + 1; j < symbols.size(); ++j)
            QVERIFY2(!symbols.at(i).second.intersects(symbols.at(j).second),
                     qPrintable(QStringLiteral("symbols of nodes %1 and %2 overlap")
                                    .arg(symbols.at(i).first->m_nNo).arg(symbols.at(j).first->m_nNo)));
    // One pipe for every node but the outdoor unit, which has no parent. An empty slot has a
    // symbol and a pipe without being in m_arEquipment, so this count holds only for a drawing
    // whose slots in use are all filled.
    QCOMPARE(f.editor.GetPipeLines().size(), f.system->m_arEquipment.size() - 1);
    for (const CPipeLineEntity* line : f.editor.GetPipeLines()) {
        const CEquipmentMap* node = line->GetNode();
        const QList<QPoint> points = line->GetPoints();
        QVERIFY(LeavesParentAtOutlet(points.first(), node->m_pParent, node));
        QCOMPARE(points.last(), node->m_LeftPt);
        for (int i = 1; i < points.size(); ++i) {
            const QPoint a = points.at(i - 1);
            const QPoint b = points.at(i);
            // A segment of no length passes too; a path may repeat its last point, as the one in
            // outdoorUnitAndEmptySlot does.
            QVERIFY(a.x() == b.x() || a.y() == b.y());
            // A segment may run up or to the left; normalizing orders its corners so that the
            // intersection test works in either direction.
            const QRect segment = QRect(a, b).normalized();
            for (const auto& [other, box] : symbols)
                if (other != node && other != node->m_pParent)
                    QVERIFY2(!segment.intersects(box),
                             qPrintable(QStringLiteral("the pipe to node %1 crosses node %2").arg(node->m_nNo).arg(other->m_nNo)));
        }
    }
}
} // namespace

// Qt Test runs the slots in the order declared here and feeds each test from the _data slot of the
// same name. Every test builds its own fixture, so none relies on a drawing left by another.
class PipingLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void newSystemGetsItsOutdoorUnit();
    void outdoorUnitAndEmptySlot();
    void jointBranches_data();
    void jointBranches();
    void distributorSlotsInUse();
    void unusedDistributorSlotsLoseTheirUnits();
    void unitsInOneColumn();
    void unitWithoutModelStopsTheLayout();
    void layoutKeepsSymbolsAndRebuildsPipes();
    void findEntityAtIsStrict();
    void selectionForgetsRemovedSymbols();
    void nodesRemovedByTheModelLoseTheirSymbols();
    void deletedSystemTakesItsDrawing();
    void chainGrowsDownOnly_data();
    void chainGrowsDownOnly();
    void balancedTreeStepsRight_data();
    void balancedTreeStepsRight();
};

void PipingLayoutTest::newSystemGetsItsOutdoorUnit()
{
    PipingEditorFixture f;
    // With no nodes left, SetCurrentSystem has to make the outdoor unit itself. The test then
    // takes the node from m_arEquipment, because the fixture's own pointer was set before the
    // deletion.
    f.system->DeleteAllEquipmentMaps();
    f.editor.SetCurrentSystem(f.system);
    QCOMPARE(f.system->m_arEquipment.size(), 1);
    auto* outdoor = dynamic_cast<COutUnitMap*>(f.system->m_arEquipment.first());
    QVERIFY(outdoor);
    // The node points at the system's own outdoor unit record, not at a copy, so a change to one
    // shows in the other.
    QCOMPARE(outdoor->m_pUnit, &f.system->m_OutUnit);
    // "VRF" gives the style 2.
    QCOMPARE(f.system->m_nSystemStyle, 2);
    QVERIFY(outdoor->m_szFileName.endsWith(QStringLiteral("/bmp/ou.bmp")));
    QVERIFY(f.SymbolOf(outdoor));
    // The empty slot has a symbol although m_arEquipment holds one node only: empty slots are
    // drawn but not listed there.
    QVERIFY(f.SymbolOf(outdoor->GetSlot(COutUnitMap::kNext)));
}

void PipingLayoutTest::outdoorUnitAndEmptySlot()
{
    PipingEditorFixture f;
    f.editor.SetCurrentSystem(f.system);
    QCOMPARE(f.outdoor->m_LeftPt, QPoint(50, 80));
    QCOMPARE(f.outdoor->m_BottomPt, QPoint(78, 113));
    const CEquipmentMap* slot = f.outdoor->GetSlot(COutUnitMap::kNext);
    // The slot lies 90 to the right of the bottom point and 40 below it: 78 + 90 = 168 and 113 +
    // 40 = 153.
    QCOMPARE(slot->m_LeftPt, QPoint(168, 153));
    QCOMPARE(f.SymbolOf(slot)->m_nKind, -1);
    QCOMPARE(f.editor.GetPipeLines().size(), 1);
    // Down 40 from the bottom point, then 90 across to the slot. The end point comes twice, and
    // the list comparison counts both.
    QCOMPARE(PipeTo(f.editor, slot)->GetPoints(), (QList<QPoint>{{78, 113}, {78, 153}, {168, 153}, {168, 153}}));
    // The left point gives the rectangle's left edge and the bottom point its bottom edge; x = 78
    // is the middle between 50 and 106.
    QCOMPARE(f.SymbolOf(f.outdoor)->GetRect(), (DrawRect{50, 47, 106, 113}));
}

void PipingLayoutTest::jointBranches_data()
{
    QTest::addColumn<bool>("nested");
    QTest::addColumn<int>("drop");
    QTest::newRow("a unit on the right") << false << 69;
    // A second unit on the upper branch pushes the lower branch 84 further down, from 69 to 153.
    QTest::newRow("a joint of two units on the right") << true << 153;
}

void PipingLayoutTest::jointBranches()
{
    QFETCH(bool, nested);
    QFETCH(int, drop);
    PipingEditorFixture f;
    CMP2Map* joint = f.AddJoint(f.outdoor, COutUnitMap::kNext);
    if (nested) {
        CMP2Map* inner = f.AddJoint(joint, CMP2Map::kRight);
        f.AddUnit(inner, CMP2Map::kRight);
        f.AddUnit(inner, CMP2Map::kLeft);
    } else {
        f.AddUnit(joint, CMP2Map::kRight);
    }
    CInUnitMap* left = f.AddUnit(joint, CMP2Map::kLeft);
    f.editor.SetCurrentSystem(f.system);
    // Read after SetCurrentSystem, since the layout sets the points; the expected places below are
    // all relative to this one.
    const QPoint r = joint->m_RightPt;
    QCOMPARE(joint->m_LeftPt, QPoint(168, 153));
    QCOMPARE(left->m_LeftPt, QPoint(r.x() + 120, r.y() + drop));
    // From 9 below the right point the pipe goes 15 across, down to the lower unit's height, then
    // across to its left point. With a drop of 69 the vertical part is 60 long.
    QCOMPARE(PipeTo(f.editor, left)->GetPoints(),
             (QList<QPoint>{{r.x(), r.y() + 9}, {r.x() + 15, r.y() + 9}, {r.x() + 15, r.y() + drop},
                            {r.x() + 120, r.y() + drop}}));
    const CEquipmentMap* right = joint->GetSlot(CMP2Map::kRight);
    // The upper branch stays level with the joint's right point, so two points are enough, whether
    // a unit or a joint hangs there.
    QCOMPARE(PipeTo(f.editor, right)->GetPoints(), (QList<QPoint>{r, {r.x() + 120, r.y()}}));
}

void PipingLayoutTest::distributorSlotsInUse()
{
    PipingEditorFixture f;
    CMP4Map* distributor = f.AddDistributor(f.outdoor, COutUnitMap::kNext, 2);
    f.editor.SetCurrentSystem(f.system);
    const QPoint b = distributor->m_BottomPt;
    // Slots at B.x + 85, at B.y + 30, 90, 150 and 210.
    for (int s = 0; s < 4; ++s)
        QCOMPARE(distributor->GetSlot(s)->m_LeftPt, QPoint(b.x() + 85, b.y() + 30 + 60 * s));
    QVERIFY(f.SymbolOf(distributor->GetSlot(0)));
    QVERIFY(f.SymbolOf(distributor->GetSlot(1)));
    // The distributor was added with a count of 2. Slots 2 and 3 still get their places, as the
    // loop above checks, but neither a symbol nor a pipe.
    QVERIFY(!f.SymbolOf(distributor->GetSlot(2)));
    QVERIFY(!f.SymbolOf(distributor->GetSlot(3)));
    // The outdoor unit's pipe and two outlets.
    QCOMPARE(f.editor.GetPipeLines().size(), 3);
    QCOMPARE(PipeTo(f.editor, distributor->GetSlot(0))->GetPoints(),
             (QList<QPoint>{{b.x() + 15, b.y()}, {b.x() + 15, b.y() + 30}, {b.x() + 85, b.y() + 30}}));
    // Slot 1 leaves at x + 5, left of slot 0's x + 15. Its longer drop therefore passes to the
    // left of slot 0's run across at y + 30 and does not cross it.
    QCOMPARE(PipeTo(f.editor, distributor->GetSlot(1))->GetPoints(),
             (QList<QPoint>{{b.x() + 5, b.y()}, {b.x() + 5, b.y() + 90}, {b.x() + 85, b.y() + 90}}));
}

void PipingLayoutTest::unusedDistributorSlotsLoseTheirUnits()
{
    PipingEditorFixture f;
    CMP2Map* joint = f.AddJoint(f.outdoor, COutUnitMap::kNext);
    CMP4Map* distributor = f.AddDistributor(joint, CMP2Map::kRight, 4);
    for (int s = 0; s < 4; ++s)
        f.AddUnit(distributor, s);
    CInUnitMap* after = f.AddUnit(joint, CMP2Map::kLeft);
    f.SetDrawingDirectly(true);
    f.editor.SetCurrentSystem(f.system);
    // One row for each unit: four on the distributor and one on the joint's lower branch.
    QCOMPARE(f.project.m_RowList.size(), 5);

    // Lowering the count does not touch the units by itself; the next layout empties the slots
    // beyond it.
    distributor->m_nCount = 2;
    f.editor.LayoutSystem();
    // A slot out of use holds an empty-slot node, not a null pointer, so GetSlot can still be
    // followed.
    QCOMPARE(distributor->GetSlot(2)->m_nStyle, int(kEmptySlotNode));
    QCOMPARE(distributor->GetSlot(3)->m_nStyle, int(kEmptySlotNode));
    QCOMPARE(f.system->CountIndoorUnits(), 3);
    // Their rows went with them while drawing directly.
    QCOMPARE(f.project.m_RowList.size(), 3);
    // No node was skipped: every node kept its symbol, and every symbol shows a node of the drawing.
    for (const CEquipmentMap* node : std::as_const(f.system->m_arEquipment))
        QVERIFY(f.SymbolOf(node));
    QVERIFY(f.SymbolOf(after));
    // Six symbols: the outdoor unit, the joint, the distributor and three units. The two slots out
    // of use add none, and what remains are pipes.
    QCOMPARE(f.editor.GetContainer()->GetCount(), 6 + int(f.editor.GetPipeLines().size()));
}

void PipingLayoutTest::unitsInOneColumn()
{
    PipingEditorFixture f;
    // Set before the first layout, so that the column has to be right without a second pass.
    f.project.m_nDrawMode = 1;
    CMP2Map* joint = f.AddJoint(f.outdoor, COutUnitMap::kNext);
    CMP2Map* inner = f.AddJoint(joint, CMP2Map::kRight);
    CInUnitMap* a = f.AddUnit(inner, CMP2Map::kRight);
    CInUnitMap* b = f.AddUnit(inner, CMP2Map::kLeft);
    CInUnitMap* c = f.AddUnit(joint, CMP2Map::kLeft);
    f.editor.SetCurrentSystem(f.system);
    // The rightmost unit's x, on the first layout already.
    const int column = inner->m_RightPt.x() + 120;
    QCOMPARE(a->m_LeftPt.x(), column);
    QCOMPARE(b->m_LeftPt.x(), column);
    QCOMPARE(c->m_LeftPt.x(), column);
    // The pipe has to end at the aligned place, so its route must be made after the unit has been
    // moved into the column.
    QCOMPARE(PipeTo(f.editor, c)->GetPoints().last(), c->m_LeftPt);
    f.project.m_nDrawMode = 0;
    f.editor.LayoutSystem();
    // Without the column the unit is back one step right of its own joint: each layout works the
    // place out anew and keeps nothing of the aligned x.
    QCOMPARE(c->m_LeftPt.x(), joint->m_RightPt.x() + 120);
}

void PipingLayoutTest::unitWithoutModelStopsTheLayout()
{
    PipingEditorFixture f;
    CMP2Map* joint = f.AddJoint(f.outdoor, COutUnitMap::kNext);
    CInUnitMap* right = f.AddUnit(joint, CMP2Map::kRight);
    // The node stays in the tree but has no unit behind it.
    right->m_pUnit = nullptr;
    f.AddUnit(joint, CMP2Map::kLeft);
    f.editor.SetCurrentSystem(f.system);
    QVERIFY(f.SymbolOf(joint));
    QVERIFY(!f.SymbolOf(right));
    // Not even the joint, which has its symbol, gets a pipe: a layout that stops leaves the
    // drawing without any.
    QVERIFY(f.editor.GetPipeLines().isEmpty());
}

void PipingLayoutTest::layoutKeepsSymbolsAndRebuildsPipes()
{
    PipingEditorFixture f;
    f.BuildTwoUnitTree();
    f.editor.SetCurrentSystem(f.system);
    const CEquipmentEntity* symbol = f.SymbolOf(f.right);
    const int entities = f.editor.GetContainer()->GetCount();
    f.editor.LayoutSystem();
    // The pointers are compared, so a new symbol for the same node would fail. Keeping the object
    // lets a selection outlive a layout.
    QCOMPARE(f.SymbolOf(f.right), symbol);
    QCOMPARE(f.editor.GetContainer()->GetCount(), entities);
    // Three pipes, to the joint and its two units: the second layout replaced the first one's
    // pipes and did not add to them.
    QCOMPARE(f.editor.GetPipeLines().size(), 3);
    // Numbers come from the layout.
    QCOMPARE(f.joint->m_nNo, 1);
    QVERIFY(f.right->m_Pipe.m_nPipeNo > 0);
    // The framework keeps no snapshots of a drawing it rebuilds.
    QCOMPARE(f.editor.GetContainer()->GetSnapshotCount(), 0);
}

void PipingLayoutTest::findEntityAtIsStrict()
{
    PipingEditorFixture f;
    f.editor.SetCurrentSystem(f.system);
    // The outdoor symbol spans (50, 47) to (106, 113).
    QCOMPARE(f.editor.FindEntityAt(QPoint(51, 48)), static_cast<CEntity*>(f.SymbolOf(f.outdoor)));
    // The left edge, x = 50, is already outside the symbol, while (51, 48) is inside. The next
    // check does the same for the bottom edge at y = 113.
    QCOMPARE(f.editor.FindEntityAt(QPoint(50, 60)), nullptr);
    QCOMPARE(f.editor.FindEntityAt(QPoint(80, 113)), nullptr);
    QCOMPARE(f.editor.FindEntityAt(QPoint(500, 500)), nullptr);
}

void PipingLayoutTest::selectionForgetsRemovedSymbols()
{
    PipingEditorFixture f;
    CMP4Map* distributor = f.AddDistributor(f.outdoor, COutUnitMap::kNext, 4);
    f.editor.SetCurrentSystem(f.system);
    f.Select(distributor->GetSlot(3));
    QVERIFY(f.editor.GetSelected());
    // Takes the selected slot out of use without telling the editor; the layout then removes its
    // symbol, and the selection has to go with it.
    distributor->m_nCount = 2;
    f.editor.LayoutSystem();
    QCOMPARE(f.editor.GetSelected(), nullptr);
    QCOMPARE(f.editor.GetSelectedEntity(), nullptr);
}

void PipingLayoutTest::nodesRemovedByTheModelLoseTheirSymbols()
{
    PipingEditorFixture f;
    f.BuildTwoUnitTree();
    f.editor.SetCurrentSystem(f.system);
    f.Select(f.right);
    // Kept as keys for the lookups after the removal. The nodes are gone by then, so these
    // pointers may be compared but not followed.
    const CEquipmentMap* joint = f.joint;
    const CEquipmentMap* right = f.right;
    // Removed without the editor: no symbol or pipe line may keep pointing at the nodes.
    f.system->RemoveEquipmentTree(f.joint);
    QCOMPARE(f.editor.GetSymbol(joint), nullptr);
    QCOMPARE(f.editor.GetSymbol(right), nullptr);
    QVERIFY(f.editor.GetPipeLines().isEmpty());
    QCOMPARE(f.editor.GetSelected(), nullptr);
    // Only the outdoor unit's symbol is left, and that before any new layout: the removal itself
    // clears the symbols, the pipes and the selection.
    QCOMPARE(f.editor.GetContainer()->GetCount(), 1);
    f.editor.LayoutSystem();
    // The outdoor unit, the new empty slot and the pipe between them.
    QVERIFY(f.SymbolOf(f.outdoor->GetSlot(COutUnitMap::kNext)));
    QCOMPARE(f.editor.GetContainer()->GetCount(), 3);
}

void PipingLayoutTest::deletedSystemTakesItsDrawing()
{
    PipingEditorFixture f;
    f.BuildTwoUnitTree();
    f.editor.SetCurrentSystem(f.system);
    const int entities = f.editor.GetContainer()->GetCount();
    // A system the editor does not show: forgetting it must leave the current system and its
    // drawing as they are.
    CUnitSystem other(0);
    GetSystemFocus().ForgetSystem(&other);
    QCOMPARE(f.editor.GetCurrentSystem(), f.system);
    QCOMPARE(f.editor.GetContainer()->GetCount(), entities);
    GetSystemFocus().ForgetSystem(f.system);
    QCOMPARE(f.editor.GetCurrentSystem(), nullptr);
    QCOMPARE(f.editor.GetContainer()->GetCount(), 0);
}

void PipingLayoutTest::chainGrowsDownOnly_data()
{
    QTest::addColumn<bool>("distributors");
    QTest::newRow("a unit at every joint") << false;
    QTest::newRow("every eighth unit starting a distributor") << true;
}

void PipingLayoutTest::chainGrowsDownOnly()
{
    QFETCH(bool, distributors);
    // Builds, lays out and measures in one step, in a fixture of its own for each size, so the
    // 16-unit extent is taken before the larger system becomes current.
    const auto drawn = [&](PipingEditorFixture& f, int units) {
        if (distributors)
            f.BuildUnits(units);
        else
            HangChain(f, f.outdoor, COutUnitMap::kNext, units);
        f.editor.SetCurrentSystem(f.system);
        return f.editor.GetDrawingExtent();
    };
    PipingEditorFixture small;
    PipingEditorFixture large;
    const QPointF sixteen = drawn(small, 16);
    const QPointF sixtyFour = drawn(large, 64);
    // Four times the units: four times the height at most, and not a unit wider.
    QVERIFY2(sixtyFour.y() <= 4 * sixteen.y(), qPrintable(QStringLiteral("%1 against %2").arg(sixtyFour.y()).arg(sixteen.y())));
    QVERIFY2(sixtyFour.x() <= sixteen.x(), qPrintable(QStringLiteral("%1 against %2").arg(sixtyFour.x()).arg(sixteen.x())));
    CheckDrawingIsClean(large);
}

void PipingLayoutTest::balancedTreeStepsRight_data()
{
    QTest::addColumn<int>("units");
    // The rows differ in how the halves fall: 3 gives 1 and 2, 7 gives 3 and 4, 12 stays even
    // until its threes, and 64 halves evenly down to single units.
    QTest::newRow("3 units") << 3;
    QTest::newRow("7 units") << 7;
    QTest::newRow("12 units") << 12;
    QTest::newRow("64 units") << 64;
}

void PipingLayoutTest::balancedTreeStepsRight()
{
    QFETCH(int, units);
    PipingEditorFixture f;
    HangBalanced(f, f.outdoor, COutUnitMap::kNext, units);
    f.editor.SetCurrentSystem(f.system);
    // Both branches of every joint a step to its right, however uneven its halves.
    for (const CEquipmentMap* node : std::as_const(f.system->m_arEquipment)) {
        if (node->m_nStyle != kTwoWayJointNode)
            continue;
        // With 3 units the upper slot holds a unit and the lower one a joint, yet both left points
        // must have the same x.
        for (int slot : {CMP2Map::kRight, CMP2Map::kLeft})
            QCOMPARE(node->GetSlot(slot)->m_LeftPt.x(), node->m_RightPt.x() + 120);
    }
    CheckDrawingIsClean(f);
}

QTEST_MAIN(PipingLayoutTest)
#include "tst_PipingLayout.moc"
