#pragma once
// The pipe from a network node up to its parent, drawn blue along the route the layout gives and
// labelled with its sizes above and its number and length below.
#include "piping/PipeLineSegment.h"

class CEquipmentMap;
struct PIPE;

class CPipeLineEntity : public CPipeLineSegment {
public:
    // The route in drawing units and the node at the pipe's lower end (not owned).
    CPipeLineEntity(const QList<QPoint>& points, CEquipmentMap* node);

    void Draw(QPainter& painter, const DrawRect& rect) override;
    CEquipmentMap* GetNode() const { return m_pNode; }

private:
    CEquipmentMap* m_pNode;
};

// "(3)12.5m", or in feet in a project of British units.
QString PipeNumberText(const PIPE& pipe);
// The gas, second gas and liquid sizes as the project shows them, or empty without sizes.
QString PipeSizeText(const PIPE& pipe);
