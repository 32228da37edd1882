/*
 * Shared drawing helpers built on QPainter and QFontMetrics. Each text drawer has a bounds
 * function beside it that works from the same box, so callers can learn what a line covers without
 * painting it. Pictures go through one path: the file variant finds or loads the image in a cache
 * kept for the life of the process, then hands it to the image variant, which fits and draws it.
 */
#include "piping/SymbolPainting.h"

#include "diagram/DrawRect.h"
#include "diagram/SvgPictureStandIns.h"
#include "foundation/FileSystemHelpers.h"
#include "shell/pictures/FitRect.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>

QFont CaptionFont(double zoom, int units, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    // Rounds where CaptionHeight truncates: 12 units at zoom 0.8 give a 10 pixel font but a height
    // of 9. The floor of 1 matters because Qt rejects a pixel size of zero.
    font.setPixelSize(std::max(1, Truncate(units * zoom + 0.5)));
    font.setBold(bold);
    return font;
}

int CaptionHeight(double zoom)
{
    return Truncate(12 * zoom);
}

QRect TitleAboveBox(const DrawRect& rect, double zoom, int widen)
{
    const int k = CaptionHeight(zoom);
    // A QRect made from two points includes both: with k = 12 and rect.top = 100 the band covers
    // rows 87 to 99, k + 1 in all.
    return QRect(QPoint(rect.left - widen, rect.top - k - 1), QPoint(rect.right + widen, rect.top - 1));
}

void DrawCentredText(QPainter& painter, const QRect& box, const QString& text)
{
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
}

void DrawLeftText(QPainter& painter, const QRect& box, const QString& text)
{
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
}

QRect CentredTextBounds(const QFont& font, const QRect& box, const QString& text)
{
    if (text.isEmpty())
        return QRect();
    const int width = QFontMetrics(font).horizontalAdvance(text);
    return QRect(box.center().x() - width / 2, box.top(), width, box.height());
}

QRect LeftTextBounds(const QFont& font, const QRect& box, const QString& text)
{
    if (text.isEmpty())
        return QRect();
    return QRect(box.left(), box.top(), QFontMetrics(font).horizontalAdvance(text), box.height());
}

bool DrawPictureFile(QPainter& painter, const QString& path, const QRect& rect)
{
    // Painting asks for the same few pictures over and over; a missing file is remembered as a
    // null picture.
    static QHash<QString, QImage> pictures;
    auto found = pictures.find(path);
    // An empty path or an undecodable file gets a null entry too, so neither is tried again.
    if (found == pictures.end())
        found = pictures.insert(path, !path.isEmpty() && FileExists(path) ? QImage(path) : QImage());
    if (found->isNull())
        return false;
    DrawPicture(painter, *found, rect);
    return true;
}

void DrawPicture(QPainter& painter, const QImage& picture, const QRect& rect)
{
    if (picture.isNull())
        return;
    const QRect target = FitRectKeepAspect(picture.width(), picture.height(), rect);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, CSvgPictureStandIns::ToDraw(painter, picture));
    painter.restore();
}
