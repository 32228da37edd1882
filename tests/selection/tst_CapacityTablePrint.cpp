// The capacity table dialog's Print: every listed table written into a new Word document from
// the capacity template, a table that cannot be read keeping its heading alone, and the document
// handed to the desktop; no template, no document; no result folder, a warning that says why.
#include "selection/CapaticyTableDlg.h"

#include "foundation/AppFolder.h"
#include "platform/XmlElement.h"
#include "platform/ZipPackage.h"
#include "support/CatalogueFixture.h"
#include "support/ScriptedMessageSink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {
// The first run of text in the table's second row.
const CXmlElement* FirstRun(const CXmlElement* table)
{
    // Index 1 is taken directly, so the table must have a second row; row 0 holds the field names,
    // which makes this the first record. From the cell onwards a missing child ends in nullptr,
    // which the caller has to check.
    const CXmlElement* cell = table->Children(QStringLiteral("w:tr"))[1]->FirstChild(QStringLiteral("w:tc"));
    const CXmlElement* paragraph = cell ? cell->FirstChild(QStringLiteral("w:p")) : nullptr;
    return paragraph ? paragraph->FirstChild(QStringLiteral("w:r")) : nullptr;
}
} // namespace

// Each test makes the dialog from module names and calls OnPrint directly. A ScriptedMessageSink
// collects the messages, the warnings and the address of the finished document, and the tests
// judge the printing by these. Where a document is expected, it is opened as a zip package and its
// word/document.xml is parsed, so the checks look at the markup Word would read.
class CapacityTablePrintTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_catalogue = std::make_unique<CatalogueFixture>();
        // ID is the key and is not printed, so pre, DB and 19TC become cells 0, 1 and 2 of the
        // printed rows.
        m_catalogue->AddTable("A1_C", {"ID", "pre", "DB", "19TC"},
                              {{1, 20.0, 25.0, 24.1}, {2, 20.0, 30.0, 23.5}, {3, 27.0, 25.0, 25.0}});
        m_catalogue->AddTable("A1_H", {"ID", "pre", "DB"}, {{1, 50.0, -5.0}});
        m_catalogue->Share();
    }
    // Frees the fixture before the next init. Without this, init would construct a second
    // catalogue while the first still exists, because make_unique runs before the assignment
    // releases the old one.
    void cleanup() { m_catalogue.reset(); }

    void everyTableIsWritten()
    {
        // QFile::copy does not create folders, so the templates folder has to exist first.
        QVERIFY(QDir().mkpath(GetAppFolder() + QStringLiteral("/templates")));
        // The copy fails if the target is already there, so this check also requires a folder
        // without a template.
        QVERIFY(QFile::copy(QStringLiteral(LUMRA_BIN_DIR "/templates/Capacity Table.dotx"),
                            GetAppFolder() + QStringLiteral("/templates/Capacity Table.dotx")));
        ScriptedMessageSink sink;
        CCapaticyTableDlg dialog({"A1", "B9"});
        dialog.OnPrint();
        // B9 has no tables: one message each, the headings still written
        QCOMPARE(sink.documents.size(), 1);
        const QString path = sink.documents[0].toLocalFile();
        // the file written is named after the document went to the desktop
        QCOMPARE(sink.messages, QStringList({"Database error", "Database error",
                                             "The document was written to:\n" + QDir::toNativeSeparators(path)}));
        QVERIFY(path.endsWith(QStringLiteral(".docx")));
        ZipParts parts;
        QString error;
        QVERIFY2(ReadZipPackage(path, &parts, &error), qPrintable(error));
        // This pointer owns the parsed tree. The raw element pointers taken below point into it
        // and are valid only as long as it lives.
        const std::unique_ptr<CXmlElement> document =
            CXmlElement::Parse(parts.value(QStringLiteral("word/document.xml")), &error);
        QVERIFY(document);
        const CXmlElement* body = document->FirstChild(QStringLiteral("w:body"));
        // Headings are recognised by the underscore in a table name such as A1_C, which sets them
        // apart from the other paragraphs of the template.
        QStringList headings;
        for (const CXmlElement* paragraph : body->Children(QStringLiteral("w:p")))
            if (paragraph->InnerText().contains(QLatin1Char('_')))
                headings << paragraph->InnerText();
        QCOMPARE(headings, QStringList({"A1_C", "A1_H", "B9_C", "B9_H"}));
        const QList<CXmlElement*> tables = body->Children(QStringLiteral("w:tbl"));
        // Four headings but two tables: only A1_C and A1_H exist in the catalogue.
        QCOMPARE(tables.size(), 2);
        const QList<CXmlElement*> rows = tables[0]->Children(QStringLiteral("w:tr"));
        // The head row and the three records of A1_C.
        QCOMPARE(rows.size(), 4);
        // the field names untranslated, then the records
        QCOMPARE(rows[0]->Children(QStringLiteral("w:tc"))[2]->InnerText(), QStringLiteral("19TC"));
        // The last record's pre, stored as 27.0, is printed without its empty decimals.
        QCOMPARE(rows[3]->Children(QStringLiteral("w:tc"))[0]->InnerText(), QStringLiteral("27"));
    }

    // Twenty columns of figures on a landscape page, each figure on one line, the head row on
    // every page; a combination of equal modules names its model once in the file's name.
    void wideTablesPrintLandscapeWithWholeFigures()
    {
        QStringList fields{"ID", "pre", "DB"};
        QVariantList record{1, 130.0, -15.0};
        // Three fields and eighteen more, 14TC to 31TC, make 21; without ID, 20 columns are left
        // to print.
        for (int i = 0; i < 18; ++i) {
            fields << QStringLiteral("%1TC").arg(14 + i);
            record << 130.29;
        }
        QList<QVariantList> records;
        for (int i = 0; i < 60; ++i) {
            // The list takes a copy of record on each append, so changing the ID here leaves the
            // records already added as they are.
            record[0] = i + 1;
            records << record;
        }
        m_catalogue->AddTable("W9_C", fields, records);
        QVERIFY(QDir().mkpath(GetAppFolder() + QStringLiteral("/templates")));
        // The result is left unchecked because the copy returns false when a template is already
        // in place, which serves this test just as well.
        QFile::copy(QStringLiteral(LUMRA_BIN_DIR "/templates/Capacity Table.dotx"),
                    GetAppFolder() + QStringLiteral("/templates/Capacity Table.dotx"));
        ScriptedMessageSink sink;
        CCapaticyTableDlg dialog({"W9", "W9"});
        dialog.OnPrint();
        QCOMPARE(sink.documents.size(), 1);
        const QString path = sink.documents[0].toLocalFile();
        QVERIFY2(QFileInfo(path).fileName().startsWith(QStringLiteral("Capacity Table W9_")), qPrintable(path));
        // Only the last message is compared: the catalogue has no W9_H, so a message about that
        // table may come before it.
        QCOMPARE(sink.messages.last(), QStringLiteral("The document was written to:\n") + QDir::toNativeSeparators(path));
        ZipParts parts;
        QString error;
        QVERIFY2(ReadZipPackage(path, &parts, &error), qPrintable(error));
        const std::unique_ptr<CXmlElement> document =
            CXmlElement::Parse(parts.value(QStringLiteral("word/document.xml")), &error);
        QVERIFY(document);
        const CXmlElement* body = document->FirstChild(QStringLiteral("w:body"));
        const CXmlElement* size = body->FirstChild(QStringLiteral("w:sectPr"))->FirstChild(QStringLiteral("w:pgSz"));
        QCOMPARE(size->Attribute(QStringLiteral("w:orient")), QStringLiteral("landscape"));
        // The orientation attribute does not turn the page by itself; the width and height have to
        // be exchanged too, so both are checked.
        QVERIFY(size->Attribute(QStringLiteral("w:w")).toInt() > size->Attribute(QStringLiteral("w:h")).toInt());
        const CXmlElement* table = body->Children(QStringLiteral("w:tbl")).first();
        const QList<CXmlElement*> columns = table->FirstChild(QStringLiteral("w:tblGrid"))->Children(QStringLiteral("w:gridCol"));
        QCOMPARE(columns.size(), 20);
        // "130.29" at nine points: five of Arial's digits (0.556 em) and a point (0.278 em), and
        // the cell's margins
        const CXmlElement* run = FirstRun(table);
        // FirstRun may return nullptr, and the next check goes on through the run's properties
        // without asking again.
        QVERIFY(run && run->FirstChild(QStringLiteral("w:rPr")));
        // w:sz counts half points, so 18 is the nine points that the widths below are worked out
        // for.
        QCOMPARE(run->FirstChild(QStringLiteral("w:rPr"))->FirstChild(QStringLiteral("w:sz"))->Attribute(QStringLiteral("w:val")),
                 QStringLiteral("18"));
        // Columns 0 and 1 are pre and DB; the 130.29 figures begin at column 2. Widths are in
        // twips, 20 to a point: a digit takes 0.556 x 20, about 11.1 for each point of size,
        // written as 111 tenths, and the point 56 tenths. So 611 x 9 / 10 gives 549 in whole
        // numbers, and with 114 for the margins a column needs at least 663.
        for (int column = 2; column < columns.size(); ++column)
            QVERIFY2(columns[column]->Attribute(QStringLiteral("w:w")).toInt() >= (5 * 111 + 56) * 9 / 10 + 114,
                     qPrintable(columns[column]->Attribute(QStringLiteral("w:w"))));
        const QList<CXmlElement*> rows = table->Children(QStringLiteral("w:tr"));
        // w:tblHeader makes Word repeat the row at the top of each page the table runs on to.
        QVERIFY(rows[0]->FirstChild(QStringLiteral("w:trPr"))->FirstChild(QStringLiteral("w:tblHeader")));
        // The record row must carry row properties of its own, without the header mark; otherwise
        // the records would be repeated as headings too.
        QVERIFY(!rows[1]->FirstChild(QStringLiteral("w:trPr"))->FirstChild(QStringLiteral("w:tblHeader")));
    }

    void withoutTemplateNothingIsWritten()
    {
        ScriptedMessageSink sink;
        CCapaticyTableDlg dialog({"A1"});
        dialog.OnPrint();
        QCOMPARE(sink.messages, QStringList({"No Find Calculate And Selection Result.dot"}));
        QVERIFY(sink.documents.isEmpty());
        // Either state proves that nothing was written: no result folder, or an empty one.
        QVERIFY(!QDir(GetWritableFolder() + QStringLiteral("/result")).exists()
                || QDir(GetWritableFolder() + QStringLiteral("/result")).isEmpty());
    }

    void resultFolderThatCannotBeMadeIsNamedWithItsCause()
    {
        // The variable belongs to the whole process, so its old value is kept to be put back after
        // printing.
        const QByteArray home = qgetenv("LUMRA_HOME");
        QTemporaryDir dir;
        // From here on both the template and the result folder are looked for below the temporary
        // folder.
        qputenv("LUMRA_HOME", dir.path().toUtf8());
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("templates"))));
        QVERIFY(QFile::copy(QStringLiteral(LUMRA_BIN_DIR "/templates/Capacity Table.dotx"),
                            dir.filePath(QStringLiteral("templates/Capacity Table.dotx"))));
        // A file where the result folder belongs.
        QFile blocker(dir.filePath(QStringLiteral("result")));
        // Opening for writing is what creates the file. Its name is then taken, so no folder
        // called result can be made there.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ScriptedMessageSink sink;
        CCapaticyTableDlg dialog({"A1"});
        dialog.OnPrint();
        // Put back before the comparisons, because a failing QCOMPARE leaves the function at once
        // and the variable would go on naming the temporary folder.
        qputenv("LUMRA_HOME", home);
        QCOMPARE(sink.messages, QStringList({"The document could not be written:\n"
                                             + QDir::toNativeSeparators(dir.filePath(QStringLiteral("result")))
                                             + "\nA part of the path is not a folder."}));
        // The one message must have come as a warning and not as plain information.
        QCOMPARE(sink.warnings.size(), 1);
        QVERIFY(sink.documents.isEmpty());
    }

private:
    std::unique_ptr<CatalogueFixture> m_catalogue;
};

// The dialog is a widget, so the tests need a full QApplication.
QTEST_MAIN(CapacityTablePrintTest)
#include "tst_CapacityTablePrint.moc"
