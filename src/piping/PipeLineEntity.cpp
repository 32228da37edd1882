/*
 * Builds the two label lines of a pipe from its node, chooses where on the route they stand, and
 * paints or measures them there. The texts are made again from the node's pipe at each call, so a
 * new size, length or project unit shows without rebuilding the entity. Drawing and measuring both
 * go through PlaceLabel, which finds the label's middle in drawing units and then applies the
 * zoom.
 */
#include "piping/PipeLineEntity.h"

#include "model/network/EquipmentMap.h"
#include "foundation/catalogue/UnitConversion.h"
#include "model/project/DisplayUnits.h"
#include "model/project/Project.h"
#include "piping/EquipmentEntity.h"
#include "piping/SymbolPainting.h"
#include "platform/NumberText.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {
// The drawing shows the current project: 0 metric, any other value British.
int ShownLengthUnit()
{
    const CProject* project = GetCurrentProject();
    return project ? project->m_nUnit : 0;
}
} // namespace

QString PipeNumberText(const PIPE& pipe)
{
    if (ShownLengthUnit() != 0)
        return FormatC("(%d)%.1fft", pipe.m_nPipeNo, pipe.m_dbLength * kFeetPerMetre);
    return FormatC("(%d)%.1fm", pipe.m_nPipeNo, pipe.m_dbLength);
}

QString PipeSizeText(const PIPE& pipe)
{
    // The line is empty only when both are missing; with one of them the comma still stands.
    if (pipe.m_szGasPipe.isEmpty() && pipe.m_szLiquitPipe.isEmpty())
        return QString();
    const int unit = ShownLengthUnit();
    const QString gas = ToDisplayPipeSize(pipe.m_szGasPipe, unit);
    const QString liquid = ToDisplayPipeSize(pipe.m_szLiquitPipe, unit);
    if (!pipe.m_szGasPipe1.isEmpty())
        return gas + QLatin1Char(',') + ToDisplayPipeSize(pipe.m_szGasPipe1, unit) + QLatin1Char(',') + liquid;
    return gas + QLatin1Char(',') + liquid;
}

QSize PipeLabelWidths(const PIPE& pipe, const QFontMetrics& metrics)
{
    // The QSize only carries a pair: its width is the sizes line's width and its height the number
    // line's width, not a text height.
    return QSize(metrics.horizontalAdvance(PipeSizeText(pipe)), metrics.horizontalAdvance(PipeNumberText(pipe)));
}

CPipeLineEntity::CPipeLineEntity(const QList<QPoint>& points, CEquipmentMap* node, LabelPlace place)
    : m_pNode(node), m_LabelPlace(place)
{
    m_nKind = kEntityPipeLine;
    m_arPoints = points;
    m_LabelSize = QSize(50, 24);
    SetSizeLimits(QSize(50, 24), QSize(50, 24));
    // The zero passed below asks for the longest segment whatever the label place, so this fixed
    // box can stand on another segment than the drawn label.
    int angle = 0;
    QPoint label;
    // A route without a label point keeps its box at its first point.
    if (!FindLabelPosition(angle, label, 0) && !points.isEmpty())
        label = points.first();
    m_LabelPoint = label;
    // Normalised, then clipped to the label box's size.
    CEntity::SetIntRect(label.x(), label.y() - 12, label.x() + 50, label.y() + 24);
}

bool CPipeLineEntity::FindLabelPoint(QPoint& point, int textLength) const
{
    // Only segments with equal y at both ends count: for (0, 0), (0, 200), (100, 200) the label
    // stands at (50, 200) although the run down is longer.
    if (m_LabelPlace == LabelPlace::LongestAcross) {
        // The first of equally long runs, as for the longest segment.
        int longest = 0;
        for (int i = 1; i < m_arPoints.size(); ++i) {
            const QPoint a = m_arPoints.at(i - 1);
            const QPoint b = m_arPoints.at(i);
            if (a.y() == b.y() && std::abs(b.x() - a.x()) > longest) {
                longest = std::abs(b.x() - a.x());
                point = QPoint((a.x() + b.x()) / 2, a.y());
            }
        }
        if (longest > 0)
            return true;
    }
    // A route without a run across comes here too and gets the rule of the longest segment.
    int angle = 0;
    // Any last segment longer than one unit beats the longest one.
    return FindLabelPosition(angle, point, m_LabelPlace == LabelPlace::Last ? 1 : textLength);
}

bool CPipeLineEntity::PlaceLabel(double zoom, const QString& sizes, const QString& number, LabelLines& boxes) const
{
    if (!m_bLabel || !m_pNode)
        return false;
    const int c = Truncate(12 * zoom + 0.5);
    QPoint label;
    if (!FindLabelPoint(label, int(std::max(number.size(), sizes.size())) * c / 2))
        return false;
    label = QPoint(Truncate(label.x() * zoom), Truncate(label.y() * zoom));
    const int k = CaptionHeight(zoom);
    const int m = int(sizes.size());
    // Both boxes take their width from the sizes text: 10 characters at zoom 1 reach from 60
    // pixels left of the point to 60 right. The number is centred in the same span, so the two
    // lines share one middle.
    const int left = label.x() - m * c / 2;
    boxes.point = label;
    boxes.sizes = QRect(QPoint(left, label.y() - k - 1), QPoint(left + m * c, label.y() - 1));
    boxes.number = QRect(QPoint(left, label.y() + 1), QPoint(left + m * c, label.y() + k + 1));
    return true;
}

bool CPipeLineEntity::GetLabelLines(LabelLines& lines, double zoom) const
{
    if (!m_pNode)
        return false;
    const QString number = PipeNumberText(m_pNode->m_Pipe);
    const QString sizes = PipeSizeText(m_pNode->m_Pipe);
    if (!PlaceLabel(zoom, sizes, number, lines))
        return false;
    const QFont font = CaptionFont(zoom);
    // The boxes so far are estimates by character count; the bounds of the text in the caption
    // font replace them.
    lines.sizes = CentredTextBounds(font, lines.sizes, sizes);
    lines.number = CentredTextBounds(font, lines.number, number);
    return true;
}

QRect CPipeLineEntity::GetLabelBounds() const
{
    LabelLines lines;
    if (!GetLabelLines(lines))
        return QRect();
    return lines.sizes.united(lines.number);
}

void CPipeLineEntity::Draw(QPainter& painter, const DrawRect&)
{
    // The line goes first so that the label is painted over it.
    DrawPolyline(painter, QColor(0, 90, 245));
    if (!m_pNode)
        return;
    const QString number = PipeNumberText(m_pNode->m_Pipe);
    const QString sizes = PipeSizeText(m_pNode->m_Pipe);
    const double zoom = GetZoom();
    LabelLines boxes;
    if (!PlaceLabel(zoom, sizes, number, boxes))
        return;
    painter.save();
    painter.setFont(CaptionFont(zoom));
    painter.setPen(Qt::black);
    DrawCentredText(painter, boxes.sizes, sizes);
    DrawCentredText(painter, boxes.number, number);
    painter.restore();
}
