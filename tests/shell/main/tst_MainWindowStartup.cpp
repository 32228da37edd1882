// Start-up and teardown of the main window against fixture program folders.
#include "support/window/MainWindowFixture.h"

#include "foundation/Language.h"
#include "platform/AtomicFile.h"
#include "shell/main/SettingsFile.h"
#include "shell/pages/OpenDialog.h"
#include "shell/steps/StepPage.h"
#include "shell/steps/SubStepBar.h"
#include "support/FixtureDatabase.h"
#include "support/ScriptedMessageSink.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QDir>
#include <QTest>

#include "model/storage/KeyedTreeFile.h"

namespace {
// Writes a small Product.db into the folder: three texts in English and Russian, and one index
// row. It has to run before OnInitDialog, which returns false when the file is absent.
void CreateCatalogue(const ProgramFolder& folder)
{
    CreateFixtureDatabase(folder.filePath("Product.db"), {
        "CREATE TABLE \"_TRANSLATE\" (\"ID\" INTEGER PRIMARY KEY, \"English\" TEXT, \"Russian\" TEXT)",
        "INSERT INTO \"_TRANSLATE\" (\"English\", \"Russian\") VALUES "
        "('Lumra System Selection Software', 'Lumra Программа подбора систем'), "
        "('NEXT', 'ДАЛЕЕ'), ('IU Selection', 'Подбор внутренних блоков')",
        "CREATE TABLE \"_INDEX\" (\"_TableName\" TEXT, \"_INOROUT\" TEXT, \"_STYLE\" TEXT)",
        "INSERT INTO \"_INDEX\" VALUES ('ODU', 'OUT', 'VRF')",
    });
}

// No test puts a resource bundle in its folder, so OnInitDialog reports this with or without a
// catalogue. The whole text is compared, spelling included.
const QString kBundleMessage = QStringLiteral("Initialize resource file(resoure.dll) failed!");
} // namespace

// A bare CHexlonDlg taken through OnInitDialog runs the real start, while MainWindow needs no
// catalogue and serves the settings tests. The folder and the sink are declared before the window,
// so the window is destroyed while both still exist.
class MainWindowStartupTest : public QObject {
    Q_OBJECT
private slots:
    void missingCatalogueEndsBeforeAnyWindow();
    void startsOnTheStartPage();
    void catalogueTextsAreNeverMarkup();
    void settingsRoundTrip();
    void unchangedSettingsAreNotWrittenAgain_data();
    void unchangedSettingsAreNotWrittenAgain();
    void senselessIntervalKeepsItsDefault_data();
    void senselessIntervalKeepsItsDefault();
    void languageFromSettingsCaptionsEverything();
    void teardownEmptiesResultPictures();
};

void MainWindowStartupTest::missingCatalogueEndsBeforeAnyWindow()
{
    ProgramFolder folder;
    ScriptedMessageSink sink;
    {
        // The inner scope destroys the dialog before the messages are compared, so the list covers
        // its teardown too: a start that failed must report nothing more when it is taken down.
        CHexlonDlg dlg;
        QVERIFY(!dlg.OnInitDialog());
        QVERIFY(!dlg.isVisible());
        QVERIFY(dlg.Page(Step::Project) == nullptr);
        QVERIFY(dlg.Page(Step::Start) == nullptr);
    }
    // Not translated: the translations live in the catalogue that failed.
    QCOMPARE(sink.messages, (QStringList{kBundleMessage, "The catalogue cannot be opened:\n" + folder.filePath("Product.db")
                                                             + "\nThe file does not exist.\nInstall Lumra again to restore its catalogue."}));
    QVERIFY(GetLanguageObject() == nullptr);
}

void MainWindowStartupTest::startsOnTheStartPage()
{
    ProgramFolder folder;
    CreateCatalogue(folder);
    ScriptedMessageSink sink;
    CHexlonDlg dlg;
    QVERIFY(dlg.OnInitDialog());
    // No resource bundle in the folder: its message, and the program goes on.
    QCOMPARE(sink.messages, QStringList{kBundleMessage});
    QCOMPARE(int(dlg.CurrentStep()), 0);
    QVERIFY(dlg.Page(Step::Start)->IsPageVisible());
    QCOMPARE(dlg.Page(Step::Start)->geometry(), dlg.rect());
    for (CStepPage* page : {dlg.Page(Step::PipingDrawing), dlg.Page(Step::Load), dlg.Page(Step::Selection), dlg.Page(Step::Grouping),
                            dlg.Page(Step::OutdoorUnits), dlg.Page(Step::Project), dlg.Page(Step::Result),
                            dlg.Page(Step::Wiring), dlg.Page(Step::Controllers), dlg.Page(Step::End)}) {
        QVERIFY(page);
        QVERIFY(!page->IsPageVisible());
        QVERIFY(page->isHidden());
    }
    // isHidden reports the widget's own state; isVisible would also be false for a child of a
    // window not yet shown and prove nothing. The null test comes first so that a missing bar
    // fails the check instead of crashing it.
    for (QWidget* bar : std::initializer_list<QWidget*>{dlg.Bar(Step::Selection), dlg.Bar(Step::Controllers),
                                                        dlg.Bar(Step::Load), dlg.Bar(Step::Project),
                                                        dlg.Bar(Step::PipingDrawing)})
        QVERIFY(bar && bar->isHidden());
    for (int id : {1013, 1018, 1014, 1015, 1019, 1017, 1024, 1038, 1053, 1054, 1016, 1023, 1032})
        QVERIFY(dlg.Button(id)->isHidden());
    QCOMPARE(dlg.windowTitle(), QString("Lumra System Selection Software 1.0"));
    QCOMPARE(GetLanguageObject()->m_szLanguage, QString("English"));
    QCOMPARE(dlg.SaveStyle(), 1);
    QCOMPARE(dlg.SaveMinutes(), 1.0);
    QCOMPARE(dlg.TimedSave(), 0);
    // The timer ticks every 60000 ms, one minute, and runs although timed saving is off: a tick
    // only gives OnTimer the chance to save. findChild returns a single match, so a second QTimer
    // in the dialog could make these two lines test the wrong one.
    QCOMPARE(dlg.findChild<QTimer*>()->interval(), 60000);
    QVERIFY(dlg.findChild<QTimer*>()->isActive());
}

// A QLabel defaults to Qt::AutoText, which renders text that looks like HTML as rich text.
// Catalogue texts are data, so a label that shows one must be set to Qt::PlainText.
void MainWindowStartupTest::catalogueTextsAreNeverMarkup()
{
    ProgramFolder folder;
    CreateCatalogue(folder);
    ScriptedMessageSink sink;
    CHexlonDlg dlg;
    QVERIFY(dlg.OnInitDialog());
    // The project page's captions too, made when first asked for.
    QVERIFY(dlg.ProjectPage());
    const QList<QLabel*> labels = dlg.findChildren<QLabel*>();
    // Guards against an empty search: with no labels the loop would pass without checking
    // anything.
    QVERIFY(labels.size() > 10);
    for (const QLabel* label : labels)
        QVERIFY2(label->text().isEmpty() || label->textFormat() == Qt::PlainText, qPrintable(label->text()));
}

// default.ini also holds keys of other owners. Saving must replace the window's own keys, here
// Language from German to English, and leave m_szNation as it was.
void MainWindowStartupTest::settingsRoundTrip()
{
    ProgramFolder folder;
    ScriptedMessageSink sink;
    {
        CIDPEx file;
        file.SetString("m_szNation", "Italy");
        file.SetString("Language", "German");
        QVERIFY(file.Save(folder.filePath("default.ini")));
    }
    {
        MainWindow window;
        // The values differ from the defaults (style 1, 1.0 minutes, timed saving 0), so the
        // second window can only show them by having read the file.
        window.dlg->SetSaveStyle(0);
        window.dlg->SetSaveMinutes(2.5);
        window.dlg->SetTimedSave(1);
        window.project->m_nDrawMode = 3;
        window.dlg->SaveSettings();
    }
    CIDPEx file;
    QVERIFY(file.Load(folder.filePath("default.ini")));
    QString nation;
    QVERIFY(file.GetString("m_szNation", nation));
    QCOMPARE(nation, QString("Italy"));
    // No translation object in this window: the language is written as English.
    QString language;
    QVERIFY(file.GetString("Language", language));
    QCOMPARE(language, QString("English"));

    MainWindow window;  // reads the file while its pages are created
    QCOMPARE(window.dlg->SaveStyle(), 0);
    QCOMPARE(window.dlg->SaveMinutes(), 2.5);
    QCOMPARE(window.dlg->TimedSave(), 1);
    QCOMPARE(window.project->m_nDrawMode, 3);
}

void MainWindowStartupTest::unchangedSettingsAreNotWrittenAgain_data()
{
    QTest::addColumn<QString>("change");  // made between two writes
    QTest::addColumn<int>("writes");      // of the second
    QTest::newRow("nothing") << "" << 0;
    QTest::newRow("interval") << "minutes" << 1;
    QTest::newRow("drawing style") << "draw" << 1;
    // The file now differs from what the window last wrote, but none of the window's own settings
    // changed, so the second SaveSettings has nothing to write.
    QTest::newRow("another owner's key written since") << "nation" << 0;
}

void MainWindowStartupTest::unchangedSettingsAreNotWrittenAgain()
{
    QFETCH(QString, change);
    ProgramFolder folder;
    ScriptedMessageSink sink;
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    dlg.SaveSettings();
    // Every write reaches the disk through the sync step.
    int writes = 0;
    // The counting step returns true each time, since writes is at least 1 after the increment, so
    // a save goes on as if the sync had succeeded.
    const FileSyncStep previous = SetFileSyncStep([&writes](int) { return ++writes > 0; });
    if (change == "minutes")
        dlg.SetSaveMinutes(2.5);
    else if (change == "draw")
        window.project->m_nDrawMode = 2;
    else if (change == "nation") {
        CIDPEx file;
        QVERIFY(file.Load(folder.filePath("default.ini")));
        file.SetString("m_szNation", "Italy");
        QVERIFY(file.Save(folder.filePath("default.ini")));
        // Drops the count of the Save just above, leaving only what SaveSettings does next.
        writes = 0;
    }
    dlg.SaveSettings();
    // Restored before QTEST, which returns from the function on a mismatch: the lambda refers to
    // the local writes and must not stay installed after it is gone.
    SetFileSyncStep(previous);
    QTEST(writes, "writes");
    // Written or not, the file holds the settings and the other owner's key.
    const std::optional<ShellSettings> stored = ReadSettingsFile(folder.filePath("default.ini"));
    QVERIFY(stored);
    QCOMPARE(stored->minutes, std::optional(dlg.SaveMinutes()));
    QCOMPARE(stored->drawMode, std::optional(window.project->m_nDrawMode));
    CIDPEx file;
    QVERIFY(file.Load(folder.filePath("default.ini")));
    QString nation;
    // The key must be there only in the row that wrote it: the window neither loses another
    // owner's key nor adds it.
    QCOMPARE(file.GetString("m_szNation", nation) == 1, change == "nation");
}

void MainWindowStartupTest::senselessIntervalKeepsItsDefault_data()
{
    QTest::addColumn<double>("stored");
    // NaN makes every ordered comparison false, so a check for values of zero or less does not
    // catch it; infinity slips past such a check too.
    QTest::newRow("not a number") << qQNaN();
    QTest::newRow("infinite") << qInf();
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -5.0;
}

void MainWindowStartupTest::senselessIntervalKeepsItsDefault()
{
    QFETCH(double, stored);
    ProgramFolder folder;
    ScriptedMessageSink sink;
    {
        CIDPEx file;
        // Style 0 and timed saving 1 are not the defaults. Reading them back shows that the file
        // was loaded, so 1.0 minutes at the end means the stored interval alone was turned down.
        file.SetInt("m_nSaveStyle", 0);
        file.SetInt("m_bSaveAuto", 1);
        file.SetDouble("m_nMintues", stored);
        QVERIFY(file.Save(folder.filePath("default.ini")));
    }
    MainWindow window;
    QCOMPARE(window.dlg->SaveStyle(), 0);
    QCOMPARE(window.dlg->TimedSave(), 1);
    QCOMPARE(window.dlg->SaveMinutes(), 1.0);
}

void MainWindowStartupTest::languageFromSettingsCaptionsEverything()
{
    ProgramFolder folder;
    CreateCatalogue(folder);
    ShellSettings settings;
    settings.language = QStringLiteral("Russian");
    QVERIFY(WriteSettingsFile(folder.filePath("default.ini"), settings));
    ScriptedMessageSink sink;
    CHexlonDlg dlg;
    QVERIFY(dlg.OnInitDialog());
    QCOMPARE(dlg.windowTitle(), QString("Lumra Программа подбора систем 1.0"));
    QCOMPARE(dlg.Button(CHexlonDlg::IDC_NEXT)->text(), QString("ДАЛЕЕ"));
    QCOMPARE(dlg.Bar(Step::Selection)->Button(0)->text(), QString("Подбор внутренних блоков"));
    // Only the language was in the file: the save settings keep their defaults.
    QCOMPARE(dlg.SaveStyle(), 1);
    QCOMPARE(dlg.SaveMinutes(), 1.0);
    QCOMPARE(dlg.TimedSave(), 0);
}

void MainWindowStartupTest::teardownEmptiesResultPictures()
{
    ProgramFolder folder;
    CreateCatalogue(folder);
    ScriptedMessageSink sink;
    const QString image = folder.filePath("result/image");
    QVERIFY(QDir().mkpath(image + "/sub"));
    // One picture lies directly in the folder and one in a subfolder, so emptying only the top
    // level would not pass. Each QFile closes at the end of its turn, before the window starts.
    for (const QString& name : {image + "/S1.svg", image + "/sub/S1_Electric.svg"}) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    {
        CHexlonDlg dlg;
        QVERIFY(dlg.OnInitDialog());
    }
    // The folder itself must survive. AllEntries counts directories too, so a subfolder left
    // behind empty would fail the next check.
    QVERIFY(QFileInfo(image).isDir());
    QVERIFY(QDir(image).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
    QVERIFY(GetLanguageObject() == nullptr);
}

QTEST_MAIN(MainWindowStartupTest)
#include "tst_MainWindowStartup.moc"
