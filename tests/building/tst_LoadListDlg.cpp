/*
 * Checks the list of load indexes that the estimate pane opens on a right click, reading its rows
 * from a small catalogue built for each test. A test may add tables, set a language or name the
 * project's nation first, and then calls OpenList(), which shares the catalogue and clicks. From
 * there the chosen nation decides which rows are listed, and a click on a row passes its two
 * indexes through the pane to the room, whose loads are worked out anew.
 */
#include "building/LoadEstimateDlg.h"
#include "building/LoadListDlg.h"
#include "foundation/CatalogueReader.h"
#include "foundation/Language.h"
#include "model/project/Project.h"
#include "model/project/Room.h"
#include "shell/widgets/ReportCtrl.h"
#include "shell/widgets/GridCtrl.h"
#include "support/CatalogueFixture.h"
#include "support/window/GridDriver.h"
#include "support/ScriptedMessageSink.h"

#include <QListWidget>
#include <QTest>

class LoadListDlgTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void languageWithoutItsTableReadsTheDefault();
    void languageTableReadFirst();
    void nationChoiceListsItsRows();
    void opensOnTheProjectsNation_data();
    void opensOnTheProjectsNation();
    void pickingARowStoresTheCatalogueTexts();
    void failedReadShowsDatabaseError();
    void noCatalogueListsNothing();

private:
    // Opens the list as the user does: a right click on the room's row.
    CLoadListDlg& OpenList();
    void UseLanguage(const QString& language);

    // Destroyed in reverse order, so the pane goes before the room it points to, and the language
    // before the catalogue whose connection it was given.
    std::unique_ptr<CatalogueFixture> m_catalogue;
    std::unique_ptr<CLanguage> m_language;
    std::unique_ptr<CProject> m_project;
    std::unique_ptr<CRoom> m_room;
    std::unique_ptr<CLoadEstimateDlg> m_pane;
};

namespace {
// The values of each table row below follow this order. In the list itself column 0 is the
// function, 1 the cooling and 2 the heating index.
const QStringList kColumns{"ID", "Function of room", "Estimated Cooling load index by area",
                           "Estimated Heating load index by area", "Nation"};

QStringList Nations(const CLoadListDlg& list)
{
    QStringList nations;
    for (int row = 0; row < list.NationList().count(); ++row)
        nations << list.NationList().item(row)->text();
    return nations;
}

QStringList Column(const CReportCtrl& list, int column)
{
    QStringList texts;
    for (int row = 0; row < list.GetItemCount(); ++row)
        texts << list.GetItemText(row, column);
    return texts;
}
} // namespace

void LoadListDlgTest::init()
{
    m_catalogue = std::make_unique<CatalogueFixture>();
    // Both nations have an Office but with different indexes, so rows of the wrong nation show up
    // in the figures as well as in the names.
    m_catalogue->AddTable("_LoadIndex", kColumns,
                          {{1, "Office", "150", "90", "China"},
                           {2, "Shop", "200", "100", "China"},
                           {3, "Office", "135", "76.5", "Italy"},
                           {4, "Hotel lobby", "160", "85", "Italy"}});
    m_project = std::make_unique<CProject>();
    m_project->m_nUnitIndex = 1;
    m_room = std::make_unique<CRoom>();
    // The area is what picked indexes are multiplied by: at first 20 x 100 = 2000 W cooling and 20
    // x 50 = 1000 W heating.
    m_room->m_szEstimateArea = "20";
    m_room->m_szIndex = "100";
    m_room->m_szHeatIndex = "50";
    m_pane = std::make_unique<CLoadEstimateDlg>();
    m_pane->resize(800, 300);
    m_pane->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pane.get()));
    m_pane->m_pRoom = m_room.get();
    m_pane->RefreshGrid();
}

void LoadListDlgTest::cleanup()
{
    m_pane.reset();
    // The language object is registered by bare pointer, so it is unregistered before it is
    // destroyed.
    SetLanguageObject(nullptr);
    m_language.reset();
    m_room.reset();
    m_project.reset();
    m_catalogue.reset();
}

// Optional: a test that does not call this runs with no language object set, and the list then
// shows the rows of _LoadIndex.
void LoadListDlgTest::UseLanguage(const QString& language)
{
    m_language = std::make_unique<CLanguage>(m_catalogue->Connection(), language);
    SetLanguageObject(m_language.get());
}

CLoadListDlg& LoadListDlgTest::OpenList()
{
    // Tables have to be added before the click, as the list is filled when it opens.
    m_catalogue->Share();
    ClickGridCell(m_pane->Grid(), 1, 3, Qt::RightButton);
    return m_pane->LoadList();
}

void LoadListDlgTest::languageWithoutItsTableReadsTheDefault()
{
    UseLanguage("Italian");
    ScriptedMessageSink sink;
    CLoadListDlg& list = OpenList();
    QVERIFY(list.isVisible());
    // Without a _LoadIndex_Italian the plain table is read and no message appears. Its four rows
    // give two nations, each named once, and the first one is selected.
    QCOMPARE(list.m_szTable, QString("_LoadIndex"));
    QCOMPARE(Nations(list), QStringList({"China", "Italy"}));
    QCOMPARE(list.NationList().currentRow(), 0);
    QCOMPARE(Column(list.IndexList(), 0), QStringList({"Office", "Shop"}));
    QVERIFY(sink.messages.isEmpty());
}

void LoadListDlgTest::languageTableReadFirst()
{
    // The language's table replaces the default one and is not merged with it: China and Italy are
    // gone although _LoadIndex still exists.
    m_catalogue->AddTable("_LoadIndex_Italian", kColumns,
                          {{1, "Ufficio", "135", "76.5", "Italia"}, {2, "Negozio", "180", "85", "Italia"}});
    UseLanguage("Italian");
    CLoadListDlg& list = OpenList();
    QCOMPARE(list.m_szTable, QString("_LoadIndex_Italian"));
    QCOMPARE(Nations(list), QStringList({"Italia"}));
    QCOMPARE(Column(list.IndexList(), 0), QStringList({"Ufficio", "Negozio"}));
}

void LoadListDlgTest::nationChoiceListsItsRows()
{
    CLoadListDlg& list = OpenList();
    // Selecting a nation by code refills the rows, just as a user's choice does. The indexes
    // appear as the catalogue's own texts, such as 76.5.
    list.NationList().setCurrentRow(1);
    QCOMPARE(Column(list.IndexList(), 0), QStringList({"Office", "Hotel lobby"}));
    QCOMPARE(Column(list.IndexList(), 1), QStringList({"135", "160"}));
    QCOMPARE(Column(list.IndexList(), 2), QStringList({"76.5", "85"}));
}

void LoadListDlgTest::opensOnTheProjectsNation_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("nation");  // the project's
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("functions");
    const QStringList china{"Office", "Shop"};
    const QStringList italy{"Office", "Hotel lobby"};
    QTest::newRow("listed as the project names it") << "English" << "Italy" << 1 << italy;
    QTest::newRow("other letter case") << "English" << "ITALY" << 1 << italy;
    // The list still says Italy, as there is no Italian index table here; the project's Italia
    // matches it through the translation of that key.
    QTest::newRow("the project's name is the key's translation") << "Italian" << "Italia" << 1 << italy;
    QTest::newRow("not listed: the first nation") << "English" << "Germany" << 0 << china;
}

void LoadListDlgTest::opensOnTheProjectsNation()
{
    QFETCH(QString, language);
    QFETCH(QString, nation);
    QFETCH(int, row);
    // The translation table has to be in the catalogue before LoadTranslation() reads it, and the
    // project's nation set before the list opens.
    m_catalogue->AddTable("_TRANSLATE", {"ID", "English", "Italian"}, {{1, "Italy", "Italia"}});
    UseLanguage(language);
    m_language->LoadTranslation();
    m_project->m_szNation = nation;
    CLoadListDlg& list = OpenList();
    QCOMPARE(list.NationList().currentRow(), row);
    QTEST(Column(list.IndexList(), 0), "functions");
    // Opened again, after the user looked at another nation: the project's nation once more.
    list.NationList().setCurrentRow(row == 0 ? 1 : 0);
    list.hide();
    OpenList();
    QCOMPARE(list.NationList().currentRow(), row);
}

void LoadListDlgTest::pickingARowStoresTheCatalogueTexts()
{
    CLoadListDlg& list = OpenList();
    list.NationList().setCurrentRow(1);
    CReportCtrl& rows = list.IndexList();
    // visualItemRect() answers in viewport coordinates, so the click goes to the viewport and not
    // to the list widget.
    const QRect second = rows.visualItemRect(rows.topLevelItem(1));
    QTest::mouseClick(rows.viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    // The second Italian row is the hotel lobby. One click stores 160 and 85, gives 20 x 160 =
    // 3200 W and 20 x 85 = 1700 W, and closes the list.
    QCOMPARE(m_room->m_szIndex, QString("160"));
    QCOMPARE(m_room->m_szHeatIndex, QString("85"));
    QCOMPARE(m_room->m_szLoad, QString("3200"));
    QCOMPARE(m_pane->Grid().GetItemText(1, 3), QString("160"));
    QCOMPARE(m_pane->Grid().GetItemText(1, 6), QString("1700"));
    QVERIFY(!list.isVisible());
}

void LoadListDlgTest::failedReadShowsDatabaseError()
{
    ScriptedMessageSink sink;
    SetCatalogueWalkFailureForTest(1);
    CLoadListDlg& list = OpenList();
    // Put back before the first check, because a failing QVERIFY returns at once and would leave
    // the setting to the next test.
    SetCatalogueWalkFailureForTest(-1);
    QVERIFY(sink.messages.contains("Database error"));
    QCOMPARE(list.IndexList().GetItemCount(), 0);
    QCOMPARE(list.NationList().count(), 0);
}

void LoadListDlgTest::noCatalogueListsNothing()
{
    ScriptedMessageSink sink;
    // Clicks directly and not through OpenList(), which would share the catalogue. Having none
    // gives an empty list without a message, unlike a failed read.
    ClickGridCell(m_pane->Grid(), 1, 3, Qt::RightButton);
    CLoadListDlg& list = m_pane->LoadList();
    QCOMPARE(list.NationList().count(), 0);
    QCOMPARE(list.IndexList().GetItemCount(), 0);
    QVERIFY(sink.messages.isEmpty());
}

QTEST_MAIN(LoadListDlgTest)
#include "tst_LoadListDlg.moc"
