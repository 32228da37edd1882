#pragma once
// Opens a file the program wrote with the desktop's viewer for it.
#include <QString>

void OpenDocumentFile(const QString& path);
