// Texts of files written by the Windows program: UTF-8 stays UTF-8, anything else is read in the
// code page of the current language and never turns into U+FFFD.
#include "foundation/LegacyCodePage.h"

#include <QTest>

class LegacyCodePageTest : public QObject {
    Q_OBJECT
private slots:
    void decodes_data();
    void decodes();
};

// The first row feeds valid UTF-8 under Russian: C3 BC has to come out as one "ü", where code page
// 1251 would give two letters, so UTF-8 must be tried before the language counts.
void LegacyCodePageTest::decodes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("UTF-8 in any language") << "Russian" << QByteArray("M\xC3\xBCller") << QString::fromUtf8("Müller");
    QTest::newRow("plain ASCII") << "Chinese" << QByteArray("Office 7") << QString("Office 7");
    QTest::newRow("English 1252") << "English" << QByteArray("M\xFCller") << QString::fromUtf8("Müller");
    // The literal is split after \xDF because a hex escape swallows the hex digits that follow,
    // and "e" is one. Byte 80 is the euro sign in 1252.
    QTest::newRow("German 1252") << "German" << QByteArray("Stra\xDF" "e \x80") << QString::fromUtf8("Straße €");
    QTest::newRow("Portuguese 1252") << "Portuguese" << QByteArray("S\xE3o Paulo") << QString::fromUtf8("São Paulo");
    QTest::newRow("Polish 1250") << "Polish" << QByteArray("\xA3\xF3" "d\x9F") << QString::fromUtf8("Łódź");
    QTest::newRow("Russian 1251") << "Russian" << QByteArray("\xCC\xEE\xF1\xEA\xE2\xE0") << QString::fromUtf8("Москва");
    // DD tells the pages apart: "İ" in 1254, "Ý" in 1252.
    QTest::newRow("Turkish 1254") << "Turkish" << QByteArray("\xDDzmir") << QString::fromUtf8("İzmir");
    QTest::newRow("Chinese 936") << "Chinese" << QByteArray("\xB9\xE3\xD6\xDD") << QString::fromUtf8("广州");
    QTest::newRow("Korean 949") << "Korean" << QByteArray("\xBC\xAD\xBF\xEF") << QString::fromUtf8("서울");
    // Bytes the code page leaves undefined keep their Latin-1 meaning.
    QTest::newRow("undefined in 1252") << "English" << QByteArray("a\x81z") << QString::fromUtf8("a\xC2\x81z");
    // B9 E3 makes "广"; the lead byte D6 has no partner left and falls back to U+00D6, written here
    // as C3 96.
    QTest::newRow("cut-off double byte") << "Chinese" << QByteArray("\xB9\xE3\xD6") << QString::fromUtf8("广\xC3\x96");
}

void LegacyCodePageTest::decodes()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QString decoded = DecodeStoredText(bytes, language);
    QCOMPARE(decoded, text);
    // Guards the table too: fromUtf8 turns a malformed expected literal into U+FFFD, which the
    // comparison alone could match.
    QVERIFY(!decoded.contains(QChar::ReplacementCharacter));
}

QTEST_GUILESS_MAIN(LegacyCodePageTest)
#include "tst_LegacyCodePage.moc"
