#pragma once
// File-system questions of the program: existence tests, file stamps and the picture folder.
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// True when the path names an existing file or folder; a last path part with wildcards ("*", "?",
// "[") is true when anything in its folder matches it.
bool FileExists(const QString& path);

// What a file is told apart by when it is written again: its modification time and size (a null
// time and -1 for a missing file).
using FileStamp = QPair<QDateTime, qint64>;
QList<FileStamp> FileStamps(const QStringList& paths);

// The folder of the equipment pictures: the program folder followed by "/bmp/" (with its
// trailing separator, so callers append a file name directly).
QString GetBmpFolder();
// The path lies below the folder, links in either followed; false when either does not exist.
bool LiesBelowFolder(const QString& path, const QString& folder);
// The picture folder followed by a picture name from the catalogue; empty when the name would
// lead out of the folder (an absolute path, a ".." part).
QString GetBmpPath(const QString& name);
