// A document the program has written is handed to the desktop and named in one note per file,
// which says in the same words when no program of the desktop took it.
#include "foundation/OfficeFiles.h"
#include "support/ScriptedMessageSink.h"

#include <QDir>
#include <QTest>
#include <QUrl>

class WrittenDocumentNoteTest : public QObject {
    Q_OBJECT
private slots:
    void oneNotePerFile_data()
    {
        QTest::addColumn<bool>("opener");
        QTest::addColumn<QString>("note");
        QTest::newRow("a program opens it") << true << QStringLiteral("The document was written to:");
        QTest::newRow("no program opens it")
            << false << QStringLiteral("No program of this desktop opens the file. It was written to:");
    }

    void oneNotePerFile()
    {
        QFETCH(bool, opener);
        QFETCH(QString, note);
        ScriptedMessageSink sink;
        sink.opener = opener;
        const QStringList files = {QStringLiteral("/tmp/result/Tower_20261217-004500.docx"),
                                   QStringLiteral("/tmp/result/Tower 项目_20261217-004501.xlsx")};
        for (const QString& file : files)
            HandOverWrittenDocument(file, QString());
        QCOMPARE(sink.documents, QList<QUrl>({QUrl::fromLocalFile(files[0]), QUrl::fromLocalFile(files[1])}));
        QCOMPARE(sink.messages, QStringList({note + QLatin1Char('\n') + QDir::toNativeSeparators(files[0]),
                                             note + QLatin1Char('\n') + QDir::toNativeSeparators(files[1])}));
        QVERIFY(sink.warnings.isEmpty());
        QVERIFY(sink.questions.isEmpty());
    }
};

QTEST_GUILESS_MAIN(WrittenDocumentNoteTest)
#include "tst_WrittenDocumentNote.moc"
