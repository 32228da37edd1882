// The controller page offscreen on the delivered catalogue: grid rows over several systems reach
// the right node, choosing through the picture pop-up and deleting a controller, ticking and
// quantities (keyboard moves change nothing), empty lists hidden, the grids' titles and texts whole
// in every language, the choices through the project file, and a file holding one thousands of
// times.
#include "WiringFixture.h"

#include "controls/ControlPicListDlg.h"
#include "controls/ControlsSubsystem.h"
#include "controls/ElectricSelectionDlg.h"
#include "controls/core/ControlCatalogue.h"
#include "model/storage/KeyedTreeFile.h"
#include "shell/main/GeometryReport.h"
#include "shell/pages/PagesHost.h"
#include "shell/pictures/BitmapFile.h"
#include "shell/pictures/PictureStatic.h"
#include "shell/widgets/GridCtrl.h"
#include "support/window/GridColumns.h"

#include <QFile>
#include <QGroupBox>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

namespace {
// Keeps the button number of each mark made for the Controllers step and drops marks for other
// steps, so a test can compare the list with exactly what its own clicks caused.
struct RecordingHost : CPagesHost {
    QList<int> marks;
    void MarkSubStep(Step step, int button) override
    {
        if (step == Step::Controllers)
            marks << button;
    }
};

// Answers the delete question from a flag, so a right click runs through to its result without
// waiting for a person. With deleteAnswer false the page must leave the node's controller as it
// is.
class ScriptedPage : public CElectricSelectionDlg {
public:
    using CElectricSelectionDlg::CElectricSelectionDlg;
    bool deleteAnswer = true;

protected:
    bool AskDeleteMenu(QPoint) override { return deleteAnswer; }
};

// Sets up two systems with three and two indoor nodes and a shown page over them. The member order
// matters: page is built with a reference to host, so host has to be declared before it and is
// destroyed after it.
struct PageFixture {
    explicit PageFixture(const QString& language = QStringLiteral("English")) : wiring(language), page(host, nullptr)
    {
        // The catalogue is reached through a global function and outlives a fixture, so ticks and
        // quantities left by an earlier test have to go before the page reads them.
        GetControlCatalogue().ResetChoices();
        first = wiring.AddSystem(3, "System0", "A");
        second = wiring.AddSystem(2, "System1", "B");
        page.resize(1000, 700);
        page.show();
        // Called after the systems exist, because this is where the page takes over the current
        // model and catalogue. Tests that change either one directly call it again before looking
        // at the grids.
        page.OnPageShown();
    }
    QPoint CellCentre(CGridCtrl* grid, int row, int column) const { return grid->GetCellRect(row, column).center(); }
    // The click goes to the viewport, since a scroll area gets its mouse input there and the cell
    // rectangle is used in the same coordinates. Events are processed afterwards so that queued
    // reactions are done before the caller checks anything.
    void Click(CGridCtrl* grid, int row, int column, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(grid->viewport(), button, Qt::NoModifier, CellCentre(grid, row, column));
        QCoreApplication::processEvents();
    }

    WiringFixture wiring;
    RecordingHost host;
    ScriptedPage page;
    CUnitSystem* first = nullptr;
    CUnitSystem* second = nullptr;
};
} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// test it is named after. The tests share one catalogue, so those that empty its lists put them
// back themselves.
class ControllerPageTest : public QObject {
    Q_OBJECT
private slots:
    void rowsOverSystemsReachTheRightNode()
    {
        PageFixture f;
        CGridCtrl* grid = f.page.ControllerGrid();
        // One header row plus 3 and 2 nodes makes 6. Rows 1 to 3 belong to the first system, so
        // row 4 is the first node of the second.
        QCOMPARE(grid->GetRowCount(), 6);
        QCOMPARE(grid->GetItemText(4, 1), QString("B"));
        QCOMPARE(grid->GetItemText(4, 2), QString("IU-1"));
        QCOMPARE(grid->GetItemText(4, 4), QString("M0"));
        // The arguments are the controller's index in the list, then the grid row. Row 4 has to be
        // traced past the first system's three nodes to reach node 0 of the second.
        f.page.AssignController(1, 4);
        CInUnitMap* node = WiringFixture::IndoorNodes(*f.second).first();
        QCOMPARE(node->m_szControlModel, QString("LWC-20"));
        QCOMPARE(node->m_nDrawControl, 1);
        QCOMPARE(grid->GetItemText(4, 6), QString("LWC-20"));
        QCOMPARE(grid->GetItemText(4, 7), QString("Touch Wired Controller"));
        QVERIFY(grid->GetItemPicture(4, 5).endsWith("bmp/ctl_lwc20.bmp"));
        // The grid shows the node's choice again next time.
        f.page.OnPageShown();
        QCOMPARE(grid->GetItemText(4, 6), QString("LWC-20"));
        // Rows without a node and controllers outside the list do nothing.
        f.page.AssignController(1, 9);
        // Row 1 does have a node, so here only the index 7 is out of range. The check after it
        // shows that this node still has no model.
        f.page.AssignController(7, 1);
        QCOMPARE(WiringFixture::IndoorNodes(*f.first).first()->m_szControlModel, QString());
    }

    void chooseThroughThePopupAndDelete()
    {
        PageFixture f;
        CGridCtrl* grid = f.page.ControllerGrid();
        // Column 5 holds the controller's picture, and a click there opens the pop-up for that
        // row. The pop-up remembers row 2, which is why the later choice lands on the first
        // system's node at index 1.
        f.Click(grid, 2, 5);
        QCOMPARE(f.host.marks, QList<int>{0});
        CControlPicListDlg* popup = f.page.PictureList();
        QVERIFY(popup && popup->isVisible());
        QCOMPARE(popup->PictureCount(), 4);
        QCOMPARE(popup->m_nTargetRow, 2);
        QVERIFY(popup->GetDescriptionText(2).startsWith("Infrared Remote Controller\n"));
        // The popup stays on the screen.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(screen.contains(popup->geometry()));
        QTest::mouseClick(popup->Picture(2), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(!popup->isVisible());
        CInUnitMap* node = WiringFixture::IndoorNodes(*f.first).at(1);
        QCOMPARE(node->m_szControlModel, QString("LRC-01"));
        // Picture 2 is an infrared remote and gives 0 here, while LWC-20 and the controller at
        // index 0 give 1. The flag is therefore written anew with each choice, as the change back
        // to 1 below confirms.
        QCOMPARE(node->m_nDrawControl, 0);
        QCOMPARE(grid->GetItemText(2, 6), QString("LRC-01"));
        // A click beside the controller column only closes the popup.
        f.Click(grid, 3, 4);
        QVERIFY(!popup->isVisible());

        f.page.AssignController(0, 2);
        QCOMPARE(node->m_nDrawControl, 1);
        f.page.deleteAnswer = false;
        f.Click(grid, 2, 6, Qt::RightButton);
        QCOMPARE(node->m_szControlModel, QString("LWC-10"));
        f.page.deleteAnswer = true;
        f.Click(grid, 2, 6, Qt::RightButton);
        QCOMPARE(node->m_szControlModel, QString());
        // Deleting empties the model name and the row's texts and picture, but the flag keeps the
        // 1 it had from the last choice.
        QCOMPARE(node->m_nDrawControl, 1);
        QCOMPARE(grid->GetItemText(2, 6), QString());
        QCOMPARE(grid->GetItemText(2, 7), QString());
        QCOMPARE(grid->GetItemPicture(2, 5), QString());
    }

    void popupShowsWholePicturesWithTheirNames()
    {
        PageFixture f;
        f.Click(f.page.ControllerGrid(), 2, 5);
        CControlPicListDlg* popup = f.page.PictureList();
        QVERIFY(popup && popup->isVisible());
        QCOMPARE(popup->PictureCount(), 4);
        // Each line draws its picture this far in from its left and top edges, so file pixel (x,
        // y) is looked for at (margin + x, margin + y).
        constexpr int margin = CControlPicListDlg::kMargin;
        for (int i = 0; i < popup->PictureCount(); ++i) {
            CPictureStatic* line = popup->Picture(i);
            QVERIFY(popup->rect().contains(line->geometry()));
            if (i > 0)
                QVERIFY(line->geometry().top() > popup->Picture(i - 1)->geometry().bottom());
            // Both images are brought to the same pixel format, so equal colours compare as equal
            // numbers whatever format the file or the screen grab had.
            const QImage shown = line->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage file = LoadBitmapFile(line->m_szPicturePath).convertToFormat(QImage::Format_RGB32);
            // An image that failed to load has no height, and the pixel loop below would then pass
            // without comparing anything.
            QVERIFY(!file.isNull());
            // Every pixel of the picture, none cut away.
            for (int y = 0; y < file.height(); ++y)
                for (int x = 0; x < file.width(); ++x)
                    QCOMPARE(shown.pixel(margin + x, margin + y), file.pixel(x, y));
            // The model name is written beside it.
            bool written = false;
            // The search starts a margin to the right of the picture, so dark pixels of the
            // picture itself cannot count as text. A grey value below 128 is taken as writing, and
            // the first one found ends both loops.
            for (int y = 0; y < shown.height() && !written; ++y)
                for (int x = margin + file.width() + margin; x < shown.width() && !written; ++x)
                    written = qGray(shown.pixel(x, y)) < 128;
            QVERIFY(written);
        }
    }

    void tickingAndQuantities()
    {
        PageFixture f;
        CGridCtrl* grid = f.page.CentralGrid();
        // A reference to the live list, not a copy, so the checks see what the page writes. Grid
        // row 2 stands for index 1, because row 0 is the header.
        QList<CControlStyle>& rows = GetControlCatalogue().m_CentrAr;
        QCOMPARE(grid->GetRowCount(), int(rows.size()) + 1);
        QCOMPARE(rows.at(1).m_bSelect, 0);
        QVERIFY(!grid->IsCellEditable(2, 3));
        // Keyboard moves over the rows change no choice.
        grid->SetFocusCell(1, 0);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Up);
        QCoreApplication::processEvents();
        for (const CControlStyle& row : rows)
            QCOMPARE(row.m_bSelect, 0);
        f.Click(grid, 2, 0);
        QCOMPARE(rows.at(1).m_bSelect, 1);
        QVERIFY(grid->IsCellEditable(2, 3));
        // Blanks around the number are accepted and the result is 4. Setting the text only fills
        // the cell; the signal on the next line is what tells the page that an edit has ended.
        grid->SetItemText(2, 3, " 4 ");
        emit grid->editEnded(2, 3);
        QCOMPARE(rows.at(1).m_nNum, 4);
        // Not a whole number of at least 0: said so, the old quantity kept.
        for (const char* typed : {"abc", "-1", "2.5", ""}) {
            grid->SetItemText(2, 3, typed);
            emit grid->editEnded(2, 3);
            QCOMPARE(rows.at(1).m_nNum, 4);
            QCOMPARE(grid->GetItemText(2, 3), QString("4"));
        }
        // The four refused entries gave one message each, so neither the ticking nor the accepted
        // quantity added any.
        QCOMPARE(f.wiring.sink.messages.size(), 4);
        // Unticked, the quantity stays and cannot be changed.
        f.Click(grid, 2, 0);
        QCOMPARE(rows.at(1).m_bSelect, 0);
        QCOMPARE(rows.at(1).m_nNum, 4);
        QVERIFY(!grid->IsCellEditable(2, 3));
        QCOMPARE(GetControlCatalogue().m_NetWorkAr.at(0).m_bSelect, 0);
    }

    void tickingWantsAtLeastOne_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("none yet: one") << 0 << 1;
        QTest::newRow("a quantity entered stays") << 3 << 3;
    }
    void tickingWantsAtLeastOne()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        PageFixture f;
        for (CGridCtrl* grid : {f.page.CentralGrid(), f.page.BmsGrid()}) {
            // Each grid works on a list of its own, so the list has to be picked to match the grid
            // being clicked.
            QList<CControlStyle>& rows = grid == f.page.CentralGrid() ? GetControlCatalogue().m_CentrAr
                                                                        : GetControlCatalogue().m_NetWorkAr;
            // Written straight into the catalogue, past the page, so the page is shown again to
            // pick it up. With 0 the tick raises it to 1; with 3 it stays 3.
            rows[0].m_nNum = before;
            f.page.OnPageShown();
            f.Click(grid, 1, 0);
            QCOMPARE(rows.at(0).m_bSelect, 1);
            QCOMPARE(rows.at(0).m_nNum, after);
            QCOMPARE(grid->GetItemText(1, 3), QString::number(after));
            // Unticked, the quantity stays.
            f.Click(grid, 1, 0);
            QCOMPARE(rows.at(0).m_bSelect, 0);
            QCOMPARE(rows.at(0).m_nNum, after);
        }
    }

    void titlesAndTextsWholeInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish",
                                     "Polish", "Chinese", "Portuguese"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void titlesAndTextsWholeInEveryLanguage()
    {
        // The page as a 1024 x 768 window leaves it: titles break between words only, no title
        // or text of a grid is cut, every grid's columns are in sight side by side without a
        // sideways scroll bar (German's one-word titles "Innengerätemodell" and
        // "Regelgerätemodell" included), and the lists show all their rows.
        QFETCH(QString, language);
        PageFixture f(language);
        // Every controller's name is shown, the longest included.
        const QList<CControlStyle>& controllers = GetControlCatalogue().m_ControllerAr;
        // Runs on across both systems instead of restarting for each. With four controllers the
        // five nodes get indexes 0, 1, 2, 3 and 0, so each name is on show at least once. The list
        // must not be empty, as its size is the divisor.
        int next = 0;
        for (CUnitSystem* system : {f.first, f.second})
            for (CInUnitMap* node : WiringFixture::IndoorNodes(*system))
                node->m_szControlModel = controllers.at(next++ % controllers.size()).m_szModel;
        f.page.resize(814, 610);
        f.page.OnPageShown();
        QCoreApplication::processEvents();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("geometry.txt"));
        QVERIFY(CGeometryReport(f.page, path).Write());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        int cells = 0;
        int grids = 0;
        // The report is read as tab-separated lines. Lines with another number of fields, such as
        // an empty one after the last line break, are passed over.
        for (const QString& row : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QStringList parts = row.split(QLatin1Char('\t'));
            if (parts.size() == 12 && parts[0] == QLatin1String("columns")) {
                ++grids;
                QVERIFY2(parts[9] == QLatin1String("0") && parts[7].toInt() <= parts[5].toInt(), qPrintable(row));
            }
            if (parts.size() != 12 || (parts[0] != QLatin1String("header") && parts[0] != QLatin1String("cell")))
                continue;
            ++cells;
            // Fields 5 and 6 must be no smaller than fields 7 and 8. For example, 80 against 75
            // passes, while 70 against 75 fails and prints the whole line.
            QVERIFY2(parts[5].toInt() >= parts[7].toInt() && parts[6].toInt() >= parts[8].toInt(), qPrintable(row));
            QVERIFY2(parts[9] == QLatin1String("0") && parts[10] == QLatin1String("0"), qPrintable(row));
        }
        // Without these two counts a report with no matching lines would pass, since the checks in
        // the loop would never run.
        QVERIFY(cells > 10);
        QCOMPARE(grids, 3);
        for (CGridCtrl* grid : {f.page.ControllerGrid(), f.page.CentralGrid(), f.page.BmsGrid()}) {
            QVERIFY2(!grid->horizontalScrollBar()->isVisible(), qPrintable(grid->objectName()));
            QVERIFY2(ColumnsOutOfSight(*grid).isEmpty(), qPrintable(ColumnsOutOfSight(*grid)));
        }
        // The controller grid is left out here because it has a row for each node and may need to
        // scroll; the other two must show all their rows.
        for (CGridCtrl* grid : {f.page.CentralGrid(), f.page.BmsGrid()})
            QVERIFY2(!grid->verticalScrollBar()->isVisible(), qPrintable(grid->objectName()));
    }

    void emptyListsHidden()
    {
        PageFixture f;
        // isHidden tells whether the box itself was hidden, without depending on its parents being
        // visible.
        QVERIFY(!f.page.BmsBox()->isHidden());
        const QList<CControlStyle> kept = GetControlCatalogue().m_NetWorkAr;
        GetControlCatalogue().m_NetWorkAr.clear();
        f.page.OnPageShown();
        QVERIFY(f.page.BmsBox()->isHidden());
        QVERIFY(!f.page.CentralBox()->isHidden());
        GetControlCatalogue().m_NetWorkAr = kept;
        f.page.OnPageShown();
        QVERIFY(!f.page.BmsBox()->isHidden());
    }

    void catalogueWithoutControllersSaysSo()
    {
        PageFixture f;
        // Nothing has been reported so far, so the message compared at the end can only come from
        // showing the page with empty lists.
        QCOMPARE(f.wiring.sink.messages, QStringList());
        CControlCatalogue& catalogue = GetControlCatalogue();
        QList<CControlStyle>* lists[] = {&catalogue.m_ControllerAr, &catalogue.m_CentrAr, &catalogue.m_NetWorkAr};
        QList<CControlStyle> kept[3];
        // Empties the catalogue's list and keeps its old contents in one step.
        for (int i = 0; i < 3; ++i)
            kept[i] = std::exchange(*lists[i], {});
        f.page.OnPageShown();
        // The lists go back before the comparison, because a failed QCOMPARE leaves the function
        // at once and would hand an empty catalogue to the tests that follow.
        for (int i = 0; i < 3; ++i)
            *lists[i] = kept[i];
        QCOMPARE(f.wiring.sink.messages,
                 QStringList{"The catalogue lists no controllers: its table \"_ControlSystem\" is missing or empty. "
                             "Install Lumra again to restore its catalogue."});
    }

    void choicesThroughTheProjectFile()
    {
        WiringHome home;
        const QString path = home.FilePath("choices.csp");
        CControlCatalogue& catalogue = GetControlCatalogue();
        {
            CProject project;
            // The choices live in the catalogue, not in the project. Registering this part is what
            // makes saving, clearing and loading the project reach them.
            QVERIFY(project.Parts().Add("Control", ControlChoicesPart()));
            catalogue.m_CentrAr[2].m_bSelect = 1;
            catalogue.m_CentrAr[2].m_nNum = 3;
            catalogue.m_NetWorkAr[0].m_bSelect = 1;
            QVERIFY(project.SaveProject(path));
            // A new project starts from the catalogue.
            project.Clear();
            // These checks also give the later ones their meaning: the choices are gone from
            // memory, so what is found after loading came from the file.
            QCOMPARE(catalogue.m_CentrAr.at(2).m_bSelect, 0);
            QCOMPARE(catalogue.m_CentrAr.at(2).m_nNum, 0);
            QCOMPARE(catalogue.m_NetWorkAr.at(0).m_bSelect, 0);
            QVERIFY(project.LoadProject(path));
            QCOMPARE(catalogue.m_CentrAr.at(2).m_bSelect, 1);
            QCOMPARE(catalogue.m_CentrAr.at(2).m_nNum, 3);
            QCOMPARE(catalogue.m_NetWorkAr.at(0).m_bSelect, 1);
        }
        catalogue.ResetChoices();
    }

    // A file holding one chosen row 20,000 times opens with one message that names a few of the
    // copies it left out and counts the rest.
    void copiesOfAChoiceAreCountedNotListed()
    {
        WiringHome home;
        ScriptedMessageSink sink;
        const QString path = home.FilePath("copies.csp");
        CControlCatalogue& catalogue = GetControlCatalogue();
        const QString model = catalogue.m_CentrAr.at(2).m_szModel;
        CProject project;
        QVERIFY(project.Parts().Add("Control", ControlChoicesPart()));
        catalogue.m_CentrAr[2].m_bSelect = 1;
        catalogue.m_CentrAr[2].m_nNum = 3;
        QVERIFY(project.SaveProject(path));
        project.Clear();
        {
            // The saved project is opened again as a plain key tree, so copies can be written that
            // the page itself would not produce.
            CIDPEx file;
            QCOMPARE(file.Load(path), 1);
            CIDPExHandle control = *file.GetNode("Control");
            constexpr int kCopies = 20000;
            // The value of the list's own key is the number of rows, and the rows follow as
            // subkeys named 0 to 19999. The count and the subkeys have to agree.
            control.SetInt("m_CentrAr", kCopies);
            for (int i = 0; i < kCopies; ++i) {
                const QString row = "m_CentrAr\\" + QString::number(i);
                control.SetString(row, QString());
                control.SetString(row + "\\m_szControlName", QString());
                control.SetInt(row + "\\m_bSelect", 1);
                control.SetInt(row + "\\m_nNum", 3);
                control.SetString(row + "\\m_szModel", model);
            }
            QCOMPARE(file.Save(path), 1);
        }
        QVERIFY(project.LoadProject(path));
        // Done before the comparison, so that the loaded choice is cleared even if the message
        // differs.
        catalogue.ResetChoices();
        // Of the 20,000 rows one is taken and 19,999 are left out. Ten of those are named and
        // 19,989 counted, in a single message.
        QCOMPARE(sink.messages, QStringList{"Controller choices the catalogue does not offer, left out: "
                                            + QStringList(10, model).join(", ") + ", \u2026 and 19989 more"});
    }
};

QTEST_MAIN(ControllerPageTest)
#include "tst_ControllerPage.moc"
