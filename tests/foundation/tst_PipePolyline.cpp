/*
 * Checks the corner points that BuildPipePolyline computes for a pipe between two points. Each row
 * gives the side, both ends and the expected points, while polyline() passes the same four bounds
 * every time. Vertical runs go round the chosen side, horizontal ones pass above, and the
 * remaining directions give an empty list.
 */
#include "foundation/PipePolyline.h"

#include <QTest>

using Points = QList<QPoint>;

class PipePolylineTest : public QObject {
    Q_OBJECT
private slots:
    void polyline_data();
    void polyline();
};

void PipePolylineTest::polyline_data()
{
    QTest::addColumn<bool>("rightSide");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<Points>("points");
    // The long stretch runs at x 170, ten beyond the bound 160; on the left side it is 70, ten
    // before 80. Both horizontal stretches lie 15 above their end point: 35 for 50, 185 for 200.
    QTest::newRow("down, right side") << true << QPoint(100, 50) << QPoint(100, 200)
        << Points{{100, 50}, {115, 35}, {165, 35}, {170, 40}, {170, 180}, {165, 185}, {115, 185}, {100, 200}};
    QTest::newRow("down, left side") << false << QPoint(100, 50) << QPoint(100, 200)
        << Points{{100, 50}, {85, 35}, {75, 35}, {70, 40}, {70, 180}, {75, 185}, {85, 185}, {100, 200}};
    QTest::newRow("rightwards") << true << QPoint(10, 50) << QPoint(90, 50)
        << Points{{10, 50}, {25, 35}, {75, 35}, {90, 50}};
    QTest::newRow("leftwards starts at the end") << false << QPoint(90, 50) << QPoint(10, 50)
        << Points{{10, 50}, {25, 35}, {75, 35}, {90, 50}};
    QTest::newRow("upwards") << true << QPoint(100, 200) << QPoint(100, 50) << Points{};
    QTest::newRow("diagonal") << true << QPoint(0, 0) << QPoint(10, 10) << Points{};
    QTest::newRow("same point") << true << QPoint(5, 5) << QPoint(5, 5) << Points{};
}

void PipePolylineTest::polyline()
{
    QFETCH(bool, rightSide);
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    // Starts with a stray point, so the rows expecting no points fail if the old content is kept.
    Points points{{1, 1}};
    BuildPipePolyline(points, rightSide, start, 80, 0, 160, 300, end);
    QTEST(points, "points");
}

QTEST_GUILESS_MAIN(PipePolylineTest)
#include "tst_PipePolyline.moc"
