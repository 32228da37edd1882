// The selection page as step 4 of the main window: NEXT and the sub-step bar leave the step only
// when every row has a model, asking first about rows whose capacity misses their load; a room's
// new number of units clears the later steps; a unit change reaches the page.
#include "selection/IUSelectionDlg.h"

#include "SelectionHome.h"
#include "SelectionRows.h"
#include "foundation/Language.h"
#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "selection/IUSelectionPage.h"
#include "shell/main/HexlonDlg.h"
#include "shell/steps/StepPageOf.h"
#include "shell/steps/SubStepBar.h"
#include "shell/widgets/GridCtrl.h"
#include "support/ScriptedMessageSink.h"
#include "support/window/GridDriver.h"
#include "support/window/MainWindowFixture.h"

#include <QToolButton>
#include <QTest>

namespace {
// Both texts go through Translate before they are compared, so they must match the program's own
// wording letter for letter.
const QString kNotSelected = QStringLiteral("Equipment haven't been selected fully");
const QString kMisfit = QStringLiteral("Equipment selection exceed the Load calculation.continue?cancel?");

// The main window with the real selection page, on step 4 of a project of two rooms of 2.5 kW.
struct SelectionWindow {
    // The window takes the project over. Tests reach it through Project(), and the rows live no
    // longer than this window.
    std::unique_ptr<CHexlonDlg> dlg = std::make_unique<CHexlonDlg>(std::make_unique<CProject>());

    SelectionWindow()
    {
        // Registered before CreateStepPages, so that the page made for the step is the real one.
        // Page() depends on it.
        dlg->RegisterStepPage(Step::Selection, CreateIUSelectionPage);
        dlg->resize(1024, 770);
        dlg->CreateStepPages();
        dlg->SetUpButtons();
        dlg->HideStartPage();
        dlg->ShowButtonGroups(1);
        CFloor* floor = AddFloor();
        // Each of the two rooms gets one row, so Row(0) and Row(1) exist once the list is sorted.
        for (int i = 0; i < 2; ++i)
            Project().SetRoomRowCount(AddTypedRoom(*floor, "2500"), 1);
        Project().SortRowList();
    }
    CProject& Project() const { return dlg->Project(); }
    CRowData& Row(int i) const { return *Project().m_RowList[i]; }
    CIUSelectionDlg& Page() const
    {
        // The cast is unchecked. It holds only while the constructor registers
        // CreateIUSelectionPage for this step.
        return static_cast<CStepPageOf<CIUSelectionDlg>*>(dlg->Page(Step::Selection))->Inner();
    }
    void GoToSelection() const
    {
        dlg->show();
        if (!QTest::qWaitForWindowExposed(dlg.get()))
            qWarning("main window not exposed");
        // Each call sets these flags again, so a test that needs further ones, such as LSGOPCER,
        // sets them after going to the step.
        SetFlags(*dlg, "LS");
        dlg->GoToStep(Step::Selection);
    }
};
} // namespace

class SelectionStepTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_home = std::make_unique<SelectionHome>(); }
    void cleanup() { m_home.reset(); }

    void nextChecks_data()
    {
        QTest::addColumn<QString>("second");  // the second row's model; "-" a model without series kind
        QTest::addColumn<int>("answer");      // to the question: 1 OK, 0 Cancel, -1 none expected
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("no model") << "" << -1 << kNotSelected << false;
        QTest::newRow("model without kind") << "-" << -1 << kNotSelected << false;
        QTest::newRow("misfit, OK") << "LVSD-056" << 1 << "" << true;
        QTest::newRow("misfit, Cancel") << "LVSD-056" << 0 << "" << false;
        QTest::newRow("fitting") << "LVSD-028" << -1 << "" << true;
    }

    void nextChecks()
    {
        QFETCH(QString, second);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(bool, leaves);
        ScriptedMessageSink sink;
        // An answer is queued only where a question is expected. With -1 the queue stays empty and
        // the list of questions must be empty too.
        if (answer >= 0)
            sink.okAnswers.enqueue(answer == 1);
        SelectionWindow window;
        // The first row misses its load in every case but the last.
        ChooseSlimDuct(window.Row(0), second == "LVSD-028" ? "LVSD-028" : "LVSD-056");
        if (second == "-") {
            ChooseSlimDuct(window.Row(1), "LVSD-028");
            // The model name is there but the kind is taken away, and the row must be refused just
            // like one without a model.
            window.Row(1).m_Unit.m_nStyle = -1;
        } else if (!second.isEmpty()) {
            ChooseSlimDuct(window.Row(1), second);
        }
        window.GoToSelection();
        QCOMPARE(window.dlg->CurrentStep(), Step::Selection);
        QVERIFY(window.Page().isVisible());

        window.dlg->OnNext();
        QCOMPARE(sink.messages, message.isEmpty() ? QStringList() : QStringList({Translate(message)}));
        // In the first two cases row 0 misses its load as well, yet no question may appear: a
        // missing model stops the step before the misfit is asked about.
        QCOMPARE(sink.questions, answer >= 0 ? QStringList({Translate(kMisfit)}) : QStringList());
        QCOMPARE(window.dlg->CurrentStep(), leaves ? Step::Grouping : Step::Selection);
        // The project's grouping flag goes with the step: it is 1 after leaving and stays 0 when
        // the step is refused or cancelled.
        QCOMPARE(window.Project().m_bIUGroup, leaves ? 1 : 0);
    }

    void subStepBarChecksFirst()
    {
        ScriptedMessageSink sink;
        SelectionWindow window;
        window.GoToSelection();
        // The bar's button must pass the same check as NEXT. Neither row has a model yet, so the
        // click only brings the message.
        window.dlg->Bar(Step::Selection)->Button(1)->click();
        QCOMPARE(sink.messages, QStringList({Translate(kNotSelected)}));
        QCOMPARE(window.dlg->CurrentStep(), Step::Selection);
        ChooseSlimDuct(window.Row(0), "LVSD-028");
        ChooseSlimDuct(window.Row(1), "LVSD-028");
        window.dlg->Bar(Step::Selection)->Button(1)->click();
        QCOMPARE(window.dlg->CurrentStep(), Step::Grouping);
        // Still the one message from the refused click; the second click went through silently.
        QCOMPARE(sink.messages.size(), 1);
    }

    void unitCountClearsTheLaterSteps()
    {
        ScriptedMessageSink sink;
        SelectionWindow window;
        window.GoToSelection();
        SetFlags(*window.dlg, "LSGOPCER");
        window.dlg->UpdateStepButtons();
        // Read before the edit, so that the shorter PLS below can only come from the new unit
        // count.
        QCOMPARE(EnabledStepButtons(*window.dlg), QString("PLSDCR"));
        // The first room goes from one row to two. With the other room's single row the project
        // then has 3.
        QVERIFY(TypeIntoGridCell(window.Page().Grid(), 1, 3, "2"));
        QCOMPARE(window.Project().m_RowList.size(), 3);
        // The flags P, C, E and R are lost, while L, S, G and O survive the edit.
        QCOMPARE(Flags(*window.dlg), QString("LSGO"));
        QCOMPARE(EnabledStepButtons(*window.dlg), QString("PLS"));
        QVERIFY(sink.messages.isEmpty());
    }

    void unitChangeReachesThePage()
    {
        ScriptedMessageSink sink;
        SelectionWindow window;
        ChooseSlimDuct(window.Row(0), "LVSD-028");
        window.GoToSelection();
        window.Project().m_nUnitIndex = 2;
        // The index is written straight into the project, so this call is what brings the page up
        // to date.
        window.dlg->RefreshAfterUnitChange();
        CGridCtrl& grid = window.Page().Grid();
        QCOMPARE(grid.GetItemText(0, 8), QString("Cooling Capacity Btu/h"));
        // Grid row 0 holds the titles, so row 1 is the project's Row(0). Its 2.8 kW are about 9554
        // Btu/h, and the expected text is the rounded 9600.
        QCOMPARE(grid.GetItemText(1, 8), QString("9600"));
    }

    void titlesFollowTheProjectsUnit()
    {
        // A project opened in Btu/h in a freshly started program, then one begun in kW.
        ScriptedMessageSink sink;
        SelectionWindow window;
        ChooseSlimDuct(window.Row(0), "LVSD-028");
        CGridCtrl& grid = window.Page().Grid();
        for (const auto& [unit, suffix] : {std::pair{2, " Btu/h"}, std::pair{0, " kW"}}) {
            // The unit changes while another step is shown and no refresh is called, so entering
            // the step again has to rewrite the titles. Going to Btu/h first and then back to kW
            // shows that it works both ways.
            window.dlg->GoToStep(Step::Project);
            window.Project().m_nUnitIndex = unit;
            window.GoToSelection();
            for (int column : {4, 5, 8, 9, 10, 11})
                QVERIFY2(grid.GetItemText(0, column).endsWith(suffix), qPrintable(grid.GetItemText(0, column)));
        }
        QCOMPARE(grid.GetItemText(1, 8), QString("2.8"));
        // The unit symbol is in the language of the titles.
        window.dlg->GoToStep(Step::Project);
        SetLanguage(QStringLiteral("Russian"));
        window.GoToSelection();
        // Put back before the check, because a failing QVERIFY2 returns at once and would leave
        // Russian set for what runs next. The titles keep the language they were written in when
        // the step was entered.
        SetLanguage(QStringLiteral("English"));
        QVERIFY2(grid.GetItemText(0, 8).endsWith(QString::fromUtf8(" кВт")), qPrintable(grid.GetItemText(0, 8)));
    }

private:
    std::unique_ptr<SelectionHome> m_home;
};

QTEST_MAIN(SelectionStepTest)
#include "tst_SelectionStep.moc"
