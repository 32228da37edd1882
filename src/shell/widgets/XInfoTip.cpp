/*
 * Shows a small tip window near the mouse with an optional picture on the left and wrapped text
 * beside it. The picture is set first and takes effect at the next Show, which stores the text,
 * sizes the window and places it on the screen. Sizing and painting both derive their rectangles
 * from the same two functions, so they agree as long as Relayout runs after a change of text or
 * picture.
 */
#include "shell/widgets/XInfoTip.h"

#include "shell/pictures/BitmapFile.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {
constexpr int kMargin = 6;
constexpr int kGap = 8;
constexpr int kMaxTextWidth = 320;
constexpr int kPointerOffset = 16;  // below and right of the mouse, clear of its cursor

int TextFlags()
{
    return Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
}
} // namespace

CXInfoTip::CXInfoTip(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Mouse events pass through to what lies beneath, so the tip does not interrupt the tracking
    // of the mouse.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(255, 255, 225));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
}

void CXInfoTip::SetPicture(const QString& path)
{
    m_szPicture = path;
    m_picture = path.isEmpty() ? QImage() : LoadBitmapFile(path);
}

void CXInfoTip::Show(const QString& text, const QPoint& globalPoint)
{
    // A visible tip with the same text and picture path stays where it is, so repeated calls
    // during mouse moves neither shift nor repaint it.
    if (isVisible() && text == m_szText && m_szPicture == m_szShownPicture)
        return;
    m_szText = text;
    m_szShownPicture = m_szPicture;
    // Must follow the new text and precede the placement, which relies on width() and height().
    Relayout();
    QPoint place = globalPoint + QPoint(kPointerOffset, kPointerOffset);
    if (const QScreen* screen = QGuiApplication::screenAt(globalPoint)) {
        const QRect area = screen->availableGeometry();
        // Past the right edge the tip flips to the other side of the pointer: at x 1800 with a
        // width of 200 and a right edge of 1919, 1816 + 200 is too far, so it goes to 1598.
        if (place.x() + width() > area.right())
            place.setX(qMax(area.left(), globalPoint.x() - width() - 2));
        if (place.y() + height() > area.bottom())
            place.setY(qMax(area.top(), globalPoint.y() - height() - 2));
    }
    move(place);
    show();
    update();
}

QRect CXInfoTip::PictureRect() const
{
    // The zero width tells TextRect to start the text at the margin, without a gap.
    if (m_picture.isNull())
        return QRect(kMargin, kMargin, 0, 0);
    QSize size = m_picture.size();
    // Pictures are only scaled down, keeping their proportions; smaller ones keep their size.
    if (size.width() > kMaxPictureWidth || size.height() > kMaxPictureHeight)
        size = size.scaled(QSize(kMaxPictureWidth, kMaxPictureHeight), Qt::KeepAspectRatio);
    return QRect(QPoint(kMargin, kMargin), size);
}

QRect CXInfoTip::TextRect() const
{
    const QRect picture = PictureRect();
    const int left = picture.width() > 0 ? picture.right() + 1 + kGap : kMargin;
    const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, kMaxTextWidth, 10000), TextFlags(), m_szText);
    // At least as tall as the picture, so that the vertical centring in TextFlags sets short text
    // at the picture's middle.
    const int height = qMax(bounds.height(), picture.height());
    return QRect(left, kMargin, m_szText.isEmpty() ? 0 : bounds.width(), height);
}

void CXInfoTip::Relayout()
{
    const QRect text = TextRect();
    const QRect picture = PictureRect();
    const int right = qMax(text.right(), picture.right()) + 1;
    const int bottom = qMax(text.bottom(), picture.bottom()) + 1;
    resize(qMax(right + kMargin, 2 * kMargin), qMax(bottom + kMargin, 2 * kMargin));
}

void CXInfoTip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    // A one-pixel pen draws the right and bottom edges just outside the rectangle, so it is shrunk
    // by one to keep them visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!m_picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(PictureRect(), m_picture);
    }
    painter.drawText(TextRect(), TextFlags(), m_szText);
}
