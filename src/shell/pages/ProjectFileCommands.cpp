// Save, Save As, Open and the reset for a new project, with the check for unsaved work.
#include "shell/pages/ProjectSetDlg.h"

#include "foundation/CatalogueReader.h"
#include "foundation/FileWriteFailure.h"
#include "foundation/Language.h"
#include "foundation/MessageSink.h"
#include "foundation/Messages.h"
#include "platform/NumberText.h"
#include "foundation/catalogue/UnitConversion.h"
#include "model/project/Project.h"
#include "model/project/ProjectNotices.h"
#include "shell/pages/WizardHost.h"
#include "shell/pages/ProjectFileDialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

bool CProjectSetDlg::SaveChangesBeforeReplacing(QObject* owner, QByteArray* image)
{
    if (!m_state.HasUnsavedChanges(image))
        return true;
    switch (GetMessageSink().AskYesNoCancel(owner, Translate(QStringLiteral("Warning")),
                                            Translate(QStringLiteral("The current project have't been saved,save?")))) {
    case MessageSink::Yes:
        if (image)
            image->clear();
        // A save that was cancelled or failed keeps the project on screen.
        return SaveProjectFile();
    case MessageSink::No:
        return true;
    case MessageSink::Cancel:
        break;
    }
    return false;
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
    // The file holds the project, made permanent or not: the save is done.
    project.m_szFilePath = path;
    TakeBaselineFromFile();
    WarnIfNotMadePermanent(path, project.LastSave());
    return true;
}

bool CProjectSetDlg::SaveProjectFile()
{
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
    if (!GetCurrentProject())
        return false;
    const QString path = AskSavePath(QStringLiteral("DataFile"), QStringLiteral("Save As"));
    return !path.isEmpty() && WriteProjectTo(path);
}

int CProjectSetDlg::OpenProjectFile(QByteArray image)
{
    CProject* project = GetCurrentProject();
    if (!project || !m_host.StepPagesExist())
        return 0;
    const QString path = AskProjectFileToOpen(this, project->m_szFilePath);
    return path.isEmpty() ? 0 : OpenProjectFile(path, std::move(image));
}

int CProjectSetDlg::OpenProjectFile(const QString& path, QByteArray image)
{
    CProject* project = GetCurrentProject();
    if (!project || !m_host.StepPagesExist())
        return 0;

    // A file whose floors, rows or systems turn out damaged leaves the project empty: keep its
    // bytes to put back. A file that cannot be read at all leaves the project as it is. Kept in
    // memory, not saved: a copy is not a save and must not restart the timed save's interval.
    const QString oldPath = project->m_szFilePath;
    const QByteArray kept = image.isEmpty() ? project->ProjectImage() : std::move(image);
    if (!project->LoadProject(path)) {
        const bool restored = !kept.isEmpty() && project->LoadProjectImage(kept, oldPath);
        project->m_szFilePath = restored ? oldPath : QString();
        project->Notices().Tell(ProjectNotice::Opened);
        ShowProjectValues();
        return 0;
    }

    FillCityList(project->m_szNation, project->m_szLocation);
    m_host.SetDrawDirect(project->m_nSelection == 1 ? 1 : 0);
    SetSelectionMethodEnabled(false);
    SetCalculationMethodEnabled(project->m_nSelection != 1);
    ShowProjectValues();

    project->Notices().Tell(ProjectNotice::Opened);
    TakeBaselineFromFile();
    // The next new project starts from the opened one's site, weather and methods.
    UserSet(kAllDefaults);
    return 1;
}

void CProjectSetDlg::ResetForNewProject()
{
    CProject* project = GetCurrentProject();
    if (!project)
        return;
    // The page's starting figures; the project's own clearing keeps its information and site.
    project->m_szProjectName = QStringLiteral("New Project");
    project->m_szProjectSite.clear();
    project->m_szSurName.clear();
    project->m_szJobTitle.clear();
    project->m_szLabel.clear();
    project->m_szNation = QStringLiteral("China");
    project->m_szLocation = QStringLiteral("GuangZhou");
    project->m_szSummeryDry = QStringLiteral("35");
    project->m_szSummeryWet = QStringLiteral("24");
    project->m_szWinterDry = QStringLiteral("7");
    project->m_szWinterWet = QStringLiteral("6");
    project->m_szPress = QStringLiteral("98503");
    project->m_szVelocity = QStringLiteral("0.7");
    project->m_szLongitude = QStringLiteral("113");
    project->m_szLatitude = QStringLiteral("23");
    project->m_nSelection = 0;
    project->m_nLoadCalculation = 1;
    project->m_nTempDegree = 0;
    SetCalculationMethodEnabled(true);

    const QString current = GetLanguageName();
    const bool read = ReadCatalogueTable(QStringLiteral("_TRANSLATE_DEFAULT_PARAMETER"), [&](CAdoRecordSet& rs) {
        if (FieldText(rs, QStringLiteral("LANGUAGE")) != current)
            return;
        project->m_szProjectName = FieldText(rs, QStringLiteral("ProjectName"));
        project->m_szLocation = FieldText(rs, QStringLiteral("City"));
        project->m_szNation = FieldText(rs, QStringLiteral("Nation"));
    });
    if (read) {
        // The new project's design weather is its city's, not another city's figures: stored
        // defaults lay over it, and keys they lack keep the city's values.
        CITY_PARAMETER city;
        if (m_Meteorology.FindCity(project->m_szNation, project->m_szLocation, city))
            CProjectPageState::TakeCityWeather(city);
        LoadPageDefaults();
    }
    project->RebuildClimate();
    FillCityList(project->m_szNation, project->m_szLocation);
    ShowProjectValues();
}

void CProjectSetDlg::FocusProjectName()
{
    QLineEdit* name = m_edits[IDC_PROJECT_NAME];
    name->setFocus(Qt::OtherFocusReason);
    name->selectAll();
}
