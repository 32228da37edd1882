// The system manager beside the piping page: a system's item follows every calculation of the
// system, the manager's own (Calculate, Calculate All) and the editor's (its popup's Calculate,
// Preview, the result window's unit choice, the check of every system behind NEXT): black once
// the system passed, red once it failed.
#include "core/PipingFixture.h"

#include "model/network/NetworkNodes.h"
#include "piping/DrawEquipmentEditor.h"
#include "piping/PipingCommands.h"
#include "piping/page/DrawShowDialog.h"
#include "piping/page/DrawingDlg.h"
#include "selection/SystemMangerDlg.h"
#include "shell/pages/PagesHost.h"
#include "shell/widgets/ReportCtrl.h"

#include <QComboBox>
#include <QTest>

namespace {
struct FakeHost : CPagesHost {
    void MarkSubStep(Step, int) override {}
    void ClearReachedSteps(const QList<Step>&) override {}
};

enum class Run { ManagerCalculate, ManagerCalculateAll, EditorCalculate, EditorPreview, ResultUnits, Next };

// The two-unit drawing on the page, the manager beside it.
struct ManagerFixture : PipingFixture {
    ManagerFixture() : page(host, nullptr), manager(host, nullptr)
    {
        BuildTwoUnitTree();
        page.resize(680, 500);
        page.show();
        page.OnPageShown();
        manager.RefreshSystemList();
    }
    ~ManagerFixture()
    {
        page.OnPageHidden();
        GetSystemFocus().MakeCurrent(nullptr);
    }
    void Calculate(Run run)
    {
        switch (run) {
        case Run::ManagerCalculate: manager.OnCalculation(); break;
        case Run::ManagerCalculateAll: manager.CalculateAll(); break;
        case Run::EditorCalculate: page.Editor().RunCommand(kCmdCalculate); break;
        case Run::EditorPreview: page.Editor().RunCommand(kCmdPreview); break;
        case Run::ResultUnits: {
            // The other units each time, as a user picks them.
            QComboBox& units = page.ResultWindow().UnitCombo();
            emit units.activated(units.currentIndex() == 0 ? 1 : 0);
            break;
        }
        case Run::Next: page.CalculateAllSystems(); break;
        }
    }
    QColor ItemColour() const { return manager.SystemList().GetItemTextColor(0, 0); }

    FakeHost host;
    CDrawingDlg page;
    CSystemMangerDlg manager;
};

const QColor kFailed(255, 0, 0);
const QColor kPassed(Qt::black);
} // namespace

class ManagerColoursTest : public QObject {
    Q_OBJECT
private slots:
    void followsEveryCalculation_data();
    void followsEveryCalculation();
};

void ManagerColoursTest::followsEveryCalculation_data()
{
    QTest::addColumn<Run>("run");
    QTest::newRow("manager's Calculate") << Run::ManagerCalculate;
    QTest::newRow("manager's Calculate All") << Run::ManagerCalculateAll;
    QTest::newRow("editor's Calculate") << Run::EditorCalculate;
    QTest::newRow("editor's Preview") << Run::EditorPreview;
    QTest::newRow("result window's units") << Run::ResultUnits;
    QTest::newRow("NEXT") << Run::Next;
}

void ManagerColoursTest::followsEveryCalculation()
{
    QFETCH(Run, run);
    ManagerFixture f;
    QCOMPARE(f.ItemColour(), kFailed);
    f.Calculate(run);
    QCOMPARE(f.ItemColour(), kPassed);
    // A pipe of 0 m fails the system.
    f.right->m_Pipe.m_dbLength = 0;
    f.Calculate(run);
    QCOMPARE(f.ItemColour(), kFailed);
    QVERIFY(!f.sink.messages.isEmpty());
    f.right->m_Pipe.m_dbLength = 3;
    f.Calculate(run);
    QCOMPARE(f.ItemColour(), kPassed);
}

QTEST_MAIN(ManagerColoursTest)
#include "tst_ManagerColours.moc"
