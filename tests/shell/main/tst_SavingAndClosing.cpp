// The timed auto-save with a controlled clock, reporting of failed saves, the close question
// and the project file commands of the START menu.
#include "support/window/MainWindowFixture.h"

#include "shell/pages/ProjectSetDlg.h"
#include "shell/steps/StepPage.h"
#include "support/ScriptedMessageSink.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>

namespace {
const QString kSaveFailed = QStringLiteral("The project could not be saved to this file:");
}

class SavingAndClosingTest : public QObject {
    Q_OBJECT
private slots:
    void timer_data();
    void timer();
    void failedAutomaticSaveIsReportedOnce();
    void failedManualSaveIsReportedEachTime();
    void closing_data();
    void closing();
    void escapeAsksBeforeClosing();
    void openKeepsProjectUntilFileChosen_data();
    void openKeepsProjectUntilFileChosen();
    void failedOpenKeepsTheOpenProject();
    void saveAsAsksBeforeCovering();
};

// A tick saves when the style is 0, timed saving is on, the project has a path and at least
// minutes times 60 seconds have passed since the last save, whether that one was timed or manual.
void SavingAndClosingTest::timer_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("timed");
    QTest::addColumn<double>("minutes");
    QTest::addColumn<bool>("path");
    QTest::addColumn<QString>("events");  // tN: timer tick at N s, mN: manual save at N s
    QTest::addColumn<QString>("saves");   // times of the saves

    QTest::newRow("1.0 first tick at or after 60 s") << 0 << 1 << 1.0 << true << "t30 t59 t60 t90 t120" << "60 120";
    // The interval counts from the actual save: after 61 the next is due at 121, so 100 is too
    // early, and 122 comes only one second after the second save.
    QTest::newRow("1.0 late ticks") << 0 << 1 << 1.0 << true << "t61 t100 t121 t122" << "61 121";
    // The save at 90 restarts the interval: 120 is only 30 s later, 150 is 60 s later and saves,
    // and 180 is again just 30 s on.
    QTest::newRow("manual save postpones") << 0 << 1 << 1.0 << true << "t60 m90 t120 t150 t180" << "60 90 150";
    // 2.5 minutes are 150 s. With a tick each 60 s the first one past that mark is 180; counted
    // from there, 300 is only 120 s on, and 360 is 180 s on and saves.
    QTest::newRow("2.5 minutes") << 0 << 1 << 2.5 << true << "t60 t120 t180 t240 t300 t360" << "180 360";
    // The interval is 30 s, but a save can only happen on a tick, so the spacing of the ticks
    // becomes the real interval.
    QTest::newRow("below a minute saves every tick") << 0 << 1 << 0.5 << true << "t60 t120" << "60 120";
    QTest::newRow("manual style never by timer") << 1 << 0 << 1.0 << true << "t60 t120 t600" << "";
    QTest::newRow("manual style with switch on") << 1 << 1 << 1.0 << true << "t60 t600" << "";
    QTest::newRow("switch off") << 0 << 0 << 1.0 << true << "t60 t600" << "";
    QTest::newRow("no file path") << 0 << 1 << 1.0 << false << "t60 t600" << "";
}

void SavingAndClosingTest::timer()
{
    QFETCH(int, style);
    QFETCH(int, timed);
    QFETCH(double, minutes);
    QFETCH(bool, path);
    QFETCH(QString, events);
    ProgramFolder folder;
    ScriptedMessageSink sink;
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    dlg.SetSaveStyle(style);
    dlg.SetTimedSave(timed);
    dlg.SetSaveMinutes(minutes);
    window.now = 0;
    dlg.SetLastSaveTime(0);
    if (path)
        window.project->m_szFilePath = folder.filePath("p.csp");
    QStringList saves;
    for (const QString& event : events.split(' ')) {
        window.now = event.mid(1).toLongLong();
        // OnTimer gives no result to check here, so a longer saves list is what shows that the
        // event led to a save.
        const qsizetype before = window.project->saves.size();
        if (event.startsWith('t'))
            dlg.OnTimer();
        else
            QVERIFY(dlg.ProjectPage()->SaveProjectFile());
        if (window.project->saves.size() > before)
            saves << event.mid(1);
    }
    QTEST(saves.join(' '), "saves");
    QVERIFY(sink.messages.isEmpty());
}

void SavingAndClosingTest::failedAutomaticSaveIsReportedOnce()
{
    ProgramFolder folder;
    ScriptedMessageSink sink;
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    dlg.SetSaveStyle(0);
    dlg.SetTimedSave(1);
    dlg.SetLastSaveTime(window.now = 0);
    window.project->m_szFilePath = folder.filePath("locked.csp");
    window.project->saveSucceeds = false;
    // The ticks lie one interval apart, so each one tries again: a failure does not stop the
    // retries, but it is reported only the first time.
    for (qint64 t : {60, 120, 180}) {
        window.now = t;
        dlg.OnTimer();
    }
    QCOMPARE(window.project->saves.size(), 3);
    QCOMPARE(sink.messages.size(), 1);
    QVERIFY(sink.messages.first().startsWith(kSaveFailed));
    QVERIFY(sink.messages.first().contains("locked.csp"));

    // A save that works ends the failure; the next failure is reported again.
    window.project->saveSucceeds = true;
    window.now = 240;
    dlg.OnTimer();
    window.project->saveSucceeds = false;
    // This is 60 s after the save at 240, so an attempt is due. The success in between ended the
    // earlier failure, which is why a second message appears.
    window.now = 300;
    dlg.OnTimer();
    QCOMPARE(sink.messages.size(), 2);
}

// Unlike the timer, which stays quiet after its first report, a save the user asked for must tell
// its outcome each time: two commands, two attempts, two messages.
void SavingAndClosingTest::failedManualSaveIsReportedEachTime()
{
    ProgramFolder folder;
    ScriptedMessageSink sink;
    MainWindow window;
    window.project->m_szFilePath = folder.filePath("locked.csp");
    window.project->saveSucceeds = false;
    window.dlg->RunMenuCommand(ID_SAVE_PROJECT);
    window.dlg->RunMenuCommand(ID_SAVE_PROJECT);
    QCOMPARE(window.project->saves.size(), 2);
    QCOMPARE(sink.messages.size(), 2);
}

// The saves column counts attempts and messages counts reported failures. The window may end only
// after No, or after a Yes whose save worked.
void SavingAndClosingTest::closing_data()
{
    QTest::addColumn<bool>("path");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("chosenFile");  // answer of the save dialog, "" cancels
    QTest::addColumn<bool>("saveWorks");
    QTest::addColumn<bool>("ended");
    QTest::addColumn<int>("saves");
    QTest::addColumn<int>("messages");

    QTest::newRow("cancel stays") << true << int(MessageSink::Cancel) << "" << true << false << 0 << 0;
    QTest::newRow("no ends unsaved") << true << int(MessageSink::No) << "" << true << true << 0 << 0;
    QTest::newRow("yes saves to its file and ends") << true << int(MessageSink::Yes) << "" << true << true << 1 << 0;
    // The failed attempt is counted and reported, and the window stays open so that the unsaved
    // project is not lost.
    QTest::newRow("yes with failing save stays") << true << int(MessageSink::Yes) << "" << false << false << 1 << 1;
    QTest::newRow("yes never saved, dialog cancelled, stays") << false << int(MessageSink::Yes) << "" << true
                                                              << false << 0 << 0;
    QTest::newRow("yes never saved, file chosen") << false << int(MessageSink::Yes) << "chosen" << true << true
                                                  << 1 << 0;
}

void SavingAndClosingTest::closing()
{
    QFETCH(bool, path);
    QFETCH(int, answer);
    QFETCH(QString, chosenFile);
    QFETCH(bool, saveWorks);
    ProgramFolder folder;
    ScriptedMessageSink sink;
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    QSignalSpy ended(&dlg, &CHexlonDlg::ended);
    if (path)
        window.project->m_szFilePath = folder.filePath("p.csp");
    window.project->saveSucceeds = saveWorks;
    sink.answers.enqueue(MessageSink::Answer(answer));
    if (!chosenFile.isEmpty())
        sink.saveFiles.enqueue(folder.filePath(chosenFile));

    dlg.OnCloseProgram();

    QCOMPARE(sink.questions, QStringList{"Save and exit?"});
    QTEST(dlg.IsEnded(), "ended");
    QCOMPARE(ended.size(), dlg.IsEnded() ? 1 : 0);
    QTEST(int(window.project->saves.size()), "saves");
    if (!chosenFile.isEmpty())
        QCOMPARE(window.project->saves.first(), folder.filePath("chosen.csp"));
    QTEST(int(sink.messages.size()), "messages");
    // The settings are written at every close attempt, whatever the answer.
    QVERIFY(QFile::exists(folder.filePath("default.ini")));
}

// No answer is queued, and an unanswered question counts as Cancel, so both attempts must leave
// the window open.
void SavingAndClosingTest::escapeAsksBeforeClosing()
{
    ProgramFolder folder;
    ScriptedMessageSink sink;
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    // Shown first because the last check needs a visible window: still visible after close() means
    // that the close was refused.
    dlg.show();
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QCOMPARE(sink.questions, QStringList{"Save and exit?"});
    QVERIFY(!dlg.IsEnded());
    // The window manager's close goes through the same question.
    dlg.close();
    QCOMPARE(sink.questions.size(), 2);
    QVERIFY(dlg.isVisible());
}

void SavingAndClosingTest::openKeepsProjectUntilFileChosen_data()
{
    QTest::addColumn<bool>("unsaved");    // the project changed since it was last saved
    QTest::addColumn<int>("answer");      // to the question to save first
    QTest::addColumn<bool>("fileChosen");
    QTest::addColumn<int>("clears");
    QTest::addColumn<int>("saves");

    // Nothing changed, so no question is asked and the queued answer stays unused; the cancelled
    // file dialog alone keeps the project.
    QTest::newRow("nothing to lose, cancelled") << false << int(MessageSink::Cancel) << false << 0 << 0;
    QTest::newRow("cancel the question") << true << int(MessageSink::Cancel) << true << 0 << 0;
    QTest::newRow("no, then cancel the file dialog") << true << int(MessageSink::No) << false << 0 << 0;
    QTest::newRow("yes saves first") << true << int(MessageSink::Yes) << true << 1 << 1;
    QTest::newRow("nothing to lose, file chosen") << false << int(MessageSink::Cancel) << true << 1 << 0;
}

void SavingAndClosingTest::openKeepsProjectUntilFileChosen()
{
    QFETCH(bool, unsaved);
    QFETCH(int, answer);
    QFETCH(bool, fileChosen);
    ProgramFolder folder;
    ScriptedMessageSink sink;
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    window.project->m_szFilePath = folder.filePath("current.csp");
    window.project->m_bLoad = 1;
    // The baseline is taken after the fields above are set, so they do not count as changes. Only
    // the edit made after it leaves something unsaved.
    dlg.ProjectPage()->TakeBaseline();
    if (unsaved)
        window.project->m_szProjectSite = QStringLiteral("changed since the last save");
    // Brings the window to step 3 so that both outcomes can be told apart: a kept project leaves
    // it there, an opened one moves it to step 1, the project page.
    SetFlags(dlg, "L");
    dlg.HideStartPage();
    dlg.ShowButtonGroups(1);
    dlg.GoToStep(Step::Load);
    window.project->saves.clear();
    sink.answers.enqueue(MessageSink::Answer(answer));
    if (fileChosen)
        sink.openFiles.enqueue(folder.filePath("other.csp"));

    dlg.RunMenuCommand(ID_OPEN_PROJECT);

    QCOMPARE(sink.questions.size(), unsaved ? 1 : 0);
    QTEST(window.project->clears, "clears");
    QTEST(int(window.project->saves.size()), "saves");
    // The number of clears was compared with the row just above, so branching on it here cannot
    // hide a wrong outcome.
    if (window.project->clears == 0) {
        QCOMPARE(window.project->m_szFilePath, folder.filePath("current.csp"));
        QCOMPARE(window.project->m_bLoad, 1);
        QCOMPARE(int(dlg.CurrentStep()), 3);
    } else {
        QCOMPARE(window.project->m_szFilePath, folder.filePath("other.csp"));
        QCOMPARE(int(dlg.CurrentStep()), 1);
        QCOMPARE(ShownPage(dlg), QString("Project Information Setting"));
    }
}

// Works on dlg.Project() and a real file on disk, so the reading itself fails. The open project
// must come through with its name, path, flags and page unchanged.
void SavingAndClosingTest::failedOpenKeepsTheOpenProject()
{
    ProgramFolder folder;
    ScriptedMessageSink sink;
    MainWindow window(false);
    CHexlonDlg& dlg = *window.dlg;
    CProject& project = dlg.Project();
    project.m_szProjectName = QStringLiteral("Harbour Office");
    project.m_szFilePath = folder.filePath("office.csp");
    project.m_bLoad = 1;
    SetFlags(dlg, "L");
    dlg.HideStartPage();
    dlg.ShowButtonGroups(1);
    dlg.GoToStep(Step::Load);
    QFile damaged(folder.filePath("damaged.csp"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a project file");
    damaged.close();
    sink.answers.enqueue(MessageSink::No);
    sink.openFiles.enqueue(damaged.fileName());
    dlg.SetLastSaveTime(0);
    // 50 differs from the last save time of 0: had setting the project aside counted as a save,
    // the time would no longer read 0 at the end.
    window.now = 50;

    dlg.RunMenuCommand(ID_OPEN_PROJECT);

    QCOMPARE(sink.messages, QStringList{"File open failed\n" + damaged.fileName() + "\nIt is not a project file."});
    QCOMPARE(project.m_szProjectName, QStringLiteral("Harbour Office"));
    QCOMPARE(project.m_szFilePath, folder.filePath("office.csp"));
    QCOMPARE(Flags(dlg), QString("L"));
    QCOMPARE(int(dlg.CurrentStep()), 3);
    QCOMPARE(ShownPage(dlg), QString("Room Load Calculation"));
    // Keeping the project aside is no save: the timed save's interval runs on.
    QCOMPARE(dlg.LastSaveTime(), qint64(0));
}

void SavingAndClosingTest::saveAsAsksBeforeCovering()
{
    ProgramFolder folder;
    ScriptedMessageSink sink;
    MainWindow window;
    // An empty file is enough, as the question depends on the file being there and not on its
    // content.
    QFile existing(folder.filePath("old.csp"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    sink.saveFiles.enqueue(folder.filePath("old.csp"));
    window.dlg->RunMenuCommand(ID_SAVE_AS);
    QCOMPARE(sink.questions, QStringList{"This file have been existed,Cover?"});
    // Nothing is queued in okAnswers, so the question is refused: no save is tried and the project
    // does not take the chosen path.
    QVERIFY(window.project->saves.isEmpty());
    QVERIFY(window.project->m_szFilePath.isEmpty());

    sink.saveFiles.enqueue(folder.filePath("old.csp"));
    sink.okAnswers.enqueue(true);
    window.dlg->RunMenuCommand(ID_SAVE_AS);
    QCOMPARE(window.project->saves, QStringList{folder.filePath("old.csp")});
    QCOMPARE(window.project->m_szFilePath, folder.filePath("old.csp"));
}

QTEST_MAIN(SavingAndClosingTest)
#include "tst_SavingAndClosing.moc"
