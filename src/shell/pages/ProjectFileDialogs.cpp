#include "shell/pages/ProjectFileDialogs.h"

#include "foundation/Language.h"

#include <QFileInfo>

QString ProjectFileFilter(const QString& key)
{
    return Translate(key) + QStringLiteral("(*.csp);;All Files(*.*) (*)");
}

QString WithProjectSuffix(const QString& path)
{
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".csp") : path;
}
