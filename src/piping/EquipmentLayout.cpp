// The automatic layout of the piping drawing: placing the nodes, showing their symbols and
// routing the pipes.
#include "piping/DrawEquipmentEditor.h"

#include "diagram/Container.h"
#include "model/network/NetworkNodes.h"
#include "model/network/PipeNetwork.h"
#include "model/project/Project.h"
#include "model/systems/UnitSystem.h"
#include "piping/EquipmentSymbols.h"
#include "piping/NetworkEdits.h"
#include "piping/PipeLabelRoom.h"
#include "piping/PipeLineEntity.h"

#include <QHash>

#include <vector>

namespace {
constexpr QPoint kOutdoorPosition(50, 80);
constexpr int kStep = 120;
// The outdoor unit's child lies this far right of its bottom point.
constexpr int kOutdoorStep = 90;
// A joint's lower branch leaves its right point down this far right of it.
constexpr int kLowerBranchOffset = 15;
// A lower joint stacked under its joint lies this much further down than a branch would, so the
// pipe across to it has room for its label between the two joints' captions; it goes across this
// far above the lower joint and comes down a trunk this far left of the column, or further when
// its label needs a longer run.
constexpr int kStackedExtraDrop = 20;
constexpr int kStackedCrossingRise = 43;
constexpr int kStackedTrunkOffset = 15;
// Room right of and below the symbols for their captions.
constexpr QSize kPaperRoom(140, 40);

// The first row of a joint's left branch lies this far below its right point, by the rows its
// right branch takes.
int LeftBranchDrop(int rightRows)
{
    return rightRows == 1 ? 69 : 72 * rightRows + 9;
}

// The drawing rows each subtree takes, counted once per layout: a joint needs both its branches'
// rows, and counting them afresh at every joint of a long chain would cost the chain's square.
class CRowCount {
public:
    int Of(const CEquipmentMap* node)
    {
        if (!node)
            return 1;
        if (const auto known = m_Rows.constFind(node); known != m_Rows.cend())
            return *known;
        const int rows = Count(node);
        m_Rows.insert(node, rows);
        return rows;
    }

private:
    int Count(const CEquipmentMap* node)
    {
        switch (node->m_nStyle) {
        case kTwoWayJointNode:
            return Of(node->GetSlot(CMP2Map::kRight)) + Of(node->GetSlot(CMP2Map::kLeft));
        case kMSBoxNode: {
            // Below an MS box only units, slots, joints and further boxes take rows.
            const CEquipmentMap* child = node->GetSlot(CMSMap::kNext);
            return child && child->m_nStyle == kFourWayNode ? 0 : Of(child);
        }
        case kFourWayNode:
            return 4;
        case kInUnitNode:
        case kEmptySlotNode:
            return 1;
        default:
            return 0;
        }
    }

    QHash<const CEquipmentMap*, int> m_Rows;
};

// Whether the joint's lower joint stands in the joint's own column rather than a step to the
// right: so when the lower branch takes more than twice the upper branch's rows, which a chain of
// joints does and a balanced tree never does. Stepped right at every joint, a chain would grow
// across as far as down, its area with the square of its units.
bool StacksLowerJoint(const CEquipmentMap* joint, CRowCount& rows)
{
    const CEquipmentMap* lower = joint->GetSlot(CMP2Map::kLeft);
    return lower && lower->m_nStyle == kTwoWayJointNode
           && rows.Of(lower) > 2 * rows.Of(joint->GetSlot(CMP2Map::kRight));
}

// The pipes' segments by the square cells of the drawing they touch, so that a box is checked
// against the pipes near it only: checked against every pipe, each fitting's captions would cost
// the whole drawing, and a large drawing's captions its square.
class CPipeSegmentGrid {
public:
    explicit CPipeSegmentGrid(const QList<CPipeLineEntity*>& lines)
    {
        for (const CPipeLineEntity* line : lines) {
            const QList<QPoint>& points = line->GetPoints();
            // Drawn 2 pixels wide (zoom 1); the layout's pipes run across and down, so each
            // segment's bounds are the segment.
            for (int i = 1; i < points.size(); ++i) {
                const QRect segment = QRect(points.at(i - 1), points.at(i)).normalized().adjusted(-1, -1, 1, 1);
                ForEachCell(segment, [&](quint64 cell) { m_Cells[cell].append(segment); });
            }
        }
    }

    // Whether a pipe touches the box.
    bool Crosses(const QRect& box) const
    {
        bool crosses = false;
        ForEachCell(box, [&](quint64 cell) {
            const auto found = m_Cells.constFind(cell);
            if (found == m_Cells.cend())
                return;
            for (const QRect& segment : *found)
                crosses = crosses || segment.intersects(box);
        });
        return crosses;
    }

private:
    static constexpr int kCell = 128;

    static int CellOf(int v) { return v >= 0 ? v / kCell : -((kCell - 1 - v) / kCell); }

    template <typename Visit>
    static void ForEachCell(const QRect& box, Visit&& visit)
    {
        for (int y = CellOf(box.top()); y <= CellOf(box.bottom()); ++y)
            for (int x = CellOf(box.left()); x <= CellOf(box.right()); ++x)
                visit(quint64(quint32(x)) << 32 | quint32(y));
    }

    QHash<quint64, QList<QRect>> m_Cells;
};

// The symbol kind that shows the node's kind.
int EntityKindOf(const CEquipmentMap* node)
{
    return node->m_nStyle == kMSBoxNode ? kEntityMSBox : node->m_nStyle;
}

bool IsFitting(const CEquipmentMap* node)
{
    return node && (node->m_nStyle == kTwoWayJointNode || node->m_nStyle == kFourWayNode
                    || node->m_nStyle == kMSBoxNode);
}

bool DrawsInOneColumn()
{
    const CProject* project = GetCurrentProject();
    return project && project->m_nDrawMode == 1;
}

// The distributor's slot offsets from its bottom point: x of the outlet, and the slot's left
// point, for slot 0 to 3.
struct Outlet {
    int outletX;
    QPoint slot;
};
Outlet DistributorOutlet(const CEquipmentMap* distributor, int slot)
{
    const int a = (distributor->m_RightPt.x() - distributor->m_LeftPt.x()) / 5;
    const QPoint b = distributor->m_BottomPt;
    const int half = int(0.5 * a);
    const int oneAndHalf = int(1.5 * a);
    switch (slot) {
    case 0: return {b.x() + oneAndHalf, QPoint(b.x() + 7 * a + oneAndHalf, b.y() + 3 * a)};
    case 1: return {b.x() + half, QPoint(b.x() + 8 * a + half, b.y() + 9 * a)};
    case 2: return {b.x() - half, QPoint(b.x() + 9 * a - half, b.y() + 15 * a)};
    default: return {b.x() - oneAndHalf, QPoint(b.x() + 10 * a - oneAndHalf, b.y() + 21 * a)};
    }
}

// How much longer than a run of that length the run carrying the label of the pipe up to the
// node must be.
int RunExtra(const CPipeLabelRoom& room, const CEquipmentMap* node, int run, int numberInset = 0)
{
    return std::max(0, room.RunFor(node, numberInset) - run);
}

// How much further left than usual the joint's trunk down to its stacked lower joint stands, so
// that the run across to that joint is long enough for its label.
int TrunkExtra(const CPipeLabelRoom& room, const CEquipmentMap* joint)
{
    const int across = FittingWidthOf(kTwoWayJointNode) + kLowerBranchOffset + kStackedTrunkOffset;
    return RunExtra(room, joint->GetSlot(CMP2Map::kLeft), across);
}

// How much further right than the usual step a child goes so that the label of its pipe has the
// run it needs, counted once per layout like the rows.
class CLabelRuns {
public:
    CLabelRuns(const CPipeLabelRoom& room, CRowCount& rows) : m_Room(room), m_Rows(rows) {}

    int Beyond(const CEquipmentMap* node, int run, int numberInset = 0) const
    {
        return RunExtra(m_Room, node, run, numberInset);
    }

    // How much further right the node goes so that the trunks of the joints stacked in its
    // column, moved left for their labels, keep the room left of the column they had.
    int ColumnShift(const CEquipmentMap* node)
    {
        if (!node || node->m_nStyle != kTwoWayJointNode || !StacksLowerJoint(node, m_Rows))
            return 0;
        if (const auto known = m_Shifts.constFind(node); known != m_Shifts.cend())
            return *known;
        const int shift = std::max(TrunkExtra(m_Room, node), ColumnShift(node->GetSlot(CMP2Map::kLeft)));
        m_Shifts.insert(node, shift);
        return shift;
    }

    // The child at the usual place, moved right for its pipe's label and its column.
    QPoint Place(const CEquipmentMap* child, QPoint usual, int run, int numberInset = 0)
    {
        return usual + QPoint(Beyond(child, run, numberInset) + ColumnShift(child), 0);
    }

private:
    const CPipeLabelRoom& m_Room;
    CRowCount& m_Rows;
    QHash<const CEquipmentMap*, int> m_Shifts;
};

// Places the node and its subtree, depth first.
void PlaceNode(CEquipmentMap* node, QPoint at, CRowCount& rows, CLabelRuns& runs)
{
    if (!node)
        return;
    node->MoveTo(at.x(), at.y());
    const QPoint r = node->m_RightPt;
    const QPoint b = node->m_BottomPt;
    switch (node->m_nStyle) {
    case kOutUnitNode: {
        CEquipmentMap* child = node->GetSlot(COutUnitMap::kNext);
        PlaceNode(child, runs.Place(child, QPoint(b.x() + kOutdoorStep, b.y() + 40), kOutdoorStep), rows, runs);
        return;
    }
    case kTwoWayJointNode: {
        CEquipmentMap* right = node->GetSlot(CMP2Map::kRight);
        CEquipmentMap* left = node->GetSlot(CMP2Map::kLeft);
        // The lower branch's way down passes under the start of the upper pipe's number.
        const int inset = left ? kLowerBranchOffset : 0;
        PlaceNode(right, runs.Place(right, QPoint(r.x() + kStep, r.y()), kStep, inset), rows, runs);
        const int drop = LeftBranchDrop(rows.Of(right));
        const QPoint lower = StacksLowerJoint(node, rows)
                                 ? QPoint(at.x(), r.y() + drop + kStackedExtraDrop)
                                 : runs.Place(left, QPoint(r.x() + kStep, r.y() + drop), kStep - kLowerBranchOffset);
        PlaceNode(left, lower, rows, runs);
        return;
    }
    case kMSBoxNode: {
        CEquipmentMap* child = node->GetSlot(CMSMap::kNext);
        PlaceNode(child, runs.Place(child, QPoint(r.x() + kStep, r.y()), kStep), rows, runs);
        return;
    }
    case kFourWayNode: {
        // The slots stay in one column, moved as far as the slot whose label needs most.
        const int used = std::max(static_cast<const CMP4Map*>(node)->m_nCount, 1);
        int beyond = 0;
        for (int s = 0; s < node->SlotCount() && s < used; ++s) {
            const Outlet outlet = DistributorOutlet(node, s);
            beyond = std::max(beyond, runs.Beyond(node->GetSlot(s), outlet.slot.x() - outlet.outletX));
        }
        for (int s = 0; s < node->SlotCount(); ++s) {
            CEquipmentMap* child = node->GetSlot(s);
            const QPoint slot = DistributorOutlet(node, s).slot;
            PlaceNode(child, slot + QPoint(beyond + runs.ColumnShift(child), 0), rows, runs);
        }
        return;
    }
    default:
        return;
    }
}
} // namespace

void CDrawEquipmentEditor::LayoutSystem()
{
    if (!m_pSystem || m_pSystem->m_arEquipment.isEmpty())
        return;
    ClearPipeLines();
    DropUnusedDistributorSlots();
    CPipeNetwork(m_pSystem->m_arEquipment).NumberNodes();

    CEquipmentMap* outdoor = m_pSystem->m_arEquipment.first();
    CRowCount rows;
    const CPipeLabelRoom labels;
    CLabelRuns runs(labels, rows);
    PlaceNode(outdoor, kOutdoorPosition, rows, runs);
    if (DrawsInOneColumn()) {
        // Units hanging from joints and MS boxes line up at the rightmost unit's x.
        const int x = m_pSystem->GetMaxIndoorUnitNo();
        for (CEquipmentMap* node : std::as_const(m_pSystem->m_arEquipment)) {
            const CEquipmentMap* parent = node->m_pParent;
            if (node->m_nStyle == kInUnitNode && parent
                && (parent->m_nStyle == kTwoWayJointNode || parent->m_nStyle == kMSBoxNode))
                node->MoveTo(x, node->m_LeftPt.y());
        }
    }

    if (!PlaceSymbols())
        return;
    for (CEquipmentMap* node : std::as_const(m_pSystem->m_arEquipment))
        BuildPipes(node, labels);
    PlaceFittingCaptions();
    FitPaper();
    viewport()->update();
}

void CDrawEquipmentEditor::PlaceFittingCaptions()
{
    // Chosen at zoom 1: the captions scale with the drawing.
    const CPipeSegmentGrid pipes(m_arPipeLines);
    for (const Shown& shown : std::as_const(m_Symbols)) {
        auto* captions = dynamic_cast<CFittingCaptions*>(shown.symbol);
        if (!captions)
            continue;
        captions->SetModelPlace(CFittingCaptions::ModelPlace::Below);
        const QList<QRect> below = shown.symbol->GetCaptionBounds(1.0);
        if (below.size() < 2 || !pipes.Crosses(below.last()))
            continue;
        captions->SetModelPlace(CFittingCaptions::ModelPlace::Right);
        const QList<QRect> right = shown.symbol->GetCaptionBounds(1.0);
        if (pipes.Crosses(right.last()))
            captions->SetModelPlace(CFittingCaptions::ModelPlace::Below);
    }
}

QPointF CDrawEquipmentEditor::GetDrawingExtent() const
{
    // In drawing units: the boxes at zoom 1.
    QPointF extent = CDrawEditor::GetDrawingExtent();
    const auto widen = [&extent](const QRect& box) {
        if (!box.isEmpty())
            extent = QPointF(std::max(extent.x(), box.right() + 1.0), std::max(extent.y(), box.bottom() + 1.0));
    };
    for (const Shown& shown : m_Symbols)
        for (const QRect& box : shown.symbol->GetCaptionBounds(1.0))
            widen(box);
    for (const CPipeLineEntity* line : m_arPipeLines) {
        CPipeLineEntity::LabelLines lines;
        if (line->GetLabelLines(lines, 1.0)) {
            widen(lines.sizes);
            widen(lines.number);
        }
    }
    return extent;
}

void CDrawEquipmentEditor::FitPaper()
{
    // The paper is the window unless the drawing with its captions needs more.
    const QPointF extent = GetDrawingExtent();
    const QSize client = viewport()->size();
    const int width = Truncate(extent.x()) + kPaperRoom.width();
    const int height = Truncate(extent.y()) + kPaperRoom.height();
    SetPaperSize(QSize(width > client.width() ? width : 0, height > client.height() ? height : 0));
}

void CDrawEquipmentEditor::DropUnusedDistributorSlots()
{
    // Collected first and removed by node afterwards: removing while walking the node list
    // would skip the nodes after each removed subtree.
    QList<CEquipmentMap*> unused;
    for (CEquipmentMap* node : std::as_const(m_pSystem->m_arEquipment)) {
        if (node->m_nStyle != kFourWayNode)
            continue;
        const int count = static_cast<const CMP4Map*>(node)->m_nCount;
        for (int s = std::max(count, 1); s < node->SlotCount(); ++s) {
            CEquipmentMap* child = node->GetSlot(s);
            if (child && child->m_nStyle != kEmptySlotNode)
                unused.append(child);
            else if (child)
                RemoveDrawEntity(child);
        }
    }
    for (CEquipmentMap* node : std::as_const(unused)) {
        // A node below another one of the list went with it.
        if (m_pSystem->IndexOfEquipmentMap(node) < 0)
            continue;
        m_pSystem->RemoveEquipmentTree(node);
    }
}

bool CDrawEquipmentEditor::PlaceSymbols()
{
    ++m_nLayout;
    for (CEquipmentMap* node : std::as_const(m_pSystem->m_arEquipment)) {
        if (node->m_nStyle == kOutUnitNode && !static_cast<const COutUnitMap*>(node)->m_pUnit)
            return false;
        if (node->m_nStyle == kInUnitNode && !static_cast<const CInUnitMap*>(node)->m_pUnit)
            return false;
        ShowSymbol(node);
        const int used = node->m_nStyle == kFourWayNode ? static_cast<const CMP4Map*>(node)->m_nCount : node->SlotCount();
        for (int s = 0; s < node->SlotCount(); ++s) {
            CEquipmentMap* child = node->GetSlot(s);
            if (child && child->m_nStyle == kEmptySlotNode && (s == 0 || s < used))
                ShowSymbol(child);
        }
    }
    // Symbols no layout showed belong to nodes that left the network another way.
    std::vector<const CEquipmentMap*> staleNodes;
    for (auto it = m_Symbols.cbegin(); it != m_Symbols.cend(); ++it)
        if (it.value().layout != m_nLayout)
            staleNodes.push_back(it.key());
    for (const CEquipmentMap* node : staleNodes)
        RemoveDrawEntity(node);
    return true;
}

void CDrawEquipmentEditor::ShowSymbol(CEquipmentMap* node)
{
    const auto shown = m_Symbols.find(node);
    // A node made where a gone one was may find that one's symbol, of another kind.
    if (shown == m_Symbols.end() || shown->symbol->m_nKind != EntityKindOf(node)) {
        CreateDrawEntity(node);
        return;
    }
    shown->layout = m_nLayout;
    CEquipmentEntity* symbol = shown->symbol;
    if (IsFitting(node))
        symbol->MoveToFitting(node->m_LeftPt.x(), node->m_LeftPt.y());
    else
        symbol->MoveTo(node->m_LeftPt.x(), node->m_LeftPt.y());
}

CEquipmentEntity* CDrawEquipmentEditor::CreateDrawEntity(CEquipmentMap* node)
{
    CEquipmentEntity* symbol = CreateSymbolFor(node);
    if (!symbol)
        return nullptr;
    RemoveDrawEntity(node);
    if (IsFitting(node))
        symbol->MoveToFitting(node->m_LeftPt.x(), node->m_LeftPt.y());
    else
        symbol->MoveTo(node->m_LeftPt.x(), node->m_LeftPt.y());
    m_Symbols.insert(node, Shown{symbol, m_nLayout});
    AddEntity(symbol);
    return symbol;
}

void CDrawEquipmentEditor::RemoveDrawEntity(const CEquipmentMap* node)
{
    DeleteEntity(m_Symbols.take(node).symbol);
}

void CDrawEquipmentEditor::ClearPipeLines()
{
    const QList<CPipeLineEntity*> lines = std::exchange(m_arPipeLines, {});
    // The pipe lines end the drawing order: taken from the last, each is found at once.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line)
        DeleteEntity(*line);
}

void CDrawEquipmentEditor::AddPipe(const QList<QPoint>& points, CEquipmentMap* child,
                                   CPipeLineEntity::LabelPlace labelPlace)
{
    auto* line = new CPipeLineEntity(points, child, labelPlace);
    AddEntity(line);
    m_arPipeLines.append(line);
}

void CDrawEquipmentEditor::BuildPipes(CEquipmentMap* node, const CPipeLabelRoom& labels)
{
    const QPoint r = node->m_RightPt;
    switch (node->m_nStyle) {
    case kOutUnitNode: {
        CEquipmentMap* child = node->GetSlot(COutUnitMap::kNext);
        if (!child)
            return;
        const QPoint p0 = node->m_BottomPt;
        const QPoint p1 = child->m_LeftPt;
        if (p1.y() >= p0.y() && p1.x() > p0.x()) {
            AddPipe({p0, QPoint(p0.x(), p1.y()), p1, p1}, child);
            return;
        }
        QList<QPoint> points{p0};
        if (p1.y() >= p0.y())
            points.append(p0);
        points << QPoint(p0.x(), p0.y() + 5) << QPoint(p1.x() - 5, p0.y() + 5) << QPoint(p1.x() - 5, p1.y()) << p1;
        AddPipe(points, child);
        return;
    }
    case kTwoWayJointNode: {
        CEquipmentMap* right = node->GetSlot(CMP2Map::kRight);
        if (!right)
            return;
        AddPipe({r, QPoint(right->m_LeftPt.x(), r.y())}, right);
        CEquipmentMap* left = node->GetSlot(CMP2Map::kLeft);
        if (!left)
            return;
        const QPoint l = left->m_LeftPt;
        const int down = r.x() + kLowerBranchOffset;
        // The label goes across, never on a way down that other pipes run beside.
        if (l.x() != node->m_LeftPt.x()) {
            AddPipe({QPoint(r.x(), r.y() + 9), QPoint(down, r.y() + 9), QPoint(down, l.y()), l}, left,
                    CPipeLineEntity::LabelPlace::LongestAcross);
            return;
        }
        // A lower joint in this joint's column: back across below this joint's model, where the
        // label goes, and down a trunk left of the column.
        const int across = l.y() - kStackedCrossingRise;
        const int trunk = l.x() - kStackedTrunkOffset - TrunkExtra(labels, node);
        AddPipe({QPoint(r.x(), r.y() + 9), QPoint(down, r.y() + 9), QPoint(down, across), QPoint(trunk, across),
                 QPoint(trunk, l.y()), l}, left, CPipeLineEntity::LabelPlace::LongestAcross);
        return;
    }
    case kMSBoxNode:
        if (CEquipmentMap* child = node->GetSlot(CMSMap::kNext))
            AddPipe({r, QPoint(child->m_LeftPt.x(), r.y())}, child);
        return;
    case kFourWayNode: {
        const int count = static_cast<const CMP4Map*>(node)->m_nCount;
        const int bottom = node->m_BottomPt.y();
        for (int s = 0; s < node->SlotCount() && (s == 0 || s < count); ++s) {
            const Outlet outlet = DistributorOutlet(node, s);
            CEquipmentMap* child = node->GetSlot(s);
            const QPoint end = child ? child->m_LeftPt : outlet.slot;
            // The outlets' risers stand a few units apart: labels there would cover each other.
            AddPipe({QPoint(outlet.outletX, bottom), QPoint(outlet.outletX, end.y()), end}, child,
                    CPipeLineEntity::LabelPlace::Last);
        }
        return;
    }
    default:
        return;
    }
}
