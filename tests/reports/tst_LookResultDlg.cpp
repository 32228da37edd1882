// The report viewer: captions in the current language, no link followed out of the page, and the
// Word document (written when asked to a new file in the result folder each time, named in a
// message and opened through the document opener; no button without a document; a document not
// written reported with its cause and leaving no file).
#include "foundation/AppFolder.h"
#include "foundation/FileWriteFailure.h"
#include "platform/AtomicFile.h"
#include "reports/LookResultDlg.h"
#include "reports/ReportBrowser.h"
#include "support/FailingDisk.h"
#include "support/ScriptedMessageSink.h"
#include "support/window/CatalogueHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {
// QVERIFY returns only from this helper, so a file that can't be opened marks the test failed
// while the caller carries on. The bytes are flushed when `file` is destroyed at the end, before
// the dialog gets to read the page.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that can't be opened reads as empty. Callers look for non-empty content, so a missing
// file fails their checks just as an empty one does.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The page has a single link, so one Tab is enough to reach it.
const QByteArray kPage = "<html><body><p>Economics</p><a href=\"https://example.org/\">away</a></body></html>";

// Writes "the document" as the reports write theirs, counting its calls.
DocumentWriter CountingWriter(int* calls)
{
    // Only the pointer is captured, so the counter has to outlive every dialog holding this
    // writer.
    return [calls](const QString& path, QString* error) {
        // Counted before the write is tried, so a failed attempt counts too:
        // fullDiskLeavesNoDocument expects 1, while 0 means the writer was never reached.
        ++*calls;
        FileWriteOutcome outcome;
        if (WriteFileAtomically(path, "the document", &outcome))
            return true;
        *error = FileWriteFailureText(outcome.error);
        return false;
    };
}
} // namespace

// Each test builds its own dialog from a page path, a name for the document and a writer, where
// `{}` stands for no writer. Where a sink is used it is declared before the dialog, so it is
// destroyed after it.
class LookResultDlgTest : public QObject {
    Q_OBJECT
private slots:
    void captionsInTheLanguage_data();
    void captionsInTheLanguage();
    void linksLeadNowhere();
    void longWordsWrapInTheirCells();
    void wordDocumentIsANewFileNamedAndOpened();
    void withoutDocumentNoWordButton();
    void unwrittenDocumentIsReported();
    void fullDiskLeavesNoDocument();
};

void LookResultDlgTest::captionsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("close");
    QTest::newRow("English") << "English" << "Economics Analysis" << "Word" << "Close";
    QTest::newRow("Russian") << "Russian" << "Экономический анализ" << "Word" << "Закрыть";
}

void LookResultDlgTest::captionsInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, word);
    QFETCH(QString, close);
    // The language has to be in place before the dialog is built, as the captions are compared
    // straight after construction. The page is never written here, so the captions must not depend
    // on one.
    CatalogueHome home(language);
    CLookResultDlg dialog(home.FilePath(QStringLiteral("missing.htm")), QString(), {});
    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(dialog.m_pWordButton->text(), word);
    QCOMPARE(dialog.m_pCloseButton->text(), close);
    QVERIFY(dialog.m_bMovable);
}

void LookResultDlgTest::linksLeadNowhere()
{
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.htm"));
    WriteFile(page, kPage);
    ScriptedMessageSink sink;
    CLookResultDlg dialog(page, QString(), {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QUrl shown = dialog.m_pBrowser->source();
    QVERIFY(dialog.m_pBrowser->toPlainText().contains(QStringLiteral("Economics")));
    // Tab reaches the link, Return follows it, as a user would.
    dialog.m_pBrowser->setFocus();
    QTest::keyClick(dialog.m_pBrowser, Qt::Key_Tab);
    QTest::keyClick(dialog.m_pBrowser, Qt::Key_Return);
    // A followed link would show in one of three ways: another source, a page without its text, or
    // an address handed to the document opener.
    QCOMPARE(dialog.m_pBrowser->source(), shown);
    QVERIFY(dialog.m_pBrowser->toPlainText().contains(QStringLiteral("Economics")));
    QVERIFY(sink.documents.isEmpty());
}

// A name of 200 letters without a space stays inside the viewer's width, and every delivered page
// template tells a browser to wrap it.
void LookResultDlgTest::longWordsWrapInTheirCells()
{
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.htm"));
    // The 200 letters offer no place to break at a space. At a width of 640 each would have about
    // 3 pixels on a single line, so the name fits only if it is broken inside the word.
    WriteFile(page, "<html><body><table width=\"100%\" border=\"1\"><tr><td>" + QByteArray(200, 'W')
                        + "</td><td>5.60</td></tr></table></body></html>");
    CLookResultDlg dialog(page, QString(), {});
    dialog.resize(640, 620);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Layout may settle after the window is exposed, so the check is retried. A maximum of 0 means
    // there is nothing to scroll sideways.
    QTRY_COMPARE(dialog.m_pBrowser->horizontalScrollBar()->maximum(), 0);

    const QStringList templates = QDir(QStringLiteral(LUMRA_BIN_DIR "/style")).entryList({QStringLiteral("Html*.dat")});
    // Keeps the loop from passing on an empty list. The number has to change whenever a template
    // is added or removed.
    QCOMPARE(templates.size(), 12);
    for (const QString& name : templates) {
        const QString text = QString::fromUtf8(ReadAll(QStringLiteral(LUMRA_BIN_DIR "/style/") + name));
        // The leading newline accepts only a rule whose selector starts the line, not one that
        // merely ends in "td".
        const qsizetype rule = text.indexOf(QStringLiteral("\ntd {"));
        QVERIFY2(rule >= 0, qPrintable(name));
        // Cuts the text off at the rule's closing brace, so the same property in a later rule does
        // not count. With the rule at 100 and the brace at 160, 60 characters are searched.
        const QString cells = text.mid(rule, text.indexOf(QLatin1Char('}'), rule) - rule);
        QVERIFY2(cells.contains(QStringLiteral("overflow-wrap: anywhere;")), qPrintable(name));
    }
}

void LookResultDlgTest::wordDocumentIsANewFileNamedAndOpened()
{
    QTemporaryDir dir;
    // Puts the result folder inside the temporary folder; it must be set before the document is
    // asked for.
    qputenv("LUMRA_HOME", dir.path().toUtf8());
    const QString page = dir.filePath(QStringLiteral("Economics Analysis.htm"));
    WriteFile(page, kPage);
    ScriptedMessageSink sink;
    int calls = 0;
    CLookResultDlg dialog(page, QStringLiteral("Economics Analysis"), CountingWriter(&calls));
    // The dialog is never shown here, so isVisible() would be false for any button; isHidden()
    // tells whether this one was hidden explicitly.
    QVERIFY(!dialog.m_pWordButton->isHidden());
    // Building the dialog writes nothing; the writer runs only on a click.
    QCOMPARE(calls, 0);
    QTest::mouseClick(dialog.m_pWordButton, Qt::LeftButton);
    QTest::mouseClick(dialog.m_pWordButton, Qt::LeftButton);
    QCOMPARE(calls, 2);
    QCOMPARE(sink.documents.size(), 2);
    // Two clicks in quick succession must still get different names, or the second document would
    // replace the first.
    QVERIFY(sink.documents[0] != sink.documents[1]);
    QCOMPARE(sink.messages.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QString copy = sink.documents[i].toLocalFile();
        QCOMPARE(QFileInfo(copy).absolutePath(), QFileInfo(GetWritableFolder() + QStringLiteral("/result")).absoluteFilePath());
        QVERIFY(QFileInfo(copy).fileName().startsWith(QStringLiteral("Economics Analysis_")));
        QVERIFY(copy.endsWith(QStringLiteral(".docx")));
        QCOMPARE(ReadAll(copy), QByteArray("the document"));
        QCOMPARE(sink.messages[i], QStringLiteral("The document was written to:\n") + QDir::toNativeSeparators(copy));
    }
    qunsetenv("LUMRA_HOME");
}

void LookResultDlgTest::withoutDocumentNoWordButton()
{
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.htm"));
    WriteFile(page, kPage);
    ScriptedMessageSink sink;
    // A name is given but no writer, so it is the missing writer that hides the button.
    CLookResultDlg dialog(page, QStringLiteral("page"), {});
    QVERIFY(dialog.m_pWordButton->isHidden());
    // Called directly because a hidden button can't be clicked; the handler itself must do nothing
    // without a writer.
    dialog.OnWord();
    QVERIFY(sink.documents.isEmpty());
    QVERIFY(sink.messages.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("page.htm")});
}

void LookResultDlgTest::unwrittenDocumentIsReported()
{
    QTemporaryDir dir;
    qputenv("LUMRA_HOME", dir.path().toUtf8());
    const QString page = dir.filePath(QStringLiteral("page.htm"));
    WriteFile(page, kPage);
    // A file where the result folder belongs: no document can be written there.
    WriteFile(dir.filePath(QStringLiteral("result")), "");
    ScriptedMessageSink sink;
    int calls = 0;
    CLookResultDlg dialog(page, QStringLiteral("page"), CountingWriter(&calls));
    dialog.OnWord();
    // The folder is made before the writer is called, so its failure leaves the count at 0.
    QCOMPARE(calls, 0);
    QCOMPARE(sink.warnings.size(), 1);
    // The folder and why it could not be made.
    QCOMPARE(sink.warnings.first(), QStringLiteral("The document could not be written:\n")
                                        + QDir::toNativeSeparators(dir.filePath(QStringLiteral("result")))
                                        + QStringLiteral("\nA part of the path is not a folder."));
    QVERIFY(sink.documents.isEmpty());
    qunsetenv("LUMRA_HOME");
}

void LookResultDlgTest::fullDiskLeavesNoDocument()
{
    QTemporaryDir dir;
    qputenv("LUMRA_HOME", dir.path().toUtf8());
    const QString page = dir.filePath(QStringLiteral("page.htm"));
    WriteFile(page, kPage);
    ScriptedMessageSink sink;
    int calls = 0;
    CLookResultDlg dialog(page, QStringLiteral("page"), CountingWriter(&calls));
    {
        // The failure lasts only for this block, so the page is written before it and the checks
        // after it run on a working disk.
        FailingDisk disk(ENOSPC);
        dialog.OnWord();
    }
    QCOMPARE(calls, 1);
    const QString result = GetWritableFolder() + QStringLiteral("/result");
    // Hidden files are listed too, so a temporary file left behind by the atomic write would be
    // noticed.
    QCOMPARE(QDir(result).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(sink.warnings.size(), 1);
    const QStringList lines = sink.warnings.first().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QStringLiteral("The document could not be written:"));
    // The part of the name after "page_" differs from one document to the next, so only the start
    // and the suffix of the path are compared.
    QVERIFY2(lines[1].startsWith(QDir::toNativeSeparators(result + QStringLiteral("/page_"))) && lines[1].endsWith(".docx"),
             qPrintable(lines[1]));
    QCOMPARE(lines[2], QStringLiteral("The disk is full."));
    QVERIFY(sink.documents.isEmpty());
    qunsetenv("LUMRA_HOME");
}

QTEST_MAIN(LookResultDlgTest)
#include "tst_LookResultDlg.moc"
