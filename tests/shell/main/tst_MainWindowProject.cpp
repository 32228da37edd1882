// The main window on the real project: project files written and read back through the
// window's commands and timer, and the load step's check that builds the indoor-unit rows.
#include "support/window/MainWindowFixture.h"

#include "shell/pages/ProjectSetDlg.h"

#include "model/project/Floor.h"
#include "model/project/ProjectLookups.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "support/FailingFolderSync.h"
#include "support/ScriptedMessageSink.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

namespace {
// A room with a typed cooling load (W) and heating load, in estimate mode.
CRoom* AddRoomWithLoad(CFloor& floor, const QString& name, const QString& load)
{
    // Loads are text in watts, as typed. The heating load is the same for every room added here
    // and appears as 1.8 in the rows' texts.
    CRoom* room = floor.AddRoom();
    room->m_szRoomName = name;
    room->m_bLoadCalculate = 0;
    room->m_szLoad = load;
    room->m_szHeatLoad = QStringLiteral("1800");
    return room;
}

QStringList RowTexts(const CProject& project)
{
    // One text per row, as floor/room/cooling/heating/units, for example "Floor1/1001/2.5/1.8/1".
    // " unlinked" is added when the row has no room or when its room name differs from the room's
    // number, so a plain comparison of texts also checks the link.
    QStringList texts;
    for (const CRowData* row : project.m_RowList)
        texts << row->m_szFloorName + '/' + row->m_szRoomName + '/' + row->m_szCoolLoad + '/'
                + row->m_szHeatLoad + '/' + row->m_szNoofIU
                + (row->m_pRoom && row->m_pRoom->m_szRoomNo == row->m_szRoomName ? "" : " unlinked");
    return texts;
}

// Puts the window on the load step with the load flag set, as NEXT from the project step does.
void EnterLoadStep(CHexlonDlg& dlg)
{
    dlg.HideStartPage();
    dlg.ShowButtonGroups(1);
    // The flag is set before the switch, so the project already carries it when the step is
    // entered. With save style 1 the switch also starts a save of the project.
    dlg.Project().m_bLoad = 1;
    dlg.GoToStep(Step::Load);
}
// Types the project's name on the project page as the user does.
void TypeProjectName(CHexlonDlg& dlg, const QString& name)
{
    // The name goes in through key events instead of an assignment to the project, so the page's
    // own handling has to carry it there. Delete clears the old text first, which leaves the field
    // empty if the new name is empty.
    QLineEdit* edit = dlg.ProjectPage()->Edit(CProjectSetDlg::IDC_PROJECT_NAME);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, name);
}
} // namespace

// The tests put a real project behind the window and answer its questions from queues in the
// message sink, which must be filled before the command that asks. Time is the fixture's own
// number, so timed saves run without waiting; WaitForSaves must come before any look at what a
// background save has done.
class MainWindowProjectTest : public QObject {
    Q_OBJECT
private slots:
    void savedProjectOpensInFreshWindow();
    void loadCheck_data();
    void loadCheck();
    void loadCheckRefreshesOnlyFirstRowOfRoom();
    void timerWritesProjectFile();
    void timedSaveFailureIsReportedWhenTheWriteEnds();
    void timedSaveNotMadePermanentIsToldOnce();
    void stepSwitchWritesProjectFile();
    void stepSwitchSaveFailureIsReportedOnce();
    void closeWithSaveWritesProjectFile();
    void damagedFileIsNotOpened();
    void openingOnALaterStepKeepsTheFilesProgress();
};

void MainWindowProjectTest::savedProjectOpensInFreshWindow()
{
    ProgramFolder folder;
    ScriptedMessageSink sink;
    const QString path = folder.filePath("office.csp");
    {
        // The inner scope destroys the first window before the second is made, so that what the
        // second one shows can have come from the file alone.
        MainWindow window(false);
        CHexlonDlg& dlg = *window.dlg;
        CProject& project = dlg.Project();
        // AddFloor below is given no project, so it matters that the current project is this
        // window's.
        QCOMPARE(GetCurrentProject(), &project);
        // What the user types on the project page is the project's.
        TypeProjectName(dlg, QStringLiteral("Harbour Office"));
        CFloor* floor = AddFloor();
        AddRoomWithLoad(*floor, "Reception", "2500");
        AddRoomWithLoad(*floor, "Meeting", "4000");
        EnterLoadStep(dlg);
        dlg.OnNext();
        QCOMPARE(int(dlg.CurrentStep()), 4);
        // The name is given without an extension, and the project's path afterwards ends in .csp:
        // the command adds it.
        sink.saveFiles.enqueue(folder.filePath("office"));
        dlg.RunMenuCommand(ID_SAVE_AS);
        QCOMPARE(project.m_szFilePath, path);
        QVERIFY(QFileInfo(path).isFile());
    }
    MainWindow window(false);
    CHexlonDlg& dlg = *window.dlg;
    sink.openFiles.enqueue(path);
    dlg.RunMenuCommand(ID_OPEN_PROJECT);
    const CProject& project = dlg.Project();
    QCOMPARE(project.m_szProjectName, QStringLiteral("Harbour Office"));
    QCOMPARE(project.m_szFilePath, path);
    QCOMPARE(project.m_arFloor.size(), 1);
    const CFloor* floor = project.m_arFloor.first();
    QCOMPARE(floor->m_RoomList.size(), 2);
    QCOMPARE(floor->m_RoomList[0]->m_szRoomName, QStringLiteral("Reception"));
    // The rows carry the rooms' numbers, not their names, and the loads in kilowatts with one
    // decimal: 2500 W becomes 2.5, 4000 W becomes 4.0. Each room has one row with one unit.
    QCOMPARE(RowTexts(project), QStringList({"Floor1/1001/2.5/1.8/1", "Floor1/1002/4.0/1.8/1"}));
    QCOMPARE(Flags(dlg), QStringLiteral("LS"));
    // The opened project starts on step 1, although it was saved on step 4.
    QCOMPARE(int(dlg.CurrentStep()), 1);
    QVERIFY(sink.messages.isEmpty());
}

void MainWindowProjectTest::loadCheck_data()
{
    // Each list item is a floor and its rooms are separated by spaces: "2500 3100", "900" means
    // two floors with three rooms in all, hence three rows.
    QTest::addColumn<QStringList>("loads");  // per floor, the rooms' cooling loads in W
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("rows");

    QTest::newRow("positive loads") << QStringList{"2500 3100", "900"} << 4 << "" << 3;
    // The room at fault is the third on the second floor, so its number is 2003. No rows are built
    // for the four rooms with good loads either, and the window stays on step 3.
    QTest::newRow("zero load on second floor") << QStringList{"2500", "900 1200 0"} << 3
                                               << "2003 Room3 Load haven't been calculated Enter its area and load indices, or tick \"Input Room Load Directly\" and type its load." << 0;
    // Text that is not a number is treated as a load of zero and gives the same message.
    QTest::newRow("no number is no load") << QStringList{"abc"} << 3 << "1001 Room1 Load haven't been calculated Enter its area and load indices, or tick \"Input Room Load Directly\" and type its load."
                                          << 0;
    // An empty list adds no floor at all, which is refused with a message of its own.
    QTest::newRow("no floor") << QStringList{} << 3
                              << "Haven't finished load calculation,Floor quantity less than 1" << 0;
}

void MainWindowProjectTest::loadCheck()
{
    QFETCH(QStringList, loads);
    ProgramFolder folder;
    ScriptedMessageSink sink;
    MainWindow window(false);
    CHexlonDlg& dlg = *window.dlg;
    for (const QString& floorLoads : loads) {
        CFloor* floor = AddFloor();
        // The count starts again on each floor, so room names repeat between floors and the number
        // in the message is what tells the rooms apart.
        int n = 0;
        for (const QString& load : floorLoads.split(' '))
            AddRoomWithLoad(*floor, QStringLiteral("Room%1").arg(++n), load);
    }
    EnterLoadStep(dlg);
    dlg.OnNext();
    QTEST(int(dlg.CurrentStep()), "step");
    // value(0) gives an empty string when there was no message, which is what the passing case
    // expects. The next check makes sure that one refusal gives one message.
    QTEST(sink.messages.value(0), "message");
    QVERIFY(sink.messages.size() <= 1);
    QTEST(int(dlg.Project().m_RowList.size()), "rows");
    // The project's flag goes with the step: 1 when NEXT reached step 4, 0 when the check held the
    // window on step 3.
    QCOMPARE(dlg.Project().m_bSelect, int(dlg.CurrentStep()) == 4 ? 1 : 0);
}

void MainWindowProjectTest::loadCheckRefreshesOnlyFirstRowOfRoom()
{
    ProgramFolder folder;
    ScriptedMessageSink sink;
    MainWindow window(false);
    CHexlonDlg& dlg = *window.dlg;
    CProject& project = dlg.Project();
    CFloor* floor = AddFloor();
    CRoom* room = AddRoomWithLoad(*floor, "Hall", "2000");
    project.SetRoomRowCount(room, 2);
    // Both rows are marked after they are made, so a row the check leaves alone can be told from
    // one it fills in again. as_const keeps the loop from detaching the shared list.
    for (CRowData* row : std::as_const(project.m_RowList))
        row->m_szCoolLoad = QStringLiteral("old");
    room->m_szLoad = QStringLiteral("5000");
    EnterLoadStep(dlg);
    dlg.OnNext();
    QCOMPARE(int(dlg.CurrentStep()), 4);
    // The check keeps the two existing rows instead of building them anew. The first takes the new
    // load, 5000 W as 5.0, and the second keeps its mark.
    QCOMPARE(project.m_RowList.size(), 2);
    QCOMPARE(project.m_RowList[0]->m_szCoolLoad, QStringLiteral("5.0"));
    QCOMPARE(project.m_RowList[1]->m_szCoolLoad, QStringLiteral("old"));
}

void MainWindowProjectTest::timerWritesProjectFile()
{
    ProgramFolder folder;
    ScriptedMessageSink sink;
    const QString path = folder.filePath("timed.csp");
    MainWindow window(false);
    CHexlonDlg& dlg = *window.dlg;
    dlg.SetSaveStyle(0);
    dlg.SetTimedSave(1);
    dlg.SetSaveMinutes(1.0);
    // The fixture's clock and the last save time both start at 0. Times are in seconds and the
    // interval is in minutes, so 1.0 makes a save due at 60: the tick at 30 writes nothing, and
    // the tick at exactly 60 does.
    dlg.SetLastSaveTime(window.now = 0);
    dlg.Project().m_szFilePath = path;
    dlg.Project().m_szProjectName = QStringLiteral("Timed");
    AddRoomWithLoad(*AddFloor(), "Store", "1500");
    window.now = 30;
    dlg.OnTimer();
    QVERIFY(!QFileInfo::exists(path));
    window.now = 60;
    dlg.OnTimer();
    // The timed save writes on a worker thread.
    dlg.Project().WaitForSaves();
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(dlg.LastSaveTime(), qint64(60));

    // Reading into a separate project shows what is in the file, not what the window still has in
    // memory.
    CProject reread;
    QVERIFY(reread.LoadProject(path));
    QCOMPARE(reread.m_szProjectName, QStringLiteral("Timed"));
    QCOMPARE(reread.m_arFloor.size(), 1);
    QVERIFY(sink.messages.isEmpty());
}

// The timed save's write fails on the worker thread: the window reports it as a failed save
// does, once, and keeps the project's file as it was.
void MainWindowProjectTest::timedSaveFailureIsReportedWhenTheWriteEnds()
{
    ProgramFolder folder;
    ScriptedMessageSink sink;
    MainWindow window(false);
    CHexlonDlg& dlg = *window.dlg;
    dlg.SetSaveStyle(0);
    dlg.SetTimedSave(1);
    dlg.SetSaveMinutes(1.0);
    dlg.SetLastSaveTime(window.now = 0);
    // The folder "missing" is never made, so the write fails.
    dlg.Project().m_szFilePath = folder.filePath("missing/timed.csp");
    // Both ticks are due, being 60 seconds apart. The last save time moves on even when the write
    // fails, so the next try comes a full interval later and not at the next tick.
    for (qint64 t : {60, 120}) {
        window.now = t;
        dlg.OnTimer();
        dlg.Project().WaitForSaves();
        QCOMPARE(dlg.LastSaveTime(), t);
    }
    // The background save's cause reaches the window.
    QCOMPARE(sink.messages, QStringList{"The project could not be saved to this file:\n" + folder.filePath("missing/timed.csp")
                                        + "\nThe folder does not exist."});
    // Nothing reached the file, so the project holds no image of one.
    QVERIFY(dlg.Project().FileImage().isEmpty());
}

// The disk reports an error when the folder is synced after the timed save's rename: the file
// holds the project and counts as saved; the window says it was written over the one before, with
// the file and the cause, once while the saves keep ending so, and again after a save that ends
// otherwise.
void MainWindowProjectTest::timedSaveNotMadePermanentIsToldOnce()
{
    ProgramFolder folder;
    ScriptedMessageSink sink;
    MainWindow window(false);
    CHexlonDlg& dlg = *window.dlg;
    dlg.SetSaveStyle(0);
    dlg.SetTimedSave(1);
    dlg.SetSaveMinutes(1.0);
    dlg.SetLastSaveTime(window.now = 0);
    const QString path = folder.filePath("timed.csp");
    dlg.Project().m_szFilePath = path;
    dlg.Project().m_szProjectName = QStringLiteral("Timed");
    // The times passed in must be at least 60 apart, or the timer finds no save due and the tick
    // does nothing.
    const auto tick = [&](qint64 t) {
        window.now = t;
        dlg.OnTimer();
        dlg.Project().WaitForSaves();
    };
    tick(60);
    QVERIFY(sink.messages.isEmpty());
    const QString told = "The file was written and replaced the one before it, but making the change permanent failed:\n"
                         + path + "\nThe disk reported an error.";
    {
        // Folder syncs fail with EIO while this object lives. The end of the block lifts that, so
        // the tick at 240 saves normally.
        FailingFolderSync disk(EIO);
        for (qint64 t : {120, 180})
            tick(t);
        QCOMPARE(sink.messages, QStringList{told});
        // The file's image equals the project's present one, which is how the save counts as made
        // despite the error.
        QCOMPARE(dlg.Project().FileImage(), dlg.Project().ProjectImage());
    }
    // A save that ends well comes between the two failing stretches. Without it, the failure at
    // 300 would count as the same trouble going on and would not be told again.
    tick(240);
    {
        FailingFolderSync disk(EIO);
        tick(300);
    }
    QCOMPARE(sink.messages, QStringList({told, told}));
    CProject reread;
    QVERIFY(reread.LoadProject(path));
    QCOMPARE(reread.m_szProjectName, QStringLiteral("Timed"));
}

void MainWindowProjectTest::stepSwitchWritesProjectFile()
{
    ProgramFolder folder;
    ScriptedMessageSink sink;
    const QString path = folder.filePath("steps.csp");
    MainWindow window(false);
    CHexlonDlg& dlg = *window.dlg;
    // The timer's save is off and save style 1 is on, so the write can only come from the step
    // switch inside EnterLoadStep.
    dlg.SetSaveStyle(1);
    dlg.SetTimedSave(0);
    dlg.Project().m_szFilePath = path;
    EnterLoadStep(dlg);
    QCOMPARE(int(dlg.CurrentStep()), 3);
    // Written in the background, as the timed save.
    dlg.Project().WaitForSaves();
    QVERIFY(QFileInfo(path).isFile());
}

// The step switch's write fails in the background: reported when it ends, once while the saves
// keep failing, and the step is taken all the same.
void MainWindowProjectTest::stepSwitchSaveFailureIsReportedOnce()
{
    ProgramFolder folder;
    ScriptedMessageSink sink;
    MainWindow window(false);
    CHexlonDlg& dlg = *window.dlg;
    dlg.SetSaveStyle(1);
    dlg.SetTimedSave(0);
    dlg.Project().m_szFilePath = folder.filePath("missing/steps.csp");
    EnterLoadStep(dlg);
    QCOMPARE(int(dlg.CurrentStep()), 3);
    dlg.Project().WaitForSaves();
    QCOMPARE(sink.messages.size(), 1);
    QVERIFY(sink.messages.first().startsWith(QStringLiteral("The project could not be saved to this file:")));
    QVERIFY(sink.messages.first().contains(QStringLiteral("steps.csp")));
    // Going to the step the window is already on is accepted too, and a further failing save adds
    // no second message.
    QVERIFY(dlg.GoToStep(Step::Load));
    dlg.Project().WaitForSaves();
    QCOMPARE(sink.messages.size(), 1);
    // The failing save does not create the folder it lacks.
    QVERIFY(!QFileInfo::exists(folder.filePath("missing")));
}

void MainWindowProjectTest::closeWithSaveWritesProjectFile()
{
    ProgramFolder folder;
    ScriptedMessageSink sink;
    MainWindow window(false);
    CHexlonDlg& dlg = *window.dlg;
    TypeProjectName(dlg, QStringLiteral("Closing"));
    // Both answers are queued before closing: Yes to the question about saving, then the file
    // name, which is needed because this project has no path yet.
    sink.answers.enqueue(MessageSink::Yes);
    sink.saveFiles.enqueue(folder.filePath("closing.csp"));
    dlg.OnCloseProgram();
    QVERIFY(dlg.IsEnded());
    CProject reread;
    QVERIFY(reread.LoadProject(folder.filePath("closing.csp")));
    QCOMPARE(reread.m_szProjectName, QStringLiteral("Closing"));
}

void MainWindowProjectTest::damagedFileIsNotOpened()
{
    ProgramFolder folder;
    ScriptedMessageSink sink;
    const QString path = folder.filePath("damaged.csp");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a project file");
    // Closing flushes the text to disk, so the window reads the whole file.
    file.close();
    MainWindow window(false);
    CHexlonDlg& dlg = *window.dlg;
    sink.openFiles.enqueue(path);
    dlg.RunMenuCommand(ID_OPEN_PROJECT);
    QCOMPARE(sink.messages, QStringList{"File open failed\n" + path + "\nIt is not a project file."});
    // The refusal leaves the window on its start page and the project without path or floors, so
    // nothing of the bad file is taken over.
    QCOMPARE(ShownPage(dlg), QStringLiteral("start"));
    QVERIFY(dlg.Project().m_szFilePath.isEmpty());
    QVERIFY(dlg.Project().m_arFloor.isEmpty());
}

void MainWindowProjectTest::openingOnALaterStepKeepsTheFilesProgress()
{
    // A drawing-directly project that has reached only its piping step.
    ProgramFolder folder;
    ScriptedMessageSink sink;
    MainWindow window(false);
    CHexlonDlg& dlg = *window.dlg;
    CProject& project = dlg.Project();
    const QString path = folder.filePath("direct.csp");
    // The window's own project serves to write the file and is then set back, so the values
    // checked at the end must have been read from the file.
    project.m_nSelection = 1;
    project.m_bPipeDraw = 1;
    QVERIFY(project.SaveProject(path));

    // Another project on its load step opens it.
    project.m_nSelection = 0;
    project.m_bPipeDraw = 0;
    EnterLoadStep(dlg);
    QCOMPARE(dlg.CurrentStep(), Step::Load);
    // No is the answer to the question about the present project's changes, so opening goes on
    // without saving them.
    sink.answers.enqueue(MessageSink::No);
    sink.openFiles.enqueue(path);
    dlg.RunMenuCommand(ID_OPEN_PROJECT);

    QCOMPARE(project.m_szFilePath, path);
    QCOMPARE(dlg.CurrentStep(), Step::Project);
    // EnterLoadStep set this flag to 1 and the file has 0. The file's value must win, and the
    // window must leave the load step for the project step without marking progress the file does
    // not have.
    QCOMPARE(project.m_bLoad, 0);
    QCOMPARE(project.m_bPipeDraw, 1);
    QCOMPARE(EnabledStepButtons(dlg), QString("PD"));
}

QTEST_MAIN(MainWindowProjectTest)
#include "tst_MainWindowProject.moc"
