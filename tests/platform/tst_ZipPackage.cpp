// A packed office document: its parts come back as they went in, "[Content_Types].xml" first, each
// deflated at the fast level (the one that costs least; the default best level costs many times
// as much for a few per cent of the size).
#include "platform/ZipPackage.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

class TestZipPackage : public QObject {
    Q_OBJECT
private slots:
    void partsComeBackFastDeflated();
};

void TestZipPackage::partsComeBackFastDeflated()
{
    QByteArray markup;
    for (int i = 0; i < 2000; ++i)
        markup += "<w:p><w:r><w:t>Row " + QByteArray::number(i) + "</w:t></w:r></w:p>";
    const ZipParts parts{{"word/document.xml", markup},
                         {"[Content_Types].xml", "<Types/>"},
                         {"docProps/app.xml", QByteArray("<Properties/>")}};
    QByteArray archive;
    QString error;
    QVERIFY2(PackZip(parts, &archive, &error), qPrintable(error));

    // The local headers in order: name, method and the deflate speed bits of the flags.
    QStringList names;
    qsizetype at = 0;
    while (at + 30 <= archive.size() && archive.mid(at, 4) == QByteArray("PK\x03\x04", 4)) {
        const auto field16 = [&](int offset) { return qFromLittleEndian<quint16>(archive.constData() + at + offset); };
        const auto field32 = [&](int offset) { return qFromLittleEndian<quint32>(archive.constData() + at + offset); };
        const quint16 flags = field16(6);
        const quint16 method = field16(8);
        const quint16 nameLength = field16(26);
        const QString name = QString::fromUtf8(archive.mid(at + 30, nameLength));
        names << name;
        QVERIFY2(!(flags & 0x8), "sizes in the header, no data descriptor");
        QCOMPARE(method, quint16(8));  // deflated
        QVERIFY2((flags & 0x6) == 0x4, qPrintable(name + ": not the fast deflate level"));
        at += 30 + nameLength + field16(28) + field32(18);
    }
    QCOMPARE(names, QStringList({"[Content_Types].xml", "docProps/app.xml", "word/document.xml"}));

    // Written to a file and read back: every part as it went in.
    QTemporaryDir folder;
    const QString path = folder.filePath("package.docx");
    QVERIFY2(WriteZipPackage(path, parts, &error), qPrintable(error));
    ZipParts read;
    QVERIFY2(ReadZipPackage(path, &read, &error), qPrintable(error));
    QCOMPARE(read, parts);
}

QTEST_GUILESS_MAIN(TestZipPackage)
#include "tst_ZipPackage.moc"
