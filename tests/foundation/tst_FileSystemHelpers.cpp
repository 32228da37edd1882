/*
 * Checks the file lookup, which also takes wildcards, and the building of picture paths below the
 * bmp folder of LUMRA_HOME. A picture name that would lead out of that folder gives an empty path.
 */
#include "foundation/FileSystemHelpers.h"

#include <QTest>
#include <QTemporaryDir>

class FileSystemHelpersTest : public QObject {
    Q_OBJECT
private slots:
    void fileExists();
    void bmpFolder();
    void picturesStayInTheirFolder_data();
    void picturesStayInTheirFolder();
};

void FileSystemHelpersTest::fileExists()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath("setup.bmp"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // A folder counts as existing just as a file does.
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
    // The home ends in a slash here and has none in the picture test; both must give a single
    // slash before bmp.
    qputenv("LUMRA_HOME", "/opt/lumra/");
    QCOMPARE(GetBmpFolder(), QString("/opt/lumra/bmp/"));
    qunsetenv("LUMRA_HOME");
}

void FileSystemHelpersTest::picturesStayInTheirFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << "duct.bmp" << "/opt/lumra/bmp/duct.bmp";
    QTest::newRow("sub-folder") << "indoor/duct.bmp" << "/opt/lumra/bmp/indoor/duct.bmp";
    // Two dots are refused only as a whole path part, not inside a name.
    QTest::newRow("dots in a name") << "..duct..bmp" << "/opt/lumra/bmp/..duct..bmp";
    QTest::newRow("empty") << "" << "/opt/lumra/bmp/";
    QTest::newRow("parent") << "../lumra.conf" << "";
    // One step down and two up ends above bmp, although the name does not begin with dots.
    QTest::newRow("parent further down") << "indoor/../../lumra.conf" << "";
    QTest::newRow("absolute") << "/etc/passwd" << "";
    // C file functions would stop at the zero and see duct.bmp, while QString also sees the .txt
    // after it.
    QTest::newRow("zero character") << QString("duct.bmp") + QChar(0) + ".txt" << "";
}

void FileSystemHelpersTest::picturesStayInTheirFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    qputenv("LUMRA_HOME", "/opt/lumra");
    QCOMPARE(GetBmpPath(name), path);
    qunsetenv("LUMRA_HOME");
}

QTEST_GUILESS_MAIN(FileSystemHelpersTest)
#include "tst_FileSystemHelpers.moc"
