#pragma once
// The models of one indoor-unit type, as its catalogue table lists them, and the choice of one
// of them for a row.
#include <QList>
#include <QString>

class CRowData;
class CUnit;

struct CModelEntry {
    QString m_szModel;
    QString m_szCool;   // cooling capacity, kW, as stored
    QString m_szHeat;   // heating capacity, kW, as stored
    QString m_szPrice;  // as stored
};

// The table's models in table order; empty when the table cannot be read or has no model column.
// An error while the rows are read is reported with walkErrorKey, translated.
QList<CModelEntry> ReadModelTable(const QString& table, const char* walkErrorKey = "Database Find error.");
// The position of the model whose cooling capacity lies nearest the load (kW); of equally near
// models (within rounding) the first; -1 for no models.
int NearestModel(const QList<CModelEntry>& models, double load);
// The position of the last model of that name; -1 when none has it.
int FindModel(const QList<CModelEntry>& models, const QString& model);
// The cooling load (kW) a row's model is chosen for: the room's load shared equally over the
// room's units, or, for a row without room, the row's own load.
double ModelChoiceLoad(const CRowData& row);
// The unit takes the model at its rated fan speed: the model, price and capacities of the entry,
// then the rest of its catalogue data.
void ApplyChosenModel(CUnit& unit, const CModelEntry& entry);
