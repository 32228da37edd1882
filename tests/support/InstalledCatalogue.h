#pragma once
// The catalogue of the program folder (LUMRA_HOME) as the program's core while the object lives,
// for the tools that read it outside the program: fixture writers and benchmarks.
#include "foundation/HexlonCore.h"

#include <QString>

#include <memory>

class CLanguage;

class CInstalledCatalogue {
public:
    CInstalledCatalogue();
    ~CInstalledCatalogue();
    CInstalledCatalogue(const CInstalledCatalogue&) = delete;
    CInstalledCatalogue& operator=(const CInstalledCatalogue&) = delete;

    // Connects the catalogue and reads its product index; with a language named, that language
    // becomes the program's too. False, said on stderr, when there is no catalogue.
    bool Open(const QString& language = {});

private:
    CHexlonCore m_core;
    std::unique_ptr<CLanguage> m_language;
};
