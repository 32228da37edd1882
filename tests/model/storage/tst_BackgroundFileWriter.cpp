// Files written on a worker thread (or at once where no thread can be had): the result comes back
// once, on the writer's thread, and the writes keep their order.
#include "model/storage/BackgroundFileWriter.h"

#include "support/NoNewThreads.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>

namespace {
// A file that cannot be opened reads as empty, which is what the failed write is compared with.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class BackgroundFileWriterTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void resultComesBackOnTheWritersThread_data();
    void resultComesBackOnTheWritersThread();
    void secondWriteWaitsForTheFirst();
    void waitHandsTheResultOnOnce();
    void goneWriterFinishesTheFileAndDropsTheResult();
    void writtenAtOnceWithoutAThread();

private:
    // Replaced before every test and every data row, so no file from an earlier run can be
    // mistaken for a new one.
    QScopedPointer<QTemporaryDir> m_dir;
};

void BackgroundFileWriterTest::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void BackgroundFileWriterTest::resultComesBackOnTheWritersThread_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("written");
    QTest::newRow("written") << "a.csp" << true;
    // The writer does not create the missing folder; the failure arrives through the same callback
    // as a success.
    QTest::newRow("folder missing") << "missing/a.csp" << false;
}

void BackgroundFileWriterTest::resultComesBackOnTheWritersThread()
{
    QFETCH(QString, file);
    QFETCH(bool, written);
    const QString path = m_dir->filePath(file);
    CBackgroundFileWriter writer;
    QList<bool> results;
    QThread* thread = nullptr;
    writer.Write(path, QByteArray(300000, 'x'), [&](bool ok) {
        results << ok;
        thread = QThread::currentThread();
    });
    // The result is delivered through the event loop, which this macro keeps running until it
    // arrives or the time is up.
    QTRY_COMPARE(results.size(), 1);
    QVERIFY(!writer.IsWriting());
    QCOMPARE(results.first(), written);
    QCOMPARE(thread, QThread::currentThread());
    QCOMPARE(ReadAll(path), written ? QByteArray(300000, 'x') : QByteArray());
}

void BackgroundFileWriterTest::secondWriteWaitsForTheFirst()
{
    const QString path = m_dir->filePath("p.csp");
    CBackgroundFileWriter writer;
    QStringList events;
    writer.Write(path, QByteArray(2000000, '1'), [&](bool ok) { events << QStringLiteral("first %1").arg(ok); });
    writer.Write(path, "second", [&](bool ok) { events << QStringLiteral("second %1").arg(ok); });
    // The second write began only after the first had ended and handed on its result.
    QCOMPARE(events, QStringList{"first 1"});
    writer.Wait();
    // Lets any leftover event from the worker arrive, so that a result delivered twice would show
    // in the list.
    QCoreApplication::processEvents();
    QCOMPARE(events, (QStringList{"first 1", "second 1"}));
    QCOMPARE(ReadAll(path), QByteArray("second"));
    // Nothing but the target file may remain in the folder after the two writes.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"p.csp"});
}

void BackgroundFileWriterTest::waitHandsTheResultOnOnce()
{
    CBackgroundFileWriter writer;
    int calls = 0;
    writer.Write(m_dir->filePath("p.csp"), "bytes", [&](bool) { ++calls; });
    // Wait hands the result on itself, before it returns and without the event loop.
    writer.Wait();
    QCOMPARE(calls, 1);
    QVERIFY(!writer.IsWriting());
    // The worker's note that it has ended finds nothing more to hand on.
    QCoreApplication::processEvents();
    writer.Wait();
    QCOMPARE(calls, 1);
}

void BackgroundFileWriterTest::goneWriterFinishesTheFileAndDropsTheResult()
{
    const QString path = m_dir->filePath("p.csp");
    int calls = 0;
    {
        CBackgroundFileWriter writer;
        writer.Write(path, QByteArray(1000000, 'z'), [&](bool) { ++calls; });
    }
    // The file is read right after the writer is gone, so its destructor has to wait until the
    // bytes are written.
    QCOMPARE(ReadAll(path), QByteArray(1000000, 'z'));
    QCoreApplication::processEvents();
    QCOMPARE(calls, 0);
}

void BackgroundFileWriterTest::writtenAtOnceWithoutAThread()
{
    const QString path = m_dir->filePath("a.csp");
    CBackgroundFileWriter writer;
    QList<bool> results;
    {
        NoNewThreads noThreads;
        // Makes sure threads really are refused; otherwise the ordinary path would run and the
        // test would prove nothing.
        QVERIFY(noThreads.Refused());
        writer.Write(path, QByteArray(300000, 'x'), [&](bool ok) { results << ok; });
    }
    // Without a thread the bytes are written inside Write, so the file is complete as soon as the
    // call returns.
    QCOMPARE(ReadAll(path), QByteArray(300000, 'x'));
    // The result still comes back from the event loop, as a thread's would.
    QVERIFY(results.isEmpty());
    QTRY_COMPARE(results, QList<bool>{true});
    QVERIFY(!writer.IsWriting());
}

// The application object made here supplies the event loop that the results are delivered through.
QTEST_GUILESS_MAIN(BackgroundFileWriterTest)
#include "tst_BackgroundFileWriter.moc"
