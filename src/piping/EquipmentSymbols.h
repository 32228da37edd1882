#pragma once
// The symbols of the pipe network's nodes: outdoor unit, indoor unit, two-way joint, four-way
// distributor, MS box and empty slot. Each shows one node, which it places at its own position
// whenever it is drawn, so the network's connection points follow the drawing. A symbol without
// a node draws nothing.
#include "piping/EquipmentEntity.h"

class COutUnitMap;
class CInUnitMap;
class CMP2Map;
class CMP4Map;
class CMSMap;
class CNILUnitMap;

// A symbol of one node class.
template <typename Node>
class CNodeSymbol : public CEquipmentEntity {
public:
    explicit CNodeSymbol(Node* node) : m_pNode(node) {}
    CEquipmentMap* GetNode() const override;
    Node* GetMap() const { return m_pNode; }

protected:
    // Places the node from the rectangle and sets the pen and brush every symbol starts with;
    // false without a node.
    bool BeginDraw(QPainter& painter, const DrawRect& rect);

    Node* m_pNode;
};

class CDrawOutMap : public CNodeSymbol<COutUnitMap> {
public:
    explicit CDrawOutMap(COutUnitMap* node);
    // The outdoor unit's picture (a red frame without one), its model beside it, its available
    // capacity above and its series contents above that.
    void Draw(QPainter& painter, const DrawRect& rect) override;
    QList<QRect> GetCaptionBounds(double zoom) const override;
};

class CDrawInMap : public CNodeSymbol<CInUnitMap> {
public:
    explicit CDrawInMap(CInUnitMap* node);
    // The series picture (the resource picture without one), the label and model beside it and,
    // when the project shows loads, the available capacity above.
    void Draw(QPainter& painter, const DrawRect& rect) override;
    QList<QRect> GetCaptionBounds(double zoom) const override;
};

// The captions of a joint, distributor or MS box: its number centred above it and its model
// centred below it or, where pipes leave below (a distributor's outlets), beside it on the right.
// The editor's layout chooses the model's place once the pipes are built.
class CFittingCaptions {
public:
    enum class ModelPlace { Below, Right };
    virtual ~CFittingCaptions() = default;

    ModelPlace GetModelPlace() const { return m_ModelPlace; }
    void SetModelPlace(ModelPlace place) { m_ModelPlace = place; }

private:
    ModelPlace m_ModelPlace = ModelPlace::Below;
};

// Joints, distributors and MS boxes: picture, number above, model below or on the right.
template <typename Node>
class CDrawFittingMap : public CNodeSymbol<Node>, public CFittingCaptions {
public:
    CDrawFittingMap(Node* node, int kind, const QString& pictureName, int width);
    void Draw(QPainter& painter, const DrawRect& rect) override;
    // The number's and the model's boxes (an empty box for a fitting without model); none when
    // captions are off or the symbol shows no node.
    QList<QRect> GetCaptionBounds(double zoom) const override;
};

using CDrawMp2Map = CDrawFittingMap<CMP2Map>;
using CDrawMp4Map = CDrawFittingMap<CMP4Map>;
using CDrawMSMap = CDrawFittingMap<CMSMap>;

class CDrawNILUnitMap : public CNodeSymbol<CNILUnitMap> {
public:
    explicit CDrawNILUnitMap(CNILUnitMap* node);
    // A red frame with the title above.
    void Draw(QPainter& painter, const DrawRect& rect) override;
};

// The width of the symbol that shows a joint, distributor or MS box (drawing units).
int FittingWidthOf(int nodeStyle);

// The symbol class of the node's kind; none for a null node.
CEquipmentEntity* CreateSymbolFor(CEquipmentMap* node);
