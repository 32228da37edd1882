// What the user is told of a file written in place whose folder could not be synced: that it was
// written (over the file before it, when there was one), the file and the cause, never that it
// was not written; in every language of the catalogue. Other outcomes have nothing to tell.
#include "foundation/FileWriteFailure.h"
#include "foundation/HexlonCore.h"
#include "foundation/Language.h"
#include "platform/FileWriteOutcome.h"
#include "support/ScriptedMessageSink.h"

#include <QTest>

#include <cerrno>

namespace {
// Builds the outcome by hand, so that disk errors can be tested without a failing disk.
FileWriteOutcome Outcome(FileWriteOutcome::State state, int error, bool replaced)
{
    FileWriteOutcome outcome;
    outcome.state = state;
    outcome.error = error;
    outcome.replaced = replaced;
    return outcome;
}

const QString kPath = QStringLiteral("/home/user/Tower.csp");
} // namespace

// The first test checks the English texts without a catalogue, the second the translated ones from
// the built catalogue. Both call the same text function with a made-up outcome, and no file is
// written at kPath.
class FileWriteFailureTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void notMadePermanent_data();
    void notMadePermanent();
    void translated_data();
    void translated();
};

// translated() registers a language object from its own stack; the global pointer must not outlive
// it, and notMadePermanent() needs English.
void FileWriteFailureTest::cleanup()
{
    SetLanguageObject(nullptr);
    qunsetenv("LUMRA_HOME");
}

void FileWriteFailureTest::notMadePermanent_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<QString>("text");
    // Each lead ends in a line break, after which the path and the cause follow on lines of their
    // own.
    const QString replaced = QStringLiteral(
        "The file was written and replaced the one before it, but making the change permanent failed:\n");
    const QString written = QStringLiteral("The file was written, but making the change permanent failed:\n");
    // The column is declared as int, and the enum has to be turned into one before it is streamed
    // into the row.
    const int notMadePermanent = FileWriteOutcome::NotMadePermanent;
    QTest::newRow("failing disk, over a file") << notMadePermanent << EIO << true
                                               << replaced + kPath + "\nThe disk reported an error.";
    QTest::newRow("failing disk, a new file") << notMadePermanent << EIO << false
                                              << written + kPath + "\nThe disk reported an error.";
    QTest::newRow("full disk") << notMadePermanent << ENOSPC << true << replaced + kPath + "\nThe disk is full.";
    // An empty text means there is nothing to tell: the file is either safely down or was not
    // written at all, which this warning is not meant to report.
    QTest::newRow("written") << int(FileWriteOutcome::Written) << 0 << true << QString();
    QTest::newRow("not written") << int(FileWriteOutcome::NotWritten) << EIO << false << QString();
}

void FileWriteFailureTest::notMadePermanent()
{
    QFETCH(int, state);
    QFETCH(int, error);
    QFETCH(bool, replaced);
    QFETCH(QString, text);
    const FileWriteOutcome outcome = Outcome(FileWriteOutcome::State(state), error, replaced);
    QCOMPARE(FileNotMadePermanentText(kPath, outcome), text);
    // The produced text equals the expected one at this point, so this guards the table itself
    // against a wording that denies the write.
    QVERIFY(!text.contains(QStringLiteral("not be written")));
    ScriptedMessageSink sink;
    // The counter runs for the whole process, so only its change across the call means anything.
    const int failuresBefore = WriteFailuresShown();
    WarnIfNotMadePermanent(kPath, outcome);
    // An empty text must show no warning at all, not an empty one.
    QCOMPARE(sink.warnings, text.isEmpty() ? QStringList() : QStringList{text});
    // The file did reach its place, so the warning must not be counted as a failed write.
    QCOMPARE(WriteFailuresShown(), failuresBefore);
}

void FileWriteFailureTest::translated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<QString>("lead");
    // The two rows differ in language and in replaced, so that both leads are looked up in the
    // catalogue.
    QTest::newRow("German, over a file")
        << "German" << true
        << "Die Datei wurde geschrieben und hat die vorherige ersetzt, aber die Änderung konnte nicht dauerhaft "
           "gemacht werden:";
    QTest::newRow("Chinese, a new file") << "Chinese" << false << "文件已写入，但未能使更改永久生效：";
}

// The built catalogue's texts, the cause in the same language.
void FileWriteFailureTest::translated()
{
    QFETCH(QString, language);
    QFETCH(bool, replaced);
    QFETCH(QString, lead);
    qputenv("LUMRA_HOME", LUMRA_BIN_DIR);
    CHexlonCore core;
    ScriptedMessageSink sink;
    QVERIFY(core.ConnectProductDatabase());
    // The language object keeps working on the connection inside core, so core is declared first
    // and destroyed last.
    CLanguage object(&core.m_Connection, language);
    SetLanguageObject(&object);
    QCOMPARE(object.LoadTranslation(), 1);
    const QString text = FileNotMadePermanentText(kPath, Outcome(FileWriteOutcome::NotMadePermanent, EIO, replaced));
    // The cause is taken from the program's own function, so this line alone would also pass with
    // an English cause below a translated lead.
    QCOMPARE(text, lead + '\n' + kPath + '\n' + FileWriteFailureText(EIO));
    // Closes that gap: the cause must have been translated as well.
    QVERIFY(FileWriteFailureText(EIO) != QStringLiteral("The disk reported an error."));
}

QTEST_GUILESS_MAIN(FileWriteFailureTest)
#include "tst_FileWriteFailure.moc"
