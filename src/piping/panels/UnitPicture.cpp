/*
 * Fits a picture file into a framed label of fixed size, keeping its proportions.
 */
#include "piping/panels/UnitPicture.h"

#include <QPixmap>

CUnitPicture::CUnitPicture(QSize box, QWidget* parent)
    : QLabel(parent)
{
    setFixedSize(box);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
}

void CUnitPicture::ShowFile(const QString& path)
{
    m_szFile = path;
    const QPixmap picture(path);
    // The picture stays 4 pixels smaller than the box each way: a 100 by 80 box gives it at most
    // 96 by 76.
    if (picture.isNull())
        clear();
    else
        setPixmap(picture.scaled(size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
