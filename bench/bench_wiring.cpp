// Times the wiring drawing of a 64-unit system against an 8-unit one: the whole showing (boxes
// placed, refreshed from their nodes, wired), as every change of system on the page does, and that
// showing with both pictures made as leaving the page makes them, handed to the program's writer
// with the disk taken out (the bitmap is painted and laid out band by band as it is written).
// Eight times the units must cost at most eight times the time; the showing's cost per unit is
// printed beside. The pictures' writing, whose wait for the disk follows the disk and not the
// units, is timed apart: the 64-unit showing with its pictures written as leaving the page writes
// them, against the same showing with its pictures made and their bytes written again as the
// program writes a file, into the same folder. Run with LUMRA_HOME naming a program folder
// (scripts/bench does).
#include "BenchTiming.h"
#include "WrittenFiles.h"
#include "controls/ElectricDrawEditor.h"
#include "controls/core/ControlCatalogue.h"
#include "diagram/Container.h"
#include "diagram/DrawEditor.h"
#include "model/network/NetworkNodes.h"
#include "model/project/Project.h"
#include "model/project/RowData.h"
#include "model/systems/UnitSystem.h"
#include "platform/AtomicFile.h"
#include "support/InstalledCatalogue.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {
// Both sides make the same pictures and write the same bytes the same way.
constexpr double kWritingLimit = 2;

// The atomic writer without the disk while this lives: it takes every byte and drops it, and syncs
// nothing. Its own steps are put back after.
class CDisklessWriting {
public:
    CDisklessWriting()
        : m_write(SetFileWriteStep([](QIODevice&, const char*, qint64 size) { return size; }))
        , m_sync(SetFileSyncStep([](int) { return true; }))
        , m_folderSync(SetFolderSyncStep([](int) { return true; }))
    {
    }
    CDisklessWriting(const CDisklessWriting&) = delete;
    CDisklessWriting& operator=(const CDisklessWriting&) = delete;
    ~CDisklessWriting()
    {
        SetFileWriteStep(m_write);
        SetFileSyncStep(m_sync);
        SetFolderSyncStep(m_folderSync);
    }

private:
    FileWriteStep m_write;
    FileSyncStep m_sync;
    FileSyncStep m_folderSync;
};

// The outdoor unit and `count` indoor units, each in a row of its own below a chain of joints,
// every unit with a controller.
CUnitSystem* AddSystem(CProject& project, const QString& label, const QString& model, int count)
{
    auto* system = new CUnitSystem(2);
    system->m_szSystemName = label;
    system->m_szSystemLabel = label;
    system->m_OutUnit.m_szModel = model;
    system->m_OutUnit.m_szProductName = QStringLiteral("VX Heat Pump Outdoor Unit");
    system->m_OutUnit.m_szContents = QStringLiteral("LUMRA VX");
    system->m_OutUnit.m_szRefrigerant = QStringLiteral("R410A");
    project.m_arSystem.append(system);
    auto* outdoor = new COutUnitMap;
    outdoor->m_pUnit = &system->m_OutUnit;
    system->AddEquipmentMap(outdoor);
    CEquipmentMap* parent = outdoor;
    int slot = COutUnitMap::kNext;
    for (int i = 0; i < count; ++i) {
        auto* row = new CRowData;
        row->m_Unit.m_szModel = QStringLiteral("LV4C-028");
        row->m_Unit.m_szProductName = QStringLiteral("Four-way Cassette");
        row->m_Unit.m_szContents = QStringLiteral("LUMRA VX");
        row->m_Unit.m_szRefrigerant = QStringLiteral("R410A");
        project.m_RowList.append(row);
        system->m_RowList.append(row);
        auto* node = new CInUnitMap;
        node->m_pUnit = &row->m_Unit;
        node->m_nNo = i + 1;
        node->m_szControlModel = QStringLiteral("LWC-10");
        node->m_nDrawControl = 1;
        if (i + 1 < count) {
            auto* joint = new CMP2Map;
            parent->SetSlot(slot, joint);
            system->AddEquipmentMap(joint);
            joint->SetSlot(CMP2Map::kRight, node);
            parent = joint;
            slot = CMP2Map::kLeft;
        } else {
            parent->SetSlot(slot, node);
        }
        system->AddEquipmentMap(node);
    }
    return system;
}

struct TimedWiring {
    explicit TimedWiring(CUnitSystem& system)
    {
        editor.Create(QRect(0, 0, 800, 600), nullptr, &container);
        editor.SetPaperSize(QSize(800, 16000));
        editor.SetCurrentSystem(&system);
    }
    ~TimedWiring() { editor.ResetDrawing(); }

    // The showing with both pictures made as WritePictures makes them and handed to the writer as
    // it writes them, the disk taken out; false when there is nothing to make.
    bool MakePictures()
    {
        editor.RebuildDrawing();
        DrawingPictures pictures;
        QByteArray drawing;
        if (!editor.MakePictures(pictures, drawing) || pictures.vector.isEmpty() || !pictures.drawing)
            return false;
        const CDisklessWriting diskless;
        return WriteDrawingPictures(folder.filePath(QStringLiteral("made.svg")), pictures);
    }

    QTemporaryDir folder;
    CContainer container;
    CElectricDrawEditor editor;
};
} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CInstalledCatalogue catalogue;
    if (!catalogue.Open(QStringLiteral("English")))
        return 1;
    GetControlCatalogue().Load();

    int status = 0;
    {
        CProject project;
        CUnitSystem* small = AddSystem(project, QStringLiteral("BenchWiring8"), QStringLiteral("LVX-224H"), 8);
        CUnitSystem* large = AddSystem(project, QStringLiteral("BenchWiring64"), QStringLiteral("LVX-1680H"), 64);
        TimedWiring eight(*small);
        TimedWiring sixtyFour(*large);
        CBenchFigure rebuild("wiring layout, 64 units / 8 units", 8);
        rebuild.Interleave(kBenchRounds, [&] { sixtyFour.editor.RebuildDrawing(); },
                           [&] { eight.editor.RebuildDrawing(); }, 3);
        const bool wired = sixtyFour.editor.GetWires().size() == 64 && eight.editor.GetWires().size() == 8;
        if (!ReportChecked(rebuild, wired, "the drawings are not wired"))
            status = 1;
        std::printf("    layout %.3f ms a unit at 64 units\n", BestMs(kBenchRounds, [&] { sixtyFour.editor.RebuildDrawing(); }) / 64);

        bool made = true;
        CBenchFigure pictures("wiring layout and pictures made, 64 units / 8 units", 8);
        pictures.Interleave(kBenchRounds, [&] { made = sixtyFour.MakePictures() && made; },
                            [&] { made = eight.MakePictures() && made; });
        if (!ReportChecked(pictures, made, "the pictures were not made"))
            status = 1;

        CWrittenFiles files;
        bool written = files.Record([&] { return sixtyFour.editor.WritePictures(); }) && files.Files() > 0;
        std::printf("    the pictures of 64 units: %d files, %lld bytes\n", int(files.Files()),
                    static_cast<long long>(files.Bytes()));
        CBenchFigure writing("wiring layout and pictures written, 64 units / the same pictures made and their bytes "
                             "written atomically",
                             kWritingLimit);
        writing.InterleaveWriting(
            kBenchRounds,
            [&] {
                sixtyFour.editor.RebuildDrawing();
                written = sixtyFour.editor.WritePictures() && written;
            },
            [&] { written = sixtyFour.MakePictures() && written; }, [&] { written = files.WriteCopies() && written; });
        if (!ReportChecked(writing, written, "the pictures were not written"))
            status = 1;
    }
    return status;
}
