/*
 * Fills a scrolling column with one picture control per name and reports which of them was picked.
 * The controls get this object as their owner and call back through the owner interface:
 * SetSelectedPicture notes the control, and ApplySelection turns it into an index for typeChosen.
 * SetPictures has to run before the size hint means anything, as the hint counts the controls.
 */
#include "selection/PicListDlg.h"

#include "foundation/FileSystemHelpers.h"
#include "shell/pictures/PictureStatic.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

CPicListDlg::CPicListDlg(QWidget* parent)
    : QWidget(parent, Qt::Popup), m_pScroll(new QScrollArea(this)), m_pLines(new QWidget)
{
    setObjectName(QStringLiteral("IU type pictures"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(1, 1, 1, 1);
    box->addWidget(m_pScroll);
    m_pScroll->setWidget(m_pLines);
    m_pScroll->setFrameShape(QFrame::Box);
    m_pScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScroll->setWidgetResizable(false);
}

void CPicListDlg::SetPictures(const QStringList& names, const QStringList& productNames)
{
    // Cleared before the controls are deleted, so ApplySelection cannot read the index of a
    // control that is gone.
    m_pClicked = nullptr;
    qDeleteAll(m_arPictureCtrls);
    m_arPictureCtrls.clear();
    m_arNames = names;
    m_arProductNames = productNames;
    for (int i = 0; i < names.size(); ++i) {
        auto* picture = new CPictureStatic(this, GetBmpPath(names[i]), kPictureWidth, kPictureHeight);
        picture->m_nIndex = i;
        // The y value is the middle of the line: the third picture (i = 2) gets 2 * 68 + 34 = 170.
        picture->CreateAt(m_pLines, 0, i * kPictureHeight + kPictureHeight / 2);
        picture->show();
        m_arPictureCtrls.append(picture);
    }
    m_pLines->resize(kPictureWidth, int(names.size()) * kPictureHeight);
    updateGeometry();
}

void CPicListDlg::ClearSelection()
{
    for (CPictureStatic* picture : std::as_const(m_arPictureCtrls))
        picture->SetSelectionFrame(false);
    update();
}

void CPicListDlg::ApplySelection()
{
    // Without a noted picture the index is -1, so the pop-up hides and nothing is emitted.
    const int index = m_pClicked ? m_pClicked->m_nIndex : -1;
    hide();
    if (index >= 0 && index < m_arNames.size())
        emit typeChosen(index);
}

QSize CPicListDlg::sizeHint() const
{
    // Eight pictures give 6 lines, 408 pixels high plus the frame; an empty list still takes one
    // line.
    const int lines = std::clamp(int(m_arPictureCtrls.size()), 1, kVisibleLines);
    const int scrollBar = m_arPictureCtrls.size() > kVisibleLines ? m_pScroll->verticalScrollBar()->sizeHint().width() : 0;
    // The extra 2 is the layout's margin of one pixel on either side.
    const int frame = 2 * m_pScroll->frameWidth() + 2;
    return QSize(kPictureWidth + scrollBar + frame, lines * kPictureHeight + frame);
}

void CPicListDlg::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    hide();
}
