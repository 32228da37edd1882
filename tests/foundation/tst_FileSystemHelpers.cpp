#include "foundation/FileSystemHelpers.h"

#include <QtTest>
#include <QTemporaryDir>

class FileSystemHelpersTest : public QObject {
    Q_OBJECT
private slots:
    void fileExists();
    void bmpFolder();
};

void FileSystemHelpersTest::fileExists()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath("setup.bmp"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QDir(dir.path()).mkdir("result"));

    QVERIFY(FileExists(dir.filePath("setup.bmp")));
    QVERIFY(FileExists(dir.filePath("result")));
    QVERIFY(FileExists(dir.filePath("*.bmp")));
    QVERIFY(FileExists(dir.filePath("set?p.bmp")));
    QVERIFY(!FileExists(dir.filePath("*.emf")));
    QVERIFY(!FileExists(dir.filePath("main.bmp")));
    QVERIFY(!FileExists(dir.filePath("missing/*.bmp")));
    QVERIFY(!FileExists(QString()));
}

void FileSystemHelpersTest::bmpFolder()
{
    qputenv("LUMRA_HOME", "/opt/lumra/");
    QCOMPARE(GetBmpFolder(), QString("/opt/lumra/bmp/"));
    qunsetenv("LUMRA_HOME");
}

QTEST_GUILESS_MAIN(FileSystemHelpersTest)
#include "tst_FileSystemHelpers.moc"
