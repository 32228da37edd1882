// The wiring drawing: box bounds and attach points, the snake placement of the indoor boxes and
// each wire's points, the cable label per unit system, the pictures per system label, nodes
// without units, every editing key, click, showing, print and preview with no entity used after
// the drawing dropped it, the step's check drawing the pictures a reopened project lacks, a
// picture that cannot be written named with its cause, and the chosen controllers drawn after
// reopening.
#include "foundation/Language.h"
#include "WiringFixture.h"

#include "controls/ControlsSubsystem.h"
#include "controls/ElectricBoxes.h"
#include "controls/ElectricDrawDlg.h"
#include "controls/ElectricEntity.h"
#include "controls/ElectricLineEntity.h"
#include "controls/core/ControlCatalogue.h"
#include "foundation/FileSystemHelpers.h"
#include "foundation/FileWriteFailure.h"
#include "foundation/PipePolyline.h"
#include "platform/ParallelWork.h"
#include "shell/pictures/BitmapFile.h"
#include "support/FailingDisk.h"
#include "support/FailingFolderSync.h"
#include "support/NoNewThreads.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cerrno>
#include <optional>

namespace {
QList<QPoint> Places(const CElectricDrawEditor& editor)
{
    QList<QPoint> places;
    for (const CElectricInEntity* box : editor.GetIndoorBoxes())
        places << QPoint(box->m_nX, box->m_nY);
    return places;
}

// A blank picture of the size, written as a bitmap file.
QString WritePicture(const QString& path, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    WriteDIBFile(path, DDBToDIB(picture));
    return path;
}

// Draws the entity at zoom 1.0 as the window does.
void Paint(CEntity& entity)
{
    QImage image(1200, 800, QImage::Format_RGB32);
    QPainter painter(&image);
    entity.DrawZoomed(painter, 1.0);
}
} // namespace

class WiringDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void indoorBoxBoundsAndPoints();
    void outdoorBoxPoints();
    void drawingWritesThePlaceIntoTheNode();
    void snakePlacementAndWires();
    void cableLabel_data();
    void cableLabel();
    void picturesPerSystemLabel();
    void nodeWithoutUnit();
    void deletedNodeTakesItsBox();
    void deletedSystemEmptiesTheDrawing();
    void editingKeys_data();
    void editingKeys();
    void arrowKeysMoveUntilTheNextShowing();
    void rightClickShowsTheEditorMenu();
    void printAndPreview();
    void checkDrawsMissingPicturesOfAReopenedProject_data();
    void checkDrawsMissingPicturesOfAReopenedProject();
    void checkRedrawsPicturesOfAChangedSystem();
    void checkNamesTheSystemWhoseWiringCannotBeMade();
    void failedPictureWriteNamesFileAndCause_data();
    void failedPictureWriteNamesFileAndCause();
    void checkNamesTheFirstSystemWhosePicturesCannotBeWritten();
    void picturesNotMadePermanentAreKeptAndTold_data();
    void picturesNotMadePermanentAreKeptAndTold();
    void controllersDrawnAfterReopening_data();
    void controllersDrawnAfterReopening();
};

void WiringDrawingTest::indoorBoxBoundsAndPoints()
{
    CElectricInEntity box(QStringLiteral("101"), QString());
    box.PlaceAt(100, 420);
    QCOMPARE(box.GetRect(), (DrawRect{100, 320, 230, 520}));
    QCOMPARE(box.GetConnectionPoint(), QPoint(165, 288));
    QCOMPARE(box.GetControllerPoint(), QPoint(202, 340));
    QCOMPARE(box.GetType(), QString("EQUIPMENT"));
    QCOMPARE(box.m_nBoxKind, int(CElectricEntity::kIndoorBox));
    // A box without a picture still draws.
    Paint(box);
}

void WiringDrawingTest::outdoorBoxPoints()
{
    WiringHome home;
    // A picture exactly the inside of its frame fills it.
    const QString filling = WritePicture(home.FilePath("bmp/filling.bmp"), QSize(54, 64));
    CElectricOutEntity single(QStringLiteral("OU-1"), filling);
    single.PlaceAt(35, 100);
    const DrawRect r = single.GetRect();
    QCOMPARE(r, (DrawRect{35, 53, 95, 148}));
    QCOMPARE(single.GetConnectionPoint(), QPoint(65 - 28, r.top + 99));
    QCOMPARE(single.GetOutdoorBusPoint(), QPoint(65 + 25, r.top + 99));
    QCOMPARE(OutdoorGeometry(r, QSize(54, 64)).terminalTop, r.top + 74);
    // A missing picture puts the terminal row below the body.
    CElectricOutEntity missing(QStringLiteral("OU-1"), home.FilePath("bmp/none.bmp"));
    missing.PlaceAt(35, 100);
    QCOMPARE(missing.GetConnectionPoint(), QPoint(65 - 28, r.bottom + 32));
    QCOMPARE(OutdoorGeometry(r, QSize()).terminalTop, r.bottom + 7);
    // Five modules: five bodies, the first one's points.
    CElectricOutEntity combined(QStringLiteral("OU-1"), QStringList(5, filling));
    combined.PlaceAt(35, 100);
    QCOMPARE(combined.GetRect(), (DrawRect{35, 53, 195, 148}));
    QCOMPARE(combined.GetConnectionPoint(), QPoint(115 - 28, r.top + 99));
    Paint(combined);
    // Changing a combined box into a single one keeps its place.
    combined.SetSingleUnit(filling);
    QCOMPARE(combined.GetRect(), r);
}

void WiringDrawingTest::drawingWritesThePlaceIntoTheNode()
{
    WiringFixture f;
    CUnitSystem* system = f.AddSystem(1);
    CInUnitMap* node = WiringFixture::IndoorNodes(*system).first();
    node->m_ElePoint = QPoint(7, 9);
    CElectricInEntity* box = CreateElectricEntity(*node);
    QCOMPARE(box->GetRect().left, 7);
    QVERIFY(node->m_bHasWiringBox);
    box->MoveBy(10, 20);
    Paint(*box);
    QCOMPARE(node->m_ElePoint, QPoint(17, 29));
    delete box;
}

void WiringDrawingTest::snakePlacementAndWires()
{
    WiringFixture f;
    CUnitSystem* system = f.AddSystem(7);
    f.Show(system);
    QCOMPARE(Places(f.editor), (QList<QPoint>{{100, 420}, {300, 420}, {500, 420}, {500, 670}, {300, 670}, {100, 670},
                                              {100, 920}}));
    const QList<CInUnitMap*> nodes = WiringFixture::IndoorNodes(*system);
    QCOMPARE(nodes.at(3)->m_ElePoint, QPoint(500, 670));
    QCOMPARE(f.editor.GetBox(nodes.at(3)), f.editor.GetIndoorBoxes().at(3));
    const QList<CElectricLineEntity*>& wires = f.editor.GetWires();
    QCOMPARE(wires.size(), 7);
    // From the outdoor unit down to the first box.
    const QPoint a = f.editor.GetOutdoorBox()->GetConnectionPoint();
    const QPoint c{165, 288};
    QCOMPARE(wires.at(0)->GetPoints(), (QList<QPoint>{a, {a.x(), 268}, {a.x() + 5, 273}, {150, 273}, c}));
    // Along a row: lifted between the two boxes.
    QCOMPARE(wires.at(1)->GetPoints(), (QList<QPoint>{{165, 288}, {180, 273}, {350, 273}, {365, 288}}));
    // Row changes run down the outer side: the right one from the third box, the left one from
    // the sixth.
    QList<QPoint> expected;
    BuildPipePolyline(expected, true, QPoint(565, 288), 500, 320, 630, 520, QPoint(565, 538));
    QCOMPARE(wires.at(3)->GetPoints(), expected);
    QVERIFY(expected.at(2).x() > 630);
    BuildPipePolyline(expected, false, QPoint(165, 538), 100, 570, 230, 770, QPoint(165, 788));
    QCOMPARE(wires.at(6)->GetPoints(), expected);
    QVERIFY(expected.at(2).x() < 100);
    for (const CElectricLineEntity* wire : wires) {
        QCOMPARE(wire->GetType(), QString("PIPELINE"));
        QCOMPARE(wire->m_bLabel, 0);
    }
    QVERIFY(f.ListsInDrawing());
    QCOMPARE(f.container.GetCount(), 1 + 7 + 7);
}

void WiringDrawingTest::cableLabel_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("label");
    QTest::newRow("metric") << 0 << "0.75mm2*3";
    QTest::newRow("British") << 1 << "AWG18*3";
}

void WiringDrawingTest::cableLabel()
{
    QFETCH(int, unit);
    WiringFixture f;
    f.project.m_nUnit = unit;
    f.Show(f.AddSystem(2));
    QCOMPARE(f.editor.GetWires().size(), 2);
    for (const CElectricLineEntity* wire : f.editor.GetWires())
        QTEST(wire->GetTitle(), "label");
}

void WiringDrawingTest::picturesPerSystemLabel()
{
    WiringFixture f;
    CUnitSystem* first = f.AddSystem(2, QStringLiteral("System0"));
    CUnitSystem* second = f.AddSystem(1, QStringLiteral("Sys/1"));
    const QString folder = f.home.FilePath("result/image/");
    // Showing a drawing writes nothing: its pictures are written when they are needed.
    f.Show(first);
    QVERIFY(!FileExists(GetWiringPicturePath(*first)));
    QVERIFY(f.editor.WritePictures());
    f.Show(second);
    QVERIFY(f.editor.WritePictures());
    for (const char* name : {"System0_Electric.svg", "System0_Electric.bmp", "Sys_1_Electric.svg", "Sys_1_Electric.bmp"})
        QVERIFY2(FileExists(folder + QString::fromLatin1(name)), name);
    QCOMPARE(GetWiringPicturePath(*second), folder + "Sys_1_Electric.svg");
    QCOMPARE(GetWiringBitmapPath(*second), folder + "Sys_1_Electric.bmp");
}

void WiringDrawingTest::nodeWithoutUnit()
{
    WiringFixture f;
    CUnitSystem* system = f.AddSystem(4);
    // The second unit has none: it keeps its place in the count, gets no box and no place.
    CInUnitMap* empty = WiringFixture::IndoorNodes(*system).at(1);
    empty->m_pUnit = nullptr;
    empty->m_ElePoint = QPoint(1, 2);
    f.Show(system);
    QCOMPARE(Places(f.editor), (QList<QPoint>{{100, 420}, {300, 420}, {500, 670}}));
    QCOMPARE(f.editor.GetBox(empty), nullptr);
    QCOMPARE(empty->m_ElePoint, QPoint(1, 2));
    // The second box to the third changes row without a column to run down: no wire joins them.
    QCOMPARE(f.editor.GetWires().size(), 2);
}

void WiringDrawingTest::deletedNodeTakesItsBox()
{
    WiringFixture f;
    CUnitSystem* system = f.AddSystem(3);
    f.Show(system);
    CInUnitMap* last = WiringFixture::IndoorNodes(*system).last();
    system->RemoveEquipmentMap(last);
    QCOMPARE(f.editor.GetIndoorBoxes().size(), 2);
    QVERIFY(f.editor.GetWires().isEmpty());
    QVERIFY(f.ListsInDrawing());
    // The reset and the next showing use only the nodes still there.
    f.editor.ResetDrawing();
    f.Show(system);
    QCOMPARE(f.editor.GetIndoorBoxes().size(), 2);
    QCOMPARE(f.editor.GetWires().size(), 2);
}

void WiringDrawingTest::deletedSystemEmptiesTheDrawing()
{
    WiringFixture f;
    CUnitSystem* system = f.AddSystem(2);
    f.Show(system);
    GetSystemFocus().ForgetSystem(system);
    QCOMPARE(f.editor.GetCurrentSystem(), nullptr);
    QCOMPARE(f.container.GetCount(), 0);
    QCOMPARE(f.editor.GetOutdoorBox(), nullptr);
}

void WiringDrawingTest::editingKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier);
    QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier);
    QTest::newRow("Insert") << int(Qt::Key_Insert) << int(Qt::NoModifier);
    QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier);
}

void WiringDrawingTest::editingKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    WiringFixture f;
    CUnitSystem* system = f.AddSystem(4);
    f.Show(system);
    const int count = f.container.GetCount();
    // A box and a wire selected, with a snapshot and a copy to undo and paste.
    f.editor.GetIndoorBoxes().at(1)->Select(true);
    f.editor.GetWires().at(0)->Select(true);
    f.container.Snapshot();
    f.container.CopySelected();
    f.editor.OnKeyDown(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.container.GetCount(), count);
    QVERIFY(f.ListsInDrawing());
    // A click, a showing, print and preview after the key.
    const QPoint inside = f.editor.DrawingRectToClient(f.editor.GetIndoorBoxes().at(2)->GetRect()).ToQRect().center();
    QTest::mouseClick(f.editor.viewport(), Qt::LeftButton, Qt::NoModifier, inside);
    QVERIFY(f.ListsInDrawing());
    f.Show(system);
    f.editor.OnPrint();
    f.editor.OnPreview();
    QCOMPARE(f.container.GetCount(), count);
    QVERIFY(f.ListsInDrawing());
    QCOMPARE(f.editor.printed.size(), 1);
    QCOMPARE(f.sink.documents.size(), 1);
    // Nothing of the drawing is kept for undo.
    QCOMPARE(f.container.GetSnapshotCount(), 0);
}

void WiringDrawingTest::arrowKeysMoveUntilTheNextShowing()
{
    WiringFixture f;
    CUnitSystem* system = f.AddSystem(2);
    f.Show(system);
    CElectricInEntity* box = f.editor.GetIndoorBoxes().at(1);
    const QPoint before = box->GetConnectionPoint();
    box->Select(true);
    f.editor.OnKeyDown(Qt::Key_Right, Qt::NoModifier);
    QVERIFY(box->GetConnectionPoint().x() > before.x());
    // The wire follows at the next click.
    QTest::mouseClick(f.editor.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(790, 10));
    QCOMPARE(f.editor.GetWires().at(1)->GetPoints().last(), box->GetConnectionPoint());
    // Dragging moves nothing.
    const QPoint centre = f.editor.DrawingRectToClient(box->GetRect()).ToQRect().center();
    const DrawRect bounds = box->GetRect();
    QTest::mousePress(f.editor.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseMove(f.editor.viewport(), centre + QPoint(60, 60));
    QTest::mouseRelease(f.editor.viewport(), Qt::LeftButton, Qt::NoModifier, centre + QPoint(60, 60));
    QCOMPARE(f.editor.GetIndoorBoxes().at(1)->GetRect(), bounds);
    // The next showing puts every box back.
    f.Show(system);
    QCOMPARE(f.editor.GetIndoorBoxes().at(1)->GetConnectionPoint(), before);
}

void WiringDrawingTest::rightClickShowsTheEditorMenu()
{
    WiringFixture f;
    f.Show(f.AddSystem(1));
    const QPoint onBox = f.editor.DrawingRectToClient(f.editor.GetIndoorBoxes().at(0)->GetRect()).ToQRect().center();
    QTest::mouseClick(f.editor.viewport(), Qt::RightButton, Qt::NoModifier, onBox);
    QCOMPARE(f.editor.menuTexts, (QStringList{"System manager", "Print", "Preview"}));
}

void WiringDrawingTest::printAndPreview()
{
    WiringFixture f;
    CUnitSystem* system = f.AddSystem(2);
    f.Show(system);
    QFile::remove(GetWiringPicturePath(*system));
    f.editor.RunCommand(kCmdWiringPreview);
    QCOMPARE(f.sink.documents, (QList<QUrl>{QUrl::fromLocalFile(GetWiringPicturePath(*system))}));
    f.editor.RunCommand(kCmdWiringPrint);
    QCOMPARE(f.editor.printed, QStringList{GetWiringBitmapPath(*system)});
    QVERIFY(f.sink.messages.isEmpty());
    // Without a drawing nothing is printed or opened.
    f.editor.SetCurrentSystem(nullptr);
    f.editor.RunCommand(kCmdWiringPreview);
    QCOMPARE(f.sink.documents.size(), 1);
}

void WiringDrawingTest::checkDrawsMissingPicturesOfAReopenedProject_data()
{
    QTest::addColumn<bool>("threads");
    // The pictures are written beside the drawing, or one after another where no thread can be had.
    QTest::newRow("threads") << true;
    QTest::newRow("no thread to be had") << false;
}

void WiringDrawingTest::checkDrawsMissingPicturesOfAReopenedProject()
{
    QFETCH(bool, threads);
    WiringFixture f;
    f.AddSystem(2, QStringLiteral("System0"), QStringLiteral("A"));
    f.AddSystem(4, QStringLiteral("System1"), QStringLiteral("B"));
    // Saved and opened again: opening leaves no pictures, and the wiring page was never shown.
    const QString path = f.home.FilePath("reopened.csp");
    QVERIFY(f.project.SaveProject(path));
    QVERIFY(f.project.LoadProject(path));
    QDir(f.home.FilePath("result/image")).removeRecursively();
    std::optional<NoNewThreads> noThreads;
    if (!threads)
        QVERIFY(noThreads.emplace().Refused());
    QVERIFY(CheckWiringDrawingsSaved());
    noThreads.reset();
    QVERIFY2(f.sink.messages.isEmpty(), qPrintable(f.sink.messages.join('\n')));
    for (const CUnitSystem* system : f.project.m_arSystem) {
        QVERIFY(FileExists(GetWiringPicturePath(*system)));
        QVERIFY(FileExists(GetWiringBitmapPath(*system)));
        // The picture holds the system's own drawing: its last unit's label.
        QFile picture(GetWiringPicturePath(*system));
        QVERIFY(picture.open(QIODevice::ReadOnly));
        QVERIFY(picture.readAll().contains(WiringFixture::IndoorNodes(*system).last()->GetLabel().toUtf8()));
        for (const CInUnitMap* node : WiringFixture::IndoorNodes(*system))
            QVERIFY(!node->m_bHasWiringBox);
    }
    // The page's drawing is left as it was.
    QCOMPARE(f.editor.GetCurrentSystem(), nullptr);
    QCOMPARE(f.container.GetCount(), 0);
    QCOMPARE(GetWiringEditor(), &f.editor);
}

void WiringDrawingTest::checkRedrawsPicturesOfAChangedSystem()
{
    WiringFixture f;
    CUnitSystem* system = f.AddSystem(2, QStringLiteral("System0"), QStringLiteral("A"));
    QVERIFY(CheckWiringDrawingsSaved());
    QFile before(GetWiringPicturePath(*system));
    QVERIFY(before.open(QIODevice::ReadOnly));
    QVERIFY(!before.readAll().contains(">LWC-20<"));
    before.close();
    // A controller chosen since: the picture there is no longer the system's.
    CInUnitMap* node = WiringFixture::IndoorNodes(*system).at(1);
    node->m_szControlModel = QStringLiteral("LWC-20");
    node->m_nDrawControl = 1;
    QVERIFY(CheckWiringDrawingsSaved());
    QFile after(GetWiringPicturePath(*system));
    QVERIFY(after.open(QIODevice::ReadOnly));
    QVERIFY(after.readAll().contains(">LWC-20<"));
    // A picture replaced from outside is not taken for the system's either.
    after.close();
    QVERIFY(QFile::remove(GetWiringBitmapPath(*system)));
    QVERIFY(CheckWiringDrawingsSaved());
    QVERIFY(FileExists(GetWiringBitmapPath(*system)));
}

void WiringDrawingTest::checkNamesTheSystemWhoseWiringCannotBeMade()
{
    WiringFixture f;
    f.AddSystem(1, QStringLiteral("System0"), QStringLiteral("A"));
    // A system without a drawn network has no outdoor unit to wire from.
    auto* undrawn = new CUnitSystem(2);
    undrawn->m_szSystemLabel = QStringLiteral("System1");
    undrawn->m_szSystemName = QStringLiteral("B");
    f.project.m_arSystem.append(undrawn);
    QVERIFY(!CheckWiringDrawingsSaved());
    QCOMPARE(f.sink.messages,
             QStringList{QStringLiteral("B") + Translate(QStringLiteral("system's wiring drawing could not be made"))});
    QCOMPARE(f.sink.messages.first(), QStringLiteral("B: the wiring drawing could not be made."));
    QVERIFY(FileExists(GetWiringPicturePath(*f.project.m_arSystem.first())));
}

void WiringDrawingTest::failedPictureWriteNamesFileAndCause_data()
{
    QTest::addColumn<int>("soundFiles");  // files the disk takes before it is full
    QTest::addColumn<QString>("named");
    QTest::newRow("drawing") << 0 << "svg";
    QTest::newRow("bitmap twin") << 1 << "bmp";
}

// A disk that cannot take the picture, or fills before its bitmap twin: the preview and the check
// that draws missing pictures name the file that failed and why, and no picture, old or
// half-written, stays.
void WiringDrawingTest::failedPictureWriteNamesFileAndCause()
{
    QFETCH(int, soundFiles);
    QFETCH(QString, named);
    WiringFixture f;
    CUnitSystem* system = f.AddSystem(2, QStringLiteral("System0"), QStringLiteral("A"));
    f.Show(system);
    QVERIFY(f.editor.WritePictures());
    const QString path = GetWiringPicturePath(*system);
    QVERIFY(FileExists(path));
    {
        FailingDisk disk(ENOSPC, soundFiles);
        f.editor.RunCommand(kCmdWiringPreview);
    }
    {
        FailingDisk disk(ENOSPC, soundFiles);
        QVERIFY(!CheckWiringDrawingsSaved());
    }
    const QString where = QDir::toNativeSeparators(path.chopped(3) + named) + QStringLiteral("\nThe disk is full.");
    QCOMPARE(f.sink.messages,
             QStringList({QStringLiteral("The wiring drawing could not be written.\n") + where,
                          QStringLiteral("A") + Translate(QStringLiteral("system's wiring drawing could not be made")) + '\n' + where}));
    QVERIFY(f.sink.documents.isEmpty());
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Pictures of many systems are written several at a time: a write that fails is still told once,
// for the first system in order, and the systems before it have theirs.
void WiringDrawingTest::checkNamesTheFirstSystemWhosePicturesCannotBeWritten()
{
    WiringFixture f;
    const int count = 2 * ParallelWorkThreads() + 3;
    for (int i = 0; i < count; ++i)
        f.AddSystem(2, QStringLiteral("System%1").arg(i), QStringLiteral("S%1").arg(i));
    // A folder where a system's picture goes: its file cannot be written.
    const QList<CUnitSystem*> systems = f.project.m_arSystem;
    for (int blocked : {2, count - 1})
        QVERIFY(QDir().mkpath(GetWiringPicturePath(*systems.at(blocked))));
    QVERIFY(!CheckWiringDrawingsSaved());
    const QString text = QStringLiteral("S2") + Translate(QStringLiteral("system's wiring drawing could not be made"));
    QCOMPARE(f.sink.messages, QStringList{FileNotWrittenText(text, GetWiringPicturePath(*systems.at(2)), EISDIR)});
    for (int i = 0; i < 2; ++i) {
        QVERIFY(FileExists(GetWiringPicturePath(*systems.at(i))));
        QVERIFY(FileExists(GetWiringBitmapPath(*systems.at(i))));
    }
    QVERIFY(!FileExists(GetWiringBitmapPath(*systems.at(2))));
    // The folder gone, the next check writes what is missing and passes.
    for (int blocked : {2, count - 1})
        QVERIFY(QDir(GetWiringPicturePath(*systems.at(blocked))).removeRecursively());
    f.sink.messages.clear();
    QVERIFY(CheckWiringDrawingsSaved());
    QVERIFY(f.sink.messages.isEmpty());
    for (const CUnitSystem* system : systems)
        QVERIFY(FileExists(GetWiringBitmapPath(*system)));
}

void WiringDrawingTest::picturesNotMadePermanentAreKeptAndTold_data()
{
    QTest::addColumn<bool>("preview");  // else the step's check, its bitmap removed from outside
    QTest::newRow("preview") << true;
    QTest::newRow("the step's check") << false;
}

// The disk reports an error when the folder is synced after the renames: the new pair is kept and
// used (the preview opens it, the check passes and takes it for the system's), and the message
// says the drawing was written over the one before, with the file and the cause.
void WiringDrawingTest::picturesNotMadePermanentAreKeptAndTold()
{
    QFETCH(bool, preview);
    WiringFixture f;
    CUnitSystem* system = f.AddSystem(2, QStringLiteral("System0"), QStringLiteral("A"));
    f.Show(system);
    QVERIFY(f.editor.WritePictures());
    const QString path = GetWiringPicturePath(*system);
    if (!preview)
        QVERIFY(QFile::remove(GetWiringBitmapPath(*system)));
    {
        FailingFolderSync disk(EIO);
        if (preview)
            f.editor.RunCommand(kCmdWiringPreview);
        else
            QVERIFY(CheckWiringDrawingsSaved());
    }
    QCOMPARE(f.sink.messages,
             QStringList{QStringLiteral("The file was written and replaced the one before it, but making the change "
                                        "permanent failed:\n")
                         + QDir::toNativeSeparators(path) + QStringLiteral("\nThe disk reported an error.")});
    QCOMPARE(f.sink.documents, preview ? QList<QUrl>{QUrl::fromLocalFile(path)} : QList<QUrl>());
    QVERIFY(FileExists(path));
    QVERIFY(FileExists(GetWiringBitmapPath(*system)));
    // Kept as the system's: the next check writes and tells nothing.
    f.sink.messages.clear();
    QVERIFY(CheckWiringDrawingsSaved());
    QVERIFY(f.sink.messages.isEmpty());
}

void WiringDrawingTest::controllersDrawnAfterReopening_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("drawn controller") << "LWC-20" << true;
    QTest::newRow("controller the catalogue does not draw") << "LRC-01" << false;
    QTest::newRow("no controller") << "" << false;
}

void WiringDrawingTest::controllersDrawnAfterReopening()
{
    QFETCH(QString, model);
    QFETCH(bool, drawn);
    WiringFixture f;
    QVERIFY(f.project.Parts().Add("Control", ControlChoicesPart()));
    CUnitSystem* system = f.AddSystem(2);
    // Chosen as the controller page chooses it.
    CInUnitMap* node = WiringFixture::IndoorNodes(*system).at(1);
    node->m_szControlModel = model;
    node->m_nDrawControl = GetControlCatalogue().FindByModel(model).m_bDraw;
    const QString path = f.home.FilePath("controllers.csp");
    QVERIFY(f.project.SaveProject(path));
    QVERIFY(f.project.LoadProject(path));
    CUnitSystem* reopened = f.project.m_arSystem.first();
    f.Show(reopened);
    const CElectricInEntity* box = f.editor.GetIndoorBoxes().at(1);
    QCOMPARE(box->m_szControlModel, model);
    QCOMPARE(box->m_nDrawControl != 0, drawn);
    QVERIFY(f.editor.WritePictures());
    // The written picture shows the controller with its model under it.
    QFile picture(GetWiringPicturePath(*reopened));
    QVERIFY(picture.open(QIODevice::ReadOnly));
    QCOMPARE(picture.readAll().contains(">LWC-20<"), model == "LWC-20");
}

QTEST_MAIN(WiringDrawingTest)
#include "tst_WiringDrawing.moc"
