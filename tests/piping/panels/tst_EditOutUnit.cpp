// The outdoor-unit panel and its module connection dialog: lists and captions, the support line,
// what a model choice and Apply store in the system's outdoor unit, and the connection lengths.
#include "PanelFixture.h"

#include "foundation/Language.h"
#include "model/network/NetworkNodes.h"
#include "model/project/DisplayUnits.h"
#include "piping/panels/EditOutUnit.h"
#include "piping/panels/OutUnitDetailDlg.h"
#include "shell/widgets/ReportCtrl.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

// The panel edits the system's one COutUnit and the height of the outdoor node, so the tests read
// their results from f.system->m_OutUnit and f.outdoor. Unlike the indoor panel, a model chosen in
// direct mode is stored at once, without waiting for Apply. The detail and balance tests leave the
// panel out and use COutUnitDetailDlg and BalancePipeText on their own.
class EditOutUnitTest : public QObject {
    Q_OBJECT
private slots:
    void listsAndCaptions_data();
    void listsAndCaptions();
    void supportLine_data();
    void supportLine();
    void modelChoice_data();
    void modelChoice();
    void applyKeepsAvailableCapacities();
    void refusedHeight();
    void heightInLengthUnit_data();
    void heightInLengthUnit();
    void heightFollowsLengthUnit_data();
    void heightFollowsLengthUnit();
    void detailRows_data();
    void detailRows();
    void detailRowsTranslated();
    void detailLengths_data();
    void detailLengths();
    void detailLengthsTranslated_data();
    void detailLengthsTranslated();
    void balancePipes_data();
    void balancePipes();
};

namespace {
// Fills the three capacities a calculation leaves behind. The values differ from each other and
// from the rated figures in these tests, so a swapped or overwritten field shows.
void SetAvailable(COutUnit& unit)
{
    unit.m_szAvailableCoolLoad = QStringLiteral("9.1");
    unit.m_szAvailableHeatLoad = QStringLiteral("10.2");
    unit.m_szAvailableSCoolLoad = QStringLiteral("7.3");
}

// Returns the three in the order SetAvailable writes them: cooling, heating, then the third.
QStringList Available(const COutUnit& unit)
{
    return {unit.m_szAvailableCoolLoad, unit.m_szAvailableHeatLoad, unit.m_szAvailableSCoolLoad};
}
} // namespace

void EditOutUnitTest::listsAndCaptions_data()
{
    QTest::addColumn<int>("loadUnit");
    QTest::addColumn<QString>("cooling");
    QTest::addColumn<QString>("listed");   // OU-200's cooling in the model list
    // The catalogue's "20.0" is listed without its trailing zero, while the unit keeps the text as
    // it was.
    QTest::newRow("kW") << 0 << "Cooling Capacity: 10 kW" << "20";
    QTest::newRow("W") << 1 << "Cooling Capacity: 10000 W" << "20000";
    // Rounded to hundreds: 10 kW is about 34121 Btu/h, shown as 34100, and 20 kW is about 68243,
    // shown as 68200.
    QTest::newRow("Btu/h") << 2 << "Cooling Capacity: 34100 Btu/h" << "68200";
}

void EditOutUnitTest::listsAndCaptions()
{
    QFETCH(int, loadUnit);
    QFETCH(QString, cooling);
    QFETCH(QString, listed);
    PanelFixture f;
    f.project.m_nUnitIndex = loadUnit;
    f.system->m_OutUnit.m_nStyle = 2;
    // Needed for ChooseModel at the end of this test; in selection mode the unit would keep its
    // model.
    f.SetDrawingDirectly(true);
    CEditOutUnit panel(f.outdoor);
    QCOMPARE(panel.GetTitle(), QStringLiteral("OU Edit(P1)"));
    QCOMPARE(panel.GetModelCaption(), QStringLiteral("Equipment Model:OU-100"));
    // A no-break space keeps the figure and its unit on one line, word joiners the unit whole.
    QCOMPARE(panel.GetCoolingCaption().remove(QChar(0x2060)).replace(QChar::Nbsp, QLatin1Char(' ')), cooling);
    QCOMPARE(panel.GetProductList()->count(), 1);
    QCOMPARE(panel.GetProductList()->currentText(), QStringLiteral("Outdoor"));
    const CReportCtrl& models = *panel.GetModelList();
    QCOMPARE(models.GetItemCount(), 4);
    QCOMPARE(models.GetItemText(3, 0), QStringLiteral("OU-200"));
    QCOMPARE(models.GetItemText(3, 1), listed);
    // The title may go on lines where the panel is narrow.
    const QString title = models.headerItem()->text(1);
    QVERIFY(QString(title).replace(QLatin1Char('\n'), QLatin1Char(' ')).endsWith(GetLoadUnitSuffix(loadUnit)));
    // The fourth column is present but hidden by a width of 0.
    QCOMPARE(models.GetColumnWidth(3), 0);
    // Row 0 is OU-100, the model the unit holds when the panel opens.
    QCOMPARE(models.GetItemBkColor(0, 0), QColor(49, 106, 197));
    // The model chosen from the list keeps the catalogue's kW.
    panel.ChooseModel(3);
    // Holds for all three load units: with W chosen the list shows 20000, yet "20.0" is stored.
    // Storing the listed text would make the unit a thousand times too large.
    QCOMPARE(f.system->m_OutUnit.m_szCapacityCoolLoad, QStringLiteral("20.0"));
    QCOMPARE(f.system->m_OutUnit.m_szCapacityHeatLoad, QStringLiteral("22.0"));
}

void EditOutUnitTest::supportLine_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("isThree");
    QTest::newRow("distributors, two pipes") << "Outdoor" << "P1" << "Support MP4, No support three pipe" << 0;
    QTest::newRow("no distributors, three pipes") << "Outdoor3" << "P3" << "No support MP4,Support three pipe" << 1;
    // The fixture's "P5" row has ISMP4 as 'yes' where others may write capitals, so the flag has
    // to be compared without regard to case.
    QTest::newRow("\"yes\" in small letters") << "Outdoor5" << "P5" << "Support MP4, No support three pipe" << 0;
}

void EditOutUnitTest::supportLine()
{
    QFETCH(QString, product);
    QFETCH(QString, series);
    QFETCH(QString, line);
    QFETCH(int, isThree);
    PanelFixture f;
    f.system->m_OutUnit.m_szProductName = product;
    f.system->m_OutUnit.m_szContents = series;
    // Starts from the opposite of the expected flag, so the check after Apply passes only if Apply
    // really wrote it.
    f.system->m_bIsThree = 1 - isThree;
    CEditOutUnit panel(f.outdoor);
    QCOMPARE(panel.GetSupportLine(), line);
    // Apply sets the system's three-pipe flag from the series.
    QVERIFY(panel.Apply());
    QCOMPARE(f.system->m_bIsThree, isThree);
}

void EditOutUnitTest::modelChoice_data()
{
    QTest::addColumn<bool>("direct");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("messages");
    // The unit stays OU-100 and the host is not called; the message is the sole effect of the
    // choice.
    QTest::newRow("selection mode only says so")
        << false << "OU-100" << QStringList{"Drawing according to Load and Selection,can't change."};
    QTest::newRow("direct: the unit takes the model at once") << true << "OU-200" << QStringList();
}

void EditOutUnitTest::modelChoice()
{
    QFETCH(bool, direct);
    QFETCH(QString, model);
    QFETCH(QStringList, messages);
    PanelFixture f;
    f.SetDrawingDirectly(direct);
    COutUnit& unit = f.system->m_OutUnit;
    unit.m_nStyle = 2;
    SetAvailable(unit);
    CPropertyPanels panels;
    // Lets the test see that a model choice reaches the host by itself, since Apply is not called
    // in this test.
    panels.SetHost(&f.host);
    panels.ShowForNode(f.outdoor);
    auto* panel = qobject_cast<CEditOutUnit*>(panels.GetPanel());
    QVERIFY(panel);
    // Typed but not yet applied. In direct mode the model choice stores this height as well, so a
    // pending edit is not lost when the panel takes the new model.
    panel->GetHeightEdit()->setText(QStringLiteral("12"));
    panel->ChooseModel(RowOf(*panel->GetModelList(), "OU-200"));
    QCOMPARE(f.sink.messages, messages);
    QCOMPARE(unit.m_szModel, model);
    if (direct) {
        QCOMPARE(unit.m_szCapacityCoolLoad, QStringLiteral("20.0"));
        QCOMPARE(unit.m_szCapacityHeatLoad, QStringLiteral("22.0"));
        // The last calculation's available capacities were the old model's.
        QCOMPARE(Available(unit), (QStringList{"", "", ""}));
        QCOMPARE(f.outdoor->m_Coordinate.z, 12.0);
        // One entry means one notice for the choice, with the outdoor node as the node that
        // changed.
        QCOMPARE(f.host.applied, QList<CEquipmentMap*>{f.outdoor});
        QCOMPARE(panel->GetModelCaption(), QStringLiteral("Equipment Model:OU-200"));
    } else {
        QCOMPARE(Available(unit), (QStringList{"9.1", "10.2", "7.3"}));
        QVERIFY(f.host.applied.isEmpty());
    }
}

// Apply without a model choice changes no model, so the figures of the last calculation remain
// valid and must survive it.
void EditOutUnitTest::applyKeepsAvailableCapacities()
{
    PanelFixture f;
    f.SetDrawingDirectly(true);
    COutUnit& unit = f.system->m_OutUnit;
    unit.m_nStyle = 2;
    SetAvailable(unit);
    CEditOutUnit panel(f.outdoor);
    QVERIFY(panel.Apply());
    // The rated heating is not what the calculation made available.
    QCOMPARE(unit.m_szCapacityHeatLoad, QStringLiteral("11.0"));
    // Rated heating is 11.0 and available heating 10.2; copying one into the other would fail
    // here.
    QCOMPARE(Available(unit), (QStringList{"9.1", "10.2", "7.3"}));
}

// Text that is no number is reported and makes Apply return false, with the stored height
// untouched.
void EditOutUnitTest::refusedHeight()
{
    PanelFixture f;
    f.outdoor->m_Coordinate.z = 4.0;
    CEditOutUnit panel(f.outdoor);
    panel.GetHeightEdit()->setText(QStringLiteral("high"));
    QVERIFY(!panel.Apply());
    QCOMPARE(f.sink.messages, QStringList{"Please enter a number."});
    QCOMPARE(f.outdoor->m_Coordinate.z, 4.0);
}

void EditOutUnitTest::heightInLengthUnit_data()
{
    QTest::addColumn<int>("lengthUnit");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("typedAs");   // metres the text "20" gives
    QTest::newRow("metres") << 0 << "OU Height(m)" << "3.05" << 20.0;
    // 3.05 m is 10.007 ft and shows as 10.0; the typed 20 ft is 20 × 0.3048 = 6.096 m.
    QTest::newRow("feet") << 1 << "OU Height(ft)" << "10.0" << 6.096;
}

void EditOutUnitTest::heightInLengthUnit()
{
    QFETCH(int, lengthUnit);
    QFETCH(QString, label);
    QFETCH(QString, shown);
    QFETCH(double, typedAs);
    PanelFixture f;
    f.project.m_nUnit = lengthUnit;
    f.outdoor->m_Coordinate.z = 3.05;
    {
        CEditOutUnit panel(f.outdoor);
        QStringList labels;
        for (const QLabel* caption : panel.findChildren<QLabel*>())
            labels << caption->text();
        QVERIFY2(labels.contains(label), qPrintable(labels.join(" | ")));
        QCOMPARE(panel.GetHeightEdit()->text(), shown);
        // Shown and not typed: the height stays as it was, whatever its rounding.
        QVERIFY(panel.Apply());
        // In feet the text reads 10.0, which would come back as 3.048 m. The exact comparison
        // shows that an untouched height is not read back.
        QCOMPARE(f.outdoor->m_Coordinate.z, 3.05);
    }
    CEditOutUnit panel(f.outdoor);
    panel.GetHeightEdit()->setText(QStringLiteral("20"));
    QVERIFY(panel.Apply());
    QVERIFY2(qAbs(f.outdoor->m_Coordinate.z - typedAs) < 1e-9, qPrintable(QString::number(f.outdoor->m_Coordinate.z)));
}

void EditOutUnitTest::heightFollowsLengthUnit_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("typed");   // empty: left as shown
    QTest::addColumn<QString>("shown");   // after the change
    QTest::addColumn<double>("applied");  // metres Apply stores
    // The text is converted for display, but the height was not typed, so Apply keeps 3.05 and not
    // the 3.048 that 10.0 ft would give.
    QTest::newRow("m to ft, as shown") << 0 << "" << "10.0" << 3.05;
    QTest::newRow("ft to m, as shown") << 1 << "" << "3.05" << 3.05;
    // 20 m is 65.617 ft and is rewritten as 65.6. Apply then reads that text, and 65.6 × 0.3048 is
    // 19.99488, so a typed height takes on the rounding of the change.
    QTest::newRow("m to ft, typed") << 0 << "20" << "65.6" << 19.99488;
    // 10 ft is exactly 3.048 m and the text keeps all three decimals, so nothing is lost in this
    // direction.
    QTest::newRow("ft to m, typed") << 1 << "10" << "3.048" << 3.048;
    // Refresh cannot convert "high" and leaves it for the user to correct; Apply then refuses and
    // the stored 3.05 remains.
    QTest::newRow("no number stays as typed") << 0 << "high" << "high" << 3.05;
}

void EditOutUnitTest::heightFollowsLengthUnit()
{
    QFETCH(int, from);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, applied);
    PanelFixture f;
    f.project.m_nUnit = from;
    f.outdoor->m_Coordinate.z = 3.05;
    CEditOutUnit panel(f.outdoor);
    if (!typed.isEmpty())
        panel.GetHeightEdit()->setText(typed);
    // Switches between 0 and 1 while the panel is open; the panel learns of it through Refresh.
    f.project.m_nUnit = 1 - from;
    panel.Refresh();
    QCOMPARE(panel.GetHeightEdit()->text(), shown);
    // A refresh in the same units leaves the text alone.
    panel.Refresh();
    QCOMPARE(panel.GetHeightEdit()->text(), shown);
    // Apply succeeds except where the text is still "high".
    QCOMPARE(panel.Apply(), shown != "high");
    QVERIFY2(qAbs(f.outdoor->m_Coordinate.z - applied) < 1e-9, qPrintable(QString::number(f.outdoor->m_Coordinate.z)));
}

void EditOutUnitTest::detailRows_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("labels");
    // Connection pipes 1 and 2 after the dialog opened, with the diameter sign the program writes.
    QTest::addColumn<QStringList>("pipes");
    // A comma does not separate connections: both sizes stay in one row, and connection pipe 2 is
    // left empty.
    QTest::newRow("one pipe") << "OU-200" << QStringList{"Pipe L0 : Φ15.88*1.0,Φ9.52*0.8"}
                              << QStringList{"Ø15.88*1.0,Ø9.52*0.8", ""};
    // PIPE is split at "+", and the rows follow its order while the unit's fields take the
    // reverse: for "Φ19.05*1.2+Φ22.23*1.2", pipe 1 becomes 22.23 and pipe 2 becomes 19.05. The
    // stored texts also use Ø in place of the catalogue's Φ.
    QTest::newRow("two pipes, the last module's first")
        << "OU-300" << QStringList{"Pipe L0 : Φ19.05*1.2", "Pipe L1 : Φ22.23*1.2"}
        << QStringList{"Ø22.23*1.2", "Ø19.05*1.2"};
}

void EditOutUnitTest::detailRows()
{
    QFETCH(QString, model);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, pipes);
    PanelFixture f;
    if (model == "OU-300")
        f.UseCombinedUnit();
    COutUnit& unit = f.system->m_OutUnit;
    unit.m_szModel = model;
    COutUnitDetailDlg dialog(unit);
    QCOMPARE(dialog.GetRowCount(), labels.size());
    for (int row = 0; row < labels.size(); ++row)
        QCOMPARE(dialog.GetRowLabel(row), labels[row]);
    // Nothing was accepted: building the dialog is enough to fill these fields.
    QCOMPARE((QStringList{unit.m_szPipeL1, unit.m_szPipeL2}), pipes);
}

void EditOutUnitTest::detailRowsTranslated()
{
    PanelFixture f;
    // The English text with its %d and %s is the key, so a label is translated as a pattern first
    // and filled in afterwards. A key that differs from the dialog's pattern would leave the
    // labels in English.
    f.catalogue.AddTable("_TRANSLATE", {"ID", "English", "German"}, {
        {1, "Pipe L%d : %s", "Rohr L%d : %s"},
    });
    SetLanguage(QStringLiteral("German"));
    f.UseCombinedUnit();
    COutUnitDetailDlg dialog(f.system->m_OutUnit);
    QCOMPARE(dialog.GetRowCount(), 2);
    QCOMPARE(dialog.GetRowLabel(0), QStringLiteral("Rohr L0 : Φ19.05*1.2"));
    QCOMPARE(dialog.GetRowLabel(1), QStringLiteral("Rohr L1 : Φ22.23*1.2"));
}

void EditOutUnitTest::detailLengths_data()
{
    QTest::addColumn<int>("lengthUnit");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored");  // connection pipe 1's length afterwards (m)
    // Metres show and are kept as typed.
    QTest::newRow("m: 0 and 1") << 0 << "0" << "1" << true << "0";
    // The comma is stored as a point, so "0,5" becomes "0.5".
    QTest::newRow("m: comma") << 0 << "0,5" << "0.25" << true << "0.5";
    QTest::newRow("m: as shown") << 0 << "1.0" << "1.0" << true << "1.0";
    QTest::newRow("m: 1.01") << 0 << "1.01" << "0.5" << false << "1.0";
    // The first length is valid and still not stored, so both rows are checked before either one
    // is written.
    QTest::newRow("m: -0.1") << 0 << "0.5" << "-0.1" << false << "1.0";
    QTest::newRow("m: text") << 0 << "short" << "0.5" << false << "1.0";
    QTest::newRow("m: empty") << 0 << "" << "0.5" << false << "1.0";
    // Feet are typed and kept as metres; the limit is 1 m as feet are shown, 3.3 ft.
    QTest::newRow("ft: 0 and 2") << 1 << "0" << "2" << true << "0";
    // 1.5 ft × 0.3048 is 0.4572 m; the stored text is always in metres, whatever unit was typed.
    QTest::newRow("ft: comma") << 1 << "1,5" << "1" << true << "0.4572";
    // 3.3 ft is really 1.00584 m, over the limit. It has to pass because it is how 1 m is shown,
    // and "1.0" is stored, not the converted figure.
    QTest::newRow("ft: as shown") << 1 << "3.3" << "3.3" << true << "1.0";
    QTest::newRow("ft: the limit as shown") << 1 << "3.3" << "0" << true << "1.0";
    QTest::newRow("ft: 3.2") << 1 << "3.2" << "0" << true << "0.97536";
    QTest::newRow("ft: 3.4") << 1 << "3.4" << "0.5" << false << "1.0";
    // The second row fails at 6.6 ft, about 2.01 m, which keeps the valid first length from being
    // stored too.
    QTest::newRow("ft: a metre too long") << 1 << "1" << "6.6" << false << "1.0";
    QTest::newRow("ft: -0.1") << 1 << "0.5" << "-0.1" << false << "1.0";
    QTest::newRow("ft: text") << 1 << "short" << "0.5" << false << "1.0";
}

void EditOutUnitTest::detailLengths()
{
    QFETCH(int, lengthUnit);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, accepted);
    QFETCH(QString, stored);
    PanelFixture f;
    f.project.m_nUnit = lengthUnit;
    f.UseCombinedUnit();
    COutUnit& unit = f.system->m_OutUnit;
    COutUnitDetailDlg dialog(unit);
    const QString symbol = lengthUnit ? "ft" : "m";
    // A new unit's connection length is 1.0 m, which is 3.28 ft and shows as 3.3.
    QCOMPARE(dialog.GetLengthEdit(0)->text(), lengthUnit ? QStringLiteral("3.3") : QStringLiteral("1.0"));
    QCOMPARE(dialog.GetUnitText(0), symbol);
    dialog.GetLengthEdit(0)->setText(first);
    dialog.GetLengthEdit(1)->setText(second);
    dialog.accept();
    // A refused accept() leaves the dialog open. Its result is then still the initial 0, which
    // equals QDialog::Rejected.
    QCOMPARE(dialog.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    const QString limit = lengthUnit ? "3.3 ft" : "1 m";
    // A refusal gives a single message, with the limit in the unit the lengths are typed in.
    QCOMPARE(f.sink.messages, accepted ? QStringList() : QStringList{"Pipe length between 0-" + limit});
    QCOMPARE(unit.m_szLengthL1, stored);
    // The hidden third row keeps its length and passes.
    QCOMPARE(unit.m_szLengthL3, QStringLiteral("1.0"));
}

void EditOutUnitTest::detailLengthsTranslated_data()
{
    QTest::addColumn<int>("lengthUnit");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("metres") << 0 << "Rohrlänge zwischen 0 und 1 m";
    QTest::newRow("feet") << 1 << "Rohrlänge zwischen 0 und 3.3 ft";
}

void EditOutUnitTest::detailLengthsTranslated()
{
    QFETCH(int, lengthUnit);
    QFETCH(QString, refusal);
    PanelFixture f;
    // The key keeps the fixed wording "0-1m", while the translation carries %1, where the limit
    // and its unit go. That lets one entry serve both metres and feet.
    f.catalogue.AddTable("_TRANSLATE", {"ID", "English", "German"}, {
        {1, "Pipe length between 0-1m", "Rohrlänge zwischen 0 und %1"},
    });
    SetLanguage(QStringLiteral("German"));
    f.project.m_nUnit = lengthUnit;
    f.UseCombinedUnit();
    COutUnitDetailDlg dialog(f.system->m_OutUnit);
    // 7 is over the limit in either unit, 1 m or 3.3 ft, so the same text is refused in both rows.
    dialog.GetLengthEdit(0)->setText("7");
    dialog.accept();
    QCOMPARE(f.sink.messages, QStringList{refusal});
}

void EditOutUnitTest::balancePipes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // Two parts joined by "+" are both gas balance pipes, whereas two parts joined by a comma are
    // oil first and then gas.
    QTest::newRow("two gas balance pipes") << "A+B" << "Gas balance pipe 1 is A\nGas balance pipe 2 is B";
    QTest::newRow("oil and gas") << "A,B" << "Oil balance Pipe is A\nGas balance Pipe is B";
    // A "+" at the very start separates nothing, so the comma decides and the sign stays with the
    // first part.
    QTest::newRow("leading +: split at commas") << "+A,B" << "Oil balance Pipe is +A\nGas balance Pipe is B";
    // Names exist for two parts only; any other count returns the text unchanged, as does the
    // single size in the next row.
    QTest::newRow("three parts: as it stands") << "A+B+C" << "A+B+C";
    QTest::newRow("one size") << "A" << "A";
}

void EditOutUnitTest::balancePipes()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // A plain function of its text, so this test needs no fixture, catalogue or dialog.
    QCOMPARE(BalancePipeText(text), shown);
}

// Starts the QApplication that the panel and the dialog need; the .moc include belongs to the
// Q_OBJECT class declared above.
QTEST_MAIN(EditOutUnitTest)
#include "tst_EditOutUnit.moc"
