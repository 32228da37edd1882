// Hit codes of the base entity and of the line, the line walk, and the rubber band's test.
#include "DiagramTestSupport.h"

#include "diagram/HitCodes.h"
#include "diagram/DiagramLine.h"
#include "diagram/LineWalk.h"

#include <QList>

// Pins down which point on an entity or line yields which hit code, which points WalkLine visits,
// and what a rubber band selects. The cases sit mostly on borders, where left and top edges count
// as inside and right and bottom edges as outside. Entities and lines are built directly, with no
// editor window, so the program runs without a GUI application. DrawRect is a metatype here so
// that the band table can hold it.
Q_DECLARE_METATYPE(DrawRect)

class EntityHitTestTest : public QObject {
    Q_OBJECT
private slots:
    void walkVisitsUpToTheEnd_data();
    void walkVisitsUpToTheEnd();
    void boxHitCodes_data();
    void boxHitCodes();
    void markersAtTheirPoints();
    void lineHitCodes_data();
    void lineHitCodes();
    void reversedLineKeepsItsDirection();
    void zeroLengthLineOnlyThroughMarkers();
    void bandSelection_data();
    void bandSelection();
};

void EntityHitTestTest::walkVisitsUpToTheEnd_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<QList<QPoint>>("visited");
    QTest::newRow("horizontal") << QPoint(0, 0) << QPoint(3, 0) << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}};
    QTest::newRow("backwards") << QPoint(3, 1) << QPoint(0, 1) << QList<QPoint>{{3, 1}, {2, 1}, {1, 1}};
    // One step per unit of the longer axis, with x rounded: 0.25 gives 0, then 0.5 and 0.75 give
    // 1. The end (1, 4) is left out.
    QTest::newRow("steep") << QPoint(0, 0) << QPoint(1, 4) << QList<QPoint>{{0, 0}, {0, 1}, {1, 2}, {1, 3}};
    QTest::newRow("diagonal up") << QPoint(0, 0) << QPoint(-2, -2) << QList<QPoint>{{0, 0}, {-1, -1}};
    // The end is never visited, so a walk that starts on it visits nothing.
    QTest::newRow("one point") << QPoint(5, 5) << QPoint(5, 5) << QList<QPoint>{};
}

void EntityHitTestTest::walkVisitsUpToTheEnd()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    QFETCH(QList<QPoint>, visited);
    QList<QPoint> seen;
    // Returning false from the callback lets the walk carry on to the end, and WalkLine then
    // returns false itself.
    QVERIFY(!WalkLine(start, end, [&seen](QPoint point) {
        seen.append(point);
        return false;
    }));
    QCOMPARE(seen, visited);
}

void EntityHitTestTest::boxHitCodes_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("hit");
    // Bounds 10, 10, 110, 70; 6 x 6 markers reach 3 either side of their points.
    QTest::newRow("body") << QPoint(50, 30) << int(kHitBody);
    // The marker around (110, 40) covers 107 to 113, so this point is also in the body. Markers
    // come first, or the inner half of each could not be grabbed.
    QTest::newRow("marker 9 over the body") << QPoint(108, 40) << int(kHitRightMiddle);
    QTest::newRow("right edge is outside") << QPoint(110, 30) << int(kHitNone);
    QTest::newRow("bottom edge is outside") << QPoint(30, 70) << int(kHitNone);
    QTest::newRow("left edge is inside") << QPoint(10, 30) << int(kHitBody);
    QTest::newRow("top-left marker outside the body") << QPoint(8, 8) << int(kHitTopLeft);
    // The left marker covers 7 up to but not including 13, so 13 falls through to the body.
    QTest::newRow("marker's own right edge is outside") << QPoint(13, 40) << int(kHitBody);
    QTest::newRow("top middle") << QPoint(60, 12) << int(kHitTopMiddle);
    QTest::newRow("top right") << QPoint(112, 7) << int(kHitTopRight);
    QTest::newRow("bottom left") << QPoint(7, 72) << int(kHitBottomLeft);
    QTest::newRow("bottom middle") << QPoint(60, 70) << int(kHitBottomMiddle);
    // The body excludes this corner, but the marker centred on it still answers.
    QTest::newRow("bottom right") << QPoint(110, 70) << int(kHitBottomRight);
    QTest::newRow("left middle") << QPoint(10, 40) << int(kHitLeftMiddle);
    QTest::newRow("far away") << QPoint(300, 300) << int(kHitNone);
}

void EntityHitTestTest::boxHitCodes()
{
    QFETCH(QPoint, point);
    QFETCH(int, hit);
    CEntity entity;
    entity.SetRect(10, 10, 110, 70);
    QCOMPARE(entity.HitTest(point), hit);
    // HitTestRect takes the rectangle from its caller. Given the entity's own bounds, it must
    // agree with HitTest.
    QCOMPARE(entity.HitTestRect(point, DrawRect{10, 10, 110, 70}), hit);
}

void EntityHitTestTest::markersAtTheirPoints()
{
    CEntity entity;
    const DrawRect rect{0, 0, 101, 51};
    // The middle of 0 to 101 is 50.5 and is taken as 50, so the marker runs from 47 to 53. The one
    // on the right edge likewise uses 25 for half of 51.
    QCOMPARE(*entity.GetMarkerRect(kHitTopMiddle, rect), (DrawRect{47, -3, 53, 3}));
    QCOMPARE(*entity.GetMarkerRect(kHitRightMiddle, rect), (DrawRect{98, 22, 104, 28}));
    // Codes that name no marker, such as the body's, give an empty result, so callers must check
    // before dereferencing.
    QVERIFY(!entity.GetMarkerRect(kHitBody, rect));
    QVERIFY(!entity.GetMarkerRect(10, rect));
}

void EntityHitTestTest::lineHitCodes_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("hit");
    // A line from (0, 0) to (100, 0).
    QTest::newRow("one unit off") << QPoint(50, 1) << int(kHitBody);
    QTest::newRow("one unit above") << QPoint(50, -1) << int(kHitBody);
    QTest::newRow("two units off") << QPoint(50, 2) << int(kHitNone);
    QTest::newRow("start") << QPoint(0, 0) << int(kHitTopLeft);
    QTest::newRow("end") << QPoint(100, 0) << int(kHitBottomRight);
    // The end marker covers 97 up to but not including 103.
    QTest::newRow("just past the end marker") << QPoint(103, 0) << int(kHitNone);
    // A plain entity with these bounds would have its top middle marker here. The line has markers
    // at its two ends only.
    QTest::newRow("in the middle of the box it spans") << QPoint(50, 0) << int(kHitBody);
}

void EntityHitTestTest::lineHitCodes()
{
    QFETCH(QPoint, point);
    QFETCH(int, hit);
    CDiagramLine line;
    line.SetIntRect(0, 0, 100, 0);
    QCOMPARE(line.HitTest(point), hit);
}

void EntityHitTestTest::reversedLineKeepsItsDirection()
{
    CDiagramLine line;
    line.SetIntRect(100, 80, 20, 10);  // ends left of and above its start
    // Right and bottom are smaller than left and top and must stay so, since this order is what
    // records where the line starts.
    QCOMPARE(line.GetRect(), (DrawRect{100, 80, 20, 10}));
    QCOMPARE(line.HitTest(QPoint(100, 80)), int(kHitTopLeft));
    QCOMPARE(line.HitTest(QPoint(20, 10)), int(kHitBottomRight));
    // The editor passes the normalised pixel rectangle; the start marker stays on the start.
    const DrawRect normalised = line.GetRect().Normalized();
    // Ordering the rectangle to 20, 10, 100, 80 loses the direction, so the line has to take it
    // from its own bounds. Otherwise the start marker would jump to (20, 10).
    QCOMPARE(line.HitTestRect(QPoint(100, 80), normalised), int(kHitTopLeft));
    QCOMPARE(line.HitTestRect(QPoint(20, 10), normalised), int(kHitBottomRight));
    // A corner of the rectangle that is not an end of the line has no marker.
    QCOMPARE(line.HitTestRect(QPoint(20, 80), normalised), int(kHitNone));
    // Halfway along: from (100, 80), 40 left and 35 up.
    QCOMPARE(line.HitTestRect(QPoint(60, 45), normalised), int(kHitBody));
}

void EntityHitTestTest::zeroLengthLineOnlyThroughMarkers()
{
    CDiagramLine line;
    line.SetIntRect(30, 30, 30, 30);
    QCOMPARE(line.GetRect(), (DrawRect{30, 30, 30, 30}));
    // Both markers cover the same square, and the end's code wins, so dragging pulls the end away
    // from the start.
    QCOMPARE(line.HitTest(QPoint(30, 30)), int(kHitBottomRight));
    QCOMPARE(line.HitTest(QPoint(27, 30)), int(kHitBottomRight));
    // The markers end at 33, and there is no body beyond them to hit.
    QCOMPARE(line.HitTest(QPoint(34, 30)), int(kHitNone));
    // Even a band right around the point misses it, so such a line can be picked by clicking but
    // not by a band.
    QVERIFY(!line.IntersectsRect(DrawRect{0, 0, 100, 100}));
}

void EntityHitTestTest::bandSelection_data()
{
    QTest::addColumn<DrawRect>("band");
    QTest::addColumn<bool>("line");
    QTest::addColumn<bool>("box");
    // A line from (0, 0) to (100, 100) and a box 200, 0, 300, 50.
    QTest::newRow("crosses the line, holds no end") << DrawRect{40, 40, 60, 60} << true << false;
    // The same band drawn from the opposite corner must give the same answer.
    QTest::newRow("reversed band") << DrawRect{60, 60, 40, 40} << true << false;
    // Inside the line's bounding box, but the line has y equal to x and the band stops at y 20
    // while x starts at 60. Testing the bounding box alone would select it wrongly.
    QTest::newRow("beside the line") << DrawRect{60, 0, 90, 20} << false << false;
    // The line's last point does not count, in keeping with WalkLine leaving out the end.
    QTest::newRow("on the line's end only") << DrawRect{100, 100, 110, 110} << false << false;
    QTest::newRow("touches the box's right edge") << DrawRect{300, 10, 310, 20} << false << false;
    // The box's last column is 299, so starting one unit further left than the row above is
    // enough.
    QTest::newRow("overlaps the box") << DrawRect{299, 10, 310, 20} << false << true;
    QTest::newRow("covers both") << DrawRect{-10, -10, 400, 400} << true << true;
}

void EntityHitTestTest::bandSelection()
{
    QFETCH(DrawRect, band);
    QFETCH(bool, line);
    QFETCH(bool, box);
    CDiagramLine segment;
    segment.SetIntRect(0, 0, 100, 100);
    CEntity rectangle;
    rectangle.SetRect(200, 0, 300, 50);
    // Line and box are both tested against each band, so a row shows where the two rules differ.
    QCOMPARE(segment.IntersectsRect(band), line);
    QCOMPARE(rectangle.IntersectsRect(band), box);
}

QTEST_GUILESS_MAIN(EntityHitTestTest)
#include "tst_EntityHitTest.moc"
