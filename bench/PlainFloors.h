#pragma once
// Floors of fixed work for the benchmarks that time the program's windows: the same kind of work
// done plainly, written here, so that no change of the program moves them.
#include <QSize>
#include <QString>

// Opening plainly: the file's bytes read and decoded as UTF-8 text, and a bare window of the given
// size shown and painted. In milliseconds.
double PlainOpenMs(const QString& path, QSize windowSize);

// Pictures painted plainly, one after another on this thread: that many white 24-bit pictures of
// 900 x 1000 pixels, each with the same boxes, lines and texts drawn antialiased, laid out in
// memory as uncompressed bitmap files are. Nothing is written: a floor writes what the work it
// weighs wrote. In milliseconds.
double PlainPicturesMs(int pictures);
