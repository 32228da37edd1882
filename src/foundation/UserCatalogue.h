#pragma once
// The catalogue the program reads: the shipped "Product.db" in the program folder, or the user's
// own copy in the user's data folder once the catalogue has been edited. Edits never touch the
// shipped file, which may be read-only or shared.
#include <QString>

QString ShippedCatalogueFile();
// "Product.db" in the user's data folder, whether it exists or not.
QString UserCatalogueFile();
bool IsUserCatalogueInUse();
// The user's copy when there is one, otherwise the shipped catalogue.
QString ActiveCatalogueFile();

// Copies the shipped catalogue into the user's data folder unless a copy is there already; the
// copy appears whole or not at all (WriteFileAtomically). False when it cannot be made.
bool EnsureUserCatalogueCopy();
// Removes the user's copy so that the shipped catalogue is used again; false when it stays.
bool RevertToShippedCatalogue();
