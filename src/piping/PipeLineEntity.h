#pragma once
// The pipe from a network node up to its parent, drawn blue along the route the layout gives and
// labelled with its sizes above and its number and length below.
#include "piping/PipeLineSegment.h"

class CEquipmentMap;
class QFontMetrics;
struct PIPE;

class CPipeLineEntity : public CPipeLineSegment {
public:
    // Where the label stands: on the longest segment (on the last one when that is longer than
    // the label); always on the last one, for routes that run side by side before they part; or
    // on the longest segment running across, for routes whose runs down are only ways past
    // other parts of the drawing.
    enum class LabelPlace { Longest, Last, LongestAcross };

    // The label as drawn at the zoom of the last draw (pixels): the point it stands on, the
    // sizes' line above it and the number's line below, each box as wide as its text (an empty
    // box for an empty text).
    struct LabelLines {
        QPoint point;
        QRect sizes;
        QRect number;
    };

    // The route in drawing units and the node at the pipe's lower end (not owned).
    CPipeLineEntity(const QList<QPoint>& points, CEquipmentMap* node, LabelPlace place = LabelPlace::Longest);

    void Draw(QPainter& painter, const DrawRect& rect) override;
    CEquipmentMap* GetNode() const { return m_pNode; }
    // The box of the two label lines at the zoom of the last draw (pixels); empty when the pipe
    // shows no label.
    QRect GetLabelBounds() const;
    // False when the pipe shows no label.
    bool GetLabelLines(LabelLines& lines) const { return GetLabelLines(lines, GetZoom()); }
    // The same at that zoom.
    bool GetLabelLines(LabelLines& lines, double zoom) const;

private:
    // The label's middle in drawing units.
    bool FindLabelPoint(QPoint& point, int textLength) const;
    // The boxes the two lines are drawn centred in at the zoom (pixels), as GetLabelLines' point
    // and lines; false when the pipe shows no label.
    bool PlaceLabel(double zoom, const QString& sizes, const QString& number, LabelLines& boxes) const;

    CEquipmentMap* m_pNode;
    LabelPlace m_LabelPlace;
};

// "(3)12.5m", or in feet in a project of British units.
QString PipeNumberText(const PIPE& pipe);
// The gas, second gas and liquid sizes as the project shows them, or empty without sizes.
QString PipeSizeText(const PIPE& pipe);
// The widths of the label's sizes line and number line at zoom 1 (drawing units), in the
// caption font's metrics.
QSize PipeLabelWidths(const PIPE& pipe, const QFontMetrics& metrics);
