#pragma once
// A report's document written only when the user asks for it.
#include <QString>

#include <functional>

// Writes the document to the path (atomically); false with the reason in *error. True when the
// document is in place, with the warning in *error when it was not made permanent
// (FileNotMadePermanentText), else none.
using DocumentWriter = std::function<bool(const QString& path, QString* error)>;
