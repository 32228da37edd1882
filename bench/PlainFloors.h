#pragma once
// Floors of fixed work for the benchmarks that time the program's files and windows: the same kind
// of work done plainly, written here, so that no change of the program moves them.
#include <QByteArray>
#include <QSize>
#include <QString>

// The open's reading of a keyed tree file done plainly, building nothing: its tree walked child
// after child on this thread, every node's value and every child's name unscrambled and added up a
// word at a time.
class CPlainKeyedTree {
public:
    // Reads the file's bytes with one call; false when it cannot be read.
    bool Read(const QString& path);
    // Walks the bytes read; false when their sizes do not add up.
    bool Walk() const;

private:
    QByteArray m_bytes; // the file, then a spare word: a value's first word may reach past its end
    qsizetype m_size = 0;
};

// Opening plainly: the file's bytes read and decoded as UTF-8 text, and a bare window of the given
// size shown and painted. In milliseconds.
double PlainOpenMs(const QString& path, QSize windowSize);

// Pictures painted plainly, one after another on this thread: that many white 24-bit pictures of
// 900 x 1000 pixels, each with the same boxes, lines and texts drawn antialiased, laid out in
// memory as uncompressed bitmap files are. Nothing is written: a floor writes what the work it
// weighs wrote. In milliseconds.
double PlainPicturesMs(int pictures);
