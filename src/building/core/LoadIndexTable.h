#pragma once
// The catalogue's standard load indexes by room function and nation: the table
// "_LoadIndex_<language>" with texts in that language, or "_LoadIndex".
#include <QList>
#include <QString>
#include <QStringList>

struct LoadIndexRow {
    QString function;  // "Function of room"
    QString cooling;   // "Estimated Cooling load index by area", W/m2 as the catalogue writes it
    QString heating;   // "Estimated Heating load index by area"
};

QString LoadIndexTableName(const QString& language);
inline constexpr const char* kDefaultLoadIndexTable = "_LoadIndex";

// The "Nation" texts of the table in order of first appearance, each once (exact comparison).
// False, with the list empty, when the table cannot be read; a read that fails half-way has shown
// "Database error".
bool ReadLoadIndexNations(const QString& table, QStringList& nations);
// The rows of the nation, in table order (every row when the table has no "Nation" column).
// False as for the nations.
bool ReadLoadIndexRows(const QString& table, const QString& nation, QList<LoadIndexRow>& rows);
