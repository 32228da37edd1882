/*
 * Paints the symbols of the piping drawing's nodes and reports where their captions fall.
 * CreateSymbolFor picks the symbol by the node's style; a draw then starts with BeginDraw, which
 * moves the node to its symbol, and goes on to the picture and the captions. For units and
 * fittings, Draw and GetCaptionBounds take their captions from the same helpers, so the layout's
 * collision test and paper size rest on the boxes that painting uses. A change to a caption's text
 * or place therefore belongs in those helpers, not in Draw alone.
 */
#include "piping/EquipmentSymbols.h"

#include "foundation/FileSystemHelpers.h"
#include "model/network/NetworkNodes.h"
#include "model/project/DisplayUnits.h"
#include "model/project/Project.h"
#include "model/units/OutUnit.h"
#include "piping/SymbolPainting.h"
#include "shell/pictures/ResourceBundle.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
const QColor kRed(255, 0, 0);

QString AvailableCapacityText(const CUnit& unit)
{
    return CapacityWithUnit(unit.m_szAvailableCoolLoad, DisplayUnitOf(GetCurrentProject()));
}

// Where a fitting's number and model stand around its picture (pixels): each box as wide as its
// text, so the boxes are what covers the drawing.
struct FittingCaptionBoxes {
    QRect number;
    QRect model;
};

// The number ends on the pixel row just above the picture: with a caption height k of 12 and the
// picture's top at 68, its box covers rows 55 to 67. The model goes just below the picture or,
// when the layout found a pipe crossing there, to the right at mid-height, 5 pixels past the edge
// at zoom 1.
FittingCaptionBoxes PlaceFittingCaptions(const DrawRect& rect, double zoom, const QString& number,
                                         const QString& model, CFittingCaptions::ModelPlace place)
{
    const QFontMetrics metrics(CaptionFont(zoom));
    const int k = CaptionHeight(zoom);
    const int centre = (rect.left + rect.right) / 2;
    const auto centred = [&](const QString& text, int top) {
        const int width = metrics.horizontalAdvance(text);
        return QRect(centre - width / 2, top, width, k + 1);
    };
    FittingCaptionBoxes boxes;
    boxes.number = centred(number, rect.top - k - 1);
    if (place == CFittingCaptions::ModelPlace::Below) {
        boxes.model = centred(model, rect.bottom + 1);
    } else {
        const int middle = (rect.top + rect.bottom) / 2;
        boxes.model = QRect(rect.right + Truncate(4 * zoom) + 1, middle - k / 2, metrics.horizontalAdvance(model), k + 1);
    }
    return boxes;
}

// The caption box beside a unit: from r + 1, 20 units below the top, 120 units wide.
QRect BesideBox(const DrawRect& rect, double zoom, int k, int raise = 0)
{
    const int top = rect.top + Truncate(20 * zoom);
    // Both corners are inclusive, so the box is k + 1 rows high. A raise of k + 2 puts its last
    // row two above the unraised box's first, leaving one empty row between the two captions.
    return QRect(QPoint(rect.right + 1, top - raise), QPoint(rect.right + 1 + Truncate(120 * zoom), top + k - raise));
}

// A caption of a unit's symbol: the text, centred or left-aligned in its box, in the font.
struct UnitCaption {
    QString text;
    QRect box;
    QFont font;
    bool centred = false;
};

void DrawCaptions(QPainter& painter, const QList<UnitCaption>& captions)
{
    // Saved and restored because the pen and the fonts set here would otherwise stay on the
    // painter for whatever is drawn next.
    painter.save();
    painter.setPen(Qt::black);
    for (const UnitCaption& caption : captions) {
        painter.setFont(caption.font);
        if (caption.centred)
            DrawCentredText(painter, caption.box, caption.text);
        else
            DrawLeftText(painter, caption.box, caption.text);
    }
    painter.restore();
}

// Must choose between centred and left-aligned just as DrawCaptions does, or the bounds would no
// longer match the painted text. The result follows the text's extent, not the wider layout box it
// stands in.
QList<QRect> CaptionBounds(const QList<UnitCaption>& captions)
{
    QList<QRect> bounds;
    for (const UnitCaption& caption : captions)
        bounds << (caption.centred ? CentredTextBounds(caption.font, caption.box, caption.text)
                                   : LeftTextBounds(caption.font, caption.box, caption.text));
    return bounds;
}

// The outdoor unit's model beside it, its available capacity above and its series contents
// above that.
QList<UnitCaption> OutdoorCaptions(const COutUnit* unit, const QString& title, const DrawRect& rect, double zoom)
{
    const int k = CaptionHeight(zoom);
    const QFont font = CaptionFont(zoom);
    QList<UnitCaption> captions{{title, BesideBox(rect, zoom, k), font}};
    // Without a unit only the title passed in is left to show.
    if (!unit)
        return captions;
    if (!unit->m_szAvailableCoolLoad.isEmpty())
        captions.append({AvailableCapacityText(*unit),
                         QRect(QPoint(rect.left - 30, rect.top - k - 1), QPoint(rect.right + 30, rect.top - 1)), font, true});
    // Reckoned from the picture and not from the capacity's box, so the contents keep their height
    // when the capacity is empty and left out. The 13 is in pixels and does not grow with the
    // zoom, unlike the line's own height.
    const int bottom = rect.top - k - 1 - 13;
    captions.append({unit->m_szContents,
                     QRect(QPoint(rect.left - 30, bottom - Truncate(15 * zoom)), QPoint(rect.right + 230, bottom)),
                     CaptionFont(zoom, 15, true)});
    return captions;
}

// An indoor unit's label beside it with its model just above, and its available capacity above
// the unit when the project shows loads.
QList<UnitCaption> IndoorCaptions(const CUnit* unit, const QString& title, const DrawRect& rect, double zoom)
{
    const int k = CaptionHeight(zoom);
    const QFont font = CaptionFont(zoom);
    QList<UnitCaption> captions{{title, BesideBox(rect, zoom, k), font}};
    if (!unit)
        return captions;
    captions.append({unit->m_szModel, BesideBox(rect, zoom, k, k + 2), font});
    const CProject* project = GetCurrentProject();
    // Unlike the outdoor unit's capacity, this one also depends on a project setting, so it is
    // left out when no project is open.
    if (!unit->m_szAvailableCoolLoad.isEmpty() && project && project->m_nLabelLoad == 1)
        captions.append({AvailableCapacityText(*unit), QRect(QPoint(rect.left, rect.top - k), QPoint(rect.right, rect.top)),
                         font, true});
    return captions;
}
} // namespace

template <typename Node>
CEquipmentMap* CNodeSymbol<Node>::GetNode() const
{
    return m_pNode;
}

// Returns false without a node, and the caller must then draw nothing, since the Draw methods use
// the node unchecked afterwards. The node's place is the symbol's left edge and vertical middle,
// truncated to whole units: edges at 88 and 113 have their middle at 100.5, stored as 100.
template <typename Node>
bool CNodeSymbol<Node>::BeginDraw(QPainter& painter, const DrawRect&)
{
    if (!m_pNode)
        return false;
    // The node follows the symbol, in drawing units whatever the zoom.
    m_pNode->MoveTo(Truncate(this->GetLeft()), Truncate((this->GetTop() + this->GetBottom()) / 2));
    painter.setPen(QPen(Qt::black));
    painter.setBrush(Qt::white);
    return true;
}

CDrawOutMap::CDrawOutMap(COutUnitMap* node) : CNodeSymbol(node)
{
    m_nKind = kEntityOutUnit;
    SetSymbolSize(56, 66);
}

void CDrawOutMap::Draw(QPainter& painter, const DrawRect& rect)
{
    if (!BeginDraw(painter, rect))
        return;
    // Replaces the black pen from BeginDraw. It shows in the rectangle that stands in when the
    // picture file cannot be drawn, which the white brush fills.
    painter.setPen(QPen(kRed, 2));
    const COutUnit* unit = m_pNode->m_pUnit;
    m_szPicture = unit ? unit->GetBitmapName() : QString();
    if (!DrawPictureFile(painter, m_szPicture, rect.ToQRect()))
        painter.drawRect(rect.ToQRect());
    // With no unit the earlier title stays, and GetCaptionBounds falls back to the same one.
    if (unit)
        SetTitle(unit->m_szModel);
    if (m_bLabel)
        DrawCaptions(painter, OutdoorCaptions(unit, GetTitle(), rect, GetZoom()));
}

QList<QRect> CDrawOutMap::GetCaptionBounds(double zoom) const
{
    if (!m_pNode || !m_bLabel)
        return {};
    const COutUnit* unit = m_pNode->m_pUnit;
    // Reads the model from the unit because the title is only brought up to date by Draw, and the
    // layout may ask for the bounds before that. The zoom is the one asked for, not the view's:
    // the layout measures at 1.0.
    return CaptionBounds(OutdoorCaptions(unit, unit ? unit->m_szModel : GetTitle(), PixelRect(zoom), zoom));
}

CDrawInMap::CDrawInMap(CInUnitMap* node) : CNodeSymbol(node)
{
    m_nKind = kEntityInUnit;
    SetSymbolSize(80, 36);
}

void CDrawInMap::Draw(QPainter& painter, const DrawRect& rect)
{
    if (!BeginDraw(painter, rect))
        return;
    const CUnit* unit = m_pNode->m_pUnit;
    // The series picture name is already a full path in the picture folder.
    m_szPicture = unit ? unit->GetSeriesBitmapName() : QString();
    SetTitle(m_pNode->GetLabel());
    if (!DrawPictureFile(painter, m_szPicture, rect.ToQRect()))
        DrawPicture(painter, LoadResourceBitmap(QStringLiteral("IDB_BITMAP_IN")), rect.ToQRect());
    if (m_bLabel)
        DrawCaptions(painter, IndoorCaptions(unit, GetTitle(), rect, GetZoom()));
}

QList<QRect> CDrawInMap::GetCaptionBounds(double zoom) const
{
    if (!m_pNode || !m_bLabel)
        return {};
    return CaptionBounds(IndoorCaptions(m_pNode->m_pUnit, m_pNode->GetLabel(), PixelRect(zoom), zoom));
}

template <typename Node>
CDrawFittingMap<Node>::CDrawFittingMap(Node* node, int kind, const QString& pictureName, int width)
    : CNodeSymbol<Node>(node)
{
    // Must equal what EntityKindOf gives for the node; on a mismatch ShowSymbol would replace the
    // symbol at each layout instead of moving it.
    this->m_nKind = kind;
    this->SetSymbolSize(width, 24);
    this->SetPicture(GetBmpFolder() + pictureName);
}

template <typename Node>
void CDrawFittingMap<Node>::Draw(QPainter& painter, const DrawRect& rect)
{
    if (!this->BeginDraw(painter, rect))
        return;
    DrawPictureFile(painter, this->m_szPicture, rect.ToQRect());
    this->SetTitle(this->m_pNode->m_szModel);
    if (!this->m_bLabel)
        return;
    const QString number = QStringLiteral("(%1)").arg(this->m_pNode->m_nNo);
    const FittingCaptionBoxes boxes
        = PlaceFittingCaptions(rect, this->GetZoom(), number, this->m_pNode->m_szModel, GetModelPlace());
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(CaptionFont(this->GetZoom()));
    DrawCentredText(painter, boxes.number, number);
    DrawCentredText(painter, boxes.model, this->m_pNode->m_szModel);
    painter.restore();
}

template <typename Node>
QList<QRect> CDrawFittingMap<Node>::GetCaptionBounds(double zoom) const
{
    if (!this->m_pNode || !this->m_bLabel)
        return {};
    const FittingCaptionBoxes boxes = PlaceFittingCaptions(
        this->PixelRect(zoom), zoom, QStringLiteral("(%1)").arg(this->m_pNode->m_nNo), this->m_pNode->m_szModel, GetModelPlace());
    // The order matters: the layout takes the last box as the model's when it looks for crossing
    // pipes.
    return {boxes.number, boxes.model};
}

CDrawNILUnitMap::CDrawNILUnitMap(CNILUnitMap* node) : CNodeSymbol(node)
{
    m_nKind = kEntityEmptySlot;
    SetSymbolSize(80, 25);
}

void CDrawNILUnitMap::Draw(QPainter& painter, const DrawRect& rect)
{
    if (!BeginDraw(painter, rect))
        return;
    painter.setPen(QPen(kRed, 2));
    painter.drawRect(rect.ToQRect());
    // Uses the base class's place for a title, the one its GetCaptionBounds describes.
    if (m_bLabel)
        DrawTitleAbove(painter, rect, GetTitle());
}

// The template bodies stand in this source file, so a symbol for a further node type needs its
// instantiation here to link elsewhere.
template class CNodeSymbol<COutUnitMap>;
template class CNodeSymbol<CInUnitMap>;
template class CNodeSymbol<CNILUnitMap>;
template class CDrawFittingMap<CMP2Map>;
template class CDrawFittingMap<CMP4Map>;
template class CDrawFittingMap<CMSMap>;

// Shared with the layout, which reckons the run across to a stacked joint from it: 50 + 15 + 15 =
// 80 units. Changing a width here changes the pipe routing too.
int FittingWidthOf(int nodeStyle)
{
    return nodeStyle == kMSBoxNode ? 24 : 50;
}

// The casts rely on m_nStyle matching the node's real class. The new symbol passes to the caller,
// which adds it to the drawing; null means the style has no symbol, and CreateDrawEntity then
// leaves the existing one in place.
CEquipmentEntity* CreateSymbolFor(CEquipmentMap* node)
{
    if (!node)
        return nullptr;
    switch (node->m_nStyle) {
    case kOutUnitNode:
        return new CDrawOutMap(static_cast<COutUnitMap*>(node));
    case kInUnitNode:
        return new CDrawInMap(static_cast<CInUnitMap*>(node));
    case kTwoWayJointNode:
        return new CDrawMp2Map(static_cast<CMP2Map*>(node), kEntityTwoWayJoint, QStringLiteral("mp2.bmp"),
                               FittingWidthOf(kTwoWayJointNode));
    case kFourWayNode:
        return new CDrawMp4Map(static_cast<CMP4Map*>(node), kEntityFourWay, QStringLiteral("mp4.bmp"), FittingWidthOf(kFourWayNode));
    case kMSBoxNode:
        return new CDrawMSMap(static_cast<CMSMap*>(node), kEntityMSBox, QStringLiteral("ms.bmp"), FittingWidthOf(kMSBoxNode));
    case kEmptySlotNode:
        return new CDrawNILUnitMap(static_cast<CNILUnitMap*>(node));
    default:
        return nullptr;
    }
}
