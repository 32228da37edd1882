// The calculation library runs without a window: this test links it with Qt Core, Sql and Test
// only, and no Qt Gui or Widgets library is loaded once it has calculated a system.
#include "PipingFixture.h"

#include "piping/core/PipingCalculator.h"

#include <QFile>
#include <QTest>

class CoreLinkageTest : public QObject {
    Q_OBJECT
private slots:
    void noGuiLibraryLoaded();
};

void CoreLinkageTest::noGuiLibraryLoaded()
{
    PipingFixture f;
    f.BuildTwoUnitTree();
    QCOMPARE(CPipingCalculator(f.system).CalculateSystem(1), 1);

    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray loaded = maps.readAll();
    QVERIFY(loaded.contains("libQt6Core"));
    QVERIFY(loaded.contains("libQt6Sql"));
    QVERIFY2(!loaded.contains("libQt6Gui"), "Qt Gui is loaded");
    QVERIFY2(!loaded.contains("libQt6Widgets"), "Qt Widgets is loaded");
}

QTEST_GUILESS_MAIN(CoreLinkageTest)
#include "tst_CoreLinkage.moc"
