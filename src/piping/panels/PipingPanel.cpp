#include "piping/panels/PipingPanel.h"

#include "foundation/Language.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// The panel's title and controls. Beside the drawing they scroll where the room is short, while
// the buttons below them stay in sight; in a window of its own they ask for all the room they
// need, as a scroll area would not.
class CPanelBody : public QScrollArea {
public:
    explicit CPanelBody(QWidget* parent) : QScrollArea(parent)
    {
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
    }
    QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QScrollArea::sizeHint(); }
};
} // namespace

QLabel* MakeCaption(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

CPipingPanel::CPipingPanel(CEquipmentMap* node, QWidget* parent)
    : QWidget(parent)
    , m_pNode(node)
    , m_pTitle(MakeCaption(this))
    , m_pBody(new QVBoxLayout)
    , m_pOk(new QPushButton(this))
    , m_pCancel(new QPushButton(this))
{
    QFont bold = m_pTitle->font();
    bold.setBold(true);
    m_pTitle->setFont(bold);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pOk);
    buttons->addWidget(m_pCancel);
    auto* contents = new QWidget;
    auto* contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setContentsMargins(0, 0, 0, 0);
    contentsLayout->addWidget(m_pTitle);
    contentsLayout->addLayout(m_pBody);
    contentsLayout->addStretch();
    auto* body = new CPanelBody(this);
    body->setWidget(contents);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(body, 1);
    layout->addLayout(buttons);
    m_pOk->setDefault(true);
    connect(m_pOk, &QPushButton::clicked, this, &CPipingPanel::OnOK);
    connect(m_pCancel, &QPushButton::clicked, this, &CPipingPanel::OnCancel);
    RetitleButtons();
}

QString CPipingPanel::GetTitle() const
{
    return m_pTitle->text();
}

void CPipingPanel::SetTitle(const QString& title)
{
    m_pTitle->setText(title);
    setWindowTitle(title);
    RetitleButtons();
}

void CPipingPanel::RetitleButtons()
{
    m_pOk->setText(Translate(QStringLiteral("OK")));
    m_pCancel->setText(Translate(QStringLiteral("Cancel")));
}

void CPipingPanel::OnOK()
{
    if (Apply())
        emit Finished(true);
}

void CPipingPanel::OnCancel()
{
    Refresh();
    emit Finished(false);
}
