#pragma once
#include <QString>

// Qt's own texts (the standard buttons of message boxes, the file dialogs) follow the program's
// language, from Qt's translation files ("qtbase_de.qm", Debian package qt6-translations-l10n).
// English, or a language without such a file, keeps Qt's English texts.
void InstallQtTranslations(const QString& language);
