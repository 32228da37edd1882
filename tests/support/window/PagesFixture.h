#pragma once
// The catalogue home of the page tests with a current project.
#include "support/window/CatalogueHome.h"
#include "model/project/Project.h"
#include "model/project/ProjectNotices.h"
#include "shell/pages/WizardHost.h"

class PagesFixture : public CatalogueHome {
public:
    explicit PagesFixture(const QString& language = QStringLiteral("English"))
        : CatalogueHome(language), m_project(std::make_unique<CProject>()) {}
    CProject& Project() { return *m_project; }

private:
    std::unique_ptr<CProject> m_project;
};

// A main window stand-in that records what the pages ask of it, and what the current project
// (made before it) tells: "Begun" and "Opened".
class RecordingHost : public CWizardHost {
public:
    RecordingHost()
    {
        if (CProject* project = GetCurrentProject())
            m_notices = project->Notices().Listen([this](ProjectNotice notice) {
                if (notice == ProjectNotice::Begun)
                    calls << QStringLiteral("Begun");
                else if (notice == ProjectNotice::Opened)
                    calls << QStringLiteral("Opened");
            });
    }
    QStringList calls;
    int subStep = -1;  // the project step's marked bar button
    void MarkSubStep(Step step, int button) override
    {
        if (step == Step::Project)
            subStep = button;
    }
    void ShowButtonGroups(int mode) override { calls << QStringLiteral("ShowButtonGroups(%1)").arg(mode); }
    bool GoToStep(Step step) override
    {
        calls << QStringLiteral("GoToStep(%1)").arg(int(step));
        return true;
    }
    void ShowStartPage() override { calls << QStringLiteral("ShowStartPage"); }
    void HideStartPage() override { calls << QStringLiteral("HideStartPage"); }
    void SaveSettings() override { calls << QStringLiteral("SaveSettings"); }
    void ApplyLanguageCaptions() override { calls << QStringLiteral("ApplyLanguageCaptions"); }
    void RunMenuCommand(int command) override { calls << QStringLiteral("RunMenuCommand(%1)").arg(command); }
    // The commands served, as the program has them: the catalogue browser's.
    QStringList served{QStringLiteral("Database"), QStringLiteral("Modify database")};
    bool HasCommand(const QString& name) const override { return served.contains(name); }

private:
    CProjectNotices::Subscription m_notices;
};
