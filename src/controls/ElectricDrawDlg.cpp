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

#include <QFileInfo>
#include <QVBoxLayout>

namespace {
constexpr int kPaperWidth = 800;
constexpr int kPaperHeight = 16000;

// The systems' wiring pictures drawn where missing or not those of their drawings as they now
// stand; false after the message naming the first system whose wiring drawing could not be made.
// Pictures written but not made permanent are told once, the first with how many more.
bool SaveWiringPictures(const QList<CUnitSystem*>& systems)
{
    QList<WiringPictureWrite> told;
    const CWriteMessagesOnce writeMessages;
    if (!EnsureWiringPictures(systems, &told)) {
        const WiringPictureWrite& failed = told.first();
        const QString text =
            failed.system->m_szSystemName + Translate(QStringLiteral("system's wiring drawing could not be made"));
        // A write that failed names its file and why; a system without an outdoor unit had none.
        if (failed.write.error != 0)
            ShowWriteFailure(FileNotWrittenText(text, failed.write.FileOr(GetWiringPicturePath(*failed.system)),
                                                failed.write.error));
        else
            ShowMessage(text);
        return false;
    }
    for (const WiringPictureWrite& written : std::as_const(told))
        WarnIfNotMadePermanent(written.write.FileOr(GetWiringPicturePath(*written.system)), written.write);
    return true;
}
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

void CElectricDrawDlg::OnUnitsChanged()
{
    // The cables are labelled in the length units: the drawing shown and the pictures the reports
    // show take the new label; a system without pictures gets them when they are needed.
    if (m_bShown)
        Rebuild();
    QList<CUnitSystem*> pictured;
    if (const CProject* project = GetCurrentProject())
        for (CUnitSystem* system : project->m_arSystem)
            if (QFileInfo::exists(GetWiringPicturePath(*system)))
                pictured.append(system);
    SaveWiringPictures(pictured);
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
    return SaveWiringPictures(project->m_arSystem) && calculated;
}
