// The running program's sink hands a written file to the desktop as a file address, whatever
// characters its path holds, and names where a file went in one note that holds nothing up, also
// when no program of the desktop takes the file.
#include "foundation/OfficeFiles.h"
#include "shell/main/DialogMessageSink.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QUrl>

namespace {
// Stands in for the desktop: records the addresses it is asked to open.
class DesktopRecorder : public QObject {
    Q_OBJECT
public:
    // A handler the desktop cannot call stands for a desktop without a program for the file.
    explicit DesktopRecorder(const char* handler = "open")
    {
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, handler);
    }
    ~DesktopRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};
} // namespace

class DocumentOpenerTest : public QObject {
    Q_OBJECT
private slots:
    void writtenFileGoesToTheDesktop_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << QStringLiteral("/tmp/result/report.docx");
        QTest::newRow("space and hash") << QStringLiteral("/tmp/my project #2/Systems.xlsx");
        QTest::newRow("non-Latin") << QStringLiteral("/tmp/项目/报告.docx");
    }
    void writtenFileGoesToTheDesktop()
    {
        QFETCH(QString, path);
        DesktopRecorder desktop;
        DialogMessageSink sink;
        MessageSink* previous = SetMessageSink(&sink);
        OpenDocument(path);
        SetMessageSink(previous);
        QCOMPARE(desktop.opened.size(), 1);
        QVERIFY(desktop.opened.first().isLocalFile());
        QCOMPARE(desktop.opened.first().toLocalFile(), path);
    }

    void writtenDocumentIsNamedInOneNote_data()
    {
        QTest::addColumn<bool>("opener");
        QTest::addColumn<QString>("lead");
        QTest::newRow("a program opens it") << true << QStringLiteral("The document was written to:");
        QTest::newRow("no program opens it")
            << false << QStringLiteral("No program of this desktop opens the file. It was written to:");
    }
    void writtenDocumentIsNamedInOneNote()
    {
        QFETCH(bool, opener);
        QFETCH(QString, lead);
        DesktopRecorder desktop(opener ? "open" : "missing");
        DialogMessageSink sink;
        MessageSink* previous = SetMessageSink(&sink);
        // returns at once: a message box waiting for an answer would hold the test here
        HandOverWrittenDocument(QStringLiteral("/tmp/result/report.docx"), QString());
        SetMessageSink(previous);
        QCOMPARE(desktop.opened.size(), opener ? 1 : 0);
        QList<QMessageBox*> notes;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
                notes << box;
        QCOMPARE(notes.size(), 1);
        QCOMPARE(notes[0]->text(), lead + QStringLiteral("\n/tmp/result/report.docx"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        notes[0]->close();
    }

    void notesBlockNothingAndReplaceEachOther()
    {
        DialogMessageSink sink;
        // returns at once: an answered box would wait here
        sink.ShowNote(QStringLiteral("Lumra"), QStringLiteral("written to:\n/tmp/a.docx"));
        sink.ShowNote(QStringLiteral("Lumra"), QStringLiteral("written to:\n/tmp/b.xlsx"));
        QList<QMessageBox*> notes;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
                notes << box;
        QCOMPARE(notes.size(), 1);
        QCOMPARE(notes[0]->text(), QStringLiteral("written to:\n/tmp/b.xlsx"));
        QCOMPARE(notes[0]->windowModality(), Qt::NonModal);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // the path can be selected and copied
        QLabel* label = notes[0]->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label && (label->textInteractionFlags() & Qt::TextSelectableByMouse));
        notes[0]->close();
    }
};

QTEST_MAIN(DocumentOpenerTest)
#include "tst_DocumentOpener.moc"
