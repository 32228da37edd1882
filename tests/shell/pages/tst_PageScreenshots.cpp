// Pictures of the start page and the project page in English and German, kept under the build
// tree (artefacts/pages) for a look by eye; the test checks only that they were drawn.
#include "support/window/PagesFixture.h"

#include "shell/pages/ProjectSetDlg.h"
#include "shell/pages/OpenDialog.h"
#include "shell/pictures/ResourceBundle.h"

#include <QDir>

class PageScreenshotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { LoadResourceLibrary(QStringLiteral(LUMRA_BIN_DIR "/Resource.rcc")); }

    void pages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("German") << "German";
    }
    void pages()
    {
        QFETCH(QString, language);
        PagesFixture fixture(language);
        QFile::copy(QStringLiteral(LUMRA_BIN_DIR "/main.bmp"), fixture.FilePath(QStringLiteral("main.bmp")));
        const QString folder = QStringLiteral(LUMRA_BIN_DIR "/../artefacts/pages");
        QVERIFY(QDir().mkpath(folder));
        RecordingHost host;
        CProjectSetDlg project(host);
        project.resize(900, 680);
        COpenDialog start(host, project);
        start.resize(start.size().expandedTo(QSize(800, 600)));
        const QImage startImage = start.grab().toImage();
        const QImage projectImage = project.grab().toImage();
        QVERIFY(!startImage.isNull() && !projectImage.isNull());
        QVERIFY(startImage.save(folder + QStringLiteral("/start_") + language + QStringLiteral(".png")));
        QVERIFY(projectImage.save(folder + QStringLiteral("/project_") + language + QStringLiteral(".png")));
    }
};

QTEST_MAIN(PageScreenshotsTest)
#include "tst_PageScreenshots.moc"
