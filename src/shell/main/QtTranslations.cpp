/*
 * Keeps at most one Qt translator installed for the current language, replacing the former one
 * when another language is asked for.
 */
#include "shell/main/QtTranslations.h"

#include "foundation/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {
// Becomes null if the application deletes its child first.
QPointer<QTranslator> g_translator;
QString g_installed;
} // namespace

void InstallQtTranslations(const QString& language)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || language == g_installed)
        return;
    // Noted before loading, so a language without a file is not tried again at every call.
    g_installed = language;
    delete g_translator;
    const QLocale locale = LocaleOfLanguage(language);
    if (locale.language() == QLocale::English)
        return;
    auto* translator = new QTranslator(application);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    g_translator = translator;
}
