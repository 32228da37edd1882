/*
 * Hands a local path to the desktop as a file URL.
 */
#include "piping/DocumentOpening.h"

#include <QDesktopServices>
#include <QUrl>

void OpenDocumentFile(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
