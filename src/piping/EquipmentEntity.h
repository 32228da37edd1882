#pragma once
// A picture with a caption: the base of the piping symbols and of the wiring boxes. Its place is
// kept twice, as the bounds and as the left edge and vertical middle the layout gives.
#include "diagram/Entity.h"

class CEquipmentMap;

// Kind codes of the piping entities (CEntity::m_nKind).
enum PipingEntityKind {
    kEntityEmptySlot = -1,
    kEntityOutUnit = 0,
    kEntityInUnit = 1,
    kEntityTwoWayJoint = 2,
    kEntityFourWay = 3,
    kEntityPipeLine = 4,
    kEntityMSBox = 5,
};

class CEquipmentEntity : public CEntity {
public:
    CEquipmentEntity();

    // A plain equipment entity with the entity fields only.
    CEntity* Clone() const override;
    // The picture, and the title centred above it when captions are on.
    void Draw(QPainter& painter, const DrawRect& rect) override;
    // The four corner markers.
    void DrawMarkers(QPainter& painter, const DrawRect& rect) override;

    // Left edge at x, vertical middle at y (half the height truncated).
    void MoveTo(int x, int y);
    // The same for joints, distributors and MS boxes, whose size limits keep their own size.
    void MoveToFitting(int x, int y);
    void SetPicture(const QString& path) { m_szPicture = path; }
    QString GetPicture() const { return m_szPicture; }

    // The network node the symbol shows; none for a plain entity.
    virtual CEquipmentMap* GetNode() const { return nullptr; }
    // The boxes of the captions as drawn at this zoom (pixels from the drawing's origin), each as
    // wide as its text; none when captions are off. Here the title above.
    virtual QList<QRect> GetCaptionBounds(double zoom) const;

    int m_nX = 0;
    int m_nY = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_bLabel = 1;

protected:
    // A symbol of the size, which it cannot leave.
    void SetSymbolSize(int width, int height);
    // The title centred in the caption band above the rectangle, widened on both sides.
    void DrawTitleAbove(QPainter& painter, const DrawRect& rect, const QString& text, int widen = 0);
    // The bounds in pixels at the zoom, as a draw at that zoom is given them.
    DrawRect PixelRect(double zoom) const;

    QString m_szPicture;
};
