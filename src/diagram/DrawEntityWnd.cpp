// The window's settings, coordinates, zoom, paper size and scroll bars, and the routing of Qt's
// events to the handlers.
#include "diagram/DrawEntityWnd.h"

#include "diagram/Container.h"
#include "diagram/DiagramMenu.h"
#include "diagram/Entity.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

CDrawEntityWnd::CDrawEntityWnd(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    m_crBackground = palette().color(QPalette::Base);
    m_crNonPaper = palette().color(QPalette::Dark);
    setFrameStyle(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // Every pixel is painted on each paint: nothing to erase first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    // Without tracking, Qt sends moves only while a button is held, and the cursor could not
    // follow what lies under the pointer.
    viewport()->setMouseTracking(true);
    // The timer fires once per start, so continued panning needs it started again after a tick.
    m_PanTimer.setSingleShot(true);
    m_PanTimer.setInterval(10);
    // The lambda calls the virtual OnTimer, so an editor's override receives the ticks too.
    connect(&m_PanTimer, &QTimer::timeout, this, [this] { OnTimer(); });
    // Qualified because an override in a derived class cannot run during construction. There is no
    // container yet, so the scroll bars are worked out from the client size.
    CDrawEntityWnd::ResetState();
}

CDrawEntityWnd::~CDrawEntityWnd() = default;

// A given container is borrowed and must outlive its use here; without one the window makes and
// owns an empty one. m_pContainer is what the other methods use in both cases.
bool CDrawEntityWnd::Create(const QRect& rect, QWidget* parent, CContainer* container)
{
    if (container) {
        m_pContainer = container;
        m_pOwnContainer.reset();
    } else {
        m_pOwnContainer = std::make_unique<CContainer>();
        m_pContainer = m_pOwnContainer.get();
    }
    setParent(parent);
    setGeometry(rect);
    if (GetPaperSize() == QSize(0, 0))
        SetPaperSize(rect.size());
    UpdateScrollBars();
    return true;
}

// Ends the interaction and resets the view, but leaves the container and its entities alone. The
// zoom is set before UpdateScrollBars, which derives the bar ranges from it.
void CDrawEntityWnd::ResetState()
{
    m_BandAnchor = m_BandCorner = QPoint();
    m_dZoom = 1.0;
    m_nMode = kModeNone;
    m_nSubCode = 0;
    m_bPaperSelected = false;
    m_GrabOffset = QPoint();
    // A plain pointer that owns nothing: clearing it deletes no entity, unlike the reset of
    // m_pNewObject below.
    m_pDragAnchor = nullptr;
    m_bNewObjectPending = false;
    StopPanning();
    m_pNewObject.reset();
    UpdateScrollBars();
    SetHScrollPos(0);
    SetVScrollPos(0);
    viewport()->update();
}

// Remembers whether updates were on, so that these objects can be nested: an inner one finds them
// off and leaves them off, and the outermost restores them.
CDrawEntityWnd::RedrawOff::RedrawOff(CDrawEntityWnd& window)
    : m_window(window), m_wasEnabled(window.updatesEnabled())
{
    window.setUpdatesEnabled(false);
}

CDrawEntityWnd::RedrawOff::~RedrawOff()
{
    m_window.setUpdatesEnabled(m_wasEnabled);
    // Must follow the restoring, as Qt ignores update() while updates are disabled.
    m_window.viewport()->update();
}

// The lower limit wins over the upper one. With the default settings 25 becomes 10 and 0 becomes
// 0.01; a m_dMinZoom of 0 still gives 0.01, so the coordinate conversions never divide by zero.
void CDrawEntityWnd::SetZoom(double zoom)
{
    const double lowest = std::max(m_dMinZoom, kLowestZoom);
    // Written so that NaN, too, gives the lowest zoom.
    m_dZoom = zoom > lowest ? std::min(zoom, std::max(m_dMaxZoom, lowest)) : lowest;
    UpdateScrollBars();
    viewport()->update();
}

// Without a container the entity is neither stored nor deleted, and remains the caller's.
void CDrawEntityWnd::AddEntity(CEntity* entity)
{
    if (m_pContainer)
        m_pContainer->Add(entity);
}

void CDrawEntityWnd::SetEntityRect(CEntity* entity, const DrawRect& rect)
{
    // The sides are passed on as they stand, not normalised, because a line keeps its direction in
    // their order.
    entity->SetIntRect(rect.left, rect.top, rect.right, rect.bottom);
}

// Takes ownership of the template and deletes the one held before. The pending flag, the mode and
// the cursor change together, so that they agree on whether placing is going on.
void CDrawEntityWnd::BeginNewObject(CEntity* newObject)
{
    m_pNewObject.reset(newObject);
    if (newObject) {
        m_bNewObjectPending = true;
        m_nMode = kModePlacing;
        viewport()->setCursor(Qt::CrossCursor);
    } else {
        m_bNewObjectPending = false;
        m_nMode = kModeNone;
        viewport()->setCursor(Qt::ArrowCursor);
    }
}

// Stores the two values and nothing else: the cursor, the template and its pending flag stay as
// they are.
void CDrawEntityWnd::SetInteractionMode(int mode, int subCode)
{
    m_nMode = mode;
    m_nSubCode = subCode;
}

QSize CDrawEntityWnd::GetPaperSize() const
{
    const QSize client = viewport()->size();
    if (!m_pContainer)
        return client;
    const QSize paper = m_pContainer->GetPaperSize();
    // The sides are replaced independently: a paper of 0 by 500 in a client of 300 by 200 counts
    // as 300 by 500.
    return QSize(paper.width() == 0 ? client.width() : paper.width(),
                 paper.height() == 0 ? client.height() : paper.height());
}

void CDrawEntityWnd::SetPaperSize(QSize size)
{
    if (!m_pContainer)
        return;
    const auto sane = [](int side) { return std::clamp(side, 0, int(kMaxDrawingCoordinate)); };
    size = QSize(sane(size.width()), sane(size.height()));
    // Compared with the effective size, not the stored one: a 0 by 0 paper in an 800 by 600
    // client, set to 800 by 600, is left at 0 and goes on following the window.
    if (size == GetPaperSize())
        return;
    m_pContainer->SetPaperSize(size);
    UpdateScrollBars();
    viewport()->update();
}

void CDrawEntityWnd::UpdateScrollBars()
{
    // Switching a bar on or off resizes the viewport, which comes back here through OnSize; the
    // flag stops that recursion.
    if (m_bUpdatingBars)
        return;
    m_bUpdatingBars = true;
    // A paper that follows the client area changes when a bar comes or goes: one more round then.
    for (int round = 0; round < 2; ++round) {
        const QSize before = viewport()->size();
        const QSize paper = GetPaperSize();
        const QSize zoomed(TruncatePlusHalf(paper.width() * m_dZoom), TruncatePlusHalf(paper.height() * m_dZoom));
        // A bar exists only while the zoomed paper is larger than the client area; one bar
        // narrows the area and may call for the other.
        const QSize area = maximumViewportSize();
        const int barWidth = verticalScrollBar()->sizeHint().width();
        const int barHeight = horizontalScrollBar()->sizeHint().height();
        bool horizontal = zoomed.width() > area.width();
        bool vertical = zoomed.height() > area.height();
        // With an area of 800 by 600, bars 16 thick and a zoomed paper of 795 by 700, the vertical
        // bar comes first; 795 then exceeds the remaining 784, so the horizontal one follows. The
        // client is 784 by 584 and the ranges end at 11 and 116. No third check is needed: the
        // last step adds a horizontal bar only when the vertical one is already there.
        vertical = vertical || (horizontal && zoomed.height() > area.height() - barHeight);
        horizontal = horizontal || (vertical && zoomed.width() > area.width() - barWidth);
        const QSize client(area.width() - (vertical ? barWidth : 0), area.height() - (horizontal ? barHeight : 0));
        // Fixed policies keep Qt from showing or hiding bars by its own rule. They are set before
        // the ranges, whose client size assumes them.
        setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // Windows' range 0..zoomed size with a page of the client is Qt's 0..(zoomed - client).
        horizontalScrollBar()->setRange(0, horizontal ? zoomed.width() - client.width() : 0);
        // An empty client would give a page of 0 or less, so the page is at least 1.
        horizontalScrollBar()->setPageStep(std::max(1, client.width()));
        verticalScrollBar()->setRange(0, vertical ? zoomed.height() - client.height() : 0);
        verticalScrollBar()->setPageStep(std::max(1, client.height()));
        if (viewport()->size() == before)
            break;
    }
    m_bUpdatingBars = false;
}

bool CDrawEntityWnd::HasHorizontalBar() const
{
    // Read from the range rather than from visibility: UpdateScrollBars gives a maximum above 0
    // exactly when it calls for the bar.
    return horizontalScrollBar()->maximum() > 0;
}

bool CDrawEntityWnd::HasVerticalBar() const
{
    return verticalScrollBar()->maximum() > 0;
}

QPoint CDrawEntityWnd::GetScrollPosition() const
{
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

// The bar caps the position at its current maximum, so after a change of zoom or paper
// UpdateScrollBars must run first.
void CDrawEntityWnd::SetHScrollPos(int position)
{
    horizontalScrollBar()->setValue(std::max(0, position));
}

void CDrawEntityWnd::SetVScrollPos(int position)
{
    verticalScrollBar()->setValue(std::max(0, position));
}

QPoint CDrawEntityWnd::GetPaperOffset() const
{
    if (!m_bCentrePaper)
        return QPoint();
    const DrawRect paper = GetPaperPixelRect();
    const QSize client = viewport()->size();
    // A paper 400 pixels wide in a client of 800 starts at 200; one 900 wide would give a negative
    // offset and starts at 0.
    return QPoint(std::max(0, (client.width() - paper.Width()) / 2), std::max(0, (client.height() - paper.Height()) / 2));
}

QPoint CDrawEntityWnd::GetViewOrigin() const
{
    // Negative beside a centred paper: unscrolled with an offset of 200 it is -200, so client x
    // 200 shows drawing pixel 0.
    return GetScrollPosition() - GetPaperOffset();
}

// The origin is in zoomed pixels, so it is added before dividing: at zoom 2 with an origin of 100,
// client x 50 is drawing x 75.
QPoint CDrawEntityWnd::ClientToDrawing(QPoint client) const
{
    const QPoint scroll = GetViewOrigin();
    return QPoint(TruncatePlusHalf((client.x() + scroll.x()) / m_dZoom),
                  TruncatePlusHalf((client.y() + scroll.y()) / m_dZoom));
}

// Normalises first, so a line's direction is lost in the result; CDiagramLine::HitTestRect puts it
// back. The origin is subtracted after zooming: 75 at zoom 2 with an origin of 100 gives 50.
DrawRect CDrawEntityWnd::DrawingRectToClient(const DrawRect& rect) const
{
    const DrawRect r = rect.Normalized();
    const QPoint scroll = GetViewOrigin();
    return {TruncatePlusHalf(r.left * m_dZoom - scroll.x()), TruncatePlusHalf(r.top * m_dZoom - scroll.y()),
            TruncatePlusHalf(r.right * m_dZoom - scroll.x()), TruncatePlusHalf(r.bottom * m_dZoom - scroll.y())};
}

// Undoes DrawingRectToClient except for rounding to whole units: at zoom 2, unscrolled and without
// an offset, an odd pixel comes back as an even one.
DrawRect CDrawEntityWnd::ClientRectToDrawing(const DrawRect& rect) const
{
    const DrawRect r = rect.Normalized();
    const QPoint scroll = GetViewOrigin();
    return {TruncatePlusHalf((r.left + scroll.x()) / m_dZoom), TruncatePlusHalf((r.top + scroll.y()) / m_dZoom),
            TruncatePlusHalf((r.right + scroll.x()) / m_dZoom), TruncatePlusHalf((r.bottom + scroll.y()) / m_dZoom)};
}

QSize CDrawEntityWnd::GetGridStep() const
{
    // Snapping divides by the step, so it must not be 0.
    return QSize(std::max(1, m_GridSize.width()), std::max(1, m_GridSize.height()));
}

namespace {
int SnapToStep(double value, int step)
{
    // The fraction is dropped before the nearest step is taken, and a half goes up: with a step of
    // 8, 11.9 counts as 11 and gives 8, while 12 gives 16.
    return step * Truncate(double(Truncate(value)) / step + 0.5);
}
} // namespace

int CDrawEntityWnd::SnapX(double value) const
{
    return SnapToStep(value, GetGridStep().width());
}

int CDrawEntityWnd::SnapY(double value) const
{
    return SnapToStep(value, GetGridStep().height());
}

CEntity* CDrawEntityWnd::GetSelectedEntity() const
{
    if (!m_pContainer)
        return nullptr;
    const QList<CEntity*>& entities = m_pContainer->GetEntities();
    // Walks backwards because later entities are drawn over earlier ones, so the first hit is the
    // topmost.
    for (auto it = entities.crbegin(); it != entities.crend(); ++it) {
        if ((*it)->IsSelected())
            return *it;
    }
    return nullptr;
}

bool CDrawEntityWnd::IsAnySelected() const
{
    return GetSelectedEntity() != nullptr;
}

void CDrawEntityWnd::SaveToStrings(QStringList& lines)
{
    if (!m_pContainer)
        return;
    lines.append(m_pContainer->ToString());
    SaveEntities(lines);
    // Calling this counts as saving the drawing; SaveEntities alone leaves the modified flag as it
    // was.
    m_pContainer->SetModified(false);
}

// Reads the paper line only, the first that SaveToStrings writes; false without a container.
bool CDrawEntityWnd::LoadPaper(const QString& line)
{
    return m_pContainer && m_pContainer->FromString(line);
}

void CDrawEntityWnd::SaveEntities(QStringList& lines) const
{
    if (!m_pContainer)
        return;
    for (const CEntity* entity : m_pContainer->GetEntities())
        lines.append(entity->ToString());
}

void CDrawEntityWnd::OnSize()
{
    UpdateScrollBars();
}

bool CDrawEntityWnd::viewportEvent(QEvent* event)
{
    // The base class handles the resize first, so OnSize works with the area's finished layout.
    const bool handled = QAbstractScrollArea::viewportEvent(event);
    if (event->type() == QEvent::Resize)
        OnSize();
    return handled;
}

void CDrawEntityWnd::scrollContentsBy(int, int)
{
    // Repaints everything instead of shifting the pixels already shown.
    viewport()->update();
}

void CDrawEntityWnd::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    switch (event->button()) {
    case Qt::LeftButton:
        OnLButtonDown(event->modifiers(), point);
        break;
    case Qt::RightButton:
        OnRButtonDown(event->modifiers(), point);
        break;
    case Qt::MiddleButton:
        OnMButtonDown(event->modifiers(), point);
        break;
    default:
        break;
    }
    event->accept();
}

void CDrawEntityWnd::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(event->modifiers(), point);
    else if (event->button() == Qt::RightButton)
        OnRButtonUp(event->modifiers(), point);
    // Moves with a button held leave the cursor alone, so it is brought up to date once the
    // release handler has ended the drag.
    UpdateCursor();
    event->accept();
}

void CDrawEntityWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click arrives only as this event.
    if (event->button() == Qt::LeftButton)
        OnLButtonDblClk(event->modifiers(), event->position().toPoint());
    else
        mousePressEvent(event);
    event->accept();
}

void CDrawEntityWnd::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove(event->modifiers(), event->position().toPoint());
    // While a button is held the cursor chosen at the press stays, as with a captured mouse.
    if (event->buttons() == Qt::NoButton)
        UpdateCursor();
    event->accept();
}

void CDrawEntityWnd::wheelEvent(QWheelEvent* event)
{
    // Only the vertical turn is passed on, in Qt's eighths of a degree: 120 for one notch of a
    // common wheel.
    OnMouseWheel(event->angleDelta().y());
    event->accept();
}

void CDrawEntityWnd::keyPressEvent(QKeyEvent* event)
{
    OnKeyDown(event->key(), event->modifiers());
    // Accepted even when the key meant nothing to the handler, so it does not go on to the parent
    // widget.
    event->accept();
}

bool CDrawEntityWnd::event(QEvent* event)
{
    // The editing keys belong to the window, not to a dialog's buttons or a menu's shortcuts.
    if (event->type() == QEvent::ShortcutOverride && m_pContainer) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // An unhandled key has group 0 and matches no mask, so it stays available as a shortcut,
        // as does a key whose group the mask leaves out.
        if (GetKeyGroup(key->key(), key->modifiers()) & m_nKeyboardMask) {
            // Accepting the override makes Qt deliver the key as an ordinary press, which reaches
            // OnKeyDown through keyPressEvent.
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void CDrawEntityWnd::focusOutEvent(QFocusEvent* event)
{
    OnKillFocus();
    QAbstractScrollArea::focusOutEvent(event);
}

void CDrawEntityWnd::OnKillFocus()
{
    // Panning must not run on in a window that has lost the keyboard.
    StopPanning();
}
