// The building page as the wizard's load step: registered with the main window, its tree marks
// the step's bar, NEXT runs the load check and makes one row per room, and a saved and reopened
// project passes NEXT again with the same rows. Its buttons keep their captions whole in every
// language.
#include "BuildingFixtures.h"
#include "TreeDriver.h"

#include "building/BuildingSubsystem.h"
#include "building/LoadDialog.h"
#include "building/LoadEstimateDlg.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "shell/main/HexlonDlg.h"
#include "shell/steps/StepPageOf.h"
#include "shell/steps/SubStepBar.h"
#include "support/ScriptedMessageSink.h"
#include "model/project/ProjectNotices.h"
#include "support/window/MainWindowFixture.h"
#include "support/window/PagesFixture.h"

#include <QPushButton>
#include <QTreeWidget>
#include <QTest>

namespace {
// The main window with the building page registered, at the load step.
struct WindowAtLoadStep {
    // The building page is registered before the step pages are created, so that it is there when
    // the window fills its load step.
    WindowAtLoadStep()
    {
        RegisterBuilding(dlg);
        dlg.resize(1024, 770);
        dlg.CreateStepPages();
        dlg.SetUpButtons();
        dlg.HideStartPage();
        dlg.ShowButtonGroups(1);
    }
    CLoadDialog* Page() const
    {
        // The cast gives null if the load step holds some other page, so a test that checks the
        // result also checks the registration.
        auto* step = dynamic_cast<CStepPageOf<CLoadDialog>*>(dlg.Page(Step::Load));
        return step ? &step->Inner() : nullptr;
    }
    void Enter()
    {
        // Set before going to the step. A test can call Enter again after reopening a project,
        // since loading may have replaced the flag.
        dlg.Project().m_bLoad = 1;
        dlg.GoToStep(Step::Load);
    }

    // Members are built in this order and destroyed in reverse, so the folder and the message sink
    // exist before the window and outlive it.
    ProgramFolder folder;
    ScriptedMessageSink sink;
    CHexlonDlg dlg;
};
} // namespace

class BuildingStepTest : public QObject {
    Q_OBJECT
private slots:
    void treeMarksTheStepsBar()
    {
        WindowAtLoadStep window;
        // The text before the colon is the floor and the rest are its rooms, so this makes Floor1
        // with room 1001.
        BuildFloors({"1: 1001"});
        window.Enter();
        CLoadDialog* page = window.Page();
        QVERIFY(page);
        QCOMPARE(ShownPage(window.dlg), QString("Room Load Calculation"));
        QVERIFY(ItemAt(*page, "Floor1/1001"));
        CSubStepBar* bar = window.dlg.Bar(Step::Load);
        // The depth in the tree picks the mark: a floor gives 1, a room 2, and the last click
        // returns it to 0, so the mark must move back as well as forward.
        Click(*page, "Floor1");
        QCOMPARE(bar->ActiveStep(), 1);
        Click(*page, "Floor1/1001");
        QCOMPARE(bar->ActiveStep(), 2);
        Click(*page, "");
        QCOMPARE(bar->ActiveStep(), 0);
        QVERIFY(window.dlg.HelpPagePath().endsWith(QStringLiteral("/Load Calculation.html")));
    }

    void nextMakesRowsThatSurviveSaveAndReopen()
    {
        WindowAtLoadStep window;
        CProject& project = window.dlg.Project();
        BuildFloors({"1: 1001 1002", "2: 2001"});
        window.Enter();
        window.dlg.OnNext();
        QCOMPARE(window.dlg.CurrentStep(), Step::Selection);
        // One key per room, floor by floor in the order they were built.
        const QStringList rows{"Floor1/1001", "Floor1/1002", "Floor2/2001"};
        QCOMPARE(RowKeys(project), rows);

        const QString path = window.folder.filePath(QStringLiteral("rows.csp"));
        QVERIFY(project.SaveProject(path));
        QVERIFY(project.LoadProject(path));
        // The project is loaded directly into the window's own object, so the test itself gives
        // the notice that a project was opened.
        window.dlg.Project().Notices().Tell(ProjectNotice::Opened);
        QCOMPARE(RowKeys(project), rows);
        window.Enter();
        QVERIFY(ItemAt(*window.Page(), "Floor2/2001"));
        // The reopened project already has its rows; a second NEXT must leave the same three and
        // not add them again.
        window.dlg.OnNext();
        QCOMPARE(window.dlg.CurrentStep(), Step::Selection);
        QCOMPARE(RowKeys(project), rows);
        QVERIFY(window.sink.messages.isEmpty());
    }

    void nextRefusedKeepsTheStep()
    {
        WindowAtLoadStep window;
        BuildFloors({"1: 1001", "2:"});
        window.Enter();
        // Floor2 has no rooms, so the check refuses the whole step: no row is made even for
        // Floor1, whose room is present.
        window.dlg.OnNext();
        QCOMPARE(window.dlg.CurrentStep(), Step::Load);
        QCOMPARE(window.dlg.Project().m_bSelect, 0);
        QCOMPARE(window.sink.messages,
                 QStringList{"Floor2 Haven't finished load calculation,Floor quantity less than 1"});
        QVERIFY(window.dlg.Project().m_RowList.isEmpty());
    }

    void captionsFitTheirButtons_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish",
                                     "Polish", "Chinese", "Portuguese"})
            QTest::newRow(language) << QString::fromUtf8(language);
    }

    // At the width the page has in a 1024 pixel window, NEW and DEL show their whole captions.
    void captionsFitTheirButtons()
    {
        QFETCH(QString, language);
        // Set up before the page, so the page is built under the chosen language.
        PagesFixture fixture(language);
        CLoadDialog page;
        page.resize(800, 560);
        // Layouts are settled when a widget is shown; before that the geometry read below would
        // not be the real one.
        page.show();
        page.OnPageShown();
        for (const QPushButton* button : {&page.NewButton(), &page.DeleteButton()}) {
            // The size hint is the width the caption needs in the current font and style, so a
            // narrower button would cut its text.
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
            QVERIFY(button->geometry().right() <= page.Tree().geometry().right());
        }
        // Strictly less, so the two buttons neither overlap nor share a column of pixels.
        QVERIFY(page.NewButton().geometry().right() < page.DeleteButton().geometry().left());
        QVERIFY(page.EstimatePane().geometry().left() > page.Tree().geometry().right());
    }
};

QTEST_MAIN(BuildingStepTest)
#include "tst_BuildingStep.moc"
