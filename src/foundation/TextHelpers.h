#pragma once
// Small text helpers shared by every part of the program: splitting, comparing and cutting
// model names, and the narrow form handed to byte-oriented interfaces.
#include <QByteArray>
#include <QString>
#include <QStringList>

// Splits the text at every occurrence of the separator; empty parts are never stored, so an
// empty text gives an empty list. The target list is emptied first.
void SplitString(QStringList& target, const QString& text, QChar separator);

// Splits as SplitString does and hands out the first three parts; an output whose part does not
// exist keeps its value.
void SplitInThree(const QString& text, QChar separator, QString& first, QString& second, QString& third);

// The model name without its "COMBINATION" (or else "Combination") suffix; the whole name when
// neither word occurs or the word found first starts the name.
QString CutAtCombination(const QString& modelName);

// True when some element equals the text exactly (case-sensitive).
bool IsInArray(const QString& text, const QStringList& array);

// True when both texts are equal once both are turned to upper case.
bool IsSameTextNoCase(const QString& a, const QString& b);

QString CopyText(const QString& text);

// Longest narrow text that fits a 260-byte buffer with its terminator.
inline constexpr int kNarrowTextMaxBytes = 259;

// The text in the system's narrow encoding (UTF-8 here), cut to at most kNarrowTextMaxBytes bytes
// at a character boundary, so it never overflows a fixed-size path buffer and never ends in half a
// character.
QByteArray ToNarrowText(const QString& text);

// The number after the first character, for texts such as "L12.5".
double GetNumberAfterFirstChar(const QString& text);
