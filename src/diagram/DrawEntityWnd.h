#pragma once
// The window in which a diagram is shown and edited: one container on a paper with grid and
// margins, at a zoom, with scroll bars while the zoomed paper is larger than the window. Mouse and
// keyboard select, move and resize entities, draw a rubber band, place new objects, resize the
// paper and pan; the edit commands work on the selection with an undo snapshot before each change.
// Every handler is a virtual operation so the piping and wiring editors can override it.
#include "diagram/DrawRect.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QMargins>
#include <QPoint>
#include <QSize>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>

class CContainer;
class CDiagramMenu;
class CEntity;
class QPainter;


class CDrawEntityWnd : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum InteractionMode {
        kModeNone = 0,
        kModeRubberBand = 1,
        kModeMoving = 2,
        kModeResizing = 3,
        kModePlacing = 4,
        kModePaper = 5,
    };
    enum Restraint { kRestraintNone = 0, kRestraintPaper = 1, kRestraintMargins = 2 };
    // Key groups of the keyboard mask.
    enum KeyGroup {
        kKeysArrows = 0x01,
        kKeysOrder = 0x04,
        kKeysDelete = 0x08,
        kKeysEscape = 0x10,
        kKeysInsert = 0x20,
        kKeysZoom = 0x40,
        kKeysControl = 0x80,
    };
    // The zoom never goes below one zoom step: the conversions divide by it.
    static constexpr double kLowestZoom = 0.01;

    explicit CDrawEntityWnd(QWidget* parent = nullptr);
    ~CDrawEntityWnd() override;

    // Shows the given container (not owned), or one of the window's own without; places the window.
    virtual bool Create(const QRect& rect, QWidget* parent, CContainer* container);
    CContainer* GetContainer() const { return m_pContainer; }
    // Zoom 1.0, scrolled to the origin, no interaction going on.
    virtual void ResetState();

    // Painting, in paper pixels: paper, grid, margins, entities, paper markers, pan anchor.
    virtual void Draw(QPainter& painter, const DrawRect& paper);
    // Only the entities, unselected, at the given zoom: for pictures and printing.
    virtual void Print(QPainter& painter, double zoom);
    virtual void DrawBackground(QPainter& painter, const QRect& client);
    virtual void DrawPaper(QPainter& painter, const DrawRect& paper, double zoom);
    virtual void DrawGrid(QPainter& painter, const DrawRect& paper, double zoom);
    virtual void DrawMargins(QPainter& painter, const DrawRect& paper, double zoom);
    virtual void DrawEntities(QPainter& painter, double zoom);
    virtual void DrawPaperMarkers(QPainter& painter);
    virtual void DrawPanAnchor(QPainter& painter);

    double GetZoom() const { return m_dZoom; }
    // Limited to the lowest and the maximum zoom.
    virtual void SetZoom(double zoom);
    virtual void AddEntity(CEntity* entity);
    virtual void SetEntityRect(CEntity* entity, const DrawRect& rect);
    // Every left click places a clone of the template (owned) until Escape; none stops placing.
    virtual void BeginNewObject(CEntity* newObject);

    // Edit commands.
    virtual void New();
    void ClearDrawing();
    virtual void SelectAll();
    virtual void UnselectAll();
    virtual void DeleteSelected();
    virtual void AlignLeft();
    virtual void AlignRight();
    virtual void AlignTop();
    virtual void AlignBottom();
    virtual void MakeSameSize();
    virtual void Cut();
    virtual void Copy();
    virtual void Paste();
    virtual void Undo();
    virtual void GroupSelection();
    virtual void UngroupSelection();
    // An entity popup command (100 to 200) offered to the selected entities.
    virtual void OnObjectCommand(int command);
    // Runs a command chosen in one of the popups.
    void OnCommand(int command);
    virtual void ShowPopupMenu(QPoint screenPoint);

    // The paper: hit codes and markers of its edges (pixels), and its cursors.
    virtual int HitTestPaper(QPoint drawingPoint) const;
    virtual std::optional<DrawRect> GetPaperMarkerRect(int hit) const;
    virtual std::optional<Qt::CursorShape> GetCurrentCursor() const;
    virtual Qt::CursorShape GetCursorForPaperHit(int hit) const;

    // The drawing as text lines: the paper line, then one line per entity.
    virtual void SaveToStrings(QStringList& lines);
    virtual bool LoadPaper(const QString& line);
    virtual void SaveEntities(QStringList& lines) const;

    virtual void SetInteractionMode(int mode, int subCode);
    int GetInteractionMode() const { return m_nMode; }
    CEntity* GetNewObject() const { return m_pNewObject.get(); }

    // Input handlers; points in client pixels.
    virtual void OnLButtonDown(Qt::KeyboardModifiers modifiers, QPoint point);
    virtual void OnLButtonUp(Qt::KeyboardModifiers modifiers, QPoint point);
    virtual void OnLButtonDblClk(Qt::KeyboardModifiers modifiers, QPoint point);
    virtual void OnRButtonDown(Qt::KeyboardModifiers modifiers, QPoint point);
    virtual void OnRButtonUp(Qt::KeyboardModifiers modifiers, QPoint point);
    virtual void OnMButtonDown(Qt::KeyboardModifiers modifiers, QPoint point);
    virtual void OnMouseMove(Qt::KeyboardModifiers modifiers, QPoint point);
    virtual void OnMouseWheel(int delta);
    virtual void OnKeyDown(int key, Qt::KeyboardModifiers modifiers);
    virtual void OnTimer();
    virtual void OnKillFocus();
    virtual void OnSize();
    virtual void SetHScrollPos(int position);
    virtual void SetVScrollPos(int position);

    // The container's paper, a 0 side replaced by the client size.
    QSize GetPaperSize() const;
    void SetPaperSize(QSize size);
    void UpdateScrollBars();
    QPoint GetScrollPosition() const;
    // Where the paper's top left corner stands in the window before scrolling: with
    // m_bCentrePaper, a zoomed paper narrower or lower than the window stands in its middle
    // along that side; else at 0.
    QPoint GetPaperOffset() const;
    QPoint ClientToDrawing(QPoint client) const;
    DrawRect DrawingRectToClient(const DrawRect& rect) const;
    DrawRect ClientRectToDrawing(const DrawRect& rect) const;
    // The last selected entity in drawing order (the topmost); none when nothing is selected.
    CEntity* GetSelectedEntity() const;
    bool IsAnySelected() const;
    bool IsPanning() const { return m_bPanning; }

    // Settings.
    double m_dZoomStep = 0.01;
    double m_dMaxZoom = 10.0;
    double m_dMinZoom = kLowestZoom;
    QColor m_crBackground;     // the paper
    QColor m_crNonPaper;       // the window around it
    int m_nPaperEdgeTolerance = 10;
    bool m_bPaperResizable = false;
    // A zoomed paper smaller than the window stands in its middle instead of at its top left
    // (for a paper that the mouse does not resize: its corner would run from the pointer).
    bool m_bCentrePaper = false;
    bool m_bSnapToGrid = false;
    bool m_bShowGrid = true;
    Qt::PenStyle m_nGridPenStyle = Qt::SolidLine;
    QSize m_GridSize{8, 8};    // a step below 1 counts as 1
    QColor m_crGrid{192, 192, 192};
    bool m_bShowMargins = false;
    QColor m_crMargin{128, 128, 255};
    QMargins m_Margins{8, 8, 8, 16};
    int m_nRestraint = kRestraintNone;
    QSize m_PaperMarkerSize{8, 8};
    int m_nKeyboardMask = 0xFF;
    bool m_bKeepDrawing = false;   // back to placing after each placed object
    int m_nWheelMode = 0;          // 0 the wheel scrolls, 1 it zooms

protected:
    // Switches painting off for a batch of changes and repaints once at the end.
    class RedrawOff {
    public:
        explicit RedrawOff(CDrawEntityWnd& window);
        ~RedrawOff();
        RedrawOff(const RedrawOff&) = delete;
        RedrawOff& operator=(const RedrawOff&) = delete;
    private:
        CDrawEntityWnd& m_window;
        bool m_wasEnabled;
    };

    // Restraint area operations, in drawing units; all do nothing without a restraint.
    bool IsOutsideArea(double x, double y) const;
    void ClampPointToArea(double& x, double& y) const;
    void ClampRectToArea(double& left, double& top, double& right, double& bottom) const;
    void ClampSelectionDelta(double& dx, double& dy) const;
    // The largest right and bottom over all entities, rounded.
    QPoint GetEntityExtent() const;
    void HidePropertyDialogs();
    // Scrolls by 10 toward a point outside the client area; returns the change of position.
    QPoint AutoScroll(QPoint client);
    int SnapX(double value) const;
    int SnapY(double value) const;
    QSize GetGridStep() const;
    // The paper in pixels at the current zoom, one pixel wider and higher for the edge markers.
    DrawRect GetPaperPixelRect() const;
    // The drawing's pixel shown at the window's (0, 0): the scroll position less the paper's
    // offset.
    QPoint GetViewOrigin() const;
    bool HasHorizontalBar() const;
    bool HasVerticalBar() const;
    void StopPanning();
    // The key group a key belongs to; 0 for a key the window does not handle.
    static int GetKeyGroup(int key, Qt::KeyboardModifiers modifiers);
    void UpdateCursor();

    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    double m_dZoom = 1.0;
    int m_nMode = kModeNone;
    int m_nSubCode = 0;
    QPoint m_BandAnchor;           // rubber band, client pixels
    QPoint m_BandCorner;
    QPoint m_GrabOffset;           // pointer minus the dragged entity's start corner, pixels
    bool m_bNewObjectPending = false;
    CEntity* m_pDragAnchor = nullptr;
    bool m_bPaperSelected = false;
    QPoint m_PanAnchor;
    bool m_bPanning = false;
    QTimer m_PanTimer;
    CContainer* m_pContainer = nullptr;

private:
    // The client position of the entity's (left, top) bound.
    QPoint StartCorner(const CEntity& entity) const;
    void DrawRubberBand(QPainter& painter);
    void MoveArrowKey(int key, bool shift);
    void AlignSelection(int how);

    std::unique_ptr<CDiagramMenu> m_pPopupMenu;
    std::unique_ptr<CEntity> m_pNewObject;
    std::unique_ptr<CContainer> m_pOwnContainer;
    bool m_bUpdatingBars = false;
};
