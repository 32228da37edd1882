// A written .docx converted by LibreOffice without a window: the conversion to PDF succeeds and
// the text comes through. Skipped (exit code 77) where LibreOffice is not installed.
#include "WordPackage.h"
#include "platform/WordDocument.h"
#include "support/OfficeConversion.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Fills a document from each of two templates through CWordDocument, saves it, and has LibreOffice
// convert that one saved file twice, to PDF and to plain text. The PDF is checked by its signature
// alone, while the text output is searched for what was typed. Both results land in the shared
// temporary folder under the name "written", and the second data row uses the same names again.
// The entry point looks for LibreOffice before the test object is created.
class TestWordOffice : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

    // Converts the file into the format ("pdf", "txt:Text") in the test's folder.
    bool Convert(const QString& file, const QString& format)
    {
        return ConvertInOffice({file}, format, m_folder.path(), 180);
    }

private slots:
    void initTestCase() { QVERIFY(m_folder.isValid()); }

    void writtenDocumentConvertsToPdf_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::newRow("report") << QStringLiteral("Calculate And Selection Result_Russian.dotx");
        QTest::newRow("capacity table") << QStringLiteral("Capacity Table.dotx");
    }

    void writtenDocumentConvertsToPdf()
    {
        QFETCH(QString, templateName);
        CWordDocument document;
        QVERIFY2(document.Open(BuiltTemplate(templateName)), qPrintable(document.ErrorText()));
        if (document.TableCount() > 0) {
            // Tables are numbered from 1, so the count itself picks the last table the template
            // brought along. This has to happen before AddTable below adds another one.
            CWordTable project = document.Table(document.TableCount());
            SetWordTableCell(1, 1, QStringLiteral("Project Name:"), project);
            // The angle brackets and the ampersand are special in XML, so they test escaping; the
            // Cyrillic and Chinese letters are searched for in the text output at the end.
            SetWordTableCell(1, 1, QStringLiteral("Tower <A> & B \u0411\u043B\u043E\u043A \u5927\u697C"), project);
        }
        document.TypeText(QStringLiteral("2.Material List\n"), QStringLiteral("TITLE 2"));
        CWordTable table = document.AddTable(2, 3);
        SetWordTableCell(1, 1, QStringLiteral("Model"), table);
        // The vertical tab between the words has to come out of the text conversion as a space:
        // the check below looks for "Legend line".
        document.TypeText(QStringLiteral("Legend\u000Bline\n"), QStringLiteral("TEXT"));
        document.StartSection(WordOrientation::Landscape);
        document.TypeText(QStringLiteral("3.4 Drawing\n"), QStringLiteral("TITLE 2"));
        document.InsertPicture(MakePng(400, 200));
        document.StartSection(WordOrientation::Portrait);
        document.TypeText(QStringLiteral("3.5 Optional controller\n"), QStringLiteral("TITLE 2"));
        const QString path = m_folder.filePath(QStringLiteral("written.docx"));
        QVERIFY2(document.Save(path), qPrintable(document.ErrorText()));

        QVERIFY(Convert(path, QStringLiteral("pdf")));
        QFile pdf(m_folder.filePath(QStringLiteral("written.pdf")));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");

        QVERIFY(Convert(path, QStringLiteral("txt:Text")));
        QFile text(m_folder.filePath(QStringLiteral("written.txt")));
        QVERIFY(text.open(QIODevice::ReadOnly));
        const QString content = QString::fromUtf8(text.readAll());
        for (const QString& expected : {QStringLiteral("2.Material List"), QStringLiteral("Model"),
                                        QStringLiteral("Legend line"), QStringLiteral("3.5 Optional controller")})
            QVERIFY2(content.contains(expected), qPrintable(expected));
        // AddTable contributed one table, so a count above 1 means the template had its own and
        // the project cell was filled. With none, the count is 0 + 1 = 1 and there is no such text
        // to find.
        if (document.TableCount() > 1)
            QVERIFY(content.contains(QStringLiteral("\u0411\u043B\u043E\u043A \u5927\u697C")));
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) {
        qInfo("LibreOffice (soffice) is not installed: skipped");
        return 77;
    }
    TestWordOffice test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_WordOffice.moc"
