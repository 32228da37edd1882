#include "controls/ElectricDrawEditor.h"

#include "controls/ElectricBoxes.h"
#include "controls/ElectricEntity.h"
#include "controls/ElectricLineEntity.h"
#include "diagram/Container.h"
#include "foundation/AppFolder.h"
#include "foundation/FileSystemHelpers.h"
#include "foundation/FileWriteFailure.h"
#include "foundation/Language.h"
#include "foundation/Messages.h"
#include "foundation/MessageSink.h"
#include "foundation/PipePolyline.h"
#include "model/network/NetworkNodes.h"
#include "model/project/Project.h"
#include "model/project/ProjectLookups.h"
#include "model/systems/UnitSystem.h"
#include "model/units/ModelRow.h"
#include "platform/FileWriteOutcome.h"
#include "platform/MakeFolder.h"
#include "platform/OffThread.h"
#include "platform/ParallelWork.h"
#include "shell/pictures/PrintBitmap.h"

#include <QDataStream>
#include <QHash>
#include <QFileInfo>
#include <QMenu>

#include <deque>
#include <future>

namespace {
CElectricDrawEditor* g_pWiringEditor = nullptr;

// Indoor boxes: three a row, 200 apart, rows 250 apart, the first at (100, 420).
constexpr int kFirstX = 100;
constexpr int kFarX = 500;
constexpr int kFirstY = 420;
constexpr int kStepX = 200;
constexpr int kStepY = 250;
constexpr int kPerRow = 3;

} // namespace

CElectricDrawEditor* GetWiringEditor()
{
    return g_pWiringEditor;
}

QString GetWiringPicturePath(const CUnitSystem& system)
{
    QString label = system.m_szSystemLabel;
    label.replace(QLatin1Char('/'), QLatin1Char('_'));
    return GetWritableFolder() + QStringLiteral("/result/image/") + label + QStringLiteral("_Electric.svg");
}

QString GetWiringBitmapPath(const CUnitSystem& system)
{
    QString path = GetWiringPicturePath(system);
    path.chop(4);
    return path + QStringLiteral(".bmp");
}

namespace {
// A system's pictures being written on a thread of their own.
struct WritingPictures {
    CUnitSystem* system = nullptr;
    QByteArray drawing;
    std::future<FileWriteOutcome> result;
};

// Where no thread can be started (the process at its limit), the pair is written at once, on the
// drawing thread, as before the writes ran beside the drawing.
std::future<FileWriteOutcome> StartWriting(const QString& path, const DrawingPictures& pictures)
{
    return RunOffThread([path, pictures] {
        FileWriteOutcome write;
        if (MakeFolder(QFileInfo(path).absolutePath(), &write.error))
            WriteDrawingPictures(path, pictures, &write);
        return write;
    });
}

// Each system's drawing laid out by an editor of this call's own, never shown, and its pictures
// made unless they are those of this drawing already. The pictures are written on threads of
// their own while the next systems are drawn; a few at most are held at once, and the writes are
// taken back in the systems' order, so the failure told is the first system's to fail, and the
// writes not made permanent are told in the systems' order. Returns and fills `told` as
// EnsureWiringPictures.
bool WriteHiddenDrawings(const QList<CUnitSystem*>& systems, QList<WiringPictureWrite>& told)
{
    // An outdoor unit's module pictures come from its series table: each table is read once.
    const CModelRowCache catalogueRows;
    const size_t mostWriting = size_t(ParallelWorkThreads());
    std::deque<WritingPictures> writing;
    WiringPictureWrite firstFailed;
    QList<WiringPictureWrite> notMadePermanent;
    const auto takeOldest = [&] {
        WritingPictures oldest = std::move(writing.front());
        writing.pop_front();
        const FileWriteOutcome write = oldest.result.get();
        RecordWrittenPictures(GetWiringPicturePath(*oldest.system), oldest.drawing, write.InPlace());
        if (!write.InPlace() && !firstFailed.system)
            firstFailed = {oldest.system, write};
        if (write.state == FileWriteOutcome::NotMadePermanent)
            notMadePermanent.append({oldest.system, write});
    };
    for (CUnitSystem* system : systems) {
        if (firstFailed.system)
            break;
        CContainer container;
        CElectricDrawEditor editor;
        editor.Create(QRect(0, 0, 800, 600), nullptr, &container);
        editor.SetCurrentSystem(system);
        editor.RebuildDrawing();
        bool made = true;
        if (!editor.PicturesAreCurrent()) {
            DrawingPictures pictures;
            QByteArray drawing;
            made = editor.MakePictures(pictures, drawing);
            if (made)
                writing.push_back({system, drawing, StartWriting(GetWiringPicturePath(*system), pictures)});
        }
        // The boxes go with the editor: no node may keep pointing at one.
        editor.ResetDrawing();
        if (!made) {
            // A system that could not be drawn comes after every one being written.
            while (!writing.empty())
                takeOldest();
            if (!firstFailed.system)
                firstFailed = {system, FileWriteOutcome()};
            break;
        }
        while (writing.size() >= mostWriting)
            takeOldest();
    }
    while (!writing.empty())
        takeOldest();
    told = firstFailed.system ? QList<WiringPictureWrite>{firstFailed} : notMadePermanent;
    return !firstFailed.system;
}
} // namespace

bool EnsureWiringPicture(CUnitSystem& system, FileWriteOutcome* outcome)
{
    QList<WiringPictureWrite> told;
    const bool inPlace = WriteHiddenDrawings({&system}, told);
    if (outcome)
        *outcome = told.isEmpty() ? FileWriteOutcome() : told.first().write;
    return inPlace;
}

bool EnsureWiringPictures(const QList<CUnitSystem*>& systems, QList<WiringPictureWrite>* told)
{
    QList<WiringPictureWrite> unasked;
    return WriteHiddenDrawings(systems, told ? *told : unasked);
}

QString WiringCableLabel(int unitChoice)
{
    return unitChoice != 0 ? QStringLiteral("AWG18*3") : QStringLiteral("0.75mm2*3");
}

CElectricDrawEditor::CElectricDrawEditor(QWidget* parent) : CDrawEditor(parent)
{
    // Keys that add, delete or replace entities would leave the box and wire lists pointing at
    // entities the drawing no longer holds; moving, ordering, zooming and Escape stay.
    m_nKeyboardMask = kKeysArrows | kKeysOrder | kKeysEscape | kKeysZoom;
    m_GridSize = QSize(50, 50);
    // An editor made only to write a picture does not take the page's place.
    if (!g_pWiringEditor)
        g_pWiringEditor = this;
    AddNetworkListener(this);
    GetSystemFocus().AddListener(this);
}

CElectricDrawEditor::~CElectricDrawEditor()
{
    GetSystemFocus().RemoveListener(this);
    RemoveNetworkListener(this);
    if (g_pWiringEditor == this)
        g_pWiringEditor = nullptr;
}

void CElectricDrawEditor::RebuildDrawing()
{
    if (!m_pSystem)
        return;
    RedrawOff off(*this);
    ResetDrawing();
    PlaceUnits();
    for (CEquipmentMap* node : std::as_const(m_pSystem->m_arEquipment)) {
        CElectricEntity* box = m_Boxes.value(node);
        if (auto* indoor = dynamic_cast<CInUnitMap*>(node); indoor && box)
            UpdateElectricEntity(*indoor, static_cast<CElectricInEntity&>(*box));
        else if (auto* outdoor = dynamic_cast<COutUnitMap*>(node); outdoor && box)
            UpdateElectricEntity(*outdoor, static_cast<CElectricOutEntity&>(*box));
    }
    LayoutWiring();
}

void CElectricDrawEditor::ResetDrawing()
{
    for (CElectricInEntity* box : std::as_const(m_arInBoxes))
        if (box->m_pNode)
            box->m_pNode->m_ElePoint = QPoint(box->m_nX, box->m_nY);
    for (auto it = m_Boxes.cbegin(); it != m_Boxes.cend(); ++it) {
        if (auto* indoor = dynamic_cast<CInUnitMap*>(it.key()))
            indoor->m_bHasWiringBox = false;
        else if (auto* outdoor = dynamic_cast<COutUnitMap*>(it.key()))
            outdoor->m_bHasWiringBox = false;
    }
    if (m_pContainer) {
        m_pContainer->RemoveAll();
        m_pContainer->ClearUndo();
    }
    m_Boxes.clear();
    m_pOutBox = nullptr;
    m_arInBoxes.clear();
    m_arWires.clear();
    viewport()->update();
}

void CElectricDrawEditor::AddBox(CEquipmentMap* node, CElectricEntity* box)
{
    m_Boxes.insert(node, box);
    AddEntity(box);
}

void CElectricDrawEditor::PlaceUnits()
{
    if (!m_pSystem || m_pSystem->m_arEquipment.isEmpty())
        return;
    if (auto* outdoor = dynamic_cast<COutUnitMap*>(m_pSystem->m_arEquipment.first())) {
        if (!m_pOutBox) {
            m_pOutBox = CreateElectricEntity(*outdoor);
            AddBox(outdoor, m_pOutBox);
        }
    }
    int row = 0;
    int x = kFirstX;
    int y = kFirstY;
    int last = -1;
    int rowStart = 0;
    for (CEquipmentMap* node : std::as_const(m_pSystem->m_arEquipment)) {
        auto* indoor = dynamic_cast<CInUnitMap*>(node);
        if (!indoor || node->m_nStyle != kInUnitNode)
            continue;
        const int next = last + 1;
        if (indoor->m_pUnit) {
            if (last != -1) {
                if (last - rowStart + 1 < kPerRow) {
                    x += row % 2 == 0 ? kStepX : -kStepX;
                } else {
                    rowStart += kPerRow;
                    ++row;
                    y += kStepY;
                    x = row % 2 == 1 ? kFarX : kFirstX;
                }
            }
            indoor->m_ElePoint = QPoint(x, y);
            CElectricInEntity* box = static_cast<CElectricInEntity*>(m_Boxes.value(indoor));
            if (!box) {
                box = CreateElectricEntity(*indoor);
                AddBox(indoor, box);
            }
            m_arInBoxes.append(box);
            box->PlaceAt(x, y);
        }
        last = next;
    }
}

void CElectricDrawEditor::ClearWires()
{
    if (m_pContainer)
        for (CElectricLineEntity* wire : std::as_const(m_arWires))
            m_pContainer->Remove(wire);
    m_arWires.clear();
}

void CElectricDrawEditor::LayoutWiring()
{
    ClearWires();
    if (m_pContainer)
        m_pContainer->ClearUndo();
    if (!m_pOutBox || !m_pSystem)
        return;
    const QString label = WiringCableLabel(GetCurrentProject() ? GetCurrentProject()->m_nUnit : 0);
    QPoint from = m_pOutBox->GetConnectionPoint();
    const CElectricInEntity* previous = nullptr;
    for (int i = 0; i < m_arInBoxes.size(); ++i) {
        const CElectricInEntity* box = m_arInBoxes.at(i);
        const QPoint to = box->GetConnectionPoint();
        QList<QPoint> points;
        if (!previous) {
            points << from << QPoint(from.x(), to.y() - 20) << QPoint(from.x() + 5, to.y() - 15)
                   << QPoint(to.x() - 15, to.y() - 15) << to;
        } else {
            const DrawRect r = previous->GetRect();
            // A row change runs down the outer side of the column.
            BuildPipePolyline(points, i % 2 == 1, from, r.left, r.top, r.right, r.bottom, to);
        }
        if (!points.isEmpty()) {
            auto* wire = new CElectricLineEntity(points);
            AddEntity(wire);
            wire->SetTitle(label);
            wire->m_nLineKind = 1;
            m_arWires.append(wire);
        }
        from = to;
        previous = box;
    }
    viewport()->update();
}

QByteArray CElectricDrawEditor::DrawingState() const
{
    // Boxes stand where their order puts them (painting moves their bounds out to their texts):
    // the order, the texts and pictures, and the wires' points say where everything is.
    QByteArray state;
    QDataStream stream(&state, QIODevice::WriteOnly);
    if (m_pOutBox) {
        stream << m_pOutBox->GetTitle();
        stream << m_pOutBox->GetPicture() << m_pOutBox->m_arModulePictures << m_pOutBox->IsCombined();
    }
    for (const CElectricInEntity* box : m_arInBoxes) {
        stream << box->GetTitle() << box->GetPicture() << box->m_szControlModel << box->m_nDrawControl << box->m_bLabel;
    }
    for (const CElectricLineEntity* wire : m_arWires) {
        stream << wire->GetTitle() << wire->GetPoints();
    }
    // Anything else in the drawing shows as its count.
    stream << (m_pContainer ? int(m_pContainer->GetEntities().size()) : 0);
    return state;
}

bool CElectricDrawEditor::PicturesAreCurrent() const
{
    return m_pSystem && PicturesAreAsWritten(GetWiringPicturePath(*m_pSystem), DrawingState());
}

bool CElectricDrawEditor::WritePictures(FileWriteOutcome* outcome)
{
    if (outcome)
        *outcome = {};
    if (!m_pSystem || !m_pOutBox)
        return false;
    const QString path = GetWiringPicturePath(*m_pSystem);
    // What the drawing shows before painting it: painting moves the bounds out to the texts.
    const QByteArray drawing = DrawingState();
    FileWriteOutcome write;
    const bool written = MakeFolder(QFileInfo(path).absolutePath(), &write.error) && ExportPictures(path, &write);
    RecordWrittenPictures(path, drawing, written);
    if (outcome)
        *outcome = write;
    return written;
}

bool CElectricDrawEditor::MakePictures(DrawingPictures& pictures, QByteArray& drawing)
{
    if (!m_pSystem || !m_pOutBox)
        return false;
    // What the drawing shows before painting it: painting moves the bounds out to the texts.
    drawing = DrawingState();
    pictures = CDrawEditor::MakePictures(GetWiringPicturePath(*m_pSystem));
    return true;
}

void CElectricDrawEditor::RemoveEntity(CEntity* entity)
{
    if (!entity)
        return;
    for (auto it = m_Boxes.begin(); it != m_Boxes.end(); ++it) {
        if (it.value() == entity) {
            m_Boxes.erase(it);
            break;
        }
    }
    if (entity == m_pOutBox)
        m_pOutBox = nullptr;
    m_arInBoxes.removeIf([entity](const CElectricInEntity* box) { return box == entity; });
    m_arWires.removeIf([entity](const CElectricLineEntity* wire) { return wire == entity; });
    CDrawEditor::RemoveEntity(entity);
}

void CElectricDrawEditor::NodeDeleting(const CEquipmentMap* node)
{
    // The node goes: its box must not write its place into it any more. The wires end at the
    // boxes; the next layout builds them again.
    if (CElectricEntity* box = GetBox(node)) {
        ClearWires();
        if (auto* indoor = dynamic_cast<CElectricInEntity*>(box))
            indoor->m_pNode = nullptr;
        else if (auto* outdoor = dynamic_cast<CElectricOutEntity*>(box))
            outdoor->m_pNode = nullptr;
        RemoveEntity(box);
        viewport()->update();
    }
}

void CElectricDrawEditor::SystemDeleting(CUnitSystem* system)
{
    if (system && system == m_pSystem) {
        ResetDrawing();
        m_pSystem = nullptr;
    }
}

void CElectricDrawEditor::FillMenu(QMenu& menu) const
{
    const auto add = [&menu](const char* key, int command) {
        menu.addAction(Translate(QString::fromLatin1(key)))->setData(command);
    };
    add("System manager", kCmdWiringSystemManager);
    add("Print", kCmdWiringPrint);
    add("Preview", kCmdWiringPreview);
}

void CElectricDrawEditor::RunCommand(int command)
{
    switch (command) {
    case kCmdWiringPrint: OnPrint(); break;
    case kCmdWiringPreview: OnPreview(); break;
    case kCmdWiringSystemManager:
        if (m_toggleSystemManager)
            m_toggleSystemManager();
        break;
    default: break;
    }
}

void CElectricDrawEditor::OnPrint()
{
    LayoutWiring();
    WritePictures();
    if (m_pSystem)
        PrintPicture(GetWiringBitmapPath(*m_pSystem));
}

void CElectricDrawEditor::OnPreview()
{
    LayoutWiring();
    FileWriteOutcome write;
    WritePictures(&write);
    if (!m_pSystem)
        return;
    const QString path = GetWiringPicturePath(*m_pSystem);
    if (!FileExists(path)) {
        ShowMessage(FileNotWrittenText(Translate(QStringLiteral("The wiring drawing could not be written.")),
                                       write.FileOr(path), write.error));
        return;
    }
    WarnIfNotMadePermanent(write.FileOr(path), write);
    OpenDocument(path);
}

void CElectricDrawEditor::PrintPicture(const QString& bitmapPath)
{
    PrintBitmapFile(bitmapPath);
}

void CElectricDrawEditor::ExecMenu(QMenu& menu, QPoint screenPoint)
{
    if (QAction* chosen = menu.exec(screenPoint))
        RunCommand(chosen->data().toInt());
}

void CElectricDrawEditor::OnLButtonUp(Qt::KeyboardModifiers modifiers, QPoint point)
{
    LayoutWiring();
    CDrawEditor::OnLButtonUp(modifiers, point);
}

void CElectricDrawEditor::OnRButtonUp(Qt::KeyboardModifiers, QPoint point)
{
    QMenu menu(this);
    FillMenu(menu);
    ExecMenu(menu, viewport()->mapToGlobal(point));
}

void CElectricDrawEditor::OnMouseMove(Qt::KeyboardModifiers, QPoint)
{
}
