// A save cut off half-way (process killed, disk full, write refused) leaves the old file as it was.
#include "model/storage/BackgroundFileWriter.h"
#include "model/storage/FileBytes.h"
#include "model/storage/KeyedTreeFile.h"

#include <QProcess>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// About 250 kB once saved.
void FillLarge(CIDPEx& store)
{
    for (int i = 0; i < 2000; ++i)
        store.SetString(QString("RowListContent\\Row%1\\m_szRoomName").arg(i), QString(50, QChar('a' + i % 26)));
}

// Saves a large tree in a child process whose files may not grow past 4 kB. With the signal left
// at its default the kernel kills the child in the middle of the write; ignored, the write fails.
// Returns the child's wait status.
// On a worker thread the write is the background writer's, as the timed save does it.
int SaveInLimitedChild(const QString& path, bool ignoreSignal, bool onWorkerThread = false)
{
    const pid_t child = fork();
    if (child == 0) {
        CIDPEx store;
        FillLarge(store);
        QByteArray bytes;
        store.Node()->SaveBytes(bytes);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        if (ignoreSignal)
            std::signal(SIGXFSZ, SIG_IGN);
        if (!onWorkerThread)
            _exit(store.Save(path) == 1 ? 1 : 0);
        bool written = false;
        CBackgroundFileWriter writer;
        writer.Write(path, bytes, [&](bool ok) { written = ok; });
        writer.Wait();
        _exit(written ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

} // namespace

class KeyedTreeFileInterruptedSaveTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void killedHalfWay();
    void killedHalfWayOnWorkerThread();
    void writeRefused();
    void writeRefusedOnWorkerThread();
    void fileSystemFull();
    void staleTemporariesGoAtNextSave();
    void failedSyncIsAFailedSave_data();
    void failedSyncIsAFailedSave();

private:
    void WriteOldFile(const QString& path);
    void VerifyOldFile(const QString& path);

    QScopedPointer<QTemporaryDir> m_dir;
    CIDPEx m_old;
    QByteArray m_oldBytes;
};

void KeyedTreeFileInterruptedSaveTest::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void KeyedTreeFileInterruptedSaveTest::WriteOldFile(const QString& path)
{
    m_old.SetString("VER", "old");
    m_old.SetPoint("m_LeftPt", 3, 4);
    QCOMPARE(m_old.Save(path), 1);
    m_oldBytes = ReadAll(path);
}

void KeyedTreeFileInterruptedSaveTest::VerifyOldFile(const QString& path)
{
    QCOMPARE(ReadAll(path), m_oldBytes);
    CIDPEx loaded;
    QCOMPARE(loaded.Load(path), 1);
    QVERIFY(*loaded.Node() == *m_old.Node());
}

void KeyedTreeFileInterruptedSaveTest::killedHalfWay()
{
    const QString path = m_dir->filePath("project.csp");
    WriteOldFile(path);
    const int status = SaveInLimitedChild(path, false);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGXFSZ);
    VerifyOldFile(path);
}

void KeyedTreeFileInterruptedSaveTest::writeRefused()
{
    const QString path = m_dir->filePath("project.csp");
    WriteOldFile(path);
    const int status = SaveInLimitedChild(path, true);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0); // Save gave 0
    VerifyOldFile(path);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"project.csp"});
}

void KeyedTreeFileInterruptedSaveTest::killedHalfWayOnWorkerThread()
{
    const QString path = m_dir->filePath("project.csp");
    WriteOldFile(path);
    const int status = SaveInLimitedChild(path, false, true);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGXFSZ);
    VerifyOldFile(path);
}

void KeyedTreeFileInterruptedSaveTest::writeRefusedOnWorkerThread()
{
    const QString path = m_dir->filePath("project.csp");
    WriteOldFile(path);
    const int status = SaveInLimitedChild(path, true, true);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0); // the writer gave false
    VerifyOldFile(path);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"project.csp"});
}

void KeyedTreeFileInterruptedSaveTest::fileSystemFull()
{
    const QString mountPoint = m_dir->filePath("small");
    QVERIFY(QDir().mkpath(mountPoint));
    if (geteuid() != 0 || QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", mountPoint}) != 0)
        QSKIP("cannot mount a small file system here");
    auto unmount = qScopeGuard([&] { QProcess::execute("umount", {mountPoint}); });

    const QString path = mountPoint + "/project.csp";
    WriteOldFile(path);
    CIDPEx large;
    FillLarge(large);
    QCOMPARE(large.Save(path), 0);
    VerifyOldFile(path);
    QCOMPARE(QDir(mountPoint).entryList(QDir::Files), QStringList{"project.csp"});
}

void KeyedTreeFileInterruptedSaveTest::staleTemporariesGoAtNextSave()
{
    const QString path = m_dir->filePath("project.csp");
    WriteOldFile(path);
    const QDateTime past = QDateTime::currentDateTime().addSecs(-600);
    auto leave = [&](const QString& name, const QByteArray& bytes) {
        QFile file(m_dir->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(past, QFileDevice::FileModificationTime));
    };
    // Left by saves killed between writing and renaming: six random letters, of one case or both.
    for (const char* name : {"project.csp.FujSaW", "project.csp.nJVTmM", "project.csp.ABCDEF", "project.csp.qwerty",
                             "project.csp.Qwerty"})
        leave(name, m_oldBytes);
    // Not ours to remove: another project's, files a person named, one that is not a project.
    const QStringList kept = {"other.csp.AbCdEf", "project.csp", "project.csp.BACKUP", "project.csp.Backup",
                              "project.csp.QwErTy", "project.csp.backup", "project.csp.old"};
    for (const QString& name : kept)
        if (name != "project.csp")
            leave(name, name == "project.csp.QwErTy" ? QByteArray(100, 'x') : m_oldBytes);
    QVERIFY(QFile::link(path, m_dir->filePath("project.csp.LnKabc")));

    CIDPEx store;
    store.SetString("VER", "new");
    QCOMPARE(store.Save(path), 1);
    QStringList expected = kept;
    expected << "project.csp.LnKabc";
    expected.sort();
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::System, QDir::Name), expected);
}

void KeyedTreeFileInterruptedSaveTest::failedSyncIsAFailedSave_data()
{
    QTest::addColumn<bool>("onWorkerThread");
    QTest::newRow("save") << false;
    QTest::newRow("background writer") << true;
}

void KeyedTreeFileInterruptedSaveTest::failedSyncIsAFailedSave()
{
    QFETCH(bool, onWorkerThread);
    const QString path = m_dir->filePath("project.csp");
    WriteOldFile(path);
    // A disk that cannot take the bytes: the sync fails as fdatasync does with EIO.
    int syncs = 0;
    const FileSyncStep normal = SetFileSyncStep([&syncs](int) {
        ++syncs;
        errno = EIO;
        return false;
    });
    auto restore = qScopeGuard([&] { SetFileSyncStep(normal); });
    CIDPEx store;
    store.SetString("VER", "new");
    bool written = true;
    if (onWorkerThread) {
        QByteArray bytes;
        store.Node()->SaveBytes(bytes);
        CBackgroundFileWriter writer;
        writer.Write(path, bytes, [&](bool ok) { written = ok; });
        writer.Wait();
    } else {
        written = store.Save(path) == 1;
    }
    QVERIFY(!written);
    QCOMPARE(syncs, 1);
    VerifyOldFile(path);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"project.csp"});
    // The same save on a sound disk goes through.
    SetFileSyncStep(normal);
    QCOMPARE(store.Save(path), 1);
}

QTEST_GUILESS_MAIN(KeyedTreeFileInterruptedSaveTest)
#include "tst_KeyedTreeFileInterruptedSave.moc"
