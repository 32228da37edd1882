#include "piping/SymbolPainting.h"

#include "diagram/DrawRect.h"
#include "diagram/SvgPictureStandIns.h"
#include "foundation/FileSystemHelpers.h"
#include "shell/pictures/FitRect.h"

#include <QHash>
#include <QImage>
#include <QPainter>

QFont CaptionFont(double zoom, int units, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(1, Truncate(units * zoom + 0.5)));
    font.setBold(bold);
    return font;
}

int CaptionHeight(double zoom)
{
    return Truncate(12 * zoom);
}

void DrawCentredText(QPainter& painter, const QRect& box, const QString& text)
{
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
}

void DrawLeftText(QPainter& painter, const QRect& box, const QString& text)
{
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
}

bool DrawPictureFile(QPainter& painter, const QString& path, const QRect& rect)
{
    // Painting asks for the same few pictures over and over; a missing file is remembered as a
    // null picture.
    static QHash<QString, QImage> pictures;
    auto found = pictures.find(path);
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
