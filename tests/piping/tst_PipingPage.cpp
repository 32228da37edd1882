// The piping drawing page: the palette strip and the popup palette, the drag from the strip, the
// calculation of every system behind NEXT, the system manager's calculation through the page, the
// buttons of the step's bar, the symbol a refused calculation singles out and the systems
// calculated again in the project's new units.
#include "core/PipingFixture.h"

#include "foundation/FileWriteFailure.h"
#include "foundation/FileSystemHelpers.h"
#include "model/network/NetworkNodes.h"
#include "model/project/RowData.h"
#include "model/systems/ProjectSystemList.h"
#include "piping/DrawEquipmentEditor.h"
#include "piping/EquipmentEntity.h"
#include "piping/PipingSystemCalculation.h"
#include "piping/PipingCommands.h"
#include "piping/core/PipingCalculator.h"
#include "piping/page/DrawShowDialog.h"
#include "piping/page/DrawingDlg.h"
#include "piping/page/PaletteGeometry.h"
#include "piping/page/SelectPicsListDlg.h"
#include "platform/AtomicFile.h"
#include "platform/ParallelWork.h"
#include "selection/SystemMangerDlg.h"
#include "selection/core/SystemCalculation.h"
#include "shell/pages/PagesHost.h"
#include "shell/pictures/PrintBitmap.h"
#include "shell/steps/StepPageOf.h"
#include "support/FailingDisk.h"
#include "support/FailingFolderSync.h"
#include "support/FailingWrites.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <atomic>
#include <new>
#include <optional>

namespace {
struct FakeHost : CPagesHost {
    QList<int> subSteps;
    int laterStepsCleared = 0;
    void MarkSubStep(Step, int button) override { subSteps << button; }
    void ClearReachedSteps(const QList<Step>&) override { ++laterStepsCleared; }
};

// Rows of the system without a node in the drawing.
void AddUndrawnRows(PipingFixture& f, int count)
{
    for (int i = 0; i < count; ++i) {
        CRowData* row = AddProjectRow(f.project, QStringLiteral("IU-28"), QStringLiteral("2.8"), "P1", "Duct", "R410A");
        f.system->m_RowList.append(row);
    }
}

// The page at a size whose strip is 600 x 60: three fixed pictures and five entries.
struct PageFixture : PipingFixture {
    PageFixture() : page(host, nullptr)
    {
        page.resize(680, 500);
        page.show();
    }
    ~PageFixture()
    {
        page.OnPageHidden();
        GetSystemFocus().MakeCurrent(nullptr);
    }
    void AddUndrawnRows(int count) { ::AddUndrawnRows(*this, count); }
    QList<int> PaletteKinds() const
    {
        QList<int> kinds;
        for (const CDrawPictureStatic* picture : page.GetPalette())
            kinds << picture->GetKind();
        return kinds;
    }

    FakeHost host;
    CDrawingDlg page;
};

// The page as the window holds it, reached through the step machine's calls; shown by the test
// once its drawing is built.
struct StepFixture : PipingFixture {
    StepFixture() : step(nullptr, host)
    {
        step.resize(760, 580);
        step.show();
    }
    ~StepFixture()
    {
        step.SetPageVisible(false);
        GetSystemFocus().MakeCurrent(nullptr);
    }
    CDrawingDlg& Page() const { return step.Inner(); }

    FakeHost host;
    CStepPageOf<CDrawingDlg> step;
};

// Prints to a PDF file instead of asking for a printer, while it lives.
struct RecordingPrinter {
    RecordingPrinter()
    {
        m_previous = SetPrinterChoice([this](QPrinter& printer) {
            ++prints;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(Output());
            return true;
        });
    }
    ~RecordingPrinter() { SetPrinterChoice(m_previous); }
    QString Output() const { return m_dir.filePath(QStringLiteral("printed.pdf")); }

    int prints = 0;

private:
    QTemporaryDir m_dir;
    PrinterChoice m_previous;
};

// Joints one below the other, each with a unit on its right; the last joint's lower slot holds
// the last unit, far beyond the right and the bottom of the editor's window. Returns that joint.
CMP2Map* BuildLongChain(PipingFixture& f, int joints, CInUnitMap** last)
{
    CEquipmentMap* parent = f.outdoor;
    int slot = COutUnitMap::kNext;
    CMP2Map* joint = nullptr;
    for (int i = 0; i < joints; ++i) {
        joint = f.AddJoint(parent, slot);
        f.AddUnit(joint, CMP2Map::kRight);
        parent = joint;
        slot = CMP2Map::kLeft;
    }
    *last = f.AddUnit(joint, CMP2Map::kLeft);
    return joint;
}

enum class Refusal { UnitWithoutLength, JointWithoutLength, EmptySlot, UnitAbovePath };
} // namespace

class PipingPageTest : public QObject {
    Q_OBJECT
private slots:
    void slotCount_data();
    void slotCount();
    void popupRows();
    void stripShowsUndrawnRows();
    void roomLabelHoldsItsFont_data();
    void roomLabelHoldsItsFont();
    void roomLabelBreaksBetweenWords_data();
    void roomLabelBreaksBetweenWords();
    void dragOfTheRebuiltStripIsForgotten();
    void emptyProjectIsNotComplete();
    void completeSystemPasses();
    void stalePictureDoesNotPass();
    void unchangedSystemKeepsItsVerdict_data();
    void unchangedSystemKeepsItsVerdict();
    void earlierFailingSystemIsJudgedByItsRun();
    void unwrittenPictureIsNotBlamedOnTheDrawing();
    void unmadePictureFolderIsToldOnce();
    void picturesWithoutMemoryAreTold();
    void picturesNotMadePermanentAreKeptAndToldOnce_data();
    void picturesNotMadePermanentAreKeptAndToldOnce();
    void changedSystemAloneGetsNewPictures();
    void unchangedPicturesAreNotWrittenAgain_data();
    void unchangedPicturesAreNotWrittenAgain();
    void manySystemsTellPictureFaultsOnce_data();
    void manySystemsTellPictureFaultsOnce();
    void failedPictureNamesTheFileThatFailed_data();
    void failedPictureNamesTheFileThatFailed();
    void uncollocatedUnitsStop();
    void managerCalculatesThroughThePage();
    void resultWindowShowsTheLines();
    void resultWindowStaysOnTheScreen_data();
    void resultWindowStaysOnTheScreen();
    void allIndoorUnitsWithNoneLeft_data();
    void allIndoorUnitsWithNoneLeft();
    void subStepButtons_data();
    void subStepButtons();
    void refusalSinglesOutItsSymbol_data();
    void refusalSinglesOutItsSymbol();
    void newUnitsRewriteCalculatedSystems_data();
    void newUnitsRewriteCalculatedSystems();
};

void PipingPageTest::slotCount_data()
{
    QTest::addColumn<QSize>("strip");
    QTest::addColumn<int>("count");
    QTest::newRow("600 x 60") << QSize(600, 60) << 8;
    QTest::newRow("before the first resize") << QSize(600, 0) << 0;
    QTest::newRow("no width") << QSize(0, 60) << 0;
    // 119 / 60 = 1, truncated before the division by 1.2.
    QTest::newRow("narrow") << QSize(119, 60) << 0;
    QTest::newRow("two whole pictures") << QSize(150, 60) << 1;
}

void PipingPageTest::slotCount()
{
    QFETCH(QSize, strip);
    QFETCH(int, count);
    QCOMPARE(PaletteSlotCount(strip), count);
}

void PipingPageTest::popupRows()
{
    PipingFixture f;
    QList<int> chosen;
    CSelectPicsListDlg popup([&](int index) { chosen << index; }, nullptr, nullptr);
    QList<CSelectPicsListDlg::Entry> entries;
    for (int i = 0; i < 10; ++i)
        entries.append({nullptr, 100 + i});
    const QSize picture = PalettePictureSize(60);
    popup.SetEntries(entries, picture);
    // Ten pictures take two rows of nine cells of 75 x 63.
    QCOMPARE(popup.size(), QSize(9 * 75, 2 * 63));
    QCOMPARE(popup.GetPictures().at(9)->geometry().topLeft(), QPoint(0, 63 + 1));
    popup.PressAt(QPoint(5, 70));
    QCOMPARE(popup.GetFramedRow(), 1);
    popup.ReleaseAt(QPoint(5, 70));
    QCOMPARE(chosen, QList<int>{109});
    // Below the last row nothing is chosen.
    popup.ReleaseAt(QPoint(5, 130));
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(PopupRowAt(20 * 63, picture), -1);
}

void PipingPageTest::stripShowsUndrawnRows()
{
    PageFixture f;
    f.BuildTwoUnitTree();
    f.AddUndrawnRows(7);
    f.page.OnPageShown();
    QCOMPARE(f.page.Strip().size(), QSize(600, 60));
    QCOMPARE(f.page.GetSlotCount(), 8);
    QCOMPARE(f.PaletteKinds(), (QList<int>{kPaletteTwoWayJoint, kPaletteMSBox, kPaletteFourWay, 1, 1, 1, 1, 1}));
    // The drawn rows 0 and 1 take no slot: the strip starts at the third row.
    QCOMPARE(f.page.GetPalette().at(3)->GetIndex(), 2);
    // The joint's picture is square when selecting by load.
    QCOMPARE(f.page.GetPalette().at(0)->width(), 60);
    QCOMPARE(f.page.GetPalette().at(3)->width(), 72);
    // The popup starts the strip at a later row; the back button goes one back.
    f.page.ScrollTo(5);
    QCOMPARE(f.page.GetPalette().at(3)->GetIndex(), 5);
    f.page.ScrollBack();
    QCOMPARE(f.page.GetPaletteOffset(), 4);
    QVERIFY(f.page.BackButton().isVisibleTo(&f.page));
}

void PipingPageTest::roomLabelHoldsItsFont_data()
{
    QTest::addColumn<int>("points");
    QTest::newRow("9 pt") << 9;
    QTest::newRow("11 pt") << 11;
    QTest::newRow("14 pt") << 14;
}

void PipingPageTest::roomLabelHoldsItsFont()
{
    QFETCH(int, points);
    struct : CPictureHolder {
        void PicturePressed(CDrawPictureStatic&) override {}
        void PictureReleased(CDrawPictureStatic&, QPoint) override {}
    } holder;
    CDrawPictureStatic picture(kPaletteIndoorUnit, nullptr, 0, false, holder, nullptr);
    QFont font = picture.font();
    font.setPointSize(points);
    picture.setFont(font);
    // A strip picture: 72 x 59.
    picture.resize(PalettePictureSize(60).width(), 59);
    const QRect label = picture.LabelRect();
    // A whole line, descenders included, clear of the frame's 2-px lines.
    QVERIFY(label.height() >= picture.fontMetrics().height());
    const QRect frame = picture.FrameRect();
    QVERIFY(frame.adjusted(1, 1, -1, -1).contains(label));
    QVERIFY(label.bottom() < frame.bottom() - 1);
}

void PipingPageTest::roomLabelBreaksBetweenWords_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("lines");  // before a line too wide is cut short with "..."
    QTest::newRow("short name") << "Office" << QStringList{"Office"};
    QTest::newRow("two words") << "Meeting room" << QStringList{"Meeting", "room"};
    QTest::newRow("first words together") << "Big hall west" << QStringList{"Big hall", "west"};
    QTest::newRow("too long for two lines") << "1001 Reception and waiting area"
                                            << QStringList{"1001", "Reception and waiting area"};
    QTest::newRow("one long word") << "Besprechungsraumzone" << QStringList{"Besprechungsraumzone"};
    QTest::newRow("no name") << "" << QStringList{};
}

void PipingPageTest::roomLabelBreaksBetweenWords()
{
    // As wide as a strip picture's label: "Reception" just fits.
    QFETCH(QString, name);
    QFETCH(QStringList, lines);
    const QFontMetrics metrics(QApplication::font());
    const int width = metrics.horizontalAdvance(QStringLiteral("Reception")) + 2;
    QStringList expected;
    for (const QString& line : lines)
        expected << metrics.elidedText(line, Qt::ElideRight, width);
    QCOMPARE(PaletteLabelLines(name, metrics, width), expected);
}

void PipingPageTest::dragOfTheRebuiltStripIsForgotten()
{
    PageFixture f;
    f.BuildTwoUnitTree();
    f.page.OnPageShown();
    CDrawPictureStatic* joint = f.page.GetPalette().at(0);
    f.page.PicturePressed(*joint);
    QCOMPARE(f.page.GetDraggedType(), int(kPaletteTwoWayJoint));
    QCOMPARE(joint->GetFrame(), QColor(249, 177, 25));
    QCOMPARE(f.host.subSteps.last(), 0);
    f.page.BuildPalette();
    QCOMPARE(f.page.GetDraggedPicture(), nullptr);
    QCOMPARE(f.page.GetDraggedType(), int(kPaletteNone));
    // A strip without height holds nothing.
    f.page.Strip().resize(600, 0);
    f.page.BuildPalette();
    QCOMPARE(f.page.GetSlotCount(), 0);
    QVERIFY(f.page.GetPalette().isEmpty());
}

void PipingPageTest::emptyProjectIsNotComplete()
{
    PageFixture f;
    f.project.m_arSystem.removeAll(f.system);
    f.page.OnPageShown();
    QCOMPARE(f.page.CalculateAllSystems(), 0);
    QCOMPARE(f.sink.messages, QStringList{QStringLiteral("Current system is blank")});
    f.project.m_arSystem.append(f.system);
}

void PipingPageTest::completeSystemPasses()
{
    PageFixture f;
    f.BuildTwoUnitTree();
    f.page.OnPageShown();
    QCOMPARE(f.page.CalculateAllSystems(), 1);
    QVERIFY(f.system->IsCalculated());
    QVERIFY(QFile::exists(GetSystemPicturePath(*f.system)));
    QCOMPARE(f.sink.messages, QStringList());
}

void PipingPageTest::stalePictureDoesNotPass()
{
    PageFixture f;
    f.BuildTwoUnitTree();
    f.page.OnPageShown();
    QCOMPARE(f.page.CalculateAllSystems(), 1);
    const QString picture = GetSystemPicturePath(*f.system);
    QVERIFY(QFile::exists(picture));
    // A pipe of 0 m: the picture of the first run must not let the system through.
    f.right->m_Pipe.m_dbLength = 0;
    QCOMPARE(f.page.CalculateAllSystems(), 0);
    QVERIFY(!f.system->IsCalculated());
    QVERIFY(!QFile::exists(picture));
    QVERIFY(!f.sink.messages.isEmpty());
}

namespace {
// Counts the systems made current: each calculation makes its system current.
class FocusCount : public CSystemFocusListener {
public:
    FocusCount() { GetSystemFocus().AddListener(this); }
    ~FocusCount() override { GetSystemFocus().RemoveListener(this); }
    void CurrentSystemChanged(CUnitSystem*) override { ++changes; }
    int changes = 0;
};
} // namespace

void PipingPageTest::unchangedSystemKeepsItsVerdict_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("calculatedAgain");
    QTest::newRow("nothing") << "" << false;
    QTest::newRow("pipe length") << "length" << true;
    QTest::newRow("indoor unit's model") << "model" << true;
    QTest::newRow("project's units") << "units" << true;
    QTest::newRow("picture removed") << "picture" << true;
}

void PipingPageTest::unchangedSystemKeepsItsVerdict()
{
    QFETCH(QString, change);
    QFETCH(bool, calculatedAgain);
    PageFixture f;
    f.BuildTwoUnitTree();
    f.page.OnPageShown();
    QCOMPARE(f.page.CalculateAllSystems(), 1);
    // Another system current meanwhile, so that a run shows as a change of current system.
    GetSystemFocus().MakeCurrent(nullptr);
    if (change == "length")
        f.right->m_Pipe.m_dbLength += 1;
    else if (change == "model")
        f.right->m_pUnit->m_szModel = QStringLiteral("IU-56");
    else if (change == "units")
        f.project.m_nUnit = 1;
    else if (change == "picture")
        QVERIFY(QFile::remove(GetSystemPicturePath(*f.system)));
    FocusCount focus;
    QCOMPARE(f.page.CalculateAllSystems(), 1);
    QCOMPARE(focus.changes, calculatedAgain ? 1 : 0);
    QVERIFY(QFile::exists(GetSystemPicturePath(*f.system)));
    QCOMPARE(f.sink.messages, QStringList());
    // The system manager's calculation of every system keeps a sized verdict alike; one kept
    // from a run that left the sizes asks for the sized run.
    QCOMPARE(GetSystemCalculation().IsCalculatedAsItStands(*f.system), false);
    QVERIFY(GetSystemCalculation().CalculateSystem(*f.system));
    QVERIFY(GetSystemCalculation().IsCalculatedAsItStands(*f.system));
    f.right->m_Pipe.m_dbLength += 1;
    QVERIFY(!GetSystemCalculation().IsCalculatedAsItStands(*f.system));
}

namespace {
// A second system drawn like the first, calculated last; both pass. The fixture's system is the
// first again afterwards.
CUnitSystem* AddSecondPassingSystem(PageFixture& f)
{
    auto* second = new CUnitSystem(2);
    second->m_szSystemName = QStringLiteral("S2");
    second->m_szContents = second->m_OutUnit.m_szContents = QStringLiteral("P1");
    second->m_szRefrigerant = second->m_OutUnit.m_szRefrigerant = QStringLiteral("R410A");
    second->m_OutUnit.m_szModel = QStringLiteral("OU-100");
    second->m_OutUnit.m_szProductName = QStringLiteral("Outdoor");
    second->m_OutUnit.m_szCapacityCoolLoad = QStringLiteral("10.0");
    second->m_OutUnit.m_szCapacityHeatLoad = QStringLiteral("11.0");
    f.project.m_arSystem.append(second);
    CUnitSystem* first = f.system;
    CInUnitMap* right = f.right;
    COutUnitMap* outdoor = f.outdoor;
    f.page.CalculateAllSystems();
    f.sink.messages.clear();
    f.system = second;
    f.outdoor = static_cast<COutUnitMap*>(second->m_arEquipment.first());
    CMP2Map* joint = f.AddJoint(f.outdoor, COutUnitMap::kNext);
    f.AddUnit(joint, CMP2Map::kRight, "IU-28");
    f.AddUnit(joint, CMP2Map::kLeft, "IU-56");
    f.system = first;
    f.right = right;
    f.outdoor = outdoor;
    return second;
}
} // namespace

void PipingPageTest::earlierFailingSystemIsJudgedByItsRun()
{
    PageFixture f;
    f.BuildTwoUnitTree();
    f.page.OnPageShown();
    CUnitSystem* second = AddSecondPassingSystem(f);
    CUnitSystem* first = f.system;
    QCOMPARE(f.page.CalculateAllSystems(), 1);
    // Break the first one.
    f.right->m_Pipe.m_dbLength = 0;
    f.sink.messages.clear();
    QCOMPARE(f.page.CalculateAllSystems(), 0);
    QVERIFY(second->IsCalculated());
    QVERIFY(!first->IsCalculated());
    QCOMPARE(f.sink.messages.last(), QStringLiteral("S1system haven't finished piping drawing"));
}

// The systems' picture folder cannot be made (a file holds its name): one message names the folder
// and the cause, not one a system, and no drawing is called unfinished after it.
void PipingPageTest::unmadePictureFolderIsToldOnce()
{
    PageFixture f;
    f.BuildTwoUnitTree();
    f.page.OnPageShown();
    CUnitSystem* second = AddSecondPassingSystem(f);
    const QString folder = QFileInfo(GetSystemPicturePath(*f.system)).absolutePath();
    QVERIFY(QDir(folder).removeRecursively());
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QCOMPARE(f.page.CalculateAllSystems(), 0);
    QVERIFY(!second->IsCalculated());
    QCOMPARE(f.sink.messages, QStringList{"The piping drawing could not be written to " + QDir::toNativeSeparators(folder)
                                          + "\n" + FileWriteFailureText(ENOTDIR)});
    QVERIFY(QFile::remove(folder));
}

// An earlier system whose picture cannot be written (a folder holds its name) is named once, with
// the file and the cause; its drawing is not called unfinished after it.
void PipingPageTest::unwrittenPictureIsNotBlamedOnTheDrawing()
{
    PageFixture f;
    f.BuildTwoUnitTree();
    f.page.OnPageShown();
    CUnitSystem* second = AddSecondPassingSystem(f);
    QCOMPARE(f.page.CalculateAllSystems(), 1);
    const QString picture = GetSystemPicturePath(*f.system);
    QVERIFY(QFile::remove(picture));
    QVERIFY(QDir().mkpath(picture));
    QCOMPARE(f.page.CalculateAllSystems(), 0);
    QVERIFY(second->IsCalculated());
    QCOMPARE(f.sink.messages, QStringList{"The piping drawing could not be written to " + QDir::toNativeSeparators(picture)
                                          + "\nA folder has that name."});
    QVERIFY(QDir(picture).removeRecursively());
}

// Writing a system's pictures runs out of memory: the write ends, the first system whose pictures
// were not written is named with its file and the cause, with how many more, and the next
// calculation writes them.
void PipingPageTest::picturesWithoutMemoryAreTold()
{
    PageFixture f;
    f.BuildTwoUnitTree();
    f.page.OnPageShown();
    CUnitSystem* second = AddSecondPassingSystem(f);
    QCOMPARE(f.page.CalculateAllSystems(), 1);
    f.sink.messages.clear();
    // Both drawings change: both systems' pictures are written again.
    f.right->m_Pipe.m_dbLength += 1;
    second->m_arEquipment.last()->m_Pipe.m_dbLength += 1;
    const FileSyncStep normal = SetFileSyncStep([](int) -> bool { throw std::bad_alloc(); });
    QCOMPARE(f.page.CalculateAllSystems(), 0);
    SetFileSyncStep(normal);
    QVERIFY(!f.system->IsCalculated());
    QVERIFY(!second->IsCalculated());
    QCOMPARE(f.sink.messages,
             QStringList{"The piping drawing could not be written to "
                         + QDir::toNativeSeparators(GetSystemPicturePath(*f.system))
                         + "\nThere is not enough memory.\nAnd 1 more file(s)."});
    f.sink.messages.clear();
    QCOMPARE(f.page.CalculateAllSystems(), 1);
    QVERIFY(second->IsCalculated());
    QCOMPARE(f.sink.messages, QStringList());
}

void PipingPageTest::picturesNotMadePermanentAreKeptAndToldOnce_data()
{
    QTest::addColumn<bool>("every");  // every system calculated, else the first alone
    QTest::newRow("every system") << true;
    QTest::newRow("one system") << false;
}

// The disk reports an error when the folder is synced after the renames: each system keeps its
// new pictures and its verdict, and one message says the first system's drawing was written over
// the one before, with the file and the cause.
void PipingPageTest::picturesNotMadePermanentAreKeptAndToldOnce()
{
    QFETCH(bool, every);
    PageFixture f;
    f.BuildTwoUnitTree();
    f.page.OnPageShown();
    CUnitSystem* second = AddSecondPassingSystem(f);
    QCOMPARE(f.page.CalculateAllSystems(), 1);
    f.sink.messages.clear();
    f.right->m_Pipe.m_dbLength += 1;
    second->SetCalculated(0);
    {
        FailingFolderSync disk(EIO);
        if (every)
            QCOMPARE(f.page.CalculateAllSystems(), 1);
        else
            QVERIFY(CalculateSystemPiping(*f.system, false));
    }
    const QString picture = GetSystemPicturePath(*f.system);
    QCOMPARE(f.sink.messages,
             QStringList{QStringLiteral("The file was written and replaced the one before it, but making the change "
                                        "permanent failed:\n")
                         + QDir::toNativeSeparators(picture) + QStringLiteral("\nThe disk reported an error.")});
    QVERIFY(f.system->IsCalculated());
    QCOMPARE(second->IsCalculated(), every);
    for (const QString& file : {picture, picture.chopped(4) + QStringLiteral(".bmp")})
        QVERIFY2(QFileInfo(file).size() > 0, qPrintable(file));
    // The verdicts stand on the pictures kept: nothing is written or told again.
    f.sink.messages.clear();
    QVERIFY(HasCurrentPipingVerdict(*f.system));
    QCOMPARE(f.page.CalculateAllSystems(), 1);
    QCOMPARE(f.sink.messages, QStringList());
}

namespace {
// Systems drawn like the fixture's two-unit tree after it, none calculated; the units on the right
// of every system, the first's included. The fixture's system is the first again afterwards.
QList<CInUnitMap*> AddSystemsDrawnLikeTheFirst(PageFixture& f, int count)
{
    CUnitSystem* first = f.system;
    QList<CInUnitMap*> rights{f.right};
    for (int i = 1; i <= count; ++i) {
        auto* system = new CUnitSystem(2);
        system->m_szSystemName = QStringLiteral("S%1").arg(i + 1);
        system->m_szContents = system->m_OutUnit.m_szContents = QStringLiteral("P1");
        system->m_szRefrigerant = system->m_OutUnit.m_szRefrigerant = QStringLiteral("R410A");
        system->m_OutUnit.m_szModel = QStringLiteral("OU-100");
        system->m_OutUnit.m_szProductName = QStringLiteral("Outdoor");
        system->m_OutUnit.m_szCapacityCoolLoad = QStringLiteral("10.0");
        system->m_OutUnit.m_szCapacityHeatLoad = QStringLiteral("11.0");
        f.project.m_arSystem.append(system);
        RenumberSystems();
        f.system = system;
        CMP2Map* joint = f.AddJoint(AddOutdoorNode(*system), COutUnitMap::kNext);
        rights << f.AddUnit(joint, CMP2Map::kRight, "IU-28");
        f.AddUnit(joint, CMP2Map::kLeft, "IU-56");
    }
    f.system = first;
    return rights;
}

// Counts the files put in place while it lives: the folder is synced once after each.
class CountedWrites {
public:
    CountedWrites()
        : m_previous(SetFolderSyncStep([this](int folder) {
              ++files;
              return m_previous(folder);
          }))
    {
    }
    ~CountedWrites() { SetFolderSyncStep(m_previous); }
    CountedWrites(const CountedWrites&) = delete;
    CountedWrites& operator=(const CountedWrites&) = delete;

    std::atomic<int> files{0};

private:
    FileSyncStep m_previous;
};
} // namespace

void PipingPageTest::changedSystemAloneGetsNewPictures()
{
    PageFixture f;
    f.BuildTwoUnitTree();
    // More systems than one batch of pictures takes, each drawn like the first.
    const QList<CInUnitMap*> rights = AddSystemsDrawnLikeTheFirst(f, 2 * ParallelWorkThreads());
    f.page.OnPageShown();
    QCOMPARE(f.page.CalculateAllSystems(), 1);
    const auto pictures = [](const CUnitSystem& system) {
        QString bitmap = GetSystemPicturePath(system);
        bitmap.chop(4);
        QList<QByteArray> bytes;
        for (const QString& path : {GetSystemPicturePath(system), bitmap + QStringLiteral(".bmp")}) {
            QFile file(path);
            bytes << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        }
        return bytes;
    };
    QList<QList<QByteArray>> before;
    for (const CUnitSystem* system : std::as_const(f.project.m_arSystem)) {
        before << pictures(*system);
        QVERIFY(!before.last()[0].isEmpty() && !before.last()[1].isEmpty());
        QVERIFY(HasCurrentPipingVerdict(*system));
    }
    // The drawing of one system shows a longer pipe.
    const int changed = 2;
    rights[changed]->m_Pipe.m_dbLength = 7.5;
    QCOMPARE(f.page.CalculateAllSystems(), 1);
    for (int i = 0; i < f.project.m_arSystem.size(); ++i) {
        const CUnitSystem& system = *f.project.m_arSystem[i];
        const QList<QByteArray> after = pictures(system);
        QVERIFY(HasCurrentPipingVerdict(system));
        if (i == changed) {
            QVERIFY(after[0] != before[i][0]);
            QVERIFY(after[1] != before[i][1]);
            QVERIFY(after[0].contains("7.5m"));
        } else {
            QCOMPARE(after, before[i]);
        }
    }
    QCOMPARE(f.sink.messages, QStringList());
}

void PipingPageTest::unchangedPicturesAreNotWrittenAgain_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("files");  // files the two runs write
    QTest::newRow("nothing") << "" << 0;
    QTest::newRow("pipe length") << "length" << 2;
    QTest::newRow("project's units") << "units" << 2;
    QTest::newRow("bitmap twin removed") << "twin" << 2;
    QTest::newRow("relabelled by a system before it") << "relabel" << 2;
}

// From the piping page to the wiring page: NEXT's check writes the pictures, and entering the
// wiring step calculates the system twice more, sizing its pipes. A run whose drawing is the one
// on disk writes nothing; one whose drawing changed writes the pair once.
void PipingPageTest::unchangedPicturesAreNotWrittenAgain()
{
    QFETCH(QString, change);
    QFETCH(int, files);
    PageFixture f;
    f.BuildTwoUnitTree();
    f.page.OnPageShown();
    QCOMPARE(f.page.CalculateAllSystems(), 1);
    const QString picture = GetSystemPicturePath(*f.system);
    auto* before = new CUnitSystem(2);
    if (change == "length")
        f.right->m_Pipe.m_dbLength += 1;
    else if (change == "units")
        f.project.m_nUnit = 1;
    else if (change == "twin")
        QVERIFY(QFile::remove(picture.chopped(4) + QStringLiteral(".bmp")));
    else if (change == "relabel")
        f.project.m_arSystem.prepend(before);
    {
        CountedWrites writes;
        QVERIFY(GetSystemCalculation().CalculateSystem(*f.system));
        QVERIFY(GetSystemCalculation().CalculateSystem(*f.system));
        QCOMPARE(writes.files.load(), files);
    }
    QCOMPARE(f.sink.messages, QStringList());
    const QString now = GetSystemPicturePath(*f.system);
    QCOMPARE(now != picture, change == "relabel");
    for (const QString& file : {now, now.chopped(4) + QStringLiteral(".bmp")})
        QVERIFY2(QFileInfo(file).size() > 0, qPrintable(file));
    if (f.project.m_arSystem.removeOne(before))
        RenumberSystems();
    delete before;
}

void PipingPageTest::manySystemsTellPictureFaultsOnce_data()
{
    QTest::addColumn<bool>("fullDisk");  // else the folder's sync fails after each rename
    QTest::addColumn<bool>("units");     // a change of units, else entering the wiring step
    QTest::newRow("entering wiring, folder sync fails") << false << false;
    QTest::newRow("entering wiring, disk full") << true << false;
    QTest::newRow("change of units, folder sync fails") << false << true;
    QTest::newRow("change of units, disk full") << true << true;
}

// Entering the wiring step calculates every system twice, and a change of units every calculated
// one: a disk that fails every system's pictures is told once, with the first file, its cause and
// how many more. The disk sound again, the next change of units calculates again the systems whose
// pictures it could not write, as it does those still calculated.
void PipingPageTest::manySystemsTellPictureFaultsOnce()
{
    QFETCH(bool, fullDisk);
    QFETCH(bool, units);
    PageFixture f;
    f.BuildTwoUnitTree();
    AddSystemsDrawnLikeTheFirst(f, 2);
    f.page.OnPageShown();
    CSystemMangerDlg manager(f.host, nullptr);
    manager.RefreshSystemList();
    if (units) {
        QCOMPARE(f.page.CalculateAllSystems(), 1);
        f.project.m_nUnit = 1;
    }
    {
        FailingWrites failing(fullDisk);
        if (units)
            f.page.OnUnitsChanged();
        else
            manager.OnStepShown(Step::Wiring);
    }
    const QString first = QDir::toNativeSeparators(GetSystemPicturePath(*f.project.m_arSystem.first()));
    const QString written = units ? "The file was written and replaced the one before it, but making the change "
                                    "permanent failed:\n"
                                  : "The file was written, but making the change permanent failed:\n";
    const QString told = fullDisk ? "The piping drawing could not be written to " + first + "\nThe disk is full."
                                  : written + first + "\nThe disk reported an error.";
    QCOMPARE(f.sink.messages, QStringList{told + "\nAnd 2 more file(s)."});
    for (const CUnitSystem* system : std::as_const(f.project.m_arSystem))
        QCOMPARE(system->IsCalculated(), !fullDisk);
    if (!units)
        return;
    f.sink.messages.clear();
    f.project.m_nUnit = 0;
    f.page.OnUnitsChanged();
    QCOMPARE(f.sink.messages, QStringList());
    for (const CUnitSystem* system : std::as_const(f.project.m_arSystem)) {
        QVERIFY(system->IsCalculated());
        QVERIFY(QFile::exists(GetSystemPicturePath(*system)));
    }
}

void PipingPageTest::failedPictureNamesTheFileThatFailed_data()
{
    QTest::addColumn<int>("soundFiles");  // files the disk takes before it is full
    QTest::addColumn<bool>("every");      // every system calculated, else the one alone
    QTest::addColumn<QString>("named");
    QTest::newRow("drawing, every system") << 0 << true << "svg";
    QTest::newRow("drawing, one system") << 0 << false << "svg";
    QTest::newRow("bitmap twin, every system") << 1 << true << "bmp";
    QTest::newRow("bitmap twin, one system") << 1 << false << "bmp";
}

// The disk fills while a system's picture pair is written: the message names the file that could
// not be written, the drawing or its bitmap twin.
void PipingPageTest::failedPictureNamesTheFileThatFailed()
{
    QFETCH(int, soundFiles);
    QFETCH(bool, every);
    QFETCH(QString, named);
    PageFixture f;
    f.BuildTwoUnitTree();
    f.page.OnPageShown();
    {
        FailingDisk disk(ENOSPC, soundFiles);
        if (every)
            QCOMPARE(f.page.CalculateAllSystems(), 0);
        else
            QVERIFY(!CalculateSystemPiping(*f.system, false));
    }
    const QString file = GetSystemPicturePath(*f.system).chopped(3) + named;
    QCOMPARE(f.sink.messages, QStringList{"The piping drawing could not be written to " + QDir::toNativeSeparators(file)
                                          + "\nThe disk is full."});
    QVERIFY(!f.system->IsCalculated());
}

void PipingPageTest::uncollocatedUnitsStop()
{
    PageFixture f;
    f.BuildTwoUnitTree();
    f.AddUndrawnRows(1);
    f.page.OnPageShown();
    QCOMPARE(f.page.CalculateAllSystems(), 0);
    QCOMPARE(f.sink.messages.last(), QStringLiteral("IU haven't been collocated fully"));
    // Selected without rooms the rows are not compared.
    f.sink.messages.clear();
    f.project.m_nSelection = 1;
    QCOMPARE(f.page.CalculateAllSystems(), 1);
}

void PipingPageTest::managerCalculatesThroughThePage()
{
    PageFixture f;
    f.BuildTwoUnitTree();
    QVERIFY(GetSystemCalculation().CalculateSystem(*f.system));
    QCOMPARE(f.page.Editor().GetCurrentSystem(), f.system);
    QCOMPARE(GetSystemFocus().Current(), f.system);
    QVERIFY(!f.right->m_Pipe.m_szLiquitPipe.isEmpty());
    QVERIFY(QFile::exists(f.page.Editor().GetBitmapPath()));
}

void PipingPageTest::resultWindowShowsTheLines()
{
    PageFixture f;
    f.BuildTwoUnitTree();
    f.page.OnPageShown();
    QVERIFY(f.page.CalculateSystem(*f.system, true));
    f.page.ToggleResultWindow(QPoint(10, 10));
    QVERIFY(f.page.ResultWindow().isVisible());
    // Word joiners, which show nothing, keep each figure with its unit.
    const QString text = f.page.ResultWindow().Text().toPlainText().remove(QChar(0x2060));
    QVERIFY(text.startsWith(QStringLiteral("CALCULATION RESULT\n\n")));
    QVERIFY(text.contains(f.system->m_arResultLine.first()));
    f.page.ToggleResultWindow(QPoint(10, 10));
    QVERIFY(!f.page.ResultWindow().isVisible());
}

void PipingPageTest::resultWindowStaysOnTheScreen_data()
{
    // Places within the screen's available area, W x H: a negative figure counts back from its
    // right or bottom edge; in a corner shown, -1 puts the window's frame against that edge.
    QTest::addColumn<QPoint>("asked");   // the corner the system manager asks for
    QTest::addColumn<int>("height");     // the window's height before; 0 its own, 420
    QTest::addColumn<QPoint>("corner");  // where its frame shows
    QTest::addColumn<bool>("shrunk");    // its frame then as high as the area
    QTest::newRow("room enough: where asked") << QPoint(20, 20) << 0 << QPoint(20, 20) << false;
    QTest::newRow("its bottom past the screen's: moved up") << QPoint(20, -200) << 0 << QPoint(20, -1) << false;
    QTest::newRow("past the right and the bottom: moved in") << QPoint(-100, -100) << 0 << QPoint(-1, -1) << false;
    QTest::newRow("higher than the screen: as high as it") << QPoint(20, 100) << 2000 << QPoint(20, 0) << true;
}

void PipingPageTest::resultWindowStaysOnTheScreen()
{
    QFETCH(QPoint, asked);
    QFETCH(int, height);
    QFETCH(QPoint, corner);
    QFETCH(bool, shrunk);
    PageFixture f;
    f.BuildTwoUnitTree();
    f.page.OnPageShown();
    QVERIFY(f.page.CalculateSystem(*f.system, true));
    const QRect area = f.page.screen()->availableGeometry();
    CDrawShowDialog& window = f.page.ResultWindow();
    QCOMPARE(window.size(), QSize(360, 420));
    if (height > 0)
        window.resize(360, height);
    f.page.ToggleResultWindow(area.topLeft() + QPoint(asked.x() < 0 ? area.width() + asked.x() : asked.x(),
                                                      asked.y() < 0 ? area.height() + asked.y() : asked.y()));
    QVERIFY(window.isVisible());
    const QRect frame = window.frameGeometry();
    QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y())
                                                  .arg(frame.width()).arg(frame.height())));
    QCOMPARE(frame.left(), corner.x() < 0 ? area.right() + 1 - frame.width() : area.left() + corner.x());
    QCOMPARE(frame.top(), corner.y() < 0 ? area.bottom() + 1 - frame.height() : area.top() + corner.y());
    QCOMPARE(window.width(), 360);
    if (shrunk)
        QCOMPARE(frame.height(), area.height());
    else
        QCOMPARE(window.height(), 420);
}

void PipingPageTest::allIndoorUnitsWithNoneLeft_data()
{
    QTest::addColumn<int>("undrawn");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("a unit still to draw: its picture pops up") << 1 << true << QStringList();
    QTest::newRow("every unit drawn: said, and nothing pops up")
        << 0 << false << QStringList{"There is no indoor unit left to add to the drawing."};
}

void PipingPageTest::allIndoorUnitsWithNoneLeft()
{
    QFETCH(int, undrawn);
    QFETCH(bool, opens);
    QFETCH(QStringList, messages);
    PageFixture f;
    f.BuildTwoUnitTree();
    f.AddUndrawnRows(undrawn);
    f.page.OnPageShown();
    f.page.TogglePopupPalette();
    QCOMPARE(f.page.Popup().isVisible(), opens);
    QCOMPARE(f.page.Popup().GetPictures().size(), undrawn);
    QCOMPARE(f.sink.messages, messages);
}

void PipingPageTest::subStepButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<double>("rightLength");
    QTest::addColumn<int>("mark");            // the sub-step the page marked last; -1 none
    QTest::addColumn<QString>("rightLiquid"); // the right unit's liquid pipe afterwards
    QTest::addColumn<int>("prints");
    const QString wrong = QStringLiteral("Ø22.23*1.2");
    const QString sized = QStringLiteral("Ø6.35*0.8");
    // The window marks the left button itself: it names the step.
    QTest::newRow("left") << 0 << 3.0 << -1 << wrong << 0;
    QTest::newRow("middle: every pipe sized again") << 1 << 3.0 << 1 << sized << 0;
    QTest::newRow("right: printed, the sizes kept") << 2 << 3.0 << 2 << wrong << 1;
    QTest::newRow("right on a refused drawing: nothing printed") << 2 << 0.0 << 2 << wrong << 0;
}

void PipingPageTest::subStepButtons()
{
    QFETCH(int, button);
    QFETCH(double, rightLength);
    QFETCH(int, mark);
    QFETCH(QString, rightLiquid);
    QFETCH(int, prints);
    StepFixture f;
    RecordingPrinter printer;
    f.BuildTwoUnitTree();
    // A size the rules would not give, typed into the pipe's panel.
    f.right->m_Pipe.m_szLiquitPipe = QStringLiteral("Ø22.23*1.2");
    f.right->m_Pipe.m_szGasPipe = QStringLiteral("Ø28.58*1.2");
    f.right->m_Pipe.m_dbLength = rightLength;
    // A unit still to be drawn, so that the pop-up has a picture to show.
    AddUndrawnRows(f, 1);
    f.step.SetPageVisible(true);
    f.Page().TogglePopupPalette();
    QVERIFY(f.Page().Popup().isVisible());
    f.host.subSteps.clear();

    static_cast<CStepPage&>(f.step).OnSubStepButton(button);
    QVERIFY(!f.Page().Popup().isVisible());
    QCOMPARE(f.host.subSteps.isEmpty() ? -1 : f.host.subSteps.last(), mark);
    QCOMPARE(f.right->m_Pipe.m_szLiquitPipe, rightLiquid);
    QCOMPARE(printer.prints, prints);
    QCOMPARE(QFileInfo(printer.Output()).size() > 0, prints > 0);
    const bool calculated = button > 0 && rightLength > 0;
    QCOMPARE(f.system->IsCalculated(), calculated);
    if (calculated)
        QCOMPARE(f.sink.messages, QStringList());
}

void PipingPageTest::refusalSinglesOutItsSymbol_data()
{
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<bool>("command");  // the editor's "Calculate", else the bar's calculation
    QTest::addColumn<QString>("message");
    const struct {
        const char* name;
        Refusal refusal;
        const char* message;
    } refusals[] = {
        {"unit's pipe of 0 m", Refusal::UnitWithoutLength, "Pls input pipe length"},
        {"joint's pipe of 0 m", Refusal::JointWithoutLength, "Pls input pipe length"},
        {"joint with an empty slot", Refusal::EmptySlot, "IU haven't been collocated fully"},
        {"unit higher than its pipe is long", Refusal::UnitAbovePath,
         "The pipe length less than height between IU and OU"},
    };
    for (const auto& row : refusals) {
        QTest::newRow(qPrintable(QStringLiteral("%1, bar").arg(QLatin1String(row.name))))
            << row.refusal << false << QString::fromUtf8(row.message);
        QTest::newRow(qPrintable(QStringLiteral("%1, editor").arg(QLatin1String(row.name))))
            << row.refusal << true << QString::fromUtf8(row.message);
    }
}

void PipingPageTest::refusalSinglesOutItsSymbol()
{
    QFETCH(Refusal, refusal);
    QFETCH(bool, command);
    QFETCH(QString, message);
    PageFixture f;
    CInUnitMap* last = nullptr;
    CMP2Map* joint = BuildLongChain(f, 8, &last);
    CEquipmentMap* offending = last;
    switch (refusal) {
    case Refusal::UnitWithoutLength: last->m_Pipe.m_dbLength = 0; break;
    case Refusal::JointWithoutLength:
        joint->m_Pipe.m_dbLength = 0;
        offending = joint;
        break;
    case Refusal::EmptySlot:
        f.system->RemoveEquipmentTree(last);
        offending = joint;
        break;
    case Refusal::UnitAbovePath: last->m_Coordinate.z = 100; break;
    }
    f.page.OnPageShown();
    CDrawEquipmentEditor& editor = f.page.Editor();
    CEquipmentEntity* symbol = editor.GetSymbol(offending);
    QVERIFY(symbol);
    const QRect window = editor.viewport()->rect();
    QVERIFY(!window.contains(editor.DrawingRectToClient(symbol->GetRect()).ToQRect()));

    if (command)
        editor.RunCommand(kCmdCalculate);
    else
        f.page.OnSubStepButton(1);
    QCOMPARE(f.sink.messages, QStringList{message});
    QCOMPARE(editor.GetSelected(), symbol);
    QVERIFY(symbol->IsSelected());
    QCOMPARE(f.page.Panels().GetNode(), offending);
    QVERIFY(!f.page.Panels().ShowsPipe());
    QVERIFY(window.contains(editor.DrawingRectToClient(symbol->GetRect()).ToQRect()));
}


namespace {
// The lengths and charges of the texts in the other length system than the project's: "3m" or
// "0.52kg" in British units, "9.8ft" or "1.15lb" in metric ones.
QStringList ForeignLengths(const QStringList& texts, int lengthUnit)
{
    const QRegularExpression foreign(lengthUnit != 0 ? QStringLiteral("\\d(m|kg)\\b")
                                                     : QStringLiteral("\\d(ft|lb)\\b"));
    QStringList found;
    for (const QString& text : texts)
        if (foreign.match(text).hasMatch())
            found << text;
    return found;
}

// The texts of the system's vector picture.
QStringList PictureTexts(const CUnitSystem& system)
{
    QFile file(GetSystemPicturePath(system));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    QStringList texts;
    for (const QRegularExpressionMatch& found : text.globalMatch(QString::fromUtf8(file.readAll())))
        texts << found.captured(1);
    return texts;
}
} // namespace

void PipingPageTest::newUnitsRewriteCalculatedSystems_data()
{
    QTest::addColumn<bool>("unitList");  // the result window's unit list, else the unit dialog
    QTest::newRow("unit dialog") << false;
    QTest::newRow("result window's unit list") << true;
}

// Lengths in feet, then back in metres: each calculated system's lines and picture are written in
// them with its pipes' sizes kept, the current one's and the others', the page goes on showing its
// system, and a system not calculated stays so, its picture unwritten.
void PipingPageTest::newUnitsRewriteCalculatedSystems()
{
    QFETCH(bool, unitList);
    PageFixture f;
    f.BuildTwoUnitTree();
    f.page.OnPageShown();
    CUnitSystem* first = f.system;
    CUnitSystem* second = AddSecondPassingSystem(f);
    CUnitSystem* uncalculated = AddSecondPassingSystem(f);
    QCOMPARE(f.page.CalculateAllSystems(), 1);
    uncalculated->SetCalculated(false);
    uncalculated->m_arResultLine.clear();
    RemoveSystemPictures(*uncalculated);
    GetSystemFocus().MakeCurrent(first);
    QCOMPARE(f.page.CurrentSystem(), first);
    const QString rightSizes = f.right->m_Pipe.m_szGasPipe + f.right->m_Pipe.m_szLiquitPipe;
    f.page.ToggleResultWindow(QPoint(10, 10));
    for (int lengthUnit : {1, 0}) {
        if (unitList) {
            QComboBox& units = f.page.ResultWindow().UnitCombo();
            units.setCurrentIndex(lengthUnit);
            emit units.activated(lengthUnit);
        } else {
            f.project.m_nUnit = lengthUnit;
            f.page.OnUnitsChanged();
        }
        QCOMPARE(f.project.m_nUnit, lengthUnit);
        QCOMPARE(f.sink.messages, QStringList());
        for (const CUnitSystem* system : {first, second}) {
            QVERIFY(system->IsCalculated());
            const QStringList lines = system->m_arResultLine;
            QVERIFY2(ForeignLengths(lines, lengthUnit).isEmpty(), qPrintable(lines.join(QStringLiteral(" | "))));
            const QString length = lengthUnit != 0 ? QStringLiteral("ft/") : QStringLiteral("m/");
            QVERIFY(lines.join(QLatin1Char('\n')).contains(length));
            const QStringList labels = PictureTexts(*system);
            QVERIFY2(ForeignLengths(labels, lengthUnit).isEmpty(), qPrintable(labels.join(QStringLiteral(" | "))));
            QVERIFY(!labels.filter(lengthUnit != 0 ? QStringLiteral("ft") : QStringLiteral("m")).isEmpty());
        }
        QCOMPARE(f.right->m_Pipe.m_szGasPipe + f.right->m_Pipe.m_szLiquitPipe, rightSizes);
        QVERIFY(f.page.ResultWindow().Text().toPlainText().remove(QChar(0x2060)).contains(first->m_arResultLine.at(3)));
        QCOMPARE(f.page.CurrentSystem(), first);
        QCOMPARE(GetSystemFocus().Current(), first);
        QVERIFY(!uncalculated->IsCalculated());
        QVERIFY(uncalculated->m_arResultLine.isEmpty());
        QVERIFY(!QFile::exists(GetSystemPicturePath(*uncalculated)));
    }
}

QTEST_MAIN(PipingPageTest)
#include "tst_PipingPage.moc"
