#pragma once
// The boxes of the wiring drawing: an indoor unit with its terminal block and, when chosen and
// drawn, its controller; an outdoor unit (one body, or one per module of a combined unit) with
// its two terminal groups. Each box knows the points where the signal cable attaches; they are
// worked out from its bounds at zoom 1.0, so they hold from the moment the box is placed, before
// any painting.
#include "piping/EquipmentEntity.h"

#include <QPoint>
#include <QStringList>

class CInUnitMap;
class COutUnitMap;

class CElectricEntity : public CEquipmentEntity {
public:
    enum BoxKind { kOutdoorBox = 0, kIndoorBox = 1 };

    // Left edge at x, vertical middle at y; the box keeps its size.
    void PlaceAt(int x, int y) { MoveTo(x, y); }
    // Where the cable from the previous box arrives (drawing units).
    virtual QPoint GetConnectionPoint() const = 0;

    int m_nBoxKind = kIndoorBox;

protected:
    CElectricEntity(int boxKind, const QString& title, int width, int height);
    // The place point from the bounds as drawn, into the node's wiring position.
    void UpdatePlacePoint(QPoint& nodePlace);
};

class CElectricInEntity : public CElectricEntity {
public:
    CElectricInEntity(const QString& title, const QString& picture);

    void Draw(QPainter& painter, const DrawRect& rect) override;
    // P: above the terminal block's middle.
    QPoint GetConnectionPoint() const override;
    // Q: where the controller's line leaves the unit.
    QPoint GetControllerPoint() const;

    QString m_szControlModel;
    int m_nDrawControl = 0;
    // Not owned; the wiring editor takes the box away before the node goes.
    CInUnitMap* m_pNode = nullptr;
};

class CElectricOutEntity : public CElectricEntity {
public:
    // A single unit with its own picture.
    CElectricOutEntity(const QString& title, const QString& picture);
    // A combined unit: one body per module picture.
    CElectricOutEntity(const QString& title, const QStringList& modulePictures);

    void Draw(QPainter& painter, const DrawRect& rect) override;
    // P: below the left terminal group of the first body (the indoor-unit bus).
    QPoint GetConnectionPoint() const override;
    // H: below the right terminal group of the first body (the outdoor-unit bus).
    QPoint GetOutdoorBusPoint() const;
    // The box becomes a single unit with its picture, or a combined unit of these modules.
    void SetSingleUnit(const QString& picture);
    void SetModulePictures(const QStringList& pictures);
    bool IsCombined() const { return m_bCombined; }

    QStringList m_arModulePictures;
    COutUnitMap* m_pNode = nullptr;  // not owned, as the indoor box's

private:
    bool m_bCombined = false;
    // The first body's rectangle (drawing units at zoom 1.0) and its picture.
    DrawRect FirstBodyRect(const DrawRect& box) const;
    QString FirstBodyPicture() const;
};

// Geometry of the boxes at a rectangle in pixels, shared by drawing and the attach points.
struct IndoorBoxGeometry {
    QRect frame;     // the picture frame
    QPoint p;        // cable
    QPoint q;        // controller
};
IndoorBoxGeometry IndoorGeometry(const DrawRect& rect);

struct OutdoorBodyGeometry {
    QRect frame;
    QRect picture;   // where the picture goes; empty when there is none to draw
    int terminalTop = 0;
    QPoint p;        // indoor-unit bus
    QPoint h;        // outdoor-unit bus
};
// pictureSize: the picture file's size, empty when it cannot be read.
OutdoorBodyGeometry OutdoorGeometry(const DrawRect& rect, QSize pictureSize);
