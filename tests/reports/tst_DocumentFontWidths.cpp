// The widths the document writer sizes table columns with are never narrower than Liberation Sans,
// the font office programs on Linux draw Arial with: regular and bold, ASCII, accented Latin and
// Cyrillic; and digits, which most figures are made of, and the Cyrillic letters, which Russian
// words are made of, exactly as wide: wider ones leave a Russian table too little room.
#include "platform/TextWidth.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTest>

class DocumentFontWidthsTest : public QObject {
    Q_OBJECT
private slots:
    void widthsHoldTheFont_data()
    {
        QTest::addColumn<bool>("bold");
        QTest::newRow("regular") << false;
        QTest::newRow("bold") << true;
    }

    void widthsHoldTheFont()
    {
        QFETCH(bool, bold);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(1000);
        font.setBold(bold);
        font.setKerning(false);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setStyleStrategy(QFont::NoFontMerging);
        if (QFontInfo(font).family() != QLatin1String("Liberation Sans"))
            QSKIP("Liberation Sans (fonts-liberation) is not installed");
        const QFontMetricsF metrics(font);
        QList<char16_t> characters;
        for (char16_t c = 0x20; c <= 0x7E; ++c)
            characters << c;
        for (char16_t c = 0xC0; c <= 0xFF; ++c)
            characters << c;
        for (char16_t c = 0x400; c <= 0x45F; ++c)
            characters << c;
        QStringList narrower;
        for (const char16_t code : characters) {
            const QChar c(code);
            const double drawn = metrics.horizontalAdvance(c);
            if (TextWidthMillis(QStringView(&c, 1), bold) < drawn - 1)
                narrower << QStringLiteral("%1 %2 < %3").arg(c).arg(TextWidthMillis(QStringView(&c, 1), bold)).arg(drawn);
        }
        QVERIFY2(narrower.isEmpty(), qPrintable(narrower.join(QStringLiteral(", "))));
        QList<char16_t> exact;
        for (char16_t digit = u'0'; digit <= u'9'; ++digit)
            exact << digit;
        for (char16_t letter = 0x400; letter <= 0x45F; ++letter)
            exact << letter;
        for (const char16_t code : exact)
            QCOMPARE(TextWidthMillis(QStringView(&code, 1), bold), qRound(metrics.horizontalAdvance(QChar(code))));
    }
};

QTEST_MAIN(DocumentFontWidthsTest)
#include "tst_DocumentFontWidths.moc"
