// A page registered from outside the shell takes its step's place in the wizard: it is shown at
// its step, answers that step's completion check, takes the step machine's hooks and refreshes
// on a unit change.
#include "support/window/MainWindowFixture.h"

#include "shell/steps/StepPage.h"
#include "support/ScriptedMessageSink.h"

#include <QTest>

namespace {
class ThrowawayPage : public CStepPage {
public:
    explicit ThrowawayPage(QWidget* parent) : CStepPage(QStringLiteral("Throwaway"), QStringLiteral("throwaway.html"), parent) {}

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
} // namespace

class StepRegistrationTest : public QObject {
    Q_OBJECT
private slots:
    void registeredPageTakesItsStep()
    {
        ProgramFolder folder;
        ScriptedMessageSink sink;
        CHexlonDlg dlg(std::make_unique<RecordingProject>());
        ThrowawayPage* page = nullptr;
        dlg.RegisterStepPage(Step::Grouping, [&page](CPagesHost&, QWidget* parent) {
            return page = new ThrowawayPage(parent);
        });
        dlg.resize(1024, 770);
        dlg.CreateStepPages();
        dlg.SetUpButtons();
        QVERIFY(page);
        QCOMPARE(dlg.Page(Step::Grouping), page);
        QCOMPARE(page->parentWidget(), &dlg);

        // Shown at its step, with its help page.
        dlg.HideStartPage();
        dlg.ShowButtonGroups(1);
        dlg.Project().m_bIUGroup = 1;
        dlg.GoToGroupingStep();
        QCOMPARE(ShownPage(dlg), QString("Throwaway"));
        QCOMPARE(page->stepsShown, QList<int>{int(Step::Grouping)});
        QVERIFY(dlg.HelpPagePath().endsWith(QStringLiteral("/throwaway.html")));

        // NEXT asks the page; a refusal stays on the step.
        dlg.OnNext();
        QCOMPARE(page->checks, 1);
        QCOMPARE(page->nextOrPrevious, 1);
        QCOMPARE(page->leftByNext, 0);
        QCOMPARE(dlg.m_nStep, Step::Grouping);
        QCOMPARE(dlg.Project().m_bOUSelect, 0);

        page->complete = true;
        dlg.OnNext();
        QCOMPARE(page->checks, 2);
        QCOMPARE(page->leftByNext, 1);
        QCOMPARE(dlg.m_nStep, Step::OutdoorUnits);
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
