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
    UpdateData(true);
    const QString path = m_host.SettingsPath();
    CIDPEx file;
    // A missing or unreadable file starts empty; the other owners' keys of a readable one stay.
    (void)file.Load(path);
    file.SetString(QStringLiteral("m_szProjectSite"), m_szProjectSite);
    file.SetString(QStringLiteral("m_szNation"), m_szNation);
    file.SetString(QStringLiteral("m_szLocation"), m_szLocation);
    if (const CProject* project = GetCurrentProject()) {
        file.SetString(QStringLiteral("m_szSummeryDry"), project->m_szSummeryDry);
        file.SetString(QStringLiteral("m_szWinterDry"), project->m_szWinterDry);
        file.SetString(QStringLiteral("m_szSummeryWet"), project->m_szSummeryWet);
        file.SetString(QStringLiteral("m_szWinterWet"), project->m_szWinterWet);
        file.SetInt(QStringLiteral("m_nTempDegree"), project->m_nTempDegree);
    }
    file.SetString(QStringLiteral("m_szPress"), m_szPress);
    file.SetString(QStringLiteral("m_szVelocity"), m_szVelocity);
    file.SetString(QStringLiteral("m_szLongitude"), m_szLongitude);
    file.SetString(QStringLiteral("m_szLatitude"), m_szLatitude);
    if (const CProject* project = GetCurrentProject()) {
        file.SetDouble(QStringLiteral("m_dbCoolTemp"), project->m_dbCoolTemp);
        file.SetDouble(QStringLiteral("m_dbHeatTemp"), project->m_dbHeatTemp);
    }
    file.SetInt(QStringLiteral("m_bDegree"), m_bDegree);
    file.SetInt(QStringLiteral("m_bFahrenheit"), m_bFahrenheit);
    file.SetInt(QStringLiteral("m_bLoad"), m_bLoad);
    file.SetInt(QStringLiteral("m_bDraw"), m_bDraw);
    file.SetInt(QStringLiteral("m_bCheckLoad"), m_bCheckLoad);
    file.SetInt(QStringLiteral("m_bCheckGusuan"), m_bCheckGusuan);
    // Losing the page defaults is not worth a message at closing.
    (void)file.Save(path);
}

void CProjectSetDlg::LoadPageDefaults()
{
    CIDPEx file;
    CProject* project = GetCurrentProject();
    if (!project || !file.Load(m_host.SettingsPath()))
        return;
    file.GetString(QStringLiteral("m_szLocation"), m_szLocation);
    file.GetString(QStringLiteral("m_szNation"), m_szNation);
    file.GetString(QStringLiteral("m_szProjectSite"), m_szProjectSite);
    project->m_szNation = m_szNation;
    project->m_szProjectSite = m_szProjectSite;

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
