/*
 * Keeps a list of the project's systems in step with the shared system focus and runs commands and
 * calculations on them. Each list item holds its system's address, and SystemOfItem checks that
 * address against the project before handing the system out. The menu commands start from the
 * selected system, while the readouts and the Calculate button follow the focus's current one, and
 * the two can differ. A change of current system comes back through the listener methods, which
 * move the highlight and rewrite the readouts. Project notices other than Closed rebuild the list.
 */
#include "selection/SystemMangerDlg.h"

#include "foundation/FileWriteFailure.h"
#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "model/project/Project.h"
#include "model/systems/ProjectSystemList.h"
#include "model/systems/UnitSystem.h"
#include "selection/SystemNameDlg.h"
#include "selection/core/SystemCalculation.h"
#include "selection/core/SystemCommands.h"
#include "selection/core/SystemReadouts.h"
#include "shell/pages/PagesHost.h"
#include "shell/widgets/Colours.h"
#include "shell/widgets/InputNameDlg.h"
#include "shell/widgets/ReportCtrl.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>

#include <algorithm>
#include <optional>
#include <QVBoxLayout>

namespace {
const QColor kNotCalculated(255, 0, 0);
constexpr int kListColumnWidth = 170;

// The key is the untranslated caption; it goes through Translate each time the menu is built, so
// the menu follows the language in use.
struct MenuItem {
    int command;
    const char* key;
};
// In menu order; the short menu has the last three.
const MenuItem kMenuItems[] = {
    {CSystemMangerDlg::ID_NEW_SYSTEM, "New System"},    {CSystemMangerDlg::ID_DEL_SYSTEM, "Del System"},
    {CSystemMangerDlg::ID_RENAME, "ReName"},            {CSystemMangerDlg::ID_COPY_SYSTEM, "Copy System"},
    {CSystemMangerDlg::ID_PASTE_SYSTEM, "Paste System"}, {CSystemMangerDlg::ID_CALCULATE_ALL, "Calculate All"},
};

// New and deleted systems undo what the controller, wiring and result steps built.
const QList<Step> kStepsAfterPiping = {Step::Controllers, Step::Wiring, Step::Result};

// Looks the address up in the project's list without reading the system behind it, so it also
// answers for a pointer whose system has been deleted meanwhile. Null, or no open project, gives
// false. The cast is there because the list holds non-const pointers.
bool InProject(const CUnitSystem* system)
{
    const CProject* project = GetCurrentProject();
    return system && project && project->m_arSystem.contains(const_cast<CUnitSystem*>(system));
}
} // namespace

CSystemMangerDlg::CSystemMangerDlg(CPagesHost& host, QWidget* parent)
    : QWidget(parent), m_host(host), m_pTitle(new QLabel(this)), m_pList(new CReportCtrl(this)),
      m_pQuantity(new QLabel(this)), m_pRatio(new QLabel(this)), m_pCalculate(new QPushButton(this)),
      m_pMore(new QPushButton(this)), m_pButtonRow(new QHBoxLayout)
{
    setObjectName(QStringLiteral("System Manager"));
    // It stands on the window's dark left column: a light panel keeps its texts readable.
    QPalette light = palette();
    light.setColor(QPalette::Window, kDialogBackground);
    setPalette(light);
    // Without this a child widget does not paint its palette's window colour, and the dark column
    // would show through.
    setAutoFillBackground(true);
    m_pTitle->setObjectName(QStringLiteral("title"));
    m_pList->setObjectName(QStringLiteral("1036"));
    m_pQuantity->setObjectName(QStringLiteral("1130"));
    m_pRatio->setObjectName(QStringLiteral("1008"));
    m_pCalculate->setObjectName(QStringLiteral("1114"));
    m_pMore->setObjectName(QStringLiteral("1115"));
    for (QLabel* label : {m_pTitle, m_pQuantity, m_pRatio}) {
        // Plain text keeps a caption or readout with markup characters from being read as rich
        // text.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    QFont bold = m_pTitle->font();
    bold.setBold(true);
    m_pTitle->setFont(bold);
    m_pList->InsertColumn(0, QString(), kListColumnWidth);
    // The list emits customContextMenuRequested only under this policy, and OnListContextMenu
    // depends on that signal.
    m_pList->setContextMenuPolicy(Qt::CustomContextMenu);

    m_pButtonRow->setContentsMargins(0, 0, 0, 0);
    m_pButtonRow->addWidget(m_pCalculate, 1);
    m_pButtonRow->addWidget(m_pMore, 1);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(4, 4, 4, 8);
    box->setSpacing(2);
    box->addWidget(m_pTitle);
    // The stretch gives the list the height the labels and buttons leave over.
    box->addWidget(m_pList, 1);
    box->addWidget(m_pQuantity);
    box->addWidget(m_pRatio);
    box->addLayout(m_pButtonRow);

    connect(m_pList, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { OnSystemDoubleClicked(m_pList->indexOfTopLevelItem(item)); });
    connect(m_pList, &QWidget::customContextMenuRequested, this, &CSystemMangerDlg::OnListContextMenu);
    connect(m_pCalculate, &QPushButton::clicked, this, &CSystemMangerDlg::OnCalculation);
    connect(m_pMore, &QPushButton::clicked, this, &CSystemMangerDlg::OnMore);
    // The focus now holds a pointer to this panel, which the destructor takes back.
    GetSystemFocus().AddListener(this);
    // The list shows the project's systems whatever replaced them, a failed open's kept project
    // included, even while the panel is hidden.
    if (CProject* project = GetCurrentProject())
        m_projectNotices = project->Notices().Listen([this](ProjectNotice notice) {
            if (notice != ProjectNotice::Closed)
                RefreshSystemList();
        });
    // Comes after the layout is installed, because ArrangeButtons reads the margins through
    // layout().
    ApplyLanguageCaptions();
    RefreshSystemList();
}

CSystemMangerDlg::~CSystemMangerDlg()
{
    GetSystemFocus().RemoveListener(this);
}

// The parent for message boxes and dialogs: the main window where the host has one, else the panel
// itself. The cast is needed because the method is const.
QWidget* CSystemMangerDlg::Owner() const
{
    return m_host.MainWindow() ? m_host.MainWindow() : const_cast<CSystemMangerDlg*>(this);
}

void CSystemMangerDlg::ApplyLanguageCaptions()
{
    m_pTitle->setText(Translate(QStringLiteral("System Manager")));
    m_pList->setHeaderLabels({Translate(QStringLiteral("Group"))});
    m_pList->FitColumnsToView();
    m_pCalculate->setText(Translate(QStringLiteral("Calculate")));
    m_pMore->setText(Translate(QStringLiteral("More")));
    ArrangeButtons();
    UpdateSystemReadouts();
}

void CSystemMangerDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ArrangeButtons();
}

// Compares the buttons' preferred widths with the width inside the margins. In a panel 178 wide
// the room is 178 - 4 - 4 = 170; buttons of 80 and 90 with a spacing of 6 need 176, so they are
// stacked. It runs again on a resize and on new captions, as either can change the outcome. A
// negative spacing counts as 0.
void CSystemMangerDlg::ArrangeButtons()
{
    const QMargins margins = layout()->contentsMargins();
    const int room = width() - margins.left() - margins.right();
    const int needed = m_pCalculate->sizeHint().width() + m_pMore->sizeHint().width()
                       + std::max(0, m_pButtonRow->spacing());
    m_pButtonRow->setDirection(needed <= room ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

// The order matters: RefreshSystemList brings back the item that was selected before, and
// SelectCurrentSystem then moves the highlight to the current system.
void CSystemMangerDlg::OnPageShown()
{
    ApplyLanguageCaptions();
    RefreshSystemList();
    SelectCurrentSystem();
}

void CSystemMangerDlg::OnStepShown(Step step)
{
    // Kept before it is overwritten, so that showing the wiring step again while already there
    // does not start another calculation of every system.
    const Step before = m_nStep;
    m_nStep = step;
    const bool piping = step == Step::PipingDrawing;
    m_pQuantity->setVisible(piping);
    m_pRatio->setVisible(piping);
    if (step == Step::Wiring && before != Step::Wiring)
        CalculateAll();
    SelectCurrentSystem();
}

// ---------------------------------------------------------------- list and readouts
// The readouts follow the current system; a calculation that passes words them itself (through
// the piping page), so the manager's own calculations leave them to it.

void CSystemMangerDlg::RefreshSystemList()
{
    // Read before the items go, since the selection goes with them. It is found again by address,
    // so a renamed or moved system stays selected; one that left the project comes back as null
    // and nothing is selected.
    CUnitSystem* selected = GetSelectedSystem();
    m_pList->DeleteAllItems();
    if (const CProject* project = GetCurrentProject())
        for (CUnitSystem* system : project->m_arSystem) {
            const int index = m_pList->AppendItem({system->m_szSystemName});
            // Has to be set before MarkItem, which finds the system through this data.
            m_pList->topLevelItem(index)->setData(0, Qt::UserRole, QVariant::fromValue<void*>(system));
            MarkItem(index);
        }
    m_pList->FitColumnsToView();
    if (const int index = IndexOfSystem(selected); index >= 0)
        m_pList->SelectItem(index);
}

void CSystemMangerDlg::SelectCurrentSystem()
{
    const int index = IndexOfSystem(GetSystemFocus().Current());
    if (index >= 0)
        m_pList->SelectItem(index);
    else
        m_pList->clearSelection();
}

// An index of -1 finds no system and changes nothing, so CalculatedChanged can pass on a system
// that is not in the list.
void CSystemMangerDlg::MarkItem(int index)
{
    const CUnitSystem* system = SystemOfItem(index);
    if (!system)
        return;
    const QColor text = system->IsCalculated() ? QColor(Qt::black) : kNotCalculated;
    // The background is read and passed back unchanged because the call takes both colours.
    m_pList->SetItemColors(index, 0, text, m_pList->GetItemBkColor(index, 0));
}

CUnitSystem* CSystemMangerDlg::SystemOfItem(int index) const
{
    // topLevelItem gives null for an index out of range, -1 included, so callers may pass the
    // result of a failed search or an empty selection.
    const QTreeWidgetItem* item = m_pList->topLevelItem(index);
    auto* system = item ? static_cast<CUnitSystem*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
    return InProject(system) ? system : nullptr;
}

// Compares addresses and does not look into the system. Null, or a system without an item, gives
// -1.
int CSystemMangerDlg::IndexOfSystem(const CUnitSystem* system) const
{
    for (int i = 0; system && i < m_pList->GetItemCount(); ++i)
        if (m_pList->topLevelItem(i)->data(0, Qt::UserRole).value<void*>() == system)
            return i;
    return -1;
}

CUnitSystem* CSystemMangerDlg::GetSelectedSystem() const
{
    return SystemOfItem(m_pList->GetFirstSelectedItem());
}

void CSystemMangerDlg::UpdateSystemReadouts()
{
    CUnitSystem* system = GetSystemFocus().Current();
    // Also covers a current system of null: both labels are emptied instead of keeping the last
    // system's figures.
    if (!InProject(system)) {
        m_pQuantity->clear();
        m_pRatio->clear();
        return;
    }
    m_pQuantity->setText(IndoorQuantityLine(system->CountIndoorUnits(), system->m_OutUnit.GetMaxIndoorUnitCount()));
    m_pRatio->setText(CombinationRatioLine(system->GetCombinationRatio(), RatioLineForm::Command));
}

void CSystemMangerDlg::ShowSystemReadouts(const QString& quantity, const QString& ratio)
{
    m_pQuantity->setText(quantity);
    m_pRatio->setText(ratio);
}

void CSystemMangerDlg::CurrentSystemChanged(CUnitSystem*)
{
    // The argument is left unused; both calls read the current system from the focus.
    SelectCurrentSystem();
    UpdateSystemReadouts();
}

void CSystemMangerDlg::SystemDeleting(CUnitSystem* system)
{
    const int index = IndexOfSystem(system);
    // takeTopLevelItem hands the item over to the caller, so it is deleted here. From then on no
    // list item holds the address of the system being deleted.
    if (index >= 0)
        delete m_pList->takeTopLevelItem(index);
}

void CSystemMangerDlg::CalculatedChanged(CUnitSystem* system)
{
    MarkItem(IndexOfSystem(system));
}

// ---------------------------------------------------------------- the menu

QList<int> CSystemMangerDlg::MenuCommands() const
{
    const CUnitSystem* copied = GetSystemFocus().Copied();
    const CUnitSystem* selected = GetSelectedSystem();
    // Draw mode 1 gives the full menu. In another mode with nothing copied, just Copy System and
    // Calculate All remain.
    const bool full = m_host.GetDrawDirect() == 1;
    QList<int> commands;
    for (const MenuItem& item : kMenuItems) {
        if (!full && (item.command == ID_NEW_SYSTEM || item.command == ID_DEL_SYSTEM || item.command == ID_RENAME))
            continue;
        if (item.command == ID_PASTE_SYSTEM && (!copied || !selected || copied == selected))
            continue;
        commands.append(item.command);
    }
    return commands;
}

void CSystemMangerDlg::OnListContextMenu(const QPoint& position)
{
    QMenu menu(this);
    menu.setTitle(QStringLiteral("SYSTEM MANAGER"));
    const QList<int> commands = MenuCommands();
    // Walks the table rather than the command list because the captions are there; the action's
    // data carries the command id to RunCommand.
    for (const MenuItem& item : kMenuItems)
        if (commands.contains(item.command))
            menu.addAction(Translate(QString::fromLatin1(item.key)))->setData(item.command);
    // The position arrives in viewport coordinates, below the header. exec gives null when the
    // menu is closed without a choice.
    if (const QAction* chosen = menu.exec(m_pList->viewport()->mapToGlobal(position)))
        RunCommand(chosen->data().toInt());
}

void CSystemMangerDlg::RunCommand(int command)
{
    switch (command) {
    case ID_NEW_SYSTEM: OnNewSystem(); break;
    case ID_DEL_SYSTEM: OnDeleteSystem(); break;
    case ID_RENAME: OnRenameSystem(); break;
    case ID_COPY_SYSTEM: OnCopySystem(); break;
    case ID_PASTE_SYSTEM: OnPasteSystem(); break;
    case ID_CALCULATE_ALL: CalculateAll(); break;
    default: break;
    }
}

// ---------------------------------------------------------------- the commands

void CSystemMangerDlg::OnSystemDoubleClicked(int index)
{
    CUnitSystem* system = SystemOfItem(index);
    CSystemFocus& focus = GetSystemFocus();
    if (!system || system == focus.Current())
        return;
    focus.MakeCurrent(system);
    // The double-clicked system also becomes the source for Paste System, so selecting another one
    // is enough to paste it there.
    focus.SetCopied(system);
    // A system chosen to be drawn has nothing to calculate yet, and its choice is no reason to
    // tell the user to finish it.
    if (system->m_arEquipment.size() > 1)
        Calculate(*system);
}

void CSystemMangerDlg::OnNewSystem()
{
    // Null stands for a cancelled dialog as well as a refused name; neither touches the list or
    // the reached steps.
    if (!AskNewSystem(Owner()))
        return;
    RefreshSystemList();
    m_host.ClearReachedSteps(kStepsAfterPiping);
}

void CSystemMangerDlg::OnDeleteSystem()
{
    CUnitSystem* system = GetSelectedSystem();
    if (!system || !AskOkCancel(Owner(), Translate(QStringLiteral("Warning")), Translate(QStringLiteral("Delete, Confirm?"))))
        return;
    // The editors let go of the current system's drawing before any system goes.
    CSystemFocus& focus = GetSystemFocus();
    focus.MakeCurrent(nullptr);
    DeleteSystemOfProject(system, m_host.GetDrawDirect() == 1);
    RefreshSystemList();
    // The first system left takes over as the current one, to replace the null set above.
    if (CUnitSystem* first = SystemOfItem(0)) {
        focus.MakeCurrent(first);
        m_host.ClearReachedSteps(kStepsAfterPiping);
    }
}

void CSystemMangerDlg::OnRenameSystem()
{
    CUnitSystem* system = GetSelectedSystem();
    if (!system)
        return;
    CInputNameDlg dialog(system->m_szSystemName, Owner());
    // RenameSystem can refuse the name, and then the item keeps its text.
    if (dialog.exec() != QDialog::Accepted || !RenameSystem(*system, dialog.m_szName))
        return;
    // Takes the text from the system rather than from the dialog, so the list shows the name that
    // was stored.
    m_pList->SetItemText(IndexOfSystem(system), 0, system->m_szSystemName);
}

void CSystemMangerDlg::OnCopySystem()
{
    // The system itself is remembered, not a snapshot: what is changed in it before the paste is
    // pasted too.
    GetSystemFocus().SetCopied(GetSelectedSystem());
}

void CSystemMangerDlg::OnPasteSystem()
{
    const CUnitSystem* copied = GetSystemFocus().Copied();
    CUnitSystem* target = GetSelectedSystem();
    // The menu already hides Paste in these cases, but the method is public and the copied system
    // may have left the project since.
    if (!InProject(copied) || !target || copied == target)
        return;
    // The paste cannot be undone: units the target has go only with the user's say.
    if (SystemHasUnits(*target)
        && !AskOkCancel(this, Translate(QStringLiteral("Paste System")),
                        Translate(QStringLiteral("The units of system %1 will be replaced by those of system %2. Continue?"))
                            .arg(target->m_szSystemName, copied->m_szSystemName)))
        return;
    if (PasteSystem(*copied, *target, m_host.GetDrawDirect() == 1))
        UpdateSystemReadouts();
}

bool CSystemMangerDlg::Calculate(CUnitSystem& system)
{
    system.SetCalculated(GetSystemCalculation().CalculateSystem(system));
    return system.IsCalculated();
}

// Collects the systems first and then works through the pointers. Events and calculations in
// between can delete a system, so each pointer is checked with InProject again before it is used.
void CSystemMangerDlg::CalculateAll()
{
    QList<CUnitSystem*> systems;
    // One unchanged since it passed would come out the same: it is not even made current.
    for (int i = 0; i < m_pList->GetItemCount(); ++i)
        if (CUnitSystem* system = SystemOfItem(i); system && !GetSystemCalculation().IsCalculatedAsItStands(*system))
            systems.append(system);
    const QString title = Translate(QStringLiteral("Calculating"));
    QProgressDialog progress(title, Translate(QStringLiteral("Cancel")), 0, int(systems.size()), Owner());
    progress.setWindowTitle(title);
    progress.setWindowModality(Qt::ApplicationModal);
    // Shows the progress at once instead of after Qt's default delay.
    progress.setMinimumDuration(0);
    progress.setAutoClose(true);
    CSystemFocus& focus = GetSystemFocus();
    // The drawings show afterwards the system the list highlights, else the one they showed.
    CUnitSystem* shown = GetSelectedSystem();
    if (!shown)
        shown = focus.Current();
    // Each system is calculated twice and writes its pictures: files not written, or not made
    // permanent, are told once for all systems, when they are.
    std::optional<CWriteMessagesOnce> writeMessages(std::in_place);
    for (int i = 0; i < systems.size(); ++i) {
        CUnitSystem* system = systems[i];
        // Cancel stops before the next system; a system the calculation deleted is passed over.
        if (progress.wasCanceled())
            break;
        if (!InProject(system))
            continue;
        progress.setLabelText(title + QStringLiteral(": ") + system->m_szSystemName);
        // The value is the number of systems already passed: with three systems it runs 0, 1, 2,
        // and the call after the loop sets 3.
        progress.setValue(i);
        // Lets a click on Cancel and the new label through before the long calculation; both
        // checks are repeated afterwards because these events may have changed their answers.
        QCoreApplication::processEvents();
        if (progress.wasCanceled())
            break;
        if (!InProject(system))
            continue;
        // The readouts describe the current system, so each system has to be current while it is
        // calculated.
        focus.MakeCurrent(system);
        // The second pass sizes the pipes from the first one's flows.
        GetSystemCalculation().CalculateSystem(*system);
        // The first pass's result is dropped; the calculated flag comes from this second pass
        // alone.
        if (InProject(system))
            Calculate(*system);
    }
    // Ends the collector here rather than at the end of the function, so it no longer covers the
    // switch back to the shown system.
    writeMessages.reset();
    // Also reached after Cancel; the maximum lets the dialog reset and close.
    progress.setValue(int(systems.size()));
    if (InProject(shown))
        focus.MakeCurrent(shown);
}

void CSystemMangerDlg::OnCalculation()
{
    // Takes the current system, not the highlighted one. The sub-step is marked whether or not the
    // calculation passes.
    CUnitSystem* system = GetSystemFocus().Current();
    if (!InProject(system))
        return;
    Calculate(*system);
    m_host.MarkSubStep(Step::PipingDrawing, 1);
}

void CSystemMangerDlg::OnMore()
{
    // The button stays visible at the wiring step, where a click does nothing.
    if (m_nStep != Step::PipingDrawing)
        return;
    // The results open 8 pixels to the right of the list, level with its top, in global
    // coordinates.
    const QPoint corner = m_pList->mapToGlobal(QPoint(m_pList->width() + 8, 0));
    GetSystemCalculation().ToggleResultWindow(corner.x(), corner.y());
}
