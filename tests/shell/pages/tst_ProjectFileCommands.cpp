// New, Open, Save and Save As: their questions, what they write, and what a cancel or a
// failure leaves behind.
#include "support/window/PagesFixture.h"
#include "shell/pages/SettingsPath.h"
#include "support/FailingFolderSync.h"
#include "support/ScriptedMessageSink.h"
#include "support/window/WhenOpened.h"

#include "model/project/Floor.h"
#include "model/storage/FileBytes.h"
#include "model/storage/KeyedTreeFile.h"
#include "shell/pages/ProjectSetDlg.h"
#include "shell/main/DialogMessageSink.h"
#include "shell/pages/OpenDialog.h"
#include "shell/pages/ProjectFileDialogs.h"
#include "platform/AtomicFile.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QComboBox>
#include <QLineEdit>

#include <cerrno>
#include <sys/stat.h>

namespace {
// The tests compare whole messages, so a change to one of these texts in the program has to be
// made here too or the comparisons fail.
const QString kUnsaved = QStringLiteral("The current project has not been saved. Save it?");
const QString kCover = QStringLiteral("This file already exists. Replace it?");
const QString kNotWritten = QStringLiteral("The project file could not be written.");
// Used where a file stood at the target path before the save; the shorter text below is for a path
// where there was none.
const QString kReplacedNotPermanent =
    QStringLiteral("The file was written and replaced the one before it, but making the change permanent failed:");
const QString kWrittenNotPermanent = QStringLiteral("The file was written, but making the change permanent failed:");

// Replaces the field's text through key events, so the edit emits the signals a user's typing
// would; setText would not emit textEdited. Without the select and Delete the new text would be
// added to the old. An empty text leaves the field empty.
void Type(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// A file that cannot be opened reads as empty, the same as an empty file. Comparing the result
// with "old" therefore fails for a missing file as well as for a changed one.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A QVERIFY that fails here marks the running test as failed but returns only from this helper,
// not from the test. The QFile closes on return, so the bytes are written before the caller goes
// on.
void WriteText(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every text the page shows, read from its controls.
QStringList PageTexts(CProjectSetDlg& page)
{
    // The order is fixed: four edits, nation and city, then ten edits, sixteen texts in all. Two
    // lists taken at different times can so be compared entry by entry, and a difference is
    // reported by its index.
    QStringList texts;
    for (int id : {CProjectSetDlg::IDC_PROJECT_NAME, CProjectSetDlg::IDC_SITE, CProjectSetDlg::IDC_SURNAME,
                   CProjectSetDlg::IDC_JOB_TITLE})
        texts << page.Edit(id)->text();
    texts << page.NationCombo()->currentText() << page.CityCombo()->currentText();
    for (int id : {CProjectSetDlg::IDC_PRESS, CProjectSetDlg::IDC_VELOCITY, CProjectSetDlg::IDC_LONGITUDE,
                   CProjectSetDlg::IDC_LATITUDE, CProjectSetDlg::IDC_SUMMER_DRY, CProjectSetDlg::IDC_SUMMER_WET,
                   CProjectSetDlg::IDC_WINTER_DRY, CProjectSetDlg::IDC_WINTER_WET, CProjectSetDlg::IDC_COOL_TEMP,
                   CProjectSetDlg::IDC_HEAT_TEMP})
        texts << page.Edit(id)->text();
    return texts;
}

// The page, the start page and a main window stand-in around the fixture's project.
struct Pages {
    // The order of the members matters: project is built on host, and start on both, so they must
    // be declared after what they refer to.
    RecordingHost host;
    CProjectSetDlg project{host};
    COpenDialog start{host, project};
    // Makes the project as it stands the saved state, so a test begins with no unsaved work and
    // New asks nothing until the test changes something.
    Pages() { project.TakeBaseline(); }
};
} // namespace

// Each test builds the fixture first, then the sink, then the pages, and queues the sink's replies
// before the call that needs them. A file dialog with no path queued counts as cancelled. The
// pages are handed no project: they work on the one that fixture.Project() returns, so a test can
// change it behind the page or check it after a command.
class ProjectFileCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // With no path in the project, Save has to ask for a file as Save As does. The name "tower"
    // must end as "tower.csp" both on disk and in m_szFilePath, so that the next save goes to the
    // same file.
    void firstSaveAsksForTheFileAndKeepsItsPath()
    {
        PagesFixture fixture;
        ScriptedMessageSink sink;
        Pages pages;
        const QString path = fixture.FilePath(QStringLiteral("tower"));
        sink.saveFiles << path;
        QVERIFY(pages.project.SaveProjectFile());
        // The extension is added to a name typed without one.
        QCOMPARE(fixture.Project().m_szFilePath, path + QStringLiteral(".csp"));
        QVERIFY(QFileInfo::exists(path + QStringLiteral(".csp")));
        QVERIFY(sink.questions.isEmpty());
    }

    void saveWritesTheProjectNotAnOlderPageCopy()
    {
        // Project information changed outside the page (another page, a reopened project) is
        // what a save writes; the page shows it once refreshed.
        PagesFixture fixture;
        ScriptedMessageSink sink;
        Pages pages;
        // Set on the project directly, while the page's edits still show the old values. A save
        // that first copied the edits into the project would write those old values and fail the
        // comparisons below.
        fixture.Project().m_szProjectName = QStringLiteral("Changed elsewhere");
        fixture.Project().m_szProjectSite = QStringLiteral("Quay 4");
        fixture.Project().m_szSummeryDry = QStringLiteral("31.5");
        const QString path = fixture.FilePath(QStringLiteral("elsewhere.csp"));
        sink.saveFiles << path;
        QVERIFY(pages.project.SaveProjectFile());
        // This is a reference to the same project, not a second one. The three fields are cleared
        // first so that the values compared below can have come only from the file.
        CProject& reread = fixture.Project();
        reread.m_szProjectName.clear();
        reread.m_szProjectSite.clear();
        reread.m_szSummeryDry.clear();
        QVERIFY(reread.LoadProject(path));
        QCOMPARE(reread.m_szProjectName, QStringLiteral("Changed elsewhere"));
        QCOMPARE(reread.m_szProjectSite, QStringLiteral("Quay 4"));
        QCOMPARE(reread.m_szSummeryDry, QStringLiteral("31.5"));
        pages.project.ShowProjectValues();
        QCOMPARE(pages.project.Edit(CProjectSetDlg::IDC_PROJECT_NAME)->text(), QStringLiteral("Changed elsewhere"));
        QCOMPARE(pages.project.Edit(CProjectSetDlg::IDC_SUMMER_DRY)->text(), QStringLiteral("31.5"));
    }

    void fileDialogsOpenInTheProjectsFolder()
    {
        // Never in the program folder, which may be read-only: the project's folder, else the
        // user's documents; a save proposes the project's name.
        PagesFixture fixture;
        ScriptedMessageSink sink;
        Pages pages;
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The colon and the slash cannot stay in a proposed file name: each becomes one underscore
        // while the spaces stay, which gives "Tower_ A_B.csp".
        Type(pages.project.Edit(CProjectSetDlg::IDC_PROJECT_NAME), QStringLiteral("Tower: A/B"));
        // No path is queued, so both dialogs are cancelled and both commands return false or 0.
        // The sink still notes where each dialog would have started, in the order of the calls.
        QVERIFY(!pages.project.SaveProjectFileAs());
        QVERIFY(!pages.project.OpenProjectFile());
        // Save is given a folder with a file name, Open a folder alone. The project has no path
        // yet, so both start from the documents folder.
        QCOMPARE(sink.dialogFolders, QStringList({documents + QStringLiteral("/Tower_ A_B.csp"), documents}));
        const QString folder = fixture.FilePath(QStringLiteral("projects"));
        QVERIFY(QDir().mkpath(folder));
        // Only the folder of this path is used: the proposal below still takes its name from the
        // project's name, not from "old name". The file itself need not exist.
        fixture.Project().m_szFilePath = folder + QStringLiteral("/old name.csp");
        sink.dialogFolders.clear();
        QVERIFY(!pages.project.SaveProjectFileAs());
        QVERIFY(!pages.project.OpenProjectFile());
        QCOMPARE(sink.dialogFolders, QStringList({folder + QStringLiteral("/Tower_ A_B.csp"), folder}));
    }

    void realFileDialogsStartInAFolderWithoutATypedName_data()
    {
        // The Open rows expect an empty name, because a dialog started in a folder must not show
        // that folder as a typed file name. When the project's folder is gone, the start falls
        // back to Documents.
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("projectFolder");  // "" never saved, "gone" a folder since removed
        QTest::addColumn<QString>("folder");         // below the home folder
        QTest::addColumn<QString>("name");
        QTest::newRow("open, never saved") << false << "" << "Documents" << "";
        QTest::newRow("save, never saved") << true << "" << "Documents" << "Tower.csp";
        QTest::newRow("open, project's folder") << false << "projects" << "projects" << "";
        QTest::newRow("save, project's folder") << true << "projects" << "projects" << "Tower.csp";
        QTest::newRow("open, folder gone") << false << "gone" << "Documents" << "";
    }

    void realFileDialogsStartInAFolderWithoutATypedName()
    {
        // A home without a documents folder, as a fresh account has.
        QFETCH(bool, save);
        QFETCH(QString, projectFolder);
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QTemporaryDir home;
        // The documents folder is looked up from the environment, so HOME is pointed at an empty
        // temporary folder. XDG_CONFIG_HOME is removed as well, since the user-dirs.dirs file
        // found through it could name a documents folder outside this home.
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
        QString projectPath;
        if (!projectFolder.isEmpty()) {
            if (projectFolder != "gone")
                QVERIFY(QDir(home.path()).mkpath(projectFolder));
            // In the "gone" row the path is set although its folder was never made. For a project
            // never saved, the path stays empty.
            projectPath = home.filePath(projectFolder + "/old.csp");
        }
        QString shownFolder;
        // A marker for the case that no dialog appears. The Open rows expect an empty name, so an
        // empty start value would let them pass without a dialog.
        QString shownName = "(no dialog)";
        // The file dialog blocks until it is closed, so this has to be set up before the call: it
        // runs when the dialog opens, notes folder and name, and rejects the dialog so that the
        // call returns. "fileNameEdit" is the object name of the name field in Qt's own dialog.
        WhenOpened([&](QWidget* opened) {
            auto* dialog = qobject_cast<QFileDialog*>(opened);
            QVERIFY(dialog);
            shownFolder = dialog->directory().absolutePath();
            const auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            shownName = edit ? edit->text() : QString();
            dialog->reject();
        });
        // The real sink, not the scripted one, because the test is about how a real QFileDialog
        // takes the folder and the proposed name.
        DialogMessageSink sink;
        if (save)
            sink.GetSaveFileName(nullptr, "Save", ProposedProjectFile(projectPath, "Tower"), ProjectFileFilter("datafile"));
        else
            sink.GetOpenFileName(nullptr, "Open", ProjectFileFolder(projectPath), ProjectFileFilter("datafile"));
        // Put back before the comparisons: a QCOMPARE that fails returns at once, and the tests
        // after it would then run with a home folder that has been removed.
        qputenv("HOME", oldHome);
        // qgetenv returns a null array for a variable that was not set; in that case it stays
        // unset, as the call above left it.
        if (!oldConfig.isNull())
            qputenv("XDG_CONFIG_HOME", oldConfig);
        // canonicalPath resolves symbolic links, so two spellings of the same folder compare
        // equal, for example where the temporary folder is reached through a link.
        QCOMPARE(QDir(shownFolder).canonicalPath(), QDir(home.filePath(folder)).canonicalPath());
        QCOMPARE(shownName, name);
    }

    void valueTooLongForTheFileIsNamed()
    {
        // A field beyond what the file can hold: the old file stays, and the warning says which.
        PagesFixture fixture;
        ScriptedMessageSink sink;
        Pages pages;
        const QString path = fixture.FilePath(QStringLiteral("long.csp"));
        // The old contents show whether the save gave up in time: a value that does not fit must
        // be found before the file at this path is replaced.
        WriteText(path, "old");
        fixture.Project().m_szFilePath = path;
        fixture.Project().m_szJobTitle = QString(20000, QLatin1Char('x'));
        QVERIFY(!pages.project.SaveProjectFile());
        QCOMPARE(Bytes(path), QByteArray("old"));
        QCOMPARE(sink.warnings, QStringList{QStringLiteral("The project file could not be written.\n") + path
                                            + QStringLiteral("\nThe value of \"m_szJobTitle\" is too long for the project file.")});
    }

    void saveOnANamedProjectWritesWithoutAsking()
    {
        PagesFixture fixture;
        ScriptedMessageSink sink;
        Pages pages;
        const QString path = fixture.FilePath(QStringLiteral("named.csp"));
        WriteText(path, "old");
        fixture.Project().m_szFilePath = path;
        // The name reaches the file through the page alone: typed here, it must be in the project
        // by the time the save writes it, with no further call from the test.
        Type(pages.project.Edit(CProjectSetDlg::IDC_PROJECT_NAME), QStringLiteral("Harbour Office"));
        QVERIFY(pages.project.SaveProjectFile());
        QVERIFY(sink.questions.isEmpty());
        QVERIFY(sink.messages.isEmpty());
        QVERIFY(Bytes(path) != "old");
        CProject& p = fixture.Project();
        // Cleared so that the name compared below can only have been read from the file.
        p.m_szProjectName.clear();
        QVERIFY(p.LoadProject(path));
        QCOMPARE(p.m_szProjectName, QStringLiteral("Harbour Office"));
    }

    void saveAsOntoAnExistingFileCancelledWritesNothing_data()
    {
        QTest::addColumn<QString>("oldPath");
        QTest::newRow("no path yet") << QString();
        QTest::newRow("with a path") << QStringLiteral("first.csp");
    }
    void saveAsOntoAnExistingFileCancelledWritesNothing()
    {
        QFETCH(QString, oldPath);
        PagesFixture fixture;
        ScriptedMessageSink sink;
        Pages pages;
        // The path is given to the project, but no file is made there. The last check can so tell
        // whether the cancelled Save As fell back to writing the project's old file.
        const QString before = oldPath.isEmpty() ? QString() : fixture.FilePath(oldPath);
        fixture.Project().m_szFilePath = before;
        const QString existing = fixture.FilePath(QStringLiteral("existing.csp"));
        WriteText(existing, "keep me");
        sink.saveFiles << existing;
        // Refuses the question about replacing the file. The command must then return false and
        // leave both the file and the project's path alone.
        sink.okAnswers << false;
        QVERIFY(!pages.project.SaveProjectFileAs());
        QCOMPARE(sink.questions, QStringList{kCover});
        QCOMPARE(Bytes(existing), QByteArray("keep me"));
        QCOMPARE(fixture.Project().m_szFilePath, before);
        if (!before.isEmpty())
            QVERIFY(!QFileInfo::exists(before));
    }

    // The project has a path already, so a plain Save would write there without a dialog. Save As
    // must use the queued file instead, and after the OK the project's path moves from first.csp
    // to second.csp.
    void saveAsAlwaysAsksAndCoversOnOk()
    {
        PagesFixture fixture;
        ScriptedMessageSink sink;
        Pages pages;
        fixture.Project().m_szFilePath = fixture.FilePath(QStringLiteral("first.csp"));
        const QString existing = fixture.FilePath(QStringLiteral("second.csp"));
        WriteText(existing, "old");
        sink.saveFiles << existing;
        sink.okAnswers << true;
        QVERIFY(pages.project.SaveProjectFileAs());
        QCOMPARE(fixture.Project().m_szFilePath, existing);
        QVERIFY(Bytes(existing) != "old");
    }

    void failedSaveIsReportedAndKeepsThePath()
    {
        PagesFixture fixture;
        ScriptedMessageSink sink;
        Pages pages;
        // A file where the folder should be: nothing can be written below it.
        WriteText(fixture.FilePath(QStringLiteral("blocker")), "x");
        sink.saveFiles << fixture.FilePath(QStringLiteral("blocker/tower.csp"));
        QVERIFY(!pages.project.SaveProjectFile());
        QCOMPARE(sink.messages, QStringList{"The project file could not be written.\n"
                                            + fixture.FilePath(QStringLiteral("blocker/tower.csp"))
                                            + "\nA part of the path is not a folder."});
        // The chosen path is taken over only after a successful write. Had it been kept, the next
        // Save would go straight to the path that failed instead of asking for another.
        QVERIFY(fixture.Project().m_szFilePath.isEmpty());
    }

    void failedSyncIsReportedAndTheOldFileKept_data()
    {
        // The failing step reports its error through errno, and each row pairs one errno value
        // with the sentence the user must see.
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("cause");
        QTest::newRow("failing disk") << EIO << "The disk reported an error.";
        QTest::newRow("full disk") << ENOSPC << "The disk is full.";
        QTest::newRow("read-only disk") << EROFS << "The disk is read-only.";
    }

    void failedSyncIsReportedAndTheOldFileKept()
    {
        QFETCH(int, error);
        QFETCH(QString, cause);
        PagesFixture fixture;
        ScriptedMessageSink sink;
        Pages pages;
        const QString path = fixture.FilePath(QStringLiteral("tower.csp"));
        WriteText(path, "old");
        fixture.Project().m_szFilePath = path;
        // Replaces the sync of the file itself and returns the step used before. The step sets
        // errno and then returns false, which is how the cause gets into the warning. The old file
        // can survive only because this sync comes before the new file takes its place.
        const FileSyncStep normal = SetFileSyncStep([error](int) {
            errno = error;
            return false;
        });
        // The step is shared by later saves in this process, so it must be put back even when a
        // failed check returns early; the guard does this on every way out.
        auto restore = qScopeGuard([&] { SetFileSyncStep(normal); });
        QVERIFY(!pages.project.SaveProjectFile());
        QCOMPARE(sink.warnings, QStringList{QStringLiteral("The project file could not be written.\n") + path + "\n" + cause});
        QCOMPARE(Bytes(path), QByteArray("old"));
        // The pattern and the Hidden flag also catch a temporary file whose name starts with
        // "tower.csp", so a failed save must clean up after itself.
        QCOMPARE(QDir(fixture.FilePath(QString())).entryList({"tower.csp*"}, QDir::Files | QDir::Hidden),
                 QStringList{"tower.csp"});
    }

    // A write that takes no byte and names no error keeps the old file: a failed save with its
    // cause. A folder that cannot be synced after the rename leaves the new file in place: the save
    // is done, and the warning says so with the file and the cause.
    void saveStepThatFailsIsToldWithItsCause_data()
    {
        QTest::addColumn<bool>("writeTakesNothing");
        QTest::addColumn<int>("folderSyncError");
        QTest::addColumn<QString>("told");  // the warning's first line
        QTest::addColumn<QString>("cause");
        QTest::addColumn<bool>("saved");
        // A folder sync error of 0 means that step succeeds, so only the write fails in this row.
        // In the next row it is the other way round.
        QTest::newRow("write takes nothing") << true << 0 << kNotWritten << "Nothing could be written; the disk may be full."
                                             << false;
        QTest::newRow("folder sync fails") << false << EIO << kReplacedNotPermanent << "The disk reported an error." << true;
    }

    void saveStepThatFailsIsToldWithItsCause()
    {
        QFETCH(bool, writeTakesNothing);
        QFETCH(int, folderSyncError);
        QFETCH(QString, told);
        QFETCH(QString, cause);
        QFETCH(bool, saved);
        PagesFixture fixture;
        ScriptedMessageSink sink;
        Pages pages;
        const QString path = fixture.FilePath(QStringLiteral("tower.csp"));
        WriteText(path, "old");
        fixture.Project().m_szFilePath = path;
        // errno is set to 0 first, so an error left by an earlier call cannot be taken for the
        // cause. A return of 0 bytes with no errno must lead to the "Nothing could be written"
        // text. In the other row the bytes are written as usual.
        const FileWriteStep normalWrite = SetFileWriteStep([writeTakesNothing](QIODevice& file, const char* bytes, qint64 size) {
            errno = 0;
            return writeTakesNothing ? 0 : file.write(bytes, size);
        });
        // One step serves both rows: with 0 it sets no error and returns true, with EIO it sets
        // the error and returns false.
        const FileSyncStep normalFolderSync = SetFolderSyncStep([folderSyncError](int) {
            errno = folderSyncError;
            return folderSyncError == 0;
        });
        auto restore = qScopeGuard([&] {
            SetFileWriteStep(normalWrite);
            SetFolderSyncStep(normalFolderSync);
        });
        // The return value follows whether the new file is in place, not whether a warning was
        // shown: the folder sync row warns and still returns true.
        QCOMPARE(pages.project.SaveProjectFile(), saved);
        QCOMPARE(sink.warnings, QStringList{told + "\n" + path + "\n" + cause});
        // Checks both directions at once: a save that failed must leave "old", and one that is
        // done must have replaced it.
        QCOMPARE(Bytes(path) == QByteArray("old"), !saved);
        QCOMPARE(QDir(fixture.FilePath(QString())).entryList({"tower.csp*"}, QDir::Files | QDir::Hidden),
                 QStringList{"tower.csp"});
    }

    // The disk reports an error when the folder is synced after the rename: the file holds the new
    // project, so the save is done (Save As takes the new path) and nothing is left unsaved; the
    // warning names the file and the cause and says it was written, over the file before if any.
    void saveNotMadePermanentIsDoneAndTold_data()
    {
        // Which text is expected depends on whether a file stood at the target, not on which
        // command was used: both rows with an existing file expect the text about replacing it.
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<bool>("existing");  // a file stood at the path saved to
        QTest::addColumn<QString>("told");
        QTest::newRow("save over the project's file") << false << true << kReplacedNotPermanent;
        QTest::newRow("save as over an existing file") << true << true << kReplacedNotPermanent;
        QTest::newRow("save as to a new file") << true << false << kWrittenNotPermanent;
    }

    void saveNotMadePermanentIsDoneAndTold()
    {
        QFETCH(bool, saveAs);
        QFETCH(bool, existing);
        QFETCH(QString, told);
        PagesFixture fixture;
        ScriptedMessageSink sink;
        Pages pages;
        const QString first = fixture.FilePath(QStringLiteral("first.csp"));
        // For a plain Save the target is first.csp itself, so the write for an existing target
        // below only repeats the one before it.
        const QString target = saveAs ? fixture.FilePath(QStringLiteral("second.csp")) : first;
        WriteText(first, "old");
        if (existing)
            WriteText(target, "old");
        fixture.Project().m_szFilePath = first;
        Type(pages.project.Edit(CProjectSetDlg::IDC_PROJECT_NAME), QStringLiteral("Harbour Office"));
        if (saveAs)
            sink.saveFiles << target;
        // The question about replacing comes only when Save As meets an existing file, so an
        // answer is queued for that row alone.
        if (saveAs && existing)
            sink.okAnswers << true;
        {
            // The inner block limits the failing folder sync to this one save; the checks and the
            // reload come after it.
            FailingFolderSync disk(EIO);
            QVERIFY(saveAs ? pages.project.SaveProjectFileAs() : pages.project.SaveProjectFile());
        }
        QCOMPARE(fixture.Project().m_szFilePath, target);
        // The data is in the file, so the save must count as done. Otherwise the next New or Open
        // would ask to save work that is already written.
        QVERIFY(!pages.project.HasUnsavedChanges());
        QCOMPARE(sink.warnings, QStringList{told + "\n" + target + "\nThe disk reported an error."});
        QVERIFY(!sink.warnings.first().contains(QStringLiteral("could not be written")));
        CProject& p = fixture.Project();
        p.m_szProjectName.clear();
        QVERIFY(p.LoadProject(target));
        QCOMPARE(p.m_szProjectName, QStringLiteral("Harbour Office"));
    }

    // The page switches to Fahrenheit before the value is typed, so 100.4 is read in that unit:
    // (100.4 - 32) * 5 / 9 = 38.0. The project keeps Celsius whatever unit the page shows.
    void saveInFahrenheitStoresCelsius()
    {
        PagesFixture fixture;
        ScriptedMessageSink sink;
        Pages pages;
        pages.project.Led(CProjectSetDlg::IDC_FAHRENHEIT)->click();
        Type(pages.project.Edit(CProjectSetDlg::IDC_SUMMER_DRY), QStringLiteral("100.4"));
        sink.saveFiles << fixture.FilePath(QStringLiteral("f.csp"));
        QVERIFY(pages.project.SaveProjectFile());
        QCOMPARE(fixture.Project().m_szSummeryDry, QStringLiteral("38.0"));
    }

    void newWithoutUnsavedWorkAsksNothing()
    {
        PagesFixture fixture;
        ScriptedMessageSink sink;
        Pages pages;
        // Set after the baseline was taken, so the test also shows that a path alone does not
        // count as unsaved work. New must drop it, or the next Save would write the new project
        // over the old file.
        fixture.Project().m_szFilePath = QStringLiteral("somewhere.csp");
        pages.start.OnNew();
        QVERIFY(sink.questions.isEmpty());
        QVERIFY(fixture.Project().m_szFilePath.isEmpty());
        QVERIFY(pages.host.calls.contains(QStringLiteral("GoToStep(1)")));
        QVERIFY(pages.host.calls.contains(QStringLiteral("Begun")));
    }

    void newProjectTakesItsCitysWeather_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("settings");        // "default.ini" holds the main window's keys only
        QTest::addColumn<QStringList>("place");    // nation, city as the page shows them
        QTest::addColumn<QStringList>("weather");  // press, longitude, latitude, summer dry and wet, winter dry and wet
        // The values follow the order named for the weather column; the test reads them by
        // position, so weather[0] is the pressure, weather[2] the latitude and weather[3] the
        // summer dry value.
        const QStringList guangZhou{"100130", "113.33", "23.17", "34.2", "27.8", "5.2", "3.1"};
        const QStringList berlin{"100050", "13.4", "52.47", "30.7", "19.8", "-11.2", "-12"};
        QTest::newRow("English") << "English" << false << QStringList{"China", "GuangZhou"} << guangZhou;
        QTest::newRow("German") << "German" << false << QStringList{"Deutschland", "Berlin"} << berlin;
        QTest::newRow("German, settings without page keys")
            << "German" << true << QStringList{"Deutschland", "Berlin"} << berlin;
    }

    void newProjectTakesItsCitysWeather()
    {
        QFETCH(QString, language);
        QFETCH(bool, settings);
        QFETCH(QStringList, place);
        QFETCH(QStringList, weather);
        PagesFixture fixture(language);
        ScriptedMessageSink sink;
        Pages pages;
        // Written after the pages were built, so it can act only through OnNew. It holds the
        // language but no nation or city, and the defaults for that language must still apply.
        if (settings) {
            CIDPEx file;
            file.SetString(QStringLiteral("Language"), language);
            QVERIFY(file.Save(SettingsPath()));
        }
        // Figures of another site, left from the project before.
        CProject& p = fixture.Project();
        p.m_szPress = QStringLiteral("95300");
        p.m_szSummeryDry = QStringLiteral("30.3");
        // The two figures were changed behind the page and would count as unsaved work. A new
        // baseline keeps New from asking a question for which no answer is queued.
        pages.project.TakeBaseline();
        pages.start.OnNew();
        QCOMPARE((QStringList{p.m_szNation, p.m_szLocation}), place);
        QCOMPARE((QStringList{p.m_szPress, p.m_szLongitude, p.m_szLatitude, p.m_szSummeryDry, p.m_szSummeryWet,
                              p.m_szWinterDry, p.m_szWinterWet}),
                 weather);
        QCOMPARE(pages.project.Edit(CProjectSetDlg::IDC_PRESS)->text(), weather[0]);
        QCOMPARE(pages.project.Edit(CProjectSetDlg::IDC_SUMMER_DRY)->text(), weather[3]);
        // The project holds the latitude twice, as text and as a number in m_pWeather. Both must
        // follow the city; in the English row the number must be 23.17.
        QVERIFY(qAbs(p.m_pWeather->m_dbLatitude - weather[2].toDouble()) < 1e-9);
    }

    void newWithUnsavedWork_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveTo");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<bool>("saved");
        QTest::newRow("cancel") << int(MessageSink::Cancel) << QString() << false << false;
        QTest::newRow("no") << int(MessageSink::No) << QString() << true << false;
        // Yes with an empty saveTo means that the save dialog is cancelled. The save then fails
        // and New must stop, because going on would lose the work the user asked to keep.
        QTest::newRow("yes, save dialog cancelled") << int(MessageSink::Yes) << QString() << false << false;
        QTest::newRow("yes, saved") << int(MessageSink::Yes) << QStringLiteral("kept.csp") << true << true;
    }
    void newWithUnsavedWork()
    {
        QFETCH(int, answer);
        QFETCH(QString, saveTo);
        QFETCH(bool, cleared);
        QFETCH(bool, saved);
        PagesFixture fixture;
        ScriptedMessageSink sink;
        Pages pages;
        Type(pages.project.Edit(CProjectSetDlg::IDC_PROJECT_NAME), QStringLiteral("Unsaved Tower"));
        // Cleared so that a "GoToStep(1)" found below can have come only from OnNew.
        pages.host.calls.clear();
        sink.answers << MessageSink::Answer(answer);
        if (!saveTo.isEmpty())
            sink.saveFiles << fixture.FilePath(saveTo);
        pages.start.OnNew();
        QCOMPARE(sink.questions, QStringList{kUnsaved});
        QCOMPARE(pages.host.calls.contains(QStringLiteral("GoToStep(1)")), cleared);
        QCOMPARE(pages.project.Edit(CProjectSetDlg::IDC_PROJECT_NAME)->text(),
                 cleared ? QStringLiteral("New Project") : QStringLiteral("Unsaved Tower"));
        // The save has to come before the clearing. In the wrong order the file would hold "New
        // Project" instead of the typed name.
        if (saved) {
            CProject& p = fixture.Project();
            QVERIFY(p.LoadProject(fixture.FilePath(saveTo)));
            QCOMPARE(p.m_szProjectName, QStringLiteral("Unsaved Tower"));
        }
    }

    // A floor is unsaved work even when no page field has changed. After the save the state with
    // the floor is the new baseline, so New asks nothing and removes the floor.
    void newAsksForAFloorTooAndNotAfterASave()
    {
        PagesFixture fixture;
        ScriptedMessageSink sink;
        Pages pages;
        fixture.Project().m_arFloor.append(new CFloor);
        QVERIFY(pages.project.HasUnsavedChanges());
        sink.saveFiles << fixture.FilePath(QStringLiteral("floor.csp"));
        QVERIFY(pages.project.SaveProjectFile());
        QVERIFY(!pages.project.HasUnsavedChanges());
        pages.start.OnNew();
        QVERIFY(sink.questions.isEmpty());
        QVERIFY(fixture.Project().m_arFloor.isEmpty());
    }

    void saveAndReopenKeepsEveryPageField()
    {
        PagesFixture fixture;
        ScriptedMessageSink sink;
        Pages pages;
        CProjectSetDlg& page = pages.project;
        // The nation comes first: the city is looked up in the combo as it stands after the nation
        // handler has run. The weather fields are not typed below, so they keep what the page
        // holds after this choice.
        page.OnNationSelChange(page.NationCombo()->findText(QStringLiteral("Germany")));
        page.OnCitySelChange(page.CityCombo()->findText(QStringLiteral("Frankfurt")));
        const QPair<int, QString> typed[] = {
            {CProjectSetDlg::IDC_PROJECT_NAME, QStringLiteral("Messeturm")},
            {CProjectSetDlg::IDC_SITE, QStringLiteral("Friedrich-Ebert-Anlage 49")},
            {CProjectSetDlg::IDC_SURNAME, QStringLiteral("A. Engineer")},
            {CProjectSetDlg::IDC_JOB_TITLE, QStringLiteral("HVAC design")},
            {CProjectSetDlg::IDC_VELOCITY, QStringLiteral("3.5")},
            {CProjectSetDlg::IDC_COOL_TEMP, QStringLiteral("24.0")},
            {CProjectSetDlg::IDC_HEAT_TEMP, QStringLiteral("21.5")}};
        for (const auto& [id, text] : typed)
            Type(page.Edit(id), text);
        // The temperatures were typed before the switch to Fahrenheit, and the texts are read
        // after it. The comparison at the end therefore depends on the unit coming back from the
        // file too.
        page.Led(CProjectSetDlg::IDC_DETAILED)->click();
        page.Led(CProjectSetDlg::IDC_FAHRENHEIT)->click();
        const QStringList before = PageTexts(page);
        const QString path = fixture.FilePath(QStringLiteral("messeturm.csp"));
        sink.saveFiles << path;
        QVERIFY(page.SaveProjectFile());

        // New comes between save and open so that the page no longer shows the saved values;
        // without it, an Open that read nothing could still pass. No question is due, as the
        // project has just been saved.
        pages.start.OnNew();
        QCOMPARE(page.Edit(CProjectSetDlg::IDC_PROJECT_NAME)->text(), QStringLiteral("New Project"));
        sink.openFiles << path;
        pages.host.calls.clear();
        pages.start.OnOpen();
        QVERIFY(sink.questions.isEmpty());
        QVERIFY(pages.host.calls.contains(QStringLiteral("GoToStep(1)")));
        QCOMPARE(fixture.Project().m_szFilePath, path);
        const QStringList after = PageTexts(page);
        QCOMPARE(after, before);
        QVERIFY(page.Led(CProjectSetDlg::IDC_FAHRENHEIT)->isChecked());
        QVERIFY(page.Led(CProjectSetDlg::IDC_DETAILED)->isChecked());
        QVERIFY(!page.Led(CProjectSetDlg::IDC_ROUGH)->isChecked());
        // An opened project's selection method is locked until the next New.
        QVERIFY(!page.Led(CProjectSetDlg::IDC_LOAD_AND_SELECTION)->isEnabled());
        // Opening must take a new baseline, or a project just read from disk would count as
        // changed.
        QVERIFY(!page.HasUnsavedChanges());
    }

    void failedOpenKeepsTheProjectThatWasOpen_data()
    {
        // "<fifo>" and "<folder>" are not file contents but marks that tell the test to make a
        // named pipe or a folder at the path.
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("message");
        QTest::newRow("damaged") << QByteArray("not a project file") << QStringLiteral("It is not a project file.");
        // Reading a named pipe would wait for a writer for ever.
        QTest::newRow("named pipe") << QByteArray("<fifo>") << QStringLiteral("It is not a regular file.");
        QTest::newRow("folder") << QByteArray("<folder>") << QStringLiteral("It is not a regular file.");
    }
    void failedOpenKeepsTheProjectThatWasOpen()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, message);
        PagesFixture fixture;
        ScriptedMessageSink sink;
        Pages pages;
        Type(pages.project.Edit(CProjectSetDlg::IDC_PROJECT_NAME), QStringLiteral("Open Work"));
        fixture.Project().m_szFilePath = fixture.FilePath(QStringLiteral("work.csp"));
        const QString bad = fixture.FilePath(QStringLiteral("bad.csp"));
        if (contents == "<fifo>")
            QCOMPARE(mkfifo(QFile::encodeName(bad).constData(), 0600), 0);
        else if (contents == "<folder>")
            QVERIFY(QDir().mkdir(bad));
        else
            WriteText(bad, contents);
        // No allows the unsaved work to be dropped for the opened project. As the open fails, the
        // work must still be there, both in the project and on the page.
        sink.answers << MessageSink::No;
        sink.openFiles << bad;
        pages.host.calls.clear();
        pages.start.OnOpen();
        QCOMPARE(sink.messages, QStringList{QStringLiteral("The file could not be opened:\n") + bad + '\n' + message});
        QCOMPARE(fixture.Project().m_szProjectName, QStringLiteral("Open Work"));
        QCOMPARE(fixture.Project().m_szFilePath, fixture.FilePath(QStringLiteral("work.csp")));
        QCOMPARE(pages.project.Edit(CProjectSetDlg::IDC_PROJECT_NAME)->text(), QStringLiteral("Open Work"));
        // The start page stays.
        QVERIFY(!pages.host.calls.contains(QStringLiteral("HideStartPage")));
    }

    // A file that reads as a project file but whose floors are damaged is found out after the
    // project was cleared for it: the project that was open comes back whole, with its path.
    void openOfAFileDamagedInsideBringsTheOpenProjectBack()
    {
        PagesFixture fixture;
        ScriptedMessageSink sink;
        Pages pages;
        CProject& project = fixture.Project();
        project.m_szProjectName = QStringLiteral("Open Work");
        project.m_szFilePath = fixture.FilePath(QStringLiteral("work.csp"));
        // Two floors with different names give the restore something to lose: an empty project
        // could come back whole without its floors having been kept.
        for (const QString& name : {QStringLiteral("Ground"), QStringLiteral("Roof")}) {
            auto* floor = new CFloor;
            floor->m_szName = name;
            project.m_arFloor.append(floor);
        }
        // Taken before the open and compared after it, so a change in anything the image holds is
        // found, not only in the fields checked one by one.
        const QByteArray before = project.ProjectImage();
        const QString damaged = fixture.FilePath(QStringLiteral("damaged.csp"));
        {
            CIDPEx file;
            // The version is one that is accepted, so the load gets past the check that stops the
            // "ZT9.9" file in the next test. The -1 under "Building" is what then makes it fail,
            // and by that time the name "Intruder" may not stay in the project.
            file.SetString(QStringLiteral("VER"), QStringLiteral("ZT1.0"));
            file.SetString(QStringLiteral("ProjectName"), QStringLiteral("Intruder"));
            file.SetInt(QStringLiteral("Building"), -1);
            QVERIFY(file.Save(damaged));
        }
        sink.answers << MessageSink::No;
        sink.openFiles << damaged;
        pages.host.calls.clear();
        pages.start.OnOpen();
        QCOMPARE(sink.messages, QStringList{QStringLiteral("The file could not be opened:\n") + damaged
                                            + QStringLiteral("\nThe floors and rooms in it are damaged.")});
        QCOMPARE(project.m_szFilePath, fixture.FilePath(QStringLiteral("work.csp")));
        QCOMPARE(project.ProjectImage(), before);
        QCOMPARE(project.m_arFloor.size(), 2);
        QCOMPARE(pages.project.Edit(CProjectSetDlg::IDC_PROJECT_NAME)->text(), QStringLiteral("Open Work"));
        QVERIFY(!pages.host.calls.contains(QStringLiteral("HideStartPage")));
    }

    void wrongVersionIsReportedAndTheProjectKept()
    {
        PagesFixture fixture;
        ScriptedMessageSink sink;
        Pages pages;
        const QString other = fixture.FilePath(QStringLiteral("other.csp"));
        {
            CIDPEx file;
            file.SetString(QStringLiteral("VER"), QStringLiteral("ZT9.9"));
            file.SetString(QStringLiteral("ProjectName"), QStringLiteral("Intruder"));
            QVERIFY(file.Save(other));
        }
        // Changed directly on the project after the baseline, so it is unsaved work, and the No
        // queued below answers the question about it.
        fixture.Project().m_szProjectName = QStringLiteral("Mine");
        sink.answers << MessageSink::No;
        sink.openFiles << other;
        // 0 is the same result a cancelled dialog gives, so the caller has one value for "no
        // project was opened".
        QCOMPARE(pages.project.OpenProjectFile(), 0);
        QCOMPARE(sink.messages, QStringList{QStringLiteral("The data file has an unknown version.")});
        QCOMPARE(fixture.Project().m_szProjectName, QStringLiteral("Mine"));
    }

    void cancelledOpenChangesNothing()
    {
        PagesFixture fixture;
        ScriptedMessageSink sink;
        Pages pages;
        fixture.Project().m_arFloor.append(new CFloor);
        // The floor is unsaved work, so the question comes first and is answered with No. The file
        // dialog is then cancelled, as no path is queued. The No must not have removed the floor
        // by then: the project may be cleared only once there is a file to open.
        sink.answers << MessageSink::No;
        pages.start.OnOpen();
        QCOMPARE(fixture.Project().m_arFloor.size(), 1);
        QVERIFY(pages.host.calls.isEmpty());
    }
};

// The test class is declared in this .cpp, so the code moc makes for its slots has to be included
// after it; without that the class would not link.
QTEST_MAIN(ProjectFileCommandsTest)
#include "tst_ProjectFileCommands.moc"
