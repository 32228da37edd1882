// The unit panels' product and model lists in another language: products shown translated while
// the unit keeps the catalogue's name, a long product name that leaves the panel's width alone,
// and every shown model column as wide as its title's lines (broken between words in a narrow
// panel).
#include "PanelFixture.h"

#include "foundation/Language.h"
#include "model/network/NetworkNodes.h"
#include "model/project/DisplayUnits.h"
#include "piping/panels/EditInUnit.h"
#include "piping/panels/EditOutUnit.h"
#include "shell/widgets/ReportCtrl.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLayout>
#include <QScrollArea>
#include <QTest>

class ModelListsTest : public QObject {
    Q_OBJECT
private slots:
    void productsTranslated_data();
    void productsTranslated();
    void longProductKeepsThePanelWidth_data();
    void longProductKeepsThePanelWidth();
    void columnsHoldTheirTitles_data();
    void columnsHoldTheirTitles();
};

namespace {
// The panels' titles and products in Russian; the capacity titles as long as the catalogue's
// first translation had them.
void AddRussian(PanelFixture& f)
{
    f.catalogue.AddTable("_TRANSLATE", {"ID", "English", "Russian"}, {
        {1, "Outdoor", QStringLiteral("Наружный блок")},
        {2, "Duct", QStringLiteral("Канальный")},
        {3, "Model", QStringLiteral("Модель")},
        {4, "Capacity Cooling", QStringLiteral("Холодопроизводительность")},
        {5, "Capacity Heating", QStringLiteral("Теплопроизводительность")},
    });
    SetLanguage(QStringLiteral("Russian"));
}

} // namespace

void ModelListsTest::productsTranslated_data()
{
    QTest::addColumn<bool>("outdoor");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("model");
    QTest::newRow("indoor") << false << "Канальный" << "Duct" << "IU-56";
    QTest::newRow("outdoor") << true << "Наружный блок" << "Outdoor" << "OU-200";
}

void ModelListsTest::productsTranslated()
{
    QFETCH(bool, outdoor);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    QFETCH(QString, model);
    PanelFixture f;
    f.SetDrawingDirectly(true);
    AddRussian(f);
    f.system->m_OutUnit.m_nStyle = 2;
    CInUnitMap* indoorNode = f.AddUnit(f.outdoor, COutUnitMap::kNext, "IU-28");
    CEditInUnit indoor(indoorNode);
    CEditOutUnit outdoorPanel(f.outdoor);
    const QComboBox& products = outdoor ? *outdoorPanel.GetProductList() : *indoor.GetProductList();
    CReportCtrl& models = outdoor ? *outdoorPanel.GetModelList() : *indoor.GetModelList();
    // The shown product is found in the catalogue under its own name: its models are listed.
    QCOMPARE(products.currentText(), shown);
    const int row = RowOf(models, model);
    QVERIFY(row >= 0);
    if (outdoor) {
        outdoorPanel.ChooseModel(row);
        QCOMPARE(f.system->m_OutUnit.m_szModel, model);
        QCOMPARE(f.system->m_OutUnit.m_szProductName, stored);
    } else {
        indoor.ChooseModel(row);
        QVERIFY(indoor.Apply());
        QCOMPARE(indoorNode->m_pUnit->m_szModel, model);
        QCOMPARE(indoorNode->m_pUnit->m_szProductName, stored);
    }
    // Back in English the list is shown again in English.
    SetLanguage(QStringLiteral("English"));
    outdoor ? outdoorPanel.Refresh() : indoor.Refresh();
    QCOMPARE(products.currentText(), stored);
}

void ModelListsTest::longProductKeepsThePanelWidth_data()
{
    QTest::addColumn<bool>("outdoor");
    QTest::newRow("indoor") << false;
    QTest::newRow("outdoor") << true;
}

void ModelListsTest::longProductKeepsThePanelWidth()
{
    QFETCH(bool, outdoor);
    PanelFixture f;
    f.catalogue.AddTable("_TRANSLATE", {"ID", "English", "Russian"}, {
        {1, "Outdoor", QStringLiteral("Наружный блок с очень длинным названием серии и продукта")},
        {2, "Duct", QStringLiteral("Канальный блок с очень длинным названием серии и продукта")},
    });
    SetLanguage(QStringLiteral("Russian"));
    f.system->m_OutUnit.m_nStyle = 2;
    CInUnitMap* indoorNode = f.AddUnit(f.outdoor, COutUnitMap::kNext, "IU-28");
    CEditInUnit indoor(indoorNode);
    CEditOutUnit outdoorPanel(f.outdoor);
    const QWidget& panel = outdoor ? static_cast<QWidget&>(outdoorPanel) : indoor;
    const QComboBox& products = outdoor ? *outdoorPanel.GetProductList() : *indoor.GetProductList();
    QVERIFY(products.fontMetrics().horizontalAdvance(products.currentText()) > 300);
    // The page gives its panels 300 px at most: the panel's controls, within its margins, ask for
    // no more, nor does the panel around them.
    const auto* body = panel.findChild<QScrollArea*>();
    QVERIFY(body && body->widget());
    const QMargins margins = panel.layout()->contentsMargins();
    const int controls = body->widget()->minimumSizeHint().width() + margins.left() + margins.right();
    QVERIFY2(controls <= 300, qPrintable(QString::number(controls)));
    QVERIFY2(panel.minimumSizeHint().width() <= 300, qPrintable(QString::number(panel.minimumSizeHint().width())));
}

void ModelListsTest::columnsHoldTheirTitles_data()
{
    QTest::addColumn<bool>("outdoor");
    QTest::addColumn<QString>("language");
    QTest::newRow("indoor, English") << false << "English";
    QTest::newRow("indoor, Russian") << false << "Russian";
    QTest::newRow("outdoor, English") << true << "English";
    QTest::newRow("outdoor, Russian") << true << "Russian";
}

void ModelListsTest::columnsHoldTheirTitles()
{
    QFETCH(bool, outdoor);
    QFETCH(QString, language);
    PanelFixture f;
    AddRussian(f);
    SetLanguage(language);
    f.system->m_OutUnit.m_nStyle = 2;
    CInUnitMap* indoorNode = f.AddUnit(f.outdoor, COutUnitMap::kNext, "IU-28");
    CEditInUnit indoor(indoorNode);
    CEditOutUnit outdoorPanel(f.outdoor);
    CReportCtrl& models = outdoor ? *outdoorPanel.GetModelList() : *indoor.GetModelList();
    QVERIFY(models.GetItemCount() > 0);
    const QHeaderView& header = *models.header();
    const QFontMetrics metrics = header.fontMetrics();
    int shown = 0;
    for (int column = 0; column < models.GetColumnCount(); ++column) {
        if (models.GetColumnWidth(column) == 0)
            continue;
        ++shown;
        // A title too wide for the panel goes on lines broken between words, each within the column.
        const QString shownTitle = models.headerItem()->text(column);
        const QString title = QString(shownTitle).replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (column > 0)
            QVERIFY2(title.endsWith(GetLoadUnitSuffix(0)), qPrintable(title));
        for (const QString& line : shownTitle.split(QLatin1Char('\n')))
            QVERIFY2(models.GetColumnWidth(column) >= metrics.horizontalAdvance(line),
                     qPrintable(QStringLiteral("%1 is %2 px wide").arg(line).arg(models.GetColumnWidth(column))));
    }
    // Model, cooling and heating; the outdoor list's picture columns stay hidden.
    QCOMPARE(shown, 3);
}

QTEST_MAIN(ModelListsTest)
#include "tst_ModelLists.moc"
