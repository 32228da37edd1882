#include "shell/widgets/WrappedText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <QTextLayout>
#include <QtMath>

namespace {
constexpr QChar kWordJoiner(0x2060);

// The text as it is laid out: a unit such as "Btu/h" or "W/m^2" stays whole, where the line
// breaking rules would allow a break after its slash.
QString KeepUnitsWhole(QString text)
{
    static const QRegularExpression slashInWord(QStringLiteral("/(?=\\S)"));
    return text.replace(slashInWord, QStringLiteral("/") + kWordJoiner);
}

// Lays the layout's text out in lines of the width; returns their total height.
qreal LayOut(QTextLayout& layout, qreal width, Qt::Alignment alignment)
{
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(qMax<qreal>(width, 1));
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}
} // namespace

QString KeepFiguresWithUnits(const QString& text)
{
    // A line breaks after any blank, word joiner or not: the figure's is one that does not break.
    static const QRegularExpression blankAfterFigure(QStringLiteral("(?<=\\d) (?=\\S)"));
    return KeepUnitsWhole(text).replace(blankAfterFigure, QString(QChar::Nbsp));
}

int LongestWordWidth(const QString& text, const QFont& font)
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    const QFontMetrics metrics(font);
    int longest = 0;
    for (const QString& word : text.split(spaces, Qt::SkipEmptyParts))
        longest = qMax(longest, metrics.horizontalAdvance(word));
    // Rounding of the advances may ask for a pixel more than their sum.
    return longest + 1;
}

int WidestUnbrokenPiece(const QString& text, const QFont& font)
{
    // Laid out in lines of no width, each line holds one piece no break can part.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    qreal longest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(0);
        longest = qMax(longest, line.naturalTextWidth());
    }
    layout.endLayout();
    return qCeil(longest);
}

int LongestUnbreakableWidth(const QString& text, const QFont& font)
{
    // As for a word: rounding may ask for a pixel more.
    return WidestUnbrokenPiece(KeepUnitsWhole(text), font) + 1;
}

int WrappedTextHeight(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(KeepUnitsWhole(text), font);
    return qCeil(LayOut(layout, width, Qt::AlignLeft));
}

QString WrapTextLines(const QString& text, const QFont& font, int width)
{
    const QString laidOut = KeepUnitsWhole(text);
    QTextLayout layout(laidOut, font);
    LayOut(layout, width, Qt::AlignLeft);
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        lines << laidOut.mid(line.textStart(), line.textLength()).remove(kWordJoiner).trimmed();
    }
    return lines.join(QLatin1Char('\n'));
}

void DrawWrappedText(QPainter& painter, const QRect& rect, const QString& text, const QFont& font,
                     Qt::Alignment alignment)
{
    QTextLayout layout(KeepUnitsWhole(text), font);
    const qreal height = LayOut(layout, rect.width(), alignment);
    qreal top = rect.top();
    if (alignment & Qt::AlignVCenter)
        top += (rect.height() - height) / 2;
    else if (alignment & Qt::AlignBottom)
        top += rect.height() - height;
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    layout.draw(&painter, QPointF(rect.left(), qMax<qreal>(top, rect.top())));
    painter.restore();
}
