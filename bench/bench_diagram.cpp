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

double SnapshotAndUndoMs(int count)
{
    CContainer container;
    Fill(container, count);
    return BestMs(50, [&] {
        container.Snapshot();
        container.Undo();
    });
}

double PaintMs(QSize paper)
{
    CContainer container;
    container.SetPaperSize(paper);
    Fill(container, 2000);
    CDrawEditor editor;
    editor.Create(QRect(0, 0, 800, 600), nullptr, &container);
    editor.m_GridSize = QSize(50, 50);
    editor.m_bShowMargins = true;
    editor.show();
    QCoreApplication::processEvents();
    return BestMs(30, [&] { editor.viewport()->repaint(); });
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const double undoSmall = SnapshotAndUndoMs(200);
    const double undoLarge = SnapshotAndUndoMs(2000);
    const double paintSmall = PaintMs(QSize(1000, 1000));
    const double paintLarge = PaintMs(QSize(15000, 15000));

    std::printf("diagram editor\n");
    std::printf("  snapshot + undo   200 entities %8.3f ms   2,000 entities %8.3f ms   ratio %5.2f (target <= 12)\n",
                undoSmall, undoLarge, undoLarge / undoSmall);
    std::printf("  paint 2,000 entities, grid 50: paper 1000 x 1000 %8.3f ms   15000 x 15000 %8.3f ms   ratio %5.2f (target <= 2)\n",
                paintSmall, paintLarge, paintLarge / paintSmall);
    return 0;
}
