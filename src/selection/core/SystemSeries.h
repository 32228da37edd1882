#pragma once
// The series a new system can be given: the product index's VRF series with their refrigerants,
// and the pipe kind of each.
#include <QString>
#include <QStringList>

class CProductIndex;

// The refrigerants the VRF series comes with, in index order, each once.
QStringList VrfRefrigerants(const CProductIndex& index, const QString& series);

struct CPipeKind {
    int m_bIsThree = 0;  // three-pipe heat recovery
    int m_bIsMP4 = 0;    // four-way distributors allowed
};
// The pipe kind of the VRF series' outdoor units (its last outdoor row decides); none for a
// series the index does not have.
CPipeKind VrfPipeKind(const CProductIndex& index, const QString& series, const QString& refrigerant);
