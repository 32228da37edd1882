#include "shell/widgets/OptionTreeItemHyperLink.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kTextIndent = 3;
}

COptionTreeItemHyperLink::COptionTreeItemHyperLink(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void COptionTreeItemHyperLink::SetLinkText(const QString& text)
{
    m_szText = text;
    updateGeometry();
    update();
}

void COptionTreeItemHyperLink::SetLinkColors(const QColor& normal, const QColor& hover)
{
    m_normal = normal;
    m_hover = hover;
    update();
}

QColor COptionTreeItemHyperLink::CurrentTextColor() const
{
    if (m_bReadOnly)
        return palette().color(QPalette::Disabled, QPalette::Text);
    return m_bHover ? m_hover : m_normal;
}

void COptionTreeItemHyperLink::SetReadOnly(bool readOnly)
{
    m_bReadOnly = readOnly;
    SetHover(false);
    update();
}

QRect COptionTreeItemHyperLink::TextRect() const
{
    const QFontMetrics metrics(font());
    const QSize size(metrics.horizontalAdvance(m_szText), metrics.height());
    return QRect(QPoint(kTextIndent, (height() - size.height()) / 2), size);
}

QSize COptionTreeItemHyperLink::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(m_szText) + 2 * kTextIndent, metrics.height() + 4};
}

void COptionTreeItemHyperLink::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(CurrentTextColor());
    painter.drawText(TextRect(), Qt::AlignLeft | Qt::AlignVCenter, m_szText);
    if (hasFocus()) {
        painter.setPen(Qt::DotLine);
        painter.drawRect(TextRect().adjusted(-2, 0, 1, -1));
    }
}

void COptionTreeItemHyperLink::SetHover(bool hover)
{
    if (m_bHover == hover)
        return;
    m_bHover = hover;
    if (hover)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    update();
}

void COptionTreeItemHyperLink::mouseMoveEvent(QMouseEvent* event)
{
    SetHover(!m_bReadOnly && TextRect().contains(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void COptionTreeItemHyperLink::leaveEvent(QEvent* event)
{
    SetHover(false);
    QWidget::leaveEvent(event);
}

void COptionTreeItemHyperLink::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bReadOnly && event->button() == Qt::LeftButton && TextRect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void COptionTreeItemHyperLink::keyPressEvent(QKeyEvent* event)
{
    const bool opens = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!m_bReadOnly && opens) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}
