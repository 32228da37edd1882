/*
 * Checks small text helpers: splitting at a separator, cutting a name at a marker word, comparing,
 * shortening to a byte limit and reading a number behind a letter. The split helpers write into
 * variables of the caller, so their tests fill these beforehand to show what is replaced and what
 * is kept. The other helpers return their result.
 */
#include "foundation/TextHelpers.h"

#include <QTest>

class TextHelpersTest : public QObject {
    Q_OBJECT
private slots:
    void split_data();
    void split();
    void splitEmptiesTarget();
    void splitInThreeKeepsMissingOutputs();
    void cutAtCombination_data();
    void cutAtCombination();
    void compare();
    void narrowTextFitsItsBuffer_data();
    void narrowTextFitsItsBuffer();
    void numberAfterFirstChar();
};

// Empty parts are dropped wherever they arise, so positions in the result do not tell which field
// was empty.
void TextHelpersTest::split_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("trailing separator") << "a*b*" << QStringList{"a", "b"};
    QTest::newRow("empty text") << "" << QStringList{};
    QTest::newRow("doubled separator") << "a**b" << QStringList{"a", "b"};
    QTest::newRow("leading separator") << "*a" << QStringList{"a"};
    QTest::newRow("only separators") << "***" << QStringList{};
    QTest::newRow("no separator") << "abc" << QStringList{"abc"};
}

void TextHelpersTest::split()
{
    QFETCH(QString, text);
    QFETCH(QStringList, parts);
    QStringList target;
    SplitString(target, text, QChar('*'));
    QCOMPARE(target, parts);
}

void TextHelpersTest::splitEmptiesTarget()
{
    // The old entry shows that the list is cleared even when the text yields no parts.
    QStringList target{"old"};
    SplitString(target, "", QChar('/'));
    QVERIFY(target.isEmpty());
}

// Outputs without a part keep their value: "1/2" leaves c at "z", so callers have to preset them.
// Parts beyond the third are ignored.
void TextHelpersTest::splitInThreeKeepsMissingOutputs()
{
    QString a = "x", b = "y", c = "z";
    SplitInThree("1/2", QChar('/'), a, b, c);
    QCOMPARE(a, QString("1"));
    QCOMPARE(b, QString("2"));
    QCOMPARE(c, QString("z"));
    SplitInThree("4/5/6/7", QChar('/'), a, b, c);
    QCOMPARE(QStringList({a, b, c}), QStringList({"4", "5", "6"}));
}

void TextHelpersTest::cutAtCombination_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cut");
    QTest::newRow("upper case") << "ABC COMBINATION" << "ABC ";
    QTest::newRow("mixed case") << "ABCCombination" << "ABC";
    // The upper-case word is searched first, so the cut falls at 13 although the mixed-case word
    // already stands at 1.
    QTest::newRow("upper case wins") << "XCombinationYCOMBINATION" << "XCombinationY";
    // A word at position 0 does not cut, as nothing would remain. An upper-case word found there
    // also keeps the later mixed-case one from cutting.
    QTest::newRow("starts with upper case") << "COMBINATIONCombination" << "COMBINATIONCombination";
    QTest::newRow("starts with mixed case") << "Combination" << "Combination";
    QTest::newRow("neither") << "MDV-280W" << "MDV-280W";
}

void TextHelpersTest::cutAtCombination()
{
    QFETCH(QString, name);
    QFETCH(QString, cut);
    QCOMPARE(CutAtCombination(name), cut);
}

// IsInArray minds the case, IsSameTextNoCase does not; a trailing blank still makes a difference.
void TextHelpersTest::compare()
{
    QVERIFY(IsInArray("b", {"a", "b"}));
    QVERIFY(!IsInArray("B", {"a", "b"}));
    QVERIFY(IsSameTextNoCase("Kw", "kW"));
    QVERIFY(!IsSameTextNoCase("kW ", "kW"));
}

// The limit is 259 bytes, which leaves one of 260 for a closing zero. It counts bytes, not
// characters.
void TextHelpersTest::narrowTextFitsItsBuffer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("narrow");
    QTest::newRow("short") << "Product.db" << QByteArray("Product.db");
    QTest::newRow("exactly fits") << QString(259, 'a') << QByteArray(259, 'a');
    QTest::newRow("cut") << QString(300, 'a') << QByteArray(259, 'a');
    // 258 ASCII bytes then a two-byte letter: it would end at byte 260, so it is left out whole.
    QTest::newRow("no half character") << QString(258, 'a') + QString::fromUtf8("ä")
                                       << QByteArray(258, 'a');
}

void TextHelpersTest::narrowTextFitsItsBuffer()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, narrow);
    QCOMPARE(ToNarrowText(text), narrow);
}

// The first character is skipped unread and the trailing "m" ends the number. Text with nothing
// behind that character, or none at all, gives 0.
void TextHelpersTest::numberAfterFirstChar()
{
    QCOMPARE(GetNumberAfterFirstChar("L12.5m"), 12.5);
    QCOMPARE(GetNumberAfterFirstChar("L"), 0.0);
    QCOMPARE(GetNumberAfterFirstChar(""), 0.0);
}

QTEST_GUILESS_MAIN(TextHelpersTest)
#include "tst_TextHelpers.moc"
