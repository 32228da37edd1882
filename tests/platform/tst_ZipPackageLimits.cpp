// Archives far beyond an office template are refused before they fill the memory, and a written
// package reaches the disk or leaves the older file as it was.
#include "platform/AtomicFile.h"
#include "platform/WordDocument.h"
#include "platform/ZipPackage.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

// Feeds ReadZipPackage and CWordDocument three kinds of unusable input, then makes the sync step
// of a file write fail and looks at what is left on disk. The refusal test is driven by its data
// rows, whose "kind" picks both the file name and the way the input is made. The sync step is
// replaced through SetFileSyncStep and outlives the call that sets it, so it has to be put back
// before later writes can succeed.
class TestZipPackageLimits : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    void refusedArchives_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("part unpacking beyond the limit") << QStringLiteral("bomb");
        QTest::newRow("archive file beyond the limit") << QStringLiteral("large");
        QTest::newRow("folder in the template's place") << QStringLiteral("folder");
    }

    void refusedArchives()
    {
        QFETCH(QString, kind);
        const QString path = m_folder.filePath(kind + QStringLiteral(".dotx"));
        if (kind == QLatin1String("bomb")) {
            // zeros pack to a few kilobytes
            ZipParts parts{{QStringLiteral("word/document.xml"), QByteArray(65 * 1024 * 1024, '\0')}};
            QByteArray archive;
            QString error;
            QVERIFY2(PackZip(parts, &archive, &error), qPrintable(error));
            // 65 MiB of zeros must pack to under 1 MiB, so that the refusal below comes from the
            // unpacked size and not from the size of the archive file.
            QVERIFY(archive.size() < 1024 * 1024);
            QVERIFY(WriteFileAtomically(path, archive));
        } else if (kind == QLatin1String("large")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(65 * 1024 * 1024));  // sparse
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        ZipParts parts;
        QString error;
        QVERIFY(!ReadZipPackage(path, &parts, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(parts.isEmpty());
        CWordDocument document;
        QVERIFY(!document.Open(path));
        QVERIFY(document.ErrorText().contains(path));
    }

    void failedSyncKeepsTheOlderFile()
    {
        const QString path = m_folder.filePath(QStringLiteral("synced.zip"));
        const ZipParts parts{{QStringLiteral("a.txt"), QByteArray("new")}};
        // The older file is written while syncing still works; after the replacement below this
        // write would fail too.
        QVERIFY(WriteFileAtomically(path, QByteArray("old")));
        const FileSyncStep normal = SetFileSyncStep([](int) { return false; });
        // A failing QVERIFY returns from the method at once, so the guard restores the normal step
        // on those early exits.
        auto restore = qScopeGuard([&] { SetFileSyncStep(normal); });
        QString error;
        QVERIFY(!WriteZipPackage(path, parts, &error));
        QVERIFY(!error.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old"));
        // The trailing star and the Hidden filter also catch temporary files named after the
        // target, so a leftover from the failed write would show up here.
        QCOMPARE(QDir(m_folder.path()).entryList({QStringLiteral("synced.zip*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("synced.zip")});
        // From here the step is restored by hand, because the write below needs it; dismissing the
        // guard avoids a second restore at the end.
        restore.dismiss();
        SetFileSyncStep(normal);
        QVERIFY2(WriteZipPackage(path, parts, &error), qPrintable(error));
        ZipParts read;
        QVERIFY2(ReadZipPackage(path, &read, &error), qPrintable(error));
        QCOMPARE(read, parts);
    }
};

QTEST_GUILESS_MAIN(TestZipPackageLimits)
#include "tst_ZipPackageLimits.moc"
