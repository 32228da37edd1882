/*
 * Checks that the different characters used for a diameter sign are brought to one form, U+00D8,
 * for use in the program, and to an at sign for files. Sizes from different sources can be
 * compared as text only after both have been normalised.
 */
#include "foundation/DiameterSign.h"

#include <QTest>

class DiameterSignTest : public QObject {
    Q_OBJECT
private slots:
    void normalize_data();
    void normalize();
    void fileFormUsesAt();
    void sameSizeFromEverySourceComparesEqual();
};

void DiameterSignTest::normalize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString ring = QString(QChar(0x00D8)) + "9.52*0.8";
    QTest::newRow("at") << QStringLiteral("@9.52*0.8") << ring;
    QTest::newRow("question mark") << QStringLiteral("?9.52*0.8") << ring;
    QTest::newRow("cyrillic ef") << QString(QChar(0x0424)) + "9.52*0.8" << ring;
    QTest::newRow("greek phi") << QString(QChar(0x03A6)) + "9.52*0.8" << ring;
    // Normalising twice must change nothing, so text may pass through more than once.
    QTest::newRow("already") << ring << ring;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("no sign") << QStringLiteral("9.52") << QStringLiteral("9.52");
    // Every sign in the text is replaced, not just the leading one.
    QTest::newRow("two sizes") << QStringLiteral("@22.2,@9.52")
                               << QString(QChar(0x00D8)) + "22.2," + QChar(0x00D8) + "9.52";
}

void DiameterSignTest::normalize()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(NormalizeDiameterSign(text), expected);
}

void DiameterSignTest::fileFormUsesAt()
{
    QCOMPARE(DiameterSignForFile(QString(QChar(0x00D8)) + "12.7"), QStringLiteral("@12.7"));
    QCOMPARE(DiameterSignForFile(QString(QChar(0x0424)) + "12.7"), QStringLiteral("@12.7"));
    // The way out to a file and back gives the same text.
    QCOMPARE(NormalizeDiameterSign(DiameterSignForFile(QString(QChar(0x00D8)) + "12.7")),
             QString(QChar(0x00D8)) + "12.7");
}

void DiameterSignTest::sameSizeFromEverySourceComparesEqual()
{
    // Three spellings of one size, with Greek phi, at sign and Cyrillic ef; compared as raw
    // strings they would all differ.
    const QString catalogue = QString::fromUtf8("\u03A615.88*1.0");
    const QString file = QStringLiteral("@15.88*1.0");
    const QString old = QString::fromUtf8("\u042415.88*1.0");
    QCOMPARE(NormalizeDiameterSign(catalogue), NormalizeDiameterSign(file));
    QCOMPARE(NormalizeDiameterSign(old), NormalizeDiameterSign(file));
}

QTEST_GUILESS_MAIN(DiameterSignTest)
#include "tst_DiameterSign.moc"
