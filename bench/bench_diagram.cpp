// Diagram editor: an undo snapshot and its undo of 2,000 entities against 200 (linear: about 10
// times), and one paint of 2,000 entities on a 15000 x 15000 paper with grid 50 against the same
// drawing on a 1000 x 1000 paper (only the visible part is painted: about the same time).
#include "BenchTiming.h"
#include "diagram/Container.h"
#include "diagram/DrawEditor.h"
#include "diagram/Entity.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {
// Entities spread over 1000 x 1000 units, every tenth one selected.
void Fill(CContainer& container, int count)
{
    for (int i = 0; i < count; ++i) {
        auto* entity = new CEntity;
        const int x = (i * 37) % 980;
        const int y = (i * 53) % 985;
        entity->SetRect(x, y, x + 20, y + 15);
        entity->SetTitle(QStringLiteral("entity %1").arg(i));
        container.Add(entity);
        entity->Select(i % 10 == 0);
    }
}

void SnapshotAndUndo(CContainer& container)
{
    container.Snapshot();
    container.Undo();
}

// An editor showing 2,000 entities on a paper of that size.
struct PaintedDrawing {
    explicit PaintedDrawing(QSize paper)
    {
        container.SetPaperSize(paper);
        Fill(container, 2000);
        editor.Create(QRect(0, 0, 800, 600), nullptr, &container);
        editor.m_GridSize = QSize(50, 50);
        editor.m_bShowMargins = true;
        editor.show();
        QCoreApplication::processEvents();
    }
    void Paint() { editor.viewport()->repaint(); }
    CContainer container;
    CDrawEditor editor;
};
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    CContainer small;
    Fill(small, 200);
    CContainer large;
    Fill(large, 2000);
    CBenchFigure undo("diagram snapshot + undo, 2,000 / 200 entities", 12);
    undo.Interleave(kBenchRounds, [&] { SnapshotAndUndo(large); }, [&] { SnapshotAndUndo(small); }, 10);

    PaintedDrawing smallPaper(QSize(1000, 1000));
    PaintedDrawing largePaper(QSize(15000, 15000));
    CBenchFigure paint("diagram paint of 2,000 entities, grid 50, paper 15000 x 15000 / 1000 x 1000", 2);
    paint.Interleave(kBenchRounds, [&] { largePaper.Paint(); }, [&] { smallPaper.Paint(); }, 5);

    const bool undoPassed = undo.Report();
    return paint.Report() && undoPassed ? 0 : 1;
}
