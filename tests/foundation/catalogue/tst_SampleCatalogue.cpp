// The delivered sample catalogue and price list, read straight through Qt Sql: every table the
// index names exists, every model has capacities, every size, rule and city is complete and
// the pieces refer to each other consistently.
#include "platform/NumberText.h"
#include "foundation/TextHelpers.h"
#include "platform/SqlIdentifier.h"

#include <QtSql>
#include <QTest>

#include <cmath>
#include <functional>

namespace {

// "LVX-224H" reads its capacity tables from LVX_224H_C and LVX_224H_H.
QString CapacityTableStem(QString model)
{
    // Blanks are removed after the replacement and leave no underscore: "A-1 (B)" becomes "A_1
    // _B_" and then "A_1_B_". The parameter is a copy, so the caller's text stays as it was.
    for (QChar c : {'/', '-', '.', '(', ')'})
        model.replace(c, '_');
    return model.remove(' ');
}

// Empty pieces are dropped, so an empty text gives an empty list. Callers rely on this to pass
// over models whose cell is blank or whose table lacks the column.
QStringList Split(const QString& text, QChar separator)
{
    return text.split(separator, Qt::SkipEmptyParts);
}

// Goes through the text form, so a cell stored as text and one stored as a number are read the
// same way.
double Number(const QVariant& value)
{
    return ParseLeadingNumber(value.toString());
}

// A column that only some series tables have reads as the empty text elsewhere.
QString Cell(const QSqlQuery& row, const char* column)
{
    return row.record().contains(column) ? row.value(column).toString() : QString();
}

} // namespace

// Cross-checks the delivered databases by running plain queries on them. initTestCase opens both
// files for the whole run, Select reads a table, and ForEachModel walks the models of the tables
// that SeriesTables derives from "_INDEX". Since a failed query only warns and yields no rows,
// many tests also count what they visited, so that an empty or absent table cannot pass unnoticed.
class SampleCatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void indexNamesExistingTables();
    void everyModelHasCapacities();
    void everyPipeSizeIsInMetric();
    void everyRuleNameExists();
    void rulesCoverTheirSeries();
    void permittedLengthsParse();
    void outdoorModelsHaveCapacityTables();
    void combinationsAreMadeOfTheirModules();
    void outdoorRatingsAreInTheLadder();
    void citiesAreComplete();
    void catalogueTextsAreTranslated();
    void loadIndexTablesExistPerLanguage();
    void newProjectDefaultsNameKnownCities();
    void controllersAreComplete();
    void threePipeModelsHaveTwoPipeCounterparts();
    void everyModelHasAPrice();

private:
    QSqlQuery Select(const QString& table, QSqlDatabase db = {}) const;
    QStringList SeriesTables() const;
    bool HasTable(const QString& name) const;
    void ForEachModel(const std::function<void(const QString& table, const QSqlQuery& row)>& visit) const;
    QSet<QString> MetricSizes() const;

    QSqlDatabase m_product;
    QSqlDatabase m_price;
};

void SampleCatalogueTest::initTestCase()
{
    const QString productPath = QStringLiteral(LUMRA_BIN_DIR "/Product.db");
    const QString pricePath = QStringLiteral(LUMRA_BIN_DIR "/Price.db");
    // Tested ahead of opening so that a failure shows the full path of the absent file.
    QVERIFY2(QFileInfo::exists(productPath), qPrintable(productPath));
    QVERIFY2(QFileInfo::exists(pricePath), qPrintable(pricePath));
    m_product = QSqlDatabase::addDatabase("QSQLITE", "sample-product");
    m_product.setDatabaseName(productPath);
    // Options take effect when the connection opens, so they are set before open(). Read-only
    // access keeps the tests from changing the delivered file or creating an empty one in its
    // place.
    m_product.setConnectOptions("QSQLITE_OPEN_READONLY");
    QVERIFY(m_product.open());
    m_price = QSqlDatabase::addDatabase("QSQLITE", "sample-price");
    m_price.setDatabaseName(pricePath);
    m_price.setConnectOptions("QSQLITE_OPEN_READONLY");
    QVERIFY(m_price.open());
}

void SampleCatalogueTest::cleanupTestCase()
{
    m_product.close();
    m_price.close();
    // Qt wants no QSqlDatabase copy left when a connection is removed, and warns that it is still
    // in use otherwise. The members are therefore replaced by empty ones before removeDatabase().
    m_product = {};
    m_price = {};
    QSqlDatabase::removeDatabase("sample-product");
    QSqlDatabase::removeDatabase("sample-price");
}

QSqlQuery SampleCatalogueTest::Select(const QString& table, QSqlDatabase db) const
{
    // The default argument is an invalid connection and stands for the product catalogue; the
    // price test passes its own connection.
    QSqlQuery query(db.isValid() ? db : m_product);
    // Rows can be read once from front to back. A test that needs them again has to call Select
    // again.
    query.setForwardOnly(true);
    // On an error the query is still returned, and its next() yields false, so the caller sees a
    // table without rows.
    if (!query.exec("select * From " + QuoteSqlIdentifier(table)))
        qWarning("%s: %s", qPrintable(table), qPrintable(query.lastError().text()));
    return query;
}

// The name must match in case too, which is stricter than SQLite itself, where table names ignore
// case.
bool SampleCatalogueTest::HasTable(const QString& name) const
{
    return m_product.tables().contains(name);
}

QStringList SampleCatalogueTest::SeriesTables() const
{
    QStringList tables;
    QSqlQuery index = Select("_INDEX");
    while (index.next()) {
        const QString table = index.value("_TableName").toString();
        // An index row stands for two tables, the one it names and the one whose name is cut by
        // CutAtCombination. When both names are equal, or another row has already given them, the
        // table is listed once.
        for (const QString& name : {table, CutAtCombination(table)})
            if (!tables.contains(name))
                tables << name;
    }
    return tables;
}

// The query is handed over standing on the current row, and the const reference keeps the visitor
// from moving it. A failed QVERIFY inside a visitor returns from that visitor alone, so the walk
// goes on and further failures are reported too.
void SampleCatalogueTest::ForEachModel(
    const std::function<void(const QString& table, const QSqlQuery& row)>& visit) const
{
    for (const QString& table : SeriesTables()) {
        QSqlQuery rows = Select(table);
        while (rows.next())
            visit(table, rows);
    }
}

// Sizes are kept as text, so a size elsewhere must be written exactly as here: "12.70" would not
// match "12.7".
QSet<QString> SampleCatalogueTest::MetricSizes() const
{
    QSet<QString> sizes;
    QSqlQuery metric = Select("_Metric");
    while (metric.next())
        if (!metric.value("Metric").toString().isEmpty())
            sizes.insert(metric.value("Metric").toString());
    return sizes;
}

void SampleCatalogueTest::indexNamesExistingTables()
{
    QSqlQuery index = Select("_INDEX");
    int rows = 0;
    while (index.next()) {
        ++rows;
        const QString table = index.value("_TableName").toString();
        QVERIFY2(HasTable(table), qPrintable(table));
        // ForEachModel also reads the table under the cut name, so that one has to exist as well.
        QVERIFY2(HasTable(CutAtCombination(table)), qPrintable(table));
        const QString style = index.value("_STYLE").toString();
        QVERIFY2(style == "VRF" || style == "MULTI" || style == "UNIT", qPrintable(table));
        const QString inOut = index.value("_INOROUT").toString();
        QVERIFY2(inOut == "IN" || inOut == "OUT", qPrintable(table));
        QVERIFY(!index.value("_BMP").toString().isEmpty());
        const double ratio = Number(index.value("MAXRATIO"));
        QVERIFY2(ratio >= 0.0 && ratio <= 1.0, "MAXRATIO is a fraction");
        // An index row pointing to an empty table would slip through the per-model tests, which
        // visit rows only.
        QSqlQuery models = Select(table);
        QVERIFY2(models.next(), qPrintable(table + " holds no models"));
    }
    QVERIFY(rows > 0);
}

void SampleCatalogueTest::everyModelHasCapacities()
{
    int models = 0;
    ForEachModel([&](const QString& table, const QSqlQuery& row) {
        ++models;
        const QString model = row.value("Model+Model+Model").toString();
        const QString where = table + " " + model;
        QVERIFY2(!model.isEmpty(), qPrintable(table));
        const double cooling = Number(row.value("Capacity+Cooling+kW"));
        const double heating = Number(row.value("Capacity+Heating+kW"));
        QVERIFY2(cooling > 0.0 && heating > 0.0, qPrintable(where));
        const QSqlRecord record = row.record();
        // The sensible capacity marks the tables that also carry middle and low values. Once that
        // column exists, the four columns below must be present and positive too.
        if (record.contains("Capacity+Cooling+kW+SH")) {
            const double sensible = Number(row.value("Capacity+Cooling+kW+SH"));
            QVERIFY2(sensible > 0.0 && sensible <= cooling, qPrintable(where));
            for (const char* column : {"Capacity+Cooling+kW+Mid", "Capacity+Cooling+kW+Low",
                                       "Capacity+Heating+kW+Mid", "Capacity+Heating+kW+Low"})
                QVERIFY2(Number(row.value(column)) > 0.0, qPrintable(where + " " + column));
        }
        for (const char* column : {"Performance+NoiseLevel+dB(A)", "Performance+AirFlowVolume+m^3/h", "_PRICE"})
            QVERIFY2(Number(row.value(column)) > 0.0, qPrintable(where + " " + column));
        // Series tables name the dimension column in one of two ways, and a filled cell in either
        // is enough.
        const bool hasDimension = !Cell(row, "NetDimension+WxHxD+mm").isEmpty()
            || !Cell(row, "NetDimension+Body(WxHxD)+mm").isEmpty();
        QVERIFY2(hasDimension, qPrintable(where));
    });
    QVERIFY(models > 0);

    // Model names are unique within each table: look-ups take the first equal row.
    for (const QString& table : SeriesTables()) {
        QSqlQuery query(m_product);
        // The difference is the number of surplus names: five rows with four distinct names give
        // 1. A NULL name is counted by the first term but not by the second, so it shows up as
        // well.
        QVERIFY(query.exec("select count(*) - count(distinct " + QuoteSqlIdentifier("Model+Model+Model") + ") From "
                           + QuoteSqlIdentifier(table)));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 0);
    }
}

void SampleCatalogueTest::everyPipeSizeIsInMetric()
{
    const QSet<QString> sizes = MetricSizes();
    QVERIFY(sizes.size() >= 10);
    // An empty size is accepted, because Cell returns empty text for a column the table lacks and
    // a rule may leave a pipe blank.
    auto check = [&](const QString& size, const QString& where) {
        if (!size.isEmpty())
            QVERIFY2(sizes.contains(size), qPrintable(where + ": " + size));
    };

    QSqlQuery rules = Select("_PipeDimension");
    while (rules.next())
        for (const char* column : {"Liquid", "Gas", "Gas1"})
            check(rules.value(column).toString(), "_PipeDimension");

    QSqlQuery charges = Select("_AdditionalCharge");
    // Other styles are skipped, since only the liquid rows are expected to hold a pipe size in
    // this column.
    while (charges.next())
        if (charges.value("STYLE").toString() == "LIQUID")
            check(charges.value("Pipetype").toString(), "_AdditionalCharge");

    ForEachModel([&](const QString& table, const QSqlQuery& row) {
        for (const char* column :
             {"PipeDiameter+LiquidSide+mm", "PipeDiameter+GasSide+mm", "PipeDiameter+DischargeGasSide+mm"})
            check(Cell(row, column), table);
        // Plus signs separate groups and commas separate the sizes within one:
        // "9.52,19.05+12.7,28.6" gives four sizes to check.
        for (const QString& part : Split(Cell(row, "PIPE"), '+'))
            for (const QString& size : Split(part, ','))
                check(size, table + " PIPE");
        for (const QString& part : Split(Cell(row, "_GasPipe"), '+'))
            for (const QString& size : Split(part, ','))
                check(size, table + " _GasPipe");
    });
}

void SampleCatalogueTest::everyRuleNameExists()
{
    // Collects the distinct texts of one column, so that the rule names can be looked up below
    // without a query per row.
    auto namesIn = [&](const QString& table, const char* column) {
        QSet<QString> names;
        QSqlQuery rows = Select(table);
        while (rows.next())
            names.insert(rows.value(column).toString());
        return names;
    };
    const QSet<QString> pipeRules = namesIn("_PipeDimension", "PipeCalRule");
    const QSet<QString> chargeRules = namesIn("_AdditionalCharge", "_AdditionalCharge");
    const QSet<QString> permitted = namesIn("_PERMITTED", "PipeCalRule");

    QSqlQuery index = Select("_INDEX");
    while (index.next()) {
        const QString pipeRule = index.value("PipeCalRule").toString();
        QVERIFY2(pipeRules.contains(pipeRule), qPrintable(pipeRule));
        QVERIFY2(chargeRules.contains(index.value("_AdditionalCharge").toString()), qPrintable(pipeRule));
        // Permitted lengths are demanded of outdoor rows only; an indoor row may use a pipe rule
        // that has none.
        if (index.value("_INOROUT").toString() == "OUT")
            QVERIFY2(permitted.contains(pipeRule), qPrintable(pipeRule));
    }
    ForEachModel([&](const QString& table, const QSqlQuery& row) {
        const QString rule = Cell(row, "PERMITTEDCALRULE");
        // The column is optional, and so is its value. A filled cell must name an existing rule.
        if (!rule.isEmpty())
            QVERIFY2(permitted.contains(rule), qPrintable(table + " " + rule));
    });

    // Each pipe rule sizes indoor units and the main pipe; a VRF rule also joints, a three-pipe
    // rule also MS boxes and the joints above them.
    QSqlQuery rules = Select("_PipeDimension");
    QHash<QString, QSet<QString>> styles;
    while (rules.next()) {
        styles[rules.value("PipeCalRule").toString()].insert(rules.value("STYLE").toString());
        // The range must not be empty or reversed, or the rule row could not hold a capacity
        // between its ends.
        QVERIFY(Number(rules.value("Capacity_MAX")) > Number(rules.value("Capacity_MIN")));
    }
    QSqlQuery outdoor(m_product);
    QVERIFY(outdoor.exec("select * From " + QuoteSqlIdentifier("_INDEX") + " where " + QuoteSqlIdentifier("_INOROUT") + " = 'OUT'"));
    while (outdoor.next()) {
        const QString rule = outdoor.value("PipeCalRule").toString();
        QStringList needed = {"OUT", "IN"};
        if (outdoor.value("_STYLE").toString() == "VRF")
            needed << "MP2";
        if (outdoor.value("ISTHREEPIPE").toString() == "YES")
            needed << "MS" << "MP2_MS";
        for (const QString& style : needed)
            QVERIFY2(styles[rule].contains(style), qPrintable(rule + " " + style));
    }
}

void SampleCatalogueTest::rulesCoverTheirSeries()
{
    // The unit of min and max depends on the style: rows for "IN" and "MP2" are compared with
    // watts below, rows for "OUT" with the horse-power rating.
    struct Row {
        QString style;
        double min, max, lengthMin, lengthMax;
        QString liquid, gas;
    };
    QHash<QString, QList<Row>> rules;
    QSqlQuery dimensions = Select("_PipeDimension");
    while (dimensions.next())
        rules[dimensions.value("PipeCalRule").toString()].append(
            {dimensions.value("STYLE").toString(), Number(dimensions.value("Capacity_MIN")),
             Number(dimensions.value("Capacity_MAX")), Number(dimensions.value("LiquidPipeLength_Min")),
             Number(dimensions.value("LiquidPipeLength_Max")), dimensions.value("Liquid").toString(),
             dimensions.value("Gas").toString()});
    // The first row of a style whose capacity range holds c, with the 100 W tolerance at its top.
    auto byCapacity = [&](const QString& rule, const QString& style, double c) -> const Row* {
        for (const Row& row : rules[rule])
            if (row.style == style && (std::abs(row.max - c) < 100 || (row.min < c && c <= row.max)))
                return &row;
        return nullptr;
    };
    // The key is the exact number, so a model's capacity must equal a ladder entry. For a capacity
    // without an entry the look-up yields 0, which the check on hp below reports.
    QHash<double, double> ladder;
    QSqlQuery metric = Select("_Metric");
    while (metric.next())
        ladder.insert(Number(metric.value("kW")), Number(metric.value("Horse")));

    QSqlQuery index = Select("_INDEX");
    while (index.next()) {
        const QString rule = index.value("PipeCalRule").toString();
        QSqlQuery models = Select(index.value("_TableName").toString());
        while (models.next()) {
            const QString model = models.value("Model+Model+Model").toString();
            const double kw = Number(models.value("Capacity+Cooling+kW"));
            if (index.value("_INOROUT").toString() == "IN") {
                // An indoor unit's own pipe diameters are the sizes its rule gives it.
                const Row* row = byCapacity(rule, "IN", kw * 1000);
                QVERIFY2(row, qPrintable(rule + " " + model));
                QCOMPARE(models.value("PipeDiameter+LiquidSide+mm").toString(), row->liquid);
                QCOMPARE(models.value("PipeDiameter+GasSide+mm").toString(), row->gas);
                // Indoor units are done at this point; the rating, main pipe and joint checks that
                // follow concern outdoor models.
                continue;
            }
            // The main pipe is sized for every rating at a short and a long run.
            const double hp = ladder.value(kw);
            QVERIFY2(hp > 0, qPrintable(model));
            for (double length : {10.0, 120.0}) {
                bool found = false;
                for (const Row& row : rules[rule])
                    found |= row.style == "OUT" && row.min <= hp && hp <= row.max
                        && ((row.lengthMin <= length && length < row.lengthMax)
                            || (row.lengthMin == 0 && row.lengthMax == 0));
                QVERIFY2(found, qPrintable(rule + " " + model));
            }
            // Joints are sized up to the largest combination ratio, 130 %.
            if (index.value("_STYLE").toString() == "VRF")
                QVERIFY2(byCapacity(rule, "MP2", kw * 1300), qPrintable(rule + " " + model));
        }
    }
}

void SampleCatalogueTest::permittedLengthsParse()
{
    QSqlQuery rows = Select("_PERMITTED");
    int count = 0;
    while (rows.next()) {
        ++count;
        const QString rule = rows.value("PipeCalRule").toString();
        const QStringList parts = Split(rows.value("Pipe_Total_Length").toString(), '+');
        QCOMPARE(parts.size(), 2);
        // Bounds and limits must be equal in number, as in "0,8,16+100,150,200". The
        // permitted-length reader treats a text such as "0,8+100" as damaged and stops there.
        QCOMPARE(Split(parts[0], ',').size(), Split(parts[1], ',').size());
        for (const char* column : {"Farthest_pipe_legth_actual", "Farthest_pipe_legth_Equivalent",
                                   "Equivalent_length_from_first_branch", "Drop_Down", "Drop_Up", "Drop_IN_In"})
            QVERIFY2(Number(rows.value(column)) > 0.0, qPrintable(rule + " " + column));
        // The equivalent length may equal the actual one but not fall below it.
        QVERIFY(Number(rows.value("Farthest_pipe_legth_Equivalent"))
                >= Number(rows.value("Farthest_pipe_legth_actual")));
    }
    QVERIFY(count > 0);
}

void SampleCatalogueTest::outdoorModelsHaveCapacityTables()
{
    QSqlQuery index = Select("_INDEX");
    int tables = 0;
    while (index.next()) {
        if (index.value("_INOROUT").toString() != "OUT")
            continue;
        QSqlQuery models = Select(index.value("_TableName").toString());
        while (models.next()) {
            const QString model = models.value("Model+Model+Model").toString();
            const double rated = Number(models.value("Capacity+Cooling+kW"));
            for (const char* suffix : {"_C", "_H"}) {
                const QString table = CapacityTableStem(model) + suffix;
                QVERIFY2(HasTable(table), qPrintable(table));
                ++tables;
                QSqlQuery rows = Select(table);
                QVERIFY2(rows.next(), qPrintable(table));
                const QSqlRecord record = rows.record();
                // The first columns are checked by position because the loops below treat the
                // columns from the fourth on as values.
                QCOMPARE(record.fieldName(1), QString("pre"));
                QCOMPARE(record.fieldName(2), QString("DB"));
                int valueColumns = 0;
                for (int i = 3; i < record.count(); ++i) {
                    const QString name = record.fieldName(i);
                    // The name has to begin with a two-digit number, as "19TC" does with 19. A
                    // name without leading digits converts to 0 and fails.
                    QVERIFY2(name.left(2).toInt() >= 10, qPrintable(table + " " + name));
                    // Adds 1 for a name ending in "TC" and 0 otherwise, which counts the capacity
                    // columns.
                    valueColumns += name.endsWith("TC");
                }
                QVERIFY(valueColumns >= 3);
                // The query already stands on the first row, read above to get at its record. It
                // cannot go back, so the loop checks the current row before moving on.
                do {
                    // The cell must come back as a real number and not as text, since the query
                    // for the rated point compares this column with numeric limits.
                    QCOMPARE(rows.value("pre").metaType().id(), QMetaType::Double);
                    for (int i = 3; i < record.count(); ++i)
                        QVERIFY2(rows.value(i).toDouble() > 0.0, qPrintable(table));
                } while (rows.next());
            }
            // The rated point of the cooling table is the catalogue capacity.
            QSqlQuery rated100(m_product);
            // Narrow ranges replace equality because both columns hold floating-point numbers.
            // They pick the row with pressure value 100 and 35 in "DB".
            QVERIFY(rated100.exec("select " + QuoteSqlIdentifier("19TC") + " From " + QuoteSqlIdentifier(CapacityTableStem(model) + "_C")
                                  + " where [pre] > 99.9 and [pre] < 100.1 and [DB] > 34.9 and [DB] < 35.1"));
            QVERIFY2(rated100.next(), qPrintable(model));
            // The tolerance is 2 percent of the rating: for 22.4 kW the table value must differ by
            // less than 0.448.
            QVERIFY2(std::abs(rated100.value(0).toDouble() - rated) < 0.02 * rated, qPrintable(model));
        }
    }
    QVERIFY(tables > 0);
}

void SampleCatalogueTest::combinationsAreMadeOfTheirModules()
{
    int combinations = 0;
    ForEachModel([&](const QString& table, const QSqlQuery& row) {
        const QStringList modules = Split(Cell(row, "_Model"), '+');
        // A model without a module list is a single unit, or its table has no such column, and
        // there is nothing to add up.
        if (modules.isEmpty())
            return;
        ++combinations;
        const QString where = table + " " + row.value("Model+Model+Model").toString();
        QVERIFY2(modules.size() >= 2 && modules.size() <= 4, qPrintable(where));
        // Joining modules takes one branch and one pipe entry fewer than there are modules: three
        // modules need two of each.
        QVERIFY2(Split(Cell(row, "BRANCH"), '+').size() == modules.size() - 1, qPrintable(where));
        QVERIFY2(Split(Cell(row, "PIPE"), '+').size() == modules.size() - 1, qPrintable(where));
        double sum = 0.0;
        for (const QString& module : modules) {
            QSqlQuery query(m_product);
            // Modules are looked up in the same table as the combination. The name is bound as a
            // value, while table and column names cannot be bound and are quoted instead.
            query.prepare("select " + QuoteSqlIdentifier("Capacity+Cooling+kW") + " From " + QuoteSqlIdentifier(table) + " where "
                          + QuoteSqlIdentifier("Model+Model+Model") + " = ?");
            query.addBindValue(module);
            QVERIFY(query.exec());
            QVERIFY2(query.next(), qPrintable(where + " lacks module " + module));
            sum += Number(query.value(0));
        }
        // The sum may differ by less than 0.05 kW, which leaves room for rounded catalogue
        // figures.
        QVERIFY2(std::abs(sum - Number(row.value("Capacity+Cooling+kW"))) < 0.05, qPrintable(where));
    });
    QVERIFY(combinations > 0);
}

void SampleCatalogueTest::outdoorRatingsAreInTheLadder()
{
    QList<QPair<double, double>> ladder;
    QSqlQuery metric = Select("_Metric");
    while (metric.next())
        if (Number(metric.value("kW")) > 0 && Number(metric.value("Horse")) > 0)
            ladder.append({Number(metric.value("kW")), Number(metric.value("Horse"))});
    QSqlQuery index = Select("_INDEX");
    while (index.next()) {
        if (index.value("_INOROUT").toString() != "OUT")
            continue;
        // Reads the table under the cut name, whereas rulesCoverTheirSeries reads the one the
        // index names.
        QSqlQuery models = Select(CutAtCombination(index.value("_TableName").toString()));
        while (models.next()) {
            const double kw = Number(models.value("Capacity+Cooling+kW"));
            int matches = 0;
            for (const auto& [ladderKw, horse] : ladder)
                matches += std::abs(ladderKw - kw) < 0.1;
            // Exactly one ladder entry may lie within 0.1 kW: none would leave the model without a
            // rating, and two would make it ambiguous.
            QVERIFY2(matches == 1, qPrintable(models.value("Model+Model+Model").toString()));
        }
    }
}

void SampleCatalogueTest::citiesAreComplete()
{
    QSqlQuery cities = Select("_Meteorology");
    QSet<QString> nations;
    int count = 0;
    bool guangzhou = false;
    while (cities.next()) {
        ++count;
        const QString nation = cities.value("Nation").toString();
        const QString city = cities.value("City").toString();
        const QString where = nation + "/" + city;
        QVERIFY2(!nation.isEmpty() && !city.isEmpty(), qPrintable(where));
        nations.insert(nation);
        // The city must exist in this exact spelling; the flag is checked after the walk.
        guangzhou |= nation == "China" && city == "GuangZhou";
        for (const char* column : {"Longitude", "Latitude", "Press", "Velocity", "SummeryDry", "SummeryWet",
                                   "WinterDry", "WinterWet"}) {
            const QString text = cities.value(column).toString();
            // The text has to start with a digit or a minus sign, so a leading blank, plus sign or
            // word fails before the value is used as a number.
            QVERIFY2(!text.isEmpty() && (text[0].isDigit() || text[0] == '-'), qPrintable(where + " " + column));
        }
        QVERIFY2(std::abs(Number(cities.value("Latitude"))) <= 90.0, qPrintable(where));
        QVERIFY2(std::abs(Number(cities.value("Longitude"))) <= 180.0, qPrintable(where));
        const double press = Number(cities.value("Press"));
        QVERIFY2(press > 50000.0 && press < 105000.0, qPrintable(where));
        QVERIFY2(Number(cities.value("SummeryWet")) < Number(cities.value("SummeryDry")), qPrintable(where));
        // The winter values may be equal, unlike the summer ones above, which must differ.
        QVERIFY2(Number(cities.value("WinterWet")) <= Number(cities.value("WinterDry")), qPrintable(where));
        QVERIFY2(Number(cities.value("WinterDry")) < Number(cities.value("SummeryDry")), qPrintable(where));
    }
    QVERIFY(count >= 60);
    QVERIFY(nations.size() >= 20);
    QVERIFY(guangzhou);
}

void SampleCatalogueTest::catalogueTextsAreTranslated()
{
    QSet<QString> keys;
    QSqlQuery translations = Select("_TRANSLATE");
    const QStringList languages = {"Italian", "Russian", "Spanish", "German", "French",
                                   "Korean", "Turkish", "Polish", "Chinese", "Portuguese"};
    while (translations.next()) {
        // One blank language is enough to drop the key, so a text counts as translated only when
        // the ten languages are filled.
        bool complete = true;
        for (const QString& language : languages)
            complete &= !translations.value(language).toString().isEmpty();
        if (complete)
            keys.insert(translations.value("English").toString());
    }
    // Gathers texts from four tables first and checks them together. Duplicates do no harm, and an
    // empty cell would need a key of its own.
    QStringList shown;
    QSqlQuery cities = Select("_Meteorology");
    while (cities.next())
        shown << cities.value("Nation").toString() << cities.value("City").toString();
    QSqlQuery index = Select("_INDEX");
    while (index.next())
        shown << index.value("_ProductName").toString();
    QSqlQuery controls = Select("_ControlSystem");
    while (controls.next())
        shown << controls.value("ControlName").toString() << controls.value("Notice").toString();
    QSqlQuery loads = Select("_LoadIndex");
    while (loads.next())
        shown << loads.value("Function of room").toString() << loads.value("Nation").toString();
    for (const QString& text : shown)
        QVERIFY2(keys.contains(text), qPrintable(text));
}

void SampleCatalogueTest::loadIndexTablesExistPerLanguage()
{
    QSqlQuery languages = Select("_TRANSLATE_LANGUAGE");
    while (languages.next()) {
        const QString language = languages.value("LANGUAGE").toString();
        // English uses the plain name and other languages add theirs, so "German" leads to
        // "_LoadIndex_German". A missing table gives no rows and fails the count below with its
        // name.
        const QString table = language == "English" ? QString("_LoadIndex") : "_LoadIndex_" + language;
        QSqlQuery rows = Select(table);
        int count = 0;
        while (rows.next()) {
            ++count;
            QVERIFY(!rows.value("Function of room").toString().isEmpty());
            QVERIFY(!rows.value("Nation").toString().isEmpty());
            QVERIFY(Number(rows.value("Estimated Cooling load index by area")) > 0.0);
            // The heating index needs just some text, while the cooling index must be a positive
            // number.
            QVERIFY(!rows.value("Estimated Heating load index by area").toString().isEmpty());
        }
        QVERIFY2(count > 0, qPrintable(table));
    }
}

void SampleCatalogueTest::newProjectDefaultsNameKnownCities()
{
    // The city list holds names translated into the current language, so each default must be
    // the translation of a city of the table.
    QHash<QString, QHash<QString, QString>> translated; // language -> English -> text
    QSqlQuery translations = Select("_TRANSLATE");
    const QSqlRecord record = translations.record();
    while (translations.next())
        for (int i = 0; i < record.count(); ++i)
            translated[record.fieldName(i)][translations.value("English").toString()] =
                translations.value(i).toString();
    QSqlQuery defaults = Select("_TRANSLATE_DEFAULT_PARAMETER");
    int count = 0;
    while (defaults.next()) {
        ++count;
        const QString language = defaults.value("LANGUAGE").toString();
        bool found = false;
        // The forward-only query is used up by the search, so the cities are read again for each
        // default row.
        QSqlQuery cities = Select("_Meteorology");
        while (cities.next() && !found) {
            auto shown = [&](const QString& key) {
                // A text without an entry falls back to its English form.
                return language == "English" ? key : translated[language].value(key, key);
            };
            // Nation and city must match on the same row; a known city under another nation does
            // not count.
            found = shown(cities.value("Nation").toString()) == defaults.value("Nation").toString()
                && shown(cities.value("City").toString()) == defaults.value("City").toString();
        }
        QVERIFY2(found, qPrintable(language));
        QVERIFY(!defaults.value("ProjectName").toString().isEmpty());
    }
    // Eleven equals English plus the ten languages listed in catalogueTextsAreTranslated.
    QCOMPARE(count, 11);
}

void SampleCatalogueTest::controllersAreComplete()
{
    QSqlQuery controls = Select("_ControlSystem");
    QSet<QString> models;
    QSet<QString> kinds;
    while (controls.next()) {
        const QString model = controls.value("Model").toString();
        // The model is tested before it is inserted, so a second row with the same model fails.
        QVERIFY2(!models.contains(model), qPrintable(model));
        models.insert(model);
        kinds.insert(controls.value("Kind").toString());
        QVERIFY(!controls.value("BMP").toString().isEmpty());
        QCOMPARE(controls.value("bSelect").toString(), QString("0"));
    }
    // Comparing whole sets reports a missing kind as well as an unexpected one.
    QCOMPARE(kinds, (QSet<QString>{"Controller", "CCM NetWork", "BMS System"}));
}

void SampleCatalogueTest::threePipeModelsHaveTwoPipeCounterparts()
{
    // Finds the table through product and contents, then looks for the model in it. It takes the
    // first matching index row, so a model in the table of a second such row would not be found. A
    // failure of either step gives false.
    auto modelExists = [&](const QString& product, const QString& contents, const QString& model) {
        QSqlQuery index(m_product);
        index.prepare("select " + QuoteSqlIdentifier("_TableName") + " From " + QuoteSqlIdentifier("_INDEX") + " where "
                      + QuoteSqlIdentifier("_ProductName") + " = ? and " + QuoteSqlIdentifier("_Contents") + " = ?");
        index.addBindValue(product);
        index.addBindValue(contents);
        if (!index.exec() || !index.next())
            return false;
        QSqlQuery row(m_product);
        row.prepare("select 1 From " + QuoteSqlIdentifier(index.value(0).toString()) + " where "
                    + QuoteSqlIdentifier("Model+Model+Model") + " = ?");
        row.addBindValue(model);
        return row.exec() && row.next();
    };
    QSqlQuery pairs = Select("_3To2_INDEX");
    int count = 0;
    while (pairs.next()) {
        ++count;
        const QString three = pairs.value("_3Model").toString();
        QVERIFY2(modelExists(pairs.value("_3ProductName").toString(), pairs.value("_3Contents").toString(), three),
                 qPrintable(three));
        // Both failures are reported under the three-pipe model, which identifies the pair.
        QVERIFY2(modelExists(pairs.value("_2ProductName").toString(), pairs.value("_2Contents").toString(),
                             pairs.value("_2Model").toString()),
                 qPrintable(three));
    }
    QVERIFY(count > 0);
}

void SampleCatalogueTest::everyModelHasAPrice()
{
    QHash<QString, double> prices;
    QSqlQuery rows = Select("Price", m_price);
    // The price list is read by position, so the test fixes the layout: model in column 3, prices
    // in columns 4 and 5, counted from 0.
    QVERIFY(rows.record().count() >= 6);
    QCOMPARE(rows.record().fieldName(3), QString("Model"));
    while (rows.next()) {
        QVERIFY(Number(rows.value(5)) > 0.0);
        // A repeated model overwrites the earlier price, the same outcome as in CPriceList.
        prices.insert(rows.value(3).toString(), Number(rows.value(4)));
    }
    ForEachModel([&](const QString& table, const QSqlQuery& row) {
        const QString model = row.value("Model+Model+Model").toString();
        // An unlisted model yields 0 here, so a missing price is reported by name before the
        // comparison with the catalogue's own price.
        QVERIFY2(prices.value(model) > 0.0, qPrintable(table + " " + model));
        QCOMPARE(prices.value(model), Number(row.value("_PRICE")));
    });
}

QTEST_GUILESS_MAIN(SampleCatalogueTest)
#include "tst_SampleCatalogue.moc"
