// The project page's values kept in "default.ini" from one run to the next, beside the main
// window's own keys.
#include "shell/pages/ProjectPageState.h"
#include "shell/pages/ProjectSetDlg.h"

#include "platform/NumberText.h"
#include "model/project/Project.h"
#include "model/storage/KeyedTreeFile.h"
#include "model/storage/StoredReal.h"
#include "shell/pages/SettingsPath.h"
#include "shell/pages/WizardHost.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSignalBlocker>

namespace {
// An indoor design temperature in °C; anything outside this range, or not a number, can only
// come from a damaged file and keeps the project's value.
void ReadIndoorTemperature(const CIDPEx& file, const QString& key, double& temperature)
{
    const std::optional<QByteArrayView> stored = file.ValueAt(key);
    const std::optional<double> value = stored ? ReadStoredReal(*stored) : std::nullopt;
    if (value && *value >= -50.0 && *value <= 60.0)
        temperature = *value;
}
} // namespace

void CProjectPageState::SavePageDefaults()
{
    // Only what the user set in this run is stored: untouched values would lay the page's
    // starting figures over the next project's city. The site and weather go with their city.
    const CProject* project = GetCurrentProject();
    if (m_nUserDefaults == 0 || !project)
        return;
    const QString path = SettingsPath();
    CIDPEx file;
    // A missing or unreadable file starts empty; the other owners' keys of a readable one stay.
    (void)file.Load(path);
    if (m_nUserDefaults & kSiteDefaults)
        file.SetString(QStringLiteral("m_szProjectSite"), project->m_szProjectSite);
    if (m_nUserDefaults & kLocationDefaults) {
        file.SetString(QStringLiteral("m_szNation"), project->m_szNation);
        file.SetString(QStringLiteral("m_szLocation"), project->m_szLocation);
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
        // The two lamps of the unit pair, kept beside the unit for older readers of the file.
        file.SetInt(QStringLiteral("m_bDegree"), project->m_nTempDegree == 1 ? 0 : 1);
        file.SetInt(QStringLiteral("m_bFahrenheit"), project->m_nTempDegree == 1 ? 1 : 0);
    }
    if (m_nUserDefaults & kIndoorDefaults) {
        file.SetDouble(QStringLiteral("m_dbCoolTemp"), project->m_dbCoolTemp);
        file.SetDouble(QStringLiteral("m_dbHeatTemp"), project->m_dbHeatTemp);
    }
    if (m_nUserDefaults & kSelectionDefaults) {
        file.SetInt(QStringLiteral("m_bLoad"), project->m_nSelection == 1 ? 0 : 1);
        file.SetInt(QStringLiteral("m_bDraw"), project->m_nSelection == 1 ? 1 : 0);
    }
    if (m_nUserDefaults & kCalculationDefaults) {
        file.SetInt(QStringLiteral("m_bCheckLoad"), project->m_nLoadCalculation == 0 ? 1 : 0);
        file.SetInt(QStringLiteral("m_bCheckGusuan"), project->m_nLoadCalculation == 0 ? 0 : 1);
    }
    // Losing the page defaults is not worth a message at closing.
    (void)file.Save(path);
}

std::optional<PageDefaultsControls> CProjectPageState::LoadPageDefaults()
{
    CIDPEx file;
    CProject* project = GetCurrentProject();
    if (!project || !file.Load(SettingsPath()))
        return std::nullopt;
    const bool location = file.GetString(QStringLiteral("m_szLocation"), project->m_szLocation) != 0;
    const bool nation = file.GetString(QStringLiteral("m_szNation"), project->m_szNation) != 0;
    file.GetString(QStringLiteral("m_szProjectSite"), project->m_szProjectSite);
    // A stored city brings its own weather; stored figures the user typed for it lay over that.
    if (location || nation) {
        if (m_Meteorology.m_arCity.isEmpty())
            m_Meteorology.LoadMeteorology();
        CITY_PARAMETER city;
        if (m_Meteorology.FindCity(project->m_szNation, project->m_szLocation, city))
            TakeCityWeather(city);
    }

    file.GetString(QStringLiteral("m_szSummeryDry"), project->m_szSummeryDry);
    file.GetString(QStringLiteral("m_szWinterDry"), project->m_szWinterDry);
    file.GetString(QStringLiteral("m_szSummeryWet"), project->m_szSummeryWet);
    file.GetString(QStringLiteral("m_szWinterWet"), project->m_szWinterWet);
    file.GetInt(QStringLiteral("m_nTempDegree"), project->m_nTempDegree);
    ReadIndoorTemperature(file, QStringLiteral("m_dbCoolTemp"), project->m_dbCoolTemp);
    ReadIndoorTemperature(file, QStringLiteral("m_dbHeatTemp"), project->m_dbHeatTemp);
    file.GetString(QStringLiteral("m_szPress"), project->m_szPress);
    file.GetString(QStringLiteral("m_szVelocity"), project->m_szVelocity);
    file.GetString(QStringLiteral("m_szLongitude"), project->m_szLongitude);
    file.GetString(QStringLiteral("m_szLatitude"), project->m_szLatitude);
    project->RebuildClimate();

    PageDefaultsControls controls;
    int load = project->m_nSelection == 1 ? 0 : 1;
    file.GetInt(QStringLiteral("m_bLoad"), load);
    project->m_nSelection = load ? 0 : 1;
    m_host.SetDrawDirect(project->m_nSelection);
    controls.calculationMethodEnabled = load != 0;

    int detailed = project->m_nLoadCalculation == 0 ? 1 : 0;
    file.GetInt(QStringLiteral("m_bCheckLoad"), detailed);
    project->m_nLoadCalculation = detailed ? 0 : 1;

    int celsius = 0;
    int fahrenheit = 0;
    if (file.GetInt(QStringLiteral("m_bDegree"), celsius) && file.GetInt(QStringLiteral("m_bFahrenheit"), fahrenheit))
        controls.litUnitButtons = std::pair(celsius != 0, fahrenheit != 0);
    return controls;
}

void CProjectSetDlg::LoadPageDefaults()
{
    if (const std::optional<PageDefaultsControls> controls = m_state.LoadPageDefaults())
        ShowDefaultsControls(*controls);
}

void CProjectSetDlg::ShowDefaultsControls(const PageDefaultsControls& controls)
{
    SetCalculationMethodEnabled(controls.calculationMethodEnabled);
    ShowProjectValues();
    // The lit unit button is stored apart from the unit: a stored pair lights its own button
    // until the page shows the project's values again.
    if (const auto lit = controls.litUnitButtons) {
        const QSignalBlocker celsiusBlocker(Led(IDC_CELSIUS));
        const QSignalBlocker fahrenheitBlocker(Led(IDC_FAHRENHEIT));
        Led(IDC_CELSIUS)->setChecked(lit->first);
        Led(IDC_FAHRENHEIT)->setChecked(lit->second);
    }
}
