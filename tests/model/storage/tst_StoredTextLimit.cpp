// The longest text one value of the file holds, counted as the writer stores it.
#include "model/storage/KeyedTreeWriter.h"
#include "model/storage/ParallelRead.h"
#include "model/storage/StoredTextLimit.h"

#include <QTest>
#include <QThread>

class StoredTextLimitTest : public QObject {
    Q_OBJECT
private slots:
    void limit_data();
    void limit();
    void cutTextsOfEveryThreadAreCounted();
};

void StoredTextLimitTest::limit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kept");  // characters left by the cut
    const QChar wide(0x4E2D);       // three UTF-8 bytes
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units, four bytes
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("ASCII at the limit") << QString(16382, 'a') << 16382;
    QTest::newRow("ASCII beyond") << QString(16383, 'a') << 16382;
    QTest::newRow("wide characters at the limit") << QString(10922, wide) << 10922;
    QTest::newRow("wide characters beyond") << QString(10923, wide) << 10922;
    QTest::newRow("a pair not split") << QString(8191, QLatin1Char('a')) + face.repeated(6000) << 16381;
}

void StoredTextLimitTest::limit()
{
    QFETCH(QString, text);
    QFETCH(int, kept);
    const QString cut = CutToStoredText(text);
    QCOMPARE(cut.size(), kept);
    QVERIFY(text.startsWith(cut));
    QCOMPARE(FitsStoredText(text), kept == text.size());
    QVERIFY(FitsStoredText(cut));
    // The writer takes what fits, and refuses one character (one or two units) more.
    CKeyedTreeWriter fits;
    fits.Text(QStringView(cut));
    QVERIFY(!fits.Finish().isEmpty() || cut.isEmpty());
    if (kept < text.size()) {
        CKeyedTreeWriter beyond;
        beyond.Text(QStringView(text).first(kept + (text[kept].isHighSurrogate() ? 2 : 1)));
        QVERIFY(beyond.Finish().isEmpty());
    }
}

// Texts cut on the pool's threads count on the thread that asked for the read, with those it
// had counted before.
void StoredTextLimitTest::cutTextsOfEveryThreadAreCounted()
{
    (void)TakeCutStoredTextCount();
    CountCutStoredText(3);
    ReadInParallel(100, [](int part) {
        QThread::usleep(100);
        CountCutStoredText(part % 3);
    });
    int expected = 3;
    for (int part = 0; part < 100; ++part)
        expected += part % 3;
    QCOMPARE(TakeCutStoredTextCount(), expected);
}

QTEST_GUILESS_MAIN(StoredTextLimitTest)
#include "tst_StoredTextLimit.moc"
