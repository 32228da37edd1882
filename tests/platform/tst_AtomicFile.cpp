// A write that fails at any step leaves the older file as it was, no temporary beside it, and
// says why with the system's error number.
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

class TestAtomicFile : public QObject {
    Q_OBJECT
private slots:
    void failures_data();
    void failures();
    void successClearsTheError();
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

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_AtomicFile.moc"
