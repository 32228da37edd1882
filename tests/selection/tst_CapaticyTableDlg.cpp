// The capacity table dialog on screen: the listed tables of the modules, a table in the grid with
// its first column's equal values joined, and tables that cannot be shown.
#include "selection/CapaticyTableDlg.h"

#include "foundation/Language.h"
#include "selection/core/CapacityTable.h"
#include "shell/widgets/GridCtrl.h"
#include "support/CatalogueFixture.h"
#include "support/ScriptedMessageSink.h"
#include "support/window/CatalogueHome.h"
#include "support/window/WhenOpened.h"

#include <QListWidget>
#include <QTest>

namespace {
QStringList Entries(const QListWidget& list)
{
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries << list.item(i)->text();
    return entries;
}

// Row 0 gives the titles. The list is as long as the grid is wide, so a missing or extra column
// shows up in the comparison as well.
QStringList Row(const CGridCtrl& grid, int row)
{
    QStringList texts;
    for (int column = 0; column < grid.GetColumnCount(); ++column)
        texts << grid.GetItemText(row, column);
    return texts;
}
} // namespace

// The tests make the dialog from a list of modules, choose an entry through TableList() and read
// Grid() straight afterwards. No events are processed in between, so a change of the current row
// has to fill the grid before it returns. The constructor already selects and loads the first
// entry.
class CapaticyTableDlgTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_catalogue = std::make_unique<CatalogueFixture>();
        m_catalogue->AddTable("A1_C", {"ID", "pre", "DB", "19TC"},
                              {{1, 20.0, 25.0, 24.1}, {2, 20.0, 30.0, 23.5}, {3, 27.0, 25.0, 25.0},
                               {4, 27.0, 30.0, 24.4}, {5, 27.0, 35.0, 23.8}});
        m_catalogue->AddTable("A1_H", {"ID", "pre", "DB"}, {{1, 50.0, -5.0}});
        // The stored name of the cooling table for module LVX-2.0: the hyphen and the dot are
        // underscores in the catalogue, while the list goes on showing LVX-2.0_C.
        m_catalogue->AddTable("LVX_2_0_C", {"ID", "pre"}, {{1, 100.0}});
        // A table with nothing but its key, which leaves no column to show.
        m_catalogue->AddTable("KEY_C", {"ID"}, {{1}});
        m_catalogue->Share();
    }
    // Also runs after a test that has released the catalogue itself; resetting an empty pointer
    // does nothing.
    void cleanup() { m_catalogue.reset(); }

    void twoEqualModulesListTwoTables()
    {
        // Made before the dialog, because the constructor already reads the first table and any
        // message about it has to be caught.
        ScriptedMessageSink sink;
        CCapaticyTableDlg dialog({"A1", "A1"});
        // The module given twice is listed once: two entries, not four.
        QCOMPARE(Entries(dialog.TableList()), QStringList({"A1_C", "A1_H"}));
        QCOMPARE(dialog.TableList().currentRow(), 0);
        QCOMPARE(dialog.windowTitle(), Translate("Capacity Table"));
        QVERIFY(sink.messages.isEmpty());
    }

    void firstColumnRunsAreMerged()
    {
        ScriptedMessageSink sink;
        CCapaticyTableDlg dialog({"A1"});
        const CGridCtrl& grid = dialog.Grid();
        // The four fields of A1_C less its ID.
        QCOMPARE(grid.GetColumnCount(), 3);
        // The title row and five records.
        QCOMPARE(grid.GetRowCount(), 6);
        QCOMPARE(grid.GetFixedRowCount(), 1);
        QCOMPARE(grid.GetFixedColumnCount(), 0);
        QCOMPARE(Row(grid, 0), QStringList({"pre", "DB", "19TC"}));
        QCOMPARE(Row(grid, 5), QStringList({"27", "35", "23.8"}));
        // 20, 20, 27, 27, 27: one cell over two rows, one over three.
        QCOMPARE(grid.GetMergedRange(1, 0), QRect(0, 1, 1, 2));
        // The arguments are row and column, but the QRect holds column, first row, width and
        // height. Each cell of a joined range answers with the whole range, so row 2 gives the
        // same as row 1: column 0, from row 1, two rows high.
        QCOMPARE(grid.GetMergedRange(2, 0), QRect(0, 1, 1, 2));
        QCOMPARE(grid.GetMergedRange(4, 0), QRect(0, 3, 1, 3));
        // A cell that is not joined is a range of its own, one by one. The DB values 25, 30, 25,
        // 30, 35 have no equal neighbours.
        QCOMPARE(grid.GetMergedRange(1, 1), QRect(1, 1, 1, 1));
        for (int row = 0; row < grid.GetRowCount(); ++row)
            QCOMPARE(grid.GetRowHeight(row), 20);
        QCOMPARE(grid.GetColumnWidth(2), 60);

        // The heating table replaces it whole.
        dialog.TableList().setCurrentRow(1);
        QCOMPARE(grid.GetRowCount(), 2);
        QCOMPARE(Row(grid, 1), QStringList({"50", "-5"}));
        // Under the cooling table this cell was the top of a two-row range; that range must not
        // survive the change of table.
        QCOMPARE(grid.GetMergedRange(1, 0), QRect(0, 1, 1, 1));
        QVERIFY(sink.messages.isEmpty());
    }

    void nameWithADot()
    {
        ScriptedMessageSink sink;
        CCapaticyTableDlg dialog({"LVX-2.0"});
        // Both names are listed although the catalogue has only the cooling table: entries come
        // from the module names, and a missing table is noticed when it is chosen.
        QCOMPARE(Entries(dialog.TableList()), QStringList({"LVX-2.0_C", "LVX-2.0_H"}));
        QCOMPARE(Row(dialog.Grid(), 1), QStringList({"100"}));
        // Its heating table is missing.
        dialog.TableList().setCurrentRow(1);
        // The grid is emptied, so the cooling figures do not stay on screen under the heating
        // entry.
        QCOMPARE(dialog.Grid().GetRowCount(), 0);
        QCOMPARE(sink.messages, QStringList{Translate("Database error")});
    }

    void tableWithoutFieldsAfterItsKey()
    {
        ScriptedMessageSink sink;
        CCapaticyTableDlg dialog({"KEY"});
        QCOMPARE(dialog.Grid().GetRowCount(), 0);
        QCOMPARE(dialog.Grid().GetColumnCount(), 0);
        // value(0) gives an empty text when there is no message, so the comparison fails cleanly
        // and does not read past the end of the list.
        QCOMPARE(sink.messages.value(0), Translate("Database error"));
    }

    void titlesWholeInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        // Each language is a data row of its own, so init and cleanup run around every one and a
        // failure names its language.
        for (const char* language : {"English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish",
                                     "Polish", "Chinese", "Portuguese"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void titlesWholeInEveryLanguage()
    {
        // The delivered catalogue's tables under their translated titles ("Kombinationsverhältnis
        // (%)" in German): every title is shown whole, broken between words only, in columns no
        // narrower and a title row no lower than the table's least sizes; the figures are the
        // catalogue's as it stores them.
        QFETCH(QString, language);
        // Releases the small catalogue that init shared, so the dialog reads the delivered one.
        m_catalogue.reset();
        // Stands before the dialog, whose titles are translated as it loads a table, and lives
        // until the test ends.
        CatalogueHome home(language);
        ScriptedMessageSink sink;
        CCapaticyTableDlg dialog({QStringLiteral("LVX-224H")});
        for (int index = 0; index < dialog.TableList().count(); ++index) {
            dialog.TableList().setCurrentRow(index);
            const QString entry = dialog.TableList().item(index)->text();
            const CGridCtrl& grid = dialog.Grid();
            // The expected table is read apart from the dialog, so the comparison covers the way
            // from the catalogue's values to the cells.
            const std::optional<CCapacityTable> table = ReadCapacityTable(entry);
            // Must hold before table is dereferenced; an entry that cannot be read ends the test
            // here.
            QVERIFY(table);
            QCOMPARE(grid.GetColumnCount(), int(table->m_arTitles.size()));
            QVERIFY(grid.GetRowHeight(0) >= 20);
            for (int column = 0; column < grid.GetColumnCount(); ++column) {
                const QString title = grid.GetItemText(0, column);
                QCOMPARE(title, Translate(table->m_arTitles[column]));
                const QSize cell(grid.GetColumnWidth(column), grid.GetRowHeight(0));
                const QSize needed = grid.NeededCellSize(0, column);
                QVERIFY2(cell.width() >= 60 && cell.width() >= needed.width() && cell.height() >= needed.height(),
                         qPrintable(QStringLiteral("%1 '%2' is %3 x %4, needs %5 x %6")
                                        .arg(entry, title)
                                        .arg(cell.width())
                                        .arg(cell.height())
                                        .arg(needed.width())
                                        .arg(needed.height())));
            }
            // Grid row 0 holds the titles, so record 0 stands in grid row 1.
            for (int row = 0; row < table->m_arRows.size(); ++row)
                QCOMPARE(Row(grid, row + 1), table->m_arRows[row]);
        }
        QVERIFY(sink.messages.isEmpty());
    }

    void opensModally()
    {
        ScriptedMessageSink sink;
        QStringList shown;
        // Arranged before ShowTables, which does not return until the dialog is closed. The
        // callback copies the entries while the dialog exists, then rejects it to end the wait.
        WhenOpened([&shown](QWidget* window) {
            if (auto* dialog = qobject_cast<CCapaticyTableDlg*>(window)) {
                shown = Entries(dialog->TableList());
                dialog->reject();
            }
        });
        CCapaticyTableDlg::ShowTables({"A1"}, nullptr);
        // If the dialog never opened, shown would still be empty and the comparison would fail.
        QCOMPARE(shown, QStringList({"A1_C", "A1_H"}));
    }

private:
    std::unique_ptr<CatalogueFixture> m_catalogue;
};

QTEST_MAIN(CapaticyTableDlgTest)
#include "tst_CapaticyTableDlg.moc"
