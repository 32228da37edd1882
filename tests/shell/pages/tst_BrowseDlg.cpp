// The catalogue browser on a small catalogue: the transposed grid with its merged headers,
// browse mode that changes nothing, edits and the context menu's commands in modification
// mode, the tree of the delivered catalogue, and the access code dialog.
#include "support/CatalogueFixture.h"
#include "support/ScriptedMessageSink.h"
#include "support/window/CatalogueHome.h"
#include "support/window/GridDriver.h"
#include "support/window/WhenOpened.h"
#include "foundation/AppFolder.h"
#include "foundation/DatabaseConnectionString.h"
#include "foundation/HexlonCore.h"
#include "platform/AdoRecordSet.h"
#include "shell/pages/BrowseDlg.h"
#include "shell/pages/PasswordDlg.h"
#include "shell/widgets/GridCtrl.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QtTest>

namespace {
const QStringList kColumns{"ID", "Model+Model+Model", "_BMP", "Capacity+Cooling+kW"};

void AddTwoModels(CatalogueFixture& fixture)
{
    fixture.AddTable("T", kColumns, {{1, "A1", "a.bmp", 2.5}, {2, "A2", "b.bmp", 3.6}});
}

void OpenForWriting(CatalogueFixture& fixture)
{
    if (!fixture.Connection()->Open(BuildDatabaseConnectionString("Product.db"), CAdoConnection::Writable))
        qFatal("fixture catalogue did not open for writing");
}

QStringList Column(CatalogueFixture& fixture, int position)
{
    CAdoRecordSet set(fixture.Connection());
    set.OpenTable("T");
    QStringList values;
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
        QString value;
        set.GetFieldValue(position, value);
        values.append(value);
    }
    return values;
}
} // namespace

class TestBrowseDlg : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void twoModelsShowTwoRowsAndFiveColumns()
    {
        CatalogueFixture fixture;
        AddTwoModels(fixture);
        fixture.Share();
        CBrowseDlg browser(CBrowseDlg::Browse);
        QCOMPARE(GetOpenBrowser(), &browser);
        QVERIFY(browser.ShowTable("T"));
        CGridCtrl& grid = *browser.Grid();
        QCOMPARE(grid.GetRowCount(), 2);
        QCOMPARE(grid.GetColumnCount(), 5);
        QCOMPARE(grid.GetMergedRange(0, 1), QRect(0, 0, 3, 1));
        QCOMPARE(grid.GetMergedRange(1, 0), QRect(0, 1, 1, 1));
        QCOMPARE(grid.GetItemText(0, 0), QString("Model"));
        QCOMPARE(QStringList({grid.GetItemText(1, 0), grid.GetItemText(1, 1), grid.GetItemText(1, 2)}),
                 QStringList({"Capacity", "Cooling", "kW"}));
        QCOMPARE(grid.GetItemText(0, 4), QString("A2"));
        QCOMPARE(grid.GetItemText(1, 3), QString("2.5"));
        QCOMPARE(grid.GetRowHeight(1), 30);
    }

    void browseModeChangesNothing()
    {
        CatalogueFixture fixture;
        AddTwoModels(fixture);
        OpenForWriting(fixture);
        ScriptedMessageSink sink;
        CBrowseDlg browser(CBrowseDlg::Browse);
        browser.show();
        QVERIFY(browser.ShowTable("T"));
        QVERIFY(!OpenGridEditor(*browser.Grid(), 1, 3));
        // A menu would block here until the timer closes it.
        bool menuOpened = false;
        QTimer::singleShot(0, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                menuOpened = true;
                popup->close();
            }
        });
        browser.OnGridRightClick(0, 3);
        QCoreApplication::processEvents();
        QVERIFY(!menuOpened);
        browser.OnAddModel();
        browser.OnDeleteModel();
        QCOMPARE(Column(fixture, 1), QStringList({"A1", "A2"}));
        QCOMPARE(Column(fixture, 3), QStringList({"2.5", "3.6"}));
        QVERIFY(sink.messages.isEmpty());
    }

    void editReachesRowAndColumn()
    {
        CatalogueFixture fixture;
        AddTwoModels(fixture);
        OpenForWriting(fixture);
        CBrowseDlg browser(CBrowseDlg::Modification);
        browser.show();
        QVERIFY(browser.ShowTable("T"));
        QVERIFY(TypeIntoGridCell(*browser.Grid(), 1, 4, "8.8"));
        QCOMPARE(Column(fixture, 3), QStringList({"2.5", "8.8"}));
        QCOMPARE(Column(fixture, 1), QStringList({"A1", "A2"}));
        QCOMPARE(Column(fixture, 2), QStringList({"a.bmp", "b.bmp"}));
    }

    void failedWriteSaysSoAndShowsWhatIsStored()
    {
        CatalogueFixture fixture;
        AddTwoModels(fixture);
        fixture.Share();  // read-only: the write fails
        ScriptedMessageSink sink;
        CBrowseDlg browser(CBrowseDlg::Modification);
        browser.show();
        QVERIFY(browser.ShowTable("T"));
        QVERIFY(TypeIntoGridCell(*browser.Grid(), 1, 4, "8.8"));
        QCOMPARE(sink.messages, QStringList({"Database error"}));
        QCOMPARE(browser.Grid()->GetItemText(1, 4), QString("3.6"));
        QCOMPARE(Column(fixture, 3), QStringList({"2.5", "3.6"}));
    }

    void contextMenuAddsAndDeletes()
    {
        CatalogueFixture fixture;
        fixture.AddTable("T", kColumns, {{1, "A", "", 1}, {2, "B", "", 2}, {3, "B", "", 3}});
        OpenForWriting(fixture);
        CBrowseDlg browser(CBrowseDlg::Modification);
        browser.show();
        QVERIFY(browser.ShowTable("T"));
        QStringList entries;
        WhenOpened([&](QWidget* opened) {
            for (QAction* action : qobject_cast<QMenu*>(opened)->actions())
                entries << action->text();
            opened->close();
        });
        browser.OnGridRightClick(0, 5);
        QCOMPARE(entries, QStringList({"Add", "Delete"}));
        browser.OnDeleteModel();
        QCOMPARE(Column(fixture, 3), QStringList({"1", "3"}));
        QCOMPARE(browser.Grid()->GetColumnCount(), 5);
        browser.OnAddModel();
        QCOMPARE(Column(fixture, 1), QStringList({"A", "B", "Model3"}));
        QCOMPARE(browser.Grid()->GetItemText(0, 5), QString("Model3"));
        // A header column is not a model.
        WhenOpened([](QWidget* opened) { opened->close(); });
        browser.OnGridRightClick(0, 1);
        browser.OnDeleteModel();
        QCOMPARE(Column(fixture, 1), QStringList({"A", "B", "Model3"}));
    }

    void treeOfTheDeliveredCatalogue()
    {
        CatalogueHome home;
        GetHexlonCore()->LoadProductIndex();
        CBrowseDlg browser(CBrowseDlg::Browse);
        QTreeWidget& tree = *browser.Tree();
        QVERIFY(tree.topLevelItemCount() >= 1);
        QCOMPARE(tree.topLevelItem(0)->text(0), QString("VRF"));
        QTreeWidgetItem* series = tree.topLevelItem(0)->child(0);
        QVERIFY(series);
        QCOMPARE(series->child(0)->text(0), QString("Outdoor Units"));
        QCOMPARE(series->child(1)->text(0), QString("Indoor Units"));
        QTreeWidgetItem* leaf = series->child(0)->child(0);
        QVERIFY(leaf);
        tree.setCurrentItem(leaf);
        QVERIFY(!browser.TableName().isEmpty());
        QVERIFY(browser.Grid()->GetColumnCount() > 3);
        QVERIFY(browser.CopyNotice()->isHidden());
    }

    void accessCode_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("right") << "plorvent" << true;
        QTest::newRow("other case") << "PLORVENT" << false;
        QTest::newRow("empty") << "" << false;
    }

    void accessCode()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        CatalogueFixture fixture;
        QSettings(GetAppFolder() + "/lumra.conf", QSettings::IniFormat).setValue("Catalogue/AccessCode", "plorvent");
        ScriptedMessageSink sink;
        CPasswordDlg dialog;
        QCOMPARE(dialog.CodeEdit()->echoMode(), QLineEdit::Password);
        dialog.show();
        dialog.CodeEdit()->setText(typed);
        dialog.accept();
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        QCOMPARE(dialog.isVisible(), !accepted);
        QCOMPARE(sink.messages, accepted ? QStringList() : QStringList({"Password incorrect"}));
        QVERIFY(!sink.messages.join("").contains("plorvent"));
    }
};

QTEST_MAIN(TestBrowseDlg)
#include "tst_BrowseDlg.moc"
