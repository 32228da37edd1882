/*
 * Loads one language column of the catalogue's _TRANSLATE table and looks up texts by their
 * English key, falling back to the key itself. Translate() and SetLanguage() work on a global
 * language object, which each test creates, registers and leaves to cleanup() to unregister.
 * Loading reports 1 when the table was read and 0 when it was not, and it may first reconnect
 * through the registered core. The tests also cover the captions and titles of messages, and the
 * catalogue that the build produces.
 */
#include "foundation/HexlonCore.h"
#include "foundation/Language.h"
#include "foundation/ProgramName.h"
#include "foundation/Messages.h"
#include "platform/AdoConnection.h"
#include "support/FixtureDatabase.h"
#include "support/ScriptedMessageSink.h"

#include <QTemporaryDir>
#include <QTest>

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void lookup_data();
    void lookup();
    void translateBeforeLanguageExists();
    void setLanguageReloads();
    void missingTableLeavesEnglish();
    void messagesCarryTheProgramName();
    void reconnectsWhenClosed();
    void failedReconnectReturnsWithoutEnding();
    void builtCatalogueOpens();

private:
    QTemporaryDir m_dir;
    QString m_path;
};

void LanguageTest::initTestCase()
{
    // Room has an empty and a NULL text, and Floor appears twice with different texts, to pin down
    // the fallback and which row wins.
    m_path = CreateFixtureDatabase(m_dir.filePath("Product.db"), {
        "create table \"_TRANSLATE\" (\"ID\" INTEGER, \"English\" TEXT, \"German\" TEXT, \"French\" TEXT)",
        "insert into \"_TRANSLATE\" values (1, 'Warning', 'Warnung', 'Avertissement')",
        "insert into \"_TRANSLATE\" values (2, 'Room', '', NULL)",
        "insert into \"_TRANSLATE\" values (3, 'Floor', 'Etage', 'Etage')",
        "insert into \"_TRANSLATE\" values (4, 'Floor', 'Stockwerk', 'Niveau')",
        "insert into \"_TRANSLATE\" values (5, 'Lumra System Selection Software', 'Lumra Auswahl', 'Lumra Choix')",
    });
    // A program folder without a Product.db, for the failed reconnect.
    QVERIFY(QDir(m_dir.path()).mkdir("empty"));
}

// The registered objects live on the stack of the finished test, and a leftover LUMRA_HOME would
// lead the next one to the wrong catalogue.
void LanguageTest::cleanup()
{
    SetLanguageObject(nullptr);
    SetHexlonCore(nullptr);
    qunsetenv("LUMRA_HOME");
}

void LanguageTest::lookup_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("found") << "German" << "Warning" << "Warnung";
    QTest::newRow("other column") << "French" << "Warning" << "Avertissement";
    QTest::newRow("empty text shows the key") << "German" << "Room" << "Room";
    QTest::newRow("null text shows the key") << "French" << "Room" << "Room";
    // Keys are compared exactly, so a difference in case or a trailing blank makes them unknown.
    QTest::newRow("case differs") << "German" << "warning" << "warning";
    QTest::newRow("trailing blank") << "German" << "Warning " << "Warning ";
    // Floor is read as Etage first and then overwritten by Stockwerk from the row with ID 4.
    QTest::newRow("later row wins") << "German" << "Floor" << "Stockwerk";
    QTest::newRow("unknown key") << "German" << "Ceiling" << "Ceiling";
    QTest::newRow("English column") << "English" << "Warning" << "Warning";
    // A language without a column is not an error: loading still returns 1 and every key is shown
    // as it is.
    QTest::newRow("unknown language") << "Klingon" << "Warning" << "Warning";
    QTest::newRow("headings compare exactly") << "german" << "Warning" << "Warning";
}

void LanguageTest::lookup()
{
    QFETCH(QString, language);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    CAdoConnection connection;
    QVERIFY(connection.Open(FixtureConnectionString(m_path)));
    CLanguage object(&connection, language);
    SetLanguageObject(&object);
    QCOMPARE(object.LoadTranslation(), 1);
    QCOMPARE(Translate(key), expected);
}

void LanguageTest::translateBeforeLanguageExists()
{
    // No language object is registered at this point, and the key must come back instead of a null
    // pointer being used.
    QCOMPARE(Translate("Warning"), QString("Warning"));
    ScriptedMessageSink sink;
    ShowMessage("Database error");
    QCOMPARE(sink.captions, QStringList({"Lumra"}));
}

void LanguageTest::setLanguageReloads()
{
    CAdoConnection connection;
    QVERIFY(connection.Open(FixtureConnectionString(m_path)));
    CLanguage object(&connection, "German");
    SetLanguageObject(&object);
    // SetLanguage() reloads by itself. Floor tells the two loads apart, since Niveau and Stockwerk
    // each come from the later row of their own column.
    SetLanguage("French");
    QCOMPARE(object.m_szLanguage, QString("French"));
    QCOMPARE(Translate("Floor"), QString("Niveau"));
    SetLanguage("German");
    QCOMPARE(Translate("Floor"), QString("Stockwerk"));
}

void LanguageTest::missingTableLeavesEnglish()
{
    const QString bare = CreateFixtureDatabase(m_dir.filePath("bare.db"), {"create table \"_Other\" (\"A\" TEXT)"});
    CAdoConnection connection;
    QVERIFY(connection.Open(FixtureConnectionString(bare)));
    ScriptedMessageSink sink;
    CLanguage object(&connection, "German");
    SetLanguageObject(&object);
    // A catalogue without _TRANSLATE gives 0 but shows no message, so the program simply stays in
    // English.
    QCOMPARE(object.LoadTranslation(), 0);
    QCOMPARE(Translate("Warning"), QString("Warning"));
    QVERIFY(sink.messages.isEmpty());
}

void LanguageTest::messagesCarryTheProgramName()
{
    CAdoConnection connection;
    QVERIFY(connection.Open(FixtureConnectionString(m_path)));
    CLanguage object(&connection, "German");
    SetLanguageObject(&object);
    object.LoadTranslation();
    ScriptedMessageSink sink;
    ShowMessage("text as passed");
    // The caption is the short name, which no title bar cuts; the title is translated and
    // carries the build's version.
    QCOMPARE(sink.captions, QStringList({"Lumra"}));
    QCOMPARE(ProgramTitle(), "Lumra Auswahl " + ProgramVersion());
    QCOMPARE(sink.messages, QStringList({"text as passed"}));
    // Answers are used up in order, which gives 1 for OK and then 0 for Cancel.
    sink.okAnswers << true << false;
    QCOMPARE(AskOkCancel(nullptr, Translate("Warning"), "Go on?"), 1);
    QCOMPARE(AskOkCancel(nullptr, Translate("Warning"), "Go on?"), 0);
    QCOMPARE(sink.questions, QStringList({"Go on?", "Go on?"}));
}

void LanguageTest::reconnectsWhenClosed()
{
    qputenv("LUMRA_HOME", m_dir.path().toUtf8());
    CHexlonCore core;
    SetHexlonCore(&core);
    // Takes the address of a connection that is still closed; loading has to open it through the
    // registered core.
    CLanguage object(&core.m_Connection, "German");
    SetLanguageObject(&object);
    QVERIFY(!core.m_Connection.IsOpen());
    // The core finds Product.db through LUMRA_HOME, so both have to be set before this call.
    QCOMPARE(object.LoadTranslation(), 1);
    QVERIFY(core.m_Connection.IsOpen());
    QCOMPARE(Translate("Warning"), QString("Warnung"));
}

void LanguageTest::failedReconnectReturnsWithoutEnding()
{
    qputenv("LUMRA_HOME", m_dir.filePath("empty").toUtf8());
    CHexlonCore core;
    SetHexlonCore(&core);
    ScriptedMessageSink sink;
    QVERIFY(!core.ConnectProductDatabase());
    // The plain key is shown, as there is no language object yet to translate it.
    QCOMPARE(sink.messages, QStringList({"Database error"}));

    CLanguage object(&core.m_Connection, "German");
    SetLanguageObject(&object);
    // Loading tries to connect once more and fails again, which adds the second message below. It
    // must return 0 and let the program go on.
    QCOMPARE(object.LoadTranslation(), 0);
    QCOMPARE(sink.messages, QStringList({"Database error", "Database error"}));
    QCOMPARE(Translate("Warning"), QString("Warning"));
    // Nothing was created in the program folder.
    QVERIFY(QDir(m_dir.filePath("empty")).isEmpty());
}

void LanguageTest::builtCatalogueOpens()
{
    qputenv("LUMRA_HOME", LUMRA_BIN_DIR);
    CHexlonCore core;
    ScriptedMessageSink sink;
    QVERIFY(core.ConnectProductDatabase());
    // Connecting without an argument opens the catalogue for reading only.
    QVERIFY(!core.m_Connection.IsWritable());
    CLanguage object(&core.m_Connection, "Chinese");
    SetLanguageObject(&object);
    QCOMPARE(object.LoadTranslation(), 1);
    QCOMPARE(Translate("Database error"), QString::fromUtf8("数据库错误"));
    // Asking for write access on a connection that is already open must replace it, not keep the
    // read-only one.
    QVERIFY(core.ConnectProductDatabase(CAdoConnection::Writable));
    QVERIFY(core.m_Connection.IsWritable());
    QVERIFY(sink.messages.isEmpty());
}

QTEST_GUILESS_MAIN(LanguageTest)
#include "tst_Language.moc"
