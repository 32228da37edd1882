#pragma once
// Table and column names come from the catalogue and from files, so they are never spliced into
// SQL as they are: they are quoted as SQL identifiers.
#include <QString>

// "name" with every embedded double quote doubled.
QString QuoteSqlIdentifier(const QString& name);
