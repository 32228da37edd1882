#pragma once
// A program folder for the page tests: a copy of the delivered catalogue in a temporary folder
// (LUMRA_HOME points there), the main window's catalogue connection and the translation object.
#include "foundation/HexlonCore.h"
#include "foundation/Language.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class CatalogueHome {
public:
    explicit CatalogueHome(const QString& language = QStringLiteral("English"))
    {
        qputenv("LUMRA_HOME", m_home.path().toUtf8());
        QFile::copy(QStringLiteral(LUMRA_BIN_DIR "/Product.db"), m_home.filePath(QStringLiteral("Product.db")));
        if (!m_core.ConnectProductDatabase())
            qFatal("the sample catalogue did not open");
        SetHexlonCore(&m_core);
        m_language = std::make_unique<CLanguage>(&m_core.m_Connection, language);
        SetLanguageObject(m_language.get());
        m_language->LoadTranslation();
    }
    ~CatalogueHome()
    {
        SetLanguageObject(nullptr);
        SetHexlonCore(nullptr);
        qunsetenv("LUMRA_HOME");
    }
    CatalogueHome(const CatalogueHome&) = delete;
    CatalogueHome& operator=(const CatalogueHome&) = delete;

    QString Folder() const { return m_home.path(); }
    QString FilePath(const QString& name) const { return m_home.filePath(name); }

private:
    QTemporaryDir m_home;
    CHexlonCore m_core;
    std::unique_ptr<CLanguage> m_language;
};
