// The container: undo snapshots, clipboard and groups, drawing order, paper lines and commands
// sent to its entities.
#include "DiagramTestSupport.h"

#include "diagram/DiagramCommands.h"
#include "diagram/GroupNumbers.h"

#include <QSet>

// Each test builds its own container, so no drawing carries over from one to the next. Group
// numbers come from a counter outside the container, so tests compare them with each other instead
// of expecting fixed values.
class ContainerTest : public QObject {
    Q_OBJECT
private slots:
    void undoOfGroupedDelete();
    void undoRestoresPaper();
    void undoWithoutSnapshotDoesNothing();
    void snapshotMaximumDropsOldest();
    void copyPasteMakesNewGroups();
    void copyOfOneEntityIsUngrouped();
    void sharedClipboardOutlivesItsContainer();
    void drawingOrderAtTheEnds();
    void drawingOrder();
    void paperLines_data();
    void paperLines();
    void paperLineWritten();
    void removeAllOnEmptyDrawing();
    void removeAndDuplicateOfStranger();
    void groupAndUngroup();
    void cutFromPopupOnSelectionOfThree();
    void duplicateFromPopupOnSelectionOfThree();
};

void ContainerTest::undoOfGroupedDelete()
{
    CContainer container;
    AddBox(&container, 0, 0, 10, 10, 5);
    AddBox(&container, 20, 0, 30, 10, 5);
    AddBox(&container, 40, 0, 50, 10, 5);
    // Selecting the middle box alone must select all three, because they share group 5.
    // RemoveSelected therefore empties the drawing.
    container.GetAt(1)->Select(true);
    QCOMPARE(container.GetSelectedCount(), 3);

    container.Snapshot();
    container.RemoveSelected();
    QCOMPARE(container.GetCount(), 0);
    container.Undo();
    QCOMPARE(container.GetCount(), 3);
    // Undo brings the boxes back selected and attached to this container, but ungrouped: group 5
    // is not restored.
    for (const CEntity* entity : container.GetEntities()) {
        QVERIFY(entity->IsSelected());
        QCOMPARE(entity->GetGroup(), 0);
        QCOMPARE(entity->GetParent(), &container);
    }
    QCOMPARE(container.GetAt(2)->GetRect(), (DrawRect{40, 0, 50, 10}));
    // Undo uses its snapshot up, so a second Undo would have nothing to go back to.
    QCOMPARE(container.GetSnapshotCount(), 0);
}

// The paper size is part of a snapshot, so it comes back even though no entity changed.
void ContainerTest::undoRestoresPaper()
{
    CContainer container;
    container.SetPaperSize(QSize(800, 600));
    container.Snapshot();
    container.SetPaperSize(QSize(100, 100));
    container.Undo();
    QCOMPARE(container.GetPaperSize(), QSize(800, 600));
}

void ContainerTest::undoWithoutSnapshotDoesNothing()
{
    CContainer container;
    AddBox(&container, 0, 0, 10, 10);
    // Adding the box is a change of its own, so the flag is cleared to let the last check see only
    // what Undo does.
    container.SetModified(false);
    container.Undo();
    QCOMPARE(container.GetCount(), 1);
    QVERIFY(!container.IsModified());
}

void ContainerTest::snapshotMaximumDropsOldest()
{
    CContainer container;
    container.SetMaximumSnapshotCount(2);
    // The snapshots are taken with one, two and three boxes. With room for two, the third pushes
    // out the first.
    for (int count = 1; count <= 3; ++count) {
        AddBox(&container, count * 20, 0, count * 20 + 10, 10);
        container.Snapshot();
    }
    QCOMPARE(container.GetSnapshotCount(), 2);
    // The newest snapshot was taken after the last box was added, so this first Undo leaves three
    // boxes; the second goes back to two.
    container.Undo();
    QCOMPARE(container.GetCount(), 3);
    container.Undo();
    QCOMPARE(container.GetCount(), 2);
    container.Undo();  // the snapshot of one entity was dropped
    QCOMPARE(container.GetCount(), 2);
}

void ContainerTest::copyPasteMakesNewGroups()
{
    CContainer container;
    CEntity* member = AddBox(&container, 0, 0, 10, 10, 7);
    CEntity* loose = AddBox(&container, 20, 0, 30, 10, 0);
    AddBox(&container, 40, 5, 50, 15, 7);
    AddBox(&container, 60, 0, 70, 10, 0);  // not selected: not copied
    member->Select(true);  // brings the other member of group 7
    loose->Select(true);
    QCOMPARE(container.GetSelectedCount(), 3);
    container.CopySelected();
    QCOMPARE(container.GetPasteCount(), 3);

    container.UnselectAll();
    container.Paste();
    container.Paste();
    QCOMPARE(container.GetCount(), 10);
    QCOMPARE(container.GetPasteCount(), 3);  // the clipboard keeps its content

    // Each copy lies 10 right and 10 down from its source: the box at 40,5 lands at 50,15. Both
    // pastes are checked against the same places, as the second is not shifted further.
    const DrawRect expected[] = {{10, 10, 20, 20}, {30, 10, 40, 20}, {50, 15, 60, 25}};
    QList<int> groups;
    for (int paste = 0; paste < 2; ++paste) {
        for (int i = 0; i < 3; ++i) {
            // The four source boxes come first, so the first paste holds places 4 to 6 and the
            // second 7 to 9. In the groups list these become 0 to 2 and 3 to 5, each in the order
            // group member, loose box, group member.
            const CEntity* pasted = container.GetAt(4 + paste * 3 + i);
            QCOMPARE(pasted->GetRect(), expected[i]);
            QVERIFY(pasted->IsSelected());
            groups.append(pasted->GetGroup());
        }
    }
    // Per paste: the two members of group 7 share a new group, the loose one stays loose.
    QCOMPARE(groups[1], 0);
    QCOMPARE(groups[4], 0);
    QCOMPARE(groups[0], groups[2]);
    QCOMPARE(groups[3], groups[5]);
    QVERIFY(groups[0] != 7 && groups[0] != 0);
    QCOMPARE(groups[3], groups[0] + 1);  // counter values: the next group is the following number
    // A paste takes one number for each group it copies and none for loose boxes. This call takes
    // a number too, so it has to come after the other checks.
    QCOMPARE(NextGroupNumber(), groups[3] + 1);
}

// A single entity copied on its own loses its group, since the rest of group 9 does not come with
// it.
void ContainerTest::copyOfOneEntityIsUngrouped()
{
    CContainer container;
    CEntity* source = AddBox(&container, 0, 0, 10, 10, 9);
    container.Copy(source);
    container.Paste();
    QCOMPARE(container.GetCount(), 2);
    QCOMPARE(container.GetAt(1)->GetGroup(), 0);
    QCOMPARE(container.GetAt(1)->GetRect(), (DrawRect{10, 10, 20, 20}));
    // Copying nothing leaves the clipboard as it was, still holding the one box.
    container.Copy(nullptr);
    QCOMPARE(container.GetPasteCount(), 1);
}

void ContainerTest::sharedClipboardOutlivesItsContainer()
{
    // Declared before the target container, so that it is still there when the target is
    // destroyed.
    CDiagramClipboardHandler shared;
    CContainer target;
    target.SetClipboardHandler(&shared);
    {
        CContainer source;
        source.SetClipboardHandler(&shared);
        AddBox(&source, 0, 0, 10, 10, 2);
        AddBox(&source, 20, 0, 30, 10, 2)->Select(true);
        source.CopySelected();
    }
    // The source container and its boxes are gone by now, so the paste can only work from copies
    // the clipboard holds itself.
    target.Paste();
    QCOMPARE(target.GetCount(), 2);
    QCOMPARE(target.GetAt(0)->GetParent(), &target);
    // Without the shared handler the target falls back to its own clipboard, which was never
    // filled.
    target.SetClipboardHandler(nullptr);
    QCOMPARE(target.GetPasteCount(), 0);
}

// Later entities in the list are drawn above earlier ones. Moving the last one forward or the
// first one backward changes nothing and must not mark the drawing as modified.
void ContainerTest::drawingOrderAtTheEnds()
{
    CContainer container;
    CEntity* bottom = AddBox(&container, 0, 0, 10, 10);
    CEntity* top = AddBox(&container, 20, 0, 30, 10);
    container.SetModified(false);
    container.MoveForward(top);
    container.MoveBackward(bottom);
    QVERIFY(!container.IsModified());
    QCOMPARE(container.GetAt(0), bottom);
    QCOMPARE(container.GetAt(1), top);
}

// Each step starts from the order the step before left. Moving by one swaps neighbours, while
// front and back go straight to the end of the list.
void ContainerTest::drawingOrder()
{
    CContainer container;
    CEntity* a = AddBox(&container, 0, 0, 10, 10);
    CEntity* b = AddBox(&container, 0, 0, 10, 10);
    CEntity* c = AddBox(&container, 0, 0, 10, 10);
    container.SetModified(false);
    container.MoveForward(a);
    QCOMPARE(container.GetEntities(), (QList<CEntity*>{b, a, c}));
    QVERIFY(container.IsModified());
    container.BringToFront(b);
    QCOMPARE(container.GetEntities(), (QList<CEntity*>{a, c, b}));
    container.SendToBack(b);
    QCOMPARE(container.GetEntities(), (QList<CEntity*>{b, a, c}));
    container.MoveBackward(c);
    QCOMPARE(container.GetEntities(), (QList<CEntity*>{b, c, a}));
}

void ContainerTest::paperLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QSize>("paper");
    // Must equal the size paperLines sets before reading, because a refused line has to leave the
    // paper untouched.
    const QSize kept(300, 200);
    QTest::newRow("paper") << "paper:800,16000;" << true << QSize(800, 16000);
    QTest::newRow("blanks") << " paper : 640,480; " << true << QSize(640, 480);
    QTest::newRow("follows the window") << "paper:0,0;" << true << QSize(0, 0);
    QTest::newRow("one size") << "paper:800;" << false << kept;
    QTest::newRow("capital P") << "Paper:800,600;" << false << kept;
    QTest::newRow("three sizes") << "paper:1,2,3;" << false << kept;
    QTest::newRow("two colons") << "paper:1:2,3;" << false << kept;
    QTest::newRow("no body") << "paper:" << false << kept;
    QTest::newRow("entity line") << "basic:1,2,3,4,t,n,0;" << false << kept;
    // Sizes that would drive the scroll ranges and the grid loops.
    QTest::newRow("negative width") << "paper:-800,600;" << false << kept;
    QTest::newRow("negative height") << "paper:800,-1;" << false << kept;
    // This number does not fit a 32-bit integer, so it must be refused and not wrapped into some
    // smaller size.
    QTest::newRow("huge") << "paper:800,99999999999;" << false << kept;
    QTest::newRow("just beyond a million") << "paper:1000001,600;" << false << kept;
    // The limit itself is allowed for both sides; one more, as in the row before, is refused.
    QTest::newRow("a million") << "paper:1000000,1000000;" << true << QSize(1000000, 1000000);
}

void ContainerTest::paperLines()
{
    QFETCH(QString, line);
    QFETCH(bool, read);
    QFETCH(QSize, paper);
    CContainer container;
    container.SetPaperSize(QSize(300, 200));
    QCOMPARE(container.FromString(line), read);
    QCOMPARE(container.GetPaperSize(), paper);
}

// The line written is the same text as the first row of paperLines_data, so what is saved can be
// read back.
void ContainerTest::paperLineWritten()
{
    CContainer container;
    container.SetPaperSize(QSize(800, 16000));
    QCOMPARE(container.ToString(), QStringLiteral("paper:800,16000;"));
}

void ContainerTest::removeAllOnEmptyDrawing()
{
    CContainer container;
    // Clearing an empty drawing is no change; the second RemoveAll, with a box to remove, does set
    // the flag.
    container.RemoveAll();
    QVERIFY(!container.IsModified());
    AddBox(&container, 0, 0, 10, 10);
    container.SetModified(false);
    container.RemoveAll();
    QVERIFY(container.IsModified());
    QCOMPARE(container.GetCount(), 0);
}

void ContainerTest::removeAndDuplicateOfStranger()
{
    CContainer container;
    AddBox(&container, 0, 0, 10, 10);
    // Never added to the container, so each call given it must leave the drawing and its modified
    // flag alone.
    CEntity stranger;
    container.SetModified(false);
    QCOMPARE(container.Remove(&stranger), -1);
    QCOMPARE(container.Duplicate(&stranger), -1);
    container.BringToFront(&stranger);
    // Places outside the list are tolerated: removing at 5 does nothing and reading at -1 gives
    // null.
    container.RemoveAt(5);
    QCOMPARE(container.GetAt(-1), nullptr);
    QCOMPARE(container.GetCount(), 1);
    QVERIFY(!container.IsModified());
}

void ContainerTest::groupAndUngroup()
{
    CContainer container;
    AddBox(&container, 0, 0, 10, 10)->Select(true);
    AddBox(&container, 20, 0, 30, 10)->Select(true);
    CEntity* loose = AddBox(&container, 40, 0, 50, 10);
    container.SetModified(false);
    // The two selected boxes get one new number above zero, zero meaning no group. Grouping does
    // not count as a modification.
    container.Group();
    const int group = container.GetAt(0)->GetGroup();
    QVERIFY(group > 0);
    QCOMPARE(container.GetAt(1)->GetGroup(), group);
    QCOMPARE(loose->GetGroup(), 0);
    QVERIFY(!container.IsModified());
    container.Ungroup();
    QCOMPARE(container.GetAt(0)->GetGroup(), 0);
}

void ContainerTest::cutFromPopupOnSelectionOfThree()
{
    // "Cut" deletes the entity inside its own command: the walk must end there.
    CContainer container;
    // The boxes are ungrouped but all selected, so the command could reach each of them.
    for (int i = 0; i < 3; ++i)
        AddBox(&container, i * 20, 0, i * 20 + 10, 10)->Select(true);
    CEntity* second = container.GetAt(1);
    CEntity* third = container.GetAt(2);
    container.SendCommand(kCommandCut, true, nullptr, nullptr);
    // Only the first box is cut; the other two stay although they are selected.
    QCOMPARE(container.GetEntities(), (QList<CEntity*>{second, third}));
    QCOMPARE(container.GetPasteCount(), 1);
    QCOMPARE(container.GetClipboardHandler(), nullptr);
    container.Paste();
    // The cut box was at 0,0, so its pasted copy at 10,10 shows that it was the first one that
    // went to the clipboard.
    QCOMPARE(container.GetAt(2)->GetRect(), (DrawRect{10, 10, 20, 20}));
}

void ContainerTest::duplicateFromPopupOnSelectionOfThree()
{
    CContainer container;
    for (int i = 0; i < 3; ++i)
        AddBox(&container, i * 20, 0, i * 20 + 10, 10)->Select(true);
    CEntity* first = container.GetAt(0);
    // Only the first box is duplicated, or the count would grow by more than one.
    container.SendCommand(kCommandDuplicate, true, nullptr, nullptr);
    QCOMPARE(container.GetCount(), 4);
    QVERIFY(!first->IsSelected());
    QVERIFY(container.GetAt(3)->IsSelected());
    QCOMPARE(container.GetAt(3)->GetRect(), (DrawRect{10, 10, 20, 20}));
    // The copy takes over the selection from its original, so the second and third boxes and the
    // copy make three.
    QCOMPARE(container.GetSelectedCount(), 3);
}

// Runs without a GUI application, so tests added here cannot create widgets.
QTEST_GUILESS_MAIN(ContainerTest)
#include "tst_Container.moc"
