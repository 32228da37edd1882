/*
 * Keeps the step flags and the file path in memory only: saving reports false, and loading empties
 * the record, shows a message and reports false.
 */
#include "shell/main/ShellProject.h"

#include "foundation/Language.h"
#include "foundation/Messages.h"

void CShellProject::Clear()
{
    // The selection method and the draw mode keep their values.
    m_bLoad = m_bSelect = m_bIUGroup = m_bOUSelect = m_bPipeDraw = 0;
    m_bControlSelct = m_bElectricDraw = m_bResult = m_bEnd = 0;
    m_szFilePath.clear();
}

bool CShellProject::SaveProject(const QString&)
{
    return false;
}

bool CShellProject::LoadProject(const QString&)
{
    Clear();
    ShowMessage(Translate(QStringLiteral("File open failed")));
    return false;
}
