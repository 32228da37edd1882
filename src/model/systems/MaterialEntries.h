#pragma once
// Lines of a bill of materials: pipe length per size, and counted parts and units.
#include "model/units/Branch.h"

#include <QList>
#include <QString>

// Total length of one pipe size.
class CGasPipe {
public:
    CGasPipe() = default;
    CGasPipe(const QString& size, double length) : m_szSize(size), m_dbLength(length) {}

    QString m_szSize;        // as the drawing holds it: the diameter sign, then the diameter
    double m_dbLength = 0;   // metres
};

// Counted MS boxes of one model.
struct CMSBox : CBranch {};

// Counted four-way distributors of one model.
struct CMP4 : CBranch {};

// Counted units of one model in one series.
class CMUnit {
public:
    virtual ~CMUnit() = default;

    QString m_szModel;
    QString m_szProductName;
    QString m_szContents;
    QString m_szRefrigerant;
    qint32 m_nCount = 0;
    QString m_szKind;       // translated "Outdoor Unit" or "Indoor Unit"
    QString m_szModules;    // module models of a combined outdoor unit, joined by "+"

    // Same model in the same series.
    bool SameUnit(const QString& model, const QString& productName, const QString& contents,
                  const QString& refrigerant) const
    {
        return m_szModel == model && m_szProductName == productName && m_szContents == contents
            && m_szRefrigerant == refrigerant;
    }
};

// Adds the count to every entry of that name, or appends one entry when none has it.
template <typename Entry>
void AddCountedPart(QList<Entry*>& entries, const QString& name, int count)
{
    bool found = false;
    for (Entry* entry : entries)
        if (entry->m_szName == name) {
            entry->m_nCount += count;
            found = true;
        }
    if (!found) {
        auto* entry = new Entry;
        entry->m_szName = name;
        entry->m_nCount = count;
        entries.append(entry);
    }
}

// An entry of the list names the unit (model, product, series and refrigerant).
template <typename Unit>
bool HasUnitEntry(const QList<CMUnit*>& entries, const Unit& unit)
{
    for (const CMUnit* entry : entries)
        if (entry->SameUnit(unit.m_szModel, unit.m_szProductName, unit.m_szContents, unit.m_szRefrigerant))
            return true;
    return false;
}

// A new entry, not counted yet, naming the unit as of the kind.
template <typename Unit>
CMUnit* NewUnitEntry(const Unit& unit, const QString& kind)
{
    auto* entry = new CMUnit;
    entry->m_szModel = unit.m_szModel;
    entry->m_szProductName = unit.m_szProductName;
    entry->m_szContents = unit.m_szContents;
    entry->m_szRefrigerant = unit.m_szRefrigerant;
    entry->m_szKind = kind;
    return entry;
}
