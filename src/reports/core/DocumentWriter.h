#pragma once
// A report's document written only when the user asks for it.
#include <QString>

#include <functional>

// Writes the document to the path (atomically); false with the reason in *error.
using DocumentWriter = std::function<bool(const QString& path, QString* error)>;
