// Mouse and keyboard on the editor window, through Qt's test events.
#include "EditorFixture.h"

#include "diagram/DiagramCommands.h"
#include "diagram/PropertyDlg.h"

#include <QCursor>
#include <QMenu>
#include <QTimer>

#include <memory>

// Drives an editor window with synthetic mouse, wheel and key events and checks what they do to
// entities, selection, snapshots, scroll position and paper. Each test builds its own
// EditorFixture, so nothing carries over between tests: the fixture's window turns the events into
// changes, and its container holds the entities that are then inspected. A drag needs its press,
// move and release in that order, since the press decides the interaction mode. Slots with a _data
// twin run once per table row, and DrawRect has to be a metatype because rows carry expected
// rectangles. Unless a test zooms or scrolls, view pixels and paper units coincide.
Q_DECLARE_METATYPE(DrawRect)

namespace {
// A panel that counts how often it was asked to show its entity's values.
class CountingPanel : public CPropertyDlg {
public:
    // The base version is not called, so a refresh changes nothing but the count.
    void UpdateValues() override { ++updates; }
    int updates = 0;
};

// An entity with a property panel, as the piping symbols have.
class PanelEntity : public CEntity {
public:
    // Sets the inherited pointer directly. The tests pass a panel from their own stack, or rely on
    // the base entity having none.
    explicit PanelEntity(CPropertyDlg* panel) { m_pPropertyDlg = panel; }
};

// Picks the item with the command from the next popup menu that opens.
void ChooseFromNextPopup(int command, QStringList* seen = nullptr)
{
    // Call this before the click that opens the menu. The callback waits for the event loop, which
    // next runs inside the open popup, so the click returns only after the choice is made. The
    // list behind seen must live until then.
    QTimer::singleShot(0, [command, seen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // With no popup open, the list stays empty and the caller's comparison of the items fails.
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            // Separators are left out and disabled items get a suffix, so one list comparison
            // covers texts, order and enabled state.
            if (seen && !action->isSeparator())
                seen->append(action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (greyed)")));
            // A greyed item is never activated, even if its command matches. An action without
            // data reads as 0, so 0 is no useful command to ask for.
            if (action->data().toInt() == command && action->isEnabled())
                menu->setActiveAction(action);
        }
        // Return triggers the active item as a user would. Without a match the menu must be
        // closed, or its event loop would keep the test waiting.
        if (menu->activeAction())
            QTest::keyClick(menu, Qt::Key_Return);
        else
            menu->close();
    });
}
} // namespace

class EditorInteractionTest : public QObject {
    Q_OBJECT
private slots:
    void groupDragWithAnchor();
    void restraintClampsOneEntity();
    void restraintStopsSelectionKeepingSpacing();
    void resizeStopsAtHeightOne();
    void snappingAtRelease_data();
    void snappingAtRelease();
    void controlClickKeepsSelection();
    void controlClickTogglesEntity();
    void clickSelectsByTwoByTwoBand_data();
    void clickSelectsByTwoByTwoBand();
    void bandSelectsWhatItCrosses();
    void wheelScrollsByWholeNotches();
    void wheelZooms();
    void keyboardMask0x7F_data();
    void keyboardMask0x7F();
    void controlKeysWithFullMask_data();
    void controlKeysWithFullMask();
    void arrowKeys_data();
    void arrowKeys();
    void insertDuplicates();
    void placingNewObjects();
    void paperResizedByItsCorner();
    void rightClickSelectsAndOffersEntityPopup();
    void rightClickOnEmptyPaperOffersEditorPopup();
    void middleButtonPans();
    void doubleClickOpensPanel();
};

void EditorInteractionTest::groupDragWithAnchor()
{
    EditorFixture<> editor;
    CEntity* first = AddBox(&editor.container, 10, 10, 40, 30, 4);
    CEntity* second = AddBox(&editor.container, 60, 10, 80, 30, 4);
    // Grabs the second box inside its body, clear of the markers, which reach 3 units around their
    // points. Pressing one member of group 4 selects both.
    editor.Press(QPoint(65, 15));
    QCOMPARE(editor.window.GetInteractionMode(), int(CDrawEntityWnd::kModeMoving));
    QVERIFY(first->IsSelected() && second->IsSelected());
    // The pointer travels 30 right and 20 down. The grabbed box goes from 60, 10 to 90, 30, and
    // the other member takes the same offset from 10, 10 to 40, 30.
    editor.Move(QPoint(95, 35));
    editor.Release(QPoint(95, 35));
    QCOMPARE(second->GetRect(), (DrawRect{90, 30, 110, 50}));
    QCOMPARE(first->GetRect(), (DrawRect{40, 30, 70, 50}));
    // The whole drag costs one snapshot, however many entities moved, so one Undo takes it all
    // back.
    QCOMPARE(editor.container.GetSnapshotCount(), 1);
    editor.window.Undo();
    // The box is fetched again by index, so the check does not depend on the old pointer outliving
    // Undo.
    QCOMPARE(editor.container.GetAt(0)->GetRect(), (DrawRect{10, 10, 40, 30}));
}

void EditorInteractionTest::restraintClampsOneEntity()
{
    EditorFixture<> editor(QSize(300, 300), QSize(100, 100));
    editor.window.m_nRestraint = CDrawEntityWnd::kRestraintPaper;
    CEntity* entity = AddBox(&editor.container, 10, 10, 30, 30);
    editor.Press(QPoint(15, 15));
    // The press was 5 units inside the left edge and the box is 20 wide, so it would span 95 to
    // 115 on paper 100 wide. It is held at 80 to 100.
    editor.Move(QPoint(100, 15));  // left would be 95
    // Checked before the release as well: the limit applies while dragging, not just at the end.
    QCOMPARE(entity->GetRect(), (DrawRect{80, 10, 100, 30}));
    editor.Release(QPoint(100, 15));
    QCOMPARE(entity->GetRect(), (DrawRect{80, 10, 100, 30}));
}

void EditorInteractionTest::restraintStopsSelectionKeepingSpacing()
{
    EditorFixture<> editor(QSize(300, 300), QSize(100, 100));
    editor.window.m_nRestraint = CDrawEntityWnd::kRestraintPaper;
    CEntity* left = AddBox(&editor.container, 20, 20, 30, 30, 6);
    CEntity* right = AddBox(&editor.container, 50, 20, 60, 30, 6);
    editor.Press(QPoint(25, 25));
    // The pointer moves 24 left, but the left box has only 20 units to the paper's edge. The whole
    // selection therefore moves by 20. Clamping each box by itself would let the right one go to
    // 26 and shrink the gap.
    editor.Move(QPoint(1, 25));
    editor.Release(QPoint(1, 25));
    QCOMPARE(left->GetRect(), (DrawRect{0, 20, 10, 30}));
    QCOMPARE(right->GetRect(), (DrawRect{30, 20, 40, 30}));
}

void EditorInteractionTest::resizeStopsAtHeightOne()
{
    EditorFixture<> editor;
    CEntity* entity = AddBox(&editor.container, 10, 10, 50, 50);
    editor.Press(QPoint(10, 10));  // the top-left marker
    QCOMPARE(editor.window.GetInteractionMode(), int(CDrawEntityWnd::kModeResizing));
    // The marker drags the left and top edges. Left follows to 30, but a top of 80 would pass the
    // bottom at 50, so it stops at 49 and leaves a height of one.
    editor.Move(QPoint(30, 80));
    editor.Release(QPoint(30, 80));
    QCOMPARE(entity->GetRect(), (DrawRect{30, 49, 50, 50}));
}

void EditorInteractionTest::snappingAtRelease_data()
{
    QTest::addColumn<bool>("snap");
    QTest::addColumn<DrawRect>("moved");
    // The drag adds 25, 22, which brings the top-left to about 35, 32. The nearest multiples of 8
    // are 32, 32. Only that corner is snapped: the size stays 20 x 20, so 52 need not lie on the
    // grid.
    QTest::newRow("on the grid") << true << DrawRect{32, 32, 52, 52};
    // Fractions are dropped, not rounded up: 10.5 + 22 = 32.5 ends at 32, and 30.6 + 22 = 52.6
    // ends at 52.
    QTest::newRow("on whole numbers") << false << DrawRect{35, 32, 55, 52};
}

void EditorInteractionTest::snappingAtRelease()
{
    QFETCH(bool, snap);
    QFETCH(DrawRect, moved);
    EditorFixture<> editor;
    editor.window.m_bSnapToGrid = snap;
    auto* entity = new CEntity;
    // Fractional bounds are the point of this test, because whole ones would not show whether the
    // release tidies them.
    entity->SetRect(10.25, 10.5, 30.4, 30.6);
    editor.container.Add(entity);
    editor.Press(QPoint(15, 15));
    editor.Move(QPoint(40, 37));
    editor.Release(QPoint(40, 37));
    QCOMPARE(entity->GetRect(), moved);
    // GetRect gives integers and would hide a leftover fraction, so the stored double bounds are
    // compared too.
    QCOMPARE(entity->GetLeft(), double(moved.left));
    QCOMPARE(entity->GetRight(), double(moved.right));
}

void EditorInteractionTest::controlClickKeepsSelection()
{
    EditorFixture<> editor;
    CEntity* entity = AddBox(&editor.container, 10, 10, 40, 40);
    entity->Select(true);
    // With Ctrl held, a press on empty paper neither clears the selection nor starts a band, so a
    // missed Ctrl+click does not lose a selection built up by hand.
    editor.Press(QPoint(200, 200), Qt::ControlModifier);
    QCOMPARE(editor.window.GetInteractionMode(), int(CDrawEntityWnd::kModeNone));
    editor.Release(QPoint(200, 200), Qt::ControlModifier);
    QVERIFY(entity->IsSelected());
    // Without Ctrl the same click unselects and starts a rubber band.
    editor.Press(QPoint(200, 200));
    QCOMPARE(editor.window.GetInteractionMode(), int(CDrawEntityWnd::kModeRubberBand));
    editor.Release(QPoint(200, 200));
    QVERIFY(!entity->IsSelected());
}

void EditorInteractionTest::controlClickTogglesEntity()
{
    EditorFixture<> editor;
    CEntity* first = AddBox(&editor.container, 10, 10, 40, 40);
    CEntity* second = AddBox(&editor.container, 100, 10, 140, 40);
    first->Select(true);
    // Ctrl adds an unselected entity to the selection, and the next Ctrl+click removes a selected
    // one without touching the other.
    editor.Click(QPoint(120, 25), Qt::ControlModifier);
    QVERIFY(first->IsSelected() && second->IsSelected());
    editor.Click(QPoint(25, 25), Qt::ControlModifier);
    QVERIFY(!first->IsSelected() && second->IsSelected());
    QCOMPARE(editor.window.GetInteractionMode(), int(CDrawEntityWnd::kModeNone));
}

void EditorInteractionTest::clickSelectsByTwoByTwoBand_data()
{
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<bool>("selected");
    // Just right of the body and clear of its markers: only the 2 x 2 band reaches it.
    QTest::newRow("on the right edge") << QPoint(110, 30) << true;
    // The band reaches one unit either side of the click. At 110 it spans 109 to 111 and overlaps
    // the body, which ends at 110. At 111 it begins at 110 and merely touches the edge, which does
    // not count.
    QTest::newRow("one further") << QPoint(111, 30) << false;
    QTest::newRow("two further") << QPoint(112, 30) << false;
    QTest::newRow("on the bottom edge") << QPoint(30, 110) << true;
}

void EditorInteractionTest::clickSelectsByTwoByTwoBand()
{
    QFETCH(QPoint, click);
    QFETCH(bool, selected);
    EditorFixture<> editor;
    CEntity* entity = AddBox(&editor.container, 10, 10, 110, 110);
    // A press outside the body and markers starts a rubber band. Releasing without a move still
    // selects, through the small band around the point.
    editor.Click(click);
    QCOMPARE(entity->IsSelected(), selected);
    QCOMPARE(editor.window.GetInteractionMode(), int(CDrawEntityWnd::kModeNone));
}

void EditorInteractionTest::bandSelectsWhatItCrosses()
{
    EditorFixture<> editor;
    CEntity* crossed = AddBox(&editor.container, 10, 10, 60, 60);
    CEntity* member = AddBox(&editor.container, 200, 200, 220, 220, 8);
    CEntity* grouped = AddBox(&editor.container, 250, 10, 260, 20, 8);
    CEntity* outside = AddBox(&editor.container, 300, 200, 320, 220);
    // The corners arrive in reverse horizontal order. Put in order they span 40, 50 to 70, 150 and
    // overlap the first box between x 40 and 60, so crossing is enough and containment is not
    // needed.
    editor.Drag(QPoint(70, 50), QPoint(40, 150));  // crosses the first box, drawn leftwards
    QVERIFY(crossed->IsSelected());
    QVERIFY(!member->IsSelected() && !grouped->IsSelected() && !outside->IsSelected());
    // The band holds the box at 200, 200. The other member of group 8 lies far outside it and is
    // selected through the group alone. Without Ctrl the earlier selection is replaced.
    editor.Drag(QPoint(190, 190), QPoint(230, 230));  // a group member brings its group
    QVERIFY(member->IsSelected() && grouped->IsSelected());
    QVERIFY(!crossed->IsSelected() && !outside->IsSelected());
}

void EditorInteractionTest::wheelScrollsByWholeNotches()
{
    // The paper is narrower than the view but far taller, so there is a vertical range to scroll
    // through.
    EditorFixture<> editor(QSize(400, 300), QSize(380, 16000));
    editor.window.SetVScrollPos(10);
    // Small deltas, as from a fine-grained wheel, are added up. 40 + 40 = 80 is short of the 120
    // that make a notch, so the position stays at 10.
    editor.Wheel(40);
    editor.Wheel(40);
    QCOMPARE(editor.window.GetScrollPosition().y(), 10);
    // The third delta completes 120 and scrolls one step up, from 10 to 9.
    editor.Wheel(40);
    QCOMPARE(editor.window.GetScrollPosition().y(), 9);
    // Two full notches the other way in a single event give two steps, from 9 to 11.
    editor.Wheel(-240);
    QCOMPARE(editor.window.GetScrollPosition().y(), 11);
}

void EditorInteractionTest::wheelZooms()
{
    EditorFixture<> editor;
    editor.window.m_nWheelMode = 1;
    // In this mode a negative delta raises the zoom and a positive one lowers it, by 0.01 for one
    // notch.
    editor.Wheel(-120);
    QCOMPARE(editor.window.GetZoom(), 1.01);
    editor.Wheel(120);
    // Unlike scrolling, zooming does not wait for a full notch: 1.01 drops to 1.00 with the 120
    // and to 0.99 with the 40.
    editor.Wheel(40);
    QCOMPARE(editor.window.GetZoom(), 0.99);
}

void EditorInteractionTest::keyboardMask0x7F_data()
{
    // Rows hold just the key, since with this mask every one of them must leave the editor as it
    // was.
    QTest::addColumn<int>("key");
    QTest::newRow("Ctrl+A") << int(Qt::Key_A);
    QTest::newRow("Ctrl+C") << int(Qt::Key_C);
    QTest::newRow("Ctrl+X") << int(Qt::Key_X);
    QTest::newRow("Ctrl+V") << int(Qt::Key_V);
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z);
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return);
}

void EditorInteractionTest::keyboardMask0x7F()
{
    QFETCH(int, key);
    EditorFixture<> editor;
    CountingPanel panel;
    AddBox(&editor.container, 10, 10, 40, 40);
    auto* entity = new PanelEntity(&panel);
    entity->SetRect(100, 10, 140, 40);
    editor.container.Add(entity);
    entity->Select(true);
    // Copy itself takes a snapshot and raises the paste count, so both start at 1 here.
    editor.window.Copy();  // something to paste and a snapshot to undo
    editor.window.m_nKeyboardMask = 0x7F;
    QTest::keyClick(&editor.window, Qt::Key(key), Qt::ControlModifier);
    // Each check catches a different key getting through: cut or paste changes the count, select
    // all the selection, copy or undo the snapshots, and Ctrl+Enter would create the panel.
    QCOMPARE(editor.container.GetCount(), 2);
    QCOMPARE(editor.container.GetSelectedCount(), 1);
    QCOMPARE(editor.container.GetSnapshotCount(), 1);
    QCOMPARE(editor.container.GetPasteCount(), 1);
    QVERIFY(!panel.IsCreated());
}

void EditorInteractionTest::controlKeysWithFullMask_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("snapshots");
    // Snapshots start at 1 from the Copy in the test. Selecting all adds none, copying or pasting
    // adds one, cutting adds two and undoing uses one up.
    QTest::newRow("Ctrl+A selects all") << int(Qt::Key_A) << 2 << 2 << 1;
    QTest::newRow("Ctrl+C copies") << int(Qt::Key_C) << 2 << 1 << 2;
    QTest::newRow("Ctrl+X cuts") << int(Qt::Key_X) << 1 << 0 << 3;
    // The paste leaves one entity selected out of three, so the earlier selection does not pile
    // up.
    QTest::newRow("Ctrl+V pastes") << int(Qt::Key_V) << 3 << 1 << 2;
    QTest::newRow("Ctrl+Z undoes") << int(Qt::Key_Z) << 2 << 1 << 0;
}

void EditorInteractionTest::controlKeysWithFullMask()
{
    QFETCH(int, key);
    QFETCH(int, count);
    QFETCH(int, selected);
    QFETCH(int, snapshots);
    EditorFixture<> editor;
    AddBox(&editor.container, 10, 10, 40, 40);
    AddBox(&editor.container, 100, 10, 140, 40)->Select(true);
    // Gives Ctrl+V something to paste and Ctrl+Z something to undo. The keyboard mask is left at
    // its initial value.
    editor.window.Copy();
    QTest::keyClick(&editor.window, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(editor.container.GetCount(), count);
    QCOMPARE(editor.container.GetSelectedCount(), selected);
    QCOMPARE(editor.container.GetSnapshotCount(), snapshots);
}

void EditorInteractionTest::arrowKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("snap");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<DrawRect>("moved");
    // The entity starts at 10, 10, 30, 30; the grid is 8.
    QTest::newRow("right") << int(Qt::Key_Right) << false << false << 1.0 << DrawRect{11, 10, 31, 30};
    QTest::newRow("up") << int(Qt::Key_Up) << false << false << 1.0 << DrawRect{10, 9, 30, 29};
    // A step is one screen pixel, which at zoom 0.5 covers 2 units, so left goes from 10 to 12.
    QTest::newRow("right at zoom 0.5") << int(Qt::Key_Right) << false << false << 0.5 << DrawRect{12, 10, 32, 30};
    // One pixel would be half a unit here, and the bounds are whole numbers, so the step is held
    // at 1.
    QTest::newRow("right at zoom 2: at least one unit") << int(Qt::Key_Right) << false << false << 2.0
                                                        << DrawRect{11, 10, 31, 30};
    // With snapping the step is a grid cell: 10 + 8 = 18 goes to 16, and the top goes from 10 to 8
    // although the key is horizontal.
    QTest::newRow("snapped right") << int(Qt::Key_Right) << false << true << 1.0 << DrawRect{16, 8, 36, 28};
    QTest::newRow("shift sizes") << int(Qt::Key_Down) << true << false << 1.0 << DrawRect{10, 10, 30, 31};
    // Shift moves the right and bottom edges only. Right is 30 + 8 = 38 and goes to 40, bottom
    // goes from 30 to 32, and the top-left stays off the grid at 10, 10.
    QTest::newRow("shift snapped") << int(Qt::Key_Right) << true << true << 1.0 << DrawRect{10, 10, 40, 32};
    QTest::newRow("left stops at the paper") << int(Qt::Key_Left) << false << true << 0.25 << DrawRect{0, 8, 20, 28};
}

void EditorInteractionTest::arrowKeys()
{
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(bool, snap);
    QFETCH(double, zoom);
    QFETCH(DrawRect, moved);
    EditorFixture<> editor(QSize(300, 300), QSize(200, 200));
    editor.window.m_bSnapToGrid = snap;
    editor.window.m_nRestraint = CDrawEntityWnd::kRestraintPaper;
    // Set before the key is sent, because the step depends on the zoom.
    editor.window.SetZoom(zoom);
    CEntity* entity = AddBox(&editor.container, 10, 10, 30, 30);
    entity->Select(true);
    QTest::keyClick(&editor.window, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(entity->GetRect(), moved);
    // One key press makes one snapshot, so it can be undone by itself.
    QCOMPARE(editor.container.GetSnapshotCount(), 1);
}

void EditorInteractionTest::insertDuplicates()
{
    EditorFixture<> editor;
    CEntity* source = AddBox(&editor.container, 10, 10, 30, 30);
    source->Select(true);
    QTest::keyClick(&editor.window, Qt::Key_Insert);
    QCOMPARE(editor.container.GetCount(), 2);
    QVERIFY(!source->IsSelected());
    // The duplicate is placed 10 right of and below its source and becomes the selection in its
    // place.
    QCOMPARE(editor.window.GetSelectedEntity()->GetRect(), (DrawRect{20, 20, 40, 40}));
    // Cuts the duplicate, as that is what is selected now. The source remains.
    QTest::keyClick(&editor.window, Qt::Key_Delete, Qt::ShiftModifier);  // cut
    QCOMPARE(editor.container.GetCount(), 1);
    QTest::keyClick(&editor.window, Qt::Key_Insert, Qt::ShiftModifier);  // paste
    QCOMPARE(editor.container.GetCount(), 2);
    // The cut entity lay at 20, 20 and comes back 10 further on, at 30, 30.
    QCOMPARE(editor.window.GetSelectedEntity()->GetRect(), (DrawRect{30, 30, 50, 50}));
    QTest::keyClick(&editor.window, Qt::Key_Delete);
    QCOMPARE(editor.container.GetCount(), 1);
}

void EditorInteractionTest::placingNewObjects()
{
    EditorFixture<> editor(QSize(300, 300), QSize(200, 200));
    editor.window.m_nRestraint = CDrawEntityWnd::kRestraintPaper;
    editor.window.BeginNewObject(new CEntity);
    QCOMPARE(editor.window.GetInteractionMode(), int(CDrawEntityWnd::kModePlacing));
    QCOMPARE(editor.window.GetCurrentCursor(), std::optional<Qt::CursorShape>(Qt::CrossCursor));
    // The paper is 200 x 200 and the restraint is on. The refused click also ends placing, so the
    // next object needs its own BeginNewObject.
    editor.Click(QPoint(250, 250));  // outside the paper: refused
    QCOMPARE(editor.container.GetCount(), 0);
    QCOMPARE(editor.window.GetInteractionMode(), int(CDrawEntityWnd::kModeNone));

    editor.window.BeginNewObject(new CEntity);
    // Keeps the window in placing mode after an object is finished. It has to be set before the
    // release, where that is decided.
    editor.window.m_bKeepDrawing = true;
    editor.Press(QPoint(50, 50));
    // The press fixes one corner and the pointer drags the opposite one, so the box becomes
    // exactly 50, 50 to 80, 90.
    editor.Move(QPoint(80, 90));
    editor.Release(QPoint(80, 90));
    QCOMPARE(editor.container.GetCount(), 1);
    QCOMPARE(editor.container.GetAt(0)->GetRect(), (DrawRect{50, 50, 80, 90}));
    QVERIFY(editor.container.GetAt(0)->IsSelected());
    QCOMPARE(editor.window.GetInteractionMode(), int(CDrawEntityWnd::kModePlacing));
    // With m_bKeepDrawing set, Escape is the way out of placing. The finished object stays, and
    // the Undo below is what removes it.
    QTest::keyClick(&editor.window, Qt::Key_Escape);
    QCOMPARE(editor.window.GetInteractionMode(), int(CDrawEntityWnd::kModeNone));
    editor.window.Undo();
    QCOMPARE(editor.container.GetCount(), 0);
}

void EditorInteractionTest::paperResizedByItsCorner()
{
    EditorFixture<> editor(QSize(400, 300), QSize(200, 150));
    editor.window.m_bPaperResizable = true;
    editor.window.m_nRestraint = CDrawEntityWnd::kRestraintPaper;
    AddBox(&editor.container, 10, 10, 180, 100);
    // One pixel inside the corner of the 200 x 150 paper, and well away from the entity's own
    // markers.
    editor.Press(QPoint(199, 149));
    QCOMPARE(editor.window.GetInteractionMode(), int(CDrawEntityWnd::kModePaper));
    editor.Move(QPoint(250, 180));
    QCOMPARE(editor.window.GetPaperSize(), QSize(250, 180));
    // The lower limit is the right and bottom of the box, 180 and 100, so the paper shrinks to fit
    // it but never cuts it off.
    editor.Move(QPoint(50, 20));  // not below the entities
    editor.Release(QPoint(50, 20));
    QCOMPARE(editor.window.GetPaperSize(), QSize(180, 100));
    QVERIFY(editor.container.IsModified());
    editor.window.Undo();
    // Undo returns to the size before the press, not to the 250 x 180 passed on the way.
    QCOMPARE(editor.window.GetPaperSize(), QSize(200, 150));
}

void EditorInteractionTest::rightClickSelectsAndOffersEntityPopup()
{
    EditorFixture<> editor;
    CEntity* below = AddBox(&editor.container, 10, 10, 60, 60);
    CEntity* above = AddBox(&editor.container, 30, 30, 80, 80);
    QStringList items;
    // Set up before the click, because the popup runs its own event loop until an item is chosen.
    ChooseFromNextPopup(kCommandCut, &items);
    // The point lies in both boxes, at 10 to 60 and at 30 to 80, and clear of their markers.
    QTest::mouseClick(editor.View(), Qt::RightButton, Qt::NoModifier, QPoint(40, 40));
    QCOMPARE(items, (QStringList{"Cut", "Copy", "Duplicate", "Up", "Down", "To front", "To back", "Properties"}));
    // The topmost entity under the pointer was selected and cut.
    QCOMPARE(editor.container.GetEntities(), (QList<CEntity*>{below}));
    QCOMPARE(editor.container.GetPasteCount(), 1);
    Q_UNUSED(above);
}

void EditorInteractionTest::rightClickOnEmptyPaperOffersEditorPopup()
{
    EditorFixture<CDrawEntityWnd> editor;
    AddBox(&editor.container, 10, 10, 60, 60)->Select(true);
    AddBox(&editor.container, 100, 10, 160, 60)->Select(true);
    QStringList items;
    // The popup must keep the selection when it opens on empty paper: grouping needs both boxes
    // still selected.
    ChooseFromNextPopup(kEditGroup, &items);
    QTest::mouseClick(editor.View(), Qt::RightButton, Qt::NoModifier, QPoint(200, 200));
    // Nothing has been copied in this test, so Paste is shown but greyed.
    QCOMPARE(items, (QStringList{"Cut", "Copy", "Paste (greyed)", "Group", "Ungroup"}));
    // Two ungrouped boxes would also have equal group numbers, so the first is checked to be in a
    // group at all.
    QVERIFY(editor.container.GetAt(0)->GetGroup() != 0);
    QCOMPARE(editor.container.GetAt(1)->GetGroup(), editor.container.GetAt(0)->GetGroup());
}

void EditorInteractionTest::middleButtonPans()
{
    EditorFixture<> editor(QSize(300, 300), QSize(2000, 2000));
    // The click includes the release, so panning goes on after the button is up. The point becomes
    // the origin for the offsets below.
    QTest::mouseClick(editor.View(), Qt::MiddleButton, Qt::NoModifier, QPoint(100, 100));
    QVERIFY(editor.window.IsPanning());
    QCursor::setPos(editor.View()->mapToGlobal(QPoint(260, 100)));
    QCOMPARE(editor.window.GetCurrentCursor(), std::optional<Qt::CursorShape>(Qt::SizeHorCursor));
    // The tick is called by hand, so the result does not depend on real time. An offset of 160 to
    // the right scrolls 10 in one tick.
    editor.window.OnTimer();
    QCOMPARE(editor.window.GetScrollPosition(), QPoint(10, 0));
    // Back at the origin's x and 20 below it: the tick scrolls y by 1 and leaves x at 10.
    QCursor::setPos(editor.View()->mapToGlobal(QPoint(100, 120)));
    QCOMPARE(editor.window.GetCurrentCursor(), std::optional<Qt::CursorShape>(Qt::SizeVerCursor));
    editor.window.OnTimer();
    QCOMPARE(editor.window.GetScrollPosition(), QPoint(10, 1));
    // A key stops panning.
    QTest::keyClick(&editor.window, Qt::Key_Escape);
    QVERIFY(!editor.window.IsPanning());

    // Without scroll bars there is nothing to pan.
    EditorFixture<> small(QSize(300, 300), QSize(100, 100));
    QTest::mouseClick(small.View(), Qt::MiddleButton, Qt::NoModifier, QPoint(50, 50));
    QVERIFY(!small.window.IsPanning());
}

void EditorInteractionTest::doubleClickOpensPanel()
{
    EditorFixture<> editor;
    CountingPanel panel;
    auto* entity = new PanelEntity(&panel);
    entity->SetRect(10, 10, 60, 60);
    editor.container.Add(entity);
    AddBox(&editor.container, 100, 10, 160, 60);
    // A real double click begins with an ordinary click, which selects the entity first.
    editor.Click(QPoint(30, 30));
    QTest::mouseDClick(editor.View(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    QVERIFY(panel.IsCreated());
    QVERIFY(panel.isVisible());
    QCOMPARE(panel.GetEditorWnd(), &editor.window);
    // How often opening refreshes the panel is left open. The exact count matters only from here
    // on, measured against shown.
    QVERIFY(panel.updates >= 1);
    const int shown = panel.updates;
    entity->MoveBy(5, 5);  // setting the bounds refreshes the panel
    QCOMPARE(panel.updates, shown + 1);
    editor.Click(QPoint(130, 30));  // another entity selected: the panel goes
    QVERIFY(!panel.isVisible());
    const std::unique_ptr<CEntity> clone(entity->Clone());
    // The clone has no panel, so the original and its copy never share one.
    QCOMPARE(clone->GetPropertyDlg(), nullptr);
}

QTEST_MAIN(EditorInteractionTest)
#include "tst_EditorInteraction.moc"
