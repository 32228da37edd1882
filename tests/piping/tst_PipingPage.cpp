// The piping drawing page: the palette strip and the popup palette, the drag from the strip, the
// calculation of every system behind NEXT and the system manager's calculation through the page.
#include "core/PipingFixture.h"

#include "foundation/FileSystemHelpers.h"
#include "model/network/NetworkNodes.h"
#include "model/project/RowData.h"
#include "piping/DrawEquipmentEditor.h"
#include "piping/core/PipingCalculator.h"
#include "piping/page/DrawShowDialog.h"
#include "piping/page/DrawingDlg.h"
#include "piping/page/PaletteGeometry.h"
#include "piping/page/SelectPicsListDlg.h"
#include "selection/core/SystemCalculation.h"
#include "shell/pages/PagesHost.h"

#include <QFile>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace {
struct FakeHost : CPagesHost {
    QList<int> subSteps;
    int laterStepsCleared = 0;
    void MarkSubStep(Step, int button) override { subSteps << button; }
    void ClearReachedSteps(const QList<Step>&) override { ++laterStepsCleared; }
};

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
    // Rows of the system without a node in the drawing.
    void AddUndrawnRows(int count)
    {
        for (int i = 0; i < count; ++i) {
            CRowData* row = AddProjectRow(project, QStringLiteral("IU-28"), QStringLiteral("2.8"), "P1", "Duct", "R410A");
            system->m_RowList.append(row);
        }
    }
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
    void dragOfTheRebuiltStripIsForgotten();
    void emptyProjectIsNotComplete();
    void completeSystemPasses();
    void stalePictureDoesNotPass();
    void earlierFailingSystemIsJudgedByItsRun();
    void uncollocatedUnitsStop();
    void managerCalculatesThroughThePage();
    void resultWindowShowsTheLines();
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

void PipingPageTest::earlierFailingSystemIsJudgedByItsRun()
{
    PageFixture f;
    f.BuildTwoUnitTree();
    f.page.OnPageShown();
    // A second system that passes, calculated last.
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
    QCOMPARE(f.page.CalculateAllSystems(), 0);
    f.sink.messages.clear();
    // Draw the second system like the first, then break the first one.
    f.system = second;
    f.outdoor = static_cast<COutUnitMap*>(second->m_arEquipment.first());
    CMP2Map* joint = f.AddJoint(f.outdoor, COutUnitMap::kNext);
    f.AddUnit(joint, CMP2Map::kRight, "IU-28");
    f.AddUnit(joint, CMP2Map::kLeft, "IU-56");
    QCOMPARE(f.page.CalculateAllSystems(), 1);
    f.right->m_Pipe.m_dbLength = 0;
    f.sink.messages.clear();
    QCOMPARE(f.page.CalculateAllSystems(), 0);
    QVERIFY(second->IsCalculated());
    QVERIFY(!first->IsCalculated());
    QCOMPARE(f.sink.messages.last(), QStringLiteral("S1system haven't finished piping drawing"));
    f.system = first;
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
    const QString text = f.page.ResultWindow().Text().toPlainText();
    QVERIFY(text.startsWith(QStringLiteral("CALCULATION RESULT\n\n")));
    QVERIFY(text.contains(f.system->m_arResultLine.first()));
    f.page.ToggleResultWindow(QPoint(10, 10));
    QVERIFY(!f.page.ResultWindow().isVisible());
}

QTEST_MAIN(PipingPageTest)
#include "tst_PipingPage.moc"
