// Every file of the fuzz corpus (damaged and sound keyed tree files) through the reader again.
#include "KeyedTreeImageCheck.h"

#include <QTest>

// Turns each file of the corpus directory into a test row of its own, which passes when
// CheckKeyedTreeImage returns an empty text for the file's bytes.
class KeyedTreeFileCorpusTest : public QObject {
    Q_OBJECT
private slots:
    void corpusFile_data();
    void corpusFile();
};

void KeyedTreeFileCorpusTest::corpusFile_data()
{
    QTest::addColumn<QString>("path");
    const QDir corpus(LUMRA_SOURCE_DIR "/fuzz/corpus/keyed_tree");
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    // A missing or empty directory would give no rows, so it fails here.
    QVERIFY(!names.isEmpty());
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << corpus.filePath(name);
}

void KeyedTreeFileCorpusTest::corpusFile()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(CheckKeyedTreeImage(file.readAll()), QString());
}

QTEST_GUILESS_MAIN(KeyedTreeFileCorpusTest)
#include "tst_KeyedTreeFileCorpus.moc"
