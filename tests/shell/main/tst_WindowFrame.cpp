/*
 * Tabulates the frame that ToggledWindowFrame returns for a current size, a work area and a full
 * screen size. A window that does not have the work area's size gets the whole work area, and one
 * that has it gets a smaller centred frame.
 */
#include "shell/main/WindowFrame.h"

#include <QTest>

class WindowFrameTest : public QObject {
    Q_OBJECT
private slots:
    void toggle_data();
    void toggle();
};

void WindowFrameTest::toggle_data()
{
    QTest::addColumn<QSize>("current");
    QTest::addColumn<QRect>("work");
    QTest::addColumn<QSize>("full");
    QTest::addColumn<QRect>("frame");

    const QRect work(0, 0, 1920, 1040);
    QTest::newRow("any size fills the work area") << QSize(640, 480) << work << QSize(1920, 1080) << work;
    // 1024 x 770 is centred in the work area: (1920 - 1024) / 2 = 448 and (1040 - 770) / 2 = 135.
    QTest::newRow("work area gives the centred frame") << QSize(1920, 1040) << work << QSize(1920, 1080)
                                                       << QRect(448, 135, 1024, 770);
    QTest::newRow("small screen keeps its extent") << QSize(1024, 738) << QRect(0, 0, 1024, 738)
                                                   << QSize(1024, 768) << QRect(0, 0, 1024, 738);
    // Each side is limited on its own: the width stays 800, the height drops to 770 and starts at
    // (1000 - 770) / 2 = 115.
    QTest::newRow("narrow but tall screen") << QSize(800, 1000) << QRect(0, 0, 800, 1000) << QSize(800, 1040)
                                            << QRect(0, 115, 800, 770);
}

void WindowFrameTest::toggle()
{
    QFETCH(QSize, current);
    QFETCH(QRect, work);
    QFETCH(QSize, full);
    QTEST(ToggledWindowFrame(current, work, full), "frame");
}

QTEST_GUILESS_MAIN(WindowFrameTest)
#include "tst_WindowFrame.moc"
