// The popup menus of the piping drawing, the commands that leave the network alone, and the
// series picture of the indoor-unit symbols.
#include "PipingEditorFixture.h"

#include "foundation/DatabaseConnectionString.h"
#include "foundation/FileSystemHelpers.h"
#include "foundation/Language.h"
#include "model/network/NetworkNodes.h"
#include "piping/EquipmentEntity.h"
#include "piping/PipingCommands.h"

#include <QAction>
#include <QMenu>
#include <QTest>

namespace {
// "text=command" per item, "-" for a separator.
QStringList Items(const QMenu& menu)
{
    // The command number is part of the text, so a right label on a wrong command fails as well.
    // An action without a number would show as "=0".
    QStringList items;
    for (const QAction* action : menu.actions())
        items << (action->isSeparator() ? QStringLiteral("-")
                                        : action->text() + QLatin1Char('=') + QString::number(action->data().toInt()));
    return items;
}
} // namespace

// The menu tests compare whole lists from Items, so the wording, the order, the separators and the
// command numbers all count. Inserting an entry in a menu means changing each row that shows it.
class PipingMenusTest : public QObject {
    Q_OBJECT
private slots:
    void entityMenus_data();
    void entityMenus();
    void drawingMenu_data();
    void drawingMenu();
    void drawingMenuTranslated_data();
    void drawingMenuTranslated();
    void showLoadTogglesTheLabel();
    void capacityTableModels_data();
    void capacityTableModels();
    void bitmapPath();
    void indoorSymbolShowsTheSeriesPicture();
};

void PipingMenusTest::entityMenus_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("copied");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("outdoor unit") << 0 << false
                                  << QStringList{"Edit=32777", "Delete=32831", "-", "Capacity Table=32830"};
    QTest::newRow("indoor unit") << 1 << false << QStringList{"Copy=32796", "-", "Delete=32772", "-", "Edit=32777"};
    QTest::newRow("indoor unit after a copy")
        << 1 << true << QStringList{"Copy=32796", "Paste=32797", "-", "Delete=32772", "-", "Edit=32777"};
    // The three kinds share one menu, so a loop makes their rows, named by kind.
    for (int kind : {2, 3, 5})
        QTest::newRow(qPrintable(QStringLiteral("fitting %1").arg(kind)))
            << kind << false << QStringList{"Edit=32777", "-", "Delete=32772"};
    QTest::newRow("empty slot") << -1 << false << QStringList();
    // Paste is offered only once something has been copied; before that an empty slot's menu has
    // no entries at all.
    QTest::newRow("empty slot after a copy") << -1 << true << QStringList{"Paste=32797"};
    // Run after a copy on purpose: a pipe line offers nothing even when there is a unit to paste.
    QTest::newRow("pipe line") << 4 << true << QStringList();
}

void PipingMenusTest::entityMenus()
{
    QFETCH(int, kind);
    QFETCH(bool, copied);
    QFETCH(QStringList, items);
    PipingEditorFixture f;
    f.BuildTwoUnitTree();
    f.editor.SetCurrentSystem(f.system);
    if (copied) {
        // Copy works on the selected symbol, so the unit is selected first. The menu is filled
        // afterwards because its Paste entry depends on the copy.
        f.Select(f.right);
        f.editor.RunCommand(kCmdCopy);
    }
    QMenu menu;
    // The kind is passed as a number, so the menu can be tested for kinds that the two-unit tree
    // does not contain.
    f.editor.FillEntityMenu(menu, kind);
    QCOMPARE(Items(menu), items);
    // Separators are let off; every real entry must have a picture.
    for (const QAction* action : menu.actions())
        QVERIFY(action->isSeparator() || !action->icon().isNull());
}

void PipingMenusTest::drawingMenu_data()
{
    QTest::addColumn<bool>("threePipe");
    QTest::addColumn<int>("labelLoad");
    QTest::addColumn<QStringList>("items");
    // The end of the menu is the same in every row, so only what comes before it is spelled out.
    const QStringList tail{"-", "Print=32792", "-", "Preview=32810"};
    // The load entry names what a click would do: with the loads shown it reads "Hide", with them
    // hidden "Show", under the same command number 32837.
    QTest::newRow("two-pipe, loads shown")
        << false << 1
        << QStringList{"Calculate=32776", "-", "Calculation Result=32784", "System manager=32785", "-",
                       "Hide Load Label=32837"} + tail;
    // A three-pipe system gets one more entry, right after "Calculate".
    QTest::newRow("three-pipe, loads hidden")
        << true << 0
        << QStringList{"Calculate=32776", "3Pipe To 2Pipe=32834", "-", "Calculation Result=32784",
                       "System manager=32785", "-", "Show Load Label=32837"} + tail;
}

void PipingMenusTest::drawingMenu()
{
    QFETCH(bool, threePipe);
    QFETCH(int, labelLoad);
    QFETCH(QStringList, items);
    PipingEditorFixture f;
    f.system->m_bIsThree = threePipe ? 1 : 0;
    f.project.m_nLabelLoad = labelLoad;
    f.editor.SetCurrentSystem(f.system);
    QMenu menu;
    f.editor.FillDrawingMenu(menu);
    QCOMPARE(Items(menu), items);
}

void PipingMenusTest::drawingMenuTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish",
                                 "Chinese", "Portuguese"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void PipingMenusTest::drawingMenuTranslated()
{
    // Every entry of the drawing's menu, both states of the load label included, in the shipped
    // catalogue's language: none left as its English text.
    QFETCH(QString, language);
    PipingEditorFixture f;
    // Three-pipe, so that the conversion entry is in the menu and its translation is checked too.
    f.system->m_bIsThree = 1;
    f.editor.SetCurrentSystem(f.system);
    CAdoConnection shipped;
    QVERIFY(shipped.Open(BuildDatabaseConnectionStringForPath(QStringLiteral(LUMRA_BIN_DIR "/Product.db"))));
    CLanguage translation(&shipped, language);
    // The catalogue has to load before the comparison; otherwise the menus would only show that no
    // translation was there.
    QCOMPARE(translation.LoadTranslation(), 1);
    QStringList untranslated;
    for (int labelLoad : {0, 1}) {
        f.project.m_nLabelLoad = labelLoad;
        // Filled while the fixture's language is still in force, to serve as the text to compare
        // against.
        QMenu english;
        f.editor.FillDrawingMenu(english);
        SetLanguageObject(&translation);
        QMenu translated;
        f.editor.FillDrawingMenu(translated);
        // The language object is global and translation is local to this test, so the fixture's is
        // put back before it can go out of scope. It comes before the checks below because a
        // failing one leaves the function at once.
        SetLanguageObject(f.language.get());
        const QStringList keys = Items(english);
        const QStringList texts = Items(translated);
        // The loop below reads both lists by the same index, so they must be equally long.
        QCOMPARE(texts.size(), keys.size());
        for (int i = 0; i < keys.size(); ++i) {
            // The command number is the same on both sides, so equal strings mean an unchanged
            // label. Separators are equal in any language and are left out.
            if (keys[i] != QLatin1String("-") && texts[i] == keys[i])
                untranslated << keys[i];
        }
    }
    // Compared after both label states, so a failure lists every untranslated entry of the
    // language together.
    QCOMPARE(untranslated, QStringList());
}

void PipingMenusTest::showLoadTogglesTheLabel()
{
    PipingEditorFixture f;
    f.editor.SetCurrentSystem(f.system);
    // The fixture starts with the label shown, so the first run gives 0 and the second brings back
    // 1.
    f.editor.RunCommand(kCmdShowLoad);
    QCOMPARE(f.project.m_nLabelLoad, 0);
    f.editor.RunCommand(kCmdShowLoad);
    QCOMPARE(f.project.m_nLabelLoad, 1);
}

void PipingMenusTest::capacityTableModels_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("models");
    // A combined unit is listed by its modules, without its own name: OU-200 gives OU-100 twice. A
    // single unit also fills two places, its module and itself.
    QTest::newRow("combined unit") << "OU-200" << QStringList{"OU-100", "OU-100"};
    QTest::newRow("single unit: its own module and itself") << "OU-100" << QStringList{"OU-100", "OU-100"};
}

void PipingMenusTest::capacityTableModels()
{
    QFETCH(QString, model);
    QFETCH(QStringList, models);
    // The plain fixture will do: the function needs only the outdoor unit's record, no editor and
    // no drawing.
    PipingFixture f;
    f.system->m_OutUnit.m_szModel = model;
    QCOMPARE(CapacityTableModels(f.system->m_OutUnit), models);
}

void PipingMenusTest::bitmapPath()
{
    PipingEditorFixture f;
    // A slash would split the file name into a folder and a file; the path must carry an
    // underscore in its place, giving A_B.bmp.
    f.system->m_szSystemLabel = QStringLiteral("A/B");
    f.editor.SetCurrentSystem(f.system);
    QVERIFY2(f.editor.GetBitmapPath().endsWith(QStringLiteral("/result/image/A_B.bmp")),
             qPrintable(f.editor.GetBitmapPath()));
}

void PipingMenusTest::indoorSymbolShowsTheSeriesPicture()
{
    PipingEditorFixture f;
    f.BuildTwoUnitTree();
    f.editor.SetCurrentSystem(f.system);
    // Makes the editor paint itself without being shown, so the picture names below are read after
    // a real paint.
    f.editor.grab();
    // The series picture name is a full path already: nothing goes before it.
    QCOMPARE(f.SymbolOf(f.right)->GetPicture(), GetBmpFolder() + QStringLiteral("duct.bmp"));
    QCOMPARE(f.SymbolOf(f.joint)->GetPicture(), GetBmpFolder() + QStringLiteral("mp2.bmp"));
    QCOMPARE(f.SymbolOf(f.right)->GetTitle(), QStringLiteral("IU-1"));
}

QTEST_MAIN(PipingMenusTest)
#include "tst_PipingMenus.moc"
