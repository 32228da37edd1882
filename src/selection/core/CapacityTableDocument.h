#pragma once
// The capacity tables of an outdoor unit written into a Word document made from the "Capacity
// Table" template: per table its name as a heading, then the table with the field names
// (untranslated) as its first row.
#include <QString>
#include <QStringList>

#include <functional>

// Called once per record written, with the table's entry.
using CapacityTableStep = std::function<void(const QString& entry)>;

// Writes the tables of the entries to the path (atomically). A table that cannot be read keeps
// its heading alone and is named in *unreadable. False, with a message in *error, leaves no file;
// true when the file is in place, with the warning in *error when it was not made permanent
// (FileNotMadePermanentText), else none.
bool WriteCapacityTableDocument(const QStringList& entries, const QString& templatePath, const QString& path,
                                const CapacityTableStep& step, QStringList* unreadable, QString* error);
