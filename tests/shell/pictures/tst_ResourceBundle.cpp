/*
 * Checks the bundle that supplies the program's icons and bitmaps by name: what happens when it is
 * missing or damaged, that the listed names give a picture of the right size, and that the stored
 * renderings equal the drawings rendered afresh. A loaded bundle stays in effect for the whole
 * process and Qt Test runs slots in declaration order, so the two failure tests must stay declared
 * ahead of those that load the real bundle. Unknown names and the background bitmaps kept outside
 * the bundle are checked last.
 */
#include "shell/pictures/BitmapFile.h"
#include "shell/pictures/IconScales.h"
#include "shell/pictures/ResourceBundle.h"
#include "support/ScriptedMessageSink.h"

#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

class ResourceBundleTest : public QObject {
    Q_OBJECT
private slots:
    void missingBundleGivesItsMessage();
    void damagedBundleGivesItsMessage();
    void everyNameGivesAPicture_data();
    void everyNameGivesAPicture();
    void bundledRenderingsAreTheDrawingsDrawnNow_data();
    void bundledRenderingsAreTheDrawingsDrawnNow();
    void unknownNamesGiveNothing();
    void backgroundBitmapsBesideTheProgram_data();
    void backgroundBitmapsBesideTheProgram();
};

namespace {
// Compared in full with the message shown, so the two texts have to change together.
const char* kFailure = "Initialize resource file(resoure.dll) failed!";
// The empty suffix stands for the bare name. Eleven suffixes with two words each give 22 rows.
const QStringList kLanguageSuffixes = {"", "_IT", "_R", "_SP", "_GE", "_FR", "_KO", "_TUR", "_PO", "_CN", "_PT"};
}  // namespace

// Runs first, before any bundle is loaded in this process.
void ResourceBundleTest::missingBundleGivesItsMessage()
{
    QTemporaryDir emptyFolder;
    // LoadResourceBundle looks in this folder. The variable outlives the test, so later tests that
    // use it must set it again.
    qputenv("LUMRA_HOME", emptyFolder.path().toUtf8());
    ScriptedMessageSink sink;
    QVERIFY(!LoadResourceBundle());
    QCOMPARE(sink.messages, QStringList(kFailure));
    QCOMPARE(sink.captions, QStringList("Lumra"));
    QVERIFY(!IsResourceBundleLoaded());
    // The program goes on; its pictures are simply missing, with no further message.
    QVERIFY(LoadResourceIcon("ICON_Karvo").isNull());
    // The count below stays at 1 because failed lookups are silent; only the load itself reports.
    QVERIFY(LoadResourceBitmap("IDI_LEDON").isNull());
    QCOMPARE(sink.messages.size(), 1);
}

void ResourceBundleTest::damagedBundleGivesItsMessage()
{
    QTemporaryDir folder;
    QFile file(folder.filePath("Resource.rcc"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a resource bundle at all");
    file.close();
    ScriptedMessageSink sink;
    // Takes the file's path directly, so the folder left in LUMRA_HOME plays no part.
    QVERIFY(!LoadResourceLibrary(folder.filePath("Resource.rcc")));
    QCOMPARE(sink.messages, QStringList(kFailure));
    QVERIFY(LoadResourceIcon("ICON_Karvo").isNull());
}

void ResourceBundleTest::everyNameGivesAPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const char* name : {"ICON_Karvo", "IDI_ICON_NEXT", "IDI_ICON_UP", "IDI_ICON_HELP",
                             "IDI_ICON_REDCIRCLE", "IDI_ICON_BLUECIRCLE", "IDI_LEDON", "IDI_LEDOFF",
                             "IDI_ICON_LANGUAGE"})
        QTest::newRow(name) << QString(name) << QSize(32, 32);
    // Pictures of the report, piping and drawing pages.
    for (const char* name : {"IDI_ICON_PRINT", "IDI_ICON_WORD", "IDI_ICON_EXCEL"})
        QTest::newRow(name) << QString(name) << QSize(32, 32);
    QTest::newRow("IDB_BITMAP_IN") << "IDB_BITMAP_IN" << QSize(80, 36);
    QTest::newRow("IDB_BITMAP_MP2") << "IDB_BITMAP_MP2" << QSize(50, 24);
    QTest::newRow("IDB_BITMAP_MP4") << "IDB_BITMAP_MP4" << QSize(50, 24);
    QTest::newRow("IDB_BITMAP_MS") << "IDB_BITMAP_MS" << QSize(24, 24);
    QTest::newRow("IDB_BITMAP_DOWN1") << "IDB_BITMAP_DOWN1" << QSize(20, 20);
    QTest::newRow("IDB_BITMAP_DOWN2") << "IDB_BITMAP_DOWN2" << QSize(20, 20);
    // Each language has its own picture of these two buttons, and all must share one size.
    for (const QString& suffix : kLanguageSuffixes) {
        for (const char* word : {"IDI_ICON_NEW", "IDI_ICON_OPEN"}) {
            const QString name = QString(word) + suffix;
            QTest::newRow(qPrintable(name)) << name << QSize(160, 44);
        }
    }
}

void ResourceBundleTest::everyNameGivesAPicture()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    ScriptedMessageSink sink;
    // Replaces the empty folder set by missingBundleGivesItsMessage.
    qputenv("LUMRA_HOME", LUMRA_BIN_DIR);
    // Runs again for every row, so loading an already loaded bundle must also succeed without a
    // message.
    QVERIFY(LoadResourceBundle());
    QVERIFY(IsResourceBundleLoaded());
    QCOMPARE(sink.messages, QStringList());

    QCOMPARE(GetResourcePictureSize(name), size);
    const QIcon icon = LoadResourceIcon(name);
    QVERIFY(!icon.isNull());
    // QIcon does not enlarge a pixmap beyond what it holds, so getting the full size back shows
    // the icon has a rendering at least that large.
    QCOMPARE(icon.pixmap(size).size(), size);
    const QImage bitmap = LoadResourceBitmap(name);
    QCOMPARE(bitmap.size(), size);
    // Read once: a drawing painting it in many boxes hands one image to its file.
    QCOMPARE(LoadResourceBitmap(name).cacheKey(), bitmap.cacheKey());
    // Something is drawn: the picture is not empty.
    int opaque = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            opaque += qAlpha(bitmap.pixel(x, y)) > 0;
    // More than a tenth of the pixels must be at least partly opaque: for 32 x 32 that means over
    // 102 of 1024.
    QVERIFY(opaque > bitmap.width() * bitmap.height() / 10);
}

void ResourceBundleTest::bundledRenderingsAreTheDrawingsDrawnNow_data()
{
    // Borrows the rows of the other test, so a name added there is compared with its drawing as
    // well.
    everyNameGivesAPicture_data();
}

void ResourceBundleTest::bundledRenderingsAreTheDrawingsDrawnNow()
{
    // The build renders every picture beside its drawing; start-up takes those pixels, which
    // must be the ones drawing the picture now gives.
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QVERIFY(LoadResourceLibrary(QString(LUMRA_BIN_DIR) + "/Resource.rcc"));
    // Without this check a missing rendering could go unnoticed, as the comparisons below look
    // only at the resulting pixels.
    QVERIFY(QFile::exists(":/lumra-resources/" + name + ".icon"));
    QSvgRenderer drawing(":/lumra-resources/" + name + ".svg");
    QVERIFY(drawing.isValid());
    const QList<QImage> drawn = RenderIconScales(drawing);
    // The first image is at the picture's own size and the second at twice that, for example 32 x
    // 32 and 64 x 64.
    QCOMPARE(drawn.size(), 2);
    const QIcon icon = LoadResourceIcon(name);
    QCOMPARE(icon.pixmap(size).toImage(), drawn[0]);
    QCOMPARE(icon.pixmap(size * 2).toImage(), drawn[1]);
    QCOMPARE(LoadResourceBitmap(name), drawn[0]);
    QCOMPARE(GetResourcePictureSize(name), size);
}

void ResourceBundleTest::unknownNamesGiveNothing()
{
    QVERIFY(LoadResourceLibrary(QString(LUMRA_BIN_DIR) + "/Resource.rcc"));
    QVERIFY(LoadResourceIcon("IDI_NO_SUCH_PICTURE").isNull());
    QVERIFY(LoadResourceBitmap("").isNull());
    // A name must not work as a path that leads out of the pictures' folder.
    QVERIFY(LoadResourceBitmap("../pictures/ICON_Karvo").isNull());
    // The size for an unknown name is zero by zero, which differs from a default QSize of -1 by
    // -1.
    QCOMPARE(GetResourcePictureSize("IDI_NO_SUCH_PICTURE"), QSize(0, 0));
}

void ResourceBundleTest::backgroundBitmapsBesideTheProgram_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("main window") << "setup.bmp";
    QTest::newRow("start page") << "main.bmp";
}

void ResourceBundleTest::backgroundBitmapsBesideTheProgram()
{
    QFETCH(QString, file);
    const QSize size = GetBitmapFileSize(QString(LUMRA_BIN_DIR) + "/" + file);
    // These are separate files beside the program, and each must measure at least 800 x 600. An
    // unreadable file should fail here too, having no such size to report.
    QVERIFY(size.width() >= 800 && size.height() >= 600);
}

QTEST_MAIN(ResourceBundleTest)
#include "tst_ResourceBundle.moc"
