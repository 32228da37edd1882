#pragma once
// One picture of the piping page's palette: a two-way joint, a four-way distributor, an MS box
// or an indoor unit still to be drawn, with the unit's room below it. A press and its release
// go to the window that holds the picture (the strip's page or the popup palette); Qt gives the
// release to the pressed picture wherever the button is let go, so a drag into the drawing ends
// here too.
#include "piping/PipingPageLink.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

class CDrawPictureStatic;
class CUnit;
class QFontMetrics;

// A palette label's lines in the width: the whole name on one line where it fits, else two lines
// broken at the last space that lets the first fit (at the first space when even the first word is
// too wide); a line still too wide ends in an ellipsis. Empty for an empty name.
QStringList PaletteLabelLines(const QString& name, const QFontMetrics& metrics, int width);

class CPictureHolder {
public:
    virtual ~CPictureHolder() = default;
    virtual void PicturePressed(CDrawPictureStatic& picture) = 0;
    // global: where the button was let go, in screen pixels.
    virtual void PictureReleased(CDrawPictureStatic& picture, QPoint global) = 0;
};

class CDrawPictureStatic : public QWidget {
    Q_OBJECT
public:
    // kind: a PaletteItemType; unit (kind 1 only, not owned); index: the entry's place in the
    // palette's source list (the series or the room rows), -1 for the fixed pictures.
    CDrawPictureStatic(int kind, CUnit* unit, int index, bool inPopup, CPictureHolder& holder, QWidget* parent);

    int GetKind() const { return m_nKind; }
    CUnit* GetUnit() const { return m_pUnit; }
    int GetIndex() const { return m_nIndex; }
    bool IsInPopup() const { return m_bInPopup; }

    bool IsPlaced() const { return m_bPlaced; }
    // A placed unit's room is written red on blue; the strip hides placed pictures.
    void SetPlaced(bool placed);
    bool IsPressed() const { return m_bPressed; }
    void SetPressed(bool pressed) { m_bPressed = pressed; }
    // The 2-px frame inside the picture; an invalid colour draws none.
    void SetFrame(const QColor& colour);
    QColor GetFrame() const { return m_Frame; }
    // The room name the label shows; empty for none.
    QString LabelText() const;
    // The frame's line: 2 px wide, on this rectangle's edges.
    QRect FrameRect() const;
    // Where the label is written: along the bottom inside the frame, as high as its lines in the
    // picture's font, so the frame never covers their descenders.
    QRect LabelRect() const;
    // The label's lines as they are written (PaletteLabelLines).
    QStringList LabelLines() const;
    // The tooltip text, translated; a unit's starts with its room, whose label may be shortened.
    // Empty for none.
    QString TipText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int m_nKind;
    CUnit* m_pUnit;
    int m_nIndex;
    bool m_bInPopup;
    bool m_bPlaced = false;
    bool m_bPressed = false;
    QColor m_Frame;
    CPictureHolder& m_Holder;
};
