#pragma once
// The schedule editor's rules: one share set for a range of hours, and what may be typed as that
// share (a number from 0 to 100 per cent).
#include <QList>
#include <QString>

#include <optional>

// Sets the values at indexes from to to (0-based, both included) to the share; a from after to,
// or a range outside the list, changes nothing.
void SetScheduleRange(QList<double>& values, int from, int to, double share);

constexpr double kLowestShare = 0;
constexpr double kHighestShare = 100;

// The typed share read as a whole-text number; none for a text that is not one.
std::optional<double> ReadScheduleShare(const QString& typed);
bool IsShareInRange(double share);
