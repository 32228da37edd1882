// A write that fails at any step leaves the older file as it was, no temporary beside it, and
// says why with the system's error number, whether its bytes come whole or in pieces; one that
// succeeds leaves every byte, however many. The folder is synced after the rename: a failed folder
// sync leaves the new file in place, told apart from a write that never replaced the old file.
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>

namespace {
QByteArray Bytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xFF);
    return bytes;
}
} // namespace

class TestAtomicFile : public QObject {
    Q_OBJECT
private slots:
    void failures_data();
    void failures();
    void folderSyncedAfterTheRename_data();
    void folderSyncedAfterTheRename();
    void successClearsTheError();
    void piecesJoined();
    void uncommittedPiecesLeaveTheOldFile();
    void everyByteWritten_data();
    void everyByteWritten();
    void failureAfterTheFirstMegabyte();
};

namespace {
// The folder's entries, hidden ones included.
QStringList Entries(const QTemporaryDir& folder)
{
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}
} // namespace

void TestAtomicFile::failures_data()
{
    QTest::addColumn<QString>("target");  // below the test's folder
    QTest::addColumn<int>("syncError");   // the sync step fails with it; 0: it succeeds
    QTest::addColumn<bool>("takesNothing"); // the write takes no byte and names no error
    QTest::addColumn<int>("error");
    // The last bytes that do not reach the disk: QSaveFile alone reports such a write written.
    QTest::newRow("full disk") << "old.htm" << ENOSPC << false << ENOSPC;
    QTest::newRow("failing disk") << "old.htm" << EIO << false << EIO;
    QTest::newRow("missing folder") << "missing/new.htm" << 0 << false << ENOENT;
    QTest::newRow("a file as the folder") << "old.htm/new.htm" << 0 << false << ENOTDIR;
    QTest::newRow("a folder of that name") << "folder" << 0 << false << EISDIR;
    QTest::newRow("write takes nothing") << "old.htm" << 0 << true << kNothingWrittenError;
}

void TestAtomicFile::failures()
{
    QFETCH(QString, target);
    QFETCH(int, syncError);
    QFETCH(bool, takesNothing);
    QFETCH(int, error);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    QVERIFY(WriteFileAtomically(folder.filePath(QStringLiteral("old.htm")), "old"));
    const FileSyncStep normal = SetFileSyncStep([syncError](int) {
        if (syncError == 0)
            return true;
        errno = syncError;
        return false;
    });
    const FileWriteStep normalWrite = SetFileWriteStep([takesNothing](QIODevice& file, const char* bytes, qint64 size) {
        errno = 0;
        return takesNothing ? 0 : file.write(bytes, size);
    });
    auto restore = qScopeGuard([&] {
        SetFileSyncStep(normal);
        SetFileWriteStep(normalWrite);
    });
    for (const bool pieces : {false, true}) {
        FileWriteOutcome outcome;
        outcome.state = FileWriteOutcome::Written;
        if (pieces) {
            CAtomicFileWriter file(folder.filePath(target));
            file.Write("ne");
            file.Write("w");
            QVERIFY(!file.Commit(&outcome));
        } else {
            QVERIFY(!WriteFileAtomically(folder.filePath(target), "new", &outcome));
        }
        QCOMPARE(outcome.state, FileWriteOutcome::NotWritten);
        QCOMPARE(outcome.error, error);
        QCOMPARE(ReadBytes(folder.filePath(QStringLiteral("old.htm"))), QByteArray("old"));
        QCOMPARE(Entries(folder), QStringList({QStringLiteral("folder"), QStringLiteral("old.htm")}));
    }
}

void TestAtomicFile::folderSyncedAfterTheRename_data()
{
    QTest::addColumn<int>("syncError");  // the folder's sync fails with it; 0: it succeeds
    QTest::addColumn<bool>("older");     // a file stands at the path before each write
    QTest::addColumn<int>("state");      // FileWriteOutcome::State
    QTest::addColumn<int>("error");
    constexpr int written = FileWriteOutcome::Written;
    constexpr int notMadePermanent = FileWriteOutcome::NotMadePermanent;
    QTest::newRow("synced, over an older file") << 0 << true << written << 0;
    QTest::newRow("synced, a new file") << 0 << false << written << 0;
    // The new file is in place, but a power loss may still bring back the old entry.
    QTest::newRow("failing disk, over an older file") << EIO << true << notMadePermanent << EIO;
    QTest::newRow("failing disk, a new file") << EIO << false << notMadePermanent << EIO;
    QTest::newRow("full disk, over an older file") << ENOSPC << true << notMadePermanent << ENOSPC;
    // A file system that cannot sync folders at all keeps its saves.
    QTest::newRow("folders not synced there") << EINVAL << true << written << 0;
    QTest::newRow("folders not synced there, told as read-only") << EROFS << true << written << 0;
    // ENOTSUP and EOPNOTSUPP are one number on Linux.
    QTest::newRow("no folder sync on that file system") << EOPNOTSUPP << false << written << 0;
    QTest::newRow("no fsync on that file system") << ENOSYS << true << written << 0;
}

void TestAtomicFile::folderSyncedAfterTheRename()
{
    QFETCH(int, syncError);
    QFETCH(bool, older);
    QFETCH(int, state);
    QFETCH(int, error);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("old.htm"));
    struct stat expected {};
    QCOMPARE(stat(QFile::encodeName(folder.path()).constData(), &expected), 0);
    QList<bool> syncedTheFolder;
    QList<QByteArray> heldWhenSynced;
    const FileSyncStep normal = SetFolderSyncStep([&](int descriptor) {
        struct stat synced {};
        syncedTheFolder << (fstat(descriptor, &synced) == 0 && synced.st_ino == expected.st_ino
                            && synced.st_dev == expected.st_dev);
        heldWhenSynced << ReadBytes(path);
        errno = syncError;
        return syncError == 0;
    });
    auto restore = qScopeGuard([&] { SetFolderSyncStep(normal); });
    for (const bool pieces : {false, true}) {
        QFile::remove(path);
        if (older) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
        const QByteArray bytes = pieces ? "pieces" : "whole";
        FileWriteOutcome outcome;
        outcome.error = -1;
        // In place either way: the new file is at the path.
        if (pieces) {
            CAtomicFileWriter file(path);
            file.Write(bytes);
            QVERIFY(file.Commit(&outcome));
        } else {
            QVERIFY(WriteFileAtomically(path, bytes, &outcome));
        }
        QCOMPARE(int(outcome.state), state);
        QCOMPARE(outcome.error, error);
        QCOMPARE(outcome.replaced, older);
        QCOMPARE(ReadBytes(path), bytes);
        QCOMPARE(Entries(folder), QStringList{QStringLiteral("old.htm")});
    }
    QCOMPARE(syncedTheFolder, QList<bool>({true, true}));
    QCOMPARE(heldWhenSynced, QList<QByteArray>({"whole", "pieces"}));
}

void TestAtomicFile::successClearsTheError()
{
    QTemporaryDir folder;
    FileWriteOutcome outcome;
    outcome.error = -1;
    QVERIFY(WriteFileAtomically(folder.filePath(QStringLiteral("new.htm")), "new", &outcome));
    QCOMPARE(outcome.state, FileWriteOutcome::Written);
    QCOMPARE(outcome.error, 0);
}

void TestAtomicFile::piecesJoined()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("new.htm"));
    QVERIFY(WriteFileAtomically(path, "old"));
    CAtomicFileWriter file(path);
    // Larger than any buffer on the way, between two small pieces.
    const QByteArray middle(300 * 1024, 'm');
    file.Write("<");
    file.Write(middle);
    file.Write(QByteArray());
    file.Write(">");
    FileWriteOutcome outcome;
    outcome.error = -1;
    QVERIFY(file.Commit(&outcome));
    QCOMPARE(outcome.error, 0);
    QCOMPARE(ReadBytes(path), "<" + middle + ">");
    QCOMPARE(Entries(folder), QStringList{QStringLiteral("new.htm")});
}

void TestAtomicFile::uncommittedPiecesLeaveTheOldFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("old.htm"));
    QVERIFY(WriteFileAtomically(path, "old"));
    {
        CAtomicFileWriter file(path);
        file.Write("new");
    }
    QCOMPARE(ReadBytes(path), QByteArray("old"));
    QCOMPARE(Entries(folder), QStringList{QStringLiteral("old.htm")});
}

void TestAtomicFile::everyByteWritten_data()
{
    QTest::addColumn<qsizetype>("size");
    constexpr qsizetype megabyte = 1 << 20;
    QTest::newRow("nothing") << qsizetype(0);
    QTest::newRow("a few bytes") << qsizetype(3);
    QTest::newRow("a megabyte") << megabyte;
    QTest::newRow("a byte past a megabyte") << megabyte + 1;
    QTest::newRow("a picture's megabytes") << qsizetype(2330214);
}

void TestAtomicFile::everyByteWritten()
{
    QFETCH(qsizetype, size);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("new.bmp"));
    QVERIFY(WriteFileAtomically(path, "an older and longer file"));
    const QByteArray bytes = Bytes(size);
    QVERIFY(WriteFileAtomically(path, bytes));
    QVERIFY(ReadBytes(path) == bytes);
}

void TestAtomicFile::failureAfterTheFirstMegabyte()
{
    // A file size limit lets the first megabyte through and stops a later one (EFBIG, the signal
    // ignored).
    rlimit limit{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit normal = limit;
    limit.rlim_cur = 3 << 19;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    auto restore = qScopeGuard([&] {
        setrlimit(RLIMIT_FSIZE, &normal);
        std::signal(SIGXFSZ, previous);
    });
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("old.bmp"));
    QVERIFY(WriteFileAtomically(path, "old"));
    FileWriteOutcome outcome;
    QVERIFY(!WriteFileAtomically(path, Bytes(3 << 20), &outcome));
    QCOMPARE(outcome.error, EFBIG);
    QCOMPARE(ReadBytes(path), QByteArray("old"));
    QCOMPARE(Entries(folder), QStringList{QStringLiteral("old.bmp")});
}

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_AtomicFile.moc"
