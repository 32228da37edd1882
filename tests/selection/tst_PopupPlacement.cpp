// Where the selection page's pop-ups open beside a cell: to its right or below it, above it when
// they would reach below the screen's available area, and always inside that area.
#include "selection/PopupPlacement.h"

#include <QTest>

class PopupPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void rect_data()
    {
        QTest::addColumn<QRect>("cell");
        QTest::addColumn<int>("side");
        QTest::addColumn<QSize>("popup");
        QTest::addColumn<QRect>("expected");
        const int right = int(PopupSide::Right);
        const int below = int(PopupSide::Below);
        QTest::newRow("right of the cell") << QRect(100, 100, 90, 40) << right << QSize(100, 200) << QRect(190, 100, 100, 200);
        QTest::newRow("below the cell") << QRect(100, 100, 90, 40) << below << QSize(100, 200) << QRect(100, 140, 100, 200);
        QTest::newRow("right, near the bottom") << QRect(100, 700, 90, 40) << right << QSize(100, 200) << QRect(190, 500, 100, 200);
        QTest::newRow("below, near the bottom") << QRect(100, 600, 90, 40) << below << QSize(100, 200) << QRect(100, 400, 100, 200);
        QTest::newRow("exactly fits") << QRect(100, 528, 90, 40) << below << QSize(100, 200) << QRect(100, 568, 100, 200);
        QTest::newRow("near the right edge") << QRect(980, 100, 40, 40) << right << QSize(100, 200) << QRect(924, 100, 100, 200);
        QTest::newRow("taller than the area") << QRect(100, 300, 90, 40) << right << QSize(100, 900) << QRect(190, 30, 100, 900);
        QTest::newRow("above the area") << QRect(100, 40, 90, 40) << below << QSize(100, 700) << QRect(100, 30, 100, 700);
    }

    void rect()
    {
        QFETCH(QRect, cell);
        QFETCH(int, side);
        QFETCH(QSize, popup);
        // A panel takes the top 30 pixels of a 1024 x 768 screen.
        const QRect available(0, 30, 1024, 738);
        QTEST(PopupRectBesideCell(popup, cell, PopupSide(side), available), "expected");
    }
};

QTEST_GUILESS_MAIN(PopupPlacementTest)
#include "tst_PopupPlacement.moc"
