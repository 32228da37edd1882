#pragma once
// ADO-style connection strings: "key=value" pieces separated by ";". A value that holds ";", a
// quote or blanks at either end is written in double quotes, with each double quote inside it
// doubled, so any path or password can be carried.
#include <QString>

// The value as it must be written after "key=".
QString QuoteConnectionStringValue(const QString& value);
// The value of the first piece with this key (compared without case, blanks around it ignored),
// unquoted; empty when there is none.
QString ConnectionStringValue(const QString& connectionString, const QString& key);
