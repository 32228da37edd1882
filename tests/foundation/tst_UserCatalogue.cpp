// Catalogue edits go into the user's own copy, which the program then reads instead of the
// shipped catalogue, and the installation's access code opens editing only when typed exactly.
#include "support/CatalogueFixture.h"
#include "support/InstalledSettings.h"
#include "support/ReadOnlyFolder.h"
#include "foundation/AppFolder.h"
#include "foundation/CatalogueAccessCode.h"
#include "foundation/UserCatalogue.h"
#include "foundation/catalogue/CatalogueTable.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestUserCatalogue : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void editInReadOnlyFolderSurvivesRestart();
    void revertGoesBackToShipped();
    void failedCopyLeavesShippedInUse();
    void accessCode_data();
    void accessCode();
    void noCodeRefusesEverything();

private:
    // Has to live as long as the test object, since the folder is deleted together with this
    // member.
    QTemporaryDir m_dataHome;
};

namespace {
// Reads through the connection that is open on the given core, so the same call shows the user's
// copy or the shipped file, depending on what was opened.
CCatalogueTable ReadT(CHexlonCore& core)
{
    CCatalogueTable table;
    ReadCatalogueTable(core.m_Connection, "T", table);
    return table;
}

// The settings object writes the file when it is destroyed, so the code is on disk once this
// returns.
void WriteConf(const QString& code)
{
    QSettings settings(GetAppFolder() + "/lumra.conf", QSettings::IniFormat);
    settings.setValue("Catalogue/AccessCode", code);
}
} // namespace

void TestUserCatalogue::initTestCase()
{
    // A data folder of this run's own: the user's real one stays out of the test, and the runs of
    // this test under the other locales, which may go at the same time, keep their own copies.
    QVERIFY(m_dataHome.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
}

// Runs after each test method, failed ones included. A copy left behind would make the next test
// start with the user's catalogue in use.
void TestUserCatalogue::cleanup()
{
    QFile::remove(UserCatalogueFile());
}

// Plays one edit through with the program folder locked: copy, open writable, change a cell,
// close, open again. The shipped file and the folder's contents are then compared with what was
// there before.
void TestUserCatalogue::editInReadOnlyFolderSurvivesRestart()
{
    CatalogueFixture fixture;
    fixture.AddTable("T", {"ID", "Model", "Capacity+Cooling+kW"}, {{1, "A1", 2.5}, {2, "A2", 3.6}});
    const QString shipped = ShippedCatalogueFile();
    const auto delivered = FolderContents(GetAppFolder());
    ReadOnlyFolder readOnly(GetAppFolder());
    // If the folder still took writes, the test could pass without proving anything.
    QVERIFY(readOnly.IsSet());
    QVERIFY(!IsUserCatalogueInUse());

    CHexlonCore& core = fixture.Share();
    // The copy has to exist before the writable connection is opened, so that the edit lands in it
    // and not in the shipped file.
    QVERIFY(EnsureUserCatalogueCopy());
    QVERIFY(core.ConnectProductDatabase(CAdoConnection::Writable));
    QVERIFY(WriteCatalogueCell(core.m_Connection, "T", "Capacity+Cooling+kW", 1, "7.1"));
    core.m_Connection.Close();

    // A restart opens the user's copy with the change in it.
    QVERIFY(IsUserCatalogueInUse());
    QCOMPARE(ActiveCatalogueFile(), UserCatalogueFile());
    QVERIFY(core.ConnectProductDatabase());
    // Row 1 is the second model, and the ID column is not among the values. value() gives an empty
    // list for a missing row, so a failed read ends in a failed comparison, not a crash.
    QCOMPARE(ReadT(core).m_arModels.value(1), QStringList({"A2", "7.1"}));
    // The program folder is as delivered.
    QCOMPARE(FolderContents(GetAppFolder()), delivered);
    // A second core opens the shipped file by its path, beside the connection to the user's copy,
    // and must still find 3.6.
    CHexlonCore shippedCore;
    QVERIFY(shippedCore.m_Connection.Open("Data Source=" + shipped));
    QCOMPARE(ReadT(shippedCore).m_arModels.value(1), QStringList({"A2", "3.6"}));
}

void TestUserCatalogue::revertGoesBackToShipped()
{
    CatalogueFixture fixture;
    fixture.AddTable("T", {"ID", "Model", "Cap"}, {{1, "A1", 2.5}});
    CHexlonCore& core = fixture.Share();
    QVERIFY(EnsureUserCatalogueCopy());
    QVERIFY(core.ConnectProductDatabase(CAdoConnection::Writable));
    QVERIFY(WriteCatalogueCell(core.m_Connection, "T", "Cap", 0, "9"));
    // Closed before the revert, so that no open connection holds the copy while it is given up.
    core.m_Connection.Close();
    QVERIFY(RevertToShippedCatalogue());
    QVERIFY(!IsUserCatalogueInUse());
    QVERIFY(core.ConnectProductDatabase());
    QCOMPARE(ReadT(core).m_arModels.value(0), QStringList({"A1", "2.5"}));
}

void TestUserCatalogue::failedCopyLeavesShippedInUse()
{
    CatalogueFixture fixture;
    fixture.AddTable("T", {"ID", "Model"}, {{1, "A1"}});
    // With no source file the copying has to fail. Neither a user catalogue nor a half-written
    // ".part" file may remain, or a later start could pick it up.
    QFile::remove(ShippedCatalogueFile());
    QVERIFY(!EnsureUserCatalogueCopy());
    QVERIFY(!IsUserCatalogueInUse());
    QVERIFY(!QFile::exists(UserCatalogueFile() + ".part"));
}

void TestUserCatalogue::accessCode_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    const QString code = InstalledAccessCode();
    // Also protects code[0] below, which needs at least one character.
    QVERIFY(!code.isEmpty());
    QString otherCase = code;
    // Flips the case of the first character, which has to be a letter for this row to differ from
    // the exact one.
    otherCase[0] = code[0].isUpper() ? code[0].toLower() : code[0].toUpper();
    QTest::newRow("exact") << code << true;
    QTest::newRow("other case") << otherCase << false;
    QTest::newRow("trailing space") << code + " " << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("the database password") << InstalledDatabasePassword() << false;
}

void TestUserCatalogue::accessCode()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    CatalogueFixture fixture;
    WriteConf(InstalledAccessCode());
    QCOMPARE(IsCatalogueAccessCode(typed), accepted);
}

// No code is written to the settings here. The empty text must not pass as equal to the absent
// code, and the usual code must not work either.
void TestUserCatalogue::noCodeRefusesEverything()
{
    CatalogueFixture fixture;
    QVERIFY(!IsCatalogueAccessCode(""));
    QVERIFY(!IsCatalogueAccessCode(InstalledAccessCode()));
}

QTEST_GUILESS_MAIN(TestUserCatalogue)
#include "tst_UserCatalogue.moc"
