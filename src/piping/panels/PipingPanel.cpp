#include "piping/panels/PipingPanel.h"

#include "foundation/Language.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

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
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTitle);
    layout->addLayout(m_pBody);
    layout->addStretch();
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
