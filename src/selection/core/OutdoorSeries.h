#pragma once
// The outdoor-unit series a refrigerant system is offered, and the model a pick gives its
// outdoor unit.
#include "foundation/catalogue/IndexContent.h"
#include "selection/core/ModelTable.h"

#include <QList>
#include <QString>

class CProductIndex;
class CUnitSystem;

// A VRF system: the outdoor rows of its VRF series. A MULTI or UNIT system: its series' own
// outdoor product. Nothing for a system of a series the index does not hold, so no system is
// ever offered the outdoor units of another series.
QList<CIndexContent> OutdoorSeriesOf(const CProductIndex& index, const CUnitSystem& system);

// The series to show first: the last named as the outdoor unit's product, else the first; -1 for
// an empty list.
int ChosenOutdoorSeries(const QList<CIndexContent>& series, const QString& productName);

// The models of an outdoor series, read from its table cut before "COMBINATION".
QList<CModelEntry> ReadOutdoorModels(const CIndexContent& series);

// The system's outdoor unit becomes the model of the series: product, series, refrigerant, model
// and capacities; the system takes the series' pipe kinds and the unit reads its largest number
// of indoor units. A model other than the one before leaves the system not calculated, since its
// piping results belonged to the old one.
void AssignOutdoorUnit(CUnitSystem& system, const CIndexContent& series, const CModelEntry& model);
