// The quotation workbook of small projects read back from "xl/worksheets/sheet1.xml": the lines
// from row 3, numbers stored as numbers, each amount and the total a formula with its computed
// value, prices on and off, unpriced and combined outdoor units, controllers numbered over the
// three lists, texts that look like formulas kept as texts, pipe sizes in the project's form
// with their lengths in metres, the number column headed as numbers in Chinese, and columns and
// rows fitted to Russian texts.
#include "LongQuotation.h"
#include "QuotationSheet.h"
#include "piping/core/PipingFixture.h"

#include "controls/core/ControlCatalogue.h"
#include "foundation/Language.h"
#include "foundation/OfficeFiles.h"
#include "piping/core/PipingCalculator.h"
#include "platform/TextWidth.h"
#include "reports/core/Quotation.h"
#include "reports/core/QuotationWorkbook.h"
#include "support/FailingDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {
struct QuotationFixture : PipingFixture {
    // the two-unit system calculated, so its pipes have sizes
    QuotationFixture()
    {
        BuildTwoUnitTree();
        CPipingCalculator calculator(system);
        if (calculator.CalculateSystem(1) != 1)
            qFatal("the fixture's system did not pass its calculation");
        sink.messages.clear();
    }

    CControlCatalogue controllers;

    void SetPrices(const QList<CPriceInfo>& records)
    {
        project.m_PriceList.m_mapPrice.clear();
        for (const CPriceInfo& record : records)
            project.m_PriceList.m_mapPrice.insert(record.m_szModel, record);
        project.m_PriceList.m_bLoaded = true;
    }
    QuotationSheet Write()
    {
        const Quotation quotation = BuildQuotation(project, controllers);
        pricesMissing = quotation.pricesMissing;
        const QString path = NewReportFilePath(project.m_szProjectName, QStringLiteral(".xlsx"));
        QString error;
        if (!WriteQuotationWorkbook(quotation, path, &error)) {
            qWarning() << error;
            return {};
        }
        return ReadQuotationSheet(path);
    }
    bool pricesMissing = false;
};

CPriceInfo Price(const QString& model, const QString& price, const QString& coefficient)
{
    return CPriceInfo{QStringLiteral("Series"), model, price, coefficient};
}

// The row whose column C holds the model; 0 when none.
int RowOf(const QuotationSheet& sheet, const QString& model)
{
    for (auto cell = sheet.cells.cbegin(); cell != sheet.cells.cend(); ++cell)
        if (cell.key().startsWith(QLatin1Char('C')) && cell->type == QLatin1String("s") && cell->value == model)
            return cell.key().mid(1).toInt();
    return 0;
}

// The row of the total: the last row with a formula in H.
int TotalRow(const QuotationSheet& sheet)
{
    int total = 0;
    for (auto cell = sheet.cells.cbegin(); cell != sheet.cells.cend(); ++cell)
        if (cell.key().startsWith(QLatin1Char('H')) && cell->formula.startsWith(QLatin1String("SUM(")))
            total = cell.key().mid(1).toInt();
    return total;
}

QString Ref(char column, int row)
{
    return QString(QLatin1Char(column)) + QString::number(row);
}

QuotationLine Line(const QString& kind, const QString& model, const QString& unit = QString())
{
    QuotationLine line;
    line.number = 1;
    line.kind = kind;
    line.model = model;
    line.quantity = 1;
    line.unit = unit;
    return line;
}
} // namespace

class QuotationTest : public QObject {
    Q_OBJECT
private slots:
    void noSystemsAndNoControllers()
    {
        QuotationFixture f;
        f.project.DeleteAllSystems();
        const QuotationSheet sheet = f.Write();
        QVERIFY(sheet.read);
        QCOMPARE(sheet.Text("A3"), QStringLiteral("Controller"));
        QVERIFY(sheet.merges.contains(QStringLiteral("A3:G3")));
        QCOMPARE(sheet.Text("A5"), QStringLiteral("Total Amount (US Dollar)"));
        QVERIFY(sheet.merges.contains(QStringLiteral("A5:E5")));
        QCOMPARE(sheet.cells.value("H5").formula, QStringLiteral("SUM(H4:H4)"));
        QCOMPARE(sheet.cells.value("H5").value.toDouble(), 0.0);
        // rows 1 and 2 come from the program: the title and the column heads
        QCOMPARE(sheet.Text("A1"), QStringLiteral("Quotation"));
        QCOMPARE(sheet.Text("H2"), QStringLiteral("Amount (US Dollar)"));
    }

    void pricesOnAndOff_data()
    {
        QTest::addColumn<int>("printPrice");
        QTest::addColumn<double>("amount");
        QTest::newRow("prices wanted") << 1 << 410.0;
        QTest::newRow("prices not wanted") << 0 << 0.0;
    }

    void pricesOnAndOff()
    {
        QFETCH(int, printPrice);
        QFETCH(double, amount);
        QuotationFixture f;
        f.project.m_bPrintPrice = printPrice;
        f.SetPrices({Price("IU-28", "820", "0.50")});
        const QuotationSheet sheet = f.Write();
        const int row = RowOf(sheet, QStringLiteral("IU-28"));
        QVERIFY(row > 3);
        QCOMPARE(sheet.cells.contains(Ref('F', row)), printPrice != 0);
        QCOMPARE(sheet.cells.contains(Ref('G', row)), printPrice != 0);
        if (printPrice) {
            QVERIFY(sheet.IsNumber(Ref('F', row)));
            QCOMPARE(sheet.cells.value(Ref('F', row)).value.toDouble(), 820.0);
            QCOMPARE(sheet.cells.value(Ref('G', row)).value.toDouble(), 0.5);
        }
        // the amount formula is written either way
        const SheetCell amountCell = sheet.cells.value(Ref('H', row));
        QCOMPARE(amountCell.formula, QStringLiteral("D%1*F%1*G%1").arg(row));
        QCOMPARE(amountCell.value.toDouble(), amount);
        QVERIFY(!f.pricesMissing);
    }

    void unpricedUnitSaysSo_data()
    {
        QTest::addColumn<QString>("model");  // the one record of the price list
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("coefficient");
        QTest::newRow("no record") << "IU-28" << "820" << "1";
        // A record that holds no price is as good as none, not a price of 0.
        QTest::newRow("a word for the price") << "IU-56" << "on request" << "1";
        QTest::newRow("a word for the coefficient") << "IU-56" << "820" << "n/a";
        QTest::newRow("a price beyond the reals") << "IU-56" << "1e400" << "1";
    }

    void unpricedUnitSaysSo()
    {
        QFETCH(QString, model);
        QFETCH(QString, price);
        QFETCH(QString, coefficient);
        QuotationFixture f;
        f.project.m_bPrintPrice = 1;
        f.SetPrices({Price(model, price, coefficient)});
        const QuotationSheet sheet = f.Write();
        const int row = RowOf(sheet, QStringLiteral("IU-56"));
        QVERIFY(row > 3);
        QCOMPARE(sheet.Text(Ref('F', row)), QStringLiteral("not in the price list"));
        QVERIFY(!sheet.cells.contains(Ref('G', row)));
        QVERIFY(sheet.cells.value(Ref('H', row)).formula.isEmpty());
    }

    // Every line the price list lacks (here all but IU-28: the other unit, the pipes and joints)
    // says so over its price cells and has no amount; the line under the total counts them.
    void unpricedLinesSaySoAndAreCounted()
    {
        QuotationFixture f;
        f.project.m_bPrintPrice = 1;
        f.SetPrices({Price("IU-28", "820", "1")});
        const QuotationSheet sheet = f.Write();
        const int total = TotalRow(sheet);
        int unpriced = 0;
        for (int row = 4; row < total - 1; ++row) {
            if (!sheet.Text(Ref('A', row)).isEmpty())
                continue;  // a heading
            if (sheet.Text(Ref('C', row)) == QLatin1String("IU-28")) {
                QCOMPARE(sheet.cells.value(Ref('H', row)).value.toDouble(), 820.0);
                continue;
            }
            ++unpriced;
            QCOMPARE(sheet.Text(Ref('F', row)), QStringLiteral("not in the price list"));
            QVERIFY(sheet.merges.contains(QStringLiteral("F%1:H%1").arg(row)));
            QVERIFY(sheet.cells.value(Ref('H', row)).formula.isEmpty());
        }
        QVERIFY2(unpriced >= 4, qPrintable(QString::number(unpriced)));
        QCOMPARE(sheet.cells.value(Ref('H', total)).value.toDouble(), 820.0);
        QCOMPARE(sheet.Text(Ref('A', total + 1)),
                 QStringLiteral("Lines not in the price list, left out of the total: %1").arg(unpriced));
    }

    void withoutPricesNoLineIsMarked()
    {
        QuotationFixture f;
        f.project.m_bPrintPrice = 0;
        f.SetPrices({Price("IU-28", "820", "1")});
        const QuotationSheet sheet = f.Write();
        for (auto cell = sheet.cells.cbegin(); cell != sheet.cells.cend(); ++cell)
            QVERIFY2(!cell->value.contains(QLatin1String("price list")), qPrintable(cell.key()));
    }

    void sheetPrintsOnePageWideWithItsHeadsOnEveryPage()
    {
        QuotationFixture f;
        const QuotationSheet sheet = f.Write();
        QCOMPARE(sheet.pageSetup.value("orientation"), QStringLiteral("landscape"));
        QCOMPARE(sheet.pageSetup.value("paperSize"), QStringLiteral("9"));
        QVERIFY(sheet.fitToPage);
        QCOMPARE(sheet.pageSetup.value("fitToWidth", "1"), QStringLiteral("1"));
        QCOMPARE(sheet.pageSetup.value("fitToHeight"), QStringLiteral("0"));
        QCOMPARE(sheet.printTitles, QStringLiteral("Sheet1!$1:$2"));
    }

    void longSheetBreaksAfterNoHeading_data()
    {
        QTest::addColumn<int>("firstLines");
        for (const int lines : {5, 12, 16, 17, 18, 19, 26, 40, 80})
            QTest::addRow("%d lines before GROUP2", lines) << lines;
    }

    // A quotation over pages has them break by hand between rows: never after a system's name or
    // the controllers' heading, which goes to the page of its first line, and no page, with the
    // title and the column heads repeated on it, higher than A4 landscape within 0.75 inch above
    // and below, at full size.
    void longSheetBreaksAfterNoHeading()
    {
        QFETCH(int, firstLines);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("long.xlsx"));
        QString error;
        QVERIFY2(WriteQuotationWorkbook(LongQuotation(firstLines), path, &error), qPrintable(error));
        const QuotationSheet sheet = ReadQuotationSheet(path);
        QVERIFY(sheet.read);
        const int lastRow = TotalRow(sheet);
        QList<int> headings;
        for (int row = 3; row < lastRow; ++row)
            if (QStringList{"GROUP1", "GROUP2", "Controller"}.contains(sheet.Text(Ref('A', row))))
                headings << row;
        QCOMPARE(headings.size(), 3);
        QVERIFY2(firstLines < 26 || !sheet.rowBreaks.isEmpty(), "a sheet of several pages with no break");
        const double page = 210 / 25.4 * 72 - 2 * 0.75 * 72;
        int first = 3;
        for (const int last : sheet.rowBreaks + QList<int>{lastRow}) {
            QVERIFY2(!headings.contains(last), qPrintable(QStringLiteral("a page ends with row %1").arg(last)));
            double height = sheet.rowHeights.value(1, 15) + sheet.rowHeights.value(2, 15);
            for (int row = first; row <= last; ++row)
                height += sheet.rowHeights.value(row, 15);
            QVERIFY2(height <= page, qPrintable(QStringLiteral("rows %1 to %2: %3 points").arg(first).arg(last).arg(height)));
            first = last + 1;
        }
    }

    // "No" alone is the answer No: in Chinese 否. The item number column is headed with the
    // number key.
    void numberColumnHeadedAsNumbers()
    {
        QuotationFixture f;
        f.catalogue.AddTable("_TRANSLATE", {"ID", "English", "Chinese"}, {
            {1, "No", QStringLiteral("否")},
            {2, "No.", QStringLiteral("序号")},
        });
        SetLanguage(QStringLiteral("Chinese"));
        const QuotationSheet sheet = f.Write();
        SetLanguage(QStringLiteral("English"));
        QVERIFY(sheet.read);
        QCOMPARE(sheet.Text("A2"), QStringLiteral("序号"));
    }

    // Russian texts wider than their columns' least widths: each column widens to its longest word,
    // and the rows of wrapped texts (the title row, the four-way distributor's) grow to their
    // lines, the sheet's title row to its larger font, while a row of one line keeps one line's
    // height.
    void columnsAndRowsFitTheirTexts()
    {
        QuotationFixture f;
        f.catalogue.AddTable("_TRANSLATE", {"ID", "English", "Russian"}, {
            {1, "Quotation", QStringLiteral("Коммерческое предложение")},
            {2, "Unit Price (US Dollar)", QStringLiteral("Цена за единицу (долл. США)")},
            {3, "Coefficient", QStringLiteral("Коэффициент")},
        });
        SetLanguage(QStringLiteral("Russian"));
        const auto english = qScopeGuard([] { SetLanguage(QStringLiteral("English")); });
        Quotation quotation;
        QuotationLine heading;
        heading.heading = true;
        heading.text = QStringLiteral("1F");
        quotation.lines = {heading, Line(QStringLiteral("Наружный блок"), QStringLiteral("LVX-224H")),
                           Line(QStringLiteral("Труба"), QStringLiteral("Ø15.88*1.0"), QStringLiteral("м")),
                           Line(QStringLiteral("Четырёхходовой распределитель"), QStringLiteral("HWN6-03"))};
        const QString path = NewReportFilePath(QStringLiteral("fitted"), QStringLiteral(".xlsx"));
        QString error;
        QVERIFY2(WriteQuotationWorkbook(quotation, path, &error), qPrintable(error));
        const QuotationSheet sheet = ReadQuotationSheet(path);
        QCOMPARE(sheet.Text("G2"), QStringLiteral("Коэффициент"));
        // a column's room: its stored width less Excel's padding of 5 pixels, in characters of
        // the default font (Calibri 11) whose widest digit Excel takes as 7 pixels
        const auto room = [&](int column) { return (sheet.columnWidths.value(column) - 5.0 / 7) * 7 * 0.75; };
        // a word's width in Arial at 10 points
        const auto width = [](const QString& word, bool bold) { return TextWidthMillis(word, bold) / 100.0; };
        QVERIFY2(room(2) >= width(QStringLiteral("Четырёхходовой"), false), qPrintable(QString::number(room(2))));
        QVERIFY2(room(7) >= width(QStringLiteral("Коэффициент"), true), qPrintable(QString::number(room(7))));
        // Arial's line takes 1.15 of its size
        const double line = 1.15 * 10;
        QVERIFY2(sheet.rowHeights.value(1) >= 1.15 * 14, qPrintable(QString::number(sheet.rowHeights.value(1))));
        for (const int twoLines : {2, 6})
            QVERIFY2(sheet.rowHeights.value(twoLines) >= 2 * line, qPrintable(QString::number(sheet.rowHeights.value(twoLines))));
        QVERIFY2(sheet.rowHeights.value(5, 15) < 2 * line, qPrintable(QString::number(sheet.rowHeights.value(5))));
    }

    // Prices and amounts with two decimals and the currency the list names, quantities and item
    // numbers whole, every cell of an item row and of the heads framed.
    void itemTableFormats_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("money");
        QTest::newRow("list without a currency") << QString() << QStringLiteral("#,##0.00");
        QTest::newRow("list naming its currency") << QStringLiteral("EUR") << QStringLiteral("#,##0.00 \"EUR\"");
    }

    void itemTableFormats()
    {
        QFETCH(QString, currency);
        QFETCH(QString, money);
        QuotationFixture f;
        f.project.m_bPrintPrice = 1;
        f.SetPrices({Price("IU-28", "820", "0.5")});
        f.project.m_PriceList.m_szCurrency = currency;
        const QuotationSheet sheet = f.Write();
        const int row = RowOf(sheet, QStringLiteral("IU-28"));
        QVERIFY(row > 3);
        QCOMPARE(sheet.NumberFormat(Ref('F', row)), money);
        QCOMPARE(sheet.NumberFormat(Ref('H', row)), money);
        QCOMPARE(sheet.NumberFormat(Ref('H', TotalRow(sheet))), money);
        QCOMPARE(sheet.NumberFormat(Ref('G', row)), QStringLiteral("0.00"));
        QCOMPARE(sheet.NumberFormat(Ref('D', row)), QStringLiteral("0"));
        QCOMPARE(sheet.NumberFormat(Ref('A', row)), QStringLiteral("0"));
        for (char column = 'A'; column <= 'H'; ++column) {
            QVERIFY2(sheet.IsFramed(Ref(column, row)), qPrintable(Ref(column, row)));
            QVERIFY2(sheet.IsFramed(Ref(column, 2)), qPrintable(Ref(column, 2)));
        }
        QVERIFY(!sheet.IsFramed("A1"));
    }

    void combinedModules_data()
    {
        QTest::addColumn<bool>("modulePriced");
        QTest::newRow("every module priced") << true;
        QTest::newRow("a module without a price") << false;
    }

    void combinedModules()
    {
        QFETCH(bool, modulePriced);
        QuotationFixture f;
        f.system->m_OutUnit.m_szModel = QStringLiteral("OU-200");  // two OU-100 modules
        if (modulePriced)
            f.SetPrices({Price("OU-100", "5000", "0.9")});
        else
            f.SetPrices({Price("IU-28", "820", "1")});
        const QuotationSheet sheet = f.Write();
        const int row = RowOf(sheet, QStringLiteral("OU-200"));
        QVERIFY(row > 3);
        QCOMPARE(sheet.IsNumber(Ref('F', row)), modulePriced);
        if (modulePriced) {
            QCOMPARE(sheet.cells.value(Ref('F', row)).value.toDouble(), 10000.0);
            QCOMPARE(sheet.cells.value(Ref('G', row)).value.toDouble(), 0.9);
            QCOMPARE(sheet.cells.value(Ref('H', row)).value.toDouble(), 9000.0);
        } else {
            // not priced at the other modules' sum, and said so
            QCOMPARE(sheet.Text(Ref('F', row)), QStringLiteral("not in the price list"));
            QVERIFY(sheet.cells.value(Ref('H', row)).formula.isEmpty());
        }
    }

    void totalIsASumWithItsValue()
    {
        QuotationFixture f;
        f.SetPrices({Price("IU-28", "820", "0.5"), Price("IU-56", "1000", "1"), Price("OU-100", "5000", "0.8")});
        const QuotationSheet sheet = f.Write();
        const int total = TotalRow(sheet);
        QVERIFY(total > 5);
        QCOMPARE(sheet.cells.value(Ref('H', total)).formula, QStringLiteral("SUM(H4:H%1)").arg(total - 1));
        QCOMPARE(sheet.cells.value(Ref('H', total)).value.toDouble(), 410.0 + 1000.0 + 4000.0);
        // one empty row above the total
        for (char column = 'A'; column <= 'H'; ++column)
            QVERIFY(!sheet.cells.contains(Ref(column, total - 1)));
        QCOMPARE(sheet.Text(Ref('A', total)), QStringLiteral("Total Amount (US Dollar)"));
    }

    void numbersAreStoredAsNumbers()
    {
        QuotationFixture f;
        f.SetPrices({Price("IU-28", "820", "1")});
        const QuotationSheet sheet = f.Write();
        QCOMPARE(sheet.Text("A3"), f.system->m_szSystemName);
        int items = 0, pipes = 0;
        for (int row = 4; row < TotalRow(sheet) - 1; ++row) {
            if (!sheet.Text(Ref('A', row)).isEmpty())
                continue;  // a heading
            ++items;
            QVERIFY2(sheet.IsNumber(Ref('A', row)), qPrintable(Ref('A', row)));
            QVERIFY2(sheet.IsNumber(Ref('D', row)), qPrintable(Ref('D', row)));
            if (sheet.Text(Ref('E', row)) == QLatin1String("m")) {
                ++pipes;
                // whole metres
                const double length = sheet.cells.value(Ref('D', row)).value.toDouble();
                QCOMPARE(length, double(qRound(length)));
            }
        }
        QVERIFY2(items >= 5, qPrintable(QString::number(items)));
        QVERIFY(pipes >= 1);
        QCOMPARE(sheet.cells.value("A4").value, QStringLiteral("1"));
    }

    void pipeSizesInTheProjectsForm_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QStringList>("sizes");  // the pipe lines' column C, in order
        QTest::newRow("metric") << 0 << QStringList({"Ø15.88*1.0", "Ø9.52*0.8", "Ø6.35*0.8"});
        QTest::newRow("British") << 1 << QStringList({"Ø5/8\"", "Ø3/8\"", "Ø1/4\""});
    }

    void pipeSizesInTheProjectsForm()
    {
        QFETCH(int, length);
        QFETCH(QStringList, sizes);
        QuotationFixture f;
        f.project.m_nUnit = length;
        f.project.m_bPrintPrice = 1;
        // pipes are priced by their stored size, whatever form the sheet shows
        f.SetPrices({Price(QStringLiteral("Ø9.52*0.8"), "4.5", "1")});
        const QuotationSheet sheet = f.Write();
        QStringList shown;
        QList<double> metres;
        for (int row = 4; row < TotalRow(sheet) - 1; ++row)
            if (sheet.Text(Ref('B', row)) == QLatin1String("Pipe")) {
                shown << sheet.Text(Ref('C', row));
                metres << sheet.cells.value(Ref('D', row)).value.toDouble();
                QCOMPARE(sheet.Text(Ref('E', row)), QStringLiteral("m"));
            }
        QCOMPARE(shown, sizes);
        // the lengths stay whole metres in either form
        QCOMPARE(metres.size(), sizes.size());
        for (double length : std::as_const(metres))
            QCOMPARE(length, double(qRound(length)));
        const int priced = RowOf(sheet, sizes[1]);
        QVERIFY(priced > 0);
        QCOMPARE(sheet.cells.value(Ref('F', priced)).value.toDouble(), 4.5);
    }

    void textsThatLookLikeFormulasStayTexts()
    {
        QuotationFixture f;
        f.system->m_szSystemName = QStringLiteral("=1+1");
        f.project.m_szProjectName = QStringLiteral("=HYPERLINK(\"x\") <b>&\u000B");
        const QuotationSheet sheet = f.Write();
        QVERIFY(sheet.read);
        QCOMPARE(sheet.Text("A3"), QStringLiteral("=1+1"));
        QVERIFY(sheet.cells.value("A3").formula.isEmpty());
    }

    void controllersAreNumberedOverTheThreeLists()
    {
        QuotationFixture f;
        CControlStyle controller;
        controller.m_szModel = QStringLiteral("WC-1");
        controller.m_bSelect = 1;
        controller.m_nNum = 3;
        CControlStyle unused = controller;
        unused.m_szModel = QStringLiteral("WC-2");
        unused.m_bSelect = 0;
        CControlStyle central = controller;
        central.m_szModel = QStringLiteral("CC-1");
        central.m_nNum = 1;
        CControlStyle bms = controller;
        bms.m_szModel = QStringLiteral("BMS-1");
        bms.m_nNum = 2;
        f.controllers.m_ControllerAr = {controller, unused};
        f.controllers.m_CentrAr = {central};
        f.controllers.m_NetWorkAr = {bms};
        const QuotationSheet sheet = f.Write();
        const int first = RowOf(sheet, QStringLiteral("WC-1"));
        QVERIFY(first > 4);
        QCOMPARE(sheet.Text(Ref('A', first - 1)), QStringLiteral("Controller"));
        QCOMPARE(RowOf(sheet, QStringLiteral("WC-2")), 0);
        const QStringList models{"WC-1", "CC-1", "BMS-1"};
        for (int i = 0; i < models.size(); ++i) {
            QCOMPARE(sheet.Text(Ref('C', first + i)), models[i]);
            QCOMPARE(sheet.cells.value(Ref('A', first + i)).value.toInt(), i + 1);
            QVERIFY(!sheet.cells.contains(Ref('B', first + i)));
        }
        QCOMPARE(sheet.cells.value(Ref('D', first + 2)).value.toInt(), 2);
        QCOMPARE(TotalRow(sheet), first + 4);
    }

    void missingPriceDatabaseIsSaidOnce()
    {
        QuotationFixture f;  // its program folder holds no "Price.db"
        f.project.m_bPrintPrice = 1;
        const QuotationSheet sheet = f.Write();
        QVERIFY(f.pricesMissing);
        QVERIFY(f.sink.messages.isEmpty());
        const int row = RowOf(sheet, QStringLiteral("IU-28"));
        QVERIFY(!sheet.cells.contains(Ref('F', row)));
    }

    void everyRunWritesItsOwnFile()
    {
        QuotationFixture f;
        f.project.m_szProjectName = QStringLiteral("a/b:c*");
        const QDateTime when(QDate(2026, 1, 2), QTime(3, 4, 5));
        const QString first = NewReportFilePath(f.project.m_szProjectName, QStringLiteral(".xlsx"), when);
        QVERIFY(first.endsWith(QStringLiteral("/result/a_b_c__20260102-030405.xlsx")));
        QString error;
        QVERIFY(WriteQuotationWorkbook(BuildQuotation(f.project, f.controllers), first, &error));
        const QString second = NewReportFilePath(f.project.m_szProjectName, QStringLiteral(".xlsx"), when);
        QVERIFY(second.endsWith(QStringLiteral("/result/a_b_c__20260102-030405-2.xlsx")));
        // the workbook's temporary is gone
        QCOMPARE(QDir(QFileInfo(first).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(first).fileName()});
    }

    // Names longer than a file system takes are cut by their bytes in UTF-8, whole characters
    // kept, leaving room for the time stamp, a number and the suffix.
    void longNamesFitTheFileSystem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("100 CJK characters") << QString(100, QChar(0x9879));
        QTest::newRow("300 Latin characters") << QString(300, QLatin1Char('a'));
        QTest::newRow("characters outside the basic plane") << QString::fromUtf8("\xF0\x9F\x8F\xA2").repeated(70);
    }

    void longNamesFitTheFileSystem()
    {
        QFETCH(QString, name);
        QuotationFixture f;
        const QDateTime when(QDate(2026, 1, 2), QTime(3, 4, 5));
        QString error;
        for (int run = 0; run < 2; ++run) {
            const QString path = NewReportFilePath(name, QStringLiteral(".xlsx"), when);
            QVERIFY2(WriteQuotationWorkbook(BuildQuotation(f.project, f.controllers), path, &error), qPrintable(error));
            const QString fileName = QFileInfo(path).fileName();
            QVERIFY2(fileName.toUtf8().size() <= 255, qPrintable(QString::number(fileName.toUtf8().size())));
            QVERIFY(fileName.endsWith(run == 0 ? QStringLiteral("_20260102-030405.xlsx") : QStringLiteral("_20260102-030405-2.xlsx")));
            // whole characters of the name, as many as fit
            const QString kept = fileName.section(QLatin1Char('_'), 0, 0);
            QVERIFY(name.startsWith(kept));
            QVERIFY(kept.toUtf8().size() > 190);
            QVERIFY(!kept.toUtf8().contains("\xEF\xBF\xBD"));
        }
        const QString longest = NewReportFilePath(name, QStringLiteral(".docx"), when).section(QLatin1Char('/'), -1);
        QVERIFY((longest + QStringLiteral("-99999.XXXXXX")).toUtf8().size() <= 255);
    }

    // A workbook that cannot be written says why and leaves no file, not even its temporary.
    void unwritableTargetLeavesNoFile_data()
    {
        QTest::addColumn<bool>("folderInPlace");
        QTest::addColumn<bool>("fileInTheFoldersPlace");  // no temporary can be made beside the target
        QTest::addColumn<int>("syncError");  // the disk's last bytes fail with it; 0: they arrive
        QTest::addColumn<QString>("cause");
        QTest::newRow("a folder in the file's place") << true << false << 0 << "A folder has that name.";
        QTest::newRow("a file in the folder's place") << false << true << 0 << "A part of the path is not a folder.";
        QTest::newRow("full disk") << false << false << ENOSPC << "The disk is full.";
    }

    void unwritableTargetLeavesNoFile()
    {
        QFETCH(bool, folderInPlace);
        QFETCH(bool, fileInTheFoldersPlace);
        QFETCH(int, syncError);
        QFETCH(QString, cause);
        QuotationFixture f;
        QString path = NewReportFilePath(QStringLiteral("x"), QStringLiteral(".xlsx"));
        if (folderInPlace)
            QVERIFY(QDir().mkpath(path));
        if (fileInTheFoldersPlace) {
            QFile blocker(QFileInfo(path).absolutePath() + QStringLiteral("/blocker"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            path = blocker.fileName() + QStringLiteral("/x.xlsx");
        }
        std::optional<FailingDisk> disk;
        if (syncError != 0)
            disk.emplace(syncError);
        QString error;
        QVERIFY(!WriteQuotationWorkbook(BuildQuotation(f.project, f.controllers), path, &error));
        QCOMPARE(error, cause);
        QCOMPARE(QFileInfo(path).isDir(), folderInPlace);
        if (!fileInTheFoldersPlace)
            QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_GUILESS_MAIN(QuotationTest)
#include "tst_Quotation.moc"
