#include "piping/page/DrawPictureStatic.h"

#include "foundation/Language.h"
#include "model/project/Project.h"
#include "model/project/Room.h"
#include "model/units/Unit.h"
#include "piping/SymbolPainting.h"
#include "shell/pictures/ResourceBundle.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
QString FittingBitmap(int kind)
{
    switch (kind) {
    case kPaletteTwoWayJoint: return QStringLiteral("IDB_BITMAP_MP2");
    case kPaletteFourWay: return QStringLiteral("IDB_BITMAP_MP4");
    case kPaletteMSBox: return QStringLiteral("IDB_BITMAP_MS");
    default: return QString();
    }
}
} // namespace

QStringList PaletteLabelLines(const QString& name, const QFontMetrics& metrics, int width)
{
    const QString text = name.trimmed();
    if (text.isEmpty())
        return {};
    if (metrics.horizontalAdvance(text) <= width)
        return {text};
    int split = -1;
    for (int space = text.indexOf(QLatin1Char(' ')); space >= 0; space = text.indexOf(QLatin1Char(' '), space + 1)) {
        if (split >= 0 && metrics.horizontalAdvance(text.left(space)) > width)
            break;
        split = space;
    }
    if (split < 0)
        return {metrics.elidedText(text, Qt::ElideRight, width)};
    return {metrics.elidedText(text.left(split).trimmed(), Qt::ElideRight, width),
            metrics.elidedText(text.mid(split + 1).trimmed(), Qt::ElideRight, width)};
}

CDrawPictureStatic::CDrawPictureStatic(int kind, CUnit* unit, int index, bool inPopup, CPictureHolder& holder,
                                       QWidget* parent)
    : QWidget(parent), m_nKind(kind), m_pUnit(unit), m_nIndex(index), m_bInPopup(inPopup), m_Holder(holder)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setToolTip(TipText());
}

void CDrawPictureStatic::SetPlaced(bool placed)
{
    m_bPlaced = placed;
    update();
}

void CDrawPictureStatic::SetFrame(const QColor& colour)
{
    m_Frame = colour;
    update();
}

QString CDrawPictureStatic::LabelText() const
{
    if (m_nKind != kPaletteIndoorUnit || !m_pUnit || !m_pUnit->m_pRoom)
        return QString();
    // Selected without rooms, a unit's room is only a holder.
    const CProject* project = GetCurrentProject();
    if (project && project->m_nSelection == 1)
        return QString();
    return m_pUnit->m_pRoom->m_szRoomName;
}

QRect CDrawPictureStatic::FrameRect() const
{
    // 2 px in from the left, 4 from the right, 1 from top and bottom.
    return QRect(QPoint(3, 2), QPoint(width() - 5, height() - 3));
}

QRect CDrawPictureStatic::LabelRect() const
{
    // Inside the frame's 2-px lines.
    const QRect frame = FrameRect();
    const int height = fontMetrics().height() * std::max<int>(1, LabelLines().size());
    return QRect(frame.left() + 2, frame.bottom() - 1 - height, frame.width() - 4, height);
}

QStringList CDrawPictureStatic::LabelLines() const
{
    return PaletteLabelLines(LabelText(), fontMetrics(), FrameRect().width() - 4);
}

QString CDrawPictureStatic::TipText() const
{
    switch (m_nKind) {
    case kPaletteIndoorUnit: {
        if (!m_pUnit)
            return QString();
        // The room first: its label may be too long for the picture.
        const QString room = LabelText();
        return (room.isEmpty() ? QString() : room + QLatin1Char('\n')) + m_pUnit->m_szContents + QLatin1Char('\n')
            + Translate(m_pUnit->m_szProductName);
    }
    case kPaletteTwoWayJoint: return Translate(QStringLiteral("Branch joint"));
    case kPaletteMSBox: return Translate(QStringLiteral("ВНУТР. БЛОКИ"));
    default: return QString();
    }
}

void CDrawPictureStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_nKind == kPaletteIndoorUnit) {
        const QRect box = LabelRect();
        const QRect picture(0, 0, width(), std::max(1, box.top()));
        if (!m_pUnit || !DrawPictureFile(painter, m_pUnit->GetSeriesBitmapName(), picture.adjusted(4, 3, -4, 0)))
            DrawPicture(painter, LoadResourceBitmap(QStringLiteral("IDB_BITMAP_IN")), picture.adjusted(4, 3, -4, 0));
        if (const QStringList lines = LabelLines(); !lines.isEmpty()) {
            if (m_bPlaced)
                painter.fillRect(box, QColor(52, 175, 204));
            painter.setPen(m_bPlaced ? QColor(250, 0, 0) : QColor(Qt::black));
            painter.drawText(box, Qt::AlignCenter, lines.join(QLatin1Char('\n')));
        }
    } else {
        DrawPicture(painter, LoadResourceBitmap(FittingBitmap(m_nKind)), rect().adjusted(4, 3, -6, -3));
    }
    if (m_Frame.isValid()) {
        painter.setPen(QPen(m_Frame, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(FrameRect());
    }
}

void CDrawPictureStatic::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_Holder.PicturePressed(*this);
}

void CDrawPictureStatic::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_Holder.PictureReleased(*this, event->globalPosition().toPoint());
}

void CDrawPictureStatic::mouseDoubleClickEvent(QMouseEvent*)
{
    // A double click does nothing: the first press already started the drag.
}
