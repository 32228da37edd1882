// The commands that change the network: drops with their refusals, insert, delete with its
// question, copy and paste.
#include "PipingEditorFixture.h"

#include "model/network/NetworkNodes.h"
#include "model/project/RowData.h"
#include "piping/EquipmentEntity.h"
#include "piping/PipingCommands.h"

#include <QTest>

namespace {
// The network as kinds in list order, with each node's slots.
QString Shape(const CUnitSystem& system)
{
    // Each node becomes its kind, a colon and the kinds in its slots. "0:2 2:11 1: 1:" is an
    // outdoor unit holding a joint, the joint holding two indoor units, and the two units, which
    // have no slots.
    QStringList parts;
    for (const CEquipmentMap* node : system.m_arEquipment) {
        QString part = QString::number(node->m_nStyle) + QLatin1Char(':');
        // A slot without a node prints 9, while an empty slot node prints its own kind, -1. The
        // two states therefore stay apart in a comparison, and a slot that lost its placeholder
        // shows.
        for (int s = 0; s < node->SlotCount(); ++s)
            part += QString::number(node->GetSlot(s) ? node->GetSlot(s)->m_nStyle : 9);
        parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

// The test tables pass these values through int columns, so the rows cast them and Build takes an
// int.
enum Setup {
    NoPipeRule,
    TwoPipe,
    ThreePipe,
    MSBoxInOutdoorSlot,
    DistributorInOutdoorSlot,
    FullMSBox,           // MS box, joint, distributor of 4 and an empty slot: 5 units
    FullMSBoxTwoPipe,    // the same in the two-pipe series that has distributors
};

// The node the drop aims at, by the setup.
CEquipmentMap* Build(PipingEditorFixture& f, int setup)
{
    // Build changes the fixture's system and returns the node to aim at. It runs before
    // SetCurrentSystem, so the editor first meets the finished network.
    switch (setup) {
    case NoPipeRule:
        // The target is the same empty slot as in TwoPipe; the product name alone brings on the
        // "first layout outdoor unit" refusal.
        f.system->m_OutUnit.m_szProductName = QStringLiteral("Unknown");
        return f.outdoor->GetSlot(0);
    case TwoPipe:
        return f.outdoor->GetSlot(0);
    case ThreePipe:
        f.MakeThreePipe();
        return f.outdoor->GetSlot(0);
    case MSBoxInOutdoorSlot:
        f.MakeThreePipe();
        return f.AddMSBox(f.outdoor, 0)->GetSlot(0);
    case DistributorInOutdoorSlot:
        return f.AddDistributor(f.outdoor, 0)->GetSlot(0);
    // Both full-box setups end here and differ only in how the system gets its MS box support.
    default: {
        // MakeThreePipe gives a series that refuses distributors, so a dropped distributor would
        // stop at that message. Setting the flag alone keeps the series that has distributors, and
        // the drop gets as far as the unit count.
        if (setup == FullMSBox)
            f.MakeThreePipe();
        else
            f.system->m_bIsThree = 1;
        // Parents come first, as each Add call needs the node it hangs on. The distributor of 4
        // takes the joint's right branch, which leaves the left one empty as the target.
        CMSMap* box = f.AddMSBox(f.outdoor, 0);
        CMP2Map* joint = f.AddJoint(box, 0);
        f.AddDistributor(joint, CMP2Map::kRight, 4);
        return joint->GetSlot(CMP2Map::kLeft);
    }
    }
}
} // namespace

// Qt Test calls a slot once for each row of the slot with the same name and "_data" added. Each
// test builds its own fixture, so no network, queued answer or recorded message passes from one
// row to the next.
class PipingEditingTest : public QObject {
    Q_OBJECT
private slots:
    void dropRefusals_data();
    void dropRefusals();
    void dropIntoEmptySlot_data();
    void dropIntoEmptySlot();
    void dropOntoMSBoxReplacesIt_data();
    void dropOntoMSBoxReplacesIt();
    void refusedDropOntoDistributorUnitChangesNothing();
    void distributorSlotsTakeIndoorUnitsOnly();
    void drawnUnitPanel_data();
    void drawnUnitPanel();
    void msBoxCapacity_data();
    void msBoxCapacity();
    void deleteChoices_data();
    void deleteChoices();
    void deleteOutdoorUnitEmptiesTheDrawing();
    void deleteKeyAnswersUnitsAndJointsOnly_data();
    void deleteKeyAnswersUnitsAndJointsOnly();
    void pasteIntoDistributorSlot_data();
    void pasteIntoDistributorSlot();
    void clipboardOutlivesTheCopiedUnit();
    void copyWithoutIndoorUnitEmptiesTheClipboard();
};

// Each row pairs a setup and a palette item with the one message expected. The texts are compared
// whole, so a change of wording in the editor has to be made here too.
void PipingEditingTest::dropRefusals_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<int>("dragged");
    QTest::addColumn<QString>("message");
    QTest::newRow("MS box without pipe rule") << int(NoPipeRule) << int(kPaletteMSBox)
                                              << "Pls first layout outdoor unit.";
    QTest::newRow("MS box in a two-pipe series") << int(TwoPipe) << int(kPaletteMSBox)
                                                 << "This series isn't support three pipe.";
    QTest::newRow("MS box below an MS box") << int(MSBoxInOutdoorSlot) << int(kPaletteMSBox) << "MS already exists.";
    QTest::newRow("distributor without pipe rule") << int(NoPipeRule) << int(kPaletteFourWay)
                                                   << "Pls first layout outdoor unit.";
    QTest::newRow("distributor in a series without them") << int(ThreePipe) << int(kPaletteFourWay)
                                                          << "This series isn't support MP4.";
    QTest::newRow("distributor below a distributor")
        << int(DistributorInOutdoorSlot) << int(kPaletteFourWay)
        << "Another four-divergence box cannot be connected to below thefour-divergence box.";
    QTest::newRow("joint below a full MS box") << int(FullMSBox) << int(kPaletteTwoWayJoint)
                                               << "Indoor unit count is greater than 4.";
    QTest::newRow("distributor below a full MS box") << int(FullMSBoxTwoPipe) << int(kPaletteFourWay)
                                                     << "Indoor unit count is greater than 4.";
    QTest::newRow("indoor unit outside any MS box") << int(ThreePipe) << int(kPaletteIndoorUnit) << "No ms.";
    QTest::newRow("indoor unit below a full MS box") << int(FullMSBox) << int(kPaletteIndoorUnit)
                                                     << "Indoor unit count is greater than 4.";
}

// A refusal must leave no trace: one message, no question, the same network, and neither a drag
// nor a selection left over.
void PipingEditingTest::dropRefusals()
{
    QFETCH(int, setup);
    QFETCH(int, dragged);
    QFETCH(QString, message);
    PipingEditorFixture f;
    const CEquipmentMap* target = Build(f, setup);
    f.editor.SetCurrentSystem(f.system);
    // Taken after SetCurrentSystem, because making a system current can itself add nodes to it.
    // Only what the drop does may then show as a difference.
    const QString before = Shape(*f.system);
    CUnit unit;
    unit.m_szModel = QStringLiteral("IU-28");
    // The unit is handed over for every palette item, also for those that are not indoor units, so
    // one call serves all rows.
    f.Drop(dragged, target, &unit);
    QCOMPARE(f.sink.messages, QStringList{message});
    QCOMPARE(f.sink.questions, QStringList());
    QCOMPARE(Shape(*f.system), before);
    // The drag has to end on a refusal as well.
    QCOMPARE(f.page.draggedType, int(kPaletteNone));
    QCOMPARE(f.editor.GetSelected(), nullptr);
}

void PipingEditingTest::dropIntoEmptySlot_data()
{
    QTest::addColumn<int>("dragged");
    QTest::addColumn<int>("kind");
    QTest::newRow("indoor unit") << int(kPaletteIndoorUnit) << int(kInUnitNode);
    QTest::newRow("joint") << int(kPaletteTwoWayJoint) << int(kTwoWayJointNode);
    QTest::newRow("distributor") << int(kPaletteFourWay) << int(kFourWayNode);
}

// The default two-pipe system takes all three kinds directly below the outdoor unit, without a
// message.
void PipingEditingTest::dropIntoEmptySlot()
{
    QFETCH(int, dragged);
    QFETCH(int, kind);
    PipingEditorFixture f;
    f.editor.SetCurrentSystem(f.system);
    CUnit unit;
    unit.m_szModel = QStringLiteral("IU-28");
    f.Drop(dragged, f.outdoor->GetSlot(0), &unit);
    // Read from the parent again, since the drop puts a new node in the place of the empty slot
    // node it aimed at.
    CEquipmentMap* node = f.outdoor->GetSlot(0);
    QCOMPARE(node->m_nStyle, kind);
    // The outdoor unit and the new node. Empty slots are drawn but are not in this list, so the
    // open branches of a joint or distributor do not count.
    QCOMPARE(f.system->m_arEquipment.size(), 2);
    QVERIFY(f.SymbolOf(node));
    // One position holds for all three kinds: what is dropped does not move the place below the
    // outdoor unit.
    QCOMPARE(node->m_LeftPt, QPoint(168, 153));
    // Only an indoor unit is marked as placed in the palette; joints and distributors leave no
    // mark.
    QCOMPARE(f.page.placedMarks, dragged == kPaletteIndoorUnit ? 1 : 0);
    QCOMPARE(f.page.palettesBuilt, 1);
    QCOMPARE(f.sink.messages, QStringList());
    // The empty slot the drop aimed at is gone, and so is its selection.
    QCOMPARE(f.editor.GetSelected(), nullptr);
    // Without direct drawing the node refers to the very unit that was dragged, not to a copy.
    // Compare drawnUnitPanel, where the unit belongs to a new row.
    if (kind == kInUnitNode)
        QCOMPARE(static_cast<CInUnitMap*>(node)->m_pUnit, &unit);
}

void PipingEditingTest::dropOntoMSBoxReplacesIt_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

// Dropping an MS box onto another one asks first. OK swaps it for a fresh box and takes out what
// hung below; Cancel leaves the old box with its unit.
void PipingEditingTest::dropOntoMSBoxReplacesIt()
{
    QFETCH(bool, ok);
    PipingEditorFixture f;
    f.MakeThreePipe();
    CMSMap* box = f.AddMSBox(f.outdoor, 0);
    CInUnitMap* unit = f.AddUnit(box, 0);
    f.editor.SetCurrentSystem(f.system);
    // Remembered before the drop, because after OK the indoor unit's node has left the network and
    // must not be read.
    const CUnit* unitOfBox = unit->m_pUnit;
    // The answer must be queued first: the question comes up inside Drop.
    f.sink.okAnswers.enqueue(ok);
    f.Drop(kPaletteMSBox, box);
    QCOMPARE(f.sink.questions, QStringList{"Delete, Confirm?"});
    QCOMPARE(f.sink.messages, QStringList());
    CEquipmentMap* now = f.outdoor->GetSlot(0);
    // An MS box stands here after either answer, so the kind alone proves nothing. The branches
    // below tell the new box from the old by its slot and by its address.
    QCOMPARE(now->m_nStyle, int(kMSBoxNode));
    if (ok) {
        QCOMPARE(now->GetSlot(0)->m_nStyle, int(kEmptySlotNode));
        QCOMPARE(f.page.givenBack, QList<const CUnit*>{unitOfBox});
        QCOMPARE(f.page.wiringResets, 1);
        // Outdoor unit and new box; the indoor unit below the old box is gone from the list.
        QCOMPARE(f.system->m_arEquipment.size(), 2);
    } else {
        QCOMPARE(now, static_cast<CEquipmentMap*>(box));
        QCOMPARE(box->GetSlot(0), static_cast<CEquipmentMap*>(unit));
        QCOMPARE(f.page.wiringResets, 0);
    }
    QCOMPARE(f.page.draggedType, int(kPaletteNone));
}

void PipingEditingTest::refusedDropOntoDistributorUnitChangesNothing()
{
    PipingEditorFixture f;
    CMP4Map* distributor = f.AddDistributor(f.outdoor, 0);
    CInUnitMap* unit = f.AddUnit(distributor, 0);
    f.editor.SetCurrentSystem(f.system);
    // An OK lies ready although no question is expected. If the editor asked before refusing, the
    // answer would let the replacement go ahead and the checks below would fail.
    f.sink.okAnswers.enqueue(true);
    f.Drop(kPaletteTwoWayJoint, unit);
    // Refused before the question: the unit, its wiring and its palette place stay.
    QCOMPARE(f.sink.questions, QStringList());
    QCOMPARE(distributor->GetSlot(0), static_cast<CEquipmentMap*>(unit));
    QCOMPARE(f.page.wiringResets, 0);
    QVERIFY(f.page.givenBack.isEmpty());
    QCOMPARE(f.page.draggedType, int(kPaletteNone));
}

// The same slot is tried twice. The joint must leave it empty, and the unit dropped next must go
// in, which shows that the first refusal did not block the slot.
void PipingEditingTest::distributorSlotsTakeIndoorUnitsOnly()
{
    PipingEditorFixture f;
    CMP4Map* distributor = f.AddDistributor(f.outdoor, 0);
    f.editor.SetCurrentSystem(f.system);
    f.Drop(kPaletteTwoWayJoint, distributor->GetSlot(1));
    QCOMPARE(distributor->GetSlot(1)->m_nStyle, int(kEmptySlotNode));
    CUnit unit;
    f.Drop(kPaletteIndoorUnit, distributor->GetSlot(1), &unit);
    QCOMPARE(distributor->GetSlot(1)->m_nStyle, int(kInUnitNode));
}

void PipingEditingTest::drawnUnitPanel_data()
{
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<bool>("inserted");
    QTest::addColumn<int>("messages");
    QTest::newRow("7.1 kW at once") << QStringList{"7.1"} << true << 0;
    QTest::newRow("7.2 kW, then 5.6 kW") << QStringList{"7.2", "5.6"} << true << 1;
    QTest::newRow("7.2 kW, then cancel") << QStringList{"7.2", ""} << false << 1;
    QTest::newRow("cancel") << QStringList{""} << false << 0;
}

void PipingEditingTest::drawnUnitPanel()
{
    QFETCH(QStringList, choices);
    QFETCH(bool, inserted);
    QFETCH(int, messages);
    PipingEditorFixture f;
    CMP4Map* distributor = f.AddDistributor(f.outdoor, 0);
    // In direct drawing a dropped unit gets its capacity from the panel and a row of its own in
    // the project.
    f.SetDrawingDirectly(true);
    f.editor.SetCurrentSystem(f.system);
    // Queued before the drop, as the panel opens inside it and may take more than one answer.
    for (const QString& choice : choices)
        f.page.panelCapacities.enqueue(choice);
    CUnit series;
    series.m_szModel = QStringLiteral("IU-28");
    f.Drop(kPaletteIndoorUnit, distributor->GetSlot(0), &series);
    QCOMPARE(f.sink.messages.size(), messages);
    if (messages)
        QCOMPARE(f.sink.messages.first(), QStringLiteral("The indoor unit capacity can't exceed 7.1 kW"));
    CEquipmentMap* slot = distributor->GetSlot(0);
    QCOMPARE(slot->m_nStyle, inserted ? int(kInUnitNode) : int(kEmptySlotNode));
    // The row comes with the insertion. A cancel, even after a refused capacity, leaves no row
    // behind.
    QCOMPARE(f.project.m_RowList.size(), inserted ? 1 : 0);
    // The palette's unit is never the one the panel edits.
    QCOMPARE(series.m_szCapacityCoolLoad, QString());
    if (inserted) {
        // The node refers to the unit stored in its row, so row and drawing show the same data.
        QCOMPARE(static_cast<CInUnitMap*>(slot)->m_pUnit, &f.project.m_RowList.first()->m_Unit);
        // A drawn unit is not one from the palette's list, so nothing is marked as placed there.
        QCOMPARE(f.page.placedMarks, 0);
    }
}

// The limit is the same in both rows and only its wording changes: 14 kW is about 47770 Btu/h,
// which the message gives as 47800.
void PipingEditingTest::msBoxCapacity_data()
{
    QTest::addColumn<int>("loadUnit");
    QTest::addColumn<QString>("maximum");  // as the refusal names it
    QTest::newRow("kW") << 0 << "14 kW";
    QTest::newRow("Btu/h") << 2 << "47800 Btu/h";
}

void PipingEditingTest::msBoxCapacity()
{
    QFETCH(int, loadUnit);
    QFETCH(QString, maximum);
    PipingEditorFixture f;
    // Set before the network is built and made current, so that all later steps work in this unit.
    f.project.m_nUnitIndex = loadUnit;
    f.MakeThreePipe();
    // Two joints in a row put the units at different depths: one IU-56 on the outer joint and one
    // on the inner, whose left branch stays empty. The sum must therefore cover the whole tree
    // below the box.
    CMSMap* box = f.AddMSBox(f.outdoor, 0);
    CMP2Map* joint = f.AddJoint(box, 0);
    f.AddUnit(joint, CMP2Map::kRight, QStringLiteral("IU-56"));
    CMP2Map* inner = f.AddJoint(joint, CMP2Map::kLeft);
    f.AddUnit(inner, CMP2Map::kRight, QStringLiteral("IU-56"));
    f.SetDrawingDirectly(true);
    f.editor.SetCurrentSystem(f.system);
    // The two units built above may have rows already, so the refusal is checked against this
    // count and not against zero.
    const int rows = int(f.project.m_RowList.size());
    f.page.panelCapacities.enqueue(QStringLiteral("3.0"));
    CUnit series;
    f.Drop(kPaletteIndoorUnit, inner->GetSlot(CMP2Map::kLeft), &series);
    // 11.2 kW below the box and 3.0 kW more pass the 14 kW the box takes at least.
    QCOMPARE(f.sink.messages, QStringList{"The indoor unit capacitay below the MS exceed the MS maximum capacity "
                                          "range.\nMax is: " + maximum});
    QCOMPARE(inner->GetSlot(CMP2Map::kLeft)->m_nStyle, int(kEmptySlotNode));
    QCOMPARE(int(f.project.m_RowList.size()), rows);
    // The sink collects messages, so the first refusal has to be cleared before "no message" can
    // be checked.
    f.sink.messages.clear();
    // 11.2 + 2.8 = 14.0 kW, exactly the maximum, which is still accepted; 11.2 + 3.0 = 14.2 was
    // not.
    f.page.panelCapacities.enqueue(QStringLiteral("2.8"));
    f.Drop(kPaletteIndoorUnit, inner->GetSlot(CMP2Map::kLeft), &series);
    QCOMPARE(f.sink.messages, QStringList());
    QCOMPARE(inner->GetSlot(CMP2Map::kLeft)->m_nStyle, int(kInUnitNode));
}

void PipingEditingTest::deleteChoices_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("leftIsUnit");   // the joint's other branch
    QTest::addColumn<QString>("shape");
    // Outdoor unit, joint, right unit, left unit: "0:2 2:11 1: 1:".
    QTest::newRow("cancel") << -1 << true << "0:2 2:11 1: 1:";
    // "-11" reads as -1 and then 1: the right branch comes first and is now an empty slot, while
    // the left one keeps its unit. The joint stays.
    QTest::newRow("delete") << 0 << true << "0:2 2:-11 1:";
    QTest::newRow("delete and undo, unit moves up") << 1 << true << "0:1 1:";
    // With no unit on the other branch there is nothing to move up, so the outdoor unit is left
    // with an empty slot.
    QTest::newRow("delete and undo, joint goes") << 1 << false << "0:-1";
}

void PipingEditingTest::deleteChoices()
{
    QFETCH(int, choice);
    QFETCH(bool, leftIsUnit);
    QFETCH(QString, shape);
    PipingEditorFixture f;
    // The pipe lengths 2.0 and 4.5 differ so that the sum checked below cannot be mistaken for
    // either of them.
    CMP2Map* joint = f.AddJoint(f.outdoor, 0, 2.0);
    CInUnitMap* right = f.AddUnit(joint, CMP2Map::kRight);
    CInUnitMap* left = leftIsUnit ? f.AddUnit(joint, CMP2Map::kLeft, QStringLiteral("IU-56"), 4.5) : nullptr;
    f.editor.SetCurrentSystem(f.system);
    f.Select(right);
    f.editor.deleteChoices.enqueue(choice);
    f.editor.RunCommand(kCmdDelete);
    QCOMPARE(f.editor.deleteQuestions, 1);
    QCOMPARE(Shape(*f.system), shape);
    // After a cancel the selection must survive too, so that the user can go on with the same
    // node.
    if (choice < 0) {
        QCOMPARE(f.page.wiringResets, 0);
        QVERIFY(f.editor.GetSelected());
        return;
    }
    QCOMPARE(f.editor.GetSelected(), nullptr);
    QCOMPARE(f.page.laterStepsCleared, 1);
    // Only the deleted unit returns to the palette, also when the joint goes with it. The unit
    // that moves up stays placed.
    QCOMPARE(f.page.givenBack.size(), 1);
    if (choice == 1 && leftIsUnit) {
        // The same node object moves up, with its parent link set anew. Its pipe takes over the
        // length of the joint's pipe: 2.0 + 4.5 = 6.5.
        QCOMPARE(f.outdoor->GetSlot(0), static_cast<CEquipmentMap*>(left));
        QCOMPARE(left->m_pParent, static_cast<CEquipmentMap*>(f.outdoor));
        QCOMPARE(left->m_Pipe.m_dbLength, 6.5);
    }
    // Every node shows, and the drawing holds nothing else.
    int symbols = 0;
    // Counts what should be drawn. After a plain delete these are three nodes (outdoor unit,
    // joint, left unit) and the joint's empty branch, so 4 symbols.
    for (const CEquipmentMap* node : std::as_const(f.system->m_arEquipment)) {
        QVERIFY(f.SymbolOf(node));
        ++symbols;
        for (int s = 0; s < node->SlotCount(); ++s)
            if (node->GetSlot(s)->m_nStyle == kEmptySlotNode)
                ++symbols;
    }
    // Pipe lines lie in the same container as the symbols. A symbol or line left behind by a
    // removed node would make the count too high.
    QCOMPARE(f.editor.GetContainer()->GetCount(), symbols + int(f.editor.GetPipeLines().size()));
}

void PipingEditingTest::deleteOutdoorUnitEmptiesTheDrawing()
{
    PipingEditorFixture f;
    f.BuildTwoUnitTree();
    f.SetDrawingDirectly(true);
    f.editor.SetCurrentSystem(f.system);
    // A starting value: without it, the zero checked after the delete would not show that rows
    // were removed.
    QCOMPARE(f.project.m_RowList.size(), 2);
    f.Select(f.outdoor);
    f.editor.deleteChoices.enqueue(0);
    f.editor.RunCommand(kCmdOutdoorDelete);
    QCOMPARE(f.editor.deleteQuestions, 1);
    QVERIFY(f.system->m_arEquipment.isEmpty());
    QCOMPARE(f.editor.GetContainer()->GetCount(), 0);
    QVERIFY(f.editor.GetPipeLines().isEmpty());
    QCOMPARE(f.editor.GetSelected(), nullptr);
    // The palette gets its units back in one call for the whole system, not unit by unit.
    QCOMPARE(f.page.allGivenBack, 1);
    // The drawn units' rows went with them, as single deletes take theirs.
    QCOMPARE(f.project.m_RowList.size(), 0);
    QCOMPARE(f.system->m_RowList.size(), 0);
    // Made current again, the system starts over.
    f.editor.SetCurrentSystem(f.system);
    QCOMPARE(f.system->m_arEquipment.size(), 1);
    QCOMPARE(f.editor.GetPipeLines().size(), 1);
    // The outdoor unit, its empty slot and the pipe between them.
    QCOMPARE(f.editor.GetContainer()->GetCount(), 3);
}

void PipingEditingTest::deleteKeyAnswersUnitsAndJointsOnly_data()
{
    QTest::addColumn<int>("which");   // 0 outdoor, 1 unit, 2 joint, 3 distributor, 5 MS box
    QTest::addColumn<bool>("asks");
    QTest::newRow("outdoor unit") << 0 << true;
    QTest::newRow("indoor unit") << 1 << true;
    QTest::newRow("joint") << 2 << true;
    QTest::newRow("distributor") << 3 << false;
    QTest::newRow("MS box") << 5 << false;
}

// One tree holds all five kinds, so the rows differ only in the node selected. The test counts
// questions and queues no choice for them.
void PipingEditingTest::deleteKeyAnswersUnitsAndJointsOnly()
{
    QFETCH(int, which);
    QFETCH(bool, asks);
    PipingEditorFixture f;
    CMSMap* box = f.AddMSBox(f.outdoor, 0);
    CMP2Map* joint = f.AddJoint(box, 0);
    CMP4Map* distributor = f.AddDistributor(joint, CMP2Map::kRight);
    CInUnitMap* unit = f.AddUnit(joint, CMP2Map::kLeft);
    f.editor.SetCurrentSystem(f.system);
    const QHash<int, CEquipmentMap*> nodes{{0, f.outdoor}, {1, unit}, {2, joint}, {3, distributor}, {5, box}};
    f.Select(nodes.value(which));
    // Sent to the viewport, the widget inside the scroll area that receives the input, as a real
    // key press would be.
    QTest::keyClick(f.editor.viewport(), Qt::Key_Delete);
    QCOMPARE(f.editor.deleteQuestions, asks ? 1 : 0);
    // The popup's Delete works for every kind.
    f.editor.RunCommand(kCmdDelete);
    // The popup command adds one question in each row: 1 + 1 where the key asked, 0 + 1 where it
    // did not.
    QCOMPARE(f.editor.deleteQuestions, asks ? 2 : 1);
}

void PipingEditingTest::pasteIntoDistributorSlot_data()
{
    QTest::addColumn<QString>("capacity");
    QTest::addColumn<bool>("ontoUnit");
    QTest::addColumn<bool>("pasted");
    QTest::newRow("7.1 kW into an empty slot") << "7.1" << false << true;
    QTest::newRow("7.2 kW into an empty slot") << "7.2" << false << false;
    QTest::newRow("7.1 kW onto a unit") << "7.1" << true << true;
    QTest::newRow("7.2 kW onto a unit") << "7.2" << true << false;
}

// The distributor's 7.1 kW limit holds for pasting as for drawing, and it is checked before the
// question about replacing a unit.
void PipingEditingTest::pasteIntoDistributorSlot()
{
    QFETCH(QString, capacity);
    QFETCH(bool, ontoUnit);
    QFETCH(bool, pasted);
    PipingEditorFixture f;
    CMP2Map* joint = f.AddJoint(f.outdoor, 0);
    CInUnitMap* source = f.AddUnit(joint, CMP2Map::kRight);
    CMP4Map* distributor = f.AddDistributor(joint, CMP2Map::kLeft);
    CInUnitMap* occupant = ontoUnit ? f.AddUnit(distributor, 0) : nullptr;
    f.SetDrawingDirectly(true);
    f.editor.SetCurrentSystem(f.system);
    // Must come before the copy: the clipboard takes a unit of its own, so a later change to the
    // source would not reach it.
    source->m_pUnit->m_szCapacityCoolLoad = capacity;
    f.Select(source);
    f.editor.RunCommand(kCmdCopy);
    f.Select(distributor->GetSlot(0));
    // Queued for the refused rows too, so that a question asked too early would be answered with
    // OK and the unit in the slot would be lost.
    f.sink.okAnswers.enqueue(true);
    f.editor.RunCommand(kCmdPaste);
    // The source has a row, and so has the unit in the slot if there is one.
    const int rowsBefore = ontoUnit ? 2 : 1;
    if (!pasted) {
        QCOMPARE(f.sink.messages, QStringList{"The indoor unit capacity can't exceed 7.1 kW"});
        // Refused before the question: the unit in the slot and its wiring stay.
        QCOMPARE(f.sink.questions, QStringList());
        QCOMPARE(f.page.wiringResets, 0);
        QCOMPARE(distributor->GetSlot(0), ontoUnit ? static_cast<CEquipmentMap*>(occupant)
                                                    : distributor->GetSlot(0));
        QCOMPARE(distributor->GetSlot(0)->m_nStyle, ontoUnit ? int(kInUnitNode) : int(kEmptySlotNode));
        QCOMPARE(int(f.project.m_RowList.size()), rowsBefore);
        return;
    }
    QCOMPARE(f.sink.messages, QStringList());
    // Only a paste onto a unit asks; an empty slot has nothing to lose.
    QCOMPARE(f.sink.questions, ontoUnit ? QStringList{"Delete, Confirm?"} : QStringList());
    auto* copy = dynamic_cast<CInUnitMap*>(distributor->GetSlot(0));
    QVERIFY(copy);
    // A row of its own, with a unit independent of the copied one.
    QCOMPARE(int(f.project.m_RowList.size()), 2);
    QVERIFY(copy->m_pUnit != source->m_pUnit);
    QCOMPARE(copy->m_pUnit, &f.project.m_RowList.last()->m_Unit);
    QCOMPARE(copy->m_pUnit->m_szCapacityCoolLoad, capacity);
    // Also number 2 when a unit was replaced, so the numbers do not run on past the units present.
    QCOMPARE(copy->m_nNo, 2);
}

void PipingEditingTest::clipboardOutlivesTheCopiedUnit()
{
    PipingEditorFixture f;
    f.BuildTwoUnitTree();
    f.SetDrawingDirectly(true);
    f.editor.SetCurrentSystem(f.system);
    f.Select(f.right);
    f.editor.RunCommand(kCmdCopy);
    QVERIFY(f.editor.GetClipboardUnit());
    QVERIFY(f.editor.GetClipboardUnit() != f.right->m_pUnit);
    // Deleting the copied unit deletes its row and the unit with it.
    f.editor.deleteChoices.enqueue(0);
    // The copy left the right unit selected, so the delete applies to it.
    f.editor.RunCommand(kCmdDelete);
    QCOMPARE(f.project.m_RowList.size(), 1);
    // From here on the branch is read through the joint: f.right was deleted and must not be used
    // again.
    CEquipmentMap* slot = f.joint->GetSlot(CMP2Map::kRight);
    QCOMPARE(slot->m_nStyle, int(kEmptySlotNode));
    f.Select(slot);
    f.editor.RunCommand(kCmdPaste);
    auto* pasted = dynamic_cast<CInUnitMap*>(f.joint->GetSlot(CMP2Map::kRight));
    QVERIFY(pasted);
    // Compared with the literal model name, since the copied unit no longer exists to compare
    // with.
    QCOMPARE(pasted->m_pUnit->m_szModel, QStringLiteral("IU-28"));
}

void PipingEditingTest::copyWithoutIndoorUnitEmptiesTheClipboard()
{
    PipingEditorFixture f;
    f.BuildTwoUnitTree();
    f.editor.SetCurrentSystem(f.system);
    f.Select(f.right);
    f.editor.RunCommand(kCmdCopy);
    // Shows that the clipboard was filled, so that the null at the end comes from the second copy.
    QVERIFY(f.editor.GetClipboardUnit());
    f.Select(f.joint);
    // A copy with a joint selected does not keep the earlier unit; it clears the clipboard, and a
    // later paste cannot bring back something copied before.
    f.editor.RunCommand(kCmdCopy);
    QCOMPARE(f.editor.GetClipboardUnit(), nullptr);
}

// Supplies main with the application object that the editor widget needs. The moc file has to be
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(PipingEditingTest)
#include "tst_PipingEditing.moc"
