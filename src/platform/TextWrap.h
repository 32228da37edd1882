#pragma once
// How a text wraps in a cell, measured in the office documents' font (TextWidthMillis): a line
// breaks at a blank or a line feed, never inside a word, unless the word alone is wider than the
// cell, which then breaks between its characters. A run of CJK characters counts as one word, so
// that a short name in Chinese stays on one line. A renderer that breaks at more places (after a
// hyphen, between CJK characters) takes no more lines than counted here.
#include <QStringView>

// The widest word of the text, in thousandths of an em.
int WidestWordMillis(QStringView text, bool bold);

// The lines the text takes in a cell holding that many thousandths of an em a line; at least one.
int WrappedLineCount(QStringView text, bool bold, int lineMillis);
