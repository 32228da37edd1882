#pragma once
// The bitmap twin of a vector drawing (".svg"): the drawings are exported as vector files and
// a ".bmp" of each stands beside it for the reports.
#include <QString>

struct FileWriteOutcome;

// Writes the ".bmp" twin of a drawing: the path up to its first ".svg" followed by ".bmp".
// A path without ".svg" after its first character is left alone (its twin would overwrite it).
// False when the twin could not be made; `outcome` says how its write ended, when there was one.
bool SavePicture(const QString& drawingPath, FileWriteOutcome* outcome = nullptr);

// Renders the drawing on white at its own pixel size (its view box), or with the longer side 800 pixels when
// fit is set, and writes a 24-bit bitmap file. False when the drawing cannot be read or the file
// is not in place (WriteDIBFile, `outcome` saying how its write ended).
bool ConvertMetafileToBitmap(const QString& drawingPath, const QString& bitmapPath, bool fit,
                             FileWriteOutcome* outcome = nullptr);
