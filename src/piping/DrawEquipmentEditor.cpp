/*
 * Shows one system as a drawing rebuilt from its network and runs the piping page's commands on
 * it. SetCurrentSystem picks the system, gives an empty one its outdoor unit and lays it out;
 * m_Symbols then leads from a node to its symbol, and m_arPipeLines holds the lines. Notices of
 * deleted nodes and systems clear the matching entities, so the drawing does not keep pointers to
 * them. Calculations get this editor passed in, and RunComplete lays out the result and saves its
 * pictures.
 */
#include "piping/DrawEquipmentEditor.h"

#include "diagram/Container.h"
#include "model/network/NetworkNodes.h"
#include "model/project/Project.h"
#include "model/systems/UnitSystem.h"
#include "model/units/CatalogueEntry.h"
#include "piping/EquipmentSymbols.h"
#include "piping/PipeLineEntity.h"
#include "piping/PipingCommands.h"
#include "piping/PipingPageLink.h"
#include "piping/PipingSystemCalculation.h"
#include "piping/core/PipingCalculator.h"
#include "foundation/FileSystemHelpers.h"
#include "foundation/FileWriteFailure.h"
#include "foundation/Language.h"
#include "foundation/MessageSink.h"
#include "foundation/TextHelpers.h"
#include "platform/FileWriteOutcome.h"
#include "platform/MakeFolder.h"
#include "selection/CapaticyTableDlg.h"
#include "shell/pictures/PrintBitmap.h"


#include <algorithm>
#include <QFileInfo>

namespace {
// The editor created last, or null once that one is destroyed.
CDrawEquipmentEditor* g_pPipingEditor = nullptr;
// Stands in for a page that is not there.
CPipingPageLink g_NoPage;
} // namespace

CDrawEquipmentEditor* GetPipingEditor()
{
    return g_pPipingEditor;
}

CDrawEquipmentEditor::CDrawEquipmentEditor(QWidget* parent) : CDrawEditor(parent)
{
    // The framework's editing keys change entities, not the network the drawing comes from.
    m_nKeyboardMask = 0;
    // Nothing is placed by hand on this drawing: no grid to align to.
    m_bShowGrid = false;
    // Zoomed out, the drawing stands in the middle of the window rather than in its corner.
    m_bCentrePaper = true;
    g_pPipingEditor = this;
    AddNetworkListener(this);
    GetSystemFocus().AddListener(this);
}

CDrawEquipmentEditor::~CDrawEquipmentEditor()
{
    // The constructor registered this editor in both places by plain pointer, so both must let go
    // of it before it is gone.
    GetSystemFocus().RemoveListener(this);
    RemoveNetworkListener(this);
    // A newer editor may have taken the place; it must stay registered when an older one goes.
    if (g_pPipingEditor == this)
        g_pPipingEditor = nullptr;
}

CPipingPageLink& CDrawEquipmentEditor::Page() const
{
    // Gives a usable link even with no page set, so commands call it without a null test.
    return m_pPage ? *m_pPage : g_NoPage;
}

void CDrawEquipmentEditor::SetCurrentSystem(CUnitSystem* system)
{
    if (!system)
        return;
    // The old entities refer to the other system's nodes, so they go first. ResetDrawing also sets
    // m_pSystem to null, which is why the assignment follows it. Setting the same system again
    // only lays it out anew.
    if (system != m_pSystem)
        ResetDrawing();
    m_pSystem = system;
    InitSystemDrawing();
}

void CDrawEquipmentEditor::InitSystemDrawing()
{
    // Only a system without equipment gets an outdoor unit here; on later calls the list is filled
    // and just the layout runs.
    if (m_pSystem && m_pSystem->m_arEquipment.isEmpty()) {
        auto* outdoor = new COutUnitMap;
        const CIndexContent entry = FindCatalogueEntry(&m_pSystem->m_OutUnit);
        outdoor->m_szFileName = GetBmpPath(entry.m_szBmp);
        outdoor->MoveTo(20, 53);
        outdoor->m_pUnit = &m_pSystem->m_OutUnit;
        // "MULTI" gives 1, "UNIT" gives 0 and any other text, the empty one included, gives 2.
        // System and outdoor unit must carry the same value.
        const int style = entry.m_szStyle == QLatin1String("MULTI") ? 1 : entry.m_szStyle == QLatin1String("UNIT") ? 0 : 2;
        m_pSystem->m_nSystemStyle = style;
        m_pSystem->m_OutUnit.m_nStyle = style;
        m_pSystem->AddEquipmentMap(outdoor);
    }
    LayoutSystem();
}

CEntity* CDrawEquipmentEditor::FindEntityAt(QPoint client) const
{
    if (!m_pContainer)
        return nullptr;
    const QPoint d = ClientToDrawing(client);
    for (CEntity* entity : m_pContainer->GetEntities()) {
        // The comparisons are strict, so a click on the border misses. Where entities overlap, the
        // first in the container's order is taken.
        const DrawRect r = entity->GetRect();
        if (r.left < d.x() && d.x() < r.right && r.top < d.y() && d.y() < r.bottom)
            return entity;
    }
    return nullptr;
}

void CDrawEquipmentEditor::SetSelected(CEntity* entity)
{
    // A null entity just clears the selection; the page is told in either case.
    UnselectAll();
    m_pSelected = entity;
    if (entity)
        entity->Select(true);
    Page().SelectionChanged(entity);
}

void CDrawEquipmentEditor::DeleteEntity(CEntity* entity)
{
    if (!entity)
        return;
    // Cleared before the container drops the entity, so that m_pSelected does not point to a
    // removed one.
    if (entity == m_pSelected)
        m_pSelected = nullptr;
    if (m_pContainer)
        m_pContainer->Remove(entity);
}

void CDrawEquipmentEditor::RemoveEntity(CEntity* entity)
{
    if (!entity)
        return;
    // The map is keyed by node, so the symbol has to be searched by value. The loop must end right
    // after erase, which makes the iterator invalid.
    for (auto it = m_Symbols.begin(); it != m_Symbols.end(); ++it) {
        if (it.value().symbol == entity) {
            m_Symbols.erase(it);
            break;
        }
    }
    m_arPipeLines.removeAll(entity);
    DeleteEntity(entity);
}

void CDrawEquipmentEditor::ResetDrawingEntities()
{
    // Nothing of the drawing is worth an undo snapshot: it is rebuilt from the network.
    if (m_pContainer) {
        m_pContainer->RemoveAll();
        m_pContainer->ClearUndo();
    }
    // These hold plain pointers to the entities just removed and have to be emptied with them.
    m_Symbols.clear();
    m_arPipeLines.clear();
    m_pSelected = nullptr;
    viewport()->update();
}

void CDrawEquipmentEditor::ResetDrawing()
{
    ResetDrawingEntities();
    m_pSystem = nullptr;
}

void CDrawEquipmentEditor::ForgetSystem(const CUnitSystem* system)
{
    if (system && system == m_pSystem)
        ResetDrawing();
}

void CDrawEquipmentEditor::NodeDeleting(const CEquipmentMap* node)
{
    // Both questions are answered before anything is cleared, because ClearPipeLines changes the
    // list the first one reads. A node of a system that is not drawn matches neither, and the
    // drawing stays as it is.
    const bool piped = std::any_of(m_arPipeLines.cbegin(), m_arPipeLines.cend(),
                                   [node](const CPipeLineEntity* line) { return line->GetNode() == node; });
    const bool shown = m_Symbols.contains(node);
    // Pipe lines end at the nodes; the next layout builds them all again.
    if (piped || shown)
        ClearPipeLines();
    if (shown)
        RemoveDrawEntity(node);
}

void CDrawEquipmentEditor::SystemDeleting(CUnitSystem* system)
{
    ForgetSystem(system);
}

void CDrawEquipmentEditor::RunCommand(int command)
{
    switch (command) {
    case kCmdEdit: OnEdit(); break;
    // The outdoor unit's "Delete" deletes the drawing as the Delete key does.
    case kCmdDelete:
    case kCmdOutdoorDelete: OnDelete(); break;
    case kCmdCapacityTable: OnCapacityTable(); break;
    case kCmdCopy: OnCopy(); break;
    case kCmdPaste: OnPaste(); break;
    case kCmdCalculate:
        if (m_pSystem)
            CPipingCalculator(m_pSystem, this).OnCalculate();
        break;
    case kCmdThreeToTwo: OnThreeToTwo(); break;
    case kCmdCalculationResult: Page().ToggleCalculationResult(); break;
    case kCmdSystemManager: Page().ToggleSystemManager(); break;
    case kCmdShowLoad: OnShowLoad(); break;
    case kCmdPrint: OnPrint(); break;
    case kCmdPreview: OnPreview(); break;
    default: break;
    }
}

void CDrawEquipmentEditor::OnShowLoad()
{
    // 1 becomes 0 and every other value becomes 1. The setting belongs to the project, so it
    // outlasts a change of the system shown.
    if (CProject* project = GetCurrentProject())
        project->m_nLabelLoad = project->m_nLabelLoad == 1 ? 0 : 1;
    LayoutSystem();
}

QString CDrawEquipmentEditor::GetBitmapPath() const
{
    if (!m_pSystem)
        return QString();
    // Relies on a picture path that ends in a dot and three letters: "a.xyz" loses four characters
    // and becomes "a.bmp".
    QString path = GetSystemPicturePath(*m_pSystem);
    path.chop(4);
    return path + QStringLiteral(".bmp");
}

void CDrawEquipmentEditor::OnPrint()
{
    Page().SetActiveStep(2);
    // A refused calculation has said why; an older picture would not show this drawing.
    if (CPipingCalculator(m_pSystem, this).CalculateSystem(0) == 1)
        PrintBitmapFile(GetBitmapPath());
    // The calculation marked its own sub-step.
    Page().SetActiveStep(2);
}

void CDrawEquipmentEditor::OnPreview()
{
    // The result is kept so that the step can be marked before the viewer opens. As in OnPrint,
    // anything but 1 leaves the picture unopened.
    const bool calculated = CPipingCalculator(m_pSystem, this).CalculateSystem(0) == 1;
    Page().SetActiveStep(2);
    if (calculated)
        OpenDocument(GetBitmapPath());
}

QStringList CapacityTableModels(const COutUnit& unit)
{
    QStringList models;
    SplitString(models, unit.GetModuleModels(), '+');
    if (models.size() <= 1)
        models.append(unit.m_szModel);
    return models;
}

void CDrawEquipmentEditor::OnCapacityTable()
{
    if (m_pSystem)
        CCapaticyTableDlg::ShowTables(CapacityTableModels(m_pSystem->m_OutUnit), this);
}

void CDrawEquipmentEditor::OnThreeToTwo()
{
    if (!m_pSystem || !m_pSystem->m_bIsThree)
        return;
    // No and Cancel both leave the three-pipe system as it is.
    if (GetMessageSink().AskYesNoCancel(this, Translate(QStringLiteral("Warning")),
                                        Translate(QStringLiteral("Do you want to 3 to 2?"))) != MessageSink::Yes)
        return;
    // The conversion deletes the MS boxes; the model's notices take their symbols.
    m_pSystem->ConvertThreePipeToTwoPipe();
    LayoutSystem();
    Page().BuildPalette();
}

void CDrawEquipmentEditor::MarkCalculationStep()
{
    Page().SetActiveStep(1);
}

void CDrawEquipmentEditor::SetSystemManagerTexts(const QString& quantity, const QString& ratio)
{
    Page().SetSystemManagerTexts(quantity, ratio);
}

void CDrawEquipmentEditor::RefreshSystemList()
{
    Page().RefreshSystemList();
}

void CDrawEquipmentEditor::ShowOffendingNode(CEquipmentMap* node)
{
    // A node without a symbol here changes neither the selection nor the scroll position.
    CEquipmentEntity* symbol = GetSymbol(node);
    if (!symbol)
        return;
    SetSelected(symbol);
    ScrollIntoView(symbol->GetRect());
    viewport()->update();
}

void CDrawEquipmentEditor::ScrollIntoView(const DrawRect& drawing)
{
    // Each direction is handled alone and moves only if the rectangle sticks out on that side,
    // which then centres it. With scroll 100, a symbol centred at client x 900 and a view centred
    // at 400, the new position is 100 + 900 - 400 = 600.
    const QRect shown = DrawingRectToClient(drawing).ToQRect();
    const QRect view = viewport()->rect();
    const QPoint scroll = GetScrollPosition();
    if (shown.left() < view.left() || shown.right() > view.right())
        SetHScrollPos(scroll.x() + shown.center().x() - view.center().x());
    if (shown.top() < view.top() || shown.bottom() > view.bottom())
        SetVScrollPos(scroll.y() + shown.center().y() - view.center().y());
}

bool CDrawEquipmentEditor::RunComplete(const CUnitSystem& system, const QString& picturePath)
{
    // The pictures are made from the drawing, so it must first be laid out with the calculated
    // values.
    LayoutSystem();
    DrawingPictures pictures = MakePictures(picturePath);
    // Taken while the pictures are still here: the batch below receives them by move.
    const QByteArray shows = DrawingPicturesDigest(pictures);
    // Pictures on disk that show this drawing already (a run that changed nothing drawn) are kept.
    if (PicturesAreAsWritten(picturePath, shows)) {
        Page().ShowResultLines(system);
        return true;
    }
    // Calculating many systems, the pictures are written side by side once made.
    if (CPipingPictureBatch* batch = CPipingPictureBatch::Current()) {
        // True on this path means handed over; no write result is looked at here.
        batch->Add(system, picturePath, std::move(pictures), shows);
        Page().ShowResultLines(system);
        return true;
    }
    FileWriteOutcome write;
    // If the folder cannot be made, no write is tried and write.error holds the folder's error for
    // the message below.
    const bool written = MakeFolder(QFileInfo(picturePath).absolutePath(), &write.error)
                         && WriteDrawingPictures(picturePath, pictures, &write);
    // Recorded after a failure too, under the same path and digest that PicturesAreAsWritten is
    // asked with at the next run.
    RecordWrittenPictures(picturePath, shows, written);
    Page().ShowResultLines(system);
    if (!written)
        ShowPipingPictureNotWritten(write.FileOr(picturePath), write.error);
    WarnIfNotMadePermanent(write.FileOr(picturePath), write);
    return written;
}
