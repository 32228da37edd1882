// Figures shown with their unit signs in wrapping captions and text views: at any width the lines
// break between words, never inside a unit sign ("Btu/" over "h") nor between a figure and its
// unit, and what holds them together shows nothing more.
#include "shell/widgets/WrappedText.h"

#include <QFontMetricsF>
#include <QTest>
#include <QTextLayout>
#include <QtMath>

class WrappedTextTest : public QObject {
    Q_OBJECT
private slots:
    void figureKeepsItsUnit_data();
    void figureKeepsItsUnit();
};

namespace {
constexpr QChar kWordJoiner(0x2060);

// The text's lines as a wrapping label lays it out in that width, as they read.
QStringList LinesAt(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i)
        lines << text.mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength())
                     .remove(kWordJoiner)
                     .replace(QChar::Nbsp, QLatin1Char(' '))
                     .trimmed();
    return lines;
}
} // namespace

void WrappedTextTest::figureKeepsItsUnit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("whole");  // the figure with its unit, on one line at every width
    QTest::newRow("Btu/h") << "Puissance froid : 209800 Btu/h" << "209800 Btu/h";
    QTest::newRow("kcal/h in Russian") << "Доступная холодопроизводительность: 14015.6 ккал/ч" << "14015.6 ккал/ч";
    QTest::newRow("kW") << "Wydajność chłodnicza: 61.5 kW" << "61.5 kW";
    QTest::newRow("a length against its limit") << "Całkowita długość rur: 191.9ft/984.3ft" << "191.9ft/984.3ft";
}

void WrappedTextTest::figureKeepsItsUnit()
{
    QFETCH(QString, text);
    QFETCH(QString, whole);
    const QString kept = KeepFiguresWithUnits(text);
    QCOMPARE(QString(kept).remove(kWordJoiner).replace(QChar::Nbsp, QLatin1Char(' ')), text);
    const QFont font;
    const int full = qCeil(QFontMetricsF(font).horizontalAdvance(text));
    // What holds them together takes no more room than the text did.
    QCOMPARE(qCeil(QFontMetricsF(font).horizontalAdvance(kept)), full);
    for (int width = 10; width <= full + 10; width += 3) {
        const QStringList lines = LinesAt(kept, font, width);
        QVERIFY2(lines.filter(whole).size() == 1,
                 qPrintable(QStringLiteral("%1 px: %2").arg(width).arg(lines.join(QStringLiteral(" | ")))));
    }
}

QTEST_MAIN(WrappedTextTest)
#include "tst_WrappedText.moc"
