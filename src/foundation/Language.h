#pragma once
// The translation service: every text the user sees is written as an English key and shown in
// the current language, read from the catalogue table "_TRANSLATE".
#include "foundation/catalogue/Metric.h"

#include <QHash>
#include <QLocale>
#include <QString>

class CAdoConnection;

class CLanguage {
public:
    // Keeps the connection (not owned) and the language name ("English", "Italian", ...) and
    // loads the unit tables; the translation map starts empty.
    CLanguage(CAdoConnection* connection, const QString& language);
    virtual ~CLanguage();
    CLanguage(const CLanguage&) = delete;
    CLanguage& operator=(const CLanguage&) = delete;

    // Refills the map from the current language's column; 1 when the table was read, 0 when it
    // is missing or empty, a walk failed, or the catalogue could not be reconnected.
    int LoadTranslation();

    // The key's text in the current language, or the key when it has none.
    QString Lookup(const QString& key) const;

    QString m_szLanguage;  // also the heading of the language's column

    // The unit tables, loaded once from "_Metric"; a change of language keeps them.
    CMetric m_Metric;

private:
    CAdoConnection* m_pConnection;
    QHash<QString, QString> m_Translation;  // exact English key -> text
};

// The one translation object; null before start-up creates it.
CLanguage* GetLanguageObject();
void SetLanguageObject(CLanguage* language);
// The current language's name; "English" while no translation object exists.
QString GetLanguageName();
// The locale of one of the program's languages (Qt's Chinese and Portuguese come for one country
// each); English for a name it does not know. Names of days and months come from it.
QLocale LocaleOfLanguage(const QString& language);

// The current language's text for the English key; the key itself when there is none or no
// translation object exists yet.
QString Translate(const QString& key);
// The key's text with a figure put in: a translation marks the figure's place with "%1"; a key
// without a translation has its own figure (keyFigure, as "7.1kW") replaced. The figure is put in
// as text, so no translation is ever used as a format.
QString TranslateWithFigure(const QString& key, const QString& keyFigure, const QString& figure);

// Changes the current language and reloads the translations (the unit tables stay).
void SetLanguage(const QString& language);
