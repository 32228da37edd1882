// "Copy to..." of the selection grid: every other row of the project listed by room label and
// floor, the chosen rows taking the source row's type and model and keeping their own room,
// count, group and loads.
#include "building/CopyIUDlg.h"

#include "model/project/Floor.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "shell/widgets/ReportCtrl.h"
#include "support/ScriptedMessageSink.h"
#include "support/window/CatalogueHome.h"

#include <QPushButton>
#include <QTest>

namespace {
// Joins the room label and the floor of a line. A row without a room gives a bare "/", since both
// texts are empty.
QStringList Lines(const CReportCtrl& list)
{
    QStringList lines;
    for (int line = 0; line < list.GetItemCount(); ++line)
        lines << list.GetItemText(line, 0) + '/' + list.GetItemText(line, 1);
    return lines;
}
} // namespace

// After init the sorted rows are 0: 1001, 1: 1002-1, 2: 1002-2, 3: 2001 and 4: the row without a
// room. The tests open the dialog for row 0, which is left out of its own list, so list line n
// stands for row n + 1.
class CopyIUDlgTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_home = std::make_unique<CatalogueHome>();
        m_project = std::make_unique<CProject>();
        CFloor* first = AddFloor();
        CFloor* second = AddFloor();
        m_project->SetRoomRowCount(first->AddRoom(), 1);
        // Two rows for one room give the labels 1002-1 and 1002-2; a room with a single row is
        // listed without a suffix.
        m_project->SetRoomRowCount(first->AddRoom(), 2);
        m_project->SetRoomRowCount(second->AddRoom(), 1);
        m_project->m_RowList.append(new CRowData);  // a drawn unit's row, without room
        // The tests address rows by index, so the list has to be in its sorted order before the
        // source is taken from position 0.
        m_project->SortRowList();
        CRowData& source = *m_project->m_RowList[0];
        source.m_szIUStyle = "iu_slim_duct.bmp";
        source.m_Unit.m_szModel = "LVSD-028";
        source.m_Unit.m_szContents = "LUMRA VX";
        source.m_Unit.m_szProductName = "Slim Duct";
        source.m_Unit.m_szRefrigerant = "R410A";
        source.m_Unit.m_nStyle = 2;
        source.m_Unit.m_szCapacityCoolLoad = "2.8";
    }
    void cleanup()
    {
        // The project is destroyed while the catalogue home still exists, the reverse of the order
        // in init.
        m_project.reset();
        m_home.reset();
    }

    void listsEveryOtherRow()
    {
        CCopyIUDlg dialog(*m_project->m_RowList[0], nullptr);
        QCOMPARE(dialog.windowTitle(), QString("1001 Copy to..."));
        QCOMPARE(Lines(dialog.List()), QStringList({"1002-1/Floor1", "1002-2/Floor1", "2001/Floor2", "/"}));
        QCOMPARE(dialog.List().headerItem()->text(0), QString("Room"));
        QCOMPARE(dialog.List().headerItem()->text(1), QString("Floor"));
        QCOMPARE(dialog.RowOfLine(2), m_project->m_RowList[3]);
    }

    void copiesOntoTheChosenRows()
    {
        ScriptedMessageSink sink;
        CRowData& source = *m_project->m_RowList[0];
        CCopyIUDlg dialog(source, nullptr);
        // Nothing chosen: nothing happens.
        dialog.CopyButton().click();
        QVERIFY(sink.messages.isEmpty());

        CRowData& target = *m_project->m_RowList[2];
        // Values of the target's own, which the copy must leave alone.
        target.m_szSystemName = "S1";
        target.m_szCoolLoad = "1.20";
        dialog.List().topLevelItem(3)->setSelected(true);
        dialog.List().topLevelItem(1)->setSelected(true);
        dialog.CopyButton().click();
        QCOMPARE(sink.messages, QStringList({"Unit copy finished"}));
        for (CRowData* copied : {m_project->m_RowList[2], m_project->m_RowList[4]}) {
            QCOMPARE(copied->m_szIUStyle, QString("iu_slim_duct.bmp"));
            QCOMPARE(copied->m_Unit.m_szModel, QString("LVSD-028"));
            QCOMPARE(copied->m_Unit.m_nStyle, 2);
            // The unit also carries a room pointer. Copied along with the model, it would tie the
            // target's unit to the source's room.
            QCOMPARE(copied->m_Unit.m_pRoom, copied->m_pRoom);
        }
        QCOMPARE(target.m_szSystemName, QString("S1"));
        QCOMPARE(target.m_szCoolLoad, QString("1.20"));
        // Set nowhere in this test, so it is the count the row had from init.
        QCOMPARE(target.m_szNoofIU, QString("2"));
        // Rows 1 and 3 were not selected and stay without a model.
        QVERIFY(m_project->m_RowList[1]->m_Unit.m_szModel.isEmpty());
        QVERIFY(m_project->m_RowList[3]->m_Unit.m_szModel.isEmpty());
    }

    void enterInTheListCopies()
    {
        ScriptedMessageSink sink;
        CCopyIUDlg dialog(*m_project->m_RowList[0], nullptr);
        dialog.show();
        // The key is sent to a list that should hold the focus, so the window has to be on screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.List().topLevelItem(1)->setSelected(true);
        dialog.List().setFocus();
        QTest::keyClick(&dialog.List(), Qt::Key_Return);
        // A single message shows that Return copied once and did not also press a button of the
        // dialog.
        QCOMPARE(sink.messages, QStringList({"Unit copy finished"}));
        QVERIFY(dialog.isVisible());
        QCOMPARE(m_project->m_RowList[2]->m_Unit.m_szModel, QString("LVSD-028"));
    }

private:
    // Declared before the project, so it would outlive the project even without cleanup.
    std::unique_ptr<CatalogueHome> m_home;
    std::unique_ptr<CProject> m_project;
};

QTEST_MAIN(CopyIUDlgTest)
#include "tst_CopyIUDlg.moc"
