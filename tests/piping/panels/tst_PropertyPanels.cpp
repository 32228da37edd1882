// The panel holder beside the drawing: which panel a selection shows, and that a node leaving
// the network takes its panel along.
#include "PanelFixture.h"

#include "foundation/Language.h"
#include "model/network/NetworkNodes.h"
#include "piping/EquipmentSymbols.h"
#include "piping/PipeLineEntity.h"
#include "piping/panels/EditInUnit.h"
#include "piping/panels/EditMp2Dlg.h"
#include "piping/panels/EditMp4Dlg.h"
#include "piping/panels/EditOutUnit.h"
#include "piping/panels/EditPipeDlg.h"

#include <QTest>

#include <memory>

class PropertyPanelsTest : public QObject {
    Q_OBJECT
private slots:
    void panelForSelection_data();
    void panelForSelection();
    void nodeLeaving();
    void languageCaptions();
};

namespace {
enum Pick { kOutdoor, kJoint, kUnit, kDistributor, kMSBox, kEmptySlot, kPipe, kOutdoorPipe, kNothing };
}

void PropertyPanelsTest::panelForSelection_data()
{
    QTest::addColumn<int>("pick");
    QTest::addColumn<QString>("panel");  // class name; empty: none
    QTest::newRow("outdoor unit") << int(kOutdoor) << "CEditOutUnit";
    QTest::newRow("joint") << int(kJoint) << "CEditMp2Dlg";
    QTest::newRow("indoor unit") << int(kUnit) << "CEditInUnit";
    QTest::newRow("distributor") << int(kDistributor) << "CEditMp4Dlg";
    QTest::newRow("MS box") << int(kMSBox) << "CEditMSDlg";
    QTest::newRow("empty slot") << int(kEmptySlot) << "";
    QTest::newRow("pipe") << int(kPipe) << "CEditPipeDlg";
    QTest::newRow("the outdoor unit has no pipe") << int(kOutdoorPipe) << "";
    QTest::newRow("nothing selected") << int(kNothing) << "";
}

void PropertyPanelsTest::panelForSelection()
{
    QFETCH(int, pick);
    QFETCH(QString, panel);
    PanelFixture f;
    CMSMap* box = f.AddMSBox(f.outdoor, COutUnitMap::kNext);
    CMP2Map* joint = f.AddJoint(box, CMSMap::kNext);
    CInUnitMap* unit = f.AddUnit(joint, CMP2Map::kRight);
    CMP4Map* distributor = f.AddDistributor(joint, CMP2Map::kLeft);
    CEquipmentMap* nodes[] = {f.outdoor, joint, unit, distributor, box, distributor->GetSlot(0), unit, f.outdoor};
    std::unique_ptr<CEntity> entity;
    if (pick == kPipe || pick == kOutdoorPipe)
        entity = std::make_unique<CPipeLineEntity>(QList<QPoint>{{0, 0}, {0, 100}}, nodes[pick]);
    else if (pick != kNothing)
        entity.reset(CreateSymbolFor(nodes[pick]));
    CPropertyPanels panels;
    panels.ShowForNode(f.outdoor);
    panels.ShowFor(entity.get());
    QCOMPARE(panels.GetPanel() ? QString::fromLatin1(panels.GetPanel()->metaObject()->className()) : QString(),
             panel);
    QCOMPARE(panels.GetNode(), panel.isEmpty() ? nullptr : nodes[pick]);
    QCOMPARE(panels.ShowsPipe(), pick == kPipe);
}

void PropertyPanelsTest::nodeLeaving()
{
    PanelFixture f;
    f.BuildTwoUnitTree();
    CPropertyPanels panels;
    panels.ShowForNode(f.right);
    QVERIFY(panels.GetPanel());
    // Another node going leaves the panel; the shown one going takes it.
    f.system->RemoveEquipmentTree(f.left);
    QCOMPARE(panels.GetNode(), f.right);
    f.system->RemoveEquipmentTree(f.right);
    QCOMPARE(panels.GetNode(), nullptr);
    QCOMPARE(panels.GetPanel(), nullptr);
}

void PropertyPanelsTest::languageCaptions()
{
    PanelFixture f;
    f.catalogue.AddTable("_TRANSLATE", {"ID", "English", "Russian"}, {
        {1, "Distributor Edit", QStringLiteral("Изменение разветвителя")},
        {2, "IU connected capacity", QStringLiteral("Мощность подключённых ВБ")},
    });
    f.BuildTwoUnitTree();
    CPropertyPanels panels;
    panels.ShowForNode(f.joint);
    auto* panel = qobject_cast<CEditMp2Dlg*>(panels.GetPanel());
    QVERIFY(panel);
    QCOMPARE(panel->GetTitle(), QStringLiteral("Distributor Edit"));
    SetLanguage(QStringLiteral("Russian"));
    panels.RetranslateUi();
    QCOMPARE(panel->GetTitle(), QStringLiteral("Изменение разветвителя"));
    QCOMPARE(panel->GetCapacityCaption(), QStringLiteral("Мощность подключённых ВБ: 8.4  kW"));
}

QTEST_MAIN(PropertyPanelsTest)
#include "tst_PropertyPanels.moc"
