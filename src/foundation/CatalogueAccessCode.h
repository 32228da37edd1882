#pragma once
// The code that opens the catalogue for editing: an installation setting in "lumra.conf" beside
// the program ("Catalogue/AccessCode"). Never show, log or store it anywhere else.
#include <QString>

// True only when the installation has a code and the typed text equals it exactly.
bool IsCatalogueAccessCode(const QString& typed);
