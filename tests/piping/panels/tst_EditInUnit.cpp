// The indoor-unit panel: its model lists and captions, the capacity limits of where the unit
// hangs, the room name in both modes, a refused number that applies nothing, and a unit's product
// that changes only with a model chosen from it.
#include "PanelFixture.h"

#include "model/network/NetworkNodes.h"
#include "model/project/DisplayUnits.h"
#include "model/project/Floor.h"
#include "model/project/Room.h"
#include "piping/panels/EditInUnit.h"
#include "shell/widgets/ReportCtrl.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QTest>
#include <QTimer>

// Each test builds its own PanelFixture, so no data row sees the nodes or messages of another.
// Most tests make the panel directly and call Apply; numbers() goes through CPropertyPanels to see
// what the host is told, and modalRun() through RunIndoorUnitPanel. What the panel reported to the
// user is read from f.sink.messages.
class EditInUnitTest : public QObject {
    Q_OBJECT
private slots:
    void listsAndCaptions_data();
    void listsAndCaptions();
    void capacityLimits_data();
    void capacityLimits();
    void roomName_data();
    void roomName();
    void numbers_data();
    void numbers();
    void lengthsInFeet();
    void modelChoice_data();
    void modelChoice();
    void productGoesWithItsModel_data();
    void productGoesWithItsModel();
    void modalRun();
};

namespace {
// Where the unit under test hangs. The values travel through an int column, so the rows cast them
// and the switch in capacityLimits() compares ints; kBeingDrawn is its default branch.
enum Place { kBelowOutdoor, kInDistributor, kBelowMSBox, kBelowJointBelowMSBox, kBeingDrawn };
} // namespace

void EditInUnitTest::listsAndCaptions_data()
{
    QTest::addColumn<int>("loadUnit");
    QTest::addColumn<QString>("cooling");
    QTest::addColumn<QString>("heating");
    QTest::addColumn<QStringList>("listed");   // the unit's row of the model list
    QTest::newRow("kW") << 0 << "Cooling Capacity:5.6 kW" << "Heating Capacity:6.3 kW"
                        << QStringList{"5.6", "6.3"};
    QTest::newRow("W") << 1 << "Cooling Capacity:5600 W" << "Heating Capacity:6300 W" << QStringList{"5600", "6300"};
    // Btu/h figures are rounded to hundreds: 5.6 kW is about 19108 Btu/h and shows as 19100, 6.3
    // kW is about 21496 and shows as 21500.
    QTest::newRow("Btu/h") << 2 << "Cooling Capacity:19100 Btu/h" << "Heating Capacity:21500 Btu/h"
                           << QStringList{"19100", "21500"};
}

void EditInUnitTest::listsAndCaptions()
{
    QFETCH(int, loadUnit);
    QFETCH(QString, cooling);
    QFETCH(QString, heating);
    QFETCH(QStringList, listed);
    PanelFixture f;
    // Set before the panel is built, because the captions are read below without a refresh.
    f.project.m_nUnitIndex = loadUnit;
    CInUnitMap* unit = f.AddUnit(f.outdoor, COutUnitMap::kNext, "IU-56");
    CEditInUnit panel(unit);
    QCOMPARE(panel.GetTitle(), QStringLiteral("IU Edit"));
    QCOMPARE(panel.GetModelCaption(), QStringLiteral("Equipment Model:IU-56"));
    // A no-break space keeps the figure and its unit on one line, word joiners the unit whole.
    QCOMPARE(panel.GetCoolingCaption().remove(QChar(0x2060)).replace(QChar::Nbsp, QLatin1Char(' ')), cooling);
    QCOMPARE(panel.GetHeatingCaption().remove(QChar(0x2060)).replace(QChar::Nbsp, QLatin1Char(' ')), heating);
    // The series' indoor products, the unit's chosen, and the models of its table.
    const QComboBox* products = panel.GetProductList();
    QCOMPARE(products->count(), 2);
    QCOMPARE(products->itemText(0), QStringLiteral("Duct"));
    QCOMPARE(products->itemText(1), QStringLiteral("Fresh"));
    QCOMPARE(products->currentText(), QStringLiteral("Duct"));
    const CReportCtrl& models = *panel.GetModelList();
    // Three of these are the models PanelFixture inserts into "IDU", so another row in that table
    // changes this count.
    QCOMPARE(models.GetItemCount(), 6);
    // The catalogue's kW in the project's unit, as the captions.
    QCOMPARE((QStringList{models.GetItemText(1, 1), models.GetItemText(1, 2)}), listed);
    // The title may go on lines where the panel is narrow.
    const QString title = models.headerItem()->text(1);
    QVERIFY(QString(title).replace(QLatin1Char('\n'), QLatin1Char(' ')).endsWith(GetLoadUnitSuffix(loadUnit)));
    QVERIFY(models.GetColumnWidth(2) > 0);
    // The unit's own model is marked.
    QCOMPARE(models.GetItemBkColor(1, 0), QColor(49, 106, 197));
    QCOMPARE(models.GetItemTextColor(0, 0), QColor(Qt::black));
}

void EditInUnitTest::capacityLimits_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<bool>("distributorSystem");
    QTest::addColumn<QString>("neighbour");  // cooling of the other unit below the MS box
    QTest::addColumn<QString>("model");      // the unit's model, its capacity from the catalogue
    QTest::addColumn<QString>("chosen");     // model chosen in the panel; empty keeps it
    QTest::addColumn<QString>("refusal");    // empty: applied
    QTest::addColumn<int>("loadUnit");
    // The refusals are compared letter for letter with what the panel reports, so spelling and
    // line breaks count.
    const QString fourWay = "The indoor unit capacity can't exceed 7.1 kW";
    const QString msBox = "The indoor unit capacitay below the MS exceed the MS maximum capacity range.\nMax is: 14 kW";
    // The limit itself is allowed: 7.1 kW passes and 7.2 kW in the next row is refused.
    QTest::newRow("7.1 kW in a distributor") << int(kInDistributor) << true << "" << "IU-71" << "" << "" << 0;
    QTest::newRow("7.2 kW in a distributor") << int(kInDistributor) << true << "" << "IU-72" << "" << fourWay << 0;
    // The check looks at the model chosen in the panel and not at the one held: IU-28 alone would
    // pass.
    QTest::newRow("7.2 kW chosen in a distributor") << int(kInDistributor) << true << "" << "IU-28" << "IU-72"
                                                    << fourWay << 0;
    // The same unit in the same place passes once m_bIsMP4 is 0, so the distributor limit depends
    // on the system's flag as well as on the parent.
    QTest::newRow("7.2 kW, series without distributors") << int(kInDistributor) << false << "" << "IU-72" << ""
                                                         << "" << 0;
    // 7.0 + 7.0 is exactly the 14 kW maximum and passes; the next row's 7.0 + 7.1 = 14.1 does not.
    QTest::newRow("MS box: 14.0 kW in all") << int(kBelowJointBelowMSBox) << true << "7.0" << "IU-70" << "" << "" << 0;
    QTest::newRow("MS box: 14.1 kW in all") << int(kBelowJointBelowMSBox) << true << "7.0" << "IU-71" << ""
                                            << msBox << 0;
    // The replaced unit's 2.8 kW leaves the sum: 8.4 + 5.6 is 14.0.
    QTest::newRow("MS box: replacing counts the old unit out") << int(kBelowJointBelowMSBox) << true << "8.4"
                                                               << "IU-28" << "IU-56" << "" << 0;
    // 8.5 + 5.6 is 14.1, just over. The held IU-28 would have given 11.3, so the new model has to
    // be the one that is summed.
    QTest::newRow("MS box: replacing over the limit") << int(kBelowJointBelowMSBox) << true << "8.5" << "IU-28"
                                                      << "IU-56" << msBox << 0;
    QTest::newRow("MS box: the box's only unit") << int(kBelowMSBox) << true << "" << "IU-72" << "" << "" << 0;
    QTest::newRow("no MS box above") << int(kBelowOutdoor) << true << "" << "IU-72" << "" << "" << 0;
    // This node has no parent, so there is neither a distributor nor an MS box to measure it
    // against.
    QTest::newRow("a unit being drawn skips the limits") << int(kBeingDrawn) << true << "" << "IU-72" << "" << "" << 0;
    // The refusals name the limits in the project's load unit.
    QTest::newRow("Btu/h: 7.2 kW in a distributor") << int(kInDistributor) << true << "" << "IU-72" << ""
                                                    << "The indoor unit capacity can't exceed 24200 Btu/h" << 2;
    QTest::newRow("Btu/h: MS box, 14.1 kW in all")
        << int(kBelowJointBelowMSBox) << true << "7.0" << "IU-71" << ""
        << "The indoor unit capacitay below the MS exceed the MS maximum capacity range.\nMax is: 47800 Btu/h" << 2;
}

void EditInUnitTest::capacityLimits()
{
    QFETCH(int, place);
    QFETCH(bool, distributorSystem);
    QFETCH(QString, neighbour);
    QFETCH(QString, model);
    QFETCH(QString, chosen);
    QFETCH(QString, refusal);
    QFETCH(int, loadUnit);
    PanelFixture f;
    f.project.m_nUnitIndex = loadUnit;
    // Rows that choose a model need direct mode; in selection mode the choice would be turned down
    // with a message of its own.
    f.SetDrawingDirectly(true);
    f.system->m_bIsMP4 = distributorSystem ? 1 : 0;
    CInUnitMap* unit = nullptr;
    // These two stay empty except for kBeingDrawn, where the test itself owns the node and its
    // unit. They are declared before the panel so that both outlive it.
    std::unique_ptr<CInUnitMap> drawn;
    std::unique_ptr<CUnit> drawnUnit;
    switch (place) {
    case kBelowOutdoor: unit = f.AddUnit(f.outdoor, COutUnitMap::kNext, model); break;
    case kInDistributor: {
        CMP4Map* distributor = f.AddDistributor(f.AddJoint(f.outdoor, COutUnitMap::kNext), CMP2Map::kRight);
        unit = f.AddUnit(distributor, 0, model);
        break;
    }
    case kBelowMSBox: unit = f.AddUnit(f.AddMSBox(f.outdoor, COutUnitMap::kNext), CMSMap::kNext, model); break;
    case kBelowJointBelowMSBox: {
        // The joint sits between the box and the two units, so the sum has to be gathered through
        // the joint and not just from the box's direct child.
        CMP2Map* joint = f.AddJoint(f.AddMSBox(f.outdoor, COutUnitMap::kNext), CMSMap::kNext);
        // The neighbour matters only for its capacity, which is set as text here and needs no
        // catalogue row.
        f.AddUnitOf(joint, CMP2Map::kLeft, "IU-XX", neighbour);
        unit = f.AddUnit(joint, CMP2Map::kRight, model);
        break;
    }
    default:
        drawnUnit = std::make_unique<CUnit>(f.CatalogueUnit(model));
        drawn = std::make_unique<CInUnitMap>();
        // The node holds a plain pointer to the unit, so drawnUnit has to keep it alive.
        drawn->m_pUnit = drawnUnit.get();
        unit = drawn.get();
        break;
    }
    CEditInUnit panel(unit);
    if (!chosen.isEmpty())
        panel.ChooseModel(RowOf(*panel.GetModelList(), chosen));
    // A field unrelated to the limits, typed to show below whether a refused Apply still stored
    // something.
    panel.GetRoomEdit()->setText(QStringLiteral("Typed"));
    const bool applied = panel.Apply();
    QCOMPARE(applied, refusal.isEmpty());
    QCOMPARE(f.sink.messages, refusal.isEmpty() ? QStringList() : QStringList{refusal});
    // A refusal applies nothing.
    QCOMPARE(unit->m_szRoomName, refusal.isEmpty() ? QStringLiteral("Typed") : QString());
    // An applied choice replaces the model; a refusal, or a row that chooses nothing, leaves the
    // one the unit started with.
    QCOMPARE(unit->m_pUnit->m_szModel, refusal.isEmpty() && !chosen.isEmpty() ? chosen : model);
}

void EditInUnitTest::roomName_data()
{
    QTest::addColumn<bool>("direct");
    QTest::addColumn<bool>("hasRoom");
    QTest::addColumn<QString>("nodeName");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("roomAfter");  // the room's name after Apply; empty without a room
    // With a room the text comes from the room, not from the node, whose own name is empty here.
    // Apply then writes "Lab" to both.
    QTest::newRow("selection: the room's name, renamed") << false << true << "" << "Office" << "Lab" << "Lab";
    QTest::newRow("selection: a row drawn directly has no room") << false << false << "Store" << "Store" << "Depot"
                                                                 << "";
    // An empty typed text means the edit is left alone. Apply still stores what was shown, so the
    // node's empty name becomes "IU-3".
    QTest::newRow("direct: empty name is IU-n") << true << false << "" << "IU-3" << "" << "";
    QTest::newRow("direct: the node's name") << true << false << "Hall" << "Hall" << "Hall 2" << "";
}

void EditInUnitTest::roomName()
{
    QFETCH(bool, direct);
    QFETCH(bool, hasRoom);
    QFETCH(QString, nodeName);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QString, roomAfter);
    PanelFixture f;
    f.SetDrawingDirectly(direct);
    CInUnitMap* unit = f.AddUnit(f.outdoor, COutUnitMap::kNext, "IU-28");
    // The default name in direct mode is built from this number, so it is set before the panel
    // opens.
    unit->m_nNo = 3;
    unit->m_szRoomName = nodeName;
    auto* floor = new CFloor;
    f.project.m_arFloor.append(floor);
    CRoom* room = hasRoom ? AddTypedRoom(*floor, "2000") : nullptr;
    if (room)
        room->m_szRoomName = QStringLiteral("Office");
    unit->m_pUnit->m_pRoom = room;
    CEditInUnit panel(unit);
    QCOMPARE(panel.GetRoomEdit()->text(), shown);
    // Showing the name stores nothing; Apply does.
    QCOMPARE(unit->m_szRoomName, nodeName);
    if (!typed.isEmpty())
        panel.GetRoomEdit()->setText(typed);
    QVERIFY(panel.Apply());
    QCOMPARE(unit->m_szRoomName, typed.isEmpty() ? shown : typed);
    if (room)
        QCOMPARE(room->m_szRoomName, roomAfter);
    QVERIFY(f.sink.messages.isEmpty());
}

void EditInUnitTest::numbers_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("height");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<double>("storedLength");
    QTest::addColumn<double>("storedHeight");
    // A height may be negative, for a unit below the reference level, while the "negative" row
    // shows that a length may not.
    QTest::newRow("plain") << "12.5" << "-3" << true << 12.5 << -3.0;
    // A comma is read as the decimal separator, so "3,5" is 3.5.
    QTest::newRow("comma") << "3,5" << "2" << true << 3.5 << 2.0;
    QTest::newRow("longest pipe") << "10000" << "0" << true << 10000.0 << 0.0;
    // Refused rows expect the starting values: 3.0 is the length a new node has and 1.0 the height
    // numbers() sets.
    QTest::newRow("too long") << "10000.5" << "0" << false << 3.0 << 1.0;
    QTest::newRow("negative") << "-1" << "0" << false << 3.0 << 1.0;
    QTest::newRow("text in the length") << "abc" << "0" << false << 3.0 << 1.0;
    // The length "4" is valid here and still not stored, so both texts have to be read before
    // either value is written.
    QTest::newRow("text in the height") << "4" << "2 m" << false << 3.0 << 1.0;
}

void EditInUnitTest::numbers()
{
    QFETCH(QString, length);
    QFETCH(QString, height);
    QFETCH(bool, applied);
    QFETCH(double, storedLength);
    QFETCH(double, storedHeight);
    PanelFixture f;
    CInUnitMap* unit = f.AddUnit(f.outdoor, COutUnitMap::kNext, "IU-28");
    unit->m_Coordinate.z = 1.0;
    unit->m_szRoomName = QStringLiteral("Old");
    CPropertyPanels panels;
    // The host has to be set before OnOK, as it is told about the node from there.
    panels.SetHost(&f.host);
    panels.ShowForNode(unit);
    auto* panel = qobject_cast<CEditInUnit*>(panels.GetPanel());
    QVERIFY(panel);
    // The three edits are filled together so that a bad number can be seen to hold back the room
    // name too.
    panel->GetLengthEdit()->setText(length);
    panel->GetHeightEdit()->setText(height);
    panel->GetRoomEdit()->setText(QStringLiteral("New"));
    bool finished = false;
    // Finished is emitted when the panel is done with; a refused OnOK must not emit it, or the
    // user would lose the typed text.
    connect(panel, &CPipingPanel::Finished, this, [&finished] { finished = true; });
    panel->OnOK();
    // A refused number keeps the panel with the text as typed and applies nothing.
    QCOMPARE(finished, applied);
    QCOMPARE(f.sink.messages.size(), applied ? 0 : 1);
    QCOMPARE(unit->m_Pipe.m_dbLength, storedLength);
    QCOMPARE(unit->m_Coordinate.z, storedHeight);
    QCOMPARE(unit->m_szRoomName, applied ? QStringLiteral("New") : QStringLiteral("Old"));
    // The host hears of the node once when it is applied and not at all after a refusal.
    QCOMPARE(f.host.applied.size(), applied ? 1 : 0);
    if (!applied)
        QCOMPARE(panel->GetLengthEdit()->text(), length);
}

void EditInUnitTest::lengthsInFeet()
{
    PanelFixture f;
    // 1 stands for feet in the project's length unit; the node itself keeps metres throughout.
    f.project.m_nUnit = 1;
    CInUnitMap* unit = f.AddUnit(f.outdoor, COutUnitMap::kNext, "IU-28");
    unit->m_Pipe.m_dbLength = 3.0;
    unit->m_Coordinate.z = 1.0;
    CEditInUnit panel(unit);
    QStringList labels;
    for (const QLabel* caption : panel.findChildren<QLabel*>())
        labels << caption->text();
    QVERIFY2(labels.contains("Pipe length(ft)") && labels.contains("IU Height(ft)"), qPrintable(labels.join(" | ")));
    // 3.0 m is 9.84 ft and shows as 9.8; 1.0 m is 3.28 ft and shows as 3.3.
    QCOMPARE(panel.GetLengthEdit()->text(), QString("9.8"));
    QCOMPARE(panel.GetHeightEdit()->text(), QString("3.3"));
    // The height typed in feet is stored in metres; the length left as shown keeps its figures.
    panel.GetHeightEdit()->setText(QStringLiteral("10"));
    QVERIFY(panel.Apply());
    // Reading the shown 9.8 ft back would give 2.98704 m, so an untouched edit must not be
    // converted.
    QCOMPARE(unit->m_Pipe.m_dbLength, 3.0);
    // 10 ft times 0.3048 is 3.048 m, compared with a tolerance because the product is a
    // floating-point number.
    QVERIFY2(qAbs(unit->m_Coordinate.z - 3.048) < 1e-9, qPrintable(QString::number(unit->m_Coordinate.z)));
}

void EditInUnitTest::modelChoice_data()
{
    QTest::addColumn<bool>("direct");
    QTest::addColumn<QString>("chosen");  // empty: a double click without a row
    QTest::addColumn<QString>("model");   // the unit's model after Apply
    QTest::addColumn<QStringList>("messages");
    // The message comes from choosing the model. Apply itself succeeds afterwards and the unit
    // keeps IU-28.
    QTest::newRow("selection mode only says so") << false << "IU-56" << "IU-28"
                                                 << QStringList{"Drawing according to Load and Selection,can't change."};
    QTest::newRow("direct: another model") << true << "IU-56" << "IU-56" << QStringList();
    QTest::newRow("direct: the same model again") << true << "IU-28" << "IU-28" << QStringList();
    // Choosing row -1 drops the current choice: Apply reports it and returns false, and the unit's
    // model and available capacities are expected to be empty.
    QTest::newRow("direct: no row chosen") << true << "" << "" << QStringList{"Pls select equipment model"};
}

void EditInUnitTest::modelChoice()
{
    QFETCH(bool, direct);
    QFETCH(QString, chosen);
    QFETCH(QString, model);
    QFETCH(QStringList, messages);
    PanelFixture f;
    f.SetDrawingDirectly(direct);
    CInUnitMap* unit = f.AddUnit(f.outdoor, COutUnitMap::kNext, "IU-28");
    // What an earlier calculation made available to the unit.
    CUnit& held = *unit->m_pUnit;
    held.m_szAvailableCoolLoad = held.m_szAvailableHeatLoad = held.m_szAvailableSCoolLoad = QStringLiteral("2.7");
    CEditInUnit panel(unit);
    panel.ChooseModel(chosen.isEmpty() ? -1 : RowOf(*panel.GetModelList(), chosen));
    // Nothing reaches the unit before Apply.
    QCOMPARE(unit->m_pUnit->m_szModel, QStringLiteral("IU-28"));
    const bool closed = panel.Apply();
    // Apply fails just in the direct row with a message; in selection mode the message does not
    // keep the panel open.
    QCOMPARE(closed, messages.isEmpty() || !direct);
    QCOMPARE(unit->m_pUnit->m_szModel, model);
    if (model == "IU-56") {
        // A new model brings its own rated capacities from the catalogue, in kW as text.
        QCOMPARE(unit->m_pUnit->m_szCapacityCoolLoad, QStringLiteral("5.6"));
        QCOMPARE(unit->m_pUnit->m_szCapacityHeatLoad, QStringLiteral("6.3"));
    }
    QCOMPARE(f.sink.messages, messages);
    // Another model's available capacities are the next calculation's, not the old model's.
    const QString available = model == QStringLiteral("IU-28") ? QStringLiteral("2.7") : QString();
    QCOMPARE(held.m_szAvailableCoolLoad, available);
    QCOMPARE(held.m_szAvailableHeatLoad, available);
    QCOMPARE(held.m_szAvailableSCoolLoad, available);
}

void EditInUnitTest::productGoesWithItsModel_data()
{
    QTest::addColumn<QString>("before");  // a model chosen from the unit's own product first
    QTest::addColumn<QString>("after");   // a model chosen once "Fresh" is shown
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("product");
    // Looking through another product's list is not a choice, so both model and product stay.
    QTest::newRow("another product only shown") << "" << "" << "IU-28" << "Duct";
    // IU-56 is listed under "Duct" as well as "Fresh", so the model's name alone cannot tell the
    // product; it has to be taken from the list the choice was made in.
    QTest::newRow("a model of another product") << "" << "IU-56" << "IU-56" << "Fresh";
    // The choice keeps the product it was made from, although "Fresh" is the one shown when Apply
    // runs.
    QTest::newRow("a model, then another product shown") << "IU-56" << "" << "IU-56" << "Duct";
}

void EditInUnitTest::productGoesWithItsModel()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, model);
    QFETCH(QString, product);
    PanelFixture f;
    f.SetDrawingDirectly(true);
    CInUnitMap* unit = f.AddUnit(f.outdoor, COutUnitMap::kNext, "IU-28");
    CEditInUnit panel(unit);
    if (!before.isEmpty())
        panel.ChooseModel(RowOf(*panel.GetModelList(), before));
    QComboBox& products = *panel.GetProductList();
    const int fresh = products.findText(QStringLiteral("Fresh"));
    QVERIFY(fresh >= 0);
    products.setCurrentIndex(fresh);
    // Qt emits activated only when a user picks an entry, not for setCurrentIndex, so the test
    // sends it to make the panel fill its model list.
    emit products.activated(fresh);
    if (!after.isEmpty())
        panel.ChooseModel(RowOf(*panel.GetModelList(), after));
    QVERIFY(panel.Apply());
    QCOMPARE(unit->m_pUnit->m_szModel, model);
    QCOMPARE(unit->m_pUnit->m_szProductName, product);
}

void EditInUnitTest::modalRun()
{
    PanelFixture f;
    f.SetDrawingDirectly(true);
    // The node points at this unit without owning it; being declared first, the unit is destroyed
    // after the node.
    CUnit drawn = f.CatalogueUnit("IU-28");
    CInUnitMap node;
    node.m_pUnit = &drawn;
    node.m_nNo = 2;
    // Cancel goes first, while the length is still the 3.0 of a new node; after the OK round it
    // would be 7.0 and a cancel that stored the text would go unseen.
    for (bool ok : {false, true}) {
        // RunIndoorUnitPanel blocks until the panel closes. The timer is queued beforehand and
        // fires inside that modal loop, where it types a length and closes the panel.
        QTimer::singleShot(0, this, [ok] {
            auto* panel = QApplication::activeModalWidget()->findChild<CEditInUnit*>();
            QVERIFY(panel);
            panel->GetLengthEdit()->setText(QStringLiteral("7"));
            ok ? panel->OnOK() : panel->OnCancel();
        });
        QCOMPARE(RunIndoorUnitPanel(&node, nullptr), ok);
        QCOMPARE(node.m_Pipe.m_dbLength, ok ? 7.0 : 3.0);
    }
    // The name was never typed: OK stored the default built from m_nNo, which is 2.
    QCOMPARE(node.m_szRoomName, QStringLiteral("IU-2"));
}

// Starts a QApplication, which the widgets need. The .moc include after it is required because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(EditInUnitTest)
#include "tst_EditInUnit.moc"
