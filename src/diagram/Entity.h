#pragma once
// The base of every object a diagram holds: bounds in drawing units (one unit is one pixel at
// zoom 1.0), selection that spreads over a group, size limits, three texts, a group number and
// an optional property panel. It draws itself at a zoom, answers hit tests with HitCode values,
// runs the entity popup's commands and reads and writes itself as one line of text.
// Only the popup and the panel need widgets; they live in EntityPanel.cpp.
#include "diagram/DrawRect.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <Qt>

#include <optional>

class CContainer;
class CDrawEntityWnd;
class CPropertyDlg;
class QPainter;

class CEntity {
public:
    CEntity();
    virtual ~CEntity() = default;
    CEntity(const CEntity&) = delete;
    CEntity& operator=(const CEntity&) = delete;

    // Bounds 0, 0, 0, 0 (through the limits), 6 x 6 markers, limits 1 x 1 to none, unselected,
    // no parent, no name. Type, title and group stay.
    virtual void Reset();
    // A new entity of the same class filled by CopyFrom; every drawn class overrides it.
    virtual CEntity* Clone() const;
    // Everything but the group number, the panel and the zoom: a copy is ungrouped.
    virtual void CopyFrom(const CEntity& source);

    // Reads one line of this entity's type; false, and nothing changed, for any other line.
    virtual bool FromString(const QString& line);
    // The text form with its ";" terminator.
    virtual QString ToString() const;

    // The bounds truncated toward zero, not normalised.
    virtual DrawRect GetRect() const;
    // Stores the bounds, then widens or narrows from the left and top edges to the size limits.
    virtual void SetRect(double left, double top, double right, double bottom);
    // Normalises, then SetRect.
    virtual void SetIntRect(int left, int top, int right, int bottom);
    virtual void MoveBy(double dx, double dy);
    virtual void SetLeft(double left) { m_dLeft = left; }
    virtual void SetRight(double right) { m_dRight = right; }
    virtual void SetTop(double top) { m_dTop = top; }
    virtual void SetBottom(double bottom) { m_dBottom = bottom; }
    double GetLeft() const { return m_dLeft; }
    double GetRight() const { return m_dRight; }
    double GetTop() const { return m_dTop; }
    double GetBottom() const { return m_dBottom; }

    // Sizes in drawing units; -1 means no limit.
    virtual void SetMinimumSize(QSize size) { m_MinimumSize = size; }
    virtual QSize GetMinimumSize() const { return m_MinimumSize; }
    virtual void SetMaximumSize(QSize size) { m_MaximumSize = size; }
    virtual QSize GetMaximumSize() const { return m_MaximumSize; }
    virtual void SetSizeLimits(QSize minimum, QSize maximum);

    // Selecting a member of a group selects the whole group; unselecting does not spread.
    virtual void Select(bool selected);
    virtual bool IsSelected() const { return m_bSelected; }

    // The rubber band's test, in drawing units.
    virtual bool IntersectsRect(const DrawRect& rect) const;
    // The point against a rectangle (client pixels): 1 inside, then the markers, a later one
    // winning over an earlier one.
    virtual int HitTestRect(QPoint point, const DrawRect& rect) const;
    // The point in drawing units against the bounds.
    virtual int HitTest(QPoint point) const;

    // Runs an entity popup command; 1 when this entity handled it. After "Cut" the entity no
    // longer exists.
    virtual int DoCommand(int command, CEntity* sender, CDrawEntityWnd* editor);
    // Shows the panel (creating it on first show) or hides it; nothing without a panel.
    virtual void ShowPropertyDialog(CDrawEntityWnd* editor, bool show);
    // The entity popup at a screen point; the chosen command goes to the editor.
    virtual void ShowPopupMenu(QPoint screenPoint, CDrawEntityWnd* editor);

    // Draws the entity into a pixel rectangle.
    virtual void Draw(QPainter& painter, const DrawRect& rect);
    virtual std::optional<Qt::CursorShape> GetCursorForHit(int hit) const;
    // Draws at a zoom (pixels per drawing unit), with markers when selected.
    virtual void DrawZoomed(QPainter& painter, double zoom);
    virtual QString GetTitle() const { return m_szTitle; }
    virtual void SetTitle(const QString& title) { m_szTitle = title; }
    virtual QString GetName() const { return m_szName; }
    virtual void SetName(const QString& name) { m_szName = name; }
    virtual void DrawMarkers(QPainter& painter, const DrawRect& rect);
    // The marker of a code 2 to 9 around a rectangle; none for any other code.
    virtual std::optional<DrawRect> GetMarkerRect(int hit, const DrawRect& rect) const;

    // The text form without its terminator: type, ":", bounds, escaped title and name, group.
    virtual QString FormatDefaultString() const;
    // Splits "type:body" into the returned type and the body left in text; an empty type and
    // the text unchanged when the line does not have exactly one ":".
    virtual QString SplitHeader(QString& text) const;
    // Reads the common fields and leaves any further fields in body for a subclass.
    virtual bool ParseDefaultString(QString& body);

    QString GetType() const { return m_szType; }
    void SetType(const QString& type) { m_szType = type; }
    int GetGroup() const { return m_nGroup; }
    void SetGroup(int group) { m_nGroup = group; }
    CContainer* GetParent() const { return m_pParent; }
    void SetParent(CContainer* parent) { m_pParent = parent; }
    double GetZoom() const { return m_dZoom; }
    CPropertyDlg* GetPropertyDlg() const { return m_pPropertyDlg; }

    // Tells the piping editor's entity classes apart; set by their constructors, never copied.
    int m_nKind = 0;

protected:
    // The panel of a subclass and the template it is built from; not owned.
    CPropertyDlg* m_pPropertyDlg = nullptr;
    int m_nPanelTemplate = 0;
    QSize m_MarkerSize{6, 6};

private:
    void UpdatePanel();

    QSize m_MinimumSize{1, 1};
    QSize m_MaximumSize{-1, -1};
    double m_dLeft = 0;
    double m_dRight = 0;
    double m_dTop = 0;
    double m_dBottom = 0;
    double m_dZoom = 1.0;
    bool m_bSelected = false;
    QString m_szType;
    QString m_szTitle;
    QString m_szName;
    int m_nGroup = 0;
    CContainer* m_pParent = nullptr;
};
