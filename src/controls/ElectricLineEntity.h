#pragma once
// A wire of the wiring drawing: the signal cable from one box's connection point to the next,
// red, with its cable label beside the longest segment and no markers.
#include "piping/PipeLineSegment.h"

class CElectricLineEntity : public CPipeLineSegment {
public:
    explicit CElectricLineEntity(const QList<QPoint>& points);

    void Draw(QPainter& painter, const DrawRect& rect) override;
    void DrawMarkers(QPainter& painter, const DrawRect& rect) override;
};
