/*
 * Builds a wiring editor over a temporary project and takes it apart again for the controller
 * tests. WiringHome prepares the product index, pictures and catalogue first, since it is the
 * fixture's first member; the editor is then created on the fixture's container. A test adds
 * systems to the project, shows one, and compares the editor's lists with the container that holds
 * the drawing.
 */
#include "WiringFixture.h"

#include "controls/ElectricEntity.h"
#include "controls/ElectricLineEntity.h"
#include "controls/core/ControlCatalogue.h"

#include <QAction>
#include <QDir>
#include <QMenu>

void RecordingWiringEditor::ExecMenu(QMenu& menu, QPoint)
{
    // The texts are added to those of earlier menus, so a test that opens several finds them all
    // in order.
    for (const QAction* action : menu.actions())
        menuTexts << action->text();
}

WiringHome::WiringHome(const QString& language) : CatalogueHome(language)
{
    if (!GetHexlonCore()->LoadProductIndex())
        qFatal("the sample catalogue has no product index");
    const QDir pictures(QStringLiteral(LUMRA_BIN_DIR "/bmp"));
    // The folder must exist before the copying, because QFile::copy creates none.
    QDir(Folder()).mkpath(QStringLiteral("bmp"));
    for (const QString& name : pictures.entryList({QStringLiteral("*.bmp")}, QDir::Files))
        QFile::copy(pictures.filePath(name), FilePath(QStringLiteral("bmp/") + name));
    GetControlCatalogue().Load();
}

WiringFixture::WiringFixture(const QString& language) : home(language)
{
    editor.Create(QRect(0, 0, 1000, 800), nullptr, &container);
    editor.SetPaperSize(QSize(800, 16000));
    editor.show();
}

WiringFixture::~WiringFixture()
{
    // Members are destroyed in reverse order, the editor before the container and project, so
    // focus, drawing and system are let go while all of them still exist.
    GetSystemFocus().MakeCurrent(nullptr);
    editor.ResetDrawing();
    editor.SetCurrentSystem(nullptr);
}

CUnitSystem* WiringFixture::AddSystem(int units, const QString& label, const QString& name)
{
    auto* system = new CUnitSystem(2);
    system->m_szSystemLabel = label;
    system->m_szSystemName = name;
    project.m_arSystem.append(system);
    CEquipmentMap* parent = AddOutdoorNode(*system);
    int slot = COutUnitMap::kNext;
    // With three units, M0 hangs right of the first joint, M1 right of the second and M2 left of
    // it; a single unit hangs directly on the outdoor node.
    for (int i = 0; i < units; ++i) {
        CRowData* row = AddProjectRow(project, QStringLiteral("M%1").arg(i), QStringLiteral("2.8"));
        if (i + 1 < units) {
            auto* joint = AddLinkedNode<CMP2Map>(*system, parent, slot);
            AddIndoorNode(*system, joint, CMP2Map::kRight, row)->m_nNo = i + 1;
            parent = joint;
            slot = CMP2Map::kLeft;
        } else {
            AddIndoorNode(*system, parent, slot, row)->m_nNo = i + 1;
        }
    }
    return system;
}

QList<CInUnitMap*> WiringFixture::IndoorNodes(const CUnitSystem& system)
{
    QList<CInUnitMap*> nodes;
    for (CEquipmentMap* node : system.m_arEquipment)
        if (auto* indoor = dynamic_cast<CInUnitMap*>(node))
            nodes << indoor;
    return nodes;
}

bool WiringFixture::ListsInDrawing() const
{
    const auto in = [this](const CEntity* entity) { return container.IndexOf(entity) >= 0; };
    if (editor.GetOutdoorBox() && !in(editor.GetOutdoorBox()))
        return false;
    for (const CElectricInEntity* box : editor.GetIndoorBoxes())
        if (!in(box))
            return false;
    for (const CElectricLineEntity* wire : editor.GetWires())
        if (!in(wire))
            return false;
    return true;
}

void WiringFixture::Show(CUnitSystem* system)
{
    // The system must be set before the rebuild, which takes no system of its own.
    editor.SetCurrentSystem(system);
    editor.RebuildDrawing();
}
