#include "controls/ElectricDrawDlg.h"

#include "controls/ElectricDrawEditor.h"
#include "diagram/Container.h"
#include "foundation/FileSystemHelpers.h"
#include "foundation/FileWriteFailure.h"
#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "model/project/Project.h"
#include "model/systems/UnitSystem.h"
#include "piping/PipingSystemCalculation.h"
#include "platform/FileWriteOutcome.h"
#include "shell/pages/PagesHost.h"

#include <QVBoxLayout>

namespace {
constexpr int kPaperWidth = 800;
constexpr int kPaperHeight = 16000;
} // namespace

CElectricDrawDlg::CElectricDrawDlg(CPagesHost& host, QWidget* parent)
    : QWidget(parent), m_pContainer(std::make_unique<CContainer>()), m_pEditor(new CElectricDrawEditor(this))
{
    setObjectName(QStringLiteral("Electrical Drawing"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    m_pEditor->Create(rect(), this, m_pContainer.get());
    box->addWidget(m_pEditor);
    m_pEditor->SetPaperSize(QSize(kPaperWidth, kPaperHeight));
    m_pEditor->SetSystemManagerToggle([&host] { host.ToggleSidePanel(); });
    m_pContainer->SetModified(false);
    GetSystemFocus().AddListener(this);
}

CElectricDrawDlg::~CElectricDrawDlg()
{
    GetSystemFocus().RemoveListener(this);
    // The editor goes before the container it shows.
    delete m_pEditor;
}

void CElectricDrawDlg::OnPageShown()
{
    m_bShown = true;
    m_pEditor->SetCurrentSystem(GetSystemFocus().Current());
}

void CElectricDrawDlg::OnStepShown(Step step)
{
    if (step == Step::Wiring && m_bShown)
        Rebuild();
}

void CElectricDrawDlg::Rebuild()
{
    m_pEditor->SetCurrentSystem(GetSystemFocus().Current());
    m_pEditor->RebuildDrawing();
}

void CElectricDrawDlg::CurrentSystemChanged(CUnitSystem*)
{
    if (m_bShown)
        Rebuild();
}

bool CElectricDrawDlg::CheckStepComplete()
{
    return CheckWiringDrawingsSaved();
}

void CElectricDrawDlg::OnPageHidden()
{
    if (!m_bShown)
        return;
    m_bShown = false;
    // Leaving the page: the system's pictures for the reports, drawn from it as it now stands (a
    // check may have numbered its units since the page drew it), unless they are that already.
    if (CUnitSystem* system = m_pEditor->GetCurrentSystem())
        EnsureWiringPicture(*system);
}

void CElectricDrawDlg::OnLeaveByNext()
{
    m_pEditor->LayoutWiring();
}

bool CheckWiringDrawingsSaved()
{
    bool calculated = true;
    if (CUnitSystem* current = GetSystemFocus().Current())
        // The piping page's own calculation, sizing only pipes without a size; it writes the
        // piping pictures too.
        calculated = CheckSystemPiping(*current);
    const CProject* project = GetCurrentProject();
    if (!project)
        return calculated;
    // An opened project has no pictures yet, and a click on the page writes none: a missing or
    // older one is drawn here.
    CUnitSystem* told = nullptr;
    FileWriteOutcome write;
    if (!EnsureWiringPictures(project->m_arSystem, &told, &write)) {
        const QString text = told->m_szSystemName + Translate(QStringLiteral("system's wiring drawing could not be made"));
        // A write that failed names its file and why; a system without an outdoor unit had none.
        if (write.error != 0)
            ShowWriteFailure(FileNotWrittenText(text, GetWiringPicturePath(*told), write.error));
        else
            ShowMessage(text);
        return false;
    }
    if (told)
        WarnIfNotMadePermanent(GetWiringPicturePath(*told), write);
    return calculated;
}
