/*
 * Lays out three icon buttons, captions them in the current language and paints the arrows between
 * them on the bar itself. A click only emits buttonClicked; the red icon moves when SetActiveStep
 * is called, so the owner decides whether the step changes. Arrow ends are taken from the buttons'
 * geometry, which resizeEvent sets, and arrow colours come from a virtual method that
 * CSelectionDlg overrides to follow the project's flags.
 */
#include "shell/steps/SubStepBar.h"

#include "foundation/Language.h"
#include "model/project/Project.h"
#include "shell/pictures/ResourceBundle.h"
#include "shell/widgets/WrappedText.h"

#include <QPainter>
#include <QToolButton>

namespace {
const QColor kBlue(125, 124, 255);
const QColor kGrey(192, 192, 192);

// The head sits at the middle of the line, not its end, and points right whatever the line's
// direction: from (100,20) to (300,20) the tip is (200,20) and the back corners are (195,15) and
// (195,25).
void DrawArrow(QPainter& painter, QPoint from, QPoint to)
{
    painter.drawLine(from, to);
    const QPoint m((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
    painter.drawLine(m, m + QPoint(-5, -5));
    painter.drawLine(m + QPoint(-5, -5), m + QPoint(-5, 5));
    painter.drawLine(m + QPoint(-5, 5), m);
}
} // namespace

const QSize CSubStepBar::kButtonSize(230, 58);

CSubStepBar::CSubStepBar(const QString& left, const QString& middle, const QString& right,
                         int margin, QWidget* parent)
    : QWidget(parent), m_szKeys{left, middle, right}, m_nMargin(margin)
{
    const QIcon blue = LoadResourceIcon(QStringLiteral("IDI_ICON_BLUECIRCLE"));
    for (int n = 0; n < 3; ++n) {
        auto* button = new QToolButton(this);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        button->setIcon(blue);
        button->resize(kButtonSize);
        m_pButtons[n] = button;
    }
    // n is captured by value, so each button reports its own index after the loop ends.
    for (int n = 0; n < 3; ++n)
        connect(m_pButtons[n], &QToolButton::clicked, this, [this, n] { emit buttonClicked(n); });
    ApplyLanguageCaptions();
    hide();
}

void CSubStepBar::SetActiveStep(int n)
{
    if (n < 0 || n > 2)
        return;
    const QIcon red = LoadResourceIcon(QStringLiteral("IDI_ICON_REDCIRCLE"));
    const QIcon blue = LoadResourceIcon(QStringLiteral("IDI_ICON_BLUECIRCLE"));
    for (int i = 0; i < 3; ++i)
        m_pButtons[i]->setIcon(i == n ? red : blue);
    m_nActive = n;
}

void CSubStepBar::ApplyLanguageCaptions()
{
    // A caption wider than its button goes on two lines rather than lose its ends.
    constexpr int kTextPadding = 12;
    for (int n = 0; n < 3; ++n)
        m_pButtons[n]->setText(WrapTextLines(Translate(m_szKeys[n]), m_pButtons[n]->font(),
                                             kButtonSize.width() - kTextPadding));
}

void CSubStepBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Buttons keep their own size however narrow the bar; they may overlap.
    const QSize size = kButtonSize;
    const int right = width();
    const int top = height() / 2 - size.height() / 2;
    // With width 1000 and margin 20 the left edges are 20, 385 and 750.
    m_pButtons[0]->setGeometry(m_nMargin, top, size.width(), size.height());
    m_pButtons[1]->setGeometry(right / 2 - size.width() / 2, top, size.width(), size.height());
    m_pButtons[2]->setGeometry(right - m_nMargin - size.width(), top, size.width(), size.height());
}

QColor CSubStepBar::ArrowColour(int) const
{
    return kBlue;
}

void CSubStepBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int arrow = 0; arrow < 2; ++arrow) {
        painter.setPen(QPen(ArrowColour(arrow), 3));
        // The icon stands above the caption, so the ends are raised 8 pixels from the centres and
        // drawn in 14 towards each other.
        const QPoint from = m_pButtons[arrow]->geometry().center() + QPoint(14, -8);
        const QPoint to = m_pButtons[arrow + 1]->geometry().center() + QPoint(-14, -8);
        DrawArrow(painter, from, to);
    }
}

// Arrow 0 follows m_bIUGroup and arrow 1 m_bOUSelect. The flags are read while painting, so a
// change shows only at the next repaint.
QColor CSelectionDlg::ArrowColour(int arrow) const
{
    const CProject* project = GetCurrentProject();
    if (!project)
        return kGrey;
    return (arrow == 0 ? project->m_bIUGroup : project->m_bOUSelect) ? kBlue : kGrey;
}
