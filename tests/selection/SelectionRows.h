#pragma once
// Rooms and rows of the selection tests, with types and models from the delivered catalogue.
#include "model/SystemTestBuilders.h"

#include <QString>

class CFloor;
class CProject;
class CRoom;
class CRowData;

// The row gets the type of the series (the first series of the index with that product name)
// and, when model is not empty, that model of the type's table.
void ChooseUnit(CRowData& row, const QString& series, const QString& product, const QString& model = QString());
// Slim duct of the LUMRA VX series.
void ChooseSlimDuct(CRowData& row, const QString& model = QString());
