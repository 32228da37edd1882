// The pipe panel: captions and lists in metric and British projects, the length range, and that
// Apply keeps every size the user did not pick and a length the user did not change.
#include "PanelFixture.h"

#include "model/network/NetworkNodes.h"
#include "piping/panels/EditPipeDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

class EditPipeDlgTest : public QObject {
    Q_OBJECT
private slots:
    void captions_data();
    void captions();
    void lengths_data();
    void lengths();
    void sizes_data();
    void sizes();
    void unsizedPipeKeepsCaption();
};

namespace {
void Pick(QComboBox* list, const QString& text)
{
    const int index = list->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    list->setCurrentIndex(index);
    emit list->activated(index);
}
} // namespace

void EditPipeDlgTest::captions_data()
{
    QTest::addColumn<int>("unitSystem");
    QTest::addColumn<QString>("gas2");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("gasLabel");
    QTest::addColumn<QString>("lengthLabel");
    QTest::addColumn<QString>("firstSize");
    QTest::newRow("metric, two pipes") << 0 << "" << "Ø15.88*1.0mm,Ø9.52*0.8mm" << "GAS" << "Pipe length(m)"
                                       << "Ø6.35*0.8";
    QTest::newRow("metric, three pipes") << 0 << "Ø12.7*1.0" << "Ø15.88*1.0mm,Ø12.7*1.0mm,Ø9.52*0.8mm" << "GAS1"
                                         << "Pipe length(m)" << "Ø6.35*0.8";
    QTest::newRow("British") << 1 << "" << "Ø5/8\"inch,Ø3/8\"inch" << "GAS" << "Pipe length(ft)" << "Ø1/4\"";
}

void EditPipeDlgTest::captions()
{
    QFETCH(int, unitSystem);
    QFETCH(QString, gas2);
    QFETCH(QString, caption);
    QFETCH(QString, gasLabel);
    QFETCH(QString, lengthLabel);
    QFETCH(QString, firstSize);
    PanelFixture f;
    f.project.m_nUnit = unitSystem;
    CInUnitMap* unit = f.AddUnit(f.outdoor, COutUnitMap::kNext);
    unit->m_Pipe = MakePipe(QStringLiteral("Ø15.88*1.0"), QStringLiteral("Ø9.52*0.8"), 3.0, gas2);
    unit->m_Pipe.m_szGasPipe1 = gas2;
    unit->m_Pipe.m_nPipeNo = 3;
    CEditPipeDlg panel(unit);
    QCOMPARE(panel.GetTitle(), QStringLiteral("Pipe length Edit"));
    QCOMPARE(panel.GetNumberCaption(), QStringLiteral("(3)"));
    QCOMPARE(panel.GetSizeCaption(), caption);
    QCOMPARE(panel.GetGasLabel(), gasLabel);
    QCOMPARE(panel.GetLengthLabel(), lengthLabel);
    QCOMPARE(panel.GetGas2List()->isHidden(), gas2.isEmpty());
    QCOMPARE(panel.GetGasList()->count(), 6);
    QCOMPARE(panel.GetGasList()->itemText(0), firstSize);
    QCOMPARE(panel.GetGasList()->currentIndex(), 3);
    QCOMPARE(panel.GetLiquidList()->currentIndex(), 1);
}

void EditPipeDlgTest::lengths_data()
{
    QTest::addColumn<int>("unitSystem");
    QTest::addColumn<QString>("typed");  // empty: as shown
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<double>("stored");
    const double feet = 3.280839895013099916;
    QTest::newRow("metric as shown") << 0 << "" << "3.00" << true << 3.0;
    // Shown rounded, the length is not written back: 3 m stays 3 m.
    QTest::newRow("British as shown") << 1 << "" << "9.84" << true << 3.0;
    QTest::newRow("British typed") << 1 << "32.8" << "9.84" << true << 32.8 / feet;
    QTest::newRow("longest") << 0 << "10000" << "3.00" << true << 10000.0;
    QTest::newRow("too long") << 0 << "10000.5" << "3.00" << false << 3.0;
    QTest::newRow("negative") << 0 << "-1" << "3.00" << false << 3.0;
    QTest::newRow("text") << 0 << "long" << "3.00" << false << 3.0;
}

void EditPipeDlgTest::lengths()
{
    QFETCH(int, unitSystem);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, applied);
    QFETCH(double, stored);
    PanelFixture f;
    f.project.m_nUnit = unitSystem;
    CInUnitMap* unit = f.AddUnit(f.outdoor, COutUnitMap::kNext, "IU-28", 3.0);
    CPropertyPanels panels;
    panels.SetHost(&f.host);
    panels.ShowForPipe(unit);
    auto* panel = qobject_cast<CEditPipeDlg*>(panels.GetPanel());
    QVERIFY(panel);
    QCOMPARE(panel->GetLengthEdit()->text(), shown);
    if (!typed.isEmpty())
        panel->GetLengthEdit()->setText(typed);
    QCOMPARE(panel->Apply(), applied);
    QCOMPARE(unit->m_Pipe.m_dbLength, stored);
    QCOMPARE(f.sink.messages.size(), applied ? 0 : 1);
    QCOMPARE(f.host.applied.size(), applied ? 1 : 0);
}

void EditPipeDlgTest::sizes_data()
{
    QTest::addColumn<int>("unitSystem");
    QTest::addColumn<QString>("liquid");      // stored before
    QTest::addColumn<QString>("pickedGas");   // empty: no pick
    QTest::addColumn<QString>("gasAfter");
    QTest::addColumn<QString>("liquidAfter");
    QTest::addColumn<double>("length");  // in metres, kept whatever the panel shows
    // "Ø8.00*0.8" has no British form: it shows empty and must survive Apply.
    QTest::newRow("British, nothing picked") << 1 << "Ø8.00*0.8" << "" << "Ø15.88*1.0" << "Ø8.00*0.8" << 3.0;
    QTest::newRow("British, gas picked") << 1 << "Ø8.00*0.8" << "Ø3/4\"" << "Ø19.05*1.2" << "Ø8.00*0.8" << 3.0;
    QTest::newRow("metric, gas picked") << 0 << "Ø9.52*0.8" << "Ø22.23*1.2" << "Ø22.23*1.2" << "Ø9.52*0.8" << 3.456;
    QTest::newRow("metric, a short pipe") << 0 << "Ø9.52*0.8" << "Ø22.23*1.2" << "Ø22.23*1.2" << "Ø9.52*0.8" << 0.004;
}

void EditPipeDlgTest::sizes()
{
    QFETCH(int, unitSystem);
    QFETCH(QString, liquid);
    QFETCH(QString, pickedGas);
    QFETCH(QString, gasAfter);
    QFETCH(QString, liquidAfter);
    QFETCH(double, length);
    PanelFixture f;
    f.project.m_nUnit = unitSystem;
    CInUnitMap* unit = f.AddUnit(f.outdoor, COutUnitMap::kNext);
    unit->m_Pipe = MakePipe(QStringLiteral("Ø15.88*1.0"), liquid, length);
    CEditPipeDlg panel(unit);
    if (!pickedGas.isEmpty()) {
        Pick(panel.GetGasList(), pickedGas);
        // The pick shows in the caption but stays in the panel until Apply.
        QVERIFY(panel.GetSizeCaption().startsWith(pickedGas));
        QCOMPARE(unit->m_Pipe.m_szGasPipe, QStringLiteral("Ø15.88*1.0"));
    }
    QVERIFY(panel.Apply());
    QCOMPARE(unit->m_Pipe.m_szGasPipe, gasAfter);
    QCOMPARE(unit->m_Pipe.m_szLiquitPipe, liquidAfter);
    QCOMPARE(unit->m_Pipe.m_szGasPipe1, QString());
    QCOMPARE(unit->m_Pipe.m_dbLength, length);
}

void EditPipeDlgTest::unsizedPipeKeepsCaption()
{
    PanelFixture f;
    CInUnitMap* unit = f.AddUnit(f.outdoor, COutUnitMap::kNext);
    unit->m_Pipe = MakePipe(QStringLiteral("Ø15.88*1.0"), QStringLiteral("Ø9.52*0.8"), 3.0);
    CEditPipeDlg panel(unit);
    unit->m_Pipe.m_szGasPipe.clear();
    panel.Refresh();
    QCOMPARE(panel.GetSizeCaption(), QStringLiteral("Ø15.88*1.0mm,Ø9.52*0.8mm"));
    QCOMPARE(panel.GetGasList()->currentIndex(), -1);
}

QTEST_MAIN(EditPipeDlgTest)
#include "tst_EditPipeDlg.moc"
