/*
 * Shows the indoor units' pictures in a grid and turns a press and its release into the choice of
 * a row. SetEntries builds the pictures and keeps the first source index of each choosable row;
 * PressAt and ReleaseAt find the row under a point and use that list. Clicks on the bare popup and
 * on its pictures, which report through CPictureHolder, end in the same two methods.
 */
#include "piping/page/SelectPicsListDlg.h"

#include "piping/page/PaletteGeometry.h"

#include <QMouseEvent>
#include <QPainter>

CSelectPicsListDlg::CSelectPicsListDlg(std::function<void(int)> chosen, std::function<void()> pressed, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_Chosen(std::move(chosen)),
      m_Pressed(std::move(pressed))
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

void CSelectPicsListDlg::SetEntries(const QList<Entry>& entries, QSize picture)
{
    // The old pictures are deleted at once, so this must not run while one of them is still
    // handling a mouse event.
    qDeleteAll(m_arPictures);
    m_arPictures.clear();
    m_arRowFirst.clear();
    m_nFramedRow = -1;
    m_Picture = picture;
    for (int j = 0; j < entries.size(); ++j) {
        auto* item = new CDrawPictureStatic(kPaletteIndoorUnit, entries[j].unit, entries[j].index, true, *this, this);
        item->setGeometry(QRect(PopupPicturePosition(j, picture), picture));
        item->show();
        m_arPictures.append(item);
        // 21 entries store the indexes of j = 0, 9 and 18. Rows past the limit are shown but
        // cannot be chosen.
        if (j % kPopupColumns == 0 && m_arRowFirst.size() < kPopupChoosableRows)
            m_arRowFirst.append(entries[j].index);
    }
    setFixedSize(PopupClientSize(int(entries.size()), picture));
}

void CSelectPicsListDlg::PressAt(QPoint client)
{
    const int row = PopupRowAt(client.y(), m_Picture);
    // The second test refuses the blank row that an empty popup still has.
    if (row < 0 || row >= m_arRowFirst.size())
        return;
    m_nFramedRow = row;
    update();
    if (m_Pressed)
        m_Pressed();
}

void CSelectPicsListDlg::ReleaseAt(QPoint client)
{
    const int row = PopupRowAt(client.y(), m_Picture);
    // Cleared before the row is tested, so a release outside the rows also removes the frame.
    m_nFramedRow = -1;
    update();
    if (row < 0 || row >= m_arRowFirst.size())
        return;
    // The callback rebuilds the strip and hides this popup; the pictures stay until then.
    if (m_Chosen)
        m_Chosen(m_arRowFirst.at(row));
}

void CSelectPicsListDlg::paintEvent(QPaintEvent*)
{
    if (m_nFramedRow < 0)
        return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::red, 2));
    const int cell = PopupCellSize(m_Picture).height();
    const int top = m_nFramedRow * cell;
    painter.drawRect(QRect(QPoint(4, top + 2), QPoint(width() - 5, top + cell - 5)));
}

void CSelectPicsListDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        PressAt(event->position().toPoint());
}

void CSelectPicsListDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        ReleaseAt(event->position().toPoint());
}

void CSelectPicsListDlg::PicturePressed(CDrawPictureStatic& picture)
{
    // A picture's geometry is in the popup's coordinates, so its centre lies in its own row.
    PressAt(picture.geometry().center());
}

void CSelectPicsListDlg::PictureReleased(CDrawPictureStatic& picture, QPoint)
{
    ReleaseAt(picture.geometry().center());
}
