// The geometry report of the end-to-end runs and its check: a caption whose text lies under a
// sibling caption or picture is named in the report, and the check then fails; so does a list's
// column title narrower than its text, unless the list scrolls it out of sight; so do a grid's
// title broken inside a word or cut short, a report list's or a grid cell's text cut, a picture
// hidden under another widget, and a list or grid whose columns go past its edge where columns as
// narrow as their contents would all be in sight. A report's figure or named text broken over lines fails the
// one-line check, a long text wrapping does not, and neither is a misfit; texts a widget paints
// itself fail it when two of one part lie over each other, when one is cut short or when one leaves
// its part; a tree row whose wrapped text has no room for its longest word fails it; a named title
// broken between two characters of a word fails the whole-words check, one broken at its blanks does not.
// A drop-down without room for its text beside its arrow fails the check; a window without NEXT
// fits only while the start page is the page shown. A dialog of the window is reported as
// soon as it shows, placed relative to the window and cut by nothing that opened it, and so is a
// message shown on its own, while it shows; a dialog reaching past the screen fails the check, and
// the on-screen check too, which also fails for a window it asks for that is not shown.
#include "shell/main/GeometryReport.h"
#include "shell/steps/StepPage.h"
#include "shell/widgets/DrawnTexts.h"
#include "shell/widgets/GridCtrl.h"
#include "shell/widgets/ReportCtrl.h"
#include "shell/widgets/WrappingItemDelegate.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

#include <algorithm>

class GeometryReportTest : public QObject {
    Q_OBJECT
private slots:
    void captionUnderASiblingFailsTheCheck_data();
    void captionUnderASiblingFailsTheCheck();
    void narrowColumnTitleFailsTheCheck_data();
    void narrowColumnTitleFailsTheCheck();
    void cutListFigureFailsTheCheck_data();
    void cutListFigureFailsTheCheck();
    void cutGridTextFailsTheCheck_data();
    void cutGridTextFailsTheCheck();
    void gridColumnsPushedOutOfSightFailTheCheck_data();
    void gridColumnsPushedOutOfSightFailTheCheck();
    void paintedTextsMeasuredAgainstEachOther_data();
    void paintedTextsMeasuredAgainstEachOther();
    void hiddenPictureFailsTheCheck_data();
    void hiddenPictureFailsTheCheck();
    void brokenReportTextFailsTheOneLineCheck_data();
    void brokenReportTextFailsTheOneLineCheck();
    void titleBrokenInsideAWordFailsTheWholeWordsCheck_data();
    void titleBrokenInsideAWordFailsTheWholeWordsCheck();
    void narrowDropDownFailsTheCheck_data();
    void narrowDropDownFailsTheCheck();
    void nextAskedForOnlyWithAStep_data();
    void nextAskedForOnlyWithAStep();
    void wrappedTreeRowWithoutRoomFailsTheCheck_data();
    void wrappedTreeRowWithoutRoomFailsTheCheck();
    void dialogOfTheWindowIsReported();
    void dialogBeyondItsOwnerIsNotCut();
    void dialogPastTheScreenFailsTheCheck_data();
    void dialogPastTheScreenFailsTheCheck();
    void messageOnItsOwnIsReported();
    void windowOffTheScreenFailsTheOnScreenCheck_data();
    void windowOffTheScreenFailsTheOnScreenCheck();
};

namespace {
// Runs the end-to-end check ("fits", or "one-line" or "whole-words" and its texts) on the report: its exit code and
// what it said; -1 without python.
int RunCheck(const QString& report, QString& said, const QStringList& mode = {QStringLiteral("fits")})
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        return -1;
    QProcess check;
    check.start(python, QStringList{QStringLiteral(LUMRA_SOURCE_DIR "/tests/e2e/geometry_check.py"), report} + mode);
    if (!check.waitForFinished(30000))
        return -2;
    said = QString::fromUtf8(check.readAllStandardOutput());
    return check.exitCode();
}

// A text view named "report" in the window showing the text in a table of that width with that
// white-space, lines broken as the mode allows, and NEXT below it; the window shown.
void ShowReportTable(QWidget& window, const QString& text, const QString& wrap, int width = 30,
                     QTextOption::WrapMode mode = QTextOption::WrapAtWordBoundaryOrAnywhere)
{
    window.resize(640, 300);
    auto* report = new QTextBrowser(&window);
    report->setObjectName(QStringLiteral("report"));
    report->setGeometry(10, 10, 400, 200);
    report->setWordWrapMode(mode);
    report->setHtml(QStringLiteral("<table width=\"%1\"><tr><td style=\"white-space: %2\">%3</td></tr></table>")
                        .arg(QString::number(width), wrap, text));
    auto* next = new QPushButton(QStringLiteral("NEXT"), &window);
    next->setObjectName(QStringLiteral("1024"));
    next->setGeometry(500, 260, 100, 30);
    window.show();
}

// The report's lines of that kind, split into their fields.
QList<QStringList> ReportedRows(const QString& report, const QString& kind)
{
    QList<QStringList> rows;
    QFile file(report);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    for (const QString& row : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QStringList parts = row.split(QLatin1Char('\t'));
        if (parts.size() == 12 && parts[0] == kind)
            rows << parts;
    }
    return rows;
}
// A widget painting two texts of its own in one part, a day, that its rectangle holds.
class TwoTexts : public QWidget, public CDrawnTexts {
public:
    TwoTexts(QList<DrawnText> texts, QWidget* parent) : QWidget(parent), m_texts(std::move(texts)) {}
    QList<DrawnText> DrawnTextPlaces() const override { return m_texts; }

private:
    QList<DrawnText> m_texts;
};
} // namespace

void GeometryReportTest::captionUnderASiblingFailsTheCheck_data()
{
    QTest::addColumn<QRect>("picture");    // where the picture stands beside the caption
    QTest::addColumn<QString>("coveredBy");  // what the report says lies over the caption
    const QString line = QStringLiteral("Maximum number of indoor units:13");
    QTest::newRow("picture over the end of the line") << QRect(120, 0, 160, 160) << "picture";
    QTest::newRow("picture beside the line") << QRect(400, 0, 160, 160) << "";
    QTest::newRow("next line's text over it") << QRect() << line;
}

void GeometryReportTest::captionUnderASiblingFailsTheCheck()
{
    QFETCH(QRect, picture);
    QFETCH(QString, coveredBy);
    QWidget window;
    window.resize(640, 300);
    const QString text = QStringLiteral("Maximum number of indoor units:13");
    auto* caption = new QLabel(text, &window);
    caption->setGeometry(10, 20, 12 * int(text.size()), 20);
    if (picture.isValid()) {
        auto* box = new QLabel(&window);
        box->setObjectName(QStringLiteral("picture"));
        box->setGeometry(picture);
    } else {
        // Lines closer than their text is high.
        (new QLabel(text, &window))->setGeometry(10, 30, 12 * int(text.size()), 20);
    }
    auto* next = new QPushButton(QStringLiteral("NEXT"), &window);
    next->setObjectName(QStringLiteral("1024"));
    next->setGeometry(500, 250, 100, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("geometry.txt"));
    CGeometryReport report(window, path);
    QVERIFY(report.Write());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QString reported = QStringLiteral("(the caption is not reported)");
    for (const QString& row : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QStringList parts = row.split(QLatin1Char('\t'));
        if (parts.size() == 12 && parts[0] == QLatin1String("label") && parts[2] == text
            && parts[4] == QLatin1String("20")) {
            reported = parts[11];
        }
    }
    QCOMPARE(reported, coveredBy);

    QString said;
    const int exitCode = RunCheck(path, said);
    if (exitCode == -1)
        QSKIP("python3 is missing");
    QCOMPARE(exitCode, coveredBy.isEmpty() ? 0 : 1);
    QCOMPARE(said.contains(QStringLiteral("lies under")), !coveredBy.isEmpty());
}

void GeometryReportTest::narrowColumnTitleFailsTheCheck_data()
{
    QTest::addColumn<int>("width");      // of the long title's column
    QTest::addColumn<int>("listWidth");
    QTest::addColumn<bool>("scrolled");  // the title reported as out of sight
    QTest::addColumn<bool>("fits");
    QTest::newRow("narrow column") << 60 << 400 << false << false;
    QTest::newRow("wide enough") << 250 << 460 << false << true;
    // Past the edge: fine where the three titles' longest words cannot fit side by side, not where
    // narrower columns would show them all.
    QTest::newRow("beyond the list's right edge") << 250 << 200 << true << true;
    QTest::newRow("pushed past the edge by a wide column") << 250 << 300 << true << false;
}

void GeometryReportTest::narrowColumnTitleFailsTheCheck()
{
    QFETCH(int, width);
    QFETCH(int, listWidth);
    QFETCH(bool, scrolled);
    QFETCH(bool, fits);
    QWidget window;
    window.resize(640, 300);
    auto* list = new QTreeWidget(&window);
    list->setObjectName(QStringLiteral("models"));
    // The last column stretches to the list's edge: the long title is the middle one.
    list->setHeaderLabels({QStringLiteral("Model"), QStringLiteral("Холодопроизводительность"), QStringLiteral("Heat")});
    list->setColumnWidth(0, 100);
    list->setColumnWidth(1, width);
    list->setGeometry(10, 10, listWidth, 200);
    auto* next = new QPushButton(QStringLiteral("NEXT"), &window);
    next->setObjectName(QStringLiteral("1024"));
    next->setGeometry(500, 250, 100, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("geometry.txt"));
    QVERIFY(CGeometryReport(window, path).Write());
    const QList<QStringList> sections = ReportedRows(path, QStringLiteral("section"));
    QCOMPARE(sections.size(), 3);
    const QStringList& title = sections[1];
    QCOMPARE(title[1], QStringLiteral("models"));
    QCOMPARE(title[2], QStringLiteral("Холодопроизводительность"));
    QCOMPARE(title[5].toInt(), width);
    QVERIFY(title[7].toInt() > list->fontMetrics().horizontalAdvance(title[2]));
    QCOMPARE(title[9], QString::number(scrolled ? 1 : 0));

    QString said;
    const int exitCode = RunCheck(path, said);
    if (exitCode == -1)
        QSKIP("python3 is missing");
    QVERIFY2(exitCode == (fits ? 0 : 1), qPrintable(said));
}

void GeometryReportTest::cutListFigureFailsTheCheck_data()
{
    QTest::addColumn<int>("width");  // of the figures' column
    QTest::addColumn<bool>("fits");
    QTest::newRow("wide enough") << 120 << true;
    QTest::newRow("narrower than its figure") << 30 << false;
}

void GeometryReportTest::cutListFigureFailsTheCheck()
{
    QFETCH(int, width);
    QFETCH(bool, fits);
    QWidget window;
    window.resize(640, 300);
    auto* list = new CReportCtrl(&window);
    list->setObjectName(QStringLiteral("models"));
    list->InsertColumn(0, QStringLiteral("Model"), 100);
    list->InsertColumn(1, QStringLiteral("kW"), width);
    list->InsertColumn(2, QStringLiteral("Outbmp"), 0);
    list->AppendItem({QStringLiteral("LVX-615H"), QStringLiteral("209800"), QStringLiteral("hidden.bmp")});
    list->setGeometry(10, 10, 400, 200);
    auto* next = new QPushButton(QStringLiteral("NEXT"), &window);
    next->setObjectName(QStringLiteral("1024"));
    next->setGeometry(500, 250, 100, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("geometry.txt"));
    QVERIFY(CGeometryReport(window, path).Write());
    const QList<QStringList> items = ReportedRows(path, QStringLiteral("item"));
    // A hidden column's cell is not in sight.
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[1][1], QStringLiteral("models"));
    QCOMPARE(items[1][2], QStringLiteral("209800"));
    QCOMPARE(items[1][5].toInt(), width);
    QVERIFY(items[1][7].toInt() > list->fontMetrics().horizontalAdvance(QStringLiteral("209800")));

    QString said;
    const int exitCode = RunCheck(path, said);
    if (exitCode == -1)
        QSKIP("python3 is missing");
    QCOMPARE(exitCode, fits ? 0 : 1);
    QCOMPARE(said.contains(QStringLiteral("'209800'")), !fits);
}

void GeometryReportTest::cutGridTextFailsTheCheck_data()
{
    QTest::addColumn<QString>("kind");  // of the reported line: "header" or "cell"
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("width");     // of the planted column
    QTest::addColumn<int>("height");    // of the planted row
    QTest::addColumn<bool>("fits");
    // The title wraps: too narrow for its longest word it breaks inside it, too low it loses a line.
    QTest::newRow("title broken inside a word") << "header" << 0 << 40 << 60 << false;
    QTest::newRow("title missing a line") << "header" << 0 << 150 << 12 << false;
    QTest::newRow("title broken between words") << "header" << 0 << 150 << 60 << true;
    // A cell shows one line, cut with "..." when narrower than its text.
    QTest::newRow("cell cut") << "cell" << 1 << 60 << 30 << false;
    QTest::newRow("cell whole") << "cell" << 1 << 150 << 30 << true;
}

void GeometryReportTest::cutGridTextFailsTheCheck()
{
    QFETCH(QString, kind);
    QFETCH(int, row);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, fits);
    QWidget window;
    window.resize(640, 300);
    auto* grid = new CGridCtrl(&window);
    grid->setObjectName(QStringLiteral("controllers"));
    grid->setGeometry(10, 10, 400, 200);
    grid->SetRowCount(2);
    grid->SetColumnCount(2);
    grid->SetFixedRowCount(1);
    grid->SetItemText(0, 0, QStringLiteral("Name"));
    grid->SetItemText(1, 0, QStringLiteral("1"));
    const QString title = QStringLiteral("Модель внутр. блока");
    const QString text = QStringLiteral("Wired Controller");
    grid->SetItemText(0, 1, title);
    grid->SetItemText(1, 1, text);
    grid->SetColumnWidth(0, 60);
    grid->SetColumnWidth(1, kind == QLatin1String("header") ? width : 150);
    grid->SetRowHeight(0, kind == QLatin1String("header") ? height : 60);
    grid->SetRowHeight(1, 30);
    if (kind == QLatin1String("cell"))
        grid->SetColumnWidth(1, width);
    auto* next = new QPushButton(QStringLiteral("NEXT"), &window);
    next->setObjectName(QStringLiteral("1024"));
    next->setGeometry(500, 250, 100, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("geometry.txt"));
    QVERIFY(CGeometryReport(window, path).Write());
    QStringList planted;
    for (const QStringList& line : ReportedRows(path, kind))
        if (line[2] == (row == 0 ? title : text))
            planted = line;
    QVERIFY2(!planted.isEmpty(), "the planted cell is not reported");
    QCOMPARE(planted[1], QStringLiteral("controllers"));
    QCOMPARE(planted[5].toInt(), width);
    QCOMPARE(planted[5].toInt() >= planted[7].toInt() && planted[6].toInt() >= planted[8].toInt(), fits);

    QString said;
    const int exitCode = RunCheck(path, said);
    if (exitCode == -1)
        QSKIP("python3 is missing");
    QCOMPARE(exitCode, fits ? 0 : 1);
    QCOMPARE(said.contains(row == 0 ? title : text), !fits);
}

void GeometryReportTest::gridColumnsPushedOutOfSightFailTheCheck_data()
{
    QTest::addColumn<QString>("text");   // of every cell below the titles
    QTest::addColumn<bool>("fitted");    // the columns sized to their contents
    QTest::addColumn<bool>("fits");
    QTest::newRow("wide columns, short texts") << "7" << false << false;
    QTest::newRow("fitted to short texts") << "7" << true << true;
    // Texts that cannot all be in sight side by side: the grid scrolls to them.
    QTest::newRow("texts wider than the grid") << QString(12, QLatin1Char('W')) << true << true;
}

void GeometryReportTest::gridColumnsPushedOutOfSightFailTheCheck()
{
    QFETCH(QString, text);
    QFETCH(bool, fitted);
    QFETCH(bool, fits);
    QWidget window;
    window.resize(640, 300);
    auto* grid = new CGridCtrl(&window);
    grid->setObjectName(QStringLiteral("controllers"));
    grid->setGeometry(10, 10, 400, 200);
    grid->SetRowCount(2);
    grid->SetColumnCount(4);
    grid->SetFixedRowCount(1);
    const QStringList titles = {QStringLiteral("Пульты"), QStringLiteral("Модель внутр. блока"), QStringLiteral("Кол."),
                                QStringLiteral("№ внутр. блока")};
    for (int column = 0; column < 4; ++column) {
        grid->SetItemText(0, column, titles[column]);
        grid->SetItemText(1, column, text);
        grid->SetColumnWidth(column, 150);
    }
    grid->SetRowHeight(0, 60);
    grid->SetRowHeight(1, 30);
    if (fitted)
        grid->FitColumnsToContents();
    auto* next = new QPushButton(QStringLiteral("NEXT"), &window);
    next->setObjectName(QStringLiteral("1024"));
    next->setGeometry(500, 250, 100, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("geometry.txt"));
    QVERIFY(CGeometryReport(window, path).Write());
    const QList<QStringList> columns = ReportedRows(path, QStringLiteral("columns"));
    QCOMPARE(columns.size(), 1);
    QCOMPARE(columns[0][1], QStringLiteral("controllers"));
    QCOMPARE(columns[0][2], QStringLiteral("4"));
    QCOMPARE(columns[0][5].toInt(), grid->viewport()->width());
    // Past the edge unless fitted to the short texts.
    QCOMPARE(columns[0][9], QString::number(fitted && text.size() == 1 ? 0 : 1));

    QString said;
    const int exitCode = RunCheck(path, said);
    if (exitCode == -1)
        QSKIP("python3 is missing");
    QVERIFY2(exitCode == (fits ? 0 : 1), qPrintable(said));
    QCOMPARE(said.contains(QStringLiteral("go past its width")), !fits);
}

void GeometryReportTest::paintedTextsMeasuredAgainstEachOther_data()
{
    QTest::addColumn<QRect>("label");     // the day label's box, its text needing 50 x 14
    QTest::addColumn<QRect>("caption");   // the caption's box, its text needing 40 x 10
    QTest::addColumn<QString>("misfit");  // what the check says, empty when it passes
    QTest::newRow("side by side") << QRect(50, 2, 50, 14) << QRect(2, 6, 40, 10) << "";
    QTest::newRow("one above the other") << QRect(50, 2, 50, 14) << QRect(2, 20, 60, 10) << "";
    QTest::newRow("caption under the label") << QRect(50, 2, 50, 14) << QRect(2, 6, 60, 10) << "lie over each other";
    QTest::newRow("label shortened") << QRect(60, 2, 40, 14) << QRect(2, 6, 40, 10) << "needs 50x14";
    QTest::newRow("caption beyond the day") << QRect(50, 2, 50, 14) << QRect(2, 95, 40, 10) << "cut off";
}

// A calendar's day as the report describes it: each text with its box and the room it needs.
void GeometryReportTest::paintedTextsMeasuredAgainstEachOther()
{
    QFETCH(QRect, label);
    QFETCH(QRect, caption);
    QFETCH(QString, misfit);
    QWidget window;
    window.resize(640, 300);
    const QRect day(0, 0, 104, 100);
    auto* calendar = new TwoTexts({{QStringLiteral("2001-01-01"), day, QStringLiteral("gennaio 1"), label, QSize(50, 14)},
                                   {QStringLiteral("2001-01-01"), day, QStringLiteral("Acceso/spento"), caption,
                                    QSize(40, 10)}},
                                  &window);
    calendar->setObjectName(QStringLiteral("1005"));
    calendar->setGeometry(10, 20, 300, 200);
    auto* next = new QPushButton(QStringLiteral("NEXT"), &window);
    next->setObjectName(QStringLiteral("1024"));
    next->setGeometry(500, 250, 100, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("geometry.txt"));
    QVERIFY(CGeometryReport(window, path).Write());
    const QList<QStringList> rows = ReportedRows(path, QStringLiteral("drawntext"));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0][1], QStringLiteral("1005/2001-01-01"));
    QCOMPARE(rows[0][2], QStringLiteral("gennaio 1"));
    // In the window's pixels.
    QCOMPARE(QRect(rows[0][3].toInt(), rows[0][4].toInt(), rows[0][5].toInt(), rows[0][6].toInt()),
             label.translated(10, 20));
    QCOMPARE(QSize(rows[0][7].toInt(), rows[0][8].toInt()), QSize(50, 14));

    QString said;
    const int exitCode = RunCheck(path, said);
    if (exitCode == -1)
        QSKIP("python3 is missing");
    QVERIFY2(exitCode == (misfit.isEmpty() ? 0 : 1), qPrintable(said));
    if (!misfit.isEmpty())
        QVERIFY2(said.contains(misfit), qPrintable(said));
}

void GeometryReportTest::hiddenPictureFailsTheCheck_data()
{
    QTest::addColumn<QRect>("list");         // where a list stands beside the picture's frame
    QTest::addColumn<QSize>("pictureSize");  // of the label showing the 100 x 80 picture
    QTest::addColumn<QString>("problem");    // what the check says, empty when it passes
    QTest::newRow("list over the picture") << QRect(200, 0, 300, 250) << QSize(100, 80) << "lies under";
    QTest::newRow("list beside the picture") << QRect(400, 0, 200, 250) << QSize(100, 80) << "";
    QTest::newRow("label smaller than the picture") << QRect(400, 0, 200, 250) << QSize(60, 80) << "needs 100x80";
}

void GeometryReportTest::hiddenPictureFailsTheCheck()
{
    QFETCH(QRect, list);
    QFETCH(QSize, pictureSize);
    QFETCH(QString, problem);
    QWidget window;
    window.resize(640, 300);
    // The picture stands in a frame of its own; the list covering it is the frame's sibling.
    auto* frame = new QWidget(&window);
    frame->setGeometry(0, 0, 400, 250);
    auto* picture = new QLabel(frame);
    picture->setObjectName(QStringLiteral("unit picture"));
    QPixmap pixmap(100, 80);
    pixmap.fill(Qt::blue);
    picture->setPixmap(pixmap);
    picture->setGeometry(QRect(QPoint(250, 20), pictureSize));
    auto* models = new QTreeWidget(&window);
    models->setObjectName(QStringLiteral("models"));
    models->setGeometry(list);
    auto* next = new QPushButton(QStringLiteral("NEXT"), &window);
    next->setObjectName(QStringLiteral("1024"));
    next->setGeometry(500, 260, 100, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("geometry.txt"));
    QVERIFY(CGeometryReport(window, path).Write());
    const QList<QStringList> pictures = ReportedRows(path, QStringLiteral("picture"));
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures[0][1], QStringLiteral("unit picture"));
    QCOMPARE(pictures[0][11], problem == QLatin1String("lies under") ? QStringLiteral("models") : QString());

    QString said;
    const int exitCode = RunCheck(path, said);
    if (exitCode == -1)
        QSKIP("python3 is missing");
    QCOMPARE(exitCode, problem.isEmpty() ? 0 : 1);
    if (!problem.isEmpty())
        QVERIFY2(said.contains(problem), qPrintable(said));
}

void GeometryReportTest::brokenReportTextFailsTheOneLineCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("wrap");   // the cell's white-space
    QTest::addColumn<QString>("named");  // the text the check is given, if any
    QTest::addColumn<bool>("broken");    // over lines, in a table too narrow for it
    QTest::addColumn<QString>("problem");  // what the check says, empty when it passes
    const QString room = QStringLiteral("办公室A");
    QTest::newRow("room broken") << room << "normal" << room << true << "laid out on lines";
    QTest::newRow("room kept") << room << "nowrap" << room << false << "";
    QTest::newRow("room not shown") << "室内机" << "nowrap" << room << false << "is in no table";
    QTest::newRow("figure broken") << "930x1690x765" << "normal" << "" << true << "laid out on lines";
    QTest::newRow("figure kept") << "930x1690x765" << "nowrap" << "" << false << "";
    QTest::newRow("remark wrapped") << "The piping of this system has not been calculated yet." << "normal" << ""
                                    << true << "";
}

// A text view's table cells are reported with the lines they take; the one-line check fails for a
// figure or a named text on more than one, or a named text not shown, and the layout check leaves
// wrapped texts alone.
void GeometryReportTest::brokenReportTextFailsTheOneLineCheck()
{
    QFETCH(QString, text);
    QFETCH(QString, wrap);
    QFETCH(QString, named);
    QFETCH(bool, broken);
    QFETCH(QString, problem);
    QWidget window;
    ShowReportTable(window, text, wrap);
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("geometry.txt"));
    QVERIFY(CGeometryReport(window, path).Write());
    const QList<QStringList> cells = ReportedRows(path, QStringLiteral("textcell"));
    QCOMPARE(cells.size(), 1);
    QCOMPARE(cells[0][1], QStringLiteral("report"));
    // its lines parted
    QCOMPARE(QString(cells[0][2]).remove(QChar::LineSeparator), text);
    QCOMPARE(cells[0][2].contains(QChar::LineSeparator), broken);
    // Laid out narrower and taller than on one line when broken.
    QVERIFY(cells[0][8].toInt() > 0);
    QCOMPARE(cells[0][5].toInt() < cells[0][7].toInt(), broken);
    QCOMPARE(cells[0][6].toInt() > cells[0][8].toInt(), broken);

    QString said;
    const QStringList names = named.isEmpty() ? QStringList() : QStringList{named};
    int exitCode = RunCheck(path, said, QStringList{QStringLiteral("one-line")} + names);
    if (exitCode == -1)
        QSKIP("python3 is missing");
    QVERIFY2(exitCode == (problem.isEmpty() ? 0 : 1), qPrintable(said));
    if (!problem.isEmpty())
        QVERIFY2(said.contains(problem), qPrintable(said));
    exitCode = RunCheck(path, said);
    QVERIFY2(exitCode == 0, qPrintable(said));
}

void GeometryReportTest::titleBrokenInsideAWordFailsTheWholeWordsCheck_data()
{
    QTest::addColumn<QString>("text");     // the table's cell, pressed to its narrowest
    QTest::addColumn<QString>("title");    // the title the check is given
    QTest::addColumn<QString>("problem");  // what the check says, empty when it passes
    const QChar joiner(0x2060);
    const QString chinese = QStringLiteral("静压 Pa");
    QTest::newRow("Chinese word broken") << chinese << chinese << QStringLiteral("laid out as 静 / 压 / Pa");
    QTest::newRow("Chinese word whole") << QStringLiteral("静%1压 Pa").arg(joiner) << chinese << "";
    QTest::newRow("unit sign broken") << "Load kcal/h" << "Load kcal/h" << "laid out as Load / kcal/ / h";
    QTest::newRow("words on a line each") << "Static Pressure Pa" << "Static Pressure Pa" << "";
    QTest::newRow("title not shown") << QStringLiteral("风量 m^3/h") << chinese << QStringLiteral("is in no table");
}

// A report's title is reported line by line; the whole-words check fails for a title broken between
// two characters of one word, or one not shown, and passes one broken at its blanks only.
void GeometryReportTest::titleBrokenInsideAWordFailsTheWholeWordsCheck()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, problem);
    QWidget window;
    // pressed to its narrowest, broken at blanks and where the script allows, as the result page is
    ShowReportTable(window, text, QStringLiteral("normal"), 1, QTextOption::WordWrap);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("geometry.txt"));
    QVERIFY(CGeometryReport(window, path).Write());
    QString said;
    const int exitCode = RunCheck(path, said, {QStringLiteral("whole-words"), title});
    if (exitCode == -1)
        QSKIP("python3 is missing");
    QVERIFY2(exitCode == (problem.isEmpty() ? 0 : 1), qPrintable(said));
    if (!problem.isEmpty())
        QVERIFY2(said.contains(problem), qPrintable(said));
}

void GeometryReportTest::narrowDropDownFailsTheCheck_data()
{
    QTest::addColumn<int>("beyondText");  // how much wider than its text the drop-down is
    QTest::addColumn<bool>("fits");
    QTest::newRow("as wide as its text") << 0 << false;
    QTest::newRow("the arrow's room short") << 12 << false;
    QTest::newRow("room for the arrow") << 60 << true;
}

void GeometryReportTest::narrowDropDownFailsTheCheck()
{
    // A drop-down shows its text beside its arrow: a box as wide as the text puts the text's end
    // under the arrow.
    QFETCH(int, beyondText);
    QFETCH(bool, fits);
    QWidget window;
    window.resize(640, 300);
    auto* series = new QComboBox(&window);
    series->setObjectName(QStringLiteral("series"));
    const QString text = QStringLiteral("Jednostka zewnętrzna VX, pompa ciepła");
    series->addItem(text);
    series->setGeometry(10, 10, series->fontMetrics().horizontalAdvance(text) + beyondText,
                        series->sizeHint().height());
    auto* next = new QPushButton(QStringLiteral("NEXT"), &window);
    next->setObjectName(QStringLiteral("1024"));
    next->setGeometry(500, 250, 100, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("geometry.txt"));
    QVERIFY(CGeometryReport(window, path).Write());
    const QList<QStringList> combos = ReportedRows(path, QStringLiteral("combo"));
    QCOMPARE(combos.size(), 1);
    QCOMPARE(combos[0][2], text);
    QString said;
    const int exitCode = RunCheck(path, said);
    if (exitCode == -1)
        QSKIP("python3 is missing");
    QVERIFY2(exitCode == (fits ? 0 : 1), qPrintable(said));
    QCOMPARE(said.contains(QStringLiteral("series")), !fits);
}

void GeometryReportTest::nextAskedForOnlyWithAStep_data()
{
    QTest::addColumn<QString>("page");  // the name of the page shown
    QTest::addColumn<bool>("next");     // NEXT is shown
    QTest::addColumn<bool>("fits");
    QTest::newRow("start page") << "start" << false << true;
    QTest::newRow("step without NEXT") << "Controller Selection" << false << false;
    QTest::newRow("step with NEXT") << "Controller Selection" << true << true;
}

void GeometryReportTest::nextAskedForOnlyWithAStep()
{
    // The start page covers the steps and has no NEXT; a step's page always has one.
    QFETCH(QString, page);
    QFETCH(bool, next);
    QFETCH(bool, fits);
    QWidget window;
    window.resize(640, 300);
    auto* shown = new CStepPage(&window);
    shown->setObjectName(page);
    shown->setGeometry(0, 0, 640, 240);
    shown->show();
    auto* help = new QPushButton(QStringLiteral("HELP"), &window);
    help->setGeometry(340, 250, 100, 40);
    if (next) {
        auto* button = new QPushButton(QStringLiteral("NEXT"), &window);
        button->setObjectName(QStringLiteral("1024"));
        button->setGeometry(500, 250, 100, 30);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("geometry.txt"));
    QVERIFY(CGeometryReport(window, path).Write());
    QString said;
    const int exitCode = RunCheck(path, said);
    if (exitCode == -1)
        QSKIP("python3 is missing");
    QVERIFY2(exitCode == (fits ? 0 : 1), qPrintable(said));
    QCOMPARE(said.contains(QStringLiteral("NEXT is not shown")), !fits);
}

void GeometryReportTest::wrappedTreeRowWithoutRoomFailsTheCheck_data()
{
    QTest::addColumn<int>("first");   // the first column's width when the tree is shown
    QTest::addColumn<int>("then");    // and after
    QTest::addColumn<bool>("fits");
    QTest::newRow("on one line") << 400 << 400 << true;
    // The rows grow as the column narrows.
    QTest::newRow("on lines") << 400 << 200 << true;
    QTest::newRow("narrower than its longest word") << 400 << 90 << false;
}

// A tree whose first-column texts wrap reports each row: the room its longest word needs and the
// height its lines need in its cell.
void GeometryReportTest::wrappedTreeRowWithoutRoomFailsTheCheck()
{
    QFETCH(int, first);
    QFETCH(int, then);
    QFETCH(bool, fits);
    QWidget window;
    window.resize(640, 300);
    auto* tree = new QTreeWidget(&window);
    tree->setObjectName(QStringLiteral("labels"));
    tree->setColumnCount(2);
    new CWrappingItemDelegate(*tree);
    const QString text = QStringLiteral("Infiltrationsluftmenge beim Öffnen der Außentür");
    auto* heading = new QTreeWidgetItem(tree, {QStringLiteral("Luft")});
    new QTreeWidgetItem(heading, {text, QStringLiteral("3.0")});
    tree->expandAll();
    tree->setColumnWidth(0, first);
    tree->setGeometry(10, 10, 600, 200);
    auto* next = new QPushButton(QStringLiteral("NEXT"), &window);
    next->setObjectName(QStringLiteral("1024"));
    next->setGeometry(500, 250, 100, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    tree->setColumnWidth(0, then);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("geometry.txt"));
    QVERIFY(CGeometryReport(window, path).Write());
    const QList<QStringList> rows = ReportedRows(path, QStringLiteral("row"));
    QCOMPARE(rows.size(), 2);
    const QStringList& row = rows[1];
    QCOMPARE(row[1], QStringLiteral("labels"));
    QCOMPARE(row[2], text);
    // One line needs the whole text; a narrower cell more lines than one.
    const int lineHeight = tree->fontMetrics().height();
    QCOMPARE(row[8].toInt() > lineHeight, then < first);
    QVERIFY2(row[6].toInt() >= row[8].toInt(), qPrintable(row.join(' ')));

    QString said;
    const int exitCode = RunCheck(path, said);
    if (exitCode == -1)
        QSKIP("python3 is missing");
    QVERIFY2(exitCode == (fits ? 0 : 1), qPrintable(said));
    QCOMPARE(said.contains(QStringLiteral("row '") + text), !fits);
}

void GeometryReportTest::dialogOfTheWindowIsReported()
{
    QWidget window;
    window.setGeometry(40, 30, 640, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("geometry.txt"));
    CGeometryReport report(window, path);

    // Shown after the window settled: only the dialog's own showing can write the report.
    QDialog dialog(&window);
    auto* apply = new QPushButton(QStringLiteral("Apply"), &dialog);
    apply->setGeometry(20, 10, 100, 30);
    dialog.setGeometry(300, 200, 200, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint expected = window.mapFromGlobal(apply->mapToGlobal(QPoint()));
    QStringList found;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QFile file(path);
            found.clear();
            if (file.open(QIODevice::ReadOnly | QIODevice::Text))
                for (const QString& row : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
                    if (row.startsWith(QLatin1String("button\t\tApply\t")))
                        found = row.split(QLatin1Char('\t'));
            return !found.isEmpty();
        }(),
        5000);
    QCOMPARE(QPoint(found[3].toInt(), found[4].toInt()), expected);
}

void GeometryReportTest::dialogBeyondItsOwnerIsNotCut()
{
    // A dialog opened by a small part of the window (the piping drawing's menu) lies where the
    // screen has room, not inside that part.
    QWidget window;
    window.setGeometry(40, 30, 640, 300);
    auto* owner = new QWidget(&window);
    owner->setGeometry(10, 10, 100, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QDialog dialog(owner);
    auto* print = new QPushButton(QStringLiteral("Print"), &dialog);
    print->setGeometry(0, 2, 120, 23);
    dialog.setGeometry(300, 150, 300, 120);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("geometry.txt"));
    QVERIFY(CGeometryReport(window, path).Write());
    QList<QStringList> found;
    for (const QStringList& row : ReportedRows(path, QStringLiteral("button")))
        if (row[2] == QLatin1String("Print"))
            found << row;
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0][10], QStringLiteral("0"));
}

void GeometryReportTest::dialogPastTheScreenFailsTheCheck_data()
{
    QTest::addColumn<int>("below");  // the dialog's bottom below the screen's available bottom
    QTest::addColumn<bool>("fits");
    QTest::newRow("whole on the screen") << -10 << true;
    QTest::newRow("its bottom on the screen's edge") << 0 << true;
    QTest::newRow("22 px below the screen") << 22 << false;
}

void GeometryReportTest::dialogPastTheScreenFailsTheCheck()
{
    QFETCH(int, below);
    QFETCH(bool, fits);
    QWidget window;
    window.setGeometry(40, 30, 640, 300);
    auto* next = new QPushButton(QStringLiteral("NEXT"), &window);
    next->setObjectName(QStringLiteral("1024"));
    next->setGeometry(500, 260, 100, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("geometry.txt"));
    CGeometryReport report(window, path);

    // A tool window of the window, as the piping calculation's result window is.
    QDialog dialog(&window, Qt::Tool);
    dialog.setObjectName(QStringLiteral("results"));
    dialog.setWindowTitle(QStringLiteral("CALCULATION RESULT"));
    auto* units = new QPushButton(QStringLiteral("Metric unit"), &dialog);
    units->setGeometry(0, 0, 200, 30);
    const QRect area = window.screen()->availableGeometry();
    dialog.setGeometry(area.left() + 100, area.bottom() + 1 + below - 200, 200, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(report.Write());
    const QList<QStringList> rows = ReportedRows(path, QStringLiteral("dialog"));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0][1], QStringLiteral("results"));
    QCOMPARE(rows[0][2], QStringLiteral("CALCULATION RESULT"));
    QCOMPARE(rows[0][10], fits ? QStringLiteral("0") : QStringLiteral("1"));
    // What it holds at its top is on the screen whatever its bottom.
    const QList<QStringList> buttons = ReportedRows(path, QStringLiteral("button"));
    QVERIFY(std::any_of(buttons.cbegin(), buttons.cend(), [](const QStringList& row) {
        return row[2] == QLatin1String("Metric unit") && row[10] == QLatin1String("0");
    }));
    QString said;
    const int code = RunCheck(path, said);
    if (code == -1)
        QSKIP("no python3");
    QCOMPARE(code, fits ? 0 : 1);
    if (!fits)
        QVERIFY2(said.contains(QStringLiteral("CALCULATION RESULT")), qPrintable(said));
}

void GeometryReportTest::messageOnItsOwnIsReported()
{
    QWidget window;
    window.setGeometry(40, 30, 640, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("geometry.txt"));
    CGeometryReport report(window, path);

    // Messages go up without an owner; only the message's own showing can write the report.
    QMessageBox message(QMessageBox::Information, QStringLiteral("Lumra"), QStringLiteral("Total pipe length:191.88m"));
    message.show();
    QVERIFY(QTest::qWaitForWindowExposed(&message));
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const QStringList& row : ReportedRows(path, QStringLiteral("label")))
                if (row[2] == QLatin1String("Total pipe length:191.88m"))
                    return true;
            return false;
        }(),
        5000);
    message.close();
    QVERIFY(report.Write());
    QCOMPARE(ReportedRows(path, QStringLiteral("label")), QList<QStringList>());
}

void GeometryReportTest::windowOffTheScreenFailsTheOnScreenCheck_data()
{
    QTest::addColumn<QPoint>("overhang");  // of the dialog's frame past the work area's right and bottom edges
    QTest::addColumn<QString>("asked");    // the window the check asks for
    QTest::addColumn<QString>("problem");  // what the check says, empty when it passes
    const QString title = QStringLiteral("Capacity Table");
    QTest::newRow("in the bottom right corner") << QPoint(-20, -20) << title << "";
    QTest::newRow("past the right edge") << QPoint(60, -20) << title << "reaches off the screen";
    QTest::newRow("past the bottom") << QPoint(-20, 45) << title << "reaches off the screen";
    QTest::newRow("another window asked for") << QPoint(-20, -20) << "CALCULATION RESULT"
                                              << "no window 'CALCULATION RESULT' is shown";
}

void GeometryReportTest::windowOffTheScreenFailsTheOnScreenCheck()
{
    QFETCH(QPoint, overhang);
    QFETCH(QString, asked);
    QFETCH(QString, problem);
    QWidget window;
    window.setGeometry(40, 30, 640, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QDialog dialog(&window);
    dialog.setObjectName(QStringLiteral("Capacity Table"));
    dialog.setWindowTitle(QStringLiteral("Capacity Table"));
    dialog.resize(300, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect area = window.screen()->availableGeometry();
    const QSize frame = dialog.frameGeometry().size();
    const QPoint corner(area.x() + area.width() - frame.width() + overhang.x(),
                        area.y() + area.height() - frame.height() + overhang.y());
    dialog.move(corner);
    QTRY_COMPARE(dialog.frameGeometry().topLeft(), corner);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("geometry.txt"));
    QVERIFY(CGeometryReport(window, path).Write());
    const QList<QStringList> dialogs = ReportedRows(path, QStringLiteral("dialog"));
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs[0][1], QStringLiteral("Capacity Table"));
    QCOMPARE(QPoint(dialogs[0][3].toInt(), dialogs[0][4].toInt()), window.mapFromGlobal(dialog.mapToGlobal(QPoint())));

    QString said;
    const int exitCode = RunCheck(path, said, {QStringLiteral("on-screen"), asked});
    if (exitCode == -1)
        QSKIP("python3 is missing");
    QVERIFY2(exitCode == (problem.isEmpty() ? 0 : 1), qPrintable(said));
    if (!problem.isEmpty())
        QVERIFY2(said.contains(problem), qPrintable(said));
}

QTEST_MAIN(GeometryReportTest)
#include "tst_GeometryReport.moc"
