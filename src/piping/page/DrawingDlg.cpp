#include "piping/page/DrawingDlg.h"

#include "foundation/FileWriteFailure.h"
#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "model/project/Project.h"
#include "model/project/RowData.h"
#include "model/systems/DrawDirectMode.h"
#include "model/systems/UnitSystem.h"
#include "model/units/ModelRow.h"
#include "piping/DrawEquipmentEditor.h"
#include "piping/page/DrawShowDialog.h"
#include "piping/page/PaletteGeometry.h"
#include "piping/PipingSystemCalculation.h"
#include "piping/page/SelectPicsListDlg.h"
#include "piping/core/CapacityTable.h"
#include "selection/SystemNameDlg.h"
#include "selection/core/SystemCalculation.h"
#include "shell/pages/PagesHost.h"
#include "shell/pictures/ResourceBundle.h"
#include "shell/widgets/ScreenPlacement.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>

#include <optional>

namespace {
CDrawingDlg* g_pDrawingPage = nullptr;

constexpr int kStripHeight = 60;
constexpr qint64 kProgressIntervalMs = 100;
// A calculation shorter than this shows no progress window: it would close before it was read.
constexpr int kProgressDelayMs = 250;
constexpr int kEditorTop = 62;
// Room for the panels beside the drawing: the longest product names of the outdoor unit's panel
// stand whole in its drop-down list at 1024 x 768.
constexpr int kPanelWidth = 300;
const QColor kPressedFrame(249, 177, 25);

bool InProject(const CUnitSystem* system)
{
    const CProject* project = GetCurrentProject();
    return system && project && project->m_arSystem.contains(const_cast<CUnitSystem*>(system));
}

// What the system manager's buttons run: the page's own calculation.
class CDrawingCalculation : public CSystemCalculation {
public:
    explicit CDrawingCalculation(CDrawingDlg& page) : m_Page(page) {}
    bool CalculateSystem(CUnitSystem& system) override { return m_Page.CalculateSystem(system, true); }
    bool IsCalculatedAsItStands(const CUnitSystem& system) const override
    {
        return HasCurrentPipingVerdict(system, PipingRun::SizingEveryPipe);
    }
    void ToggleResultWindow(int left, int top) override { m_Page.ToggleResultWindow(QPoint(left, top)); }

private:
    CDrawingDlg& m_Page;
};
} // namespace

CDrawingDlg* GetDrawingPage()
{
    return g_pDrawingPage;
}

CDrawingDlg::CDrawingDlg(CPagesHost& host, QWidget* parent)
    : QWidget(parent), m_host(host), m_pStrip(new QWidget(this)), m_pZoom(new QSlider(Qt::Horizontal, this)),
      m_pPopupButton(new QToolButton(this)), m_pBackButton(new QToolButton(this)),
      m_pEditor(new CDrawEquipmentEditor), m_pPanelArea(new QScrollArea(this)), m_pPanels(new CPropertyPanels)
{
    g_pDrawingPage = this;
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    m_pStrip->setObjectName(QStringLiteral("PaletteStrip"));
    m_pPopupButton->setObjectName(QStringLiteral("1039"));
    m_pBackButton->setObjectName(QStringLiteral("1038"));
    m_pZoom->setObjectName(QStringLiteral("1160"));

    m_pZoom->setRange(30, 170);
    m_pZoom->setValue(100);
    connect(m_pZoom, &QSlider::sliderReleased, this, &CDrawingDlg::ApplyZoom);
    // Keys and clicks on the groove move it without a release.
    connect(m_pZoom, &QSlider::valueChanged, this, [this] {
        if (!m_pZoom->isSliderDown())
            ApplyZoom();
    });
    m_pPopupButton->setIcon(LoadResourceIcon(QStringLiteral("IDB_BITMAP_DOWN2")));
    m_pBackButton->setIcon(LoadResourceIcon(QStringLiteral("IDB_BITMAP_DOWN1")));
    // The buttons are 20 x 20: a smaller arrow than the toolbar's.
    for (QToolButton* button : {m_pPopupButton, m_pBackButton})
        button->setIconSize(QSize(12, 12));
    m_pBackButton->hide();
    connect(m_pPopupButton, &QToolButton::clicked, this, &CDrawingDlg::TogglePopupPalette);
    connect(m_pBackButton, &QToolButton::clicked, this, &CDrawingDlg::ScrollBack);

    m_pEditor->Create(QRect(0, kEditorTop, 400, 300), this, nullptr);
    m_pEditor->SetPageLink(this);
    m_pPanels->SetHost(this);
    m_pPanelArea->setWidget(m_pPanels);
    m_pPanelArea->setWidgetResizable(true);
    m_pPanelArea->setFrameShape(QFrame::NoFrame);

    m_pCalculation = std::make_unique<CDrawingCalculation>(*this);
    m_pReplacedCalculation = SetSystemCalculation(m_pCalculation.get());
    GetSystemFocus().AddListener(this);
    ApplyLanguageCaptions();
}

CDrawingDlg::~CDrawingDlg()
{
    GetSystemFocus().RemoveListener(this);
    SetSystemCalculation(m_pReplacedCalculation);
    m_pEditor->SetPageLink(nullptr);
    m_pPanels->SetHost(nullptr);
    if (g_pDrawingPage == this)
        g_pDrawingPage = nullptr;
}

CUnitSystem* CDrawingDlg::CurrentSystem() const
{
    CUnitSystem* system = m_pEditor->GetCurrentSystem();
    return InProject(system) ? system : nullptr;
}

// ---------------------------------------------------------------- step machine

void CDrawingDlg::ApplyLanguageCaptions()
{
    m_pPopupButton->setToolTip(Translate(QStringLiteral("All indoor units")));
    m_pBackButton->setToolTip(Translate(QStringLiteral("Back")));
    m_pZoom->setToolTip(Translate(QStringLiteral("Zoom")));
    if (m_pResult)
        m_pResult->SyncUnitChoice();
    m_pPanels->RetranslateUi();
    // The pictures' tips and room labels.
    BuildPalette();
}

void CDrawingDlg::OnUnitsChanged()
{
    if (m_pResult)
        m_pResult->SyncUnitChoice();
    RecalculateInProjectUnits();
}

void CDrawingDlg::RecalculateInProjectUnits()
{
    HidePopupPalette();
    const CProject* project = GetCurrentProject();
    // A calculated system whose verdict no longer holds was calculated in other units: its lines
    // and pictures would mix them with the rest of the documents. So was one that passed but lost
    // its verdict to pictures that could not be written. One never calculated stays so.
    QList<CUnitSystem*> systems;
    if (project)
        for (CUnitSystem* system : project->m_arSystem)
            if ((system->IsCalculated() || PassedButForItsPictures(*system)) && !HasCurrentPipingVerdict(*system))
                systems.append(system);
    CUnitSystem* shown = CurrentSystem();
    CUnitSystem* focused = GetSystemFocus().Current();
    if (!systems.isEmpty()) {
        // Shown only when the work lasts; a unit change is not stopped half-way.
        const QString title = Translate(QStringLiteral("Calculating"));
        QProgressDialog progress(title, QString(), 0, int(systems.size()), this);
        progress.setWindowTitle(title);
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setMinimumDuration(kProgressDelayMs);
        progress.setValue(0);
        const CModelRowCache catalogueRows;
        const CCapacityTableCache capacityTables;
        // A picture that cannot be written is told by the batch, and its system loses its verdict.
        CPipingPictureBatch pictures;
        m_pPanels->Clear();
        m_bChoosing = true;
        for (int i = 0; i < systems.size(); ++i) {
            // Whatever a message let run may have deleted it.
            if (!InProject(systems[i]))
                continue;
            progress.setLabelText(title + QStringLiteral(": ") + systems[i]->m_szSystemName);
            progress.setValue(i);
            // The sizes are kept: only the figures' units change.
            CalculateSystemPiping(*systems[i], false);
            pictures.Write(false);
        }
        pictures.Write(true);
        // The page and the other steps go on showing the systems they showed.
        GetSystemFocus().MakeCurrent(InProject(focused) ? focused : nullptr);
        m_bChoosing = false;
        if (InProject(shown))
            m_pEditor->SetCurrentSystem(shown);
    }
    if (!m_bShown)
        return;
    // The drawing's lengths and sizes in the new units, whether or not its system was calculated.
    if (CUnitSystem* system = CurrentSystem()) {
        m_pEditor->LayoutSystem();
        ShowResultLines(*system);
    }
    BuildPalette();
    m_pPanels->Refresh();
}

void CDrawingDlg::OnPageShown()
{
    m_bShown = true;
    CUnitSystem* system = GetSystemFocus().Current();
    if (!InProject(system))
        system = nullptr;
    if (!system)
        system = SystemToDraw();
    ShowSystem(system);
    ResultWindow().hide();
    SetActiveStep(0);
}

void CDrawingDlg::OnSubStepButton(int button)
{
    HidePopupPalette();
    if (button == 1) {
        if (CUnitSystem* system = CurrentSystem())
            CalculateSystem(*system, true);
        else
            SetActiveStep(1);
    } else if (button == 2) {
        m_pEditor->OnPrint();
    }
}

void CDrawingDlg::OnPageHidden()
{
    m_bShown = false;
    if (m_pResult)
        m_pResult->hide();
    HidePopupPalette();
}

CUnitSystem* CDrawingDlg::SystemToDraw()
{
    const CProject* project = GetCurrentProject();
    if (!project)
        return nullptr;
    if (!project->m_arSystem.isEmpty())
        return project->m_arSystem.first();
    // Only a drawing made directly starts a system of its own.
    if (!IsDrawDirectMode())
        return nullptr;
    CUnitSystem* system = AskNewSystem(window());
    if (system)
        m_host.ClearReachedSteps({Step::Controllers, Step::Wiring, Step::Result});
    return system;
}

void CDrawingDlg::ShowSystem(CUnitSystem* system)
{
    m_pPanels->Clear();
    if (system) {
        m_bChoosing = true;
        GetSystemFocus().MakeCurrent(system);
        m_bChoosing = false;
        m_pEditor->SetCurrentSystem(system);
    } else {
        m_pEditor->ResetDrawing();
    }
    m_nPaletteOffset = 0;
    BuildPalette();
}

void CDrawingDlg::CurrentSystemChanged(CUnitSystem* system)
{
    // A hidden page leaves the systems alone: showing one gives it an outdoor node.
    if (m_bChoosing || !m_bShown || system == m_pEditor->GetCurrentSystem())
        return;
    ShowSystem(InProject(system) ? system : nullptr);
    if (m_pResult)
        m_pResult->ClearCalculationResult();
}

void CDrawingDlg::SystemDeleting(CUnitSystem* system)
{
    if (system == m_pEditor->GetCurrentSystem()) {
        m_pPanels->Clear();
        m_pEditor->ForgetSystem(system);
        BuildPalette();
    }
}

// ---------------------------------------------------------------- calculation

bool CDrawingDlg::CalculateSystem(CUnitSystem& system, bool sizePipes)
{
    m_bChoosing = true;
    const bool passed = CalculateSystemPiping(system, sizePipes);
    m_bChoosing = false;
    BuildPalette();
    m_pPanels->Refresh();
    return passed;
}

int CDrawingDlg::CalculateAllSystems()
{
    HidePopupPalette();
    const CProject* project = GetCurrentProject();
    // A system unchanged since it passed keeps its verdict: only the others run.
    QList<CUnitSystem*> systems;
    QHash<const CUnitSystem*, bool> passed;
    // Systems whose pictures could not be written: said with the file and its cause already.
    QSet<const CUnitSystem*> unwritten;
    if (project)
        for (CUnitSystem* system : project->m_arSystem) {
            if (HasCurrentPipingVerdict(*system))
                passed.insert(system, true);
            else
                systems.append(system);
        }
    const QString title = Translate(QStringLiteral("Calculating"));
    QProgressDialog progress(title, QString(), 0, int(systems.size()), this);
    progress.setWindowTitle(title);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    // This run's verdict of each system: a picture left by an earlier run proves nothing. The
    // pictures are written side by side, a few systems at a time, and the units' catalogue rows
    // and capacity tables are read once for all systems.
    const CModelRowCache catalogueRows;
    const CCapacityTableCache capacityTables;
    // Pictures not written, or not made permanent, are told once for all systems, when they are.
    std::optional<CWriteMessagesOnce> writeMessages(std::in_place);
    CPipingPictureBatch pictures;
    const auto writePictures = [&](bool all) {
        const UnwrittenPictures failed = pictures.Write(all);
        for (CUnitSystem* system : failed.systems)
            passed.insert(system, false);
        for (CUnitSystem* system : failed.told)
            unwritten.insert(system);
    };
    // The progress is shown a few times a second rather than at each of hundreds of systems.
    QElapsedTimer sinceShown;
    for (int i = 0; i < systems.size(); ++i) {
        CUnitSystem* system = systems[i];
        if (!InProject(system))
            continue;
        if (!sinceShown.isValid() || sinceShown.elapsed() >= kProgressIntervalMs) {
            progress.setLabelText(title + QStringLiteral(": ") + system->m_szSystemName);
            if (!progress.isVisible())
                progress.show();
            progress.setValue(i);
            QCoreApplication::processEvents();
            sinceShown.start();
            // Whatever ran meanwhile may have deleted it.
            if (!InProject(system))
                continue;
        }
        m_pPanels->Clear();
        m_bChoosing = true;
        const int writeFailures = WriteFailuresShown();
        const bool systemPassed = CalculateSystemPiping(*system, false);
        m_bChoosing = false;
        passed.insert(system, systemPassed);
        if (WriteFailuresShown() != writeFailures)
            unwritten.insert(system);
        writePictures(false);
        BuildPalette();
    }
    writePictures(true);
    writeMessages.reset();
    progress.setValue(int(systems.size()));
    progress.close();

    // A failure of the last system has said why itself; an earlier one is named below.
    const QList<CUnitSystem*> all = project ? GetCurrentProject()->m_arSystem : QList<CUnitSystem*>();
    if (!all.isEmpty() && !passed.value(all.last(), true))
        return 0;
    // Systems that kept their verdicts were not shown: the drawing shows the last one, as after a run.
    if (!CurrentSystem() && !all.isEmpty() && systems.isEmpty())
        m_pEditor->SetCurrentSystem(all.last());
    if (!CurrentSystem()) {
        ShowMessage(Translate(QStringLiteral("Current system is blank")));
        return 0;
    }
    for (const CUnitSystem* system : std::as_const(GetCurrentProject()->m_arSystem)) {
        if (project->m_nSelection == 0 && system->CountIndoorUnits() != system->m_RowList.size()) {
            ShowMessage(Translate(QStringLiteral("IU haven't been collocated fully")));
            return 0;
        }
        if (!passed.value(system, false)) {
            if (!unwritten.contains(system))
                ShowMessage(system->m_szSystemName + Translate(QStringLiteral("system haven't finished piping drawing")));
            return 0;
        }
    }
    return 1;
}

// ---------------------------------------------------------------- result window

QPoint CDrawingDlg::DefaultResultPosition() const
{
    const QPoint pageTopRight = mapToGlobal(QPoint(width(), 0));
    const int width = m_pResult ? m_pResult->frameGeometry().width() : 360;
    return QPoint(pageTopRight.x() - 20 - width, pageTopRight.y() - 20);
}

CDrawShowDialog& CDrawingDlg::ResultWindow()
{
    if (!m_pResult) {
        m_pResult = new CDrawShowDialog(
            [this] { RecalculateInProjectUnits(); },
            this);
        m_pResult->move(DefaultResultPosition());
    }
    return *m_pResult;
}

void CDrawingDlg::ToggleResultWindow(QPoint topLeft)
{
    CDrawShowDialog& result = ResultWindow();
    if (result.isVisible()) {
        result.hide();
        return;
    }
    result.SyncUnitChoice();
    if (const CUnitSystem* system = CurrentSystem())
        result.ShowResult(system->m_arResultLine);
    // Beside the system list or the page's corner, yet whole on the screen; placed again once shown,
    // when the frame the window gets the first time is known.
    PlaceOnScreen(result, topLeft);
    result.show();
    PlaceOnScreen(result, topLeft);
    result.raise();
}

void CDrawingDlg::ToggleSystemManager()
{
    m_host.ToggleSidePanel();
}

void CDrawingDlg::SetSystemManagerTexts(const QString& quantity, const QString& ratio)
{
    m_host.ShowSystemReadouts(quantity, ratio);
}

void CDrawingDlg::NetworkEdited()
{
    m_host.UpdateSystemReadouts();
}

void CDrawingDlg::ToggleCalculationResult()
{
    ToggleResultWindow(m_pResult ? m_pResult->pos() : DefaultResultPosition());
}

void CDrawingDlg::ShowResultLines(const CUnitSystem& system)
{
    if (m_pResult)
        m_pResult->ShowResult(system.m_arResultLine);
}

// ---------------------------------------------------------------- palette

QList<CDrawingDlg::Entry> CDrawingDlg::IndoorEntries(bool skipDrawn) const
{
    QList<Entry> entries;
    CUnitSystem* system = CurrentSystem();
    if (!system)
        return entries;
    if (IsDrawDirectMode()) {
        for (int i = 0; i < system->m_arIndoorSeries.size(); ++i)
            entries.append({system->m_arIndoorSeries[i], i});
        return entries;
    }
    for (int i = 0; i < system->m_RowList.size(); ++i) {
        CUnit* unit = &system->m_RowList[i]->m_Unit;
        if (!skipDrawn || !system->HasIndoorUnit(unit))
            entries.append({unit, i});
    }
    return entries;
}

int CDrawingDlg::CountIndoorEntries() const
{
    return int(IndoorEntries(true).size());
}

void CDrawingDlg::BuildPalette()
{
    // Pictures go later: the one whose release runs this may still be in its handler.
    for (CDrawPictureStatic* picture : std::as_const(m_arPalette)) {
        picture->hide();
        picture->deleteLater();
    }
    m_arPalette.clear();
    // The dragged picture was one of them.
    m_pDragged = nullptr;
    m_bDragging = false;
    m_nSlotCount = PaletteSlotCount(m_pStrip->size());
    CUnitSystem* system = CurrentSystem();
    m_pBackButton->setVisible(system && m_nPaletteOffset > 0);
    if (!system || m_nSlotCount <= 0)
        return;
    if (IsDrawDirectMode())
        system->BuildIndoorSeriesList();

    const int height = m_pStrip->height();
    const QSize picture = PalettePictureSize(height);
    for (int kind : {kPaletteTwoWayJoint, kPaletteMSBox, kPaletteFourWay}) {
        if (m_arPalette.size() >= m_nSlotCount)
            break;
        m_arPalette.append(new CDrawPictureStatic(kind, nullptr, -1, false, *this, m_pStrip));
    }
    for (const Entry& entry : IndoorEntries(true)) {
        if (m_arPalette.size() >= m_nSlotCount)
            break;
        if (entry.index < m_nPaletteOffset)
            continue;
        m_arPalette.append(new CDrawPictureStatic(kPaletteIndoorUnit, entry.unit, entry.index, false, *this, m_pStrip));
    }
    int x = 2;
    for (CDrawPictureStatic* item : std::as_const(m_arPalette)) {
        if (item->IsPlaced())
            continue;
        // Outside the "Drawing Directly" mode the joint's picture is square.
        const int width = item->GetKind() == kPaletteTwoWayJoint && !IsDrawDirectMode() ? height : picture.width();
        item->setGeometry(x, 1, width, height - 1);
        item->SetFrame(Qt::white);
        item->show();
        x += width + 2;
    }
}

void CDrawingDlg::ScrollBack()
{
    if (!CurrentSystem() || m_nSlotCount > CountIndoorEntries() + 3)
        return;
    m_nPaletteOffset = std::max(0, m_nPaletteOffset - 1);
    BuildPalette();
}

CSelectPicsListDlg& CDrawingDlg::Popup()
{
    if (!m_pPopup)
        m_pPopup = new CSelectPicsListDlg([this](int index) { ScrollTo(index); }, [this] { SetActiveStep(0); }, this);
    return *m_pPopup;
}

void CDrawingDlg::TogglePopupPalette()
{
    if (!CurrentSystem())
        return;
    CSelectPicsListDlg& popup = Popup();
    if (popup.isVisible()) {
        popup.hide();
        return;
    }
    QList<CSelectPicsListDlg::Entry> entries;
    for (const Entry& entry : IndoorEntries(true))
        entries.append({entry.unit, entry.index});
    // An empty pop-up would be a blank strip over the drawing: the user is told why instead.
    if (entries.isEmpty()) {
        ShowMessage(Translate(QStringLiteral("There is no indoor unit left to add to the drawing.")));
        return;
    }
    popup.SetEntries(entries, PalettePictureSize(m_pStrip->height()));
    const QPoint stripBottomRight = m_pStrip->mapToGlobal(QPoint(m_pStrip->width(), m_pStrip->height()));
    popup.move(stripBottomRight.x() - popup.width(), stripBottomRight.y());
    popup.show();
    popup.raise();
}

void CDrawingDlg::ScrollTo(int sourceIndex)
{
    m_nPaletteOffset = std::max(0, sourceIndex);
    BuildPalette();
    HidePopupPalette();
}

void CDrawingDlg::HidePopupPalette()
{
    if (m_pPopup)
        m_pPopup->hide();
}

void CDrawingDlg::PicturePressed(CDrawPictureStatic& picture)
{
    for (CDrawPictureStatic* item : std::as_const(m_arPalette)) {
        item->SetFrame(Qt::white);
        item->SetPressed(false);
    }
    picture.SetPressed(true);
    if (picture.IsPlaced()) {
        picture.SetFrame(Qt::black);
        return;
    }
    picture.SetFrame(kPressedFrame);
    m_pDragged = &picture;
    m_bDragging = true;
    HidePopupPalette();
    SetActiveStep(0);
}

void CDrawingDlg::PictureReleased(CDrawPictureStatic& picture, QPoint global)
{
    picture.SetPressed(false);
    const QPoint client = m_pEditor->viewport()->mapFromGlobal(global);
    if (m_bDragging && m_pDragged == &picture && m_pEditor->viewport()->rect().contains(client)) {
        // The editor ends the drag and may rebuild the strip, this picture included.
        m_pEditor->OnDrop(client);
        return;
    }
    m_bDragging = false;
}

int CDrawingDlg::GetDraggedType() const
{
    return m_bDragging && m_pDragged ? m_pDragged->GetKind() : kPaletteNone;
}

CUnit* CDrawingDlg::GetDraggedUnit() const
{
    return m_bDragging && m_pDragged ? m_pDragged->GetUnit() : nullptr;
}

void CDrawingDlg::EndDrag()
{
    m_bDragging = false;
}

void CDrawingDlg::MarkDraggedPlaced()
{
    if (m_pDragged)
        m_pDragged->SetPlaced(true);
}

void CDrawingDlg::GiveBackUnit(const CUnit* unit)
{
    for (CDrawPictureStatic* item : std::as_const(m_arPalette))
        if (item->GetUnit() == unit)
            item->SetPlaced(false);
}

void CDrawingDlg::GiveBackAllUnits()
{
    for (CDrawPictureStatic* item : std::as_const(m_arPalette))
        item->SetPlaced(false);
}

// ---------------------------------------------------------------- the rest of the page link

void CDrawingDlg::SetActiveStep(int subStep)
{
    m_host.MarkSubStep(Step::PipingDrawing, subStep);
}

void CDrawingDlg::ClearLaterSteps()
{
    m_host.ClearReachedSteps({Step::Controllers, Step::Wiring, Step::Result});
}

void CDrawingDlg::SelectionChanged(CEntity* entity)
{
    m_pPanels->ShowFor(entity);
}

bool CDrawingDlg::RunIndoorUnitPanel(CInUnitMap* node)
{
    return ::RunIndoorUnitPanel(node, window());
}

void CDrawingDlg::PanelApplied(CEquipmentMap*, bool layout)
{
    if (layout)
        m_pEditor->LayoutSystem();
    else
        m_pEditor->viewport()->update();
    ClearLaterSteps();
    // A unit's model or a distributor's outlets (whose layout drops the units of unused ones)
    // change the readouts as well.
    NetworkEdited();
}

// ---------------------------------------------------------------- geometry

void CDrawingDlg::ApplyZoom()
{
    m_pEditor->SetZoom(m_pZoom->value() * 0.01);
    m_pEditor->LayoutSystem();
}

void CDrawingDlg::PlaceChildren()
{
    const int w = width();
    m_pStrip->setGeometry(0, 0, std::max(0, w - 80), kStripHeight);
    const int panelWidth = std::min(kPanelWidth, w * 2 / 5);
    m_pEditor->setGeometry(0, kEditorTop, std::max(0, w - panelWidth), std::max(0, height() - kEditorTop));
    m_pPanelArea->setGeometry(w - panelWidth, kEditorTop, panelWidth, std::max(0, height() - kEditorTop));
    m_pPopupButton->setGeometry(w - 25, 28, 20, 20);
    m_pBackButton->setGeometry(w - 48, 28, 20, 20);
    m_pZoom->setGeometry(w - 82, 26 - m_pZoom->sizeHint().height(), 80, m_pZoom->sizeHint().height());
}

void CDrawingDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceChildren();
    BuildPalette();
}

void CDrawingDlg::mousePressEvent(QMouseEvent* event)
{
    HidePopupPalette();
    QWidget::mousePressEvent(event);
}
