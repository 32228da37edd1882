#include "shell/widgets/MenuSwatch.h"

#include "shell/widgets/Colours.h"

#include <QPainter>
#include <QPixmap>

QIcon MenuSwatch()
{
    QPixmap swatch(12, 12);
    swatch.fill(kTitleCellBackground);
    QPainter painter(&swatch);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 11, 11);
    return QIcon(swatch);
}
