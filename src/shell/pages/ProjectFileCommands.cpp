// Save, Save As, Open and the reset for a new project, with the check for unsaved work.
#include "shell/pages/ProjectSetDlg.h"

#include "foundation/CatalogueReader.h"
#include "foundation/Language.h"
#include "foundation/MessageSink.h"
#include "foundation/Messages.h"
#include "platform/NumberText.h"
#include "foundation/catalogue/UnitConversion.h"
#include "model/project/Project.h"
#include "shell/pages/PagesHost.h"
#include "shell/pages/ProjectFileDialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {
bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

void CProjectSetDlg::TakeBaseline()
{
    if (CProject* project = GetCurrentProject())
        m_baseline = project->ProjectImage();
}

bool CProjectSetDlg::HasUnsavedChanges() const
{
    CProject* project = GetCurrentProject();
    if (!project)
        return false;
    const QByteArray now = project->ProjectImage();
    if (now.isEmpty())
        return true;
    if (now == m_baseline)
        return false;
    // A timed save may have written the file since.
    return project->m_szFilePath.isEmpty() || FileBytes(project->m_szFilePath) != now;
}

bool CProjectSetDlg::SaveChangesBeforeReplacing(QObject* owner)
{
    UpdateData(true);
    if (!HasUnsavedChanges())
        return true;
    switch (GetMessageSink().AskYesNoCancel(owner, Translate(QStringLiteral("Warning")),
                                            Translate(QStringLiteral("The current project have't been saved,save?")))) {
    case MessageSink::Yes:
        // A save that was cancelled or failed keeps the project on screen.
        return SaveProjectFile();
    case MessageSink::No:
        return true;
    case MessageSink::Cancel:
        break;
    }
    return false;
}

void CProjectSetDlg::TakePageIntoProject()
{
    UpdateData(true);
    CProject* project = GetCurrentProject();
    if (!project)
        return;
    project->m_szProjectName = m_szProjectName;
    project->m_szProjectSite = m_szProjectSite;
    project->m_szSummeryDry = project->m_nTempDegree == 1 ? FahrenheitToCelsius(m_szSummeryDry) : m_szSummeryDry;
    project->m_szWinterDry = project->m_nTempDegree == 1 ? FahrenheitToCelsius(m_szWinterDry) : m_szWinterDry;
}

QString CProjectSetDlg::AskSavePath(const QString& filterKey, const QString& captionKey)
{
    const CProject& project = *GetCurrentProject();
    QString path = GetMessageSink().GetSaveFileName(this, Translate(captionKey),
                                                    ProposedProjectFile(project.m_szFilePath, project.m_szProjectName),
                                                    ProjectFileFilter(filterKey));
    if (path.isEmpty())
        return {};
    path = WithProjectSuffix(path);
    if (QFileInfo::exists(path)
        && !GetMessageSink().AskOkCancel(this, Translate(QStringLiteral("Notice")),
                                         Translate(QStringLiteral("This file have been existed,Cover?"))))
        return {};
    return path;
}

bool CProjectSetDlg::WriteProjectTo(const QString& path)
{
    CProject& project = *GetCurrentProject();
    if (!project.SaveProject(path)) {
        // The old file and the project's path stay as they were.
        ShowWarning(SaveFailureText(project, Translate(QStringLiteral("The project file could not be written.")), path));
        return false;
    }
    project.m_szFilePath = path;
    TakeBaseline();
    return true;
}

bool CProjectSetDlg::SaveProjectFile()
{
    TakePageIntoProject();
    CProject* project = GetCurrentProject();
    if (!project)
        return false;
    QString path = project->m_szFilePath;
    if (path.isEmpty())
        path = AskSavePath(QStringLiteral("datafile"), QStringLiteral("Save Project"));
    return !path.isEmpty() && WriteProjectTo(path);
}

bool CProjectSetDlg::SaveProjectFileAs()
{
    TakePageIntoProject();
    if (!GetCurrentProject())
        return false;
    const QString path = AskSavePath(QStringLiteral("DataFile"), QStringLiteral("Save As"));
    return !path.isEmpty() && WriteProjectTo(path);
}

int CProjectSetDlg::OpenProjectFile()
{
    CProject* project = GetCurrentProject();
    if (!project || !m_host.StepPagesExist())
        return 0;
    const QString path = GetMessageSink().GetOpenFileName(this, Translate(QStringLiteral("Open Project")),
                                                          ProjectFileFolder(project->m_szFilePath),
                                                          ProjectFileFilter(QStringLiteral("datafile")));
    if (path.isEmpty())
        return 0;

    // Reading empties the project first: keep a copy to put back when the file cannot be read.
    QTemporaryDir folder;
    const QString keep = folder.filePath(QStringLiteral("open.csp"));
    const QString oldPath = project->m_szFilePath;
    // Written as a plain file, not saved: a copy is not a save and must not restart the timed
    // save's interval.
    const bool kept = folder.isValid() && WriteFileBytes(keep, project->ProjectImage());
    if (!project->LoadProject(path)) {
        if (kept)
            project->LoadProject(keep);
        project->m_szFilePath = kept ? oldPath : QString();
        m_host.ProjectOpened();
        UpdateData(false);
        return 0;
    }

    m_szProjectName = project->m_szProjectName;
    m_szProjectSite = project->m_szProjectSite;
    m_szSurName = project->m_szSurName;
    m_szNation = project->m_szNation;
    FillCityList(m_szNation, project->m_szLocation);
    m_szLabel = project->m_szLabel;
    m_szJobTitle = project->m_szJobTitle;
    m_szLocation = project->m_szLocation;
    m_szPress = project->m_szPress;
    m_szVelocity = project->m_szVelocity;
    m_szLongitude = project->m_szLongitude;
    m_szLatitude = project->m_szLatitude;
    ShowTemperatures();
    m_bDegree = project->m_nTempDegree == 0 ? 1 : 0;
    m_bFahrenheit = 1 - m_bDegree;

    m_host.SetDrawDirect(project->m_nSelection == 1 ? 1 : 0);
    m_bDraw = m_host.GetDrawDirect() == 1 ? 1 : 0;
    m_bLoad = 1 - m_bDraw;
    m_bCheckLoad = project->m_nLoadCalculation == 0 ? 1 : 0;
    m_bCheckGusuan = 1 - m_bCheckLoad;
    SetSelectionMethodEnabled(false);
    SetCalculationMethodEnabled(m_bDraw == 0);
    UpdateData(false);

    m_host.ProjectOpened();
    TakeBaseline();
    // The next new project starts from the opened one's site, weather and methods.
    UserSet(kAllDefaults);
    return 1;
}

void CProjectSetDlg::ResetForNewProject()
{
    m_szProjectName = QStringLiteral("New Project");
    m_szProjectSite.clear();
    m_szSurName.clear();
    m_szJobTitle.clear();
    m_szLabel.clear();
    m_szNation = QStringLiteral("China");
    m_szLocation = QStringLiteral("GuangZhou");
    m_szSummeryDry = QStringLiteral("35");
    m_szSummeryWet = QStringLiteral("24");
    m_szWinterDry = QStringLiteral("7");
    m_szWinterWet = QStringLiteral("6");
    m_szPress = QStringLiteral("98503");
    m_szVelocity = QStringLiteral("0.7");
    m_szLongitude = QStringLiteral("113");
    m_szLatitude = QStringLiteral("23");
    m_bLoad = 1;
    m_bDraw = 0;
    m_bCheckLoad = 0;
    m_bCheckGusuan = 1;
    m_bDegree = 1;
    m_bFahrenheit = 0;
    SetCalculationMethodEnabled(true);

    const QString current = GetLanguageName();
    const bool read = ReadCatalogueTable(QStringLiteral("_TRANSLATE_DEFAULT_PARAMETER"), [&](CAdoRecordSet& rs) {
        if (FieldText(rs, QStringLiteral("LANGUAGE")) != current)
            return;
        m_szProjectName = FieldText(rs, QStringLiteral("ProjectName"));
        m_szLocation = FieldText(rs, QStringLiteral("City"));
        m_szNation = FieldText(rs, QStringLiteral("Nation"));
    });
    if (read) {
        // The new project's design weather is its city's, not another city's figures, in the
        // project too: stored defaults lay over it, and keys they lack keep the city's values.
        CITY_PARAMETER city;
        if (GetCurrentProject() && m_Meteorology.FindCity(m_szNation, m_szLocation, city))
            TakeCityWeather(city);
        LoadPageDefaults();
    }

    // The project starts from what the page shows.
    if (CProject* project = GetCurrentProject()) {
        project->m_szProjectName = m_szProjectName;
        project->m_szProjectSite = m_szProjectSite;
        project->m_szSurName = m_szSurName;
        project->m_szJobTitle = m_szJobTitle;
        project->m_szLabel = m_szLabel;
        project->m_szNation = m_szNation;
        project->m_szLocation = m_szLocation;
        project->m_szPress = m_szPress;
        project->m_szVelocity = m_szVelocity;
        project->m_szLongitude = m_szLongitude;
        project->m_szLatitude = m_szLatitude;
        project->m_nSelection = m_bLoad ? 0 : 1;
        project->m_nLoadCalculation = m_bCheckLoad ? 0 : 1;
        project->RebuildClimate();
        ShowTemperatures();
    }
    FillCityList(m_szNation, m_szLocation);
    UpdateData(false);
}

void CProjectSetDlg::FocusProjectName()
{
    QLineEdit* name = m_edits[IDC_PROJECT_NAME];
    name->setFocus(Qt::OtherFocusReason);
    name->selectAll();
}
