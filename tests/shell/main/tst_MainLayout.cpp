// Placement of the main window's parts, the sub-step bars, help look-up and re-captioning.
#include "support/window/MainWindowFixture.h"

#include "foundation/Language.h"
#include "foundation/PlainToolTip.h"
#include "platform/AdoConnection.h"
#include "shell/pages/OpenDialog.h"
#include "shell/pictures/BitmapFile.h"
#include "shell/steps/StepPage.h"
#include "shell/steps/SubStepBar.h"
#include "support/FixtureDatabase.h"
#include "support/NoNewThreads.h"
#include "support/ScriptedMessageSink.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QRandomGenerator>
#include <QToolButton>

#include <QTest>

#include <optional>

class MainLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void projectPageTakesTheFrame();
    void sidePanelFillsItsRectangleAtItsSteps();
    void barMarks();
    void longBarCaptionsKeepTheirWords();
    void barMargins_data();
    void barMargins();
    void selectionBarArrowsFollowProgress();
    void groupingButtonOutsideSelectionStep();
    void outdoorButtonWaitsForItsFlag();
    void controllerBarWiringButton();
    void drawingBarButtonsReachThePage();
    void helpPage_data();
    void helpPage();
    void missingHelpPageIsReported();
    void languageChangeRecaptions();
    void currentStepButtonIsMarked();
    void hoveredStepButtonIsReadable();
    void stepCaptionsFitTheirButtons();
    void pagesAreMadeWhenFirstNeeded();
    void barsAreMadeWhenFirstNeeded();
    void backgroundIsStretchedAroundThePage_data();
    void backgroundIsStretchedAroundThePage();
};

void MainLayoutTest::layout_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("bar");
    QTest::addColumn<QRect>("project");  // PROJECT button
    QTest::addColumn<QRect>("result");   // RESULT button
    QTest::addColumn<QRect>("next");
    QTest::addColumn<QRect>("previous");
    QTest::addColumn<QRect>("main");

    QTest::newRow("1024 by 770") << QSize(1024, 770) << QRect(204, 98, 814, 612) << QRect(204, 33, 814, 64)
                                 << QRect(20, 140, 163, 30) << QRect(20, 315, 163, 30)
                                 << QRect(858, 720, 140, 40) << QRect(688, 720, 140, 40)
                                 << QRect(20, 720, 150, 40);
    QTest::newRow("1000 wide") << QSize(1000, 700) << QRect(200, 98, 794, 542) << QRect(200, 33, 794, 64)
                               << QRect(20, 140, 160, 30) << QRect(20, 315, 160, 30)
                               << QRect(834, 650, 140, 40) << QRect(664, 650, 140, 40)
                               << QRect(20, 650, 150, 40);
}

void MainLayoutTest::layout()
{
    QFETCH(QSize, client);
    ProgramFolder folder;
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    dlg.show();
    dlg.resize(client);
    QTEST(dlg.Page(Step::PipingDrawing)->geometry(), "frame");
    QTEST(dlg.Page(Step::End)->geometry(), "frame");
    QTEST(dlg.Bar(Step::Selection)->geometry(), "bar");
    QTEST(dlg.Button(CHexlonDlg::IDC_PROJECT)->geometry(), "project");
    QTEST(dlg.Button(CHexlonDlg::IDC_RESULT)->geometry(), "result");
    QTEST(dlg.Button(CHexlonDlg::IDC_NEXT)->geometry(), "next");
    QTEST(dlg.Button(CHexlonDlg::IDC_PREVIOUS)->geometry(), "previous");
    QTEST(dlg.Button(CHexlonDlg::IDC_MAIN)->geometry(), "main");
    QFETCH(QRect, frame);
    QFETCH(QRect, result);
    QCOMPARE(dlg.SidePanelRect(), QRect(QPoint(result.left(), result.bottom() + 1 + 5),
                                      QPoint(result.right(), frame.bottom())));
    QCOMPARE(dlg.Page(Step::Start)->geometry(), dlg.rect());
}

void MainLayoutTest::projectPageTakesTheFrame()
{
    // Like every page it fills the frame (and scrolls inside), so it never covers NEXT.
    ProgramFolder folder;
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    dlg.show();
    dlg.Page(Step::Project)->resize(500, 400);
    dlg.resize(1024, 770);
    dlg.resize(1200, 800);
    QCOMPARE(dlg.Page(Step::Project)->geometry(), QRect(QPoint(240, 98), QPoint(1193, 739)));
    QVERIFY(!dlg.Page(Step::Project)->geometry().intersects(dlg.Button(CHexlonDlg::IDC_NEXT)->geometry()));
}

void MainLayoutTest::sidePanelFillsItsRectangleAtItsSteps()
{
    ProgramFolder folder;
    {
        // Without a registered panel the window has none.
        MainWindow plain;
        QCOMPARE(plain.dlg->SidePanel(), nullptr);
    }
    ScriptedStepServices services;
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    CStepPage* panel = dlg.SidePanel();
    QVERIFY(panel);
    dlg.show();
    dlg.resize(1024, 770);
    QCOMPARE(panel->geometry(), dlg.SidePanelRect());
    dlg.resize(1200, 800);
    QCOMPARE(panel->geometry(), dlg.SidePanelRect());
    QVERIFY(!panel->isVisible());
    SetFlags(dlg, "LSGOPCER");
    dlg.HideStartPage();
    dlg.GoToStep(Step::PipingDrawing);
    QVERIFY(panel->isVisible());
    QVERIFY(!panel->geometry().intersects(dlg.Page(Step::PipingDrawing)->geometry()));
    dlg.GoToStep(Step::Controllers);
    QVERIFY(!panel->isVisible());
    dlg.GoToStep(Step::Wiring);
    QVERIFY(panel->isVisible());
    // The drawings' "System manager" command hides and shows it; the next step places it again.
    dlg.ToggleSidePanel();
    QVERIFY(!panel->isVisible());
    dlg.ToggleSidePanel();
    QVERIFY(panel->isVisible());
    dlg.ToggleSidePanel();
    dlg.GoToStep(Step::PipingDrawing);
    QVERIFY(panel->isVisible());
    // A page's readouts of the current system reach the panel through the window.
    CPagesHost& host = dlg;
    host.ShowSystemReadouts(QStringLiteral("IU quantity: 2/8"), QStringLiteral("Combination Ratio: 84.00%"));
    QCOMPARE(services.systemReadouts, QStringList({"IU quantity: 2/8", "Combination Ratio: 84.00%"}));
    host.UpdateSystemReadouts();
    QCOMPARE(services.readoutUpdates, 1);
    dlg.ShowStartPage();
    QVERIFY(!panel->isVisible());
}

void MainLayoutTest::barMarks()
{
    ProgramFolder folder;
    MainWindow window;
    CSubStepBar* bar = window.dlg->Bar(Step::Load);
    bar->SetActiveStep(1);
    QCOMPARE(bar->ActiveStep(), 1);
    bar->SetActiveStep(3);
    QCOMPARE(bar->ActiveStep(), 1);
    bar->SetActiveStep(-1);
    QCOMPARE(bar->ActiveStep(), 1);
    bar->Button(2)->click();
    QCOMPARE(bar->ActiveStep(), 2);
}

void MainLayoutTest::longBarCaptionsKeepTheirWords()
{
    // A caption wider than its button goes on two lines, broken between words, and every line
    // fits the button.
    ProgramFolder folder;
    const QString caption = QStringLiteral("Схема холодильных трубопроводов и распределителей");
    CSubStepBar bar(caption, QStringLiteral("Short"), QString(), 0, nullptr);
    const QToolButton* button = bar.Button(0);
    const QStringList lines = button->text().split(QLatin1Char('\n'));
    QVERIFY2(lines.size() > 1, qPrintable(button->text()));
    QCOMPARE(lines.join(QLatin1Char(' ')), caption);
    for (const QString& line : lines)
        QVERIFY2(button->fontMetrics().horizontalAdvance(line) < CSubStepBar::kButtonSize.width(), qPrintable(line));
    QCOMPARE(bar.Button(1)->text(), QStringLiteral("Short"));
}

void MainLayoutTest::barMargins_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("projectBar");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("middle");
    QTest::addColumn<int>("right");  // right edge of the right button (exclusive)

    QTest::newRow("project bar flush") << 800 << true << 0 << 285 << 800;
    QTest::newRow("other bars 10 pixels") << 800 << false << 10 << 285 << 790;
    QTest::newRow("narrow keeps button size") << 200 << false << 10 << -15 << 190;
}

void MainLayoutTest::barMargins()
{
    QFETCH(int, width);
    QFETCH(bool, projectBar);
    ProgramFolder folder;
    MainWindow window;
    CSubStepBar* bar = projectBar ? static_cast<CSubStepBar*>(window.dlg->Bar(Step::Project))
                                  : window.dlg->Bar(Step::Load);
    window.dlg->show();
    bar->show();
    bar->resize(width, 64);
    for (int n = 0; n < 3; ++n) {
        QCOMPARE(bar->Button(n)->size(), CSubStepBar::kButtonSize);
        QCOMPARE(bar->Button(n)->y(), 32 - CSubStepBar::kButtonSize.height() / 2);
    }
    QTEST(bar->Button(0)->x(), "left");
    QTEST(bar->Button(1)->x(), "middle");
    QTEST(bar->Button(2)->geometry().right() + 1, "right");
}

void MainLayoutTest::selectionBarArrowsFollowProgress()
{
    ProgramFolder folder;
    MainWindow window;
    CSubStepBar* bar = window.dlg->Bar(Step::Selection);
    window.dlg->show();
    bar->show();
    bar->resize(800, 64);
    window.dlg->Bar(Step::Load)->show();
    window.dlg->Bar(Step::Load)->resize(800, 64);
    const int y = bar->Button(0)->geometry().center().y() - 8;
    const QPoint first(262, y);
    const QPoint second(538, y);
    QImage image = bar->grab().toImage();
    QCOMPARE(image.pixelColor(first), QColor(192, 192, 192));
    QCOMPARE(image.pixelColor(second), QColor(192, 192, 192));
    window.project->m_bIUGroup = 1;
    image = bar->grab().toImage();
    QCOMPARE(image.pixelColor(first), QColor(125, 124, 255));
    QCOMPARE(image.pixelColor(second), QColor(192, 192, 192));
    QCOMPARE(window.dlg->Bar(Step::Load)->grab().toImage().pixelColor(first), QColor(125, 124, 255));
}

void MainLayoutTest::groupingButtonOutsideSelectionStep()
{
    ProgramFolder folder;
    ScriptedMessageSink sink;
    ScriptedStepServices services;
    services.rowWithoutModel = 0;  // would stop the check, which this path does not run
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    SetFlags(dlg, "LSGOP");
    dlg.HideStartPage();
    dlg.GoToStep(Step::OutdoorUnits);
    SetFlags(dlg, "LP");
    window.project->m_bIUGroup = 0;
    dlg.Bar(Step::Selection)->Button(1)->click();
    QCOMPARE(int(dlg.CurrentStep()), 5);
    QCOMPARE(ShownPage(dlg), QString("IU Grouping"));
    QCOMPARE(dlg.Project().m_bSelect, 1);
    // The flags live in the project only: the bar marks grouping reached there.
    QCOMPARE(dlg.Project().m_bIUGroup, 1);
    QVERIFY(sink.messages.isEmpty());
}

void MainLayoutTest::outdoorButtonWaitsForItsFlag()
{
    ProgramFolder folder;
    ScriptedMessageSink sink;
    ScriptedStepServices services;
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    SetFlags(dlg, "LSG");
    dlg.HideStartPage();
    dlg.GoToStep(Step::Selection);
    QCOMPARE(int(dlg.CurrentStep()), 4);
    dlg.Bar(Step::Selection)->Button(2)->click();
    QCOMPARE(int(dlg.CurrentStep()), 4);
    dlg.Project().m_bOUSelect = window.project->m_bOUSelect = 1;
    dlg.Bar(Step::Selection)->Button(2)->click();
    QCOMPARE(int(dlg.CurrentStep()), 6);
}

void MainLayoutTest::controllerBarWiringButton()
{
    ProgramFolder folder;
    ScriptedMessageSink sink;
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    SetFlags(dlg, "C");
    dlg.HideStartPage();
    dlg.GoToStep(Step::Controllers);
    dlg.Bar(Step::Controllers)->Button(2)->click();
    QCOMPARE(int(dlg.CurrentStep()), 9);
    QCOMPARE(dlg.Project().m_bElectricDraw, 1);
    QCOMPARE(window.project->m_bElectricDraw, 1);
    QCOMPARE(dlg.Bar(Step::Controllers)->ActiveStep(), 2);
    dlg.Bar(Step::Controllers)->Button(0)->click();
    QCOMPARE(int(dlg.CurrentStep()), 8);
    QCOMPARE(dlg.Bar(Step::Controllers)->ActiveStep(), 0);
}

void MainLayoutTest::drawingBarButtonsReachThePage()
{
    ProgramFolder folder;
    ScriptedMessageSink sink;
    ScriptedStepServices services;
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    SetFlags(dlg, "LSGOP");
    dlg.HideStartPage();
    dlg.GoToStep(Step::PipingDrawing);
    CSubStepBar* bar = dlg.Bar(Step::PipingDrawing);
    bar->SetActiveStep(2);
    // The left button names the step: the window marks it. The page marks the others once their
    // calculation or print has run.
    for (int button : {0, 1, 2})
        bar->Button(button)->click();
    QCOMPARE(services.subStepButtons, QList<int>({0, 1, 2}));
    QCOMPARE(bar->ActiveStep(), 0);
    QCOMPARE(int(dlg.CurrentStep()), 7);
    // Another step's bar is not the shown page's.
    dlg.Bar(Step::Load)->Button(1)->click();
    QCOMPARE(services.subStepButtons.size(), 3);
}

void MainLayoutTest::helpPage_data()
{
    QTest::addColumn<bool>("languageFolder");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("page");

    QTest::newRow("German without its folder") << false << 1 << "help/Project.html";
    QTest::newRow("German folder") << true << 1 << "help_German/Project.html";
    QTest::newRow("grouping") << false << 5 << "help/IU Grouping.html";
    QTest::newRow("load step before its page exists") << false << 3 << "help/Load Calculation.html";
    QTest::newRow("end") << false << 11 << "help/complete.html";
    QTest::newRow("start page") << false << 0 << "help/";
}

void MainLayoutTest::helpPage()
{
    QFETCH(bool, languageFolder);
    QFETCH(int, step);
    ProgramFolder folder;
    ScriptedMessageSink sink;
    // The load step keeps the window's own page, which exists before the building page does.
    std::optional<ScriptedStepServices> services;
    if (step != 3)
        services.emplace();
    if (languageFolder)
        QVERIFY(QDir().mkpath(folder.filePath("help_German")));
    CLanguage language(nullptr, "German");
    SetLanguageObject(&language);
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    SetFlags(dlg, "LSGOPCERN");
    dlg.HideStartPage();
    if (step == 1)
        dlg.GoToStep(Step::Project);
    else if (step == 3)
        dlg.GoToStep(Step::Load);
    else if (step == 5)
        dlg.GoToStep(Step::Grouping);
    else if (step == 11)
        dlg.GoToStep(Step::End);
    else
        dlg.ShowStartPage();
    const QString path = dlg.HelpPagePath();
    SetLanguageObject(nullptr);
    QFETCH(QString, page);
    QCOMPARE(path, folder.path() + "/" + page);
}

void MainLayoutTest::missingHelpPageIsReported()
{
    ProgramFolder folder;
    ScriptedMessageSink sink;
    MainWindow window;
    window.dlg->HideStartPage();
    window.dlg->GoToStep(Step::Project);
    window.dlg->OnHelp();
    QCOMPARE(sink.messages, QStringList{"No corresponding HELP file"});
}

void MainLayoutTest::languageChangeRecaptions()
{
    ProgramFolder folder;
    const QString db = CreateFixtureDatabase(folder.filePath("Product.db"), {
        "CREATE TABLE \"_TRANSLATE\" (\"ID\" INTEGER PRIMARY KEY, \"English\" TEXT, \"Italian\" TEXT)",
        "INSERT INTO \"_TRANSLATE\" (\"English\", \"Italian\") VALUES "
        "('NEXT', 'AVANTI'), ('Lumra System Selection Software', 'Lumra Software'), "
        "('OutDoor Unit', 'Unità esterna'), ('IU Grouping', 'Raggruppamento'), ('New Project', 'Nuovo progetto'), "
        "('IU Selection', 'Selezione')",
    });
    CAdoConnection connection;
    QVERIFY(connection.Open(FixtureConnectionString(db)));
    CLanguage language(&connection, "English");
    SetLanguageObject(&language);
    QVERIFY(language.LoadTranslation());
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    QCOMPARE(dlg.Button(CHexlonDlg::IDC_NEXT)->text(), QString("NEXT"));
    // One page made before the change, one made after it.
    CStepPage* early = dlg.Page(Step::Selection);
    QCOMPARE(early->findChild<QLabel*>()->text(), QString("IU Selection"));
    SetLanguage("Italian");
    dlg.ApplyLanguageCaptions();
    QCOMPARE(dlg.Button(CHexlonDlg::IDC_NEXT)->text(), QString("AVANTI"));
    QCOMPARE(dlg.windowTitle(), QString("Lumra Software 1.0"));
    QCOMPARE(dlg.Bar(Step::Selection)->Button(2)->text(), QString("Unità esterna"));
    QCOMPARE(early->findChild<QLabel*>()->text(), QString("Selezione"));
    QVERIFY(dlg.Page(Step::Grouping)->findChild<QLabel*>()->text() == QString("Raggruppamento"));
    QCOMPARE(dlg.StartPage()->NewButton()->toolTip(), PlainToolTip("Nuovo progetto"));
    QCOMPARE(dlg.StartPage()->Pictures().create, QString("IDI_ICON_NEW_IT"));
    SetLanguageObject(nullptr);
}

void MainLayoutTest::pagesAreMadeWhenFirstNeeded()
{
    ProgramFolder folder;
    ScriptedStepServices services;
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    dlg.show();
    dlg.resize(1200, 800);
    auto pagesMade = [&dlg] {
        QStringList names;
        for (const CStepPage* page : dlg.findChildren<CStepPage*>(Qt::FindDirectChildrenOnly))
            names << page->objectName();
        names.sort();
        return names;
    };
    // Start-up makes the start page, nothing else.
    QCOMPARE(pagesMade(), QStringList({"start"}));
    // A page made later takes the frame, stays hidden and stays under the start page.
    CStepPage* load = dlg.Page(Step::Load);
    QCOMPARE(load->geometry(), dlg.Page(Step::Project)->geometry());
    QVERIFY(!load->isVisible());
    const QObjectList children = dlg.children();
    QVERIFY(children.indexOf(load) < children.indexOf(dlg.Page(Step::Start)));
    // Entering a step makes its page, and the side panel at the first of its steps.
    SetFlags(dlg, "LSGOPCER");
    dlg.HideStartPage();
    dlg.GoToStep(Step::Controllers);
    QVERIFY(dlg.Page(Step::Controllers)->isVisible());
    QCOMPARE(pagesMade(), QStringList({"Controller Selection", "Project Information Setting", "Room Load Calculation",
                                       "start"}));
    dlg.GoToStep(Step::PipingDrawing);
    QVERIFY(dlg.SidePanel()->isVisible());
    QCOMPARE(dlg.SidePanel()->geometry(), dlg.SidePanelRect());
}

void MainLayoutTest::barsAreMadeWhenFirstNeeded()
{
    ProgramFolder folder;
    ScriptedMessageSink sink;
    ScriptedStepServices services;
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    dlg.show();
    auto barsMade = [&dlg] {
        QStringList names;
        for (const CSubStepBar* bar : dlg.findChildren<CSubStepBar*>(Qt::FindDirectChildrenOnly))
            names << bar->objectName();
        names.sort();
        return names;
    };
    // The start page shows no bar; the project step its own only.
    QVERIFY(barsMade().isEmpty());
    dlg.StartPage()->OnNew();
    const QStringList projectBar = barsMade();
    QCOMPARE(projectBar.size(), 1);
    QVERIFY(dlg.Bar(Step::Project)->isVisible());
    // A later step's bar is made as it is entered, in the bar's place, and shown alone.
    SetFlags(dlg, "L");
    dlg.GoToStep(Step::Load);
    QCOMPARE(barsMade().size(), 2);
    CSubStepBar* load = dlg.Bar(Step::Load);
    QVERIFY(load->isVisible());
    QVERIFY(!dlg.Bar(Step::Project)->isVisible());
    QCOMPARE(load->geometry(), dlg.Bar(Step::Project)->geometry());
}

void MainLayoutTest::backgroundIsStretchedAroundThePage_data()
{
    QTest::addColumn<bool>("fromStartPage");
    QTest::addColumn<QSize>("shownSize");
    QTest::addColumn<bool>("threads");
    // The start page's New makes the picture ready beside the project page, or right away where
    // no thread can be had.
    QTest::newRow("left by New") << true << QSize(700, 500) << true;
    QTest::newRow("window resized after New") << true << QSize(650, 530) << true;
    QTest::newRow("start page hidden directly") << false << QSize(700, 500) << true;
    QTest::newRow("left by New, no thread to be had") << true << QSize(700, 500) << false;
}

void MainLayoutTest::backgroundIsStretchedAroundThePage()
{
    QFETCH(bool, fromStartPage);
    QFETCH(QSize, shownSize);
    QFETCH(bool, threads);
    ProgramFolder folder;
    // Random pixels show any pixel taken from the wrong place.
    QImage picture(64, 48, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, random.generate() | 0xff000000u);
    QVERIFY(WriteScreenBitmapFile(folder.filePath("setup.bmp"), picture));
    ScriptedMessageSink sink;
    std::optional<NoNewThreads> noThreads;
    if (!threads)
        QVERIFY(noThreads.emplace().Refused());
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    dlg.show();
    dlg.resize(700, 500);
    if (fromStartPage) {
        dlg.StartPage()->OnNew();
    } else {
        dlg.HideStartPage();
        dlg.GoToStep(Step::Project);
    }
    noThreads.reset();
    dlg.resize(shownSize);
    QVERIFY(dlg.Page(Step::Project)->isVisible());
    const QImage shown = dlg.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(shownSize, QImage::Format_RGB32);
    QPainter(&expected).drawImage(QRect(QPoint(), shownSize), picture);
    // Left of the step buttons the window shows nothing but its background.
    QCOMPARE(shown.size(), shownSize);
    const QRect strip(0, 0, dlg.Button(CHexlonDlg::IDC_PROJECT)->x(), shownSize.height());
    QVERIFY(strip.width() >= 10);
    QCOMPARE(shown.copy(strip), expected.copy(strip));
}

void MainLayoutTest::currentStepButtonIsMarked()
{
    ProgramFolder folder;
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    auto marked = [&dlg] {
        QString letters;
        const QPair<int, char> buttons[] = {{CHexlonDlg::IDC_PROJECT, 'P'}, {CHexlonDlg::IDC_LOAD, 'L'},
                                            {CHexlonDlg::IDC_SELECTION, 'S'}, {CHexlonDlg::IDC_PIPING, 'D'},
                                            {CHexlonDlg::IDC_CONTROLLER, 'C'}, {CHexlonDlg::IDC_RESULT, 'R'}};
        for (const auto& [id, letter] : buttons)
            if (dlg.Button(id)->property("current").toBool())
                letters += QLatin1Char(letter);
        return letters;
    };
    SetFlags(dlg, "LSGOPCERN");
    dlg.HideStartPage();
    dlg.ShowButtonGroups(1);
    dlg.GoToStep(Step::Project);
    QCOMPARE(marked(), QString("P"));
    dlg.GoToStep(Step::Load);
    QCOMPARE(marked(), QString("L"));
    dlg.GoToStep(Step::Grouping);
    QCOMPARE(marked(), QString("S"));
    dlg.GoToStep(Step::Wiring);
    QCOMPARE(marked(), QString("C"));
    dlg.GoToStep(Step::End);
    QCOMPARE(marked(), QString());
}

void MainLayoutTest::hoveredStepButtonIsReadable()
{
    // Under the mouse the caption stands out from the button's own background.
    ProgramFolder folder;
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    dlg.Project().m_bLoad = 1;
    dlg.HideStartPage();
    dlg.ShowButtonGroups(1);
    dlg.GoToStep(Step::Project);
    QAbstractButton* button = dlg.Button(CHexlonDlg::IDC_LOAD);
    button->setAttribute(Qt::WA_UnderMouse, true);
    const QImage image = button->grab().toImage();
    // The background is the colour of most pixels; the caption's pixels differ most from it.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    int contrast = 0;
    // The caption lies inside the border.
    for (int y = 6; y < image.height() - 6; ++y)
        for (int x = 6; x < image.width() - 6; ++x)
            contrast = qMax(contrast, qAbs(qGray(image.pixel(x, y)) - qGray(background)));
    QVERIFY2(contrast >= 90, qPrintable(QString::number(contrast)));
}

void MainLayoutTest::stepCaptionsFitTheirButtons()
{
    // Long captions take a smaller font rather than lose letters.
    ProgramFolder folder;
    MainWindow window;
    CHexlonDlg& dlg = *window.dlg;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(15);
    font.setBold(true);
    dlg.SetStepFont(font);
    dlg.SetUpButtons();
    dlg.show();
    // The step buttons are on screen (hidden ones are fitted when shown).
    dlg.ShowButtonGroups(1);
    QAbstractButton* button = dlg.Button(CHexlonDlg::IDC_SELECTION);
    button->setText(QString::fromUtf8("ПОДБОР ОБОРУДОВАНИЯ"));
    dlg.resize(1024, 770);
    dlg.resize(900, 700);
    QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width());
    QVERIFY(button->font().pixelSize() < 15);
    QCOMPARE(dlg.Button(CHexlonDlg::IDC_PROJECT)->font().pixelSize(), 15);
}

QTEST_MAIN(MainLayoutTest)
#include "tst_MainLayout.moc"
