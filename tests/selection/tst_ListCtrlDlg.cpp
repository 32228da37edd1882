// The model pop-up: the models of a type's table with their capacities and prices, the price
// column shown only when some model after the first has a price, the model nearest the load in red
// (the first of equally near ones), the row's current model white on blue; a click on a model
// chooses it, a click beside the models only closes the list. The capacities show in the project's
// load unit, named in their titles.
#include "selection/ListCtrlDlg.h"

#include "model/project/Project.h"
#include "support/CatalogueFixture.h"
#include "support/ScriptedMessageSink.h"
#include "shell/widgets/ReportCtrl.h"

#include <QSignalSpy>
#include <QTest>

namespace {
const QStringList kColumns = {"ID", "Model+Model+Model", "Capacity+Cooling+kW", "Capacity+Heating+kW", "_PRICE"};

QStringList LineTexts(const CReportCtrl& list, int line)
{
    QStringList texts;
    for (int column = 0; column < 4; ++column)
        texts << list.GetItemText(line, column);
    return texts;
}
} // namespace

class ListCtrlDlgTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_catalogue = std::make_unique<CatalogueFixture>();
        m_catalogue->AddTable("PRICED", kColumns,
                              {{1, "P-022", "2.2", "2.5", "0"}, {2, "P-028", "2.8", "3.2", "910"},
                               {3, "P-036", "3.6", "4.0", "990"}, {4, "P-028", "2.8", "3.3", "920"}});
        m_catalogue->AddTable("UNPRICED", kColumns,
                              {{1, "U-022", "2.2", "2.5", "0"}, {2, "U-028", "2.8", "3.2", "0"}, {3, "U-036", "3.6", "4.0", ""}});
        m_catalogue->AddTable("SHORT", kColumns, {{1, "S-022", "2.2", "2.5", "0"}, {2, "S-028", "2.8", "3.2", "0"}});
        m_catalogue->Share();
    }
    void cleanup() { m_catalogue.reset(); }

    void modelsAndMarks()
    {
        QWidget page;
        CListCtrlDlg popup(&page);
        CReportCtrl& list = popup.List();
        popup.FillModelList("PRICED", 2.5, "P-028");
        QCOMPARE(list.GetItemCount(), 4);
        QCOMPARE(LineTexts(list, 1), QStringList({"P-028", "2.8", "3.2", "910"}));
        QCOMPARE(popup.Table(), QString("PRICED"));
        QCOMPARE(list.GetColumnWidth(CListCtrlDlg::kPrice), 120);
        // 2.2 and 2.8 lie equally near 2.5: the first is red; the last P-028 is the current one.
        QCOMPARE(popup.NearestRow(), 0);
        QCOMPARE(popup.CurrentRow(), 3);
        for (int column = 0; column < 4; ++column) {
            QCOMPARE(list.GetItemTextColor(0, column), QColor(255, 0, 0));
            QCOMPARE(list.GetItemTextColor(3, column), QColor(Qt::white));
            QCOMPARE(list.GetItemBkColor(3, column), QColor(34, 88, 215));
            QCOMPARE(list.GetItemTextColor(1, column), list.palette().color(QPalette::Text));
        }

        // Filled again for another row: the old marks go with the old lines.
        popup.FillModelList("PRICED", 3.7, "none");
        QCOMPARE(popup.NearestRow(), 2);
        QCOMPARE(popup.CurrentRow(), -1);
        QCOMPARE(list.GetItemTextColor(3, 0), list.palette().color(QPalette::Text));
    }

    void capacitiesInTheLoadUnit_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("line");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("kW") << 0 << QStringList({"P-028", "2.8", "3.2", "910"}) << " kW";
        QTest::newRow("W") << 1 << QStringList({"P-028", "2800", "3200", "910"}) << " W";
        QTest::newRow("Btu/h") << 2 << QStringList({"P-028", "9600", "10900", "910"}) << " Btu/h";
        QTest::newRow("kcal/h") << 3 << QStringList({"P-028", "2407.58", "2751.52", "910"}) << " Kcal/h";
    }

    void capacitiesInTheLoadUnit()
    {
        QFETCH(int, unit);
        QFETCH(QString, suffix);
        CProject project;
        project.m_nUnitIndex = unit;
        QWidget page;
        CListCtrlDlg popup(&page);
        CReportCtrl& list = popup.List();
        popup.FillModelList("PRICED", 2.5, QString());
        QTEST(LineTexts(list, 1), "line");
        QCOMPARE(list.headerItem()->text(CListCtrlDlg::kCool), "Capacity Cooling" + suffix);
        QCOMPARE(list.headerItem()->text(CListCtrlDlg::kHeat), "Capacity Heating" + suffix);
        // the nearest model is found in kW, whatever the unit shown
        QCOMPARE(popup.NearestRow(), 0);
    }

    void priceColumn_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("width");
        QTest::newRow("priced") << "PRICED" << 120;
        QTest::newRow("no prices") << "UNPRICED" << 0;
        QTest::newRow("too short to tell") << "SHORT" << 80;
    }

    void priceColumn()
    {
        QFETCH(QString, table);
        QWidget page;
        CListCtrlDlg popup(&page);
        popup.FillModelList(table, 2.0, QString());
        QTEST(popup.List().GetColumnWidth(CListCtrlDlg::kPrice), "width");
    }

    void missingTableGivesNoModels()
    {
        ScriptedMessageSink sink;
        QWidget page;
        CListCtrlDlg popup(&page);
        popup.FillModelList("PRICED", 2.5, "P-028");
        popup.FillModelList("MISSING", 2.5, "P-028");
        QCOMPARE(popup.List().GetItemCount(), 0);
        QCOMPARE(popup.NearestRow(), -1);
        QVERIFY(sink.messages.isEmpty());
    }

    void clickChoosesTheModel()
    {
        QWidget page;
        CListCtrlDlg popup(&page);
        popup.FillModelList("PRICED", 2.5, QString());
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QSignalSpy chosen(&popup, &CListCtrlDlg::modelChosen);
        CReportCtrl& list = popup.List();
        const QRect line = list.visualItemRect(list.topLevelItem(2));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, line.center());
        QCOMPARE(chosen.size(), 1);
        const auto model = chosen[0][0].value<CModelEntry>();
        QCOMPARE(QStringList({model.m_szModel, model.m_szCool, model.m_szHeat, model.m_szPrice}),
                 QStringList({"P-036", "3.6", "4.0", "990"}));
        QVERIFY(!popup.isVisible());
        QCOMPARE(popup.Table(), QString());
    }

    void clickBesideTheModelsCloses()
    {
        QWidget page;
        CListCtrlDlg popup(&page);
        popup.FillModelList("SHORT", 2.5, QString());
        popup.resize(popup.width(), 300);
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QSignalSpy chosen(&popup, &CListCtrlDlg::modelChosen);
        CReportCtrl& list = popup.List();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, list.viewport()->height() - 5));
        QVERIFY(chosen.isEmpty());
        QVERIFY(!popup.isVisible());
    }

private:
    std::unique_ptr<CatalogueFixture> m_catalogue;
};

QTEST_MAIN(ListCtrlDlgTest)
#include "tst_ListCtrlDlg.moc"
