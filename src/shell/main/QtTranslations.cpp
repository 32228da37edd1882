#include "shell/main/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {
QPointer<QTranslator> g_translator;
QString g_installed;

// The locale of Qt's translation for one of the program's languages.
QLocale LocaleOf(const QString& language)
{
    static const QPair<const char*, QLocale::Language> languages[] = {
        {"Italian", QLocale::Italian}, {"Russian", QLocale::Russian}, {"Spanish", QLocale::Spanish},
        {"German", QLocale::German},   {"French", QLocale::French},   {"Korean", QLocale::Korean},
        {"Turkish", QLocale::Turkish}, {"Polish", QLocale::Polish}};
    for (const auto& [name, locale] : languages)
        if (language == QLatin1String(name))
            return QLocale(locale);
    // Qt's Chinese and Portuguese come for one country each.
    if (language == QLatin1String("Chinese"))
        return QLocale(QLocale::Chinese, QLocale::China);
    if (language == QLatin1String("Portuguese"))
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    return QLocale(QLocale::English);
}
} // namespace

void InstallQtTranslations(const QString& language)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || language == g_installed)
        return;
    g_installed = language;
    delete g_translator;
    const QLocale locale = LocaleOf(language);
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
