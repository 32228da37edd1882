// The system manager beside the piping page: a system's item follows every calculation of the
// system, the manager's own (Calculate, Calculate All) and the page's (the editor's Calculate,
// Preview, the step bar's calculation, the check of every system behind NEXT, and the result
// window's unit choice, which calculates again a system calculated before): black once the system
// passed, red once it failed. Its indoor-unit quantity and combination ratio show what each of
// these calculations says, and follow every drop, paste and delete in the drawing.
#include "core/PipingFixture.h"

#include "model/network/NetworkNodes.h"
#include "model/project/RowData.h"
#include "model/systems/DrawDirectMode.h"
#include "piping/DeleteEntityDlg.h"
#include "piping/DrawEquipmentEditor.h"
#include "piping/EquipmentEntity.h"
#include "piping/PipingCommands.h"
#include "piping/page/DrawShowDialog.h"
#include "piping/page/DrawingDlg.h"
#include "selection/SystemMangerDlg.h"
#include "shell/pages/PagesHost.h"
#include "shell/widgets/ReportCtrl.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// Hands the page's readouts to the manager, as the window hands them to its side panel.
struct FakeHost : CPagesHost {
    void MarkSubStep(Step, int) override {}
    void ClearReachedSteps(const QList<Step>&) override {}
    void ShowSystemReadouts(const QString& quantity, const QString& ratio) override
    {
        if (manager)
            manager->ShowSystemReadouts(quantity, ratio);
    }
    void UpdateSystemReadouts() override
    {
        if (manager)
            manager->UpdateSystemReadouts();
    }
    CSystemMangerDlg* manager = nullptr;
};

enum class Run { ManagerCalculate, ManagerCalculateAll, EditorCalculate, EditorPreview, ResultUnits, BarCalculate,
                 Next };
enum class Edit { Drop, Delete, Paste };

// The two-unit drawing (or the outdoor unit alone) on the page, the manager beside it.
struct ManagerFixture : PipingFixture {
    explicit ManagerFixture(bool drawn = true) : page(host, nullptr), manager(host, nullptr)
    {
        host.manager = &manager;
        if (drawn)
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
        SetDrawDirectMode(false);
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
        case Run::BarCalculate: page.OnSubStepButton(1); break;
        case Run::Next: page.CalculateAllSystems(); break;
        }
    }
    QColor ItemColour() const { return manager.SystemList().GetItemTextColor(0, 0); }
    QStringList Readouts() const { return {manager.QuantityLabel().text(), manager.RatioLabel().text()}; }
    QPoint PointOf(const CEquipmentMap* node) const
    {
        const CDrawEquipmentEditor& editor = page.Editor();
        return editor.DrawingRectToClient(editor.GetSymbol(node)->GetRect()).ToQRect().center();
    }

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
    void followsEveryCalculation_data() { AddRuns(); }
    void followsEveryCalculation();
    void readoutsFollowEveryCalculation_data() { AddRuns(); }
    void readoutsFollowEveryCalculation();
    void unitChoiceFollowsCalculatedSystem();
    void readoutsFollowEveryEdit_data();
    void readoutsFollowEveryEdit();

private:
    static void AddRuns();
};

void ManagerColoursTest::AddRuns()
{
    QTest::addColumn<Run>("run");
    QTest::newRow("manager's Calculate") << Run::ManagerCalculate;
    QTest::newRow("manager's Calculate All") << Run::ManagerCalculateAll;
    QTest::newRow("editor's Calculate") << Run::EditorCalculate;
    QTest::newRow("editor's Preview") << Run::EditorPreview;
    QTest::newRow("step bar's calculation") << Run::BarCalculate;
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

void ManagerColoursTest::readoutsFollowEveryCalculation()
{
    QFETCH(Run, run);
    ManagerFixture f;
    QCOMPARE(f.Readouts(), QStringList({"IU quantity: 2/8", "Combination Ratio:84.00%"}));
    // A model changed where no edit of the drawing tells the manager: 5.6 + 5.6 kW on 10 kW.
    f.right->m_pUnit->m_szCapacityCoolLoad = QStringLiteral("5.6");
    f.Calculate(run);
    QVERIFY(f.system->IsCalculated());
    QCOMPARE(f.Readouts(), f.system->m_arResultLine.mid(0, 2));
    QVERIFY2(f.Readouts().at(1).endsWith(QStringLiteral("112.00%")), qPrintable(f.Readouts().at(1)));
}

// The result window's unit choice leaves a system never calculated as it is; once calculated, the
// system follows each choice's calculation, its readouts too.
void ManagerColoursTest::unitChoiceFollowsCalculatedSystem()
{
    ManagerFixture f;
    f.Calculate(Run::ResultUnits);
    QCOMPARE(f.ItemColour(), kFailed);
    QVERIFY(!f.system->IsCalculated());
    QCOMPARE(f.sink.messages, QStringList());
    f.Calculate(Run::ManagerCalculate);
    QCOMPARE(f.ItemColour(), kPassed);
    // A model changed where no edit of the drawing tells the manager: 5.6 + 5.6 kW on 10 kW.
    f.right->m_pUnit->m_szCapacityCoolLoad = QStringLiteral("5.6");
    f.Calculate(Run::ResultUnits);
    QCOMPARE(f.ItemColour(), kPassed);
    QCOMPARE(f.Readouts(), f.system->m_arResultLine.mid(0, 2));
    QVERIFY2(f.Readouts().at(1).endsWith(QStringLiteral("112.00%")), qPrintable(f.Readouts().at(1)));
    // A pipe of 0 m fails the system.
    f.right->m_Pipe.m_dbLength = 0;
    f.Calculate(Run::ResultUnits);
    QCOMPARE(f.ItemColour(), kFailed);
    QVERIFY(!f.sink.messages.isEmpty());
}

void ManagerColoursTest::readoutsFollowEveryEdit_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QStringList>("readouts");
    QTest::newRow("a unit dropped below the outdoor unit")
        << Edit::Drop << QStringList({"IU quantity: 1/8", "Combination Ratio:28.00%"});
    QTest::newRow("the 5.6 kW unit deleted")
        << Edit::Delete << QStringList({"IU quantity: 1/8", "Combination Ratio:28.00%"});
    QTest::newRow("the 5.6 kW unit pasted over the 2.8 kW one")
        << Edit::Paste << QStringList({"IU quantity: 2/8", "Combination Ratio:112.00%"});
}

void ManagerColoursTest::readoutsFollowEveryEdit()
{
    QFETCH(Edit, edit);
    QFETCH(QStringList, readouts);
    ManagerFixture f(edit != Edit::Drop);
    CDrawEquipmentEditor& editor = f.page.Editor();
    switch (edit) {
    case Edit::Drop: {
        QCOMPARE(f.Readouts(), QStringList({"IU quantity: 0/8", "Combination Ratio:0.00%"}));
        CRowData* row = AddProjectRow(f.project, "IU-28", "2.8", "P1", "Duct", "R410A");
        f.system->m_RowList.append(row);
        f.page.BuildPalette();
        CDrawPictureStatic* picture = f.page.GetPalette().last();
        QCOMPARE(picture->GetUnit(), &row->m_Unit);
        f.page.PicturePressed(*picture);
        editor.OnDrop(f.PointOf(f.outdoor->GetSlot(COutUnitMap::kNext)));
        QCOMPARE(f.system->CountIndoorUnits(), 1);
        break;
    }
    case Edit::Delete:
        editor.SetSelected(editor.GetSymbol(f.left));
        QTimer::singleShot(0, &editor, [] {
            if (auto* dialog = qobject_cast<CDeleteEntityDlg*>(QApplication::activeModalWidget()))
                dialog->DeleteButton()->click();
        });
        editor.OnDelete();
        QCOMPARE(f.system->CountIndoorUnits(), 1);
        break;
    case Edit::Paste:
        // Units are pasted only into a drawing made directly.
        f.project.m_nSelection = 1;
        SetDrawDirectMode(true);
        editor.SetSelected(editor.GetSymbol(f.left));
        editor.OnCopy();
        editor.SetSelected(editor.GetSymbol(f.right));
        f.sink.okAnswers << true;
        editor.OnPaste();
        QCOMPARE(f.system->CountIndoorUnits(), 2);
        break;
    }
    QCOMPARE(f.Readouts(), readouts);
}

QTEST_MAIN(ManagerColoursTest)
#include "tst_ManagerColours.moc"
