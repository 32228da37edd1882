/*
 * Paints the outdoor and indoor boxes of a wiring drawing and works out the points where the
 * cables meet them. Painting and the connection points both go through IndoorGeometry and
 * OutdoorGeometry, so a changed offset there moves the drawn terminals and the cable ends
 * together. Outdoor points also depend on the size of the body's picture, which PictureSize keeps
 * after the first read. Each Draw ends by writing the box's place into its node, so m_pNode must
 * be null or point at a live node whenever a box is painted.
 */
#include "controls/ElectricEntity.h"

#include "controls/core/ControlCatalogue.h"
#include "foundation/FileSystemHelpers.h"
#include "model/network/NetworkNodes.h"
#include "piping/SymbolPainting.h"
#include "shell/pictures/BitmapFile.h"
#include "shell/pictures/FitRect.h"

#include <QHash>
#include <QPainter>

namespace {
constexpr int kIndoorWidth = 130;
// The height leaves room below the unit for its controller: the controller slot ends 141 below the
// top (20 down to q, then 121).
constexpr int kIndoorHeight = 200;
constexpr int kSingleOutdoorWidth = 60;
constexpr int kCombinedOutdoorWidth = 160;
constexpr int kOutdoorHeight = 95;
// Bodies of a combined unit are 160 wide, so a step of 190 leaves 30 between them for the link.
// The 160 is also written out in FirstBodyRect and Draw and has to change with
// kCombinedOutdoorWidth.
constexpr int kModuleStep = 190;
// Modules after the fourth are drawn without a link.
constexpr int kLinkedModules = 4;

const QColor kWireRed(255, 0, 0);

// A Windows rectangle (right and bottom exclusive) as a QRect.
QRect WinRect(int left, int top, int right, int bottom)
{
    // QRect::right() and bottom() give the last pixel inside, one less than the edges passed here.
    // Code needing the exclusive edge therefore adds width or height to left or top.
    return QRect(left, top, right - left, bottom - top);
}

// Boxes ask for their pictures' sizes at every paint and wiring; the installed pictures do not
// change while the program runs, so each file is read once.
QSize PictureSize(const QString& path)
{
    static QHash<QString, QSize> sizes;
    auto found = sizes.find(path);
    // An empty path or an absent file is remembered too, as an invalid size, which callers take as
    // "no picture".
    if (found == sizes.end())
        found = sizes.insert(path, !path.isEmpty() && FileExists(path) ? GetBitmapFileSize(path) : QSize());
    return *found;
}

// Text of `units` pixels at zoom 1.0, one line, centred in the box.
void DrawBoxText(QPainter& painter, double zoom, const QRect& box, const QString& text, int units = 10)
{
    // The caller's pen and font come back afterwards, so a caption can be drawn in the middle of
    // other painting.
    painter.save();
    painter.setFont(CaptionFont(zoom, units));
    painter.setPen(Qt::black);
    DrawCentredText(painter, box, text);
    painter.restore();
}

void SetBoxPen(QPainter& painter)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
}

DrawRect Bounds(const CEntity& entity)
{
    return DrawRect{Truncate(entity.GetLeft()), Truncate(entity.GetTop()), Truncate(entity.GetRight()),
                    Truncate(entity.GetBottom())};
}

// One outdoor body; its P and H.
OutdoorBodyGeometry DrawOutdoorBody(QPainter& painter, double zoom, const DrawRect& r, const QString& picture,
                                    const QString& title, bool captions)
{
    // With no usable size g.picture stays empty: the picture is skipped and the terminals hang
    // from the bottom of the box instead.
    const OutdoorBodyGeometry g = OutdoorGeometry(r, PictureSize(picture));
    SetBoxPen(painter);
    if (!g.picture.isEmpty())
        DrawPictureFile(painter, picture, g.frame);
    const int cx = (r.left + r.right) / 2;
    const int top = g.terminalTop;
    const int bottom = top + 15;
    // Two groups of three touching terminals, 5 apart. The row runs from cx - 52 to cx + 49, wider
    // than the 60 of a single outdoor box.
    const int lefts[] = {cx - 52, cx - 36, cx - 20, cx + 1, cx + 17, cx + 33};
    for (int left : lefts)
        painter.drawRect(WinRect(left, top, left + 16, bottom));
    // The first three terminals fan in to P and the last three to H. Both points lie 10 below the
    // row, under the middle terminal of their group: cx - 36 + 8 is P's cx - 28, and cx + 17 + 8
    // is H's cx + 25.
    for (int i = 0; i < 6; ++i)
        painter.drawLine(i < 3 ? g.p : g.h, QPoint(lefts[i] + 8, bottom));
    // Only the title depends on captions; the terminal letters are drawn for every body.
    if (captions)
        DrawBoxText(painter, zoom, WinRect(r.left, r.top - 1 - Truncate(10 * zoom), r.right, r.top - 1), title);
    const char* labels[] = {"P", "Q", "E", "H1", "H2", "E"};
    for (int i = 0; i < 6; ++i)
        DrawBoxText(painter, zoom, WinRect(lefts[i], top, lefts[i] + 16, bottom), QString::fromLatin1(labels[i]));
    return g;
}
} // namespace

// For a box from 0 to 130 across with its top at 100, the frame spans 25 to 105, q is (102, 120)
// just inside its right edge, and p is (65, 68), above the box.
IndoorBoxGeometry IndoorGeometry(const DrawRect& r)
{
    const int w = r.right - r.left;
    const int cx = (r.left + r.right) / 2;
    IndoorBoxGeometry g;
    g.frame = WinRect(r.left + (w - 80) / 2, r.top + 2, r.right - (w - 80) / 2, r.top + 38);
    g.q = QPoint(r.right - (w - 80) / 2 - 3, r.top + 20);
    g.p = QPoint(cx, r.top - 32);
    return g;
}

// Everything below the picture is measured from y, the fitted picture's lower edge. For a box 60
// wide at (0, 0) without a picture, y is 95, the terminals start at 102, P is (2, 127) and H is
// (55, 127).
OutdoorBodyGeometry OutdoorGeometry(const DrawRect& r, QSize pictureSize)
{
    const int w = r.right - r.left;
    const int cx = (r.left + r.right) / 2;
    OutdoorBodyGeometry g;
    g.frame = WinRect(r.left + (w - 56) / 2, r.top + 2, r.right - (w - 56) / 2, r.top + 68);
    int y = r.bottom;
    if (pictureSize.width() > 0 && pictureSize.height() > 0) {
        g.picture = FitRectKeepAspect(pictureSize.width(), pictureSize.height(), g.frame);
        y = g.picture.top() + g.picture.height();
    }
    g.terminalTop = y + 7;
    g.p = QPoint(cx - 28, y + 32);
    g.h = QPoint(cx + 25, y + 32);
    return g;
}

CElectricEntity::CElectricEntity(int boxKind, const QString& title, int width, int height) : m_nBoxKind(boxKind)
{
    SetType(QStringLiteral("EQUIPMENT"));
    SetTitle(title);
    SetSymbolSize(width, height);
    m_bLabel = 1;
    // Placed only once the size is set, as in the setters that change an outdoor box's size.
    PlaceAt(0, 0);
}

// The place is the left edge and the middle of the height, not a corner: bounds with left 50, top
// 100 and bottom 300 give (50, 200). The box keeps the same values as the node, and the setters
// below place it by them again.
void CElectricEntity::UpdatePlacePoint(QPoint& nodePlace)
{
    m_nX = Truncate(GetLeft());
    m_nY = Truncate((GetTop() + GetBottom()) / 2);
    nodePlace = QPoint(m_nX, m_nY);
}

CElectricInEntity::CElectricInEntity(const QString& title, const QString& picture)
    : CElectricEntity(kIndoorBox, title, kIndoorWidth, kIndoorHeight)
{
    m_szPicture = picture;
}

QPoint CElectricInEntity::GetConnectionPoint() const
{
    return IndoorGeometry(Bounds(*this)).p;
}

QPoint CElectricInEntity::GetControllerPoint() const
{
    return IndoorGeometry(Bounds(*this)).q;
}

void CElectricInEntity::Draw(QPainter& painter, const DrawRect& r)
{
    const double zoom = GetZoom();
    const IndoorBoxGeometry g = IndoorGeometry(r);
    const int cx = (r.left + r.right) / 2;
    const int t = r.top;
    painter.save();
    SetBoxPen(painter);
    DrawPictureFile(painter, m_szPicture, g.frame);
    for (const QRect& terminal : {WinRect(cx - 8, t - 22, cx + 8, t - 7), WinRect(cx - 24, t - 22, cx - 8, t - 7),
                                  WinRect(cx + 8, t - 22, cx + 24, t - 7), WinRect(cx + 13, t - 22, cx + 28, t - 7)})
        painter.drawRect(terminal);
    painter.drawLine(QPoint(cx - 16, t - 22), g.p);
    painter.drawLine(g.p, QPoint(cx, t - 22));
    painter.drawLine(g.p, QPoint(cx + 20, t - 22));

    // An empty path stands for no controller. PictureSize then gives an invalid size and the whole
    // controller part, wire included, is left out.
    const QString controller = !m_szControlModel.isEmpty() && m_nDrawControl
                                   ? GetControlCatalogue().FindPicture(m_szControlModel) : QString();
    const QSize controllerSize = PictureSize(controller);
    if (controllerSize.isValid() && !controllerSize.isEmpty()) {
        const QPoint q = g.q;
        // The fitted rectangle only tells where the wire ends and the caption starts; the picture
        // itself is handed the full 46 by 36 slot.
        const QRect fitted = FitRectKeepAspect(controllerSize.width(), controllerSize.height(),
                                               WinRect(q.x() - 23, q.y() + 85, q.x() + 23, q.y() + 121));
        DrawPictureFile(painter, controller, WinRect(q.x() - 23, q.y() + 85, q.x() + 23, q.y() + 121));
        const QPen thick(kWireRed, 2);
        painter.setPen(thick);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(WinRect(q.x() - 8, q.y() + 53, q.x() + 8, q.y() + 69));
        painter.setPen(QPen(kWireRed, 1));
        const QPoint triangle[] = {QPoint(q.x(), q.y() + 54), QPoint(q.x() - 7, q.y() + 61), QPoint(q.x() + 7, q.y() + 61),
                                   QPoint(q.x(), q.y() + 54)};
        painter.drawPolyline(triangle, 4);
        painter.drawLine(QPoint(q.x(), q.y() + 61), QPoint(q.x() - 8, q.y() + 69));
        painter.setPen(thick);
        painter.setBrush(Qt::black);
        // The wire starts 10 inside the unit's frame, runs down to the square at 53, and goes on
        // from its lower side at 69 to the top middle of the controller.
        painter.drawLine(q, QPoint(q.x() - 10, q.y()));
        painter.drawLine(q, QPoint(q.x(), q.y() + 53));
        painter.drawLine(QPoint(q.x(), q.y() + 69), QPoint(fitted.left() + fitted.width() / 2, fitted.top()));
        const int below = fitted.top() + fitted.height() + 2;
        DrawBoxText(painter, zoom, WinRect(fitted.left() - 20, below, fitted.left() + fitted.width() + 20,
                                           below + Truncate(10 * zoom)), m_szControlModel);
    }
    if (m_bLabel) {
        DrawBoxText(painter, zoom, WinRect(g.frame.left(), t + 40, g.frame.left() + g.frame.width(),
                                           t + 40 + Truncate(12 * zoom)), GetTitle());
        DrawBoxText(painter, zoom, WinRect(cx - 24, t - 22, cx - 8, t - 7), QStringLiteral("P"));
        DrawBoxText(painter, zoom, WinRect(cx - 8, t - 22, cx + 8, t - 7), QStringLiteral("Q"));
        DrawBoxText(painter, zoom, WinRect(cx + 13, t - 22, cx + 28, t - 7), QStringLiteral("E"));
    }
    painter.restore();
    if (m_pNode)
        UpdatePlacePoint(m_pNode->m_ElePoint);
}

CElectricOutEntity::CElectricOutEntity(const QString& title, const QString& picture)
    : CElectricEntity(kOutdoorBox, title, kSingleOutdoorWidth, kOutdoorHeight)
{
    m_szPicture = picture;
}

CElectricOutEntity::CElectricOutEntity(const QString& title, const QStringList& modulePictures)
    : CElectricEntity(kOutdoorBox, title, kCombinedOutdoorWidth, kOutdoorHeight), m_arModulePictures(modulePictures),
      m_bCombined(true)
{
}

// Clears the other form's pictures, because the drawing's state is compared by both. The size
// changes before the box is put back at its kept place.
void CElectricOutEntity::SetSingleUnit(const QString& picture)
{
    m_bCombined = false;
    m_szPicture = picture;
    m_arModulePictures.clear();
    SetSymbolSize(kSingleOutdoorWidth, kOutdoorHeight);
    PlaceAt(m_nX, m_nY);
}

void CElectricOutEntity::SetModulePictures(const QStringList& pictures)
{
    m_bCombined = true;
    m_szPicture.clear();
    m_arModulePictures = pictures;
    SetSymbolSize(kCombinedOutdoorWidth, kOutdoorHeight);
    PlaceAt(m_nX, m_nY);
}

DrawRect CElectricOutEntity::FirstBodyRect(const DrawRect& box) const
{
    if (!m_bCombined)
        return box;
    return DrawRect{box.left, box.top, box.left + 160, box.bottom};
}

// An empty module list gives an empty path, so the connection points still come out, measured from
// the bottom of the box.
QString CElectricOutEntity::FirstBodyPicture() const
{
    return !m_bCombined ? m_szPicture : m_arModulePictures.value(0);
}

QPoint CElectricOutEntity::GetConnectionPoint() const
{
    return OutdoorGeometry(FirstBodyRect(Bounds(*this)), PictureSize(FirstBodyPicture())).p;
}

// The H point of the first body, whatever the number of modules.
QPoint CElectricOutEntity::GetOutdoorBusPoint() const
{
    return OutdoorGeometry(FirstBodyRect(Bounds(*this)), PictureSize(FirstBodyPicture())).h;
}

void CElectricOutEntity::Draw(QPainter& painter, const DrawRect& r)
{
    const double zoom = GetZoom();
    painter.save();
    if (!m_bCombined) {
        DrawOutdoorBody(painter, zoom, r, m_szPicture, GetTitle(), m_bLabel);
    } else {
        QPoint previousH;
        for (int i = 0; i < m_arModulePictures.size(); ++i) {
            const DrawRect body{r.left + kModuleStep * i, r.top, r.left + kModuleStep * i + 160, r.bottom};
            const OutdoorBodyGeometry g =
                DrawOutdoorBody(painter, zoom, body, m_arModulePictures.at(i), GetTitle(), i == 0 && m_bLabel);
            // For bodies starting at 0 and 190 with H at the same height y, the link runs (105,
            // y), (120, y + 15), (280, y + 15), (295, y). previousH must be updated after this, or
            // the link would start at its own end.
            if (i > 0 && i < kLinkedModules) {
                painter.setPen(QPen(kWireRed, 2));
                painter.setBrush(Qt::NoBrush);
                const QPoint link[] = {previousH, previousH + QPoint(15, 15), g.h + QPoint(-15, 15), g.h};
                painter.drawPolyline(link, 4);
            }
            previousH = g.h;
        }
    }
    painter.restore();
    if (m_pNode)
        UpdatePlacePoint(m_pNode->m_ElePoint);
}
