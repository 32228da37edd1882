// The system manager panel: its list finds systems by the item, never by name; new and renamed
// systems cannot share a name; deleting keeps or clears the later steps; Calculate All runs the
// installed calculation under its progress window and ends on the highlighted system; a deleted
// system leaves the list at once; the list highlights the current system once one is made current
// and whenever it is shown.
#include "selection/SystemMangerDlg.h"

#include "GroupingProject.h"
#include "SelectionHome.h"
#include "foundation/Language.h"
#include "model/network/NetworkNodes.h"
#include "model/project/ProjectNotices.h"
#include "model/project/RowData.h"
#include "model/systems/ProjectSystemList.h"
#include "model/systems/SystemFocus.h"
#include "model/systems/UnitSystem.h"
#include "selection/SystemNameDlg.h"
#include "selection/core/SystemCalculation.h"
#include "shell/pages/PagesHost.h"
#include "shell/widgets/InputNameDlg.h"
#include "shell/widgets/ReportCtrl.h"
#include "support/ScriptedMessageSink.h"
#include "support/window/WhenOpened.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

namespace {
// Records what the panel asks of its host instead of acting on it: each request to clear steps is
// kept as one list, each marked sub-step as a pair, both in the order they came. Tests compare the
// whole record, so an extra or repeated request fails them too.
class Host : public CPagesHost {
public:
    QList<QList<Step>> cleared;
    QList<QPair<Step, int>> marked;
    void ClearReachedSteps(const QList<Step>& steps) override { cleared << steps; }
    void MarkSubStep(Step step, int button) override { marked << qMakePair(step, button); }
    // Writes the base class's field without telling the panel, so it is set before the menu is
    // asked for.
    void SetDrawDirect(int drawDirect) { m_bDrawDirect = drawDirect; }
};

// Answers from a table of system names; records every call.
class FakeCalculation : public CSystemCalculation {
public:
    // Installs itself for its own lifetime and puts the previous calculation back at the end. A
    // test that declares none therefore runs with whatever was installed before.
    FakeCalculation() : m_previous(SetSystemCalculation(this)) {}
    ~FakeCalculation() override { SetSystemCalculation(m_previous); }
    bool CalculateSystem(CUnitSystem& system) override
    {
        calls << system.m_szSystemName;
        // The call is recorded first, so the hook can tell from the size of calls which call it is
        // in. It must not delete the system being calculated, whose name is read again afterwards
        // for the verdict.
        if (during)
            during();
        return passing.contains(system.m_szSystemName);
    }
    bool IsCalculatedAsItStands(const CUnitSystem& system) const override
    {
        // Matches by name, as the verdict does, so tests that use these tables give their systems
        // different names. With the table empty, no system counts as unchanged.
        return unchanged.contains(system.m_szSystemName);
    }
    // Systems not named here fail, so with an empty table every calculation fails.
    QStringList passing;
    // Systems that passed and have not changed since.
    QStringList unchanged;
    // One entry for each call and not for each system: Calculate All is expected to leave two
    // entries per system.
    QStringList calls;
    std::function<void()> during;

private:
    CSystemCalculation* m_previous;
};

// Compared as a list, so the order of the steps matters as well as their presence.
const QList<Step> kAfterPiping = {Step::Controllers, Step::Wiring, Step::Result};

struct Panel {
    // Members are destroyed in reverse order: the panel goes first, then the host it was given,
    // and the project's systems last.
    GroupingProject fixture;
    Host host;
    std::unique_ptr<CSystemMangerDlg> dlg;
    explicit Panel(const QStringList& systems)
    {
        // The systems are added before the panel is made, each with a row. DrawOneUnit and the
        // rename test take the first row without checking that there is one.
        for (const QString& name : systems)
            fixture.AddSystem(name, 1);
        dlg = std::make_unique<CSystemMangerDlg>(host, nullptr);
    }
    QStringList Items() const
    {
        QStringList items;
        for (int i = 0; i < dlg->SystemList().GetItemCount(); ++i)
            items << dlg->SystemList().GetItemText(i, 0);
        return items;
    }
    // Moves only the highlight, as a single click does. The current system stays what it was.
    void Select(int i) const { dlg->SystemList().SelectItem(i); }
};

COutUnitMap* DrawOutdoorUnit(CUnitSystem& system)
{
    auto* node = new COutUnitMap;
    // The node points at the system's own outdoor unit and not at a copy. It is handed to the
    // system and not deleted here.
    node->m_pUnit = &system.m_OutUnit;
    system.AddEquipmentMap(node);
    return node;
}

// The outdoor unit and one indoor unit below it: a drawing begun.
void DrawOneUnit(CUnitSystem& system)
{
    // Needs a system with at least one row. The indoor node is both linked below the outdoor one
    // and added to the system, and that is what makes a double click calculate it; the outdoor
    // unit alone does not.
    auto* indoor = new CInUnitMap;
    indoor->m_pUnit = &system.m_RowList.first()->m_Unit;
    DrawOutdoorUnit(system)->SetSlot(COutUnitMap::kNext, indoor);
    system.AddEquipmentMap(indoor);
}

// Types the name into the next name dialog and presses OK; the dialog's series are kept.
void AnswerNameDialog(const QString& name, bool ok = true)
{
    // Call this before the command that opens the dialog, because the command returns only when
    // the dialog has closed. The name and the answer are captured by value, as the function has
    // returned by the time they are used. Either dialog type is answered, so one helper serves
    // both new and rename; any other window is left alone.
    WhenOpened([name, ok](QWidget* window) {
        if (auto* dialog = qobject_cast<CSystemNameDlg*>(window)) {
            dialog->NameEdit().setText(name);
            ok ? dialog->accept() : dialog->reject();
        } else if (auto* input = qobject_cast<CInputNameDlg*>(window)) {
            input->NameEdit()->setText(name);
            ok ? input->accept() : input->reject();
        }
    });
}
} // namespace

// The tests call the panel's handlers directly and read the outcome from the list, the project,
// the system focus and the records of Host and FakeCalculation. Each builds its own Panel, and the
// system pointers it takes are good only while that Panel lives and the system has not been
// deleted.
class SystemMangerDlgTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_home = std::make_unique<SelectionHome>(); }
    void cleanup() { m_home.reset(); }

    void buttonsKeepTheirWholeCaptions_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sideBySide");
        // 400 pixels have room for both captions in one row, 110 do not.
        QTest::newRow("wide panel") << 400 << true;
        QTest::newRow("narrow panel") << 110 << false;
    }
    void buttonsKeepTheirWholeCaptions()
    {
        // Long captions, as in Russian, in the window's narrow left column: the two buttons go
        // one above the other rather than cut their texts.
        QFETCH(int, width);
        QFETCH(bool, sideBySide);
        Panel panel({QStringLiteral("S1")});
        // The captions are set by hand, so the widths do not depend on the language the test runs
        // in.
        panel.dlg->CalculateButton().setText(QStringLiteral("Рассчитать"));
        panel.dlg->MoreButton().setText(QStringLiteral("Подробнее"));
        // In the window's left column, which sets the panel's geometry whatever its layout asks.
        QWidget column;
        column.resize(width, 500);
        panel.dlg->setParent(&column);
        panel.dlg->setGeometry(0, 0, width, 500);
        column.show();
        QVERIFY(QTest::qWaitForWindowExposed(&column));
        const QPushButton& calculate = panel.dlg->CalculateButton();
        const QPushButton& more = panel.dlg->MoreButton();
        // Equal tops mean the buttons share a row, so the comparison must be true for 400 and
        // false for 110.
        QCOMPARE(calculate.geometry().top() == more.geometry().top(), sideBySide);
        QVERIFY(!calculate.geometry().intersects(more.geometry()));
        if (!sideBySide) {
            // Once stacked, each button must be at least as wide as its own hint, or its caption
            // would be cut.
            QVERIFY(calculate.width() >= calculate.sizeHint().width());
            QVERIFY(more.width() >= more.sizeHint().width());
        }
        // Taken back before the column ends. The column is destroyed before the Panel and would
        // delete its child, which the Panel's unique_ptr would then delete a second time.
        panel.dlg->setParent(nullptr);
    }

    void listShowsTheSystemsRedUntilCalculated()
    {
        Panel panel({"A", "B"});
        panel.fixture.System(1)->SetCalculated(true);
        panel.dlg->RefreshSystemList();
        QCOMPARE(panel.Items(), QStringList({"A", "B"}));
        QCOMPARE(panel.dlg->SystemList().GetItemTextColor(0, 0), QColor(255, 0, 0));
        QCOMPARE(panel.dlg->SystemList().GetItemTextColor(1, 0), QColor(Qt::black));
        QCOMPARE(panel.dlg->SystemOfItem(1), panel.fixture.System(1));
        // Filling the list selects nothing, so no system is taken as chosen until someone clicks.
        QCOMPARE(panel.dlg->GetSelectedSystem(), nullptr);
    }

    // The list follows the project whatever replaced its systems, hidden or not: a failed open
    // puts the kept project back and tells it as opened.
    void listFollowsTheProjectsSystems()
    {
        Panel panel({"A", "B"});
        CProject& project = *GetCurrentProject();
        // Nothing refreshes the list by hand in this test, and the panel is not shown: clearing
        // the project has to empty it.
        project.Clear();
        QCOMPARE(panel.Items(), QStringList());
        panel.fixture.AddSystem("C", 1);
        // The notice is what brings C into the list.
        project.Notices().Tell(ProjectNotice::Opened);
        QCOMPARE(panel.Items(), QStringList({"C"}));
    }

    // The piping calculation sets the flag without a word to the panel: the item follows it.
    void flagChangeRecoloursItsItem()
    {
        Panel panel({"A", "B"});
        panel.dlg->RefreshSystemList();
        // No refresh from here on. The item must turn black on true and red again on false, while
        // its neighbour stays red.
        panel.fixture.System(1)->SetCalculated(true);
        QCOMPARE(panel.dlg->SystemList().GetItemTextColor(1, 0), QColor(Qt::black));
        panel.fixture.System(1)->SetCalculated(false);
        QCOMPARE(panel.dlg->SystemList().GetItemTextColor(1, 0), QColor(255, 0, 0));
        QCOMPARE(panel.dlg->SystemList().GetItemTextColor(0, 0), QColor(255, 0, 0));
    }

    void newSystemTakesTheDialogsChoice()
    {
        ScriptedMessageSink sink;
        Panel panel({"group1"});
        // Set up before OnNewSystem, which does not return until the dialog is closed.
        WhenOpened([](QWidget* window) {
            auto* dialog = qobject_cast<CSystemNameDlg*>(window);
            QVERIFY(dialog);
            // The name proposed next to the lower-case group1 is GROUP2.
            QCOMPARE(dialog->NameEdit().text(), QString("GROUP2"));
            QVERIFY(dialog->SeriesCombo().count() > 0);
            // If the series were missing, findText would give -1, the combo would be left without
            // a choice and the checks on the series below would fail.
            dialog->SeriesCombo().setCurrentIndex(dialog->SeriesCombo().findText("LUMRA VR"));
            QCOMPARE(dialog->RefrigerantCombo().currentText(), QString("R410A"));
            dialog->accept();
        });
        panel.dlg->OnNewSystem();
        QCOMPARE(panel.Items(), QStringList({"group1", "GROUP2"}));
        const CUnitSystem& added = *panel.fixture.System(1);
        QCOMPARE(added.m_nSystemStyle, 2);
        QCOMPARE(added.m_szContents, QString("LUMRA VR"));
        // Series and refrigerant are kept twice, in the system and in its outdoor unit, and both
        // places must receive the dialog's choice.
        QCOMPARE(added.m_OutUnit.m_szContents, QString("LUMRA VR"));
        QCOMPARE(added.m_szRefrigerant, QString("R410A"));
        QCOMPARE(added.m_OutUnit.m_szRefrigerant, QString("R410A"));
        QCOMPARE(added.m_bIsThree, 1);
        QCOMPARE(added.m_szSystemLabel, QString("System1"));
        QVERIFY(added.m_RowList.isEmpty());
        // Adding a system does not make it current, and it starts without rows.
        QCOMPARE(GetSystemFocus().Current(), nullptr);
        // Exactly one request to clear, made of the steps after piping.
        QCOMPARE(panel.host.cleared, QList<QList<Step>>{kAfterPiping});
        QVERIFY(sink.messages.isEmpty());
    }

    void duplicateNamesAreImpossible()
    {
        ScriptedMessageSink sink;
        Panel panel({"A", "B"});
        AnswerNameDialog("A");
        panel.dlg->OnNewSystem();
        QCOMPARE(panel.Items(), QStringList({"A", "B"}));
        QCOMPARE(panel.fixture.SystemNames(), QStringList({"A", "B"}));
        // The same name is now tried through rename: B is selected and asks for the name A already
        // has.
        panel.Select(1);
        AnswerNameDialog("A");
        panel.dlg->OnRenameSystem();
        QCOMPARE(panel.Items(), QStringList({"A", "B"}));
        QCOMPARE(panel.fixture.SystemNames(), QStringList({"A", "B"}));
        // One message for each refused attempt, first from new and then from rename.
        QCOMPARE(sink.messages, QStringList(2, Translate("System existed")));
        // A refused command changes nothing, so it must not cost the user the later steps either.
        QVERIFY(panel.host.cleared.isEmpty());
    }

    void aBlankNameKeepsTheDialogOpen()
    {
        ScriptedMessageSink sink;
        Panel panel({"A"});
        // Captured by reference, which is sound here because the dialog opens and closes while
        // OnNewSystem is still running.
        bool stillOpen = false;
        WhenOpened([&stillOpen](QWidget* window) {
            auto* dialog = qobject_cast<CSystemNameDlg*>(window);
            QVERIFY(dialog);
            // Spaces alone count as blank, not just an empty text.
            dialog->NameEdit().setText("  ");
            dialog->accept();
            stillOpen = dialog->isVisible();
            // The refused OK has left the dialog open, so it must be closed here or OnNewSystem
            // would not return.
            dialog->reject();
        });
        panel.dlg->OnNewSystem();
        QVERIFY(stillOpen);
        QCOMPARE(sink.messages, QStringList{Translate("System name cannot be blank")});
        QCOMPARE(panel.Items(), QStringList{"A"});
    }

    void renameCarriesTheNameToTheItemAndRows()
    {
        ScriptedMessageSink sink;
        Panel panel({"A", "B"});
        panel.Select(1);
        AnswerNameDialog("Lobby");
        panel.dlg->OnRenameSystem();
        QCOMPARE(panel.Items(), QStringList({"A", "Lobby"}));
        // The rows carry the system's name themselves, so a rename that reached only the system
        // and its list item would leave them pointing at the old one.
        QCOMPARE(panel.fixture.System(1)->m_RowList.first()->m_szSystemName, QString("Lobby"));
        QVERIFY(sink.messages.isEmpty());
    }

    void commandsActOnTheSelectedItemNotItsName()
    {
        // Two systems of one name (a file may bring them): deleting the second deletes it.
        ScriptedMessageSink sink;
        sink.okAnswers << true;
        Panel panel({"A", "A"});
        // Taken before the deletion. The names are equal, so only the pointer can tell which of
        // the two systems is left.
        CUnitSystem* first = panel.fixture.System(0);
        panel.Select(1);
        panel.dlg->OnDeleteSystem();
        QCOMPARE(panel.fixture.Project().m_arSystem, QList<CUnitSystem*>{first});
        QCOMPARE(sink.questions, QStringList{Translate("Delete, Confirm?")});
    }

    void deletingTheLastSystemKeepsTheLaterSteps()
    {
        ScriptedMessageSink sink;
        // Two answers, because each of the two deletions asks for itself.
        sink.okAnswers << true << true;
        Panel panel({"A", "B"});
        GetSystemFocus().MakeCurrent(panel.fixture.System(0));
        GetSystemFocus().SetCopied(panel.fixture.System(0));
        panel.Select(0);
        panel.dlg->OnDeleteSystem();
        // Another system is left: it becomes current, and what was built on the systems goes.
        QCOMPARE(panel.Items(), QStringList{"B"});
        // With A gone, index 0 means B, so this checks that the remaining system has become
        // current.
        QCOMPARE(GetSystemFocus().Current(), panel.fixture.System(0));
        // A was also the copied system. The focus must let go of it, or a later paste would read a
        // deleted system.
        QCOMPARE(GetSystemFocus().Copied(), nullptr);
        QCOMPARE(panel.host.cleared, QList<QList<Step>>{kAfterPiping});
        panel.Select(0);
        panel.dlg->OnDeleteSystem();
        QVERIFY(panel.Items().isEmpty());
        QVERIFY(panel.fixture.Project().m_arSystem.isEmpty());
        QCOMPARE(GetSystemFocus().Current(), nullptr);
        // Still the one request from the first deletion: removing the last system asks for no
        // steps to be cleared.
        QCOMPARE(panel.host.cleared.size(), 1);
        QVERIFY(panel.dlg->QuantityLabel().text().isEmpty());
    }

    void cancelDeletesNothing()
    {
        ScriptedMessageSink sink;
        Panel panel({"A"});
        panel.Select(0);
        // No answer is queued, and the sink then answers as Cancel: the question is asked once and
        // the system stays.
        panel.dlg->OnDeleteSystem();
        QCOMPARE(panel.Items(), QStringList{"A"});
        QCOMPARE(sink.questions.size(), 1);
    }

    void aSystemDeletedElsewhereLeavesTheList()
    {
        Panel panel({"A", "B"});
        // B is both copied and selected, so the clearing below must remove it from the focus as
        // well as from the list.
        GetSystemFocus().SetCopied(panel.fixture.System(1));
        panel.Select(1);
        panel.fixture.Project().Clear();
        QVERIFY(panel.Items().isEmpty());
        QCOMPARE(panel.dlg->GetSelectedSystem(), nullptr);
        QCOMPARE(GetSystemFocus().Copied(), nullptr);
        // Paste with nothing left to paste does nothing.
        panel.dlg->OnPasteSystem();
    }

    void menuOffersWhatTheModeAllows_data()
    {
        QTest::addColumn<int>("drawDirect");
        QTest::addColumn<int>("copied");  // index of the copied system, -1 none
        QTest::addColumn<int>("selected");
        QTest::addColumn<QList<int>>("commands");
        using C = CSystemMangerDlg;
        // Draw-direct 1 gives the full menu and 0 the short one, without new, delete and rename.
        // In both, paste appears only when one system is copied and a different one is selected.
        QTest::newRow("full, nothing copied") << 1 << -1 << 0
            << QList<int>{C::ID_NEW_SYSTEM, C::ID_DEL_SYSTEM, C::ID_RENAME, C::ID_COPY_SYSTEM, C::ID_CALCULATE_ALL};
        QTest::newRow("full, another copied") << 1 << 1 << 0
            << QList<int>{C::ID_NEW_SYSTEM, C::ID_DEL_SYSTEM, C::ID_RENAME, C::ID_COPY_SYSTEM, C::ID_PASTE_SYSTEM,
                          C::ID_CALCULATE_ALL};
        QTest::newRow("short, itself copied") << 0 << 0 << 0 << QList<int>{C::ID_COPY_SYSTEM, C::ID_CALCULATE_ALL};
        QTest::newRow("short, none selected") << 0 << 1 << -1 << QList<int>{C::ID_COPY_SYSTEM, C::ID_CALCULATE_ALL};
        QTest::newRow("short, another copied") << 0 << 1 << 0
            << QList<int>{C::ID_COPY_SYSTEM, C::ID_PASTE_SYSTEM, C::ID_CALCULATE_ALL};
    }

    void menuOffersWhatTheModeAllows()
    {
        QFETCH(int, drawDirect);
        QFETCH(int, copied);
        QFETCH(int, selected);
        Panel panel({"A", "B"});
        panel.host.SetDrawDirect(drawDirect);
        if (selected >= 0)
            panel.Select(selected);
        if (copied >= 0) {
            // Copy acts on the selected item, so the system to copy is selected first. The
            // selection is then cleared and the wanted one restored; with -1 it stays empty.
            panel.Select(copied);
            panel.dlg->OnCopySystem();
            panel.dlg->SystemList().clearSelection();
            if (selected >= 0)
                panel.Select(selected);
        }
        QTEST(panel.dlg->MenuCommands(), "commands");
    }

    void pasteFromThePanelMarksTheTargetNotCalculated()
    {
        ScriptedMessageSink sink;
        Panel panel({"A", "B"});
        panel.fixture.System(0)->m_OutUnit.m_szModel = "LVX-280H";
        // Starts as calculated, so that the red item at the end can only come from the paste.
        panel.fixture.System(1)->SetCalculated(true);
        panel.dlg->RefreshSystemList();
        panel.Select(0);
        panel.dlg->OnCopySystem();
        panel.Select(1);
        // B has units of its own, so the paste asks first and needs this OK.
        sink.okAnswers.enqueue(true);
        panel.dlg->OnPasteSystem();
        QCOMPARE(panel.fixture.System(1)->m_OutUnit.m_szModel, QString("LVX-280H"));
        QCOMPARE(panel.dlg->SystemList().GetItemTextColor(1, 0), QColor(255, 0, 0));
    }

    void pasteAsksBeforeReplacingUnits_data()
    {
        QTest::addColumn<bool>("targetHasUnits");
        QTest::addColumn<int>("answer");  // 1 OK, 0 Cancel, -1 no question expected
        QTest::addColumn<bool>("pasted");
        QTest::newRow("units, OK") << true << 1 << true;
        QTest::newRow("units, Cancel") << true << 0 << false;
        // Without models in the target nothing would be lost, so the paste goes ahead unasked.
        QTest::newRow("no units, no question") << false << -1 << true;
    }

    void pasteAsksBeforeReplacingUnits()
    {
        QFETCH(bool, targetHasUnits);
        QFETCH(int, answer);
        QFETCH(bool, pasted);
        ScriptedMessageSink sink;
        Panel panel({"A", "B"});
        CUnitSystem& target = *panel.fixture.System(1);
        panel.fixture.System(0)->m_OutUnit.m_szModel = "LVX-280H";
        // For a target without units both the outdoor unit and the rows must lose their models;
        // the rows are done just below.
        target.m_OutUnit.m_szModel = targetHasUnits ? "LVX-224H" : "";
        for (CRowData* row : target.m_RowList)
            row->m_Unit.m_szModel = targetHasUnits ? row->m_Unit.m_szModel : QString();
        // Kept to show that Cancel leaves the rows' models alone as well as the outdoor unit's.
        QStringList before;
        for (const CRowData* row : target.m_RowList)
            before << row->m_Unit.m_szModel;
        panel.dlg->RefreshSystemList();
        panel.Select(0);
        panel.dlg->OnCopySystem();
        panel.Select(1);
        if (answer >= 0)
            sink.okAnswers.enqueue(answer == 1);
        panel.dlg->OnPasteSystem();
        QCOMPARE(sink.questions,
                 answer >= 0 ? QStringList{"The units of system B will be replaced by those of system A. Continue?"}
                             : QStringList());
        // LVX-280H comes from A and LVX-224H was B's own, so the model tells whether the paste
        // took place.
        QCOMPARE(target.m_OutUnit.m_szModel, pasted ? QString("LVX-280H") : QString("LVX-224H"));
        if (!pasted) {
            QStringList after;
            for (const CRowData* row : target.m_RowList)
                after << row->m_Unit.m_szModel;
            QCOMPARE(after, before);
        }
    }

    void doubleClickMakesCurrentAndCopiedAndCalculates()
    {
        FakeCalculation calculation;
        calculation.passing << "B";
        Panel panel({"A", "B"});
        // A begun drawing is needed: without an indoor unit in it the double click would choose
        // the system but not calculate it.
        DrawOneUnit(*panel.fixture.System(1));
        panel.dlg->OnSystemDoubleClicked(1);
        QCOMPARE(GetSystemFocus().Current(), panel.fixture.System(1));
        QCOMPARE(GetSystemFocus().Copied(), panel.fixture.System(1));
        // A double click calculates once, where Calculate All makes two calls for each system.
        QCOMPARE(calculation.calls, QStringList{"B"});
        QCOMPARE(panel.dlg->SystemList().GetItemTextColor(1, 0), QColor(Qt::black));
        // The part before the slash is 1 with one indoor unit drawn. A system with none drawn
        // shows 0.
        QVERIFY(panel.dlg->QuantityLabel().text().startsWith(Translate("IU quantity") + ": 1/"));
        QCOMPARE(panel.dlg->RatioLabel().text(), Translate("Combination Ratio") + ":0.00%");
        // The current system again does nothing.
        panel.dlg->OnSystemDoubleClicked(1);
        // The count stays at one, so choosing the current system again costs no second
        // calculation.
        QCOMPARE(calculation.calls.size(), 1);
    }

    void highlightFollowsTheCurrentSystem_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("highlighted");  // the item highlighted afterwards, -1 for none
        QTest::newRow("another page makes C current") << "focus C" << 2;
        QTest::newRow("no system current any more") << "focus none" << -1;
        // In the two shown cases B, item 1, is still current although the user has clicked item 0,
        // and the highlight has to come back to it.
        QTest::newRow("the panel shown again") << "shown" << 1;
        QTest::newRow("the piping step shown") << "piping" << 1;
    }
    // Whichever item the user clicked last, the list highlights the current system once a system
    // is made current and whenever the panel or its step is shown.
    void highlightFollowsTheCurrentSystem()
    {
        QFETCH(QString, how);
        QFETCH(int, highlighted);
        Panel panel({"A", "B", "C"});
        GetSystemFocus().MakeCurrent(panel.fixture.System(1));
        QCOMPARE(panel.dlg->SystemList().GetFirstSelectedItem(), 1);
        // Moves the highlight away from the current system, so that each case starts with the two
        // apart.
        panel.Select(0);
        if (how == "focus C")
            GetSystemFocus().MakeCurrent(panel.fixture.System(2));
        else if (how == "focus none")
            GetSystemFocus().MakeCurrent(nullptr);
        else if (how == "shown")
            panel.dlg->OnPageShown();
        else
            panel.dlg->OnStepShown(Step::PipingDrawing);
        QCOMPARE(panel.dlg->SystemList().GetFirstSelectedItem(), highlighted);
        // Empties the shared focus again before this case's systems go with their panel.
        GetSystemFocus().MakeCurrent(nullptr);
    }

    void choosingASystemNotYetDrawnIsNeverRefused_data()
    {
        QTest::addColumn<bool>("outdoorUnitDrawn");
        QTest::newRow("no drawing at all") << false;
        // An outdoor unit alone has nothing connected to it and is treated like no drawing.
        QTest::newRow("only its outdoor unit") << true;
    }
    void choosingASystemNotYetDrawnIsNeverRefused()
    {
        // Calculating it would only tell the user to finish a drawing not begun.
        QFETCH(bool, outdoorUnitDrawn);
        FakeCalculation calculation;
        Panel panel({"A", "B"});
        CUnitSystem& chosen = *panel.fixture.System(1);
        if (outdoorUnitDrawn)
            DrawOutdoorUnit(chosen);
        panel.dlg->OnSystemDoubleClicked(1);
        QCOMPARE(GetSystemFocus().Current(), &chosen);
        QCOMPARE(GetSystemFocus().Copied(), &chosen);
        // The system becomes current and copied as usual, but the calculation is not called and
        // the system stays uncalculated.
        QCOMPARE(calculation.calls, QStringList());
        QVERIFY(!chosen.IsCalculated());
        QVERIFY(panel.dlg->QuantityLabel().text().startsWith(Translate("IU quantity") + ": 0/"));
    }

    void withoutThePipingCalculationNothingCountsAsCalculated()
    {
        Panel panel({"A"});
        // Set beforehand, so the test sees the flag being withdrawn. This test installs no
        // FakeCalculation.
        panel.fixture.System(0)->SetCalculated(true);
        GetSystemFocus().MakeCurrent(panel.fixture.System(0));
        panel.dlg->OnCalculation();
        QVERIFY(!panel.fixture.System(0)->IsCalculated());
        // The extra parentheses keep the commas inside the template arguments and braces from
        // splitting the macro's arguments.
        QCOMPARE((panel.host.marked), (QList<QPair<Step, int>>{{Step::PipingDrawing, 1}}));
    }

    void calculateAllTakesEverySystemInTurn()
    {
        FakeCalculation calculation;
        calculation.passing << "A" << "C";
        Panel panel({"A", "B", "C"});
        panel.dlg->CalculateAll();
        // Each system is calculated twice in a row before the next one starts. B fails and still
        // gets both calls, and its failure does not keep C from being calculated.
        QCOMPARE(calculation.calls, QStringList({"A", "A", "B", "B", "C", "C"}));
        QVERIFY(panel.fixture.System(0)->IsCalculated());
        QVERIFY(!panel.fixture.System(1)->IsCalculated());
        QCOMPARE(panel.dlg->SystemList().GetItemTextColor(1, 0), QColor(255, 0, 0));
        QCOMPARE(panel.dlg->SystemList().GetItemTextColor(2, 0), QColor(Qt::black));
        // No system was highlighted or current at the start, so the last one calculated stays
        // current.
        QCOMPARE(GetSystemFocus().Current(), panel.fixture.System(2));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void calculateAllPassesOverUnchangedSystems()
    {
        FakeCalculation calculation;
        calculation.passing << "B";
        // Being unchanged is not the only thing set up here: A and C also carry the calculated
        // flag, as systems that have passed would.
        calculation.unchanged << "A" << "C";
        Panel panel({"A", "B", "C"});
        panel.fixture.System(0)->SetCalculated(true);
        panel.fixture.System(2)->SetCalculated(true);
        GetSystemFocus().MakeCurrent(panel.fixture.System(0));
        panel.dlg->CalculateAll();
        // Only the changed system runs; the others keep their verdicts, and the system current
        // before is current again.
        QCOMPARE(calculation.calls, QStringList({"B", "B"}));
        QCOMPARE(GetSystemFocus().Current(), panel.fixture.System(0));
        // A and C keep the flag they had, and B earns it by passing.
        for (int i = 0; i < 3; ++i)
            QVERIFY(panel.fixture.System(i)->IsCalculated());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void calculateAllEndsOnTheHighlightedSystem_data()
    {
        QTest::addColumn<int>("highlighted"); // -1 for none
        QTest::addColumn<int>("currentBefore");
        QTest::addColumn<int>("currentAfter");
        QTest::newRow("highlighted and current") << 0 << 0 << 0;
        // A highlight wins over the current system: item 1 is highlighted while 0 is current, and
        // the run ends on 1. Without a highlight the system current before returns, and without
        // either the last one calculated remains.
        QTest::newRow("highlighted, another current") << 1 << 0 << 1;
        QTest::newRow("none highlighted, one current") << -1 << 0 << 0;
        QTest::newRow("none highlighted or current") << -1 << -1 << 2;
    }

    // The wiring step calculates every system on its way in: its drawing then shows the system
    // the manager highlights, or the one shown before, not the last one calculated.
    void calculateAllEndsOnTheHighlightedSystem()
    {
        QFETCH(int, highlighted);
        QFETCH(int, currentBefore);
        QFETCH(int, currentAfter);
        FakeCalculation calculation;
        calculation.passing << "A" << "B" << "C";
        Panel panel({"A", "B", "C"});
        // This comes before the selection because making a system current highlights it too. The
        // other way round the highlight set by the test would be overwritten.
        GetSystemFocus().MakeCurrent(currentBefore >= 0 ? panel.fixture.System(currentBefore) : nullptr);
        // Highlighted by the user after the current system was made current, which highlights it.
        if (highlighted >= 0)
            panel.Select(highlighted);
        else
            panel.dlg->SystemList().clearSelection();
        // Entering the wiring step is what starts the run here, with no direct call to
        // CalculateAll.
        panel.dlg->OnStepShown(Step::Wiring);
        QCOMPARE(calculation.calls, QStringList({"A", "A", "B", "B", "C", "C"}));
        QCOMPARE(GetSystemFocus().Current(), panel.fixture.System(currentAfter));
    }

    void emptyCalculateAllClosesAtOnce()
    {
        FakeCalculation calculation;
        // Braces are needed: with round brackets the line would declare a function that returns a
        // Panel.
        Panel panel{QStringList()};
        panel.dlg->CalculateAll();
        QVERIFY(calculation.calls.isEmpty());
        QCOMPARE(GetSystemFocus().Current(), nullptr);
        QVERIFY(!QApplication::activeModalWidget());
        // Looks for a progress window left behind as a child, which could be hidden and so escape
        // the modal check above.
        QVERIFY(panel.dlg->findChildren<QProgressDialog*>().isEmpty());
    }

    void cancelStopsBeforeTheNextSystem()
    {
        FakeCalculation calculation;
        // Runs inside a calculation call, when the progress window is the active modal one, and
        // presses its Cancel from there.
        calculation.during = [] {
            if (auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()))
                progress->cancel();
        };
        Panel panel({"A", "B"});
        panel.fixture.System(1)->SetCalculated(true);
        panel.dlg->CalculateAll();
        // The cancel comes during A's first call, yet A still gets its second. The run stops
        // between systems, not between the two calls of one.
        QCOMPARE(calculation.calls, QStringList({"A", "A"}));
        // B was not reached and keeps the verdict it had, while A, the last system handled, ends
        // up current.
        QVERIFY(panel.fixture.System(1)->IsCalculated());
        QCOMPARE(GetSystemFocus().Current(), panel.fixture.System(0));
    }

    void aSystemDeletedByTheCalculationIsPassedOver()
    {
        Panel panel({"A", "B", "C"});
        FakeCalculation calculation;
        CUnitSystem* b = panel.fixture.System(1);
        calculation.during = [b, &calculation] {
            // True only in the first call, since the entry is added before the hook runs. B is
            // thus deleted once, while A is being calculated, and its pointer is not used again.
            if (calculation.calls.size() == 1)
                DeleteSystem(b);
        };
        panel.dlg->CalculateAll();
        // The run must notice that B has gone since it began, pass over it and go on to C.
        QCOMPARE(calculation.calls, QStringList({"A", "A", "C", "C"}));
        QCOMPARE(panel.Items(), QStringList({"A", "C"}));
    }

    void theWiringStepHidesTheReadoutsAndCalculatesAll()
    {
        FakeCalculation calculation;
        Panel panel({"A"});
        // Needed for the visibility checks: a label in a hidden panel would report itself as not
        // visible whatever the step.
        panel.dlg->show();
        panel.dlg->OnStepShown(Step::PipingDrawing);
        QVERIFY(panel.dlg->QuantityLabel().isVisible());
        // The piping step shows the readouts but does not start a run.
        QVERIFY(calculation.calls.isEmpty());
        panel.dlg->OnStepShown(Step::Wiring);
        QVERIFY(!panel.dlg->QuantityLabel().isVisible());
        QVERIFY(!panel.dlg->RatioLabel().isVisible());
        QCOMPARE(calculation.calls, QStringList({"A", "A"}));
        panel.dlg->OnStepShown(Step::Wiring);
        // Showing the wiring step again straight after adds no calls, although A failed the first
        // time: the run belongs to entering the step, not to an open verdict.
        QCOMPARE(calculation.calls.size(), 2);
    }

private:
    std::unique_ptr<SelectionHome> m_home;
};

QTEST_MAIN(SystemMangerDlgTest)
#include "tst_SystemMangerDlg.moc"
