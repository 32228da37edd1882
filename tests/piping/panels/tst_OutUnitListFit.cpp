// The outdoor unit's panel as the piping page shows it beside the drawing at 1024 x 768, with the
// shipped catalogue: in every language and load unit, the largest outdoor series' model list shows
// every model's name and capacities whole within its viewport, no column reached only by
// scrolling, and its titles broken only between words, each line within its column; the product's
// name stands whole and Close is in sight. A change of units made while the panel shows turns
// every figure of the list, its titles, their height and the height field into the new units at
// once.
#include "foundation/HexlonCore.h"
#include "foundation/Language.h"
#include "model/SystemTestBuilders.h"
#include "model/project/DisplayUnits.h"
#include "piping/panels/EditOutUnit.h"
#include "piping/panels/ModelLists.h"
#include "piping/panels/PropertyPanels.h"
#include "shell/widgets/ReportCtrl.h"
#include "support/FixtureProjects.h"
#include "support/ScriptedMessageSink.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include <algorithm>

class OutUnitListFitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void figuresWhole_data();
    void figuresWhole();
    void followsUnitChange_data();
    void followsUnitChange();

private:
    ScriptedMessageSink m_sink;
    CHexlonCore m_core;
    std::unique_ptr<CLanguage> m_language;
};

namespace {
// The room the piping page gives its panels beside the drawing in a window of 1024 x 768.
constexpr QSize kPanelRoom(300, 500);

// The cooling and heating the list shows for the model, "cooling / heating"; empty without it.
QString ListedCapacities(const CReportCtrl& list, const QString& model)
{
    for (int row = 0; row < list.GetItemCount(); ++row)
        if (list.GetItemText(row, 0) == model)
            return list.GetItemText(row, 1) + QStringLiteral(" / ") + list.GetItemText(row, 2);
    return QString();
}

// The widest line of a title as shown.
int WidestLine(const QString& title, const QFontMetrics& metrics)
{
    int widest = 0;
    for (const QString& line : title.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}
} // namespace

void OutUnitListFitTest::initTestCase()
{
    qputenv("LUMRA_HOME", LUMRA_BIN_DIR);
    SetHexlonCore(&m_core);
    QVERIFY(m_core.ConnectProductDatabase());
    m_language = std::make_unique<CLanguage>(&m_core.m_Connection, "English");
    SetLanguageObject(m_language.get());
    QCOMPARE(m_core.LoadProductIndex(), 1);
}

void OutUnitListFitTest::cleanupTestCase()
{
    QVERIFY2(m_sink.messages.isEmpty(), qPrintable(m_sink.messages.join('\n')));
    SetLanguageObject(nullptr);
    SetHexlonCore(nullptr);
}

void OutUnitListFitTest::figuresWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("loadUnit");
    const char* units[] = {"kW", "W", "Btu/h", "kcal/h"};
    for (const char* language : {"English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish",
                                 "Polish", "Chinese", "Portuguese"})
        for (int unit = 0; unit < 4; ++unit)
            QTest::addRow("%s, %s", language, units[unit]) << QString::fromLatin1(language) << unit;
}

void OutUnitListFitTest::figuresWhole()
{
    QFETCH(QString, language);
    QFETCH(int, loadUnit);
    SetLanguage(language);
    CProject project;
    project.m_nUnitIndex = loadUnit;
    // The VX series holds the catalogue's longest model names and its largest capacities.
    CUnitSystem* system = AddVxSystem(project, QStringLiteral("GROUP1"));
    ChooseLvx224H(system->m_OutUnit);
    system->m_OutUnit.m_nStyle = 2;
    COutUnitMap* outdoor = AddOutdoorNode(*system);

    CPropertyPanels panels;
    panels.resize(kPanelRoom);
    panels.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panels));
    panels.ShowForNode(outdoor);
    auto* panel = qobject_cast<CEditOutUnit*>(panels.GetPanel());
    QVERIFY(panel);
    CReportCtrl& list = *panel->GetModelList();
    // Layouts and scroll bars settle once shown.
    QTRY_VERIFY(list.isVisible() && list.viewport()->width() > 0);
    QCoreApplication::processEvents();
    QVERIFY(list.GetItemCount() >= 10);

    const QAbstractItemModel& model = *list.model();
    const int viewport = list.viewport()->width();
    const QFontMetrics metrics(list.font());
    // The style keeps this margin on either side of a cell's text.
    const int textMargin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        for (int column = 0; column <= 2; ++column) {
            const QString text = list.GetItemText(row, column);
            const QRect rect = list.visualRect(model.index(row, column));
            const QString where = QStringLiteral("'%1' in column %2 at x %3, %4 px wide; the viewport is %5 px")
                                      .arg(text).arg(column).arg(rect.x()).arg(rect.width()).arg(viewport);
            QVERIFY2(rect.x() >= 0 && rect.x() + rect.width() <= viewport, qPrintable(where));
            QVERIFY2(metrics.horizontalAdvance(text) + 2 * textMargin <= rect.width(), qPrintable(where));
        }
    }
    QVERIFY(!list.horizontalScrollBar()->isVisible());

    const QHeaderView& header = *list.header();
    const QFontMetrics titleMetrics(header.font());
    const int titleMargin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    const QStringList titles = {Translate(QStringLiteral("Model")),
                                Translate(QStringLiteral("Capacity Cooling")) + GetLoadUnitSuffix(loadUnit),
                                Translate(QStringLiteral("Capacity Heating")) + GetLoadUnitSuffix(loadUnit)};
    for (int column = 0; column < titles.size(); ++column) {
        const QString shown = list.headerItem()->text(column);
        const int left = header.sectionViewportPosition(column);
        const int width = header.sectionSize(column);
        const QString where = QStringLiteral("'%1' at x %2, %3 px wide; the header is %4 px")
                                  .arg(QString(shown).replace(QLatin1Char('\n'), QStringLiteral(" / ")))
                                  .arg(left).arg(width).arg(header.viewport()->width());
        // Broken only where a blank was.
        QCOMPARE(QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')), titles[column]);
        QVERIFY2(left >= 0 && left + width <= header.viewport()->width(), qPrintable(where));
        QVERIFY2(WidestLine(shown, titleMetrics) + 2 * titleMargin <= width, qPrintable(where));
    }

    // The product's name stands whole in its drop-down list, beside the list's arrow.
    const QComboBox& products = *panel->GetProductList();
    const int arrow = products.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int needed = products.fontMetrics().horizontalAdvance(products.currentText()) + arrow + 10;
    QVERIFY2(needed <= products.width(), qPrintable(QStringLiteral("'%1' needs %2 px of %3")
                                                        .arg(products.currentText()).arg(needed).arg(products.width())));
    // Close is in sight without scrolling.
    const QList<QPushButton*> closes = panel->findChildren<QPushButton*>();
    const auto close = std::find_if(closes.cbegin(), closes.cend(), [](const QPushButton* button) {
        return button->isVisible() && button->text() == Translate(QStringLiteral("Close"));
    });
    QVERIFY(close != closes.cend());
    const QRect place((*close)->mapTo(&panels, QPoint()), (*close)->size());
    QVERIFY2(panels.rect().contains(place), qPrintable(QStringLiteral("Close at y %1, %2 px high; the panel is %3 px high")
                                                          .arg(place.y()).arg(place.height()).arg(panels.height())));
}

void OutUnitListFitTest::followsUnitChange_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("fromLoad");
    QTest::addColumn<int>("fromLength");
    QTest::addColumn<int>("toLoad");
    QTest::addColumn<int>("toLength");
    QTest::addColumn<QString>("listed");  // LVX-615H's cooling and heating afterwards
    QTest::addColumn<QString>("height");  // the unit's 3 m afterwards
    for (const char* language : {"English", "French", "Polish", "Russian"}) {
        QTest::addRow("%s: Btu/h and ft to kW and m", language)
            << QString::fromLatin1(language) << 2 << 1 << 0 << 0 << "61.5 / 69" << "3";
        QTest::addRow("%s: kW and m to Btu/h and ft", language)
            << QString::fromLatin1(language) << 0 << 0 << 2 << 1 << "209800 / 235400" << "9.8";
    }
}

void OutUnitListFitTest::followsUnitChange()
{
    QFETCH(QString, language);
    QFETCH(int, fromLoad);
    QFETCH(int, fromLength);
    QFETCH(int, toLoad);
    QFETCH(int, toLength);
    QFETCH(QString, listed);
    QFETCH(QString, height);
    SetLanguage(language);
    CProject project;
    project.m_nUnitIndex = fromLoad;
    project.m_nUnit = fromLength;
    CUnitSystem* system = AddVxSystem(project, QStringLiteral("GROUP1"));
    ChooseLvx224H(system->m_OutUnit);
    system->m_OutUnit.m_nStyle = 2;
    COutUnitMap* outdoor = AddOutdoorNode(*system);
    outdoor->m_Coordinate.z = 3.0;

    CPropertyPanels panels;
    panels.resize(kPanelRoom);
    panels.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panels));
    panels.ShowForNode(outdoor);
    auto* panel = qobject_cast<CEditOutUnit*>(panels.GetPanel());
    QVERIFY(panel);
    CReportCtrl& list = *panel->GetModelList();
    QTRY_VERIFY(list.isVisible() && list.viewport()->width() > 0);
    QCoreApplication::processEvents();
    const QString before = ListedCapacities(list, QStringLiteral("LVX-615H"));
    QVERIFY(!before.isEmpty());

    // What the piping page does when the units change under its panel.
    project.m_nUnitIndex = toLoad;
    project.m_nUnit = toLength;
    panels.Refresh();
    QCoreApplication::processEvents();

    QCOMPARE(ListedCapacities(list, QStringLiteral("LVX-615H")), listed);
    // Every figure of the list reads the catalogue's kW in the new unit.
    for (int row = 0; row < list.GetItemCount(); ++row)
        for (int column = 1; column <= 2; ++column)
            QCOMPARE(list.GetItemText(row, column), CapacityToDisplay(ModelCapacity(list, row, column), toLoad));
    const QString suffix = GetLoadUnitSuffix(toLoad);
    const QHeaderView& header = *list.header();
    int lines = 1;
    for (int column = 1; column <= 2; ++column) {
        const QString title = list.headerItem()->text(column);
        QVERIFY2(QString(title).replace(QLatin1Char('\n'), QLatin1Char(' ')).endsWith(suffix), qPrintable(title));
        lines = std::max(lines, int(title.count(QLatin1Char('\n'))) + 1);
    }
    // The title row holds every line of the titles.
    const int needed = QFontMetrics(header.font()).height() * lines;
    QVERIFY2(header.height() >= needed, qPrintable(QStringLiteral("%1 lines need %2 px; the titles are %3 px high")
                                                       .arg(lines).arg(needed).arg(header.height())));
    QCOMPARE(panel->GetHeightEdit()->text(), height);
    QVERIFY(panel->GetCoolingCaption().remove(QChar(0x2060)).replace(QChar::Nbsp, QLatin1Char(' ')).endsWith(suffix));
}

QTEST_MAIN(OutUnitListFitTest)
#include "tst_OutUnitListFit.moc"
