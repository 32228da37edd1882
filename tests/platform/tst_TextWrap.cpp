// Texts wrapped in a cell as wide as a text of the test's: lines break between words only, a
// word wider than the cell between its characters, a line feed always; a CJK run counts as one
// word.
#include "platform/TextWidth.h"
#include "platform/TextWrap.h"

#include <QTest>

class TextWrapTest : public QObject {
    Q_OBJECT
private slots:
    void lines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");  // a text as wide as the cell
        QTest::addColumn<int>("narrower");  // the cell that much narrower, in thousandths of an em
        QTest::addColumn<int>("lines");
        QTest::newRow("a word as wide as the cell") << "Коэффициент" << "Коэффициент" << 0 << 1;
        QTest::newRow("a word wider than the cell") << "Коэффициент" << "Коэффициент" << 1 << 2;
        QTest::newRow("two words as wide as the cell") << "Jednostka zewnętrzna" << "Jednostka zewnętrzna" << 0 << 1;
        QTest::newRow("two words wider than the cell") << "Jednostka zewnętrzna" << "Jednostka zewnętrzna" << 1 << 2;
        QTest::newRow("words as wide as the widest") << "Цена за единицу (долл. США)" << "единицу" << 0 << 4;
        QTest::newRow("blanks around") << "  Unit  " << "Unit" << 0 << 1;
        QTest::newRow("a line feed") << "Outdoor\nUnit" << "Outdoor Unit" << 0 << 2;
        QTest::newRow("empty") << "" << "Unit" << 0 << 1;
        QTest::newRow("a CJK run as wide as the cell") << "单价（美元）" << "单价（美元）" << 0 << 1;
        QTest::newRow("a CJK run wider than the cell") << "单价（美元）" << "单价（美元）" << 1 << 2;
        QTest::newRow("a word over four lines") << "0000000000" << "000" << 0 << 4;
    }

    void lines()
    {
        QFETCH(QString, text);
        QFETCH(QString, cell);
        QFETCH(int, narrower);
        QFETCH(int, lines);
        for (const bool bold : {false, true})
            QCOMPARE(WrappedLineCount(text, bold, TextWidthMillis(cell, bold) - narrower), lines);
    }

    void widestWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("widest");
        QTest::newRow("Russian title") << "Цена за единицу (долл. США)" << "единицу";
        QTest::newRow("Polish kind") << "Jednostka zewnętrzna" << "zewnętrzna";
        QTest::newRow("Chinese title") << "单价（美元）" << "单价（美元）";
        QTest::newRow("lines") << "Four\ndivergence box" << "divergence";
        QTest::newRow("empty") << "" << "";
    }

    void widestWord()
    {
        QFETCH(QString, text);
        QFETCH(QString, widest);
        for (const bool bold : {false, true})
            QCOMPARE(WidestWordMillis(text, bold), TextWidthMillis(widest, bold));
    }
};

QTEST_GUILESS_MAIN(TextWrapTest)
#include "tst_TextWrap.moc"
