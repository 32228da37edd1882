// A write that fails at any step leaves the older file as it was, no temporary beside it, and
// says why with the system's error number, whether its bytes come whole or in pieces.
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
    void piecesJoined();
    void uncommittedPiecesLeaveTheOldFile();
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
    for (const bool pieces : {false, true}) {
        int failure = -1;
        if (pieces) {
            CAtomicFileWriter file(folder.filePath(target));
            file.Write("ne");
            file.Write("w");
            QVERIFY(!file.Commit(&failure));
        } else {
            QVERIFY(!WriteFileAtomically(folder.filePath(target), "new", &failure));
        }
        QCOMPARE(failure, error);
        QCOMPARE(ReadBytes(folder.filePath(QStringLiteral("old.htm"))), QByteArray("old"));
        QCOMPARE(Entries(folder), QStringList({QStringLiteral("folder"), QStringLiteral("old.htm")}));
    }
}

void TestAtomicFile::successClearsTheError()
{
    QTemporaryDir folder;
    int failure = -1;
    QVERIFY(WriteFileAtomically(folder.filePath(QStringLiteral("new.htm")), "new", &failure));
    QCOMPARE(failure, 0);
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
    int failure = -1;
    QVERIFY(file.Commit(&failure));
    QCOMPARE(failure, 0);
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

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_AtomicFile.moc"
