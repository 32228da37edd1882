#pragma once
// The table cells of a laid-out report: the texts of those that are one word holding a digit (a
// number, a model, a size or a dimension) and those of them its layout split over lines, and the
// lines every cell's text is laid out on.
#include <QHash>
#include <QStringList>

class QTextDocument;

struct LaidOutFigures {
    int cells = 0;
    QStringList broken;
};

LaidOutFigures FiguresOf(const QTextDocument& document);

// The lines of each cell's text, by its text trimmed; the most where it stands in several cells.
QHash<QString, int> CellLines(const QTextDocument& document);

// The texts (column titles) that some table cell shows broken inside a word, a line beginning
// elsewhere than after a blank, each as its lines ("静 / 压 / Pa"), and those no cell shows,
// with "(in no table)"; word joiners are read as nothing.
QStringList BrokenInsideWords(const QTextDocument& document, const QStringList& texts);

// The cells whose text ends in one of the unit signs after a blank ("RTC kcal/h"), word joiners
// read as nothing: how many, and the texts of those whose sign the layout split over lines.
LaidOutFigures UnitSignsOf(const QTextDocument& document, const QStringList& signs);
