#pragma once
// Refrigerant systems of the outdoor-unit tests, built as the grouping step leaves them: rows of
// the project grouped into systems of a series, with outdoor units from the delivered catalogue.
#include <QString>
#include <QStringList>

class CProject;
class CRowData;
class CUnitSystem;

// A system of the series (style 2 VRF, 1 MULTI, 0 UNIT) appended to the project.
CUnitSystem* AddSystem(CProject& project, const QString& name, int style = 2,
                       const QString& contents = QStringLiteral("LUMRA VX"),
                       const QString& refrigerant = QStringLiteral("R410A"));
// A project row grouped into the system whose unit has these capacities (kW texts); the row has
// no room unless the caller gives it one.
CRowData* AddSystemRow(CProject& project, CUnitSystem& system, const QString& cool,
                       const QString& heat = QStringLiteral("3.2"));
// One row per capacity.
void AddSystemRows(CProject& project, CUnitSystem& system, const QStringList& cools);
// The system's outdoor unit becomes the model of the product, with the capacities given (the
// catalogue's when left empty) and the largest number of indoor units read.
void SetOutdoorModel(CUnitSystem& system, const QString& product, const QString& model,
                     const QString& cool = QString(), const QString& heat = QString());
// "VX Heat Pump Outdoor Unit".
void SetVxModel(CUnitSystem& system, const QString& model, const QString& cool = QString());
