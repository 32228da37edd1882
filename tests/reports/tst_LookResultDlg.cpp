// The report viewer: captions in the current language, no link followed out of the page, and the
// Word copy (suffix only, an old copy replaced, a failed copy reported, opened through the
// document opener).
#include "reports/LookResultDlg.h"
#include "reports/ReportBrowser.h"
#include "support/ScriptedMessageSink.h"
#include "support/window/CatalogueHome.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray kPage = "<html><body><p>Economics</p><a href=\"https://example.org/\">away</a></body></html>";
} // namespace

class LookResultDlgTest : public QObject {
    Q_OBJECT
private slots:
    void wordCopyPath_data();
    void wordCopyPath();
    void captionsInTheLanguage_data();
    void captionsInTheLanguage();
    void linksLeadNowhere();
    void wordCopyReplacesAndOpens();
    void wordCopyOfMissingPageDoesNothing();
    void failedCopyIsReported();
};

void LookResultDlgTest::wordCopyPath_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("copy");
    QTest::newRow("page") << "/r/result/Economics Analysis.htm" << "/r/result/Economics Analysis.doc";
    QTest::newRow("folder named .htm") << "/r/x.htm/page.htm" << "/r/x.htm/page.doc";
    QTest::newRow("html") << "/r/a.b/page.html" << "/r/a.b/page.doc";
    QTest::newRow("no suffix") << "/r/page" << "/r/page.doc";
    QTest::newRow("only a suffix") << "/r/.htm" << "/r/.htm.doc";
}

void LookResultDlgTest::wordCopyPath()
{
    QFETCH(QString, page);
    QFETCH(QString, copy);
    QCOMPARE(CLookResultDlg::WordCopyPath(page), copy);
}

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
    CatalogueHome home(language);
    CLookResultDlg dialog(home.FilePath(QStringLiteral("missing.htm")));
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
    CLookResultDlg dialog(page);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QUrl shown = dialog.m_pBrowser->source();
    QVERIFY(dialog.m_pBrowser->toPlainText().contains(QStringLiteral("Economics")));
    // Tab reaches the link, Return follows it, as a user would.
    dialog.m_pBrowser->setFocus();
    QTest::keyClick(dialog.m_pBrowser, Qt::Key_Tab);
    QTest::keyClick(dialog.m_pBrowser, Qt::Key_Return);
    QCOMPARE(dialog.m_pBrowser->source(), shown);
    QVERIFY(sink.documents.isEmpty());
}

void LookResultDlgTest::wordCopyReplacesAndOpens()
{
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("Economics Analysis.htm"));
    const QString copy = dir.filePath(QStringLiteral("Economics Analysis.doc"));
    WriteFile(page, kPage);
    WriteFile(copy, "an old copy");
    ScriptedMessageSink sink;
    CLookResultDlg dialog(page);
    QTest::mouseClick(dialog.m_pWordButton, Qt::LeftButton);
    QCOMPARE(ReadAll(copy), kPage);
    QCOMPARE(sink.documents, QList<QUrl>{QUrl::fromLocalFile(copy)});
    QVERIFY(sink.messages.isEmpty());
}

void LookResultDlgTest::wordCopyOfMissingPageDoesNothing()
{
    QTemporaryDir dir;
    ScriptedMessageSink sink;
    CLookResultDlg dialog(dir.filePath(QStringLiteral("page.htm")));
    dialog.OnWord();
    QVERIFY(sink.documents.isEmpty());
    QVERIFY(sink.messages.isEmpty());
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

void LookResultDlgTest::failedCopyIsReported()
{
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("page.htm"));
    WriteFile(page, kPage);
    // A folder where the copy belongs can be neither removed nor written over.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("page.doc/inside")));
    ScriptedMessageSink sink;
    CLookResultDlg dialog(page);
    dialog.OnWord();
    QCOMPARE(sink.messages.size(), 1);
    QVERIFY(sink.messages.first().contains(QDir::toNativeSeparators(dir.filePath(QStringLiteral("page.doc")))));
    QVERIFY(sink.documents.isEmpty());
}

QTEST_MAIN(LookResultDlgTest)
#include "tst_LookResultDlg.moc"
