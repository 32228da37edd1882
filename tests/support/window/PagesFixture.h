#pragma once
// The catalogue home of the page tests with a current project.
#include "support/window/CatalogueHome.h"
#include "model/project/Project.h"
#include "shell/pages/PagesHost.h"

class PagesFixture : public CatalogueHome {
public:
    explicit PagesFixture(const QString& language = QStringLiteral("English"))
        : CatalogueHome(language), m_project(std::make_unique<CProject>()) {}
    CProject& Project() { return *m_project; }

private:
    std::unique_ptr<CProject> m_project;
};

// A main window stand-in that records what the pages ask of it.
class RecordingHost : public CPagesHost {
public:
    QStringList calls;
    int subStep = -1;
    int systems = 0;
    void SetProjectSubStep(int step) override { subStep = step; }
    void ShowButtonGroups(int mode) override { calls << QStringLiteral("ShowButtonGroups(%1)").arg(mode); }
    void GoToProjectStep() override { calls << QStringLiteral("GoToProjectStep"); }
    void ShowStartPage() override { calls << QStringLiteral("ShowStartPage"); }
    void HideStartPage() override { calls << QStringLiteral("HideStartPage"); }
    void SaveSettings() override { calls << QStringLiteral("SaveSettings"); }
    void ApplyLanguageCaptions() override { calls << QStringLiteral("ApplyLanguageCaptions"); }
    void StartNewProject() override { calls << QStringLiteral("StartNewProject"); }
    void ProjectOpened() override { calls << QStringLiteral("ProjectOpened"); }
    void RunMenuCommand(int command) override { calls << QStringLiteral("RunMenuCommand(%1)").arg(command); }
    int SystemCount() const override { return systems; }
};
