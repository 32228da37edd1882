// The project page's values kept in "default.ini" from one run to the next, beside the main
// window's own keys.
#include "shell/pages/ProjectSetDlg.h"

#include "platform/NumberText.h"
#include "model/project/Project.h"
#include "model/storage/KeyedTreeFile.h"
#include "shell/pages/PagesHost.h"

#include <QAbstractButton>
#include <QComboBox>

#include <cmath>

namespace {
// An indoor design temperature in °C; anything outside this range, or not a number, can only
// come from a damaged file and keeps the project's value.
void ReadIndoorTemperature(const CIDPEx& file, const QString& key, double& temperature)
{
    double value = 0;
    if (file.GetDouble(key, value) && std::isfinite(value) && value >= -50.0 && value <= 60.0)
        temperature = value;
}
} // namespace

void CProjectSetDlg::SavePageDefaults()
{
    // Only what the user set in this run is stored: untouched values would lay the page's
    // starting figures over the next project's city. The site and weather go with their city.
    const CProject* project = GetCurrentProject();
    if (m_nUserDefaults == 0 || !project)
        return;
    UpdateData(true);
    const QString path = m_host.SettingsPath();
    CIDPEx file;
    // A missing or unreadable file starts empty; the other owners' keys of a readable one stay.
    (void)file.Load(path);
    if (m_nUserDefaults & kSiteDefaults)
        file.SetString(QStringLiteral("m_szProjectSite"), m_szProjectSite);
    if (m_nUserDefaults & kLocationDefaults) {
        file.SetString(QStringLiteral("m_szNation"), m_szNation);
        file.SetString(QStringLiteral("m_szLocation"), m_szLocation);
        file.SetString(QStringLiteral("m_szSummeryDry"), project->m_szSummeryDry);
        file.SetString(QStringLiteral("m_szWinterDry"), project->m_szWinterDry);
        file.SetString(QStringLiteral("m_szSummeryWet"), project->m_szSummeryWet);
        file.SetString(QStringLiteral("m_szWinterWet"), project->m_szWinterWet);
        file.SetString(QStringLiteral("m_szPress"), project->m_szPress);
        file.SetString(QStringLiteral("m_szVelocity"), project->m_szVelocity);
        file.SetString(QStringLiteral("m_szLongitude"), project->m_szLongitude);
        file.SetString(QStringLiteral("m_szLatitude"), project->m_szLatitude);
    }
    if (m_nUserDefaults & kUnitDefaults) {
        file.SetInt(QStringLiteral("m_nTempDegree"), project->m_nTempDegree);
        file.SetInt(QStringLiteral("m_bDegree"), m_bDegree);
        file.SetInt(QStringLiteral("m_bFahrenheit"), m_bFahrenheit);
    }
    if (m_nUserDefaults & kIndoorDefaults) {
        file.SetDouble(QStringLiteral("m_dbCoolTemp"), project->m_dbCoolTemp);
        file.SetDouble(QStringLiteral("m_dbHeatTemp"), project->m_dbHeatTemp);
    }
    if (m_nUserDefaults & kSelectionDefaults) {
        file.SetInt(QStringLiteral("m_bLoad"), m_bLoad);
        file.SetInt(QStringLiteral("m_bDraw"), m_bDraw);
    }
    if (m_nUserDefaults & kCalculationDefaults) {
        file.SetInt(QStringLiteral("m_bCheckLoad"), m_bCheckLoad);
        file.SetInt(QStringLiteral("m_bCheckGusuan"), m_bCheckGusuan);
    }
    // Losing the page defaults is not worth a message at closing.
    (void)file.Save(path);
}

void CProjectSetDlg::LoadPageDefaults()
{
    CIDPEx file;
    CProject* project = GetCurrentProject();
    if (!project || !file.Load(m_host.SettingsPath()))
        return;
    const bool location = file.GetString(QStringLiteral("m_szLocation"), m_szLocation) != 0;
    const bool nation = file.GetString(QStringLiteral("m_szNation"), m_szNation) != 0;
    file.GetString(QStringLiteral("m_szProjectSite"), m_szProjectSite);
    project->m_szNation = m_szNation;
    if (location)
        project->m_szLocation = m_szLocation;
    project->m_szProjectSite = m_szProjectSite;
    // A stored city brings its own weather; stored figures the user typed for it lay over that.
    if (location || nation) {
        if (m_Meteorology.m_arCity.isEmpty())
            m_Meteorology.LoadMeteorology();
        CITY_PARAMETER city;
        if (m_Meteorology.FindCity(m_szNation, m_szLocation, city))
            TakeCityWeather(city);
    }

    file.GetString(QStringLiteral("m_szSummeryDry"), project->m_szSummeryDry);
    file.GetString(QStringLiteral("m_szWinterDry"), project->m_szWinterDry);
    file.GetString(QStringLiteral("m_szSummeryWet"), project->m_szSummeryWet);
    file.GetString(QStringLiteral("m_szWinterWet"), project->m_szWinterWet);
    file.GetInt(QStringLiteral("m_nTempDegree"), project->m_nTempDegree);
    ReadIndoorTemperature(file, QStringLiteral("m_dbCoolTemp"), project->m_dbCoolTemp);
    ReadIndoorTemperature(file, QStringLiteral("m_dbHeatTemp"), project->m_dbHeatTemp);
    ShowTemperatures();

    file.GetString(QStringLiteral("m_szPress"), project->m_szPress);
    file.GetString(QStringLiteral("m_szVelocity"), project->m_szVelocity);
    file.GetString(QStringLiteral("m_szLongitude"), project->m_szLongitude);
    file.GetString(QStringLiteral("m_szLatitude"), project->m_szLatitude);
    m_szPress = project->m_szPress;
    m_szVelocity = project->m_szVelocity;
    m_szLongitude = project->m_szLongitude;
    m_szLatitude = project->m_szLatitude;
    project->RebuildClimate();

    file.GetInt(QStringLiteral("m_bDegree"), m_bDegree);
    file.GetInt(QStringLiteral("m_bFahrenheit"), m_bFahrenheit);
    file.GetInt(QStringLiteral("m_bLoad"), m_bLoad);
    file.GetInt(QStringLiteral("m_bDraw"), m_bDraw);
    project->m_nSelection = m_bLoad ? 0 : 1;
    m_host.SetDrawDirect(project->m_nSelection);
    SetCalculationMethodEnabled(m_bLoad != 0);

    file.GetInt(QStringLiteral("m_bCheckLoad"), m_bCheckLoad);
    file.GetInt(QStringLiteral("m_bCheckGusuan"), m_bCheckGusuan);
    project->m_nLoadCalculation = m_bCheckLoad ? 0 : 1;
    UpdateData(false);
}
