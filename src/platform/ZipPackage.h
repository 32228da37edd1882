#pragma once
// The parts of a zip package (an office document) in memory, read and written through libzip.
#include <QByteArray>
#include <QMap>
#include <QString>

struct FileWriteOutcome;

using ZipParts = QMap<QString, QByteArray>;  // part name ("word/document.xml") -> bytes

// Every file of the archive; false with a message in *error when it cannot be read, or when the
// archive or what it unpacks to is far larger than an office template (damaged or not ours).
bool ReadZipPackage(const QString& path, ZipParts* parts, QString* error);

// The archive of the parts, "[Content_Types].xml" first as office programs expect; false with a
// message when libzip fails.
bool PackZip(const ZipParts& parts, QByteArray* archive, QString* error);

// The archive written atomically (WriteFileAtomically, synced to the disk): true when it is in
// place. A failure leaves no file (and an older file as it was) and gives a message. `written`
// says how the file's own write ended (WriteFileAtomically's outcome).
bool WriteZipPackage(const QString& path, const ZipParts& parts, QString* error, FileWriteOutcome* written = nullptr);
