/*
 * Lets a test work the piping editor through its symbols: builders hang nodes in the inherited
 * system, and drops and selections find the symbol that belongs to a node. OnDrop gets only a
 * point, so the type and unit being dragged wait in the page, where the editor asks for them. A
 * node must have its symbol in the drawing before a test can aim at it.
 */
#include "PipingEditorFixture.h"

#include "model/network/NetworkNodes.h"
#include "model/systems/DrawDirectMode.h"
#include "piping/EquipmentEntity.h"
#include "platform/NumberText.h"

#include <QTest>

bool FakePage::RunIndoorUnitPanel(CInUnitMap* node)
{
    ++panelRuns;
    // An empty queue and an empty text both cancel, but only the text uses up an entry; the run is
    // counted either way.
    if (panelCapacities.isEmpty())
        return false;
    const QString capacity = panelCapacities.dequeue();
    if (capacity.isEmpty())
        return false;
    node->m_pUnit->m_szCapacityCoolLoad = capacity;
    return true;
}

PipingEditorFixture::PipingEditorFixture(QSize client)
{
    editor.SetPageLink(&page);
    editor.Create(QRect(QPoint(0, 0), client), nullptr, &container);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
}

PipingEditorFixture::~PipingEditorFixture()
{
    // The drawing goes first, while the base class still holds the system it shows. The direct
    // mode outlives the fixture, so it is put back for the next test.
    editor.ResetDrawing();
    SetDrawDirectMode(false);
}

CMP4Map* PipingEditorFixture::AddDistributor(CEquipmentMap* parent, int slot, int count)
{
    auto* node = AddLinkedNode<CMP4Map>(*system, parent, slot);
    node->m_nCount = count;
    return node;
}

CMSMap* PipingEditorFixture::AddMSBox(CEquipmentMap* parent, int slot)
{
    return AddLinkedNode<CMSMap>(*system, parent, slot);
}

void PipingEditorFixture::MakeThreePipe()
{
    system->m_OutUnit.m_szProductName = QStringLiteral("Outdoor3");
    system->m_OutUnit.m_szContents = QStringLiteral("P3");
    system->m_szContents = QStringLiteral("P3");
    system->m_bIsThree = 1;
}

void PipingEditorFixture::SetDrawingDirectly(bool direct)
{
    project.m_nSelection = direct ? 1 : 0;
    SetDrawDirectMode(direct);
}

void PipingEditorFixture::BuildUnits(int count)
{
    CEquipmentMap* parent = outdoor;
    int slot = COutUnitMap::kNext;
    int placed = 0;
    while (placed < count) {
        const int remaining = count - placed;
        if (remaining == 1) {
            AddUnit(parent, slot);
            break;
        }
        CMP2Map* joint = AddJoint(parent, slot);
        // Five must be left: four for the distributor and at least one for the joint's left slot.
        // Eight units give a distributor of four, three joints with IU-28, IU-28 and IU-56 on the
        // right, and the last unit on the left of the fourth joint.
        if (placed % 8 == 0 && remaining >= 5) {
            CMP4Map* distributor = AddDistributor(joint, CMP2Map::kRight);
            for (int s = 0; s < 4; ++s)
                AddUnit(distributor, s, s % 2 ? QStringLiteral("IU-56") : QStringLiteral("IU-28"));
            placed += 4;
        } else {
            AddUnit(joint, CMP2Map::kRight, placed % 3 ? QStringLiteral("IU-28") : QStringLiteral("IU-56"));
            ++placed;
        }
        parent = joint;
        slot = CMP2Map::kLeft;
    }
}

CEquipmentEntity* PipingEditorFixture::SymbolOf(const CEquipmentMap* node) const
{
    return editor.GetSymbol(node);
}

QPoint PipingEditorFixture::PointOf(const CEquipmentMap* node) const
{
    const CEquipmentEntity* symbol = SymbolOf(node);
    if (!symbol)
        return QPoint(-100, -100);
    const DrawRect r = symbol->GetRect();
    const QPoint drawing((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // The rectangle is in drawing coordinates: a middle at 320 in a view scrolled by 200 lies at
    // client pixel 120.
    return drawing - editor.GetScrollPosition();
}

void PipingEditorFixture::Drop(int type, const CEquipmentMap* target, CUnit* unit)
{
    page.draggedType = type;
    page.draggedUnit = unit;
    editor.OnDrop(PointOf(target));
}

void PipingEditorFixture::Select(const CEquipmentMap* node)
{
    editor.SetSelected(SymbolOf(node));
}
