// A write that fails at any step leaves the older file as it was, no temporary beside it, and
// says why with the system's error number; one that succeeds leaves every byte, however many.
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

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
    void successClearsTheError();
    void everyByteWritten_data();
    void everyByteWritten();
    void failureAfterTheFirstMegabyte();
};

void TestAtomicFile::failures_data()
{
    QTest::addColumn<QString>("target");  // below the test's folder
    QTest::addColumn<int>("syncError");   // the sync step fails with it; 0: it succeeds
    QTest::addColumn<int>("error");
    // The last bytes that do not reach the disk: QSaveFile alone reports such a write written.
    QTest::newRow("full disk") << "old.htm" << ENOSPC << ENOSPC;
    QTest::newRow("failing disk") << "old.htm" << EIO << EIO;
    QTest::newRow("missing folder") << "missing/new.htm" << 0 << ENOENT;
    QTest::newRow("a file as the folder") << "old.htm/new.htm" << 0 << ENOTDIR;
    QTest::newRow("a folder of that name") << "folder" << 0 << EISDIR;
}

void TestAtomicFile::failures()
{
    QFETCH(QString, target);
    QFETCH(int, syncError);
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
    auto restore = qScopeGuard([&] { SetFileSyncStep(normal); });
    int failure = -1;
    QVERIFY(!WriteFileAtomically(folder.filePath(target), "new", &failure));
    QCOMPARE(failure, error);
    QFile old(folder.filePath(QStringLiteral("old.htm")));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("folder"), QStringLiteral("old.htm")}));
}

void TestAtomicFile::successClearsTheError()
{
    QTemporaryDir folder;
    int failure = -1;
    QVERIFY(WriteFileAtomically(folder.filePath(QStringLiteral("new.htm")), "new", &failure));
    QCOMPARE(failure, 0);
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
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll() == bytes);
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
    int failure = -1;
    QVERIFY(!WriteFileAtomically(path, Bytes(3 << 20), &failure));
    QCOMPARE(failure, EFBIG);
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("old.bmp")}));
}

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_AtomicFile.moc"
