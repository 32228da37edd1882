#pragma once
// The pipe from a network node up to its parent, drawn blue along the route the layout gives and
// labelled with its sizes above and its number and length below.
#include "piping/PipeLineSegment.h"

class CEquipmentMap;
struct PIPE;

class CPipeLineEntity : public CPipeLineSegment {
public:
    // Where the label stands: on the longest segment (on the last one when that is longer than
    // the label), or always on the last one, for routes that run side by side before they part.
    enum class LabelPlace { Longest, Last };

    // The route in drawing units and the node at the pipe's lower end (not owned).
    CPipeLineEntity(const QList<QPoint>& points, CEquipmentMap* node, LabelPlace place = LabelPlace::Longest);

    void Draw(QPainter& painter, const DrawRect& rect) override;
    CEquipmentMap* GetNode() const { return m_pNode; }
    // The box of the two label lines at the zoom of the last draw (pixels); empty when the pipe
    // shows no label.
    QRect GetLabelBounds() const;

private:
    // The label's middle in drawing units.
    bool FindLabelPoint(QPoint& point, int textLength) const;

    CEquipmentMap* m_pNode;
    LabelPlace m_LabelPlace;
};

// "(3)12.5m", or in feet in a project of British units.
QString PipeNumberText(const PIPE& pipe);
// The gas, second gas and liquid sizes as the project shows them, or empty without sizes.
QString PipeSizeText(const PIPE& pipe);
