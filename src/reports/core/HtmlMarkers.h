#pragma once
// Filling the markers of the HTML templates ("^DATA^", "^WIDTH^", ...). Each function replaces
// only the first occurrence and returns the text unchanged when the marker does not occur.
#include <QString>
#include <QStringView>

// Engine markup: an empty value becomes "&nbsp" (no semicolon), "none" removes the marker.
QString ReplaceHtmlMarker(const QString& text, const QString& marker, const QString& value);
// Engine markup: an empty value becomes "&nbsp;", "none" removes the marker.
QString ReplaceCellMarker(const QString& text, const QString& marker, const QString& value);
// The number as "%d" followed by "%".
QString ReplacePercentMarker(const QString& text, const QString& marker, int number);

// A text of the caller (a cell, heading, title or address) as HTML shows it literally: "<", ">",
// "&", '"' and the marker sign "^" become references, so no value reads as markup or as a marker
// filled after it.
QString EscapeHtmlText(const QString& text);
// The same appended to `out`, for tables that gather many cells into one text.
void AppendEscapedHtmlText(QString& out, QStringView text);
// Puts a caller's text in place of the marker, escaped; an empty text becomes "&nbsp;". Every
// text is shown as it stands, "none" too.
QString ReplaceDataMarker(const QString& text, const QString& marker, const QString& value);
