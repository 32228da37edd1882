// A subsystem plugs into the window through one registration: its page takes its step's place
// (title and help from the step table), its check is asked by NEXT and by the jumps that need the
// step, its command is offered where the window has one, its node of the project file is saved
// and read back, and it hears the project being begun and opened. Commands nobody serves are not
// offered.
#include "support/window/MainWindowFixture.h"

#include "model/project/ProjectNotices.h"
#include "shell/pages/EndDialog.h"
#include "shell/pages/OpenDialog.h"
#include "shell/pages/ProjectSetDlg.h"
#include "shell/steps/StepPage.h"
#include "shell/steps/StepPageOf.h"
#include "support/ScriptedMessageSink.h"
#include "support/window/WhenOpened.h"
#include "throwaway/ThrowawaySubsystem.h"

#include <QAbstractButton>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {
QByteArray FileOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A picture of a drawing written for the project that is open.
QString PutResultPicture(const ProgramFolder& folder)
{
    QDir().mkpath(folder.filePath("result/image"));
    const QString picture = folder.filePath("result/image/system1.bmp");
    QFile file(picture);
    file.open(QIODevice::WriteOnly);
    file.write("BM");
    return picture;
}

class HookRecordingPage : public CStepPage {
public:
    explicit HookRecordingPage(QWidget* parent) : CStepPage(parent) {}

    bool CheckStepComplete() override
    {
        ++checks;
        return complete;
    }
    void OnUnitsChanged() override { ++unitRefreshes; }
    void OnLeaveByNext() override { ++leftByNext; }
    void OnNextOrPrevious() override { ++nextOrPrevious; }
    void OnStepShown(Step step) override { stepsShown << int(step); }

    bool complete = false;
    int checks = 0;
    int unitRefreshes = 0;
    int leftByNext = 0;
    int nextOrPrevious = 0;
    QList<int> stepsShown;
};

CEndDialog& EndPage(const CHexlonDlg& dlg)
{
    return static_cast<CStepPageOf<CEndDialog>*>(dlg.Page(Step::End))->Inner();
}

// Texts of the START menu as the window's MAIN button shows it.
QStringList StartMenuTexts(CHexlonDlg& dlg)
{
    QStringList texts;
    WhenOpened([&texts](QWidget* opened) {
        auto* menu = qobject_cast<QMenu*>(opened);
        QVERIFY(menu);
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text();
        menu->close();
    });
    dlg.Button(CHexlonDlg::IDC_MAIN)->click();
    return texts;
}
} // namespace

class StepRegistrationTest : public QObject {
    Q_OBJECT
private slots:
    void subsystemPlugsInWhole()
    {
        ProgramFolder folder;
        ScriptedMessageSink sink;
        ThrowawayRecord record;
        CHexlonDlg dlg;
        RegisterThrowaway(dlg, record);
        dlg.resize(1024, 770);
        dlg.CreateStepPages();
        dlg.SetUpButtons();
        CStepPage* made = dlg.Page(Step::PipingDrawing);
        QVERIFY(record.page);
        QCOMPARE(made, record.page);

        // Shown at its step, with the step's title and help page.
        dlg.HideStartPage();
        dlg.ShowButtonGroups(1);
        SetFlags(dlg, "P");
        QVERIFY(dlg.GoToStep(Step::PipingDrawing));
        QCOMPARE(ShownPage(dlg), QString("Refrigerant Piping Drawing"));
        QVERIFY(dlg.HelpPagePath().endsWith(QStringLiteral("/Piping Drawing.html")));

        // NEXT asks the page; a refusal stays.
        record.complete = false;
        dlg.OnNext();
        QCOMPARE(record.checks, 1);
        QCOMPARE(dlg.CurrentStep(), Step::PipingDrawing);
        // The result step needs the piping step complete: the jump asks the page too, and says why.
        SetFlags(dlg, "PC");
        QVERIFY(!dlg.GoToStep(Step::Result));
        QCOMPARE(record.checks, 2);
        QCOMPARE(sink.messages, QStringList{"Pls check drawing page."});
        record.complete = true;
        QVERIFY(dlg.GoToStep(Step::Result));
        QCOMPARE(dlg.CurrentStep(), Step::Result);

        // The end page offers its command and runs it.
        SetFlags(dlg, "GPC");
        QVERIFY(dlg.GoToStep(Step::End));
        QVERIFY(EndPage(dlg).PrintButton()->isVisibleTo(&dlg));
        EndPage(dlg).PrintButton()->click();
        QCOMPARE(record.printOwners, QList<QWidget*>{&dlg});

        // Its node goes into the project file and comes back on Open.
        record.choice = QStringLiteral("CCM-07");
        const QString path = folder.filePath("throwaway.csp");
        QVERIFY(dlg.Project().SaveProject(path));

        // New: the part forgets, the listener hears, the old project's pictures go.
        dlg.ProjectPage()->TakeBaseline();
        const QString picture = PutResultPicture(folder);
        record.notices.clear();
        dlg.StartPage()->OnNew();
        QVERIFY(record.choice.isEmpty());
        QVERIFY(record.notices.contains(ProjectNotice::Begun));
        QVERIFY(!QFile::exists(picture));

        // Open: the node is read back and written again as it was.
        dlg.ProjectPage()->TakeBaseline();
        PutResultPicture(folder);
        record.notices.clear();
        sink.openFiles.enqueue(path);
        dlg.StartPage()->OnOpen();
        QCOMPARE(record.choice, QStringLiteral("CCM-07"));
        QCOMPARE(record.notices.last(), ProjectNotice::Opened);
        QVERIFY(!QFile::exists(picture));
        const QString again = folder.filePath("again.csp");
        QVERIFY(dlg.Project().SaveProject(again));
        QCOMPARE(FileOf(again), FileOf(path));
        QCOMPARE(sink.messages, QStringList{"Pls check drawing page."});
    }

    void unservedCommandsAreNotOffered()
    {
        ProgramFolder folder;
        ScriptedMessageSink sink;
        CHexlonDlg dlg;
        dlg.resize(1024, 770);
        dlg.CreateStepPages();
        dlg.SetUpButtons();
        QVERIFY(!EndPage(dlg).PrintButton()->isVisibleTo(EndPage(dlg).parentWidget()));
        QVERIFY(!dlg.HasCommand(WindowCommands::kEconomics));
        dlg.HideStartPage();
        dlg.ShowButtonGroups(1);
        dlg.show();
        const QStringList texts = StartMenuTexts(dlg);
        QVERIFY(texts.contains(QStringLiteral("Unit selection")));
        QVERIFY(!texts.contains(QStringLiteral("Database")));
        QVERIFY(!texts.contains(QStringLiteral("Modify database")));
        // The ECONOMICS button shows in the step layout once someone serves it, and stays
        // through a resize.
        QVERIFY(!dlg.Button(CHexlonDlg::IDC_ECONOMICS)->isVisibleTo(&dlg));
        int economics = 0;
        dlg.RegisterCommand(WindowCommands::kEconomics, [&economics](QWidget*) { ++economics; });
        dlg.ShowButtonGroups(1);
        dlg.resize(1100, 800);
        QVERIFY(dlg.Button(CHexlonDlg::IDC_ECONOMICS)->isVisibleTo(&dlg));
        dlg.Button(CHexlonDlg::IDC_ECONOMICS)->click();
        QCOMPARE(economics, 1);
        dlg.ShowButtonGroups(0);
        QVERIFY(!dlg.Button(CHexlonDlg::IDC_ECONOMICS)->isVisibleTo(&dlg));
        QVERIFY(sink.messages.isEmpty());
    }

    void registeredPageTakesItsStep()
    {
        ProgramFolder folder;
        ScriptedMessageSink sink;
        CHexlonDlg dlg(std::make_unique<RecordingProject>());
        HookRecordingPage* page = nullptr;
        dlg.RegisterStepPage(Step::Grouping, [&page](CPagesHost&, QWidget* parent) {
            return page = new HookRecordingPage(parent);
        });
        dlg.resize(1024, 770);
        dlg.CreateStepPages();
        dlg.SetUpButtons();
        // Made when first needed, not at start-up.
        QVERIFY(!page);
        CStepPage* made = dlg.Page(Step::Grouping);
        QVERIFY(page);
        QCOMPARE(made, page);
        QCOMPARE(dlg.Page(Step::Grouping), page);
        QCOMPARE(page->parentWidget(), &dlg);

        // Shown at its step, with the step's title and help page.
        dlg.HideStartPage();
        dlg.ShowButtonGroups(1);
        dlg.Project().m_bIUGroup = 1;
        dlg.GoToStep(Step::Grouping);
        QCOMPARE(ShownPage(dlg), QString("IU Grouping"));
        QCOMPARE(page->stepsShown, QList<int>{int(Step::Grouping)});
        QVERIFY(dlg.HelpPagePath().endsWith(QStringLiteral("/IU Grouping.html")));

        // NEXT asks the page; a refusal stays on the step.
        dlg.OnNext();
        QCOMPARE(page->checks, 1);
        QCOMPARE(page->nextOrPrevious, 1);
        QCOMPARE(page->leftByNext, 0);
        QCOMPARE(dlg.CurrentStep(), Step::Grouping);
        QCOMPARE(dlg.Project().m_bOUSelect, 0);

        page->complete = true;
        dlg.OnNext();
        QCOMPARE(page->checks, 2);
        QCOMPARE(page->leftByNext, 1);
        QCOMPARE(dlg.CurrentStep(), Step::OutdoorUnits);
        QCOMPARE(dlg.Project().m_bOUSelect, 1);
        QCOMPARE(page->stepsShown.last(), int(Step::OutdoorUnits));
        QVERIFY(!page->IsPageVisible());

        // Selecting by load, a unit change reaches the grouping page.
        dlg.Project().m_nSelection = 0;
        dlg.RefreshAfterUnitChange();
        QCOMPARE(page->unitRefreshes, 1);
        QVERIFY(sink.messages.isEmpty());
    }

    void unregisteredStepsKeepTheirTitlePages()
    {
        ProgramFolder folder;
        MainWindow window;
        for (Step step : {Step::Load, Step::Selection, Step::Grouping, Step::OutdoorUnits, Step::PipingDrawing,
                          Step::Controllers, Step::Wiring, Step::Result})
            QCOMPARE(QByteArray(window.dlg->Page(step)->metaObject()->className()), QByteArray("CStepPage"));
    }
};

QTEST_MAIN(StepRegistrationTest)
#include "tst_StepRegistration.moc"
