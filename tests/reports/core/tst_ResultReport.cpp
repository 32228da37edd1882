// The result report of small projects: user texts (Cyrillic, CJK, markup, "@") and the "Блок "
// caption byte-exact in UTF-8, the country and city in the report's language, the unit tables of
// 12 and 14 columns, the outdoor unit's required figures as the rows' kW sums shown as the rows
// are in every load unit, the number columns headed as numbers in Chinese, one blank before a
// result line's unit, British lengths, temperatures and weights, a system without nodes or
// without result lines followed by a complete one, and a page that cannot be written.
#include "piping/core/PipingFixture.h"

#include "model/SystemTestBuilders.h"
#include "foundation/Language.h"
#include "model/project/DisplayUnits.h"
#include "model/project/Floor.h"
#include "model/project/LoadItems.h"
#include "model/project/Room.h"
#include "model/project/RowData.h"
#include "piping/core/PipingCalculator.h"
#include "platform/NumberText.h"
#include "reports/core/ResultReportRows.h"
#include "reports/core/WriteResultReport.h"
#include "controls/core/ControlCatalogue.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {
// Runs statements on the fixture's catalogue.
bool ChangeCatalogue(const QString& path, std::initializer_list<const char*> statements)
{
    bool done = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("change"));
        db.setDatabaseName(path);
        done = db.open();
        for (const char* statement : statements) {
            QSqlQuery query(db);
            done = done && query.exec(QString::fromLatin1(statement));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("change"));
    return done;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The piping fixture with the delivered template in its program folder and the two-unit system
// calculated.
struct ReportFixture : PipingFixture {
    ReportFixture()
    {
        QDir().mkpath(GetPath(QStringLiteral("style")));
        QFile::copy(QStringLiteral(LUMRA_SOURCE_DIR "/data/style/Html.dat"), GetPath(QStringLiteral("style/Html.dat")));
        BuildTwoUnitTree();
        CPipingCalculator calculator(system);
        if (calculator.CalculateSystem(1) != 1)
            qFatal("the fixture's system did not pass its calculation");
        sink.messages.clear();
    }
    static QString GetPath(const QString& name)
    {
        return QString::fromUtf8(qgetenv("LUMRA_HOME")) + QLatin1Char('/') + name;
    }
    // A second system, drawn but never calculated: outdoor unit, an MS box and one indoor unit.
    CUnitSystem* AddUncalculatedSystem()
    {
        auto* other = new CUnitSystem(2);
        other->m_szSystemName = QStringLiteral("S2");
        other->m_szSystemLabel = QStringLiteral("System1");
        other->m_OutUnit.m_szModel = QStringLiteral("OU-100");
        project.m_arSystem.append(other);
        COutUnitMap* root = AddOutdoorNode(*other);
        auto* box = AddLinkedNode<CMSMap>(*other, root, COutUnitMap::kNext);
        box->m_szModel = QStringLiteral("MS-01");
        CRowData* row = AddProjectRow(project, QStringLiteral("IU-28"), QStringLiteral("2.8"), "P1", "Duct");
        AddIndoorNode(*other, box, CMSMap::kNext, row);
        return other;
    }
    QByteArray Write()
    {
        const QString path = GetPath(QStringLiteral("result/result.htm"));
        if (!WriteResultReport(project, path))
            return QByteArray();
        return ReadAll(path);
    }
};
} // namespace

class ResultReportTest : public QObject {
    Q_OBJECT
private slots:
    void userTextsInUtf8();
    void placeNamesAsTheProjectPageShowsThem_data();
    void placeNamesAsTheProjectPageShowsThem();
    void unitTableColumns_data();
    void unitTableColumns();
    void outdoorRowSumsTheRows_data();
    void outdoorRowSumsTheRows();
    void numberColumnsHeadedAsNumbers();
    void unitFollowsItsFigureAfterOneBlank();
    void britishLengths();
    void temperaturesAndWeightsInTheProjectsUnits_data();
    void temperaturesAndWeightsInTheProjectsUnits();
    void britishDimensions();
    void systemWithoutNodesThenComplete();
    void systemWithoutResultLines();
    void unwritableFolder();
    void controllersInTheMaterialList();
    void progressStepsOncePerChapter();
    void reopenedProjectReportsTheSame_data();
    void reopenedProjectReportsTheSame();
};

void ResultReportTest::userTextsInUtf8()
{
    ReportFixture f;
    f.AddUncalculatedSystem();
    f.project.m_szProjectName = QStringLiteral("Проект <b> & «Юг»");
    f.project.m_szProjectSite = QStringLiteral("北京市 R&D 中心");
    f.project.m_szSurName = QStringLiteral("ivan@example.org");
    f.project.m_szJobTitle = QStringLiteral("none");
    f.system->m_szSystemName = QStringLiteral("Система 1 <i>");
    const QByteArray page = f.Write();
    QVERIFY(!page.isEmpty());
    QVERIFY(page.contains("charset=utf-8"));
    for (const char* expected : {"Проект &lt;b&gt; &amp; «Юг»", "北京市 R&amp;D 中心", "ivan@example.org",
                                 ">none<", "3.Система 1 &lt;i&gt;", "Блок ", "MS-01"})
        QVERIFY2(page.contains(expected), expected);
    QVERIFY(!page.contains("<b> &"));
    // Chapter 1 holds its twelve rows whatever the texts.
    const ResultReport report = BuildResultReport(f.project);
    QCOMPARE(report.projectParameters.rows.size(), 12);
    QCOMPARE(report.projectParameters.rows[4][1], QStringLiteral("ivan@example.org"));
    QCOMPARE(report.systems[1].distributors.last().title, QStringLiteral("Блок "));
    QVERIFY2(f.sink.messages.isEmpty(), qPrintable(f.sink.messages.join('\n')));
}

void ResultReportTest::placeNamesAsTheProjectPageShowsThem_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("nation");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("shownNation");
    QTest::addColumn<QString>("shownCity");
    QTest::newRow("Spanish, the catalogue's names") << "Spanish" << "Spain" << "Seville" << "España" << "Sevilla";
    QTest::newRow("German, the catalogue's names") << "German" << "Spain" << "Seville" << "Spanien" << "Sevilla";
    QTest::newRow("Spanish, names picked in Spanish") << "Spanish" << "España" << "Sevilla" << "España" << "Sevilla";
    QTest::newRow("English") << "English" << "Spain" << "Seville" << "Spain" << "Seville";
    QTest::newRow("names the catalogue does not know") << "Spanish" << "Atlantis" << "Poseidonia" << "Atlantis"
                                                       << "Poseidonia";
}

// Chapter 1 names the country and the city in the language of the report, as the project page
// shows them, whatever language the project was made in.
void ResultReportTest::placeNamesAsTheProjectPageShowsThem()
{
    QFETCH(QString, language);
    QFETCH(QString, nation);
    QFETCH(QString, city);
    QFETCH(QString, shownNation);
    QFETCH(QString, shownCity);
    ReportFixture f;
    f.catalogue.AddTable("_TRANSLATE", {"ID", "English", "Spanish", "German"}, {
        {1, "Spain", QStringLiteral("España"), "Spanien"},
        {2, "Seville", "Sevilla", "Sevilla"},
        {3, "Nation:", QStringLiteral("País:"), "Land:"},
    });
    SetLanguage(language);
    f.project.m_szNation = nation;
    f.project.m_szLocation = city;
    const ResultReport report = BuildResultReport(f.project);
    QCOMPARE(report.projectParameters.rows[1], QStringList({Translate("Nation:"), shownNation}));
    QCOMPARE(report.projectParameters.rows[2][1], shownCity);
    SetLanguage(QStringLiteral("English"));
}

void ResultReportTest::unitTableColumns_data()
{
    QTest::addColumn<QString>("sensibleLoad");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("legendLines");
    QTest::newRow("no sensible load") << QString() << 12 << 4;
    QTest::newRow("sensible load") << QStringLiteral("1.9") << 14 << 6;
}

void ResultReportTest::unitTableColumns()
{
    QFETCH(QString, sensibleLoad);
    QFETCH(int, columns);
    QFETCH(int, legendLines);
    ReportFixture f;
    for (CRowData* row : f.project.m_RowList) {
        row->m_szCoolLoad = QStringLiteral("2.5");
        row->m_szSCoolLoad = sensibleLoad;
        row->m_Unit.m_szAvailableSCoolLoad.clear();
    }
    const ResultReport report = BuildResultReport(f.project);
    const ReportGrid& grid = report.systems[0].specifications;
    QCOMPARE(grid.columns, columns);
    QCOMPARE(grid.rows.size(), 4);  // header, two indoor units, the outdoor unit
    for (const QStringList& row : grid.rows)
        QCOMPARE(row.size(), columns);
    QCOMPARE(report.systems[0].legend.size(), legendLines);
    QCOMPARE(grid.rows[1][3], QStringLiteral("2.5"));
    QCOMPARE(grid.rows[3][0], QStringLiteral("Outdoor"));
    QCOMPARE(grid.rows[3][3], QStringLiteral("5"));  // "%.2f" of the rows' sum, then "%g"
}

void ResultReportTest::outdoorRowSumsTheRows_data()
{
    // Loads of the rows of IU-28 and IU-56 in kW; the outdoor unit's RTC, RSC and RTH as shown and
    // the kW sums ("%.2f") they show.
    QTest::addColumn<int>("unit");
    QTest::addColumn<QStringList>("cooling");
    QTest::addColumn<QStringList>("sensible");
    QTest::addColumn<QStringList>("heating");
    QTest::addColumn<QStringList>("kilowatts");
    QTest::addColumn<QStringList>("outdoor");
    const QStringList cooling{"2.71", "0.88"}, sensible{"1.9", "0.52"}, heating{"3.1", "0.95"};
    const QStringList sums{"3.59", "2.42", "4.05"};
    QTest::newRow("kW") << 0 << cooling << sensible << heating << sums << sums;
    // 1.234 + 2.345 kW: two decimals, not the three of the loads
    QTest::newRow("kW, three-decimal loads") << 0 << QStringList{"1.234", "2.345"} << sensible << heating
                                             << QStringList{"3.58", "2.42", "4.05"}
                                             << QStringList{"3.58", "2.42", "4.05"};
    QTest::newRow("W") << 1 << cooling << sensible << heating << sums << QStringList{"3590", "2420", "4050"};
    // The rows show 2330.19 and 756.668 kcal/h, whose sum has three decimals and seven digits.
    QTest::newRow("kcal/h") << 3 << cooling << sensible << heating << sums
                            << QStringList{"3086.86", "2080.84", "3482.39"};
    // A room without a sensible load shows its unit's sensible capacity (5.6 kW), and the sum counts it.
    QTest::newRow("kcal/h, a row without its sensible load")
        << 3 << cooling << QStringList{"2.0", ""} << heating << QStringList{"3.59", "7.60", "4.05"}
        << QStringList{"3086.86", "6534.86", "3482.39"};
    QTest::newRow("Btu/h") << 2 << cooling << sensible << heating << sums << QStringList{"12200", "8300", "13800"};
    // 1.71 and 2.71 kW show 5800 and 9200 Btu/h; their 4.42 kW are rounded once, to 15100.
    QTest::newRow("Btu/h, rounded once") << 2 << cooling << QStringList{"1.71", "2.71"} << heating
                                         << QStringList{"3.59", "4.42", "4.05"}
                                         << QStringList{"12200", "15100", "13800"};
}

// The outdoor unit's required figures are the kW sums of its rows to two decimals, shown as any
// capacity is: no more digits than its rows show.
void ResultReportTest::outdoorRowSumsTheRows()
{
    QFETCH(int, unit);
    QFETCH(QStringList, cooling);
    QFETCH(QStringList, sensible);
    QFETCH(QStringList, heating);
    QFETCH(QStringList, kilowatts);
    QFETCH(QStringList, outdoor);
    ReportFixture f;
    f.project.m_nUnitIndex = unit;
    for (CInUnitMap* node : {f.right, f.left}) {
        CRowData* row = f.system->FindRowByUnit(node->m_pUnit);
        const int i = node == f.right ? 0 : 1;
        row->m_szCoolLoad = cooling[i];
        row->m_szSCoolLoad = sensible[i];
        row->m_szHeatLoad = heating[i];
    }
    const ResultReport report = BuildResultReport(f.project);
    const ReportGrid& grid = report.systems[0].specifications;
    QCOMPARE(grid.columns, 14);
    QCOMPARE(grid.rows[1][2], QStringLiteral("IU-28"));
    QCOMPARE(grid.rows[3][0], QStringLiteral("Outdoor"));
    const int columns[3] = {3, 4, 7};  // RTC, RSC, RTH
    for (int i = 0; i < 3; ++i) {
        const QString& shown = grid.rows[3][columns[i]];
        QCOMPARE(shown, outdoor[i]);
        QCOMPARE(shown, CapacityToDisplay(kilowatts[i], unit));
        QCOMPARE(shown, FormatC("%g", ParseLeadingNumber(shown)));
    }
}

// "No" alone is the answer No: in Chinese 否. The pipe and distributor tables head their number
// column with the number key.
void ResultReportTest::numberColumnsHeadedAsNumbers()
{
    ReportFixture f;
    f.catalogue.AddTable("_TRANSLATE", {"ID", "English", "Chinese"}, {
        {1, "No", QStringLiteral("否")},
        {2, "No.", QStringLiteral("序号")},
    });
    SetLanguage(QStringLiteral("Chinese"));
    const ResultReport report = BuildResultReport(f.project);
    // the page as shown, without the invisible joiners that keep a title's words whole
    const QString page = QString::fromUtf8(f.Write()).remove(QChar(0x2060));
    SetLanguage(QStringLiteral("English"));
    const SystemReport& system = report.systems[0];
    QCOMPARE(system.pipes.rows[0][0], QStringLiteral("序号"));
    QVERIFY(!system.distributors.isEmpty());
    for (const ReportDistributors& table : system.distributors)
        QCOMPARE(table.grid.rows[0][0], QStringLiteral("序号"));
    QVERIFY(page.contains(QStringLiteral("序号")));
    QVERIFY(!page.contains(QStringLiteral("否")));
}

// The result lines in the report give each capacity and its unit one blank apart.
void ResultReportTest::unitFollowsItsFigureAfterOneBlank()
{
    ReportFixture f;
    f.project.m_nUnitIndex = 3;
    CPipingCalculator calculator(f.system);
    QCOMPARE(calculator.CalculateSystem(1), 1);
    const QString cooling = CapacityToDisplay(f.system->m_OutUnit.m_szAvailableCoolLoad, 3);
    const QByteArray page = f.Write();
    QVERIFY(page.contains((cooling + QStringLiteral(" Kcal/h")).toUtf8()));
    QVERIFY(!page.contains("  Kcal/h"));
    QVERIFY(!page.contains("&nbsp;Kcal/h"));
}

void ResultReportTest::britishLengths()
{
    ReportFixture f;
    f.project.m_nUnit = 1;
    const ResultReport report = BuildResultReport(f.project);
    const ReportGrid& pipes = report.systems[0].pipes;
    QCOMPARE(pipes.rows.size(), 4);  // header, the joint and two indoor units
    QCOMPARE(pipes.rows[1][1], QStringLiteral("9.8ft"));
    QVERIFY2(pipes.rows[2][2].contains(QStringLiteral("\"")), qPrintable(pipes.rows[2][2]));
    bool pipeLine = false;
    for (const QStringList& row : report.materials.rows)
        if (row[2] == QStringLiteral("Copper Pipe"))
            pipeLine = row[1].endsWith(QStringLiteral("ft"));
    QVERIFY(pipeLine);
    f.project.m_nUnit = 0;
    QCOMPARE(BuildResultReport(f.project).systems[0].pipes.rows[1][1], QStringLiteral("3.0m"));
}

void ResultReportTest::britishDimensions()
{
    ReportFixture f;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("dimensions"));
        db.setDatabaseName(ReportFixture::GetPath(QStringLiteral("Product.db")));
        QVERIFY(db.open());
        for (const char* statement : {
                 R"(ALTER TABLE "IDU" ADD COLUMN "NetDimension+WxHxD+mm")",
                 R"(UPDATE "IDU" SET "NetDimension+WxHxD+mm" = '570x260x570' WHERE "Model+Model+Model" = 'IU-28')",
                 R"(UPDATE "IDU" SET "NetDimension+WxHxD+mm" = '840x246x840' WHERE "Model+Model+Model" = 'IU-56')"}) {
            QSqlQuery query(db);
            QVERIFY2(query.exec(QString::fromLatin1(statement)), statement);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("dimensions"));
    // In sixty-fourths of an inch: 570 mm = 22 in + 28.2, 260 = 10 in + 15.1, 840 = 33 in + 4.5,
    // 246 = 9 in + 43.8.
    const QHash<QString, QString> inches = {{"IU-28", "22-7/16*10-15/64*22-7/16"},
                                            {"IU-56", "33-5/64*9-11/16*33-5/64"}};
    const QHash<QString, QString> millimetres = {{"IU-28", "570x260x570"}, {"IU-56", "840x246x840"}};
    for (int unit : {1, 0}) {
        f.project.m_nUnit = unit;
        const ResultReport report = BuildResultReport(f.project);
        const ReportGrid& grid = report.systems[0].specifications;
        const int dimension = grid.columns - 3;
        QCOMPARE(grid.rows[0][dimension], QStringLiteral("Dimension ") + (unit ? "Inch" : "mm"));
        QCOMPARE(grid.rows.size(), 4);  // header, the two indoor units, the outdoor unit
        for (qsizetype row = 1; row < 3; ++row) {
            const QString& model = grid.rows[row][2];
            QCOMPARE(grid.rows[row][dimension], unit ? inches.value(model) : millimetres.value(model));
        }
    }
    f.project.m_nUnit = 1;
    const QByteArray page = f.Write();
    for (const QString& shown : inches)
        QVERIFY2(page.contains(shown.toUtf8()), qPrintable(shown));
}

void ResultReportTest::temperaturesAndWeightsInTheProjectsUnits_data()
{
    QTest::addColumn<int>("degree");
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("temperatures");  // summer dry and wet, winter dry and wet
    QTest::addColumn<QStringList>("weights");       // the title, IU-28, IU-56, the outdoor unit
    QTest::newRow("British") << 1 << 1 << QStringList({"95.0 °F", "75.2 °F", "", "21.2 °F"})
                             << QStringList({"Weight lb", "38.4", "55.1", "N/A"});
    QTest::newRow("metric") << 0 << 0 << QStringList({"35 °C", "24 °C", "", "-6 °C"})
                            << QStringList({"Weight kg", "17.4", "25", "N/A"});
    QTest::newRow("Fahrenheit in metres") << 1 << 0 << QStringList({"95.0 °F", "75.2 °F", "", "21.2 °F"})
                                          << QStringList({"Weight kg", "17.4", "25", "N/A"});
}

void ResultReportTest::temperaturesAndWeightsInTheProjectsUnits()
{
    QFETCH(int, degree);
    QFETCH(int, length);
    QFETCH(QStringList, temperatures);
    QFETCH(QStringList, weights);
    ReportFixture f;
    QVERIFY(ChangeCatalogue(ReportFixture::GetPath(QStringLiteral("Product.db")), {
        R"(ALTER TABLE "IDU" ADD COLUMN "NetWeight+NetWeight+kg")",
        R"(UPDATE "IDU" SET "NetWeight+NetWeight+kg" = '17.4' WHERE "Model+Model+Model" = 'IU-28')",
        R"(UPDATE "IDU" SET "NetWeight+NetWeight+kg" = '25' WHERE "Model+Model+Model" = 'IU-56')"}));
    f.project.m_nTempDegree = degree;
    f.project.m_nUnit = length;
    // stored in degrees Celsius; a value left empty stays empty
    f.project.m_szSummeryDry = QStringLiteral("35");
    f.project.m_szSummeryWet = QStringLiteral("24");
    f.project.m_szWinterDry.clear();
    f.project.m_szWinterWet = QStringLiteral("-6");
    const ResultReport report = BuildResultReport(f.project);
    QStringList shownTemperatures;
    for (int row = 8; row < 12; ++row)
        shownTemperatures << report.projectParameters.rows[row][1];
    QCOMPARE(shownTemperatures, temperatures);
    QCOMPARE(report.projectParameters.rows[8][0], QStringLiteral("Summer OutDoor Dry-bulb:"));
    const ReportGrid& grid = report.systems[0].specifications;
    const int weight = grid.columns - 2;
    QCOMPARE((QStringList{grid.rows[0][weight], grid.rows[1][weight], grid.rows[2][weight], grid.rows[3][weight]}),
             weights);
    // the page shows them as the report has them (the invisible joiners of a unit sign aside)
    const QString page = QString::fromUtf8(f.Write()).remove(QChar(0x2060));
    QVERIFY(page.contains(temperatures[0]));
    QVERIFY(page.contains(weights[0]));
}

void ResultReportTest::systemWithoutNodesThenComplete()
{
    ReportFixture f;
    auto* empty = new CUnitSystem(2);
    empty->m_szSystemName = QStringLiteral("Empty");
    f.project.m_arSystem.prepend(empty);
    f.system->m_szSystemLabel = QStringLiteral("System1");
    const QByteArray page = f.Write();
    const QByteArray note = NoNodesNote().toUtf8();
    QCOMPARE(page.count(note), 1);
    QVERIFY(page.indexOf("3.Empty") < page.indexOf(note));
    QVERIFY(page.indexOf(note) < page.indexOf("4.S1"));
    for (const char* expected : {"4.2 Specifications", "4.3 Pipe And Refrigerant Distributors", "IU quantity",
                                 "image/System1.bmp", "image/System1_Electric.bmp"})
        QVERIFY2(page.contains(expected), expected);
    QVERIFY(!page.contains("3.4 Drawing"));
    QVERIFY(page.endsWith("</html>"));
    QVERIFY2(f.sink.messages.isEmpty(), qPrintable(f.sink.messages.join('\n')));
}

void ResultReportTest::systemWithoutResultLines()
{
    ReportFixture f;
    f.system->m_arResultLine.clear();  // as after opening the project
    const QByteArray page = f.Write();
    QCOMPARE(page.count(NotCalculatedNote().toUtf8()), 1);
    QVERIFY(page.contains("3.4 Drawing"));
    QVERIFY2(f.sink.messages.isEmpty(), qPrintable(f.sink.messages.join('\n')));
}

void ResultReportTest::unwritableFolder()
{
    ReportFixture f;
    // A file where the result folder belongs: neither the folder nor the page can be made.
    {
        QFile blocker(ReportFixture::GetPath(QStringLiteral("result")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    const QString path = ReportFixture::GetPath(QStringLiteral("result/result.htm"));
    QVERIFY(!WriteResultReport(f.project, path));
    QCOMPARE(f.sink.messages, QStringList{"The report could not be written:\n" + QDir::toNativeSeparators(path)
                                          + "\nA part of the path is not a folder."});
    QVERIFY(!QFileInfo(ReportFixture::GetPath(QStringLiteral("result"))).isDir());
}

void ResultReportTest::controllersInTheMaterialList()
{
    // Individual controllers are counted from the units that have one; central controllers are
    // listed as chosen, with their quantity; rows not chosen are left out.
    ReportFixture f;
    CControlCatalogue& catalogue = GetControlCatalogue();
    const CControlCatalogue kept = catalogue;
    auto row = [](const char* model, int select, int count) {
        CControlStyle style;
        style.m_szModel = QString::fromLatin1(model);
        style.m_szControlName = QStringLiteral("Name of ") + style.m_szModel;
        style.m_bSelect = select;
        style.m_nNum = count;
        return style;
    };
    catalogue.m_ControllerAr = {row("WC-1", 1, 9), row("WC-2", 0, 0)};
    catalogue.m_CentrAr = {row("CC-64", 1, 2), row("CC-256", 0, 5)};
    catalogue.m_NetWorkAr = {};
    f.right->m_szControlModel = QStringLiteral("WC-2");
    f.left->m_szControlModel = QStringLiteral("WC-2");
    const QList<QStringList> rows = ControllerMaterialRows(f.project);
    catalogue = kept;
    QCOMPARE(rows, (QList<QStringList>{{"WC-2", "2", "Name of WC-2"}, {"CC-64", "2", "Name of CC-64"}}));
}

void ResultReportTest::progressStepsOncePerChapter()
{
    ReportFixture f;
    f.AddUncalculatedSystem();
    int steps = 0;
    QVERIFY(WriteResultReport(f.project, ReportFixture::GetPath(QStringLiteral("result/result.htm")), [&steps] { ++steps; }));
    QCOMPARE(steps, ResultReportSteps(f.project));
    QCOMPARE(steps, 4);
}

void ResultReportTest::reopenedProjectReportsTheSame_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QByteArray>("sensible");
    QTest::addColumn<bool>("shown");
    // Loads worked out from the rooms' items, which opening can work out again, their sensible
    // part shown under "Required"; loads kept as typed, whose rooms keep in the file the sensible
    // load their items once gave, which the estimate neither uses nor shows. Either way the
    // reopened project reports the same.
    QTest::newRow("load items") << 0 << QByteArray(">0.3<") << true;
    QTest::newRow("typed loads") << 1 << QByteArray(">1.8<") << false;
}

void ResultReportTest::reopenedProjectReportsTheSame()
{
    QFETCH(int, method);
    QFETCH(QByteArray, sensible);
    QFETCH(bool, shown);
    ReportFixture f;
    f.project.m_nLoadCalculation = method;
    auto* floor = new CFloor;
    floor->m_szName = QStringLiteral("F1");
    f.project.m_arFloor.append(floor);
    for (CInUnitMap* node : {f.right, f.left}) {
        CRoom* room = method == 0 ? floor->AddRoom() : AddTypedRoom(*floor, "2500", "2800", "1800");
        if (method == 0) {
            // 20 m² x 5 W/m²K x 3 K = 300 W through the inner wall, all of it sensible; 280 W
            // from a square metre of water, none of it.
            auto* wall = new CParameterInWall;
            wall->m_szArea = QStringLiteral("20");
            wall->m_szK = QStringLiteral("5");
            wall->m_szSummerDifferentTemp = QStringLiteral("3");
            wall->m_szWinterDifferentTemp = QStringLiteral("10");
            room->AddItem(wall);
            auto* water = new CParameterWater;
            water->m_szArea = QStringLiteral("1");
            room->AddItem(water);
        }
        CRowData* row = f.system->FindRowByUnit(node->m_pUnit);
        row->m_szFloorName = floor->m_szName;
        row->m_szRoomName = room->m_szRoomNo;
        row->m_pRoom = room;
        row->m_Unit.m_pRoom = room;
        room->m_RowList.append(row);
    }
    // The selection's check shares the rooms' loads out to the rows; the piping is calculated
    // again at the rooms' temperatures.
    CheckEveryRowAgainstLoad(f.project);
    QCOMPARE(CPipingCalculator(f.system).CalculateSystem(0), 1);
    const QByteArray before = f.Write();
    QCOMPARE(before.contains(sensible), shown);

    const QString path = ReportFixture::GetPath(QStringLiteral("reopened.csp"));
    QVERIFY(f.project.SaveProject(path));
    QVERIFY(f.project.LoadProject(path));
    // As the steps after opening do: the rows checked again, the piping calculated again.
    CheckEveryRowAgainstLoad(f.project);
    for (CUnitSystem* system : std::as_const(f.project.m_arSystem))
        QCOMPARE(CPipingCalculator(system).CalculateSystem(0), 1);
    QCOMPARE(f.Write(), before);
    QVERIFY2(f.sink.messages.isEmpty(), qPrintable(f.sink.messages.join('\n')));
}

QTEST_MAIN(ResultReportTest)
#include "tst_ResultReport.moc"
