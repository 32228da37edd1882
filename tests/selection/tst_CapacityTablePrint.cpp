// The capacity table dialog's Print: every listed table written into a new Word document from
// the capacity template, a table that cannot be read keeping its heading alone, and the document
// handed to the desktop; no template, no document.
#include "selection/CapaticyTableDlg.h"

#include "foundation/AppFolder.h"
#include "platform/XmlElement.h"
#include "platform/ZipPackage.h"
#include "support/CatalogueFixture.h"
#include "support/ScriptedMessageSink.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QUrl>

class CapacityTablePrintTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_catalogue = std::make_unique<CatalogueFixture>();
        m_catalogue->AddTable("A1_C", {"ID", "pre", "DB", "19TC"},
                              {{1, 20.0, 25.0, 24.1}, {2, 20.0, 30.0, 23.5}, {3, 27.0, 25.0, 25.0}});
        m_catalogue->AddTable("A1_H", {"ID", "pre", "DB"}, {{1, 50.0, -5.0}});
        m_catalogue->Share();
    }
    void cleanup() { m_catalogue.reset(); }

    void everyTableIsWritten()
    {
        QVERIFY(QDir().mkpath(GetAppFolder() + QStringLiteral("/templates")));
        QVERIFY(QFile::copy(QStringLiteral(LUMRA_BIN_DIR "/templates/Capacity Table.dotx"),
                            GetAppFolder() + QStringLiteral("/templates/Capacity Table.dotx")));
        ScriptedMessageSink sink;
        CCapaticyTableDlg dialog({"A1", "B9"});
        dialog.OnPrint();
        // B9 has no tables: one message each, the headings still written
        QCOMPARE(sink.messages, QStringList({"Database error", "Database error"}));
        QCOMPARE(sink.documents.size(), 1);
        const QString path = sink.documents[0].toLocalFile();
        QVERIFY(path.endsWith(QStringLiteral(".docx")));
        ZipParts parts;
        QString error;
        QVERIFY2(ReadZipPackage(path, &parts, &error), qPrintable(error));
        const std::unique_ptr<CXmlElement> document =
            CXmlElement::Parse(parts.value(QStringLiteral("word/document.xml")), &error);
        QVERIFY(document);
        const CXmlElement* body = document->FirstChild(QStringLiteral("w:body"));
        QStringList headings;
        for (const CXmlElement* paragraph : body->Children(QStringLiteral("w:p")))
            if (paragraph->InnerText().contains(QLatin1Char('_')))
                headings << paragraph->InnerText();
        QCOMPARE(headings, QStringList({"A1_C", "A1_H", "B9_C", "B9_H"}));
        const QList<CXmlElement*> tables = body->Children(QStringLiteral("w:tbl"));
        QCOMPARE(tables.size(), 2);
        const QList<CXmlElement*> rows = tables[0]->Children(QStringLiteral("w:tr"));
        QCOMPARE(rows.size(), 4);
        // the field names untranslated, then the records
        QCOMPARE(rows[0]->Children(QStringLiteral("w:tc"))[2]->InnerText(), QStringLiteral("19TC"));
        QCOMPARE(rows[3]->Children(QStringLiteral("w:tc"))[0]->InnerText(), QStringLiteral("27"));
    }

    void withoutTemplateNothingIsWritten()
    {
        ScriptedMessageSink sink;
        CCapaticyTableDlg dialog({"A1"});
        dialog.OnPrint();
        QCOMPARE(sink.messages, QStringList({"No Find Calculate And Selection Result.dot"}));
        QVERIFY(sink.documents.isEmpty());
        QVERIFY(!QDir(GetWritableFolder() + QStringLiteral("/result")).exists()
                || QDir(GetWritableFolder() + QStringLiteral("/result")).isEmpty());
    }

private:
    std::unique_ptr<CatalogueFixture> m_catalogue;
};

QTEST_MAIN(CapacityTablePrintTest)
#include "tst_CapacityTablePrint.moc"
