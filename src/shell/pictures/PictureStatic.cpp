/*
 * A label that loads its bitmap whenever it is shown and passes mouse events to the pop-up owning
 * it. The public constructors set one of two owner pointers, and the handlers go by that pointer,
 * not by m_nOwnerKind. The owner constructs the picture, places it with CreateAt and then shows
 * it; a press marks or hides, and the release reports the pick. The connection points follow the
 * geometry, so whatever moves the control must refresh them.
 */
#include "shell/pictures/PictureStatic.h"

#include "foundation/Language.h"
#include "foundation/PlainToolTip.h"
#include "shell/pictures/BitmapFile.h"
#include "shell/pictures/PictureOwners.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>

namespace {
const QColor kSelectionFrame(249, 177, 25);  // picked picture (orange)
} // namespace

CPictureStatic::CPictureStatic(int kind, const QString& picturePath, int width, int height)
    : m_nOwnerKind(kind), m_szPicturePath(picturePath), m_nWidth(width), m_nHeight(height)
{
    setAlignment(Qt::AlignCenter);
    // Without tracking, move events arrive only while a button is held, and hovering would show no
    // tip.
    setMouseTracking(true);
    hide();
}

CPictureStatic::CPictureStatic(CPicListOwner* owner, const QString& picturePath, int width, int height)
    : CPictureStatic(IndoorTypeOwner, picturePath, width, height)
{
    m_indoorOwner = owner;
}

CPictureStatic::CPictureStatic(CControlPicListOwner* owner, const QString& picturePath, int width,
                               int height)
    : CPictureStatic(ControllerOwner, picturePath, width, height)
{
    m_controllerOwner = owner;
}

// With width 100 and height 60, (10, 50) gives columns 10 to 109 and rows 20 to 79. Halving
// truncates, so a height of 61 also gives 60 rows.
QRect CPictureStatic::RectAt(int x, int y) const
{
    return QRect(QPoint(x, y - m_nHeight / 2), QPoint(x + m_nWidth - 1, y + m_nHeight / 2 - 1));
}

// Reads the geometry, so it must run after setGeometry. The points are in the parent's
// coordinates, and right and bottom lie one past the last pixel: columns 10 to 109 give 10 and
// 110.
void CPictureStatic::UpdateConnectionPoints()
{
    const QRect r = geometry();
    const int left = r.left(), top = r.top();
    const int right = r.left() + r.width(), bottom = r.top() + r.height();
    m_ptLeft = QPoint(left, (top + bottom) / 2);
    m_ptRight = QPoint(right, (top + bottom) / 2);
    m_ptTop = QPoint((left + right) / 2, top);
    m_ptBottom = QPoint((left + right) / 2, bottom);
}

void CPictureStatic::CreateAt(QWidget* parent, int x, int y)
{
    setParent(parent);
    setGeometry(RectAt(x, y));
    UpdateConnectionPoints();
    hide();  // the owner shows it, which loads the picture
}

void CPictureStatic::MoveTo(int x, int y)
{
    setGeometry(RectAt(x, y));
    UpdateConnectionPoints();
    update();
}

void CPictureStatic::LoadPicture()
{
    const QImage picture = LoadBitmapFile(m_szPicturePath);
    if (picture.isNull())
        clear();
    else
        setPixmap(QPixmap::fromImage(picture));
}

void CPictureStatic::SetSelectionFrame(bool shown)
{
    if (m_bFramed != shown) {
        m_bFramed = shown;
        update();
    }
}

void CPictureStatic::showEvent(QShowEvent* event)
{
    // The file is read again at each show event, so a changed picture appears the next time the
    // control is shown.
    QLabel::showEvent(event);
    LoadPicture();
}

void CPictureStatic::paintEvent(QPaintEvent* event)
{
    // The label paints first, so the frame lies over the picture.
    QLabel::paintEvent(event);
    if (!m_bFramed)
        return;
    QPainter painter(this);
    painter.setPen(QPen(kSelectionFrame, 2));
    painter.setBrush(Qt::NoBrush);
    const QRect r = rect();
    painter.drawRect(QRect(QPoint(r.left() + 2, r.top() + 1), QPoint(r.right() - 4, r.bottom() - 1)));
}

void CPictureStatic::mousePressEvent(QMouseEvent* event)
{
    m_bPressed = true;
    QLabel::mousePressEvent(event);
    if (m_indoorOwner) {
        // Cleared before this picture is framed, so that a clear reaching it too cannot take the
        // new frame off.
        m_indoorOwner->ClearSelection();
        DrawSelectionFrame(*this);
    } else if (m_controllerOwner) {
        m_controllerOwner->HidePopup();
    }
    // Accepting keeps the event from travelling on to the parent widget.
    event->accept();
}

// Qt sends the release to the widget that took the press, and its position is not checked, so
// letting go outside the picture still picks it.
void CPictureStatic::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    if (m_indoorOwner) {
        m_indoorOwner->SetSelectedPicture(this);
        m_indoorOwner->ApplySelection();
    } else if (m_controllerOwner) {
        m_controllerOwner->OnPictureClicked(this);
    }
    event->accept();
}

void CPictureStatic::mouseMoveEvent(QMouseEvent* event)
{
    // The index stays -1 until it is set from outside; until then there is nothing to look up.
    if (m_nIndex >= 0) {
        QString tip;
        if (m_controllerOwner) {
            const QString description = m_controllerOwner->GetDescriptionText(m_nIndex);
            if (!description.isEmpty())
                tip = Translate(description);
        } else if (m_indoorOwner) {
            tip = Translate(m_indoorOwner->GetProductName(m_nIndex));
        }
        if (!tip.isEmpty())
            QToolTip::showText(event->globalPosition().toPoint(), PlainToolTip(tip), this);
    }
    QLabel::mouseMoveEvent(event);
}

void DrawSelectionFrame(CPictureStatic& picture)
{
    picture.SetSelectionFrame(true);
}

void DrawWhiteBorder(QPainter& painter, const QWidget& window)
{
    painter.save();
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the line, so the inset of one keeps both its pixels inside: a 100-wide
    // window gets columns 0, 1, 98 and 99.
    painter.drawRect(window.rect().adjusted(1, 1, -1, -1));
    painter.restore();
}
