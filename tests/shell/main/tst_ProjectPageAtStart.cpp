// The project page's share of the project from start-up on, before the page's controls exist:
// the stored page defaults are in the project, closing asks "Save and exit?" only for a changed
// project, and the page made later shows what start-up laid over the project.
#include "support/window/CatalogueHome.h"
#include "support/window/MainWindowFixture.h"

#include "foundation/Language.h"
#include "model/project/Floor.h"
#include "model/storage/KeyedTreeFile.h"
#include "shell/pages/OpenDialog.h"
#include "shell/pages/ProjectPageState.h"
#include "shell/pages/ProjectSetDlg.h"
#include "shell/pages/SettingsPath.h"
#include "support/ScriptedMessageSink.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {
// Page defaults an earlier run left: a nation in other letters than the city list's, a city with
// one figure typed over its weather, Fahrenheit with the Celsius button lit, drawing directly and
// the detailed calculation.
void StoreEarlierRun()
{
    CIDPEx file;
    file.SetString(QStringLiteral("Language"), QStringLiteral("English"));
    file.SetString(QStringLiteral("m_szProjectSite"), QStringLiteral("Dock 4"));
    file.SetString(QStringLiteral("m_szNation"), QStringLiteral("china"));
    file.SetString(QStringLiteral("m_szLocation"), QStringLiteral("BeiJing"));
    file.SetString(QStringLiteral("m_szSummeryDry"), QStringLiteral("31"));
    file.SetInt(QStringLiteral("m_nTempDegree"), 1);
    file.SetInt(QStringLiteral("m_bDegree"), 1);
    file.SetInt(QStringLiteral("m_bFahrenheit"), 0);
    file.SetDouble(QStringLiteral("m_dbCoolTemp"), 23.5);
    file.SetInt(QStringLiteral("m_bLoad"), 0);
    file.SetInt(QStringLiteral("m_bDraw"), 1);
    file.SetInt(QStringLiteral("m_bCheckLoad"), 1);
    file.SetInt(QStringLiteral("m_bCheckGusuan"), 0);
    QVERIFY(file.Save(SettingsPath()));
}

void ChangeLanguage(CHexlonDlg& dlg, const QString& language)
{
    if (language == GetLanguageName())
        return;
    SetLanguage(language);
    dlg.ApplyLanguageCaptions();
}

QString StoredText(const QString& key)
{
    CIDPEx file;
    QString text;
    return file.Load(SettingsPath()) && file.GetString(key, text) ? text : QStringLiteral("(none)");
}
} // namespace

class ProjectPageAtStartTest : public QObject {
    Q_OBJECT
private slots:
    void startedProjectHoldsTheStoredDefaults();
    void closingAsksOnlyForAChangedProject_data();
    void closingAsksOnlyForAChangedProject();
    void pageMadeLaterShowsTheStartedProject_data();
    void pageMadeLaterShowsTheStartedProject();
    void openBeforeThePageIsMade();
    void openBeforeThePageIsMadeSavesFirst();
};

void ProjectPageAtStartTest::startedProjectHoldsTheStoredDefaults()
{
    CatalogueHome home;
    StoreEarlierRun();
    MainWindow window(false);
    CHexlonDlg& dlg = *window.dlg;
    QVERIFY(!dlg.ProjectPageIfMade());
    const CProject& project = dlg.Project();
    QCOMPARE(project.m_szProjectSite, QStringLiteral("Dock 4"));
    // The city list names the stored nation as it writes it.
    QCOMPARE(project.m_szNation, QStringLiteral("China"));
    QCOMPARE(project.m_szLocation, QStringLiteral("BeiJing"));
    // The city's weather, with the figure typed over it.
    QCOMPARE(project.m_szPress, QStringLiteral("100240"));
    QCOMPARE(project.m_szSummeryWet, QStringLiteral("26.4"));
    QCOMPARE(project.m_szSummeryDry, QStringLiteral("31"));
    QCOMPARE(project.m_nTempDegree, 1);
    QCOMPARE(project.m_dbCoolTemp, 23.5);
    QCOMPARE(project.m_nSelection, 1);
    QCOMPARE(dlg.GetDrawDirect(), 1);
    QCOMPARE(project.m_nLoadCalculation, 0);
    QVERIFY(!dlg.ProjectPageIfMade());
}

void ProjectPageAtStartTest::closingAsksOnlyForAChangedProject_data()
{
    QTest::addColumn<QString>("language");  // chosen on the start page before anything else
    QTest::addColumn<QString>("actions");   // n: New, r: the project renamed, p: the project page asked for
    QTest::addColumn<bool>("asks");

    QTest::newRow("nothing done") << "English" << "" << false;
    QTest::newRow("another language") << "Italian" << "" << false;
    QTest::newRow("page made") << "English" << "p" << false;
    QTest::newRow("renamed") << "English" << "r" << true;
    QTest::newRow("another language, renamed") << "Italian" << "r" << true;
    QTest::newRow("New") << "English" << "n" << false;
    QTest::newRow("another language, New") << "Italian" << "n" << false;
    QTest::newRow("New, renamed") << "English" << "nr" << true;
}

void ProjectPageAtStartTest::closingAsksOnlyForAChangedProject()
{
    QFETCH(QString, language);
    QFETCH(QString, actions);
    QFETCH(bool, asks);
    CatalogueHome home;
    StoreEarlierRun();
    ScriptedMessageSink sink;
    MainWindow window(false);
    CHexlonDlg& dlg = *window.dlg;
    ChangeLanguage(dlg, language);
    for (const QChar action : actions) {
        if (action == 'n')
            dlg.StartPage()->OnNew();
        else if (action == 'r')
            dlg.Project().m_szProjectName = QStringLiteral("Tower B");
        else if (action == 'p')
            QVERIFY(dlg.ProjectPage());
    }
    dlg.OnCloseProgram();
    QCOMPARE(sink.questions.contains(Translate(QStringLiteral("Save and exit?"))), asks);
    // Unanswered, the question cancels.
    QCOMPARE(dlg.IsEnded(), sink.questions.isEmpty());
    // Nothing the user set on the page: its stored defaults stay as the earlier run left them.
    QCOMPARE(StoredText(QStringLiteral("m_szNation")), QStringLiteral("china"));
    QCOMPARE(StoredText(QStringLiteral("m_szProjectSite")), QStringLiteral("Dock 4"));
    QCOMPARE(StoredText(QStringLiteral("m_szPress")), QStringLiteral("(none)"));
    QCOMPARE(StoredText(QStringLiteral("Language")), language);
    SetLanguage(QStringLiteral("English"));
}

void ProjectPageAtStartTest::pageMadeLaterShowsTheStartedProject_data()
{
    QTest::addColumn<QString>("language");  // chosen on the start page before the page is made
    QTest::addColumn<QString>("nation");
    QTest::addColumn<QString>("city");

    QTest::newRow("English") << "English" << "China" << "BeiJing";
    QTest::newRow("Italian") << "Italian" << "Cina" << "Pechino";
}

void ProjectPageAtStartTest::pageMadeLaterShowsTheStartedProject()
{
    QFETCH(QString, language);
    QFETCH(QString, nation);
    QFETCH(QString, city);
    CatalogueHome home;
    StoreEarlierRun();
    MainWindow window(false);
    CHexlonDlg& dlg = *window.dlg;
    ChangeLanguage(dlg, language);
    // The project takes the names of the language before the page exists.
    QVERIFY(!dlg.ProjectPageIfMade());
    QCOMPARE(dlg.Project().m_szNation, nation);
    QCOMPARE(dlg.Project().m_szLocation, city);

    CProjectSetDlg& page = *dlg.ProjectPage();
    QCOMPARE(page.NationCombo()->currentText(), nation);
    QCOMPARE(page.CityCombo()->currentText(), city);
    QCOMPARE(page.Edit(CProjectSetDlg::IDC_SITE)->text(), QStringLiteral("Dock 4"));
    QCOMPARE(page.Edit(CProjectSetDlg::IDC_SUMMER_DRY)->text(), QStringLiteral("87.8"));
    QCOMPARE(page.Edit(CProjectSetDlg::IDC_COOL_TEMP)->text(), QStringLiteral("74.3"));
    // The stored lit button, apart from the unit, until the page shows the project again.
    QVERIFY(page.Led(CProjectSetDlg::IDC_CELSIUS)->isChecked());
    QVERIFY(!page.Led(CProjectSetDlg::IDC_FAHRENHEIT)->isChecked());
    QVERIFY(page.Led(CProjectSetDlg::IDC_DRAW_DIRECTLY)->isChecked());
    QVERIFY(!page.Led(CProjectSetDlg::IDC_LOAD_AND_SELECTION)->isChecked());
    QVERIFY(!page.Led(CProjectSetDlg::IDC_DETAILED)->isEnabled());
    QVERIFY(!page.Led(CProjectSetDlg::IDC_ROUGH)->isEnabled());
    QVERIFY(page.Led(CProjectSetDlg::IDC_DETAILED)->isChecked());
    QVERIFY(page.Led(CProjectSetDlg::IDC_LOAD_AND_SELECTION)->isEnabled());
    // Making the page changed nothing in the project.
    QVERIFY(!page.HasUnsavedChanges());
    SetLanguage(QStringLiteral("English"));
}

// Before the project page is made, the start page's Open asks for the file first and reads it
// while the page is made.
void ProjectPageAtStartTest::openBeforeThePageIsMade()
{
    CatalogueHome home;
    ScriptedMessageSink sink;
    MainWindow window(false);
    CHexlonDlg& dlg = *window.dlg;
    CProject& project = dlg.Project();
    const QString path = home.FilePath(QStringLiteral("harbour.csp"));
    project.m_szProjectName = QStringLiteral("Harbour Office");
    project.m_arFloor.append(new CFloor);
    QVERIFY(project.SaveProject(path));
    project.Clear();
    project.m_szProjectName = QStringLiteral("Started");
    dlg.ProjectState()->TakeBaseline();

    // Cancelled: nothing asked, read or made.
    dlg.StartPage()->OnOpen();
    QVERIFY(!dlg.ProjectPageIfMade());
    QCOMPARE(project.m_szProjectName, QStringLiteral("Started"));
    QCOMPARE(ShownPage(dlg), QStringLiteral("start"));

    sink.openFiles << path;
    dlg.StartPage()->OnOpen();
    QVERIFY(sink.questions.isEmpty());
    QVERIFY(sink.messages.isEmpty());
    QCOMPARE(project.m_szFilePath, path);
    QCOMPARE(project.m_arFloor.size(), 1);
    QVERIFY(dlg.ProjectPageIfMade());
    QCOMPARE(dlg.ProjectPage()->Edit(CProjectSetDlg::IDC_PROJECT_NAME)->text(), QStringLiteral("Harbour Office"));
    QCOMPARE(dlg.CurrentStep(), Step::Project);
    QVERIFY(!dlg.ProjectPage()->HasUnsavedChanges());
}

// A project changed before the page was made (by no control of the page) is still offered a
// save before it is replaced: cancelled, what was read of the file goes with the open; saved
// into the file chosen, that file opens as saved.
void ProjectPageAtStartTest::openBeforeThePageIsMadeSavesFirst()
{
    CatalogueHome home;
    ScriptedMessageSink sink;
    MainWindow window(false);
    CHexlonDlg& dlg = *window.dlg;
    CProject& project = dlg.Project();
    const QString path = home.FilePath(QStringLiteral("tower.csp"));
    QVERIFY(project.SaveProject(path));
    project.m_szFilePath = path;
    project.m_szProjectName = QStringLiteral("Tower B");

    // Cancelled: a later open reads the file as it is then.
    sink.openFiles << path;
    dlg.StartPage()->OnOpen();
    QCOMPARE(sink.questions.size(), 1);
    QCOMPARE(project.m_szProjectName, QStringLiteral("Tower B"));
    {
        CIDPEx file;
        file.SetString(QStringLiteral("VER"), QStringLiteral("ZT1.0"));
        file.SetString(QStringLiteral("ProjectName"), QStringLiteral("Written Elsewhere"));
        QVERIFY(file.Save(home.FilePath(QStringLiteral("elsewhere.csp"))));
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(home.FilePath(QStringLiteral("elsewhere.csp")), path));
    }
    sink.openFiles << path;
    sink.answers << MessageSink::No;
    dlg.StartPage()->OnOpen();
    QCOMPARE(project.m_szProjectName, QStringLiteral("Written Elsewhere"));

    // Saved into the file chosen, that file opens as saved.
    project.m_szProjectName = QStringLiteral("Tower B");
    sink.questions.clear();
    sink.openFiles << path;
    sink.answers << MessageSink::Yes;
    dlg.StartPage()->OnOpen();
    QCOMPARE(sink.questions, QStringList{Translate(QStringLiteral("The current project have't been saved,save?"))});
    QVERIFY(sink.messages.isEmpty());
    QCOMPARE(project.m_szProjectName, QStringLiteral("Tower B"));
    QCOMPARE(dlg.ProjectPage()->Edit(CProjectSetDlg::IDC_PROJECT_NAME)->text(), QStringLiteral("Tower B"));
}

QTEST_MAIN(ProjectPageAtStartTest)
#include "tst_ProjectPageAtStart.moc"
