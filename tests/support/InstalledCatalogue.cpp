/*
 * Publishes its own core as the program's on construction, connects the catalogue and an optional
 * language in Open, and withdraws both in the destructor.
 */
#include "InstalledCatalogue.h"

#include "foundation/Language.h"

#include <cstdio>

CInstalledCatalogue::CInstalledCatalogue()
{
    SetHexlonCore(&m_core);
}

CInstalledCatalogue::~CInstalledCatalogue()
{
    // The language was built on this core's connection, so it is withdrawn before the core.
    if (m_language)
        SetLanguageObject(nullptr);
    SetHexlonCore(nullptr);
}

bool CInstalledCatalogue::Open(const QString& language)
{
    if (!m_core.ConnectProductDatabase() || !m_core.LoadProductIndex()) {
        std::fprintf(stderr, "no catalogue: is LUMRA_HOME a program folder with Product.db?\n");
        return false;
    }
    if (!language.isEmpty()) {
        m_language = std::make_unique<CLanguage>(&m_core.m_Connection, language);
        SetLanguageObject(m_language.get());
    }
    return true;
}
