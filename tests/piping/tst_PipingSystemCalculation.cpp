// The piping page's calculation of one system as other pages run it: with and without the
// page's editor, the verdict of this run and the pictures it leaves.
#include "PipingEditorFixture.h"

#include "foundation/FileSystemHelpers.h"
#include "model/network/NetworkNodes.h"
#include "piping/PipingSystemCalculation.h"
#include "piping/core/PipingCalculator.h"

#include <QFile>
#include <QTest>

class PipingSystemCalculationTest : public QObject {
    Q_OBJECT
private slots:
    void withoutEditor_data();
    void withoutEditor();
    void usesThePageEditor();
};

void PipingSystemCalculationTest::withoutEditor_data()
{
    QTest::addColumn<double>("rightLength");
    QTest::addColumn<bool>("sizePipes");
    QTest::addColumn<bool>("passes");
    QTest::newRow("sized") << 3.0 << true << true;
    QTest::newRow("unsized") << 3.0 << false << true;
    QTest::newRow("pipe of 0 m") << 0.0 << true << false;
}

void PipingSystemCalculationTest::withoutEditor()
{
    QFETCH(double, rightLength);
    QFETCH(bool, sizePipes);
    QFETCH(bool, passes);
    PipingFixture f;
    f.BuildTwoUnitTree();
    f.right->m_Pipe.m_dbLength = rightLength;
    QVERIFY(!GetPipingEditor());
    QCOMPARE(CalculateSystemPiping(*f.system, sizePipes), passes);
    QCOMPARE(f.system->IsCalculated(), passes);
    QCOMPARE(GetSystemFocus().Current(), f.system);
    QCOMPARE(QFile::exists(GetSystemPicturePath(*f.system)), passes);
    // The editor of the call has gone with it.
    QVERIFY(!GetPipingEditor());
    QCOMPARE(f.right->m_Pipe.m_szLiquitPipe.isEmpty(), !passes);
    GetSystemFocus().MakeCurrent(nullptr);
}

void PipingSystemCalculationTest::usesThePageEditor()
{
    PipingEditorFixture f;
    f.BuildTwoUnitTree();
    QVERIFY(CalculateSystemPiping(*f.system, true));
    QCOMPARE(f.editor.GetCurrentSystem(), f.system);
    QVERIFY(f.SymbolOf(f.right));
    QVERIFY(QFile::exists(f.editor.GetBitmapPath()));
    GetSystemFocus().MakeCurrent(nullptr);
}

QTEST_MAIN(PipingSystemCalculationTest)
#include "tst_PipingSystemCalculation.moc"
