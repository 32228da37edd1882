#include "controls/ControlPicListDlg.h"

#include "shell/pictures/PictureStatic.h"

#include <QMouseEvent>
#include <QPalette>

CControlPicListDlg::CControlPicListDlg(std::function<void(int, int)> chosen, std::function<QString(int)> description,
                                       QWidget* parent)
    : QWidget(parent, Qt::Popup), m_chosen(std::move(chosen)), m_description(std::move(description))
{
    setObjectName(QStringLiteral("Controller pictures"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
}

void CControlPicListDlg::SetPictures(const QStringList& paths)
{
    qDeleteAll(m_arPictures);
    m_arPictures.clear();
    m_arPaths = paths;
    for (int i = 0; i < paths.size(); ++i) {
        auto* picture = new CPictureStatic(static_cast<CControlPicListOwner*>(this), paths.at(i), kPictureWidth,
                                           kPictureHeight);
        picture->m_nIndex = i;
        picture->CreateAt(this, 1, 1 + i * kPictureHeight + kPictureHeight / 2);
        picture->show();
        m_arPictures.append(picture);
    }
    setFixedSize(kPictureWidth + 2, int(paths.size()) * kPictureHeight + 2);
}

void CControlPicListDlg::HidePopup()
{
    // The release that follows the press makes the choice and hides the pop-up: a pop-up hidden
    // on the press would never get that release.
}

void CControlPicListDlg::OnPictureClicked(CPictureStatic* picture)
{
    const int index = picture ? int(m_arPictures.indexOf(picture)) : -1;
    const int row = m_nTargetRow;
    hide();
    if (index >= 0 && m_chosen)
        m_chosen(index, row);
}

QString CControlPicListDlg::GetDescriptionText(int index) const
{
    return m_description ? m_description(index) : QString();
}

void CControlPicListDlg::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    hide();
}
