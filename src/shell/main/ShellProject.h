#pragma once
// The part of the current project that the main window reads and writes. The project model
// joins the shell here; until then this record keeps the progress flags, the file path and the
// selection method in memory and has nothing it could write to a file.
#include <QString>

class CShellProject {
public:
    virtual ~CShellProject() = default;

    // Empties the project for a new one: flags 0 and no file path.
    virtual void Clear();
    // Writes the project file; false when nothing was written.
    virtual bool SaveProject(const QString& path);
    // Reads a project file; false (after its own message) when it could not.
    virtual bool LoadProject(const QString& path);
    // Work that "New" and "Open" would throw away.
    virtual bool HasFloorsOrSystems() const { return false; }

    int m_nDrawMode = 0;
    QString m_szFilePath;
    int m_nSelection = 0;
    int m_bLoad = 0;
    int m_bSelect = 0;
    int m_bIUGroup = 0;
    int m_bOUSelect = 0;
    int m_bPipeDraw = 0;
    int m_bControlSelct = 0;
    int m_bElectricDraw = 0;
    int m_bResult = 0;
    int m_bEnd = 0;
};
