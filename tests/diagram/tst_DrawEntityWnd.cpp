// The editor window: paper size, scroll bars, zoom limits, grid, margins and paper markers, and
// pictures of the window kept for a look by eye under the build tree (artefacts/diagram).
#include "EditorFixture.h"

#include "diagram/HitCodes.h"
#include "diagram/DiagramLine.h"

#include <QDir>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {
// Lines are found by exact equality with these values, so they must match what the window paints.
// qRgb sets alpha to 255, and so does pixel() on an RGB32 image, which is why the two can be
// compared directly.
const QRgb kGrid = qRgb(192, 192, 192);
const QRgb kMargin = qRgb(128, 128, 255);

// The window's drawing of its paper, without background, on a white image.
QImage DrawPaper(CDrawEntityWnd& window, QSize size = QSize(240, 240))
{
    // The default 240 x 240 leaves room for a paper of 100 units at zoom 2, which takes 201
    // pixels. A new QImage holds undefined pixels, so it is filled before anything is painted.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QSize paper = window.GetPaperSize();
    const double zoom = window.GetZoom();
    // One pixel is added because the line at the paper's far edge lies at the zoomed size itself:
    // 100 units at zoom 2 cover columns 0 to 200, which is 201 of them.
    window.Draw(painter, DrawRect{0, 0, TruncatePlusHalf(paper.width() * zoom) + 1, TruncatePlusHalf(paper.height() * zoom) + 1});
    return image;
}

// The columns of a row that have the colour.
QList<int> ColumnsOf(const QImage& image, int row, QRgb colour)
{
    // Columns come out in ascending order, so a caller can compare the list directly with the
    // expected one or use just its size.
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, row) == colour)
            columns.append(x);
    }
    return columns;
}

QString ArtefactFolder()
{
    // LUMRA_BIN_DIR has to be a string literal, as it is joined to the next literal at compile
    // time. mkpath creates missing parent folders and also succeeds when the folder is already
    // there.
    const QString folder = QStringLiteral(LUMRA_BIN_DIR "/../artefacts/diagram");
    QDir().mkpath(folder);
    return folder;
}
} // namespace

// Qt Test runs the private slots; a slot ending in _data fills the table for its namesake, which
// then runs once per row. The tests build their own editor, so zoom, scroll position and flags set
// in one do not reach the next.
class DrawEntityWndTest : public QObject {
    Q_OBJECT
private slots:
    void paperFollowsTheClientArea();
    void scrollBars_data();
    void scrollBars();
    void zoomLimits_data();
    void zoomLimits();
    void keypadMinusNeverReachesZero();
    void gridLines_data();
    void gridLines();
    void gridStepZeroCountsAsOne();
    void marginLines_data();
    void marginLines();
    void paperHitCodes_data();
    void paperHitCodes();
    void coordinatesFollowZoomAndScroll();
    void zoomedOutPaperStandsInTheMiddle_data();
    void zoomedOutPaperStandsInTheMiddle();
    void onlyTheVisibleGridIsDrawn();
    void screens_data();
    void screens();
};

void DrawEntityWndTest::paperFollowsTheClientArea()
{
    // The fixture gets no paper size here, so the container's stays at 0 x 0, as the last check
    // shows, and the window reports its client area instead. That is why the paper follows the
    // resize and neither scroll bar is needed.
    EditorFixture<> editor(QSize(640, 480));
    QCOMPARE(editor.window.GetPaperSize(), QSize(640, 480));
    QVERIFY(!editor.window.verticalScrollBar()->isVisible());
    QVERIFY(!editor.window.horizontalScrollBar()->isVisible());
    editor.window.resize(700, 500);
    QCOMPARE(editor.window.GetPaperSize(), QSize(700, 500));
    QVERIFY(!editor.window.verticalScrollBar()->isVisible());
    QCOMPARE(editor.container.GetPaperSize(), QSize(0, 0));
}

void DrawEntityWndTest::scrollBars_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("maximum");
    // A client height of 600 shows part of a 16000 pixel paper, leaving 15400 to scroll. At zoom
    // 0.03 the paper is 480 pixels high and fits, so the bar goes away and its maximum is 0.
    QTest::newRow("zoom 1.0") << 1.0 << true << 16000 - 600;
    QTest::newRow("zoom 0.03") << 0.03 << false << 0;
}

void DrawEntityWndTest::scrollBars()
{
    QFETCH(double, zoom);
    QFETCH(bool, vertical);
    QFETCH(int, maximum);
    // The paper is 800 wide in a client area of 1000, so no horizontal bar appears at either zoom.
    // Such a bar would take height from the viewport and upset both the page step and the range.
    EditorFixture<> editor(QSize(1000, 600), QSize(800, 16000));
    editor.window.SetZoom(zoom);
    QScrollBar* bar = editor.window.verticalScrollBar();
    QCOMPARE(bar->isVisible(), vertical);
    // Windows' range 0..16000 with a page of 600 is Qt's 0..15400 with that page step.
    QCOMPARE(bar->maximum(), maximum);
    if (vertical)
        QCOMPARE(bar->pageStep(), 600);
    QVERIFY(!editor.window.horizontalScrollBar()->isVisible());
    QCOMPARE(editor.window.viewport()->height(), 600);
}

void DrawEntityWndTest::zoomLimits_data()
{
    // The first column is what SetZoom is given, the second what GetZoom must return. Requests end
    // up between 0.01 and 10, and NaN counts as too small; it needs its own row because ordinary
    // comparisons with NaN are false and can let it slip past a range check.
    QTest::addColumn<double>("requested");
    QTest::addColumn<double>("zoom");
    QTest::newRow("above the maximum") << 20.0 << 10.0;
    QTest::newRow("negative") << -1.0 << 0.01;
    QTest::newRow("zero") << 0.0 << 0.01;
    QTest::newRow("below one step") << 0.004 << 0.01;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0.01;
    QTest::newRow("within") << 2.5 << 2.5;
}

void DrawEntityWndTest::zoomLimits()
{
    QFETCH(double, requested);
    QFETCH(double, zoom);
    EditorFixture<> editor;
    editor.window.m_dMinZoom = 0.0;  // even a minimum of 0 keeps the zoom above it
    editor.window.SetZoom(requested);
    QCOMPARE(editor.window.GetZoom(), zoom);
}

void DrawEntityWndTest::keypadMinusNeverReachesZero()
{
    EditorFixture<> editor;
    // The keypad steps by 0.01, so two presses bring 0.03 down to 0.01 and the other three must
    // leave it there. The result is compared with a tolerance because repeated steps in floating
    // point need not give exactly 0.01.
    editor.window.SetZoom(0.03);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(&editor.window, Qt::Key_Minus, Qt::KeypadModifier);
    QVERIFY(std::fabs(editor.window.GetZoom() - 0.01) < 1e-9);
    // At zoom 0.01 a client pixel stands for 100 drawing units, so 5, 7 becomes 500, 700. A zoom
    // of 0 would make this division meaningless.
    QCOMPARE(editor.window.ClientToDrawing(QPoint(5, 7)), QPoint(500, 700));
    // The arrow keys step by one pixel in drawing units.
    CEntity* entity = AddBox(&editor.container, 0, 0, 10, 10);
    entity->Select(true);
    QTest::keyClick(&editor.window, Qt::Key_Right);
    // One pixel at zoom 0.01 is 100 units: left goes from 0 to 100 and right from 10 to 110, while
    // top and bottom stay.
    QCOMPARE(entity->GetRect(), (DrawRect{100, 0, 110, 10}));
    QTest::keyClick(&editor.window, Qt::Key_Plus, Qt::KeypadModifier);
    QVERIFY(std::fabs(editor.window.GetZoom() - 0.02) < 1e-9);
}

void DrawEntityWndTest::gridLines_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QList<int>>("columns");
    // The grid step is 8 units, so a paper of 100 has 13 vertical lines, 0 to 96; the next would
    // be at 104. The zoom scales the columns: the last line is at 48 for zoom 0.5 and at 192 for
    // zoom 2.
    QList<int> atOne, atHalf, atTwo;
    for (int i = 0; i <= 12; ++i) {
        atOne.append(i * 8);
        atHalf.append(i * 4);
        atTwo.append(i * 16);
    }
    QTest::newRow("zoom 1, 0..96") << 1.0 << atOne;
    QTest::newRow("zoom 0.5") << 0.5 << atHalf;
    QTest::newRow("zoom 2") << 2.0 << atTwo;
}

void DrawEntityWndTest::gridLines()
{
    QFETCH(double, zoom);
    QFETCH(QList<int>, columns);
    EditorFixture<> editor(QSize(300, 300), QSize(100, 100));
    editor.window.SetZoom(zoom);
    const QImage image = DrawPaper(editor.window);
    QCOMPARE(ColumnsOf(image, 3, kGrid), columns);  // row 3 holds no horizontal line
    // The horizontal lines reach across the paper only.
    const int paperWidth = TruncatePlusHalf(100 * zoom) + 1;
    // Row 0 is itself a horizontal grid line, so its grid pixels give the line's length: 51, 101
    // and 201 at zooms 0.5, 1 and 2. The image is wider than that, so a line running past the
    // paper would raise the count.
    QCOMPARE(ColumnsOf(image, 0, kGrid).size(), paperWidth);
}

void DrawEntityWndTest::gridStepZeroCountsAsOne()
{
    EditorFixture<> editor(QSize(300, 300), QSize(20, 20));
    // A step of 0 would give loops over the grid no progress and snapping a division by zero, so
    // it has to be treated as 1 wherever it is used.
    editor.window.m_GridSize = QSize(0, 0);
    const QImage image = DrawPaper(editor.window, QSize(40, 40));
    QCOMPARE(ColumnsOf(image, 3, kGrid).size(), 21);  // a line at every unit, 0 to 20
    // Snapping and the arrow keys use a step of 1 as well.
    editor.window.m_bSnapToGrid = true;
    CEntity* entity = AddBox(&editor.container, 3, 3, 19, 19);
    entity->Select(true);
    QTest::keyClick(&editor.window, Qt::Key_Right);
    QCOMPARE(entity->GetRect(), (DrawRect{4, 3, 20, 19}));
    // The press at 12, 12 is well inside the box, so the drag moves it instead of resizing it. The
    // movement of 6, 3 is kept exactly with a step of 1, and the right edge ends at 26, beyond the
    // 20 unit paper.
    editor.Drag(QPoint(12, 12), QPoint(18, 15));
    QCOMPARE(entity->GetRect(), (DrawRect{10, 6, 26, 22}));
}

void DrawEntityWndTest::marginLines_data()
{
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<int>("lines");
    // QMargins takes left, top, right, bottom, so the 0 in this row is the bottom margin. A margin
    // of 0 means that no line is drawn on that side.
    QTest::newRow("bottom 0: three lines") << QMargins(8, 8, 8, 0) << 3;
    QTest::newRow("all four") << QMargins(8, 8, 8, 16) << 4;
    QTest::newRow("left only") << QMargins(8, 0, 0, 0) << 1;
}

void DrawEntityWndTest::marginLines()
{
    QFETCH(QMargins, margins);
    QFETCH(int, lines);
    EditorFixture<> editor(QSize(300, 300), QSize(100, 100));
    editor.window.m_bShowGrid = false;
    editor.window.m_bShowMargins = true;
    editor.window.m_Margins = margins;
    const QImage image = DrawPaper(editor.window);
    // The paper rectangle is 101 x 101: left x = 8, right x = 101 - right - 1, and so on.
    const int left = margins.left();
    // With a right margin of 8 this is 101 - 8 - 1 = 92. The extra 1 is there because the last
    // pixel column of the paper is 100, not 101.
    const int right = 101 - margins.right() - 1;
    const int top = margins.top();
    const int bottom = 101 - margins.bottom() - 1;
    // Each side is sampled near its middle, away from the corners, where a pixel could belong to
    // the neighbouring line. With margins of 8 on both sides this gives (8 + 92) / 2 + 1 = 51.
    const int middleX = (left + right) / 2 + 1;
    const int middleY = (top + bottom) / 2 + 1;
    int drawn = 0;
    // The comparison yields a bool that counts as 0 or 1. Sides whose margin is 0 are left out of
    // the sum, so it can be compared with the number of lines expected.
    drawn += image.pixel(left, middleY) == kMargin && margins.left() != 0;
    drawn += image.pixel(right, middleY) == kMargin && margins.right() != 0;
    drawn += image.pixel(middleX, top) == kMargin && margins.top() != 0;
    drawn += image.pixel(middleX, bottom) == kMargin && margins.bottom() != 0;
    QCOMPARE(drawn, lines);
    int marginPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        marginPixels += ColumnsOf(image, y, kMargin).size();
    QVERIFY(marginPixels > 0);
    if (margins.bottom() == 0)
        QVERIFY(ColumnsOf(image, bottom, kMargin).size() <= 2);  // only where the side lines end
}

void DrawEntityWndTest::paperHitCodes_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("hit");
    // The hit codes are cast to int because the column is declared as int and Qt Test checks that
    // the streamed type matches. This corner also lies on the paper's body, so the row fixes that
    // the marker is tested first.
    QTest::newRow("corner is marker 7, not paper") << 1.0 << QPoint(300, 200) << int(kHitBottomRight);
    QTest::newRow("inside") << 1.0 << QPoint(150, 100) << int(kHitBody);
    QTest::newRow("right edge middle") << 1.0 << QPoint(302, 100) << int(kHitRightMiddle);
    QTest::newRow("bottom middle") << 1.0 << QPoint(150, 203) << int(kHitBottomMiddle);
    QTest::newRow("origin") << 1.0 << QPoint(0, 0) << int(kHitTopLeft);
    QTest::newRow("outside") << 1.0 << QPoint(400, 100) << int(kHitNone);
    // Markers keep their pixel size: at zoom 2 they reach two units from the corner.
    QTest::newRow("zoom 2 corner") << 2.0 << QPoint(302, 202) << int(kHitNone);
    // One unit past the corner is 2 pixels at zoom 2 and still hits, while two units are 4 pixels
    // and miss. The bottom middle row shows that 3 pixels are still within reach at zoom 1.
    QTest::newRow("zoom 2 near corner") << 2.0 << QPoint(301, 201) << int(kHitBottomRight);
}

void DrawEntityWndTest::paperHitCodes()
{
    QFETCH(double, zoom);
    QFETCH(QPoint, point);
    QFETCH(int, hit);
    EditorFixture<> editor(QSize(200, 200), QSize(300, 200));
    editor.window.SetZoom(zoom);
    QCOMPARE(editor.window.HitTestPaper(point), hit);
}

void DrawEntityWndTest::coordinatesFollowZoomAndScroll()
{
    EditorFixture<> editor(QSize(200, 200), QSize(1000, 1000));
    editor.window.SetZoom(2.0);
    editor.window.SetVScrollPos(100);
    // A negative scroll position is brought back to 0, so the horizontal part of the conversions
    // below has no shift.
    editor.window.SetHScrollPos(-5);
    QCOMPARE(editor.window.GetScrollPosition(), QPoint(0, 100));
    // The scroll position is added before dividing by the zoom: (11 + 0) / 2 = 5.5 is rounded to
    // 6, and (20 + 100) / 2 = 60.
    QCOMPARE(editor.window.ClientToDrawing(QPoint(11, 20)), QPoint(6, 60));
    // The rectangle is given with its corners swapped and must come back in order. Left is 10 * 2
    // = 20, top 60 * 2 - 100 = 20, right 60 and bottom 80 * 2 - 100 = 60.
    QCOMPARE(editor.window.DrawingRectToClient(DrawRect{30, 80, 10, 60}), (DrawRect{20, 20, 60, 60}));
    QCOMPARE(editor.window.ClientRectToDrawing(DrawRect{60, 60, 20, 20}), (DrawRect{10, 60, 30, 80}));
}

void DrawEntityWndTest::zoomedOutPaperStandsInTheMiddle_data()
{
    QTest::addColumn<QSize>("paper");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPoint>("offset");
    // Client 400 x 300; the zoomed paper is one pixel wider and higher for its markers.
    QTest::newRow("paper of the window, zoom 1") << QSize(0, 0) << 1.0 << QPoint(0, 0);
    // The paper is 400 x 300, so at half size it takes 201 x 151 pixels with the extra one. The
    // offset is half of what remains, rounded down: 199 / 2 = 99 and 149 / 2 = 74.
    QTest::newRow("paper of the window, zoom 0.5") << QSize(0, 0) << 0.5 << QPoint(99, 74);
    QTest::newRow("wide paper") << QSize(700, 200) << 0.5 << QPoint(24, 99);
    QTest::newRow("tall paper") << QSize(200, 500) << 0.5 << QPoint(149, 24);
    // Half of 800 is 400, but the extra pixel makes it 401, wider than the client area. The offset
    // is then 0 and not negative; vertically (300 - 51) / 2 gives 124.
    QTest::newRow("as wide as the window") << QSize(800, 100) << 0.5 << QPoint(0, 124);
    QTest::newRow("larger than the window") << QSize(1000, 1000) << 0.5 << QPoint(0, 0);
    QTest::newRow("zoomed in") << QSize(300, 200) << 2.0 << QPoint(0, 0);
}

void DrawEntityWndTest::zoomedOutPaperStandsInTheMiddle()
{
    QFETCH(QSize, paper);
    QFETCH(double, zoom);
    QFETCH(QPoint, offset);
    EditorFixture<> editor(QSize(400, 300), paper);
    editor.window.SetZoom(zoom);
    QCOMPARE(editor.window.GetPaperOffset(), QPoint(0, 0));  // at the top left unless asked
    editor.window.m_bCentrePaper = true;
    editor.window.viewport()->update();
    QCOMPARE(editor.window.GetPaperOffset(), offset);
    // Clicks, entities and the painted paper all stand at the offset.
    QCOMPARE(editor.window.ClientToDrawing(offset + QPoint(10, 10)), QPoint(TruncatePlusHalf(10 / zoom),
                                                                            TruncatePlusHalf(10 / zoom)));
    QCOMPARE(editor.window.DrawingRectToClient(DrawRect{0, 0, 20, 20}).left, offset.x());
    const QImage image = editor.window.viewport()->grab().toImage();
    // Two pixels in from the corner falls between grid lines: they stand 4 pixels apart at zoom
    // 0.5 and further apart at the larger zooms. The colour read there is therefore the
    // background.
    const QPoint corner = offset + QPoint(2, 2);
    QCOMPARE(QColor(image.pixel(corner)).rgb(), editor.window.m_crBackground.rgb());
    // With an offset of 0 there is no surround on this side, and the sampled pixel would lie
    // outside the image.
    if (offset.x() > 2)
        QCOMPARE(QColor(image.pixel(offset.x() - 2, corner.y())).rgb(), editor.window.m_crNonPaper.rgb());
    if (offset.y() > 2)
        QCOMPARE(QColor(image.pixel(corner.x(), offset.y() - 2)).rgb(), editor.window.m_crNonPaper.rgb());
}

void DrawEntityWndTest::onlyTheVisibleGridIsDrawn()
{
    // The paint covers the visible part; a drawing without clip covers the whole paper.
    EditorFixture<> editor(QSize(200, 200), QSize(5000, 5000));
    editor.window.m_GridSize = QSize(50, 50);
    // Wide enough to hold column 4950, but just 300 rows high, since row 10 is the one sampled.
    // With a step of 50 no horizontal line falls on that row, so a grid pixel there belongs to a
    // vertical line.
    QImage image(5001, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setClipRect(QRect(0, 0, 200, 200));
    editor.window.Draw(painter, DrawRect{0, 0, 5001, 5001});
    // Without the clip the same call must reach the far columns too: 4950 is 99 steps of 50 and
    // was still white after the clipped drawing.
    painter.setClipping(false);
    QCOMPARE(image.pixel(4950, 10), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(150, 10), kGrid);
    editor.window.Draw(painter, DrawRect{0, 0, 5001, 5001});
    QCOMPARE(image.pixel(4950, 10), kGrid);
}

void DrawEntityWndTest::screens_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("zoom 1") << 1.0;
    QTest::newRow("zoom 0.5") << 0.5;
    QTest::newRow("zoom 2") << 2.0;
}

void DrawEntityWndTest::screens()
{
    QFETCH(double, zoom);
    EditorFixture<CDrawEntityWnd> editor(QSize(420, 320), QSize(360, 260));
    editor.window.m_bShowMargins = true;
    editor.window.m_bPaperResizable = true;
    AddBox(&editor.container, 24, 24, 120, 80);
    AddBox(&editor.container, 160, 40, 240, 120)->Select(true);
    auto* line = new CDiagramLine;
    line->SetIntRect(40, 200, 300, 140);
    editor.container.Add(line);
    line->Select(true);
    editor.window.SetZoom(zoom);
    const QString suffix = QStringLiteral("_zoom_%1.png").arg(zoom);

    // Grid, margins and the markers of the two selected entities.
    const QImage selection = editor.window.grab().toImage();
    QVERIFY(selection.save(ArtefactFolder() + QStringLiteral("/editor_selection") + suffix));
    // The sample is the top left corner of the second box, where a marker of a selected entity
    // stands. Scaled by the zoom it is 80, 20 or 160, 40 or 320, 80, which stays inside the 420 x
    // 320 window.
    const QPoint marker(TruncatePlusHalf(160 * zoom), TruncatePlusHalf(40 * zoom));
    QCOMPARE(selection.pixel(marker), qRgb(0, 0, 0));

    // A rubber band being drawn from empty paper.
    const QPoint from(250, 190);
    editor.Press(from);
    editor.Move(from + QPoint(40, 30));
    QCOMPARE(editor.window.GetInteractionMode(), int(CDrawEntityWnd::kModeRubberBand));
    // The picture has to be taken between the press and the release, while the band is still being
    // drawn.
    QVERIFY(editor.window.grab().toImage().save(ArtefactFolder() + QStringLiteral("/editor_band") + suffix));
    editor.Release(from + QPoint(40, 30));

    // The paper's markers show once its corner is grabbed.
    editor.window.SetZoom(1.0);
    editor.container.UnselectAll();
    editor.Press(QPoint(358, 258));
    QCOMPARE(editor.window.GetInteractionMode(), int(CDrawEntityWnd::kModePaper));
    QVERIFY(editor.window.grab().toImage().save(ArtefactFolder() + QStringLiteral("/editor_paper_markers.png")));
    editor.Release(QPoint(358, 258));
}

// QTEST_MAIN supplies main() with an application object, which widgets need. The class is declared
// with Q_OBJECT in a .cpp file, so the output of moc has to be included after it.
QTEST_MAIN(DrawEntityWndTest)
#include "tst_DrawEntityWnd.moc"
