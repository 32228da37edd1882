// The settings file, the timed auto-save and the close sequence of the main window.
#include "shell/main/HexlonDlg.h"

#include "foundation/Language.h"
#include "foundation/MessageSink.h"
#include "shell/main/SettingsFile.h"
#include "shell/pages/SettingsPath.h"
#include "shell/pages/ProjectPageState.h"
#include "shell/pages/ProjectSetDlg.h"

void CHexlonDlg::LoadSettings()
{
    const std::optional<ShellSettings> settings = ReadSettingsFile(SettingsPath());
    if (!settings)
        return;
    // Start-up has read this file's language already; the table is read and everything
    // re-captioned only for another.
    const bool languageChanged = settings->language && *settings->language != GetLanguageName();
    if (languageChanged)
        SetLanguage(*settings->language);
    if (settings->saveStyle)
        m_nSaveStyle = *settings->saveStyle;
    if (settings->minutes)
        m_nMintues = *settings->minutes;
    if (settings->saveAuto)
        m_bSaveAuto = *settings->saveAuto;
    if (settings->drawMode)
        m_pProject->m_nDrawMode = *settings->drawMode;
    if (languageChanged)
        ApplyLanguageCaptions();
}

void CHexlonDlg::SaveSettings()
{
    ShellSettings settings;
    settings.language = GetLanguageName();
    settings.saveStyle = m_nSaveStyle;
    settings.minutes = m_nMintues;
    settings.saveAuto = m_bSaveAuto;
    settings.drawMode = m_pProject->m_nDrawMode;
    // Not reported: the settings are a convenience, the project is what matters.
    WriteSettingsFile(SettingsPath(), settings);
}

void CHexlonDlg::OnTimer()
{
    const CProject& project = *m_pProject;
    if (project.m_szFilePath.isEmpty() || m_bSaveAuto == 0 || m_nSaveStyle != 0)
        return;
    const qint64 elapsed = m_clock() - m_tLastSave;
    if (double(elapsed) / 60.0 >= m_nMintues)
        SaveProjectInBackground();
}

void CHexlonDlg::OnCloseProgram()
{
    SaveSettings();
    // The project page's share needs no page: it may never have been shown.
    if (m_pProjectState)
        m_pProjectState->SavePageDefaults();
    // Nothing to lose, nothing to ask.
    if (!m_pProjectState || !m_pProjectState->HasUnsavedChanges()) {
        EndDialog();
        return;
    }
    switch (GetMessageSink().AskYesNoCancel(this, Translate(QStringLiteral("Warning")),
                                            Translate(QStringLiteral("Save and exit?")))) {
    case MessageSink::Yes:
        // Ends only when the project is safely written; a cancelled or failed save stays.
        if (CProjectSetDlg* page = ProjectPage(); page && page->SaveProjectFile())
            EndDialog();
        break;
    case MessageSink::No:
        EndDialog();
        break;
    case MessageSink::Cancel:
        break;
    }
}

void CHexlonDlg::EndDialog()
{
    m_bEnded = true;
    hide();
    emit ended();
}
