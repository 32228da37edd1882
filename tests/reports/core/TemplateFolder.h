#pragma once
// A program folder of its own (LUMRA_HOME) holding a small report template whose cells show
// their border values plainly, for the tests of the report engine and the reports.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TemplateFolder {
public:
    // The compact template as "style/Html.dat"; LUMRA_HOME points here until destruction.
    TemplateFolder();
    ~TemplateFolder();
    TemplateFolder(const TemplateFolder&) = delete;
    TemplateFolder& operator=(const TemplateFolder&) = delete;

    // Writes a template file below "style/" (the name, e.g. "Html_English.dat").
    void WriteTemplate(const QString& name, const QByteArray& text) const;
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // Page: "<html><head><title>^TITLE^</title></head><body>^BODY^</html>". Section 3 cells are
    // "<th b=\"L/R/T/B\">", "<td b=...>" and "<td class=\"h\" b=...>" (column 0 of data rows),
    // each border value "solid" or empty; its head "<table width=\"^WIDTH^\"><tr><th>^TABLETITLE^
    // </th></tr>^BODY^</table>". Section 5's cell: "<a href=\"^ADDRESS^\"><img src=\"^DATA^\"></a>".
    static QByteArray CompactTemplate();

private:
    QTemporaryDir m_dir;
    QByteArray m_previousHome;
};

// The bytes of a file; empty when it cannot be read.
QByteArray ReadBytes(const QString& path);
