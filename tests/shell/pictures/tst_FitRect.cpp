/*
 * Checks how FitRectKeepAspect scales a picture into a frame and centres it, leaving a one-pixel
 * border on each side. Rows from fit_data give picture size, frame and expected rectangle, and fit
 * compares them.
 */
#include "shell/pictures/FitRect.h"

#include <QTest>

class FitRectTest : public QObject {
    Q_OBJECT
private slots:
    void fit_data();
    void fit();
};

void FitRectTest::fit_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("expected");
    const QRect frame(0, 0, 202, 202);  // inside 200 x 200
    QTest::newRow("wide picture enlarged, centred vertically")
        << 100 << 50 << frame << QRect(1, 51, 200, 100);
    // Strict proportion would give 199 * 200 / 201 = 198 wide; so near a match fills the inside
    // instead.
    QTest::newRow("nearly the frame's inside: the whole inside")
        << 199 << 201 << frame << QRect(1, 1, 200, 200);
    QTest::newRow("exactly the inside") << 200 << 200 << frame << QRect(1, 1, 200, 200);
    // Height 400 halves to 200 and width to 50; the spare 150 puts the left edge at 1 + 75 = 76.
    QTest::newRow("tall picture shrunk, centred horizontally")
        << 100 << 400 << frame << QRect(76, 1, 50, 200);
    QTest::newRow("frame away from the origin")
        << 40 << 20 << QRect(10, 20, 102, 52) << QRect(11, 21, 100, 50);
    QTest::newRow("sizes truncate, halves round down")
        << 3 << 7 << QRect(0, 0, 12, 12) << QRect(4, 1, 4, 10);
}

void FitRectTest::fit()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QRect, frame);
    QFETCH(QRect, expected);
    QCOMPARE(FitRectKeepAspect(w, h, frame), expected);
}

QTEST_GUILESS_MAIN(FitRectTest)
#include "tst_FitRect.moc"
