/*
 * Points LUMRA_HOME at a temporary folder while the object lives, so code that looks up its
 * program folder finds the test's template there. The variable belongs to the whole process, so
 * objects whose lives overlap must end in reverse order.
 */
#include "TemplateFolder.h"

#include <QDir>
#include <QFile>

// The old value is saved in the initializer, before the body overwrites the variable.
TemplateFolder::TemplateFolder() : m_previousHome(qgetenv("LUMRA_HOME"))
{
    QDir(m_dir.path()).mkpath(QStringLiteral("style"));
    WriteTemplate(QStringLiteral("Html.dat"), CompactTemplate());
    qputenv("LUMRA_HOME", m_dir.path().toUtf8());
}

TemplateFolder::~TemplateFolder()
{
    // An unset and an empty variable read alike, so either ends up unset.
    if (m_previousHome.isEmpty())
        qunsetenv("LUMRA_HOME");
    else
        qputenv("LUMRA_HOME", m_previousHome);
}

void TemplateFolder::WriteTemplate(const QString& name, const QByteArray& text) const
{
    QFile file(m_dir.filePath(QStringLiteral("style/") + name));
    // Opening for writing empties an existing file, so a second call replaces the template.
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
}

QByteArray TemplateFolder::CompactTemplate()
{
    // Each marker becomes "solid" or nothing, so a cell without a right border reads
    // "solid//solid/solid".
    const QByteArray borders = "b=\"^LEFT_SOLID^/^RIGHT_SOLID^/^TOP_SOLID^/^BOTTOM_SOLID^\"";
    return "A template for tests.\n"
           "[HTML_BODY]<html><head><title>^TITLE^</title></head><body>^BODY^</html>[END]\n"
           "[3_Grid][TABLE]<table width=\"^WIDTH^\"><tr><th>^TABLETITLE^</th></tr>^BODY^</table>"
           "[HEADER]<th " + borders + ">^DATA^</th>"
           "[DATA]<td " + borders + ">^DATA^</td>"
           "[DATAHEADER1]<td class=\"h\" " + borders + ">^DATA^</td>[END]\n"
           "[5_Picture][TABLE]<table width=\"^WIDTH^\">^BODY^</table>[HEADER]"
           "[DATA]<a href=\"^ADDRESS^\"><img src=\"^DATA^\"></a>[END]\n";
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
