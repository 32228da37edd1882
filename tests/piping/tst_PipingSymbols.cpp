// Symbol bounds, pipe label places and pipe label texts.
#include "model/network/NetworkNodes.h"
#include "model/project/Project.h"
#include "piping/EquipmentSymbols.h"
#include "piping/PipeLineEntity.h"

#include "core/PipingFixture.h"

#include <QPainter>
#include <QTest>

class PipingSymbolsTest : public QObject {
    Q_OBJECT
private slots:
    void symbolBounds_data();
    void symbolBounds();
    void labelPosition_data();
    void labelPosition();
    void pipeLabelTexts_data();
    void pipeLabelTexts();
    void pipeBoundsAreTheLabelBox();
    void drawingPlacesTheNode();
};

void PipingSymbolsTest::symbolBounds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("fitting");
    QTest::addColumn<QRect>("bounds");   // left, top, right, bottom as a rectangle's corners
    QTest::newRow("indoor unit at (100, 200)") << int(kInUnitNode) << false << QRect(QPoint(100, 182), QPoint(180, 218));
    QTest::newRow("outdoor unit at (100, 200)") << int(kOutUnitNode) << false << QRect(QPoint(100, 167), QPoint(156, 233));
    QTest::newRow("empty slot at (100, 200)") << int(kEmptySlotNode) << false << QRect(QPoint(100, 188), QPoint(180, 213));
    QTest::newRow("MS box fitted at (100, 200)") << int(kMSBoxNode) << true << QRect(QPoint(100, 188), QPoint(124, 212));
    QTest::newRow("joint fitted at (100, 200)") << int(kTwoWayJointNode) << true << QRect(QPoint(100, 188), QPoint(150, 212));
    QTest::newRow("distributor fitted at (100, 200)") << int(kFourWayNode) << true << QRect(QPoint(100, 188), QPoint(150, 212));
}

void PipingSymbolsTest::symbolBounds()
{
    QFETCH(int, kind);
    QFETCH(bool, fitting);
    QFETCH(QRect, bounds);
    std::unique_ptr<CEquipmentMap> node;
    switch (kind) {
    case kInUnitNode: node = std::make_unique<CInUnitMap>(); break;
    case kOutUnitNode: node = std::make_unique<COutUnitMap>(); break;
    case kEmptySlotNode: node = std::make_unique<CNILUnitMap>(); break;
    case kMSBoxNode: node = std::make_unique<CMSMap>(); break;
    case kTwoWayJointNode: node = std::make_unique<CMP2Map>(); break;
    default: node = std::make_unique<CMP4Map>(); break;
    }
    std::unique_ptr<CEquipmentEntity> symbol(CreateSymbolFor(node.get()));
    QVERIFY(symbol);
    QCOMPARE(symbol->GetNode(), node.get());
    if (fitting)
        symbol->MoveToFitting(100, 200);
    else
        symbol->MoveTo(100, 200);
    const DrawRect r = symbol->GetRect();
    QCOMPARE(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)), bounds);
    QCOMPARE(symbol->GetType(), QStringLiteral("EQUIPMENT"));
}

void PipingSymbolsTest::labelPosition_data()
{
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QPoint>("label");
    QTest::addColumn<int>("angle");
    const QList<QPoint> route{{0, 0}, {0, 300}, {100, 300}};
    QTest::newRow("longest: the vertical") << route << 0 << true << QPoint(0, 150) << 0;
    QTest::newRow("last one longer than 50") << route << 50 << true << QPoint(50, 300) << 90;
    QTest::newRow("last one not longer than 100") << route << 100 << true << QPoint(0, 150) << 0;
    QTest::newRow("one point") << QList<QPoint>{{5, 5}} << 0 << false << QPoint() << 0;
    QTest::newRow("all points equal") << QList<QPoint>{{5, 5}, {5, 5}, {5, 5}} << 0 << false << QPoint() << 0;
    // The outdoor unit's route ends with a repeated point; the first of equal lengths wins.
    QTest::newRow("outdoor route") << QList<QPoint>{{78, 113}, {78, 153}, {168, 153}, {168, 153}} << 0 << true
                                   << QPoint(123, 153) << 90;
}

void PipingSymbolsTest::labelPosition()
{
    QFETCH(QList<QPoint>, points);
    QFETCH(int, minimum);
    QFETCH(bool, found);
    QFETCH(QPoint, label);
    QFETCH(int, angle);
    CInUnitMap node;
    CPipeLineEntity line(points, &node);
    int gotAngle = -1;
    QPoint got;
    QCOMPARE(line.FindLabelPosition(gotAngle, got, minimum), found);
    if (found) {
        QCOMPARE(got, label);
        QCOMPARE(gotAngle, angle);
    }
}

void PipingSymbolsTest::pipeLabelTexts_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("gas");
    QTest::addColumn<QString>("gas1");
    QTest::addColumn<QString>("liquid");
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<QString>("numberText");
    QTest::newRow("metric") << 0 << QStringLiteral("Φ15.88*1.0") << QString() << QStringLiteral("Φ9.52*0.8")
                            << QStringLiteral("Φ15.88*1.0,Φ9.52*0.8") << "(3)12.5m";
    QTest::newRow("British") << 1 << QStringLiteral("Φ15.88*1.0") << QString() << QStringLiteral("Φ9.52*0.8")
                             << QStringLiteral("Ø5/8\",Ø3/8\"") << "(3)41.0ft";
    QTest::newRow("three pipes") << 0 << QStringLiteral("Φ15.88*1.0") << QStringLiteral("Φ12.7*1.0")
                                 << QStringLiteral("Φ9.52*0.8")
                                 << QStringLiteral("Φ15.88*1.0,Φ12.7*1.0,Φ9.52*0.8") << "(3)12.5m";
    QTest::newRow("no sizes") << 0 << QString() << QString() << QString() << QString() << "(3)12.5m";
}

void PipingSymbolsTest::pipeLabelTexts()
{
    QFETCH(int, units);
    QFETCH(QString, gas);
    QFETCH(QString, gas1);
    QFETCH(QString, liquid);
    QFETCH(QString, sizeText);
    QFETCH(QString, numberText);
    PipingFixture f;
    f.project.m_nUnit = units;
    PIPE pipe = MakePipe(gas, liquid, 12.5, gas1);
    pipe.m_nPipeNo = 3;
    QCOMPARE(PipeSizeText(pipe), sizeText);
    QCOMPARE(PipeNumberText(pipe), numberText);
}

void PipingSymbolsTest::pipeBoundsAreTheLabelBox()
{
    CInUnitMap node;
    const CPipeLineEntity line({{78, 113}, {78, 153}, {168, 153}, {168, 153}}, &node);
    const DrawRect r = line.GetRect();
    QCOMPARE(r, (DrawRect{123, 141, 173, 165}));
    QCOMPARE(line.m_nKind, 4);
    QCOMPARE(line.GetType(), QStringLiteral("PIPELINE"));
    // Without a label point the box stays at the route's start.
    const CPipeLineEntity flat({{40, 40}, {40, 40}}, &node);
    QCOMPARE(flat.GetRect(), (DrawRect{40, 28, 90, 52}));
}

void PipingSymbolsTest::drawingPlacesTheNode()
{
    CInUnitMap node;
    CDrawInMap symbol(&node);
    symbol.MoveTo(100, 200);
    QImage image(400, 400, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    symbol.DrawZoomed(painter, 2.0);
    // The node follows the symbol in drawing units, whatever the zoom.
    QCOMPARE(node.m_LeftPt, QPoint(100, 200));
}

QTEST_MAIN(PipingSymbolsTest)
#include "tst_PipingSymbols.moc"
