// The outdoor-unit page as step 6 of the main window: NEXT and the piping step button go on only
// when every system's combination ratio and unit count pass; an opened project's first system
// becomes current; a unit change reaches the page when selecting by load.
#include "selection/OUSelectionDlg.h"

#include "OutdoorSystems.h"
#include "SelectionHome.h"
#include "foundation/Language.h"
#include "model/project/Project.h"
#include "model/systems/SystemFocus.h"
#include "model/systems/UnitSystem.h"
#include "selection/OUSelectionPage.h"
#include "selection/OutWnd.h"
#include "shell/main/GeometryReport.h"
#include "shell/main/HexlonDlg.h"
#include "shell/steps/StepPageOf.h"
#include "shell/steps/SubStepBar.h"
#include "shell/widgets/GridCtrl.h"
#include "support/ScriptedMessageSink.h"
#include "model/project/ProjectNotices.h"
#include "support/window/MainWindowFixture.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>
#include <QLabel>
#include <QTest>

namespace {
// The main window with the real outdoor-unit page and a project of systems A (7.3 kW of rows)
// and B (5.6 kW), whose rows' steps are done.
struct OutdoorWindow {
    std::unique_ptr<CHexlonDlg> dlg = std::make_unique<CHexlonDlg>(std::make_unique<CProject>());
    CUnitSystem* a;
    CUnitSystem* b;

    OutdoorWindow()
    {
        dlg->RegisterStepPage(Step::OutdoorUnits, CreateOUSelectionPage);
        dlg->resize(1024, 770);
        dlg->CreateStepPages();
        dlg->SetUpButtons();
        dlg->HideStartPage();
        dlg->ShowButtonGroups(1);
        a = AddSystem(Project(), "A");
        AddSystemRows(Project(), *a, {"2.8", "4.5"});
        b = AddSystem(Project(), "B");
        AddSystemRows(Project(), *b, {"5.6"});
        dlg->show();
        if (!QTest::qWaitForWindowExposed(dlg.get()))
            qWarning("main window not exposed");
        SetFlags(*dlg, "LSGO");
    }
    ~OutdoorWindow() { GetSystemFocus().MakeCurrent(nullptr); }
    CProject& Project() const { return dlg->Project(); }
    COUSelectionDlg& Page() const
    {
        return static_cast<CStepPageOf<COUSelectionDlg>*>(dlg->Page(Step::OutdoorUnits))->Inner();
    }
};
} // namespace

class OutdoorStepTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_home = std::make_unique<SelectionHome>(); }
    void cleanup() { m_home.reset(); }

    void nextChecksEverySystem()
    {
        ScriptedMessageSink sink;
        OutdoorWindow window;
        window.dlg->GoToStep(Step::OutdoorUnits);
        QCOMPARE(window.dlg->CurrentStep(), Step::OutdoorUnits);
        QVERIFY(window.Page().isVisible());
        QCOMPARE(GetSystemFocus().Current(), window.a);

        SetVxModel(*window.a, "LVX-224H", "12.1");
        SetVxModel(*window.b, "LVX-224H");  // 25 %
        window.dlg->OnNext();
        QCOMPARE(sink.messages.size(), 1);
        QVERIFY2(sink.messages[0].startsWith("25.0%\n"), qPrintable(sink.messages[0]));
        QCOMPARE(window.dlg->CurrentStep(), Step::OutdoorUnits);
        QCOMPARE(window.Project().m_bPipeDraw, 0);

        SetVxModel(*window.b, "LVX-224H", "8.0");
        window.dlg->OnNext();
        QCOMPARE(sink.messages.size(), 1);
        QCOMPARE(window.dlg->CurrentStep(), Step::PipingDrawing);
        QCOMPARE(window.Project().m_bPipeDraw, 1);
    }

    void pipingButtonChecksWhenSelectingByLoad()
    {
        ScriptedMessageSink sink;
        OutdoorWindow window;
        SetFlags(*window.dlg, "LSGOP");
        window.dlg->GoToStep(Step::PipingDrawing);
        QCOMPARE(sink.messages.size(), 1);
        QVERIFY(sink.messages[0].startsWith("0.0%\n"));
        QVERIFY(window.dlg->CurrentStep() != Step::PipingDrawing);
        // Drawing directly there is no outdoor step to pass.
        window.Project().m_nSelection = 1;
        window.dlg->GoToStep(Step::PipingDrawing);
        QCOMPARE(window.dlg->CurrentStep(), Step::PipingDrawing);
        QCOMPARE(sink.messages.size(), 1);
    }

    void subStepBarShowsThePage()
    {
        ScriptedMessageSink sink;
        OutdoorWindow window;
        window.dlg->GoToStep(Step::Grouping);
        GetSystemFocus().MakeCurrent(window.b);
        window.dlg->Bar(Step::OutdoorUnits)->Button(2)->click();
        QCOMPARE(window.dlg->CurrentStep(), Step::OutdoorUnits);
        QCOMPARE(GetSystemFocus().Current(), window.a);
        QCOMPARE(window.Page().Grid().GetRowCount(), 3);
        QVERIFY(sink.messages.isEmpty());
    }

    void openedProjectsFirstSystemIsCurrent()
    {
        OutdoorWindow window;
        GetSystemFocus().MakeCurrent(window.b);
        window.dlg->Project().Notices().Tell(ProjectNotice::Opened);
        QCOMPARE(GetSystemFocus().Current(), window.a);
        // Drawing directly, the piping page decides.
        GetSystemFocus().MakeCurrent(window.b);
        window.dlg->SetDrawDirect(1);
        window.dlg->Project().Notices().Tell(ProjectNotice::Opened);
        QCOMPARE(GetSystemFocus().Current(), window.b);
    }

    void unitChangeReachesThePage()
    {
        ScriptedMessageSink sink;
        OutdoorWindow window;
        SetVxModel(*window.a, "LVX-224H");
        window.dlg->GoToStep(Step::OutdoorUnits);
        window.Project().m_nUnitIndex = 2;
        window.dlg->RefreshAfterUnitChange();
        QCOMPARE(window.Page().Grid().GetItemText(0, 4), QString("Cooling Load Btu/h"));
        QCOMPARE(window.Page().Summary().Labels().value(4)->text(), QString("Cooling Capacity: 76400 Btu/h"));
        // Drawing directly the page is not refreshed.
        window.Project().m_nSelection = 1;
        window.Project().m_nUnitIndex = 0;
        window.dlg->RefreshAfterUnitChange();
        QCOMPARE(window.Page().Grid().GetItemText(0, 4), QString("Cooling Load Btu/h"));
    }

    void titlesFollowTheProjectsUnit()
    {
        // A project opened in Btu/h in a freshly started program, then one begun in kW.
        ScriptedMessageSink sink;
        OutdoorWindow window;
        SetVxModel(*window.a, "LVX-224H");
        const CGridCtrl& grid = window.Page().Grid();
        for (const auto& [unit, suffix] : {std::pair{2, " Btu/h"}, std::pair{0, " kW"}}) {
            window.dlg->GoToStep(Step::Project);
            window.Project().m_nUnitIndex = unit;
            window.dlg->GoToStep(Step::OutdoorUnits);
            QCOMPARE(window.dlg->CurrentStep(), Step::OutdoorUnits);
            for (int column : {4, 5, 8, 9})
                QVERIFY2(grid.GetItemText(0, column).endsWith(suffix), qPrintable(grid.GetItemText(0, column)));
        }
    }

    void summaryStandsBesideThePicture_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("Russian") << "Russian";
        QTest::newRow("German") << "German";
    }

    void summaryStandsBesideThePicture()
    {
        // At 1024 x 768 no line of the summary lies under the outdoor unit's picture, the picture
        // shows whole without scrolling, and the geometry report finds no caption covered on the
        // page.
        QFETCH(QString, language);
        m_home.reset();  // its end clears the catalogue the next one sets
        m_home = std::make_unique<SelectionHome>(language);
        ScriptedMessageSink sink;
        OutdoorWindow window;
        window.dlg->resize(1024, 768);
        SetVxModel(*window.a, "LVX-224H");
        window.dlg->GoToStep(Step::OutdoorUnits);
        QCoreApplication::processEvents();
        // The catalogue's series name comes in the language, as its other texts do.
        const QString series = window.Page().SeriesCombo().currentText();
        QCOMPARE(series, Translate("VX Heat Pump Outdoor Unit"));
        if (language != "English")
            QVERIFY(series != "VX Heat Pump Outdoor Unit");
        const COutWnd& summary = window.Page().Summary();
        QVERIFY(summary.Picture());
        const QRect picture = summary.Picture()->geometry();
        QVERIFY2(QRect(QPoint(), summary.viewport()->size()).contains(picture),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6").arg(picture.x()).arg(picture.y()).arg(picture.width())
                                .arg(picture.height()).arg(summary.viewport()->width()).arg(summary.viewport()->height())));
        QVERIFY(summary.Labels().size() > 5);
        for (const QLabel* label : summary.Labels()) {
            const QRect text(label->pos(), label->sizeHint().boundedTo(label->size()));
            QVERIFY2(!text.intersects(picture), qPrintable(label->text()));
        }
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("geometry.txt"));
        QVERIFY(CGeometryReport(*window.dlg, path).Write());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        for (const QString& row : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QStringList parts = row.split(QLatin1Char('\t'));
            if (parts.size() != 12 || row.startsWith(QLatin1Char('#')))
                continue;
            QVERIFY2(parts[11].isEmpty(), qPrintable(row));
            // Grid and list titles, grid texts and pictures have the room they need.
            static const QStringList kinds = {"header", "cell", "section", "picture"};
            if (kinds.contains(parts[0]))
                QVERIFY2(parts[5].toInt() >= parts[7].toInt() && parts[6].toInt() >= parts[8].toInt(), qPrintable(row));
        }
    }

private:
    std::unique_ptr<SelectionHome> m_home;
};

QTEST_MAIN(OutdoorStepTest)
#include "tst_OutdoorStep.moc"
