#include "shell/widgets/ReportCtrl.h"
#include "shell/widgets/ReportListRules.h"

#include <QTest>

class ReportListRulesTest : public QObject {
    Q_OBJECT
private slots:
    void highlight_data();
    void highlight();
    void restoreGivesBlackOnWhite();
    void emptyListChangesNothing();
    void showColumnIfUsed_data();
    void showColumnIfUsed();
    void insertedColumnMovesCells();
};

using Rows = QList<QStringList>;
Q_DECLARE_METATYPE(Rows)

namespace {
// Name in column 0, a second text in column 1, the value in column 2.
void Fill(CReportCtrl& list, const Rows& rows)
{
    for (int c = 0; c < 3; ++c)
        list.InsertColumn(c, QString("C%1").arg(c), 80);
    for (const QStringList& row : rows)
        list.AppendItem(row);
}

QList<int> HighlightedRows(const CReportCtrl& list)
{
    QList<int> rows;
    for (int r = 0; r < list.GetItemCount(); ++r) {
        bool all = true;
        for (int c = 0; c < list.GetColumnCount(); ++c)
            all = all && list.GetItemBkColor(r, c) == QColor(49, 106, 197)
                  && list.GetItemTextColor(r, c) == QColor(Qt::white);
        if (all)
            rows << r;
    }
    return rows;
}
}  // namespace

void ReportListRulesTest::highlight_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("part");  // -1: HighlightNearestRow
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");

    const Rows plain = {{"A", "", "2.8"}, {"B", "", "3.6"}, {"C", "", "4.5"}, {"D", "", "5.6"}};
    QTest::newRow("nearest value") << plain << "none" << -1 << 4.4 << 2;
    QTest::newRow("value below all rows") << plain << "none" << -1 << 1.0 << 0;
    QTest::newRow("value above all rows") << plain << "none" << -1 << 9.0 << 3;

    const Rows ties = {{"A", "", "2"}, {"B", "", "4"}, {"C", "", "4"}, {"D", "", "9"}};
    const Rows three = {{"A", "", "2"}, {"B", "", "4"}, {"C", "", "9"}};
    QTest::newRow("a later row wins a tie") << three << "none" << -1 << 3.0 << 1;
    QTest::newRow("equal values: the later row") << ties << "none" << -1 << 4.0 << 2;
    QTest::newRow("the named row ends the scan when nearest") << ties << "B" << -1 << 4.0 << 1;
    QTest::newRow("the named row stops it while nearest so far") << ties << "C" << -1 << 9.0 << 2;
    const Rows farName = {{"A", "", "2"}, {"B", "", "9"}, {"C", "", "3"}};
    QTest::newRow("a named row not nearest so far does not stop it") << farName << "B" << -1 << 3.0 << 2;

    const Rows texts = {{"A", "", "abc"}, {"B", "", " 3.0kW"}, {"C", "", ""}};
    QTest::newRow("value texts read by the leading number") << texts << "none" << -1 << 2.9 << 1;
    QTest::newRow("texts without a number read 0, later wins") << texts << "none" << -1 << 0.0 << 2;

    const Rows parts = {{"A", "", "2.2/2.5/0.9"}, {"B", "", "2.8/3.2/1.1"}, {"C", "", "7.1"}};
    QTest::newRow("piece 0") << parts << "none" << 0 << 2.3 << 0;
    QTest::newRow("piece 1") << parts << "none" << 1 << 3.3 << 1;
    QTest::newRow("piece 2") << parts << "none" << 2 << 0.95 << 0;
    QTest::newRow("another piece index reads piece 0") << parts << "none" << 5 << 2.7 << 1;
    QTest::newRow("a text not in three parts is read whole") << parts << "none" << 2 << 6.0 << 2;
    const Rows twoParts = {{"A", "", "2.2/9.0"}, {"B", "", "5.0/1.0/4.0"}};
    QTest::newRow("two parts are read whole (2.2)") << twoParts << "none" << 1 << 2.0 << 0;
    const Rows emptyPieces = {{"A", "", "1.0//2.0/3.0"}, {"B", "", "9/9/2.5"}};
    QTest::newRow("empty pieces are dropped") << emptyPieces << "none" << 2 << 3.0 << 0;
}

void ReportListRulesTest::highlight()
{
    QFETCH(Rows, rows);
    QFETCH(QString, name);
    QFETCH(int, part);
    QFETCH(double, value);
    QFETCH(int, expected);
    CReportCtrl list;
    Fill(list, rows);
    if (part < 0)
        HighlightNearestRow(name, 0, 2, false, value, list);
    else
        HighlightNearestRowPart(name, 0, 2, false, part, value, list);
    QCOMPARE(HighlightedRows(list), QList<int>{expected});
}

void ReportListRulesTest::restoreGivesBlackOnWhite()
{
    CReportCtrl list;
    Fill(list, {{"A", "x", "1"}, {"B", "y", "2"}});
    HighlightNearestRow("B", 0, 2, false, 2.0, list);
    QCOMPARE(HighlightedRows(list), QList<int>{1});
    HighlightNearestRow("B", 0, 2, true, 2.0, list);
    QCOMPARE(HighlightedRows(list), QList<int>());
    for (int c = 0; c < 3; ++c) {
        QCOMPARE(list.GetItemBkColor(1, c), QColor(Qt::white));
        QCOMPARE(list.GetItemTextColor(1, c), QColor(Qt::black));
    }
}

void ReportListRulesTest::emptyListChangesNothing()
{
    CReportCtrl list;
    Fill(list, {});
    HighlightNearestRow("A", 0, 2, false, 1.0, list);
    HighlightNearestRowPart("A", 0, 2, false, 1, 1.0, list);
    QCOMPARE(list.GetItemCount(), 0);
}

void ReportListRulesTest::showColumnIfUsed_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("expectedWidth");  // 80: left as it was

    QTest::newRow("a number in a later row shows it")
        << Rows{{"h", "", "x"}, {"a", "", "0"}, {"b", "", "2.5"}} << 2 << 120;
    QTest::newRow("only the first row is skipped")
        << Rows{{"h", "", "7"}, {"a", "", "0"}, {"b", "", ""}} << 2 << 0;
    QTest::newRow("0.00001 is not above the limit")
        << Rows{{"h", "", ""}, {"a", "", "0.00001"}, {"b", "", "-3"}} << 2 << 0;
    QTest::newRow("just above the limit")
        << Rows{{"h", "", ""}, {"a", "", "0.000011"}} << 2 << 120;
    QTest::newRow("texts read by the leading number")
        << Rows{{"h", "", ""}, {"a", "", " 1.5 kW"}} << 2 << 120;
    QTest::newRow("fewer rows than the column's index: unchanged")
        << Rows{{"h", "", ""}} << 2 << 80;
    QTest::newRow("as many rows as the column's index: hidden")
        << Rows{{"h", "", ""}, {"a", "", "0"}} << 2 << 0;
    QTest::newRow("empty list, column 0: hidden") << Rows{} << 0 << 0;
}

void ReportListRulesTest::showColumnIfUsed()
{
    QFETCH(Rows, rows);
    QFETCH(int, column);
    QFETCH(int, expectedWidth);
    CReportCtrl list;
    Fill(list, rows);
    ShowColumnIfUsed(column, list);
    QCOMPARE(list.GetColumnWidth(column), expectedWidth);
}

void ReportListRulesTest::insertedColumnMovesCells()
{
    CReportCtrl list;
    list.InsertColumn(0, "Name", 60);
    list.InsertColumn(1, "Value", 70);
    list.AppendItem({"a", "1"});
    list.SetItemColors(0, 1, Qt::red, Qt::yellow);
    list.InsertColumn(1, "Middle", 50);
    QCOMPARE(list.GetColumnCount(), 3);
    QCOMPARE(list.headerItem()->text(1), QString("Middle"));
    QCOMPARE(list.GetItemText(0, 0), QString("a"));
    QCOMPARE(list.GetItemText(0, 1), QString());
    QCOMPARE(list.GetItemText(0, 2), QString("1"));
    QCOMPARE(list.GetItemBkColor(0, 2), QColor(Qt::yellow));
    QCOMPARE(list.GetColumnWidth(0), 60);
    QCOMPARE(list.GetColumnWidth(1), 50);
    QCOMPARE(list.GetColumnWidth(2), 70);
}

QTEST_MAIN(ReportListRulesTest)
#include "tst_ReportListRules.moc"
