#pragma once
// The program folder of the selection tests: the delivered catalogue with its product index read,
// the translations of a language and the equipment pictures in "bmp/".
#include "support/window/CatalogueHome.h"

class SelectionHome : public CatalogueHome {
public:
    explicit SelectionHome(const QString& language = QStringLiteral("English"));
    // Removes a picture of the "bmp" folder, as a broken installation would lack it.
    void RemovePicture(const QString& name);
};
