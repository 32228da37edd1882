#pragma once
// How wide a text stands in the office documents' font, Arial (Liberation Sans on Linux, whose
// advances are Arial's), without a font at hand: the libraries that write documents have no Qt Gui;
// and which texts of a table keep to one line, in the result page and in the documents alike.
#include <QStringView>

// The advance of the text in thousandths of an em, regular or bold: Arial's own widths for
// ASCII and the Cyrillic letters, an accented Latin letter as its base letter, other scripts on
// the wide side, CJK and other wide characters at a whole em, and the word joiner (U+2060) and the
// zero-width space (U+200B) at none.
int TextWidthMillis(QStringView text, bool bold);

// Whether a line may break before the character without a blank: between CJK characters, as
// office programs break them.
bool BreaksAnywhere(QChar c);

// Whether a text is a figure, a model, a size or a dimension: one word holding a digit. A column
// title keeps to one line only then: other titles wrap, so that a column is no wider than its
// figures need and the widest table still prints at full size.
bool IsFigureText(QStringView text);

// Whether a data cell's text keeps to one line: a figure whatever its length, and every short
// text, such as a room's description, a name or a type, of at most 44 columns, a CJK, Hangul or
// full-width character taking two. A longer text, such as a sentence, an address or a remark,
// wraps.
bool KeepsToOneLine(QStringView text);
