#pragma once
// Whether an indoor unit's controller is drawn in the wiring drawing follows from its model: the
// catalogue's row of that model says it. The project file keeps the model only, so an opened
// project takes the flags from the catalogue again.
#include <QList>

class CControlCatalogue;
class CUnitSystem;

// Every indoor unit with a controller model takes that controller's draw flag; a unit without
// one, or with a model the catalogue does not know, draws none.
void TakeControllerDrawFlags(const QList<CUnitSystem*>& systems, const CControlCatalogue& catalogue);
