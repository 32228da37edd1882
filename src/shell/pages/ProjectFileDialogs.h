#pragma once
#include <QString>

// The filter of the project file dialogs: the translated key followed by the project and
// all-files patterns.
QString ProjectFileFilter(const QString& key);
// The chosen name with ".csp" added when it has no extension.
QString WithProjectSuffix(const QString& path);
