#include "shell/pages/ProjectPageState.h"

#include "foundation/Language.h"
#include "foundation/TextHelpers.h"
#include "model/project/Project.h"
#include "shell/pages/WizardHost.h"

#include <QFile>

namespace {
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

CProjectPageState::CProjectPageState(CWizardHost& host) : m_host(host)
{
}

void CProjectPageState::Start()
{
    // The main window's selection method is the project's until the page says otherwise.
    if (CProject* project = GetCurrentProject())
        project->m_nSelection = m_host.GetDrawDirect() == 0 ? 0 : 1;
    m_startControls = LoadPageDefaults();
    ReloadCityList();
    // The project the page starts with has nothing unsaved yet.
    TakeBaseline();
}

std::optional<PageDefaultsControls> CProjectPageState::TakeStartControls()
{
    return std::exchange(m_startControls, std::nullopt);
}

void CProjectPageState::ReloadCityList()
{
    const QList<CITY_PARAMETER> before = m_Meteorology.m_arCity;
    m_Meteorology.LoadMeteorology();
    m_listLanguage = GetLanguageName();
    CProject* project = GetCurrentProject();
    if (!project)
        return;
    // The list keeps the table's order in every language: the record the project named before
    // (the city, or else the nation's first) names it now.
    qsizetype record = -1;
    bool cityFound = false;
    for (qsizetype i = 0; i < before.size() && !cityFound; ++i) {
        if (!IsSameTextNoCase(before[i].m_szNation, project->m_szNation))
            continue;
        cityFound = IsSameTextNoCase(before[i].m_szCity, project->m_szLocation);
        if (record < 0 || cityFound)
            record = i;
    }
    if (record < 0 || record >= m_Meteorology.m_arCity.size())
        return;
    const CITY_PARAMETER& named = m_Meteorology.m_arCity[record];
    // Names only: the project counts as changed only when it was changed before.
    const bool saved = !HasUnsavedChanges();
    project->m_szNation = named.m_szNation;
    if (cityFound)
        project->m_szLocation = named.m_szCity;
    if (saved)
        TakeBaseline();
}

void CProjectPageState::FollowLanguage()
{
    if (m_listLanguage != GetLanguageName())
        ReloadCityList();
}

void CProjectPageState::TakeCityWeather(const CITY_PARAMETER& record)
{
    CProject* project = GetCurrentProject();
    if (!project)
        return;
    project->m_szPress = record.m_szPress;
    project->m_szVelocity = record.m_szVelocity;
    project->m_szLongitude = record.m_szLongitude;
    project->m_szLatitude = record.m_szLatitude;
    project->m_szSummeryDry = record.m_szSummerDry;
    project->m_szSummeryWet = record.m_szSummerWet;
    project->m_szWinterDry = record.m_szWinterDry;
    project->m_szWinterWet = record.m_szWinterWet;
}

void CProjectPageState::TakeBaseline()
{
    if (CProject* project = GetCurrentProject())
        m_baseline = project->ProjectImage();
}

void CProjectPageState::TakeBaselineFromFile()
{
    CProject* project = GetCurrentProject();
    if (!project)
        return;
    // A project that kept no bytes of its file is written out after all.
    m_baseline = project->FileImage().isEmpty() ? project->ProjectImage() : project->FileImage();
}

bool CProjectPageState::HasUnsavedChanges(QByteArray* image) const
{
    CProject* project = GetCurrentProject();
    if (!project)
        return false;
    project->WaitForSaves();
    const QByteArray now = project->ProjectImage();
    if (image)
        *image = now;
    if (now.isEmpty())
        return true;
    if (now == m_baseline)
        return false;
    // A timed save may have written the file since.
    return project->m_szFilePath.isEmpty() || FileBytes(project->m_szFilePath) != now;
}
