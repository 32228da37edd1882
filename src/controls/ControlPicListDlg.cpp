/*
 * Shows one line per controller, each drawn beforehand as a single pixmap of picture and name.
 * SetPictures builds the lines and sizes the pop-up to them. The target row has to be set before a
 * choice is made, since the choice reports the line's index together with that row. The lines
 * reach the pop-up through the owner interface, where OnPictureClicked hides it and then calls the
 * chosen function.
 */
#include "controls/ControlPicListDlg.h"

#include "shell/pictures/BitmapFile.h"
#include "shell/pictures/FitRect.h"
#include "shell/pictures/PictureStatic.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

namespace {
// A controller's picture, shrunk to its space when larger, with the model name to its right.
class CNamedPicture : public CPictureStatic {
public:
    CNamedPicture(CControlPicListOwner* owner, const QString& path, const QString& name, int width)
        : CPictureStatic(owner, path, width, CControlPicListDlg::kLineHeight), m_szName(name)
    {
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    void LoadPicture() override
    {
        QPixmap line(m_nWidth, m_nHeight);
        // A new pixmap's content is undefined, so it is filled first; a picture that cannot be
        // loaded then leaves white space beside the name.
        line.fill(Qt::white);
        QPainter painter(&line);
        constexpr int margin = CControlPicListDlg::kMargin;
        const QRect space(margin, margin, CControlPicListDlg::kPictureWidth, CControlPicListDlg::kPictureHeight);
        if (const QImage picture = LoadBitmapFile(m_szPicturePath); !picture.isNull()) {
            const bool fits = picture.width() <= space.width() && picture.height() <= space.height();
            // A smaller picture keeps its size and is moved centre to centre: 50 x 40 has its
            // centre at (24, 19), the space at (52, 32), so it is drawn from (28, 13).
            const QRect place = fits ? QRect(QPoint(0, 0), picture.size()).translated(
                                           space.center() - QRect(QPoint(0, 0), picture.size()).center())
                                     : FitRectKeepAspect(picture.width(), picture.height(), space);
            painter.drawImage(place, picture);
        }
        painter.setPen(Qt::black);
        painter.setFont(font());
        painter.drawText(QRect(space.right() + 1 + 2 * margin, 0, m_nWidth - space.right() - 3 * margin, m_nHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, m_szName);
        painter.end();
        setPixmap(line);
    }

private:
    QString m_szName;
};
} // namespace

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

void CControlPicListDlg::SetPictures(const QStringList& paths, const QStringList& models)
{
    // The old lines are deleted at once, so this must not run while one of them is still handling
    // an event.
    qDeleteAll(m_arPictures);
    m_arPictures.clear();
    m_arPaths = paths;
    // Every line as wide as the longest name needs.
    int nameWidth = 0;
    for (const QString& model : models)
        nameWidth = qMax(nameWidth, fontMetrics().horizontalAdvance(model));
    // Five margins: one left of the picture, two between it and the name, two after the name. A
    // name 80 wide gives 195.
    const int width = kPictureWidth + 5 * kMargin + nameWidth;
    for (int i = 0; i < paths.size(); ++i) {
        auto* picture = new CNamedPicture(this, paths.at(i), models.value(i), width);
        picture->m_nIndex = i;
        // The y given is the middle of the line: 34 for the first, 100 for the second.
        picture->CreateAt(this, 1, 1 + i * kLineHeight + kLineHeight / 2);
        picture->show();
        m_arPictures.append(picture);
    }
    // The 2 leaves one pixel free on each side of the lines, matching the offset of 1 they are
    // placed at.
    setFixedSize(width + 2, int(paths.size()) * kLineHeight + 2);
}

void CControlPicListDlg::HidePopup()
{
    // The release that follows the press makes the choice and hides the pop-up: a pop-up hidden
    // on the press would never get that release.
}

void CControlPicListDlg::OnPictureClicked(CPictureStatic* picture)
{
    // A null picture or one not in the list gives -1, which closes the pop-up without a choice.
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
    // The base handler closes a pop-up only for a press outside it; this covers a press inside.
    hide();
}
