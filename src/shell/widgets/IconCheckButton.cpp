/*
 * Builds a checkable tool button whose icon follows its ticked state without any slot.
 */
#include "shell/widgets/IconCheckButton.h"

#include "shell/pictures/ResourceBundle.h"

#include <QIcon>

CIconCheckButton::CIconCheckButton(const QString& tickedIcon, const QString& untickedIcon, QWidget* parent)
    : QToolButton(parent)
{
    setCheckable(true);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QIcon icon;
    for (const QSize& size : {QSize(16, 16), QSize(32, 32)}) {
        // QIcon picks the On or Off pixmap from the button's checked state; two sizes spare it
        // scaling between 16 and 32.
        icon.addPixmap(LoadResourceIcon(tickedIcon).pixmap(size), QIcon::Normal, QIcon::On);
        icon.addPixmap(LoadResourceIcon(untickedIcon).pixmap(size), QIcon::Normal, QIcon::Off);
    }
    setIcon(icon);
}
