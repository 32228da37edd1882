#pragma once
// Pipe-size texts ("Ø9.52*0.8") reach the program with several diameter signs: the catalogue
// writes the Greek capital phi, older catalogues the Cyrillic capital ef, project files "@" (or
// "?" where a narrow code page lost the sign). In memory every size carries one sign, U+00D8, so
// sizes compare equal whatever their source.
#include <QString>

inline constexpr QChar kDiameterSign = QChar(0x00D8);

// The text with every known diameter sign replaced by U+00D8.
QString NormalizeDiameterSign(const QString& size);

// The form the project file keeps: every diameter sign written as "@".
QString DiameterSignForFile(const QString& size);
