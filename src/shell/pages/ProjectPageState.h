#pragma once
// What the project page does to the current project and to "default.ini" apart from its
// controls: the stored page defaults, the city list and the names it gives the project's nation
// and city, and the project as last saved, read or started afresh. The main window keeps one from
// start-up, so that the project has its defaults and the close question its answer before the
// page's controls are first made.
#include "foundation/catalogue/Meteorology.h"

#include <QByteArray>

#include <optional>
#include <utility>

class CWizardHost;

// What reading the stored defaults asks of the page's controls.
struct PageDefaultsControls {
    bool calculationMethodEnabled = true;
    // The lit Celsius and Fahrenheit buttons, stored apart from the unit; none when not stored.
    std::optional<std::pair<bool, bool>> litUnitButtons;
};

class CProjectPageState {
public:
    // Groups of page defaults, stored only when the user set one of their values in this run.
    enum DefaultsGroup {
        kSiteDefaults = 1, kLocationDefaults = 2, kUnitDefaults = 4, kIndoorDefaults = 8,
        kSelectionDefaults = 16, kCalculationDefaults = 32, kAllDefaults = 63
    };

    explicit CProjectPageState(CWizardHost& host);

    // The page's start on the current project: the window's selection method, the stored
    // defaults and the city names of the current language go into the project, which then has
    // nothing unsaved. What the defaults ask of the controls waits for the page (TakeStartControls).
    void Start();
    // What the start asked of the controls, once; none when the settings file was not read.
    std::optional<PageDefaultsControls> TakeStartControls();

    // Stored page defaults in "default.ini". Loading lays them over the current project and
    // gives what the controls take of them; none when the file could not be read.
    std::optional<PageDefaultsControls> LoadPageDefaults();
    // Writes the groups the user set in this run; runs when the main window closes, after the
    // main window's own settings were written.
    void SavePageDefaults();
    void UserSet(int groups) { m_nUserDefaults |= groups; }

    // The city list in the current language, and the project's nation and city names taken from
    // it for the records they named before.
    void ReloadCityList();
    // The same while the page is not made, for a language the list was not read in.
    void FollowLanguage();
    CMeteorology& Meteorology() { return m_Meteorology; }
    // The record's site and outdoor design weather into the current project.
    static void TakeCityWeather(const CITY_PARAMETER& record);

    // Whether the project differs from what was last saved, read or started afresh; `image`,
    // when given, gets the project's bytes the answer was found from (ProjectImage's).
    bool HasUnsavedChanges(QByteArray* image = nullptr) const;
    // The project as it is now counts as saved.
    void TakeBaseline();
    // The same right after the project read or wrote its file, from the file's bytes: the
    // project is not written out again.
    void TakeBaselineFromFile();

private:
    CWizardHost& m_host;
    CMeteorology m_Meteorology;
    // The language the city list was last read in.
    QString m_listLanguage;
    QByteArray m_baseline;
    int m_nUserDefaults = 0;
    std::optional<PageDefaultsControls> m_startControls;
};
