// The edit commands, the editor's popup, removing symbols for the model, the text lines of a
// drawing and the picture export.
#include "EditorFixture.h"

#include "diagram/DiagramCommands.h"
#include "diagram/DiagramMenu.h"
#include "diagram/RecordedDrawing.h"
#include "shell/pictures/BitmapFile.h"
#include "support/BandedPicture.h"
#include "support/FailingDisk.h"
#include "support/FailingFolderSync.h"

#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QXmlStreamReader>

// Needed for QList<DrawRect> as a column of test data: Qt can handle a QList of a type once the
// type itself is declared. The macro must stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(DrawRect)

namespace {
// Three entities, all selected; the last in drawing order is the reference of the alignments.
void AddThreeSelected(CContainer& container)
{
    // The order of adding is the drawing order, so the box of 50 x 20 added last is the reference.
    // The first is 20 x 30 and the second 30 x 20, so that moving and resizing give different
    // results.
    AddBox(&container, 50, 60, 70, 90)->Select(true);
    AddBox(&container, 10, 100, 40, 120)->Select(true);
    AddBox(&container, 30, 20, 80, 40)->Select(true);
}

QList<DrawRect> Rects(const CContainer& container)
{
    // The rectangles are copied, so the list stays usable after a command has deleted the entities
    // or an undo has put others in their place.
    QList<DrawRect> rects;
    for (const CEntity* entity : container.GetEntities())
        rects.append(entity->GetRect());
    return rects;
}

// An entity drawn as the wiring boxes are: moved into place by the painter, a thin slanted line,
// a near upright one as a controller's wire, a circle, a text and a picture scaled smoothly.
class CCrossingEntity : public CEntity {
public:
    void Draw(QPainter& painter, const DrawRect& rect) override
    {
        // The picture is built on the first call and shared by the later ones. Its colours stay in
        // range: the largest are 11 * 22 = 242 for red and 15 * 16 = 240 for green.
        static const QImage picture = [] {
            QImage symbol(23, 17, QImage::Format_RGB32);
            for (int y = 0; y < symbol.height(); ++y)
                for (int x = 0; x < symbol.width(); ++x)
                    symbol.setPixel(x, y, qRgb(11 * x, 15 * y, (x * y) % 2 ? 40 : 220));
            return symbol;
        }();
        // The translation and the smoothing hint are undone by restore(), so the next entity
        // painted with the same painter starts from the state this one found.
        painter.save();
        // The fractions place the shapes between whole pixels, so their edges depend on how the
        // painter rounds and smooths. That makes differences between a banded and a whole painting
        // show up.
        painter.translate(rect.left + 0.5, rect.top + 0.25);
        painter.drawLine(QPointF(0, 0), QPointF(rect.Width(), rect.Height()));
        // It drifts one unit to the right over the full height, so the step from one pixel column
        // to the next is spread over many rows.
        painter.drawLine(QPointF(40, 0), QPointF(41, rect.Height()));
        painter.drawEllipse(QPointF(rect.Width() / 2.0, rect.Height() / 2.0), 9.3, 5.7);
        painter.drawText(QPointF(4.5, rect.Height() / 2.0), QStringLiteral("LVX-224H, 22.4 kW"));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The 23 x 17 picture is enlarged to 46 x 36: exactly twice the width, but about 2.12
        // times the height. Rows of the result are therefore blended from neighbouring source
        // rows.
        painter.drawImage(QRect(60, 10, 46, 36), picture);
        painter.restore();
    }
};

QStringList EnabledItems(QMenu* menu)
{
    // The texts keep the order of the menu, so a comparison with the expected list checks the
    // order of the items too. Separators are left out even though Qt reports them as enabled.
    QStringList items;
    for (QAction* action : menu->actions()) {
        if (action->isEnabled() && !action->isSeparator())
            items.append(action->text());
    }
    return items;
}
} // namespace

// The tests that write pictures do so in a QTemporaryDir of their own, which is deleted with its
// contents when the test ends. Listing that folder can therefore show exactly what an export left
// behind.
class EditorCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void alignToLastInDrawingOrder_data();
    void alignToLastInDrawingOrder();
    void alignNeedsTwo();
    void cutThenUndoTwice();
    void copyThenUndo();
    void pasteArrivesSelected();
    void cutFromPopupOnSelectionOfThree();
    void popupGreying_data();
    void popupGreying();
    void popupWithoutContainer();
    void removeEntity();
    void resetDrawingIsUndoable();
    void newDrawing();
    void textLines();
    void exportFrame();
    void exportThatCannotBeWritten();
    void twinThatCannotBeWrittenTakesItsDrawing_data();
    void twinThatCannotBeWrittenTakesItsDrawing();
    void picturesNotMadePermanentAreKept_data();
    void picturesNotMadePermanentAreKept();
    void exportWithoutName();
    void twinPaintedInBands_data();
    void twinPaintedInBands();
};

void EditorCommandsTest::alignToLastInDrawingOrder_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QList<DrawRect>>("aligned");
    // The reference is 30, 20, 80, 40.
    QTest::newRow("left") << 0 << QList<DrawRect>{{30, 60, 50, 90}, {30, 100, 60, 120}, {30, 20, 80, 40}};
    // Boxes are moved, not stretched: the first is 20 wide, so with its right edge at 80 its left
    // edge goes to 60, and the second, 30 wide, goes to 50.
    QTest::newRow("right") << 1 << QList<DrawRect>{{60, 60, 80, 90}, {50, 100, 80, 120}, {30, 20, 80, 40}};
    QTest::newRow("top") << 2 << QList<DrawRect>{{50, 20, 70, 50}, {10, 20, 40, 40}, {30, 20, 80, 40}};
    // The first box is 30 high and goes from 10 to 40. The second is 20 high like the reference,
    // which is why its result is the same as in the row for the top.
    QTest::newRow("bottom") << 3 << QList<DrawRect>{{50, 10, 70, 40}, {10, 20, 40, 40}, {30, 20, 80, 40}};
    // The top left corners stay and the size becomes that of the reference, 50 x 20: the box at
    // 50, 60 now ends at 100, 80.
    QTest::newRow("same size") << 4 << QList<DrawRect>{{50, 60, 100, 80}, {10, 100, 60, 120}, {30, 20, 80, 40}};
}

void EditorCommandsTest::alignToLastInDrawingOrder()
{
    QFETCH(int, command);
    QFETCH(QList<DrawRect>, aligned);
    EditorFixture<> editor;
    AddThreeSelected(editor.container);
    // Cleared after the boxes are added, so that the flag checked at the end can come from the
    // command alone.
    editor.container.SetModified(false);
    switch (command) {
    case 0: editor.window.AlignLeft(); break;
    case 1: editor.window.AlignRight(); break;
    case 2: editor.window.AlignTop(); break;
    case 3: editor.window.AlignBottom(); break;
    default: editor.window.MakeSameSize(); break;
    }
    QCOMPARE(Rects(editor.container), aligned);
    QVERIFY(editor.container.IsModified());
    // A command on several entities takes a single snapshot, so one undo reverts the whole
    // alignment.
    QCOMPARE(editor.container.GetSnapshotCount(), 1);
}

void EditorCommandsTest::alignNeedsTwo()
{
    EditorFixture<> editor;
    AddThreeSelected(editor.container);
    editor.container.UnselectAll();
    // One selected entity has nothing to be aligned to. The commands must then leave the
    // rectangles alone and take no snapshot, or the user would have an undo step that does
    // nothing.
    editor.container.GetAt(0)->Select(true);
    const QList<DrawRect> before = Rects(editor.container);
    editor.window.AlignLeft();
    editor.window.MakeSameSize();
    QCOMPARE(Rects(editor.container), before);
    QCOMPARE(editor.container.GetSnapshotCount(), 0);
}

void EditorCommandsTest::cutThenUndoTwice()
{
    EditorFixture<> editor;
    AddThreeSelected(editor.container);
    // The first and the third entity stay selected, so the cut removes entities from both sides of
    // one that remains. The undo must bring them back in their old drawing order, which the
    // comparison of the lists checks.
    editor.container.GetAt(1)->Select(false);
    const QList<DrawRect> before = Rects(editor.container);
    editor.window.Cut();
    QCOMPARE(editor.container.GetCount(), 1);
    QCOMPARE(editor.container.GetPasteCount(), 2);
    // The first undo already restores both the rectangles and the selection. The cut holds a
    // second snapshot, though, so it takes another undo to bring the count down to 0.
    editor.window.Undo();
    QCOMPARE(Rects(editor.container), before);
    QCOMPARE(editor.container.GetSelectedCount(), 2);
    editor.window.Undo();  // the snapshot taken by the cut itself: nothing visible changes
    QCOMPARE(Rects(editor.container), before);
    QCOMPARE(editor.container.GetSelectedCount(), 2);
    QCOMPARE(editor.container.GetSnapshotCount(), 0);
}

void EditorCommandsTest::copyThenUndo()
{
    EditorFixture<> editor;
    AddThreeSelected(editor.container);
    const QList<DrawRect> before = Rects(editor.container);
    editor.window.Copy();
    // Copying leaves the drawing as it is, yet takes a snapshot. Undoing it must not touch the
    // clipboard, which still holds the three entities afterwards.
    QCOMPARE(editor.container.GetSnapshotCount(), 1);
    QCOMPARE(editor.container.GetPasteCount(), 3);
    editor.window.Undo();
    QCOMPARE(Rects(editor.container), before);
    QCOMPARE(editor.container.GetPasteCount(), 3);
}

void EditorCommandsTest::pasteArrivesSelected()
{
    EditorFixture<> editor;
    AddBox(&editor.container, 10, 10, 30, 30)->Select(true);
    editor.window.Copy();
    editor.window.Paste();
    QCOMPARE(editor.container.GetCount(), 2);
    QVERIFY(!editor.container.GetAt(0)->IsSelected());
    QVERIFY(editor.container.GetAt(1)->IsSelected());
    // The copy arrives 10 units to the right of and below the original, so it does not hide it:
    // 10, 10, 30, 30 becomes 20, 20, 40, 40. The selection moves to the copy.
    QCOMPARE(editor.container.GetAt(1)->GetRect(), (DrawRect{20, 20, 40, 40}));
}

void EditorCommandsTest::cutFromPopupOnSelectionOfThree()
{
    // The entity popup's "Cut" deletes the entity inside its own command.
    EditorFixture<> editor;
    AddThreeSelected(editor.container);
    CEntity* second = editor.container.GetAt(1);
    CEntity* third = editor.container.GetAt(2);
    // Unlike Cut() on the window, this command takes a single entity although three are selected:
    // the first goes, and one is on the clipboard. The pointers compared next prove that the other
    // two are the same objects, not copies.
    editor.window.OnCommand(kCommandCut);
    QCOMPARE(editor.container.GetEntities(), (QList<CEntity*>{second, third}));
    QCOMPARE(editor.container.GetPasteCount(), 1);
    editor.window.Undo();
    QCOMPARE(editor.container.GetCount(), 3);
    // The entity is looked up afresh after the undo, since the pointers taken before the cut need
    // not belong to the restored drawing.
    QCOMPARE(editor.container.GetAt(0)->GetRect(), (DrawRect{50, 60, 70, 90}));
}

void EditorCommandsTest::popupGreying_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("clipboard");
    QTest::addColumn<QStringList>("enabled");
    QTest::newRow("nothing selected, empty clipboard") << 0 << false << QStringList{};
    QTest::newRow("nothing selected, clipboard") << 0 << true << QStringList{"Paste"};
    QTest::newRow("one selected") << 1 << false << QStringList{"Cut", "Copy"};
    // Group and Ungroup need at least two selected entities. Cut and Copy need one, and Paste
    // depends on the clipboard alone, as the second row shows with nothing selected.
    QTest::newRow("two selected") << 2 << true << QStringList{"Cut", "Copy", "Paste", "Group", "Ungroup"};
}

void EditorCommandsTest::popupGreying()
{
    QFETCH(int, selected);
    QFETCH(bool, clipboard);
    QFETCH(QStringList, enabled);
    EditorFixture<CDrawEntityWnd> editor;
    // The first entities up to the requested number are selected: with 2, those at x = 0 and 40
    // are and the one at 80 is not.
    for (int i = 0; i < 3; ++i)
        AddBox(&editor.container, i * 40, 0, i * 40 + 20, 20)->Select(i < selected);
    // The clipboard is filled through the container and not by the window's Copy(), so it can hold
    // something while nothing is selected.
    if (clipboard)
        editor.container.Copy(editor.container.GetAt(2));
    CDiagramMenu menu;
    QMenu* popup = menu.GetPopup(editor.window);
    QCOMPARE(popup->actions().size(), 6);
    QCOMPARE(EnabledItems(popup), enabled);
    QCOMPARE(menu.GetPopup(editor.window), popup);  // built once
}

void EditorCommandsTest::popupWithoutContainer()
{
    // The window has not been given a container, so there is no selection or clipboard to ask. The
    // popup must still be built, with no item enabled.
    CDrawEntityWnd window;
    CDiagramMenu menu;
    QCOMPARE(EnabledItems(menu.GetPopup(window)), QStringList{});
}

void EditorCommandsTest::removeEntity()
{
    EditorFixture<> editor;
    CEntity* symbol = AddBox(&editor.container, 10, 10, 30, 30);
    AddBox(&editor.container, 40, 10, 60, 30);
    // It lives on the stack and belongs to no container. RemoveEntity must find the entity in its
    // own drawing before deleting it, as deleting this one would be undefined behaviour.
    CEntity stranger;
    editor.window.RemoveEntity(nullptr);
    editor.window.RemoveEntity(&stranger);
    QCOMPARE(editor.container.GetCount(), 2);
    // The entity is deleted by this call or at least out of the drawing, so symbol is not used
    // again; the remaining box is checked through the container.
    editor.window.RemoveEntity(symbol);
    QCOMPARE(editor.container.GetCount(), 1);
    QCOMPARE(editor.container.GetAt(0)->GetRect(), (DrawRect{40, 10, 60, 30}));

    CDrawEditor empty;
    empty.RemoveEntity(&stranger);  // no container: nothing
}

void EditorCommandsTest::resetDrawingIsUndoable()
{
    EditorFixture<> editor;
    AddThreeSelected(editor.container);
    // The reset empties the drawing but keeps a snapshot of it, in contrast to New(), after which
    // the snapshot count is 0 and there is nothing to undo.
    editor.window.ResetDrawing();
    QCOMPARE(editor.container.GetCount(), 0);
    editor.window.Undo();
    QCOMPARE(editor.container.GetCount(), 3);
}

void EditorCommandsTest::newDrawing()
{
    // The tall paper gives the window something to scroll, so that position 500 is a real one and
    // its return to 0 proves that New() resets it.
    EditorFixture<> editor(QSize(300, 300), QSize(800, 16000));
    AddThreeSelected(editor.container);
    editor.window.Copy();
    editor.window.SetZoom(2.0);
    editor.window.SetVScrollPos(500);
    editor.window.New();
    QCOMPARE(editor.container.GetCount(), 0);
    QCOMPARE(editor.container.GetSnapshotCount(), 0);
    QVERIFY(!editor.container.IsModified());
    QCOMPARE(editor.window.GetZoom(), 1.0);
    QCOMPARE(editor.window.GetScrollPosition(), QPoint(0, 0));
    // The clipboard outlives the drawing, so entities copied from the old one can be pasted into
    // the new one.
    QCOMPARE(editor.container.GetPasteCount(), 3);
}

void EditorCommandsTest::textLines()
{
    EditorFixture<> editor(QSize(300, 300), QSize(800, 16000));
    AddBox(&editor.container, 10, 20, 30, 40)->SetTitle(QStringLiteral("a,b"));
    QStringList lines;
    editor.window.SaveToStrings(lines);
    // The paper comes first, then one line per entity with its coordinates to six decimals. Commas
    // separate the fields, so the one in the title is written as a backslash and the word comma,
    // and "a,b" becomes a\commab.
    QCOMPARE(lines, (QStringList{"paper:800,16000;", "basic:10.000000,20.000000,30.000000,40.000000,a\\commab,,0;"}));
    QVERIFY(!editor.container.IsModified());
    QVERIFY(editor.window.LoadPaper(QStringLiteral("paper:640,480;")));
    QCOMPARE(editor.window.GetPaperSize(), QSize(640, 480));
    // A negative width makes the whole line invalid: the call returns false and the size of 640 x
    // 480 loaded before stays, with no part of the new line applied.
    QVERIFY(!editor.window.LoadPaper(QStringLiteral("paper:-640,480;")));
    QCOMPARE(editor.window.GetPaperSize(), QSize(640, 480));
    CDrawEditor empty;
    QVERIFY(!empty.LoadPaper(QStringLiteral("paper:640,480;")));
}

void EditorCommandsTest::exportFrame()
{
    QTemporaryDir dir;
    EditorFixture<> editor;
    // The size of the picture follows from the entities, not from the paper: the right edge at 670
    // and the bottom edge at 400 of the next box give 800 x 402, which is 130 more to the right
    // and 2 more below.
    AddBox(&editor.container, 100, 100, 670, 200)->Select(true);
    AddBox(&editor.container, 10, 300, 60, 400)->Select(true);
    const QString path = dir.filePath(QStringLiteral("System1.svg"));
    QVERIFY(editor.window.ExportMetafile(path));
    // The export drops the selection, so the markers do not get into the picture. Both boxes were
    // selected beforehand to make this visible.
    QCOMPARE(editor.container.GetSelectedCount(), 0);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader svg(&file);
    QVERIFY(svg.readNextStartElement());
    QCOMPARE(svg.name(), QStringLiteral("svg"));
    // 28000 x 14070 hundredths of a millimetre: one drawing unit is 0.35 mm.
    QCOMPARE(svg.attributes().value(QStringLiteral("width")), QStringLiteral("280mm"));
    QCOMPARE(svg.attributes().value(QStringLiteral("height")), QStringLiteral("140.7mm"));
    QCOMPARE(svg.attributes().value(QStringLiteral("viewBox")), QStringLiteral("0 0 800 402"));
    QString description;
    int rectangles = 0;
    // The reader also stops at the end when it meets malformed XML, so hasError() has to be
    // checked after the loop to tell a complete document from a broken one.
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (svg.name() == QStringLiteral("desc"))
            description = svg.readElementText();
        else if (svg.name() == QStringLiteral("rect"))
            ++rectangles;
    }
    QVERIFY(!svg.hasError());
    QCOMPARE(description, QStringLiteral("BMP"));
    // Two boxes give exactly two rectangles; markers or a painted background drawn as rectangles
    // would raise the count.
    QCOMPARE(rectangles, 2);
    // The bitmap twin is the drawing at one pixel a unit; drawn without markers.
    QCOMPARE(GetBitmapFileSize(dir.filePath(QStringLiteral("System1.bmp"))), QSize(800, 402));
    const QImage bitmap = LoadBitmapFile(dir.filePath(QStringLiteral("System1.bmp")));
    // Three pixels up and left of the box's corner at 100, 100 is where a selection marker would
    // reach, so white here shows that none was drawn.
    QCOMPARE(bitmap.pixel(97, 97), qRgb(255, 255, 255));
    // The left edge at x = 100, smoothed over two pixels.
    QVERIFY(qGray(bitmap.pixel(99, 150)) < 200 || qGray(bitmap.pixel(100, 150)) < 200);
}

void EditorCommandsTest::exportThatCannotBeWritten()
{
    QTemporaryDir dir;
    EditorFixture<> editor;
    AddBox(&editor.container, 10, 10, 60, 60);
    // A name so long that no temporary file can be made beside it, while the name itself fits.
    const QString stem = dir.filePath(QString(245, QLatin1Char('p')));
    // The stem of 245 letters makes a name of 249 with its extension, below the usual limit of 255
    // bytes. A temporary name has room for six more at most.
    const QString svg = stem + QStringLiteral(".svg");
    const QString bmp = stem + QStringLiteral(".bmp");
    // Older files stand at both paths to show that a failed export takes them away. Left in place,
    // they could be mistaken for the current drawing.
    for (const QString& old : {svg, bmp}) {
        QFile file(old);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("an older picture");
    }
    QVERIFY(!editor.window.ExportMetafile(svg));
    QVERIFY(!QFile::exists(svg));
    QVERIFY(!QFile::exists(bmp));
    QVERIFY(!editor.window.ExportMetafile(dir.filePath(QStringLiteral("missing/System1.svg"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing/System1.svg"))));
}

void EditorCommandsTest::twinThatCannotBeWrittenTakesItsDrawing_data()
{
    QTest::addColumn<bool>("paintedTwin"); // the twin painted from the entities, not read back
    QTest::newRow("twin read back from the drawing") << false;
    QTest::newRow("twin painted from the entities") << true;
}

void EditorCommandsTest::twinThatCannotBeWrittenTakesItsDrawing()
{
    QFETCH(bool, paintedTwin);
    QTemporaryDir dir;
    EditorFixture<> editor;
    AddBox(&editor.container, 10, 10, 60, 60);
    const QString svg = dir.filePath(QStringLiteral("System1.svg"));
    // Declared outside the block because it is read after the simulated disk failure has ended.
    // The block's closing brace destroys the failing disk, so the checks that follow work on a
    // normal one.
    FileWriteOutcome outcome;
    {
        // The drawing's own file is written whole; the disk fills before its twin.
        FailingDisk disk(ENOSPC, 1);
        QVERIFY(!(paintedTwin ? editor.window.ExportPictures(svg, &outcome) : editor.window.ExportMetafile(svg, &outcome)));
    }
    QCOMPARE(outcome.state, FileWriteOutcome::NotWritten);
    QCOMPARE(outcome.error, ENOSPC);
    // The outcome names the file that failed, which is the twin and not the path the caller passed
    // in.
    QCOMPARE(outcome.file, dir.filePath(QStringLiteral("System1.bmp")));
    // Hidden files are listed as well, so a forgotten temporary file with a leading dot would be
    // noticed. The list is empty because the drawing, although written whole, is removed together
    // with its missing twin.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void EditorCommandsTest::picturesNotMadePermanentAreKept_data()
{
    QTest::addColumn<bool>("paintedTwin");
    QTest::addColumn<bool>("older");  // an older pair stands at the path
    QTest::newRow("twin read back, new pair") << false << false;
    QTest::newRow("twin read back, over an older pair") << false << true;
    QTest::newRow("twin painted, new pair") << true << false;
    QTest::newRow("twin painted, over an older pair") << true << true;
}

// The disk reports an error when the folder is synced after the renames: both files are in place
// with the new drawing, the pair is kept, and its outcome says it was not made permanent, over the
// older drawing when there was one.
void EditorCommandsTest::picturesNotMadePermanentAreKept()
{
    QFETCH(bool, paintedTwin);
    QFETCH(bool, older);
    QTemporaryDir dir;
    EditorFixture<> editor;
    AddBox(&editor.container, 10, 10, 60, 60);
    const QString svg = dir.filePath(QStringLiteral("System1.svg"));
    const QString bmp = dir.filePath(QStringLiteral("System1.bmp"));
    if (older) {
        for (const QString& old : {svg, bmp}) {
            QFile file(old);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("an older picture");
        }
    }
    FileWriteOutcome outcome;
    {
        FailingFolderSync disk(EIO);
        // Both ways of exporting return true here: the pictures are in place, and the trouble is
        // reported through the outcome alone. A caller that looks just at the return value does
        // not learn of it.
        QVERIFY(paintedTwin ? editor.window.ExportPictures(svg, &outcome) : editor.window.ExportMetafile(svg, &outcome));
    }
    QCOMPARE(outcome.state, FileWriteOutcome::NotMadePermanent);
    QCOMPARE(outcome.error, EIO);
    QCOMPARE(outcome.replaced, older);
    // The folder sync concerns the pair as a whole, so the outcome names the drawing and not its
    // twin.
    QCOMPARE(outcome.file, svg);
    QFile drawing(svg);
    QVERIFY(drawing.open(QIODevice::ReadOnly));
    // The older file held plain text without this tag, so finding it proves that the new drawing
    // took its place.
    QVERIFY(drawing.readAll().contains("<svg"));
    // The drawing's extent and the room beside it, at one pixel a unit.
    QCOMPARE(GetBitmapFileSize(bmp), QSize(190, 62));
    // The folder holds the pair and no temporary files. entryList sorts by name by default, so the
    // .bmp comes before the .svg.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({QStringLiteral("System1.bmp"), QStringLiteral("System1.svg")}));
}

void EditorCommandsTest::exportWithoutName()
{
    EditorFixture<> editor;
    AddBox(&editor.container, 10, 10, 60, 60)->Select(true);
    QVERIFY(!editor.window.ExportMetafile(QString()));
    // Without a name the export gives up before it touches the selection, unlike a successful one,
    // which clears it.
    QVERIFY(editor.container.GetAt(0)->IsSelected());
}

// The twin, painted a band at a time as it is written, holds the pixels of the recorded drawing
// painted whole as near as StrayBandedPixel allows: at the rows where the bands meet, and on bands
// far down the picture.
void EditorCommandsTest::twinPaintedInBands_data()
{
    QTest::addColumn<int>("bottom");
    QTest::newRow("within one band") << 300;
    QTest::newRow("across bands") << 1000;
    QTest::newRow("bands far down") << 6000;
}

void EditorCommandsTest::twinPaintedInBands()
{
    QFETCH(int, bottom);
    QTemporaryDir dir;
    EditorFixture<> editor;
    // Entities are 50 high and start 37 apart, so neighbours overlap by 13 rows and no gap is left
    // where two bands could meet on empty paper. For 300 the tops run from 0 to 222, which makes
    // seven entities.
    for (int top = 0; top + 50 <= bottom; top += 37) {
        auto* entity = new CCrossingEntity;
        // The left edge shifts with the position, 20, 57, 94 and so on, starting over after 200.
        // The slanted lines thus have different slopes and cross the band borders at different
        // columns.
        entity->SetRect(20 + top % 200, top, 670, top + 50);
        editor.container.Add(entity);
    }
    const QString path = dir.filePath(QStringLiteral("Bands.svg"));
    const DrawingPictures pictures = editor.window.MakePictures(path);
    // The recorded drawing is painted through this pointer further down, so a null one has to stop
    // the test here.
    QVERIFY(pictures.drawing);
    const QSize size = pictures.bitmapSize;
    const int band = BitmapBandRows(size.width());
    // The number of rows in a band depends on the width of the picture. This check ties the row
    // names to reality: the picture spans more than one band exactly when the requested bottom
    // does.
    QCOMPARE(size.height() > band, bottom > band);
    // The height must not be a multiple of the band, so that the last band is a shorter one and
    // its handling is tested too.
    QVERIFY(size.height() % band != 0);
    QVERIFY(WriteDrawingPictures(path, pictures));

    QImage whole(size, QImage::Format_RGB888);
    whole.fill(Qt::white);
    {
        // The inner block ends the painter before the image is compared, since painting should be
        // finished when the pixels are read.
        QPainter painter(&whole);
        painter.setRenderHint(QPainter::Antialiasing);
        // The recording is in drawing units and the image in pixels, so the painter is scaled by
        // their ratio before the drawing is replayed.
        painter.scale(size.width() / pictures.units.width(), size.height() / pictures.units.height());
        pictures.drawing->Paint(painter);
    }
    // The result is empty when the written twin is close enough to the whole painting; otherwise
    // it is the text that the failing check prints. The band height is passed along because the
    // tolerance is judged with the band borders in mind.
    const QString stray = StrayBandedPixel(LoadBitmapFile(dir.filePath(QStringLiteral("Bands.bmp"))), whole, band);
    QVERIFY2(stray.isEmpty(), qPrintable(stray));
}

QTEST_MAIN(EditorCommandsTest)
#include "tst_EditorCommands.moc"
