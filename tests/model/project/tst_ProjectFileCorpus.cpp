// Every input of the project reader's fuzz corpus (sound and damaged project trees) read again.
#include "ProjectTreeCheck.h"

#include <QTest>

// Feeds each file of the project_file corpus folder to CheckProjectTree as a test row of its own,
// named after the file; an empty returned string is a pass, and other text shows up in the failure
// message.
class ProjectFileCorpusTest : public QObject {
    Q_OBJECT
private slots:
    void corpusFile_data();
    void corpusFile();
};

void ProjectFileCorpusTest::corpusFile_data()
{
    QTest::addColumn<QString>("path");
    const QDir corpus(LUMRA_SOURCE_DIR "/fuzz/corpus/project_file");
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    // A wrong path lists no files, and this stops the test there.
    QVERIFY(!names.isEmpty());
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << corpus.filePath(name);
}

void ProjectFileCorpusTest::corpusFile()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(CheckProjectTree(file.readAll()), QString());
}

QTEST_GUILESS_MAIN(ProjectFileCorpusTest)
#include "tst_ProjectFileCorpus.moc"
