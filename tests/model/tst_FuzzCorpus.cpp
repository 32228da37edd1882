// Every input of the fuzz corpora, sound and damaged, through its reader again: the keyed tree
// file's bytes and the project read from a keyed tree.
#include "KeyedTreeImageCheck.h"
#include "ProjectTreeCheck.h"

#include <QDir>
#include <QTest>

namespace {
struct Corpus {
    const char* folder;
    QString (*check)(const QByteArray&);
};
const Corpus kCorpora[] = {{"keyed_tree", CheckKeyedTreeImage}, {"project_file", CheckProjectTree}};
} // namespace

class FuzzCorpusTest : public QObject {
    Q_OBJECT
private slots:
    void corpusInput_data();
    void corpusInput();
};

void FuzzCorpusTest::corpusInput_data()
{
    QTest::addColumn<int>("corpus");
    QTest::addColumn<QString>("path");
    for (int c = 0; c < int(std::size(kCorpora)); ++c) {
        const QDir folder(QStringLiteral(LUMRA_SOURCE_DIR "/fuzz/corpus/") + kCorpora[c].folder);
        const QStringList names = folder.entryList(QDir::Files, QDir::Name);
        QVERIFY2(!names.isEmpty(), kCorpora[c].folder);
        for (const QString& name : names)
            QTest::addRow("%s/%s", kCorpora[c].folder, qPrintable(name)) << c << folder.filePath(name);
    }
}

void FuzzCorpusTest::corpusInput()
{
    QFETCH(int, corpus);
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(kCorpora[corpus].check(file.readAll()), QString());
}

QTEST_GUILESS_MAIN(FuzzCorpusTest)
#include "tst_FuzzCorpus.moc"
