// The list's columns fitted to its width: side by side with titles on one line where the width
// allows, titles broken between words where it does not, titles set smaller where even their
// longest words cannot stand beside the texts, scrolling only where even that is too wide; the
// last column takes what is left, and a narrower or wider list fits again by itself.
#include "shell/widgets/ReportCtrl.h"

#include <QHeaderView>
#include <QStyle>
#include <QTest>

class ReportCtrlTest : public QObject {
    Q_OBJECT
private slots:
    void columnsShareTheWidth_data();
    void columnsShareTheWidth();
    void resizedListFitsAgain();
    void hiddenColumnStaysHidden();
};

namespace {
const QStringList kTitles = {QStringLiteral("Model"), QStringLiteral("Cooling Capacity kW"),
                             QStringLiteral("Heating Capacity kW")};

// A shown list of models with the titles, its columns 100 wide.
std::unique_ptr<CReportCtrl> MakeList(int width)
{
    auto list = std::make_unique<CReportCtrl>();
    for (int column = 0; column < kTitles.size(); ++column)
        list->InsertColumn(column, QString(), 100);
    list->setHeaderLabels(kTitles);
    for (const char* model : {"LVX-224H", "LVX-1450H"})
        list->AppendItem({QString::fromLatin1(model), QStringLiteral("22.4"), QStringLiteral("25")});
    list->resize(width, 200);
    list->show();
    if (!QTest::qWaitForWindowExposed(list.get()))
        qWarning("the list was not shown");
    return list;
}

int ColumnsWidth(const CReportCtrl& list)
{
    int width = 0;
    for (int column = 0; column < list.GetColumnCount(); ++column)
        width += list.GetColumnWidth(column);
    return width;
}

int LongestLine(const QString& text, const QFontMetrics& metrics)
{
    int longest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        longest = std::max(longest, metrics.horizontalAdvance(line));
    return longest;
}
} // namespace

void ReportCtrlTest::columnsShareTheWidth_data()
{
    QTest::addColumn<int>("width");       // of the list
    QTest::addColumn<bool>("inSight");    // every column side by side in the viewport
    QTest::addColumn<bool>("wrapped");    // some title broken onto lines
    QTest::addColumn<bool>("smaller");    // titles set smaller than the list's texts
    QTest::newRow("wide: titles on one line") << 600 << true << false << false;
    QTest::newRow("narrow: titles broken between words") << 250 << true << true << false;
    QTest::newRow("narrower: titles smaller, broken between words") << 170 << true << true << true;
    QTest::newRow("too narrow even for the texts") << 120 << false << true << false;
}

void ReportCtrlTest::columnsShareTheWidth()
{
    QFETCH(int, width);
    QFETCH(bool, inSight);
    QFETCH(bool, wrapped);
    QFETCH(bool, smaller);
    auto list = MakeList(width);
    list->FitColumnsToView();
    const QFontMetrics metrics(list->header()->font());
    const int margin = list->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, list->header());
    bool anyWrapped = false;
    for (int column = 0; column < kTitles.size(); ++column) {
        const QString shown = list->headerItem()->text(column);
        // Broken only where a space was, every line within the column.
        QCOMPARE(QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')), kTitles[column]);
        anyWrapped = anyWrapped || shown.contains(QLatin1Char('\n'));
        QVERIFY2(LongestLine(shown, metrics) + 2 * margin <= list->GetColumnWidth(column), qPrintable(shown));
        QVERIFY(list->GetColumnWidth(column) >= static_cast<const QAbstractItemView&>(*list).sizeHintForColumn(column));
    }
    QCOMPARE(anyWrapped, wrapped);
    QCOMPARE(list->header()->font().pointSizeF() < list->font().pointSizeF(), smaller);
    if (inSight)
        QCOMPARE(ColumnsWidth(*list), list->viewport()->width());
    else
        QVERIFY(ColumnsWidth(*list) > list->viewport()->width());
}

void ReportCtrlTest::resizedListFitsAgain()
{
    auto list = MakeList(600);
    list->FitColumnsToView();
    QVERIFY(!list->headerItem()->text(1).contains(QLatin1Char('\n')));
    list->resize(250, 200);
    QTRY_COMPARE(ColumnsWidth(*list), list->viewport()->width());
    QVERIFY(list->headerItem()->text(1).contains(QLatin1Char('\n')));
    list->resize(170, 200);
    QTRY_VERIFY(list->header()->font().pointSizeF() < list->font().pointSizeF());
    QCOMPARE(ColumnsWidth(*list), list->viewport()->width());
    // Wide again, the titles are as large as the texts and on one line.
    list->resize(600, 200);
    QTRY_COMPARE(list->header()->font(), list->font());
    QVERIFY(!list->headerItem()->text(1).contains(QLatin1Char('\n')));
}

void ReportCtrlTest::hiddenColumnStaysHidden()
{
    // A list without heating capacities hides their column: the others share the width.
    auto list = MakeList(250);
    list->SetColumnWidth(2, 0);
    list->FitColumnsToView();
    QCOMPARE(list->GetColumnWidth(2), 0);
    QCOMPARE(list->GetColumnWidth(0) + list->GetColumnWidth(1), list->viewport()->width());
    QVERIFY(!list->headerItem()->text(1).contains(QLatin1Char('\n')));
}

QTEST_MAIN(ReportCtrlTest)
#include "tst_ReportCtrl.moc"
