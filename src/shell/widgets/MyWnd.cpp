#include "shell/widgets/MyWnd.h"

#include "shell/widgets/LabelFont.h"

#include <QLabel>

namespace {
QFont LabelFontOfHeight(int pixels)
{
    QFont font("Arial");
    font.setPixelSize(pixels);
    // Arial has no thin face, so the thin weight asked for always came out regular.
    font.setWeight(QFont::Normal);
    return font;
}
}  // namespace

CMyWnd::CMyWnd(QWidget* parent)
    : CScrollWindow(parent), m_largeFont(LabelFontOfHeight(14)), m_smallFont(LabelFontOfHeight(12))
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    viewport()->setPalette(palette);
    viewport()->setAutoFillBackground(true);
    SetLabelFont(m_largeFont);
}

QLabel* CMyWnd::CreateLabel(const QString& text, int x, int y)
{
    return MakeLabel(text, x, y, 12, m_largeFont);
}

QLabel* CMyWnd::CreateSmallLabel(const QString& text, int x, int y)
{
    return MakeLabel(text, x, y, 10, m_smallFont);
}

QLabel* CMyWnd::MakeLabel(const QString& text, int x, int y, int pixelsPerChar, const QFont& font)
{
    auto* label = new QLabel(text, viewport());
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(font);
    // Placed in content coordinates, so the label sits where the drawing is.
    label->setGeometry(QRect(x + 5, y - 20, pixelsPerChar * int(text.size()), 20)
                           .translated(-GetScrollPosition()));
    label->show();
    return label;
}
