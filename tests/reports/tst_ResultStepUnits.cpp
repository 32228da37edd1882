// A change of units on the result step, through the START menu's real unit dialog: every
// calculated system's piping results and pictures are written again in the new units, the wiring
// pictures with their cables' label, and the shown result page with them, so that the page, the
// Word report and the pictures hold no figure in the old units; the pipes' sizes and the systems'
// verdicts stay. And back again. On a disk that fails the pictures, the change tells its files once,
// and no document comes out short of a drawing or in two unit systems.
#include "controls/ControlsSubsystem.h"
#include "controls/ElectricDrawEditor.h"
#include "model/network/NetworkNodes.h"
#include "model/project/Project.h"
#include "model/systems/SystemFocus.h"
#include "model/systems/UnitSystem.h"
#include "piping/core/PipingCalculator.h"
#include "piping/page/PipingSubsystem.h"
#include "platform/ZipPackage.h"
#include "reports/OfficeReports.h"
#include "reports/ReportBrowser.h"
#include "reports/ReportsSubsystem.h"
#include "reports/ResultDlg.h"
#include "reports/core/WriteResultReport.h"
#include "shell/main/HexlonDlg.h"
#include "shell/pages/StartMenu.h"
#include "shell/pages/UnitSetDlg.h"
#include "shell/steps/StepPageOf.h"
#include "support/FailingDisk.h"
#include "support/FailingWrites.h"
#include "support/FixtureProjects.h"
#include "support/ScriptedMessageSink.h"
#include "support/window/CatalogueHome.h"
#include "support/window/MainWindowFixture.h"
#include "support/window/WhenOpened.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace {
// A unit choice of the project: load unit (0 kW, 2 Btu/h, 3 kcal/h) and length unit (0 metric,
// 1 British).
struct Units {
    int load;
    int length;
};

// The signs a text in these units never shows: the other load units' and the other length
// system's lengths and masses, each standing as a unit sign (after a figure, a blank or a
// bracket; "m^3/h", "mm" and "kWh" are other signs).
QRegularExpression ForeignSigns(Units units)
{
    QStringList signs;
    if (units.load != 0)
        signs << QStringLiteral("kW");
    if (units.load != 2)
        signs << QStringLiteral("Btu/h");
    if (units.load != 3)
        signs << QStringLiteral("[Kk]cal/h");
    signs << (units.length != 0 ? QStringLiteral("m|kg") : QStringLiteral("ft|lb"));
    const QString sign = QStringLiteral("(?:^|(?<=[\\s\\d(\\[:/,]))(%1)(?![\\w²³·^]|/s\\b)");
    return QRegularExpression(sign.arg(signs.join(QLatin1Char('|'))));
}

// The signs a text in these units shows somewhere.
QStringList OwnSigns(Units units)
{
    const QString load = units.load == 0 ? QStringLiteral("kW") : units.load == 2 ? QStringLiteral("Btu/h")
                                                                                 : QStringLiteral("kcal/h");
    return {load, units.length != 0 ? QStringLiteral("ft") : QStringLiteral("m")};
}

// The texts of a result page, as shown.
QStringList PageTexts(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    return document.toPlainText().remove(QChar(0x2060)).split(QLatin1Char('\n'));
}

ZipParts WordParts(const QString& path)
{
    ZipParts parts;
    QString error;
    if (!ReadZipPackage(path, &parts, &error))
        return {};
    return parts;
}

// The paragraphs of a Word document, each as shown (its runs joined, without word joiners).
QStringList WordTexts(const QString& path)
{
    const ZipParts parts = WordParts(path);
    const QString xml = QString::fromUtf8(parts.value(QStringLiteral("word/document.xml")));
    static const QRegularExpression paragraph(QStringLiteral("<w:p[ >].*?</w:p>"),
                                              QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression text(QStringLiteral("<w:t(?: [^>]*)?>([^<]*)</w:t>"));
    QStringList texts;
    for (const QRegularExpressionMatch& p : paragraph.globalMatch(xml)) {
        QString shown;
        for (const QRegularExpressionMatch& t : text.globalMatch(p.captured(0)))
            shown += t.captured(1);
        texts << shown.remove(QChar(0x2060));
    }
    return texts;
}

// The drawings a Word document holds.
int WordDrawings(const QString& path)
{
    const ZipParts parts = WordParts(path);
    return int(std::count_if(parts.keyBegin(), parts.keyEnd(),
                             [](const QString& part) { return part.startsWith(QStringLiteral("word/media/")); }));
}

// The labels of a drawing's vector picture.
QStringList PictureLabels(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression label(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    QStringList labels;
    for (const QRegularExpressionMatch& found : label.globalMatch(QString::fromUtf8(file.readAll())))
        labels << found.captured(1).trimmed();
    return labels;
}

// What of the texts does not read in the units: the texts showing a foreign sign, and the own
// signs none of them shows.
QStringList NotIn(Units units, const QStringList& texts)
{
    QStringList faults;
    const QRegularExpression foreign = ForeignSigns(units);
    for (const QString& text : texts)
        if (foreign.match(text).hasMatch())
            faults << text;
    const QString all = texts.join(QLatin1Char('\n'));
    for (const QString& sign : OwnSigns(units))
        if (!QRegularExpression(QStringLiteral("[\\d\\s(]") + QRegularExpression::escape(sign) + QStringLiteral("\\b"),
                                QRegularExpression::CaseInsensitiveOption)
                 .match(all)
                 .hasMatch())
            faults << QStringLiteral("no %1").arg(sign);
    return faults;
}

// The main window with the real piping, wiring and result pages, and a project of systems (two
// unless told) of four cassettes on an LVX-224H, drawn and calculated in the units given, every
// step reached.
struct UnitsWindow : CatalogueHome {
    explicit UnitsWindow(Units units, int systems = 2)
    {
        QDir().mkpath(FilePath(QStringLiteral("style")));
        for (const QString& name : QDir(QStringLiteral(LUMRA_BIN_DIR "/style")).entryList(QDir::Files))
            QFile::copy(QStringLiteral(LUMRA_BIN_DIR "/style/") + name, FilePath(QStringLiteral("style/") + name));
        QDir().mkpath(FilePath(QStringLiteral("templates")));
        const QString word = QStringLiteral("templates/Calculate And Selection Result.dotx");
        QFile::copy(QStringLiteral(LUMRA_BIN_DIR "/") + word, FilePath(word));
        if (!GetHexlonCore()->LoadProductIndex())
            qFatal("the catalogue's product index did not load");
        RegisterPiping(*dlg);
        RegisterControls(*dlg);
        RegisterReports(*dlg);
        dlg->resize(1024, 770);
        dlg->CreateStepPages();
        dlg->SetUpButtons();
        dlg->HideStartPage();
        dlg->ShowButtonGroups(1);
        CProject& project = dlg->Project();
        project.m_nUnitIndex = units.load;
        project.m_nUnit = units.length;
        project.m_bPrintPrice = 0;
        for (int i = 0; i < systems; ++i) {
            CUnitSystem* system = AddVxSystem(project, QStringLiteral("GROUP%1").arg(i + 1));
            ChooseLvx224H(system->m_OutUnit);
            DrawCassetteSystem(project, *system, 4);
            if (CPipingCalculator(system).CalculateSystem(1) != 1)
                qFatal("a system of the fixture did not pass its calculation");
        }
        SetFlags(*dlg, QStringLiteral("LSGOPCER"));
        dlg->show();
    }
    ~UnitsWindow()
    {
        GetSystemFocus().MakeCurrent(nullptr);
        dlg.reset();
    }

    CResultDlg& ResultPage() const
    {
        return static_cast<CStepPageOf<CResultDlg>*>(dlg->Page(Step::Result))->Inner();
    }
    // The pipe sizes of every system, node by node.
    QStringList PipeSizes() const
    {
        QStringList sizes;
        for (const CUnitSystem* system : dlg->Project().m_arSystem)
            for (const CEquipmentMap* node : system->m_arEquipment)
                sizes << node->m_Pipe.m_szGasPipe + QLatin1Char(',') + node->m_Pipe.m_szLiquitPipe;
        return sizes;
    }
    // Through the START menu's "Unit selection", answered with OK.
    void ChooseUnits(Units units)
    {
        WhenOpened([units](QWidget* opened) {
            auto* dialog = qobject_cast<CUnitSetDlg*>(opened);
            QVERIFY(dialog);
            dialog->LoadUnitList()->setCurrentIndex(units.load);
            dialog->LengthUnitList()->setCurrentIndex(units.length);
            dialog->accept();
        });
        dlg->RunMenuCommand(ID_UNIT_SELECTION);
    }
    // The Word report the result page's Word button writes.
    QString WriteWord()
    {
        const int before = int(sink.documents.size());
        ResultPage().OnWord();
        return int(sink.documents.size()) > before ? sink.documents.last().toLocalFile() : QString();
    }

    ScriptedMessageSink sink;
    std::unique_ptr<CHexlonDlg> dlg = std::make_unique<CHexlonDlg>(std::make_unique<CProject>());
};
} // namespace

class ResultStepUnitsTest : public QObject {
    Q_OBJECT
private slots:
    void everyDocumentInTheNewUnits_data();
    void everyDocumentInTheNewUnits();
    void writeFaultsOfTheChangeToldOnce_data();
    void writeFaultsOfTheChangeToldOnce();
    void noDocumentShortOfDrawingsOrInTwoUnitSystems_data();
    void noDocumentShortOfDrawingsOrInTwoUnitSystems();
};

void ResultStepUnitsTest::everyDocumentInTheNewUnits_data()
{
    QTest::addColumn<int>("fromLoad");
    QTest::addColumn<int>("fromLength");
    QTest::addColumn<int>("toLoad");
    QTest::addColumn<int>("toLength");
    QTest::newRow("kcal/h and metres to Btu/h and feet") << 3 << 0 << 2 << 1;
    QTest::newRow("Btu/h and feet to kW and metres") << 2 << 1 << 0 << 0;
    QTest::newRow("kcal/h and metres to kcal/h and feet") << 3 << 0 << 3 << 1;
}

// The units changed there and back: each time the page's file, the Word report written next and
// every system's piping picture read in the units chosen, without stepping away.
void ResultStepUnitsTest::everyDocumentInTheNewUnits()
{
    QFETCH(int, fromLoad);
    QFETCH(int, fromLength);
    QFETCH(int, toLoad);
    QFETCH(int, toLength);
    UnitsWindow w({fromLoad, fromLength});
    QVERIFY(w.dlg->GoToStep(Step::Result));
    QCOMPARE(w.dlg->CurrentStep(), Step::Result);
    const QStringList sizes = w.PipeSizes();
    for (const Units units : {Units{toLoad, toLength}, Units{fromLoad, fromLength}}) {
        w.sink.messages.clear();
        w.ChooseUnits(units);
        QCOMPARE(w.dlg->Project().m_nUnitIndex, units.load);
        QCOMPARE(w.dlg->Project().m_nUnit, units.length);
        QCOMPARE(w.dlg->CurrentStep(), Step::Result);
        QCOMPARE(w.sink.messages, QStringList());
        QCOMPARE(w.PipeSizes(), sizes);
        const QStringList page = PageTexts(GetResultReportPath());
        QVERIFY2(NotIn(units, page).isEmpty(), qPrintable(NotIn(units, page).join(QStringLiteral(" | "))));
        // The page shows the file written now (its unit signs kept whole by word joiners).
        QVERIFY(w.ResultPage().m_pBrowser->toPlainText().remove(QChar(0x2060)).contains(OwnSigns(units).first(),
                                                                                         Qt::CaseInsensitive));
        for (const CUnitSystem* system : w.dlg->Project().m_arSystem) {
            QVERIFY(system->IsCalculated());
            const QStringList lines = system->m_arResultLine.mid(2);
            QVERIFY2(NotIn(units, lines).isEmpty(), qPrintable(lines.join(QStringLiteral(" | "))));
            const QStringList labels = PictureLabels(GetSystemPicturePath(*system));
            QVERIFY2(NotIn(units, labels).isEmpty(), qPrintable(labels.join(QStringLiteral(" | "))));
            const QStringList wiring = PictureLabels(GetWiringPicturePath(*system));
            QVERIFY2(wiring.contains(WiringCableLabel(units.length)), qPrintable(wiring.join(QStringLiteral(" | "))));
            QVERIFY(!wiring.contains(WiringCableLabel(units.length == 0 ? 1 : 0)));
        }
        const QString word = w.WriteWord();
        QVERIFY(!word.isEmpty());
        const QStringList texts = WordTexts(word);
        QVERIFY2(NotIn(units, texts).isEmpty(), qPrintable(NotIn(units, texts).join(QStringLiteral(" | "))));
    }
}

void ResultStepUnitsTest::writeFaultsOfTheChangeToldOnce_data()
{
    QTest::addColumn<bool>("fullDisk");  // else the folder's sync fails after each rename
    QTest::addColumn<QString>("told");   // the first file's message, "%1" for its path
    QTest::addColumn<int>("more");
    // Every system's piping and wiring pictures and the page are written, none made permanent.
    QTest::newRow("folder sync fails")
        << false
        << "The file was written and replaced the one before it, but making the change permanent failed:\n%1\n"
           "The disk reported an error."
        << 6;
    // The piping pictures fail, and the first wiring picture; the step's check then finds the
    // systems without their verdicts, calculates them again, fails the same files, and writes no page.
    QTest::newRow("disk full") << true << "The piping drawing could not be written to %1\nThe disk is full." << 3;
}

// A change of units on the result step of three systems writes their piping and wiring pictures
// and the page again: a disk that fails them is told in one message, the first file with its cause
// and how many more.
void ResultStepUnitsTest::writeFaultsOfTheChangeToldOnce()
{
    QFETCH(bool, fullDisk);
    QFETCH(QString, told);
    QFETCH(int, more);
    UnitsWindow w({2, 1}, 3);
    QVERIFY(w.dlg->GoToStep(Step::Result));
    w.sink.messages.clear();
    {
        FailingWrites failing(fullDisk);
        w.ChooseUnits({0, 0});
    }
    QCOMPARE(w.dlg->CurrentStep(), Step::Result);
    const QString first = QDir::toNativeSeparators(GetSystemPicturePath(*w.dlg->Project().m_arSystem.first()));
    QCOMPARE(w.sink.messages, QStringList{told.arg(first) + QStringLiteral("\nAnd %1 more file(s).").arg(more)});
}

void ResultStepUnitsTest::noDocumentShortOfDrawingsOrInTwoUnitSystems_data()
{
    QTest::addColumn<bool>("wordAtOnce");  // the Word report as soon as the disk is sound again
    QTest::newRow("Word report, then the units back") << true;
    QTest::newRow("the units back at once") << false;
}

// A hotel of three systems in Btu/h and feet on the result step; the units set to kW and metres on
// a full disk, so that no system's pictures are written and each loses its verdict. Nothing is then
// shown in the units left behind. The disk sound again, the Word report holds every drawing of the
// new units and the page shows the report in them; the units set back, the page and the report
// hold no figure in kW or metres.
void ResultStepUnitsTest::noDocumentShortOfDrawingsOrInTwoUnitSystems()
{
    QFETCH(bool, wordAtOnce);
    const Units british{2, 1};
    const Units metric{0, 0};
    UnitsWindow w(british, 3);
    QVERIFY(w.dlg->GoToStep(Step::Result));
    {
        FailingDisk disk(ENOSPC);
        w.ChooseUnits(metric);
    }
    QCOMPARE(w.sink.messages.size(), 1);
    const QString shown = w.ResultPage().m_pBrowser->toPlainText().remove(QChar(0x2060));
    QVERIFY2(!ForeignSigns(metric).match(shown).hasMatch(), qPrintable(shown));
    w.sink.messages.clear();
    const int drawings = 2 * int(w.dlg->Project().m_arSystem.size());
    if (wordAtOnce) {
        const QString word = w.WriteWord();
        QVERIFY(!word.isEmpty());
        // Said to be written, and nothing else.
        QCOMPARE(w.sink.messages, QStringList{"The document was written to:\n" + QDir::toNativeSeparators(word)});
        QCOMPARE(WordDrawings(word), drawings);
        const QStringList texts = WordTexts(word);
        QVERIFY2(NotIn(metric, texts).isEmpty(), qPrintable(NotIn(metric, texts).join(QStringLiteral(" | "))));
        // The page on screen, which said that no report was written, shows the report in the new
        // units as the Word report's check passed.
        const QStringList onScreen =
            w.ResultPage().m_pBrowser->toPlainText().remove(QChar(0x2060)).split(QLatin1Char('\n'));
        QVERIFY2(NotIn(metric, onScreen).isEmpty(), qPrintable(NotIn(metric, onScreen).join(QStringLiteral(" | "))));
        w.sink.messages.clear();
    }
    w.ChooseUnits(british);
    QCOMPARE(w.sink.messages, QStringList());
    for (const CUnitSystem* system : w.dlg->Project().m_arSystem)
        QVERIFY(system->IsCalculated());
    const QStringList page = PageTexts(GetResultReportPath());
    QVERIFY2(NotIn(british, page).isEmpty(), qPrintable(NotIn(british, page).join(QStringLiteral(" | "))));
    QVERIFY(w.ResultPage().m_pBrowser->toPlainText().remove(QChar(0x2060)).contains(QStringLiteral("Btu/h")));
    const QString word = w.WriteWord();
    QVERIFY(!word.isEmpty());
    QCOMPARE(WordDrawings(word), drawings);
    const QStringList texts = WordTexts(word);
    QVERIFY2(NotIn(british, texts).isEmpty(), qPrintable(NotIn(british, texts).join(QStringLiteral(" | "))));
}

QTEST_MAIN(ResultStepUnitsTest)
#include "tst_ResultStepUnits.moc"
