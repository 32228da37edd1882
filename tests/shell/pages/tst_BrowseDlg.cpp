// The catalogue browser on a small catalogue: the transposed grid with its merged headers,
// browse mode that changes nothing, edits and the context menu's commands in modification
// mode, the tree of the delivered catalogue, the access code dialog, and the START menu's way
// in: the code, edits in the user's own copy, and back to the shipped catalogue.
#include "support/CatalogueFixture.h"
#include "support/InstalledSettings.h"
#include "support/JunkNumbers.h"
#include "support/ReadOnlyFolder.h"
#include "support/ScriptedMessageSink.h"
#include "support/window/CatalogueHome.h"
#include "support/window/GridDriver.h"
#include "support/window/WhenOpened.h"
#include "foundation/AppFolder.h"
#include "foundation/DatabaseConnectionString.h"
#include "foundation/HexlonCore.h"
#include "foundation/UserCatalogue.h"
#include "platform/AdoRecordSet.h"
#include "shell/pages/BrowseDlg.h"
#include "shell/pages/PasswordDlg.h"
#include "shell/widgets/GridCtrl.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QTest>

namespace {
// The plus signs split a column name into three header levels: Capacity+Cooling+kW fills three
// header cells, while the repeated Model becomes one merged cell. ID and _BMP get no row in the
// grid, but they still count in the positions that Column() reads, so the name is 1 and the
// capacity is 3.
const QStringList kColumns{"ID", "Model+Model+Model", "_BMP", "Capacity+Cooling+kW"};

void AddTwoModels(CatalogueFixture& fixture)
{
    fixture.AddTable("T", kColumns, {{1, "A1", "a.bmp", 2.5}, {2, "A2", "b.bmp", 3.6}});
}

// Used in place of Share() by tests that must be able to write. A failure ends the whole run,
// because a failed QVERIFY in a helper would return from the helper alone and let the test go on
// with a closed catalogue.
void OpenForWriting(CatalogueFixture& fixture)
{
    if (!fixture.Connection()->Open(BuildDatabaseConnectionString("Product.db"), CAdoConnection::Writable))
        qFatal("fixture catalogue did not open for writing");
}

void WriteAccessCode(const QString& code)
{
    // The temporary settings object is destroyed at the end of the statement, which writes the
    // value to the file before a dialog looks it up.
    QSettings(GetAppFolder() + "/lumra.conf", QSettings::IniFormat).setValue("Catalogue/AccessCode", code);
}

// Reads through a record set and not through the grid, so the tests compare what is stored with
// what is shown. Values come back as text, which is why capacities are compared with strings such
// as "2.5".
QStringList Column(CAdoConnection* connection, int position)
{
    CAdoRecordSet set(connection);
    set.OpenTable("T");
    QStringList values;
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
        QString value;
        set.GetFieldValue(position, value);
        values.append(value);
    }
    return values;
}

QStringList Column(CatalogueFixture& fixture, int position)
{
    return Column(fixture.Connection(), position);
}

// The values of column position of table T in a catalogue file, read apart from the program.
QStringList ColumnInFile(const QString& file, int position)
{
    CAdoConnection connection;
    // A file that cannot be opened gives an empty list, which fails the caller's comparison with
    // the expected values.
    if (!connection.Open("Data Source=" + file))
        return {};
    return Column(&connection, position);
}

// Answers the access code dialog that opens next: types the text and presses OK, or cancels;
// then runs the next action on the window that opens after it.
void AnswerAccessCode(const std::optional<QString>& typed,
                      const std::function<void(QWidget*)>& next = {})
{
    // The arguments are captured by value because the handler runs after this function has
    // returned.
    WhenOpened([typed, next](QWidget* opened) {
        auto* dialog = qobject_cast<CPasswordDlg*>(opened);
        if (!dialog)
            qFatal("the access code dialog did not open");
        // The follow-up is registered before either way out of the dialog, so it is in place when
        // the caller opens its next window.
        if (next)
            WhenOpened(next);
        // No value means Cancel, which is different from typing an empty code and pressing OK.
        if (!typed) {
            dialog->reject();
            return;
        }
        dialog->CodeEdit()->setText(*typed);
        dialog->accept();
    });
}
} // namespace

// Each test fills its fixture and opens the catalogue before it builds a browser. In the grid,
// columns 0 to 2 are headers and the models start at column 3, so in the two-model table cell (1,
// 4) is the capacity of A2.
class TestBrowseDlg : public QObject {
    Q_OBJECT
private slots:
    // Qt's test mode moves the standard locations to folders of their own. It is switched on once,
    // before the first test asks for a path.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Runs after every test and every data row, failed ones included, so an edited copy from one
    // test is not picked up by the next. Having no file to remove is fine.
    void cleanup() { QFile::remove(UserCatalogueFile()); }

    void twoModelsShowTwoRowsAndFiveColumns()
    {
        CatalogueFixture fixture;
        AddTwoModels(fixture);
        fixture.Share();
        CBrowseDlg browser(CBrowseDlg::Browse);
        // Building the browser is enough to make it the open one; it has not been shown yet.
        QCOMPARE(GetOpenBrowser(), &browser);
        QVERIFY(browser.ShowTable("T"));
        CGridCtrl& grid = *browser.Grid();
        // The table is turned on its side: two rows for Model and Capacity, and three header
        // columns plus two models make five columns.
        QCOMPARE(grid.GetRowCount(), 2);
        QCOMPARE(grid.GetColumnCount(), 5);
        // The arguments are row and column, while the rectangle is x, y, width, height. The three
        // equal Model cells are one range 3 wide, and Capacity in the next row stays a single
        // cell.
        QCOMPARE(grid.GetMergedRange(0, 1), QRect(0, 0, 3, 1));
        QCOMPARE(grid.GetMergedRange(1, 0), QRect(0, 1, 1, 1));
        QCOMPARE(grid.GetItemText(0, 0), QString("Model"));
        QCOMPARE(QStringList({grid.GetItemText(1, 0), grid.GetItemText(1, 1), grid.GetItemText(1, 2)}),
                 QStringList({"Capacity", "Cooling", "kW"}));
        QCOMPARE(grid.GetItemText(0, 4), QString("A2"));
        QCOMPARE(grid.GetItemText(1, 3), QString("2.5"));
        QCOMPARE(grid.GetRowHeight(1), 30);
    }

    // Catalogue texts in the copy notice and the access code prompt are shown as written, never
    // read as markup.
    void catalogueTextsAreNeverMarkup()
    {
        CatalogueFixture fixture;
        AddTwoModels(fixture);
        fixture.Share();
        CBrowseDlg browser(CBrowseDlg::Browse);
        CPasswordDlg password;
        // A QLabel guesses the format of its text by default, so every label with text must be set
        // to plain text explicitly. The search also goes down into nested widgets.
        for (const QWidget* dialog : std::initializer_list<const QWidget*>{&browser, &password})
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                QVERIFY2(label->text().isEmpty() || label->textFormat() == Qt::PlainText, qPrintable(label->text()));
    }

    void textsShownWhole()
    {
        CatalogueFixture fixture;
        const QString supply = "380-415V/3N~/50Hz";
        fixture.AddTable("T", {"ID", "Model", "PowerSupply+MaxIndoorUnitNo+V_ph_Hz"}, {{1, "A1", supply}});
        fixture.Share();
        CBrowseDlg browser(CBrowseDlg::Browse);
        QVERIFY(browser.ShowTable("T"));
        CGridCtrl& grid = *browser.Grid();
        const QFontMetrics metrics(grid.font());
        // The header columns fit their words on one line, the value shows whole.
        QVERIFY(grid.GetColumnWidth(0) > metrics.horizontalAdvance("PowerSupply"));
        QVERIFY(grid.GetColumnWidth(1) > metrics.horizontalAdvance("MaxIndoorUnitNo"));
        // Column 3 is the first model, right after the three header columns.
        QVERIFY(grid.GetColumnWidth(3) > metrics.horizontalAdvance(supply));
    }

    void closedConnectionIsOpenedAgain()
    {
        CatalogueFixture fixture;
        AddTwoModels(fixture);
        // The connection is closed after it has been shared, so the browser's constructor has to
        // open it again. That is checked before ShowTable gets a chance to.
        fixture.Share().m_Connection.Close();
        CBrowseDlg browser(CBrowseDlg::Browse);
        QVERIFY(fixture.Connection()->IsOpen());
        QVERIFY(browser.ShowTable("T"));
    }

    void browseModeChangesNothing()
    {
        CatalogueFixture fixture;
        AddTwoModels(fixture);
        // The catalogue is writable on purpose: with a read-only one, unchanged rows would say
        // nothing about the browse mode.
        OpenForWriting(fixture);
        ScriptedMessageSink sink;
        CBrowseDlg browser(CBrowseDlg::Browse);
        browser.show();
        QVERIFY(browser.ShowTable("T"));
        QVERIFY(!OpenGridEditor(*browser.Grid(), 1, 3));
        // A menu would block here until the timer closes it.
        bool menuOpened = false;
        // The timer is queued before the right click. A menu with its own event loop would let it
        // fire there and be closed; without a menu it fires in processEvents below and finds no
        // popup. It must fire before the test ends, as it writes to a local variable.
        QTimer::singleShot(0, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                menuOpened = true;
                popup->close();
            }
        });
        browser.OnGridRightClick(0, 3);
        QCoreApplication::processEvents();
        QVERIFY(!menuOpened);
        // The commands are called directly, without the menu, so they have to refuse by themselves
        // even though a model column has just been clicked.
        browser.OnAddModel();
        browser.OnDeleteModel();
        QCOMPARE(Column(fixture, 1), QStringList({"A1", "A2"}));
        QCOMPARE(Column(fixture, 3), QStringList({"2.5", "3.6"}));
        QVERIFY(sink.messages.isEmpty());
    }

    void editReachesRowAndColumn()
    {
        CatalogueFixture fixture;
        AddTwoModels(fixture);
        OpenForWriting(fixture);
        CBrowseDlg browser(CBrowseDlg::Modification);
        browser.show();
        QVERIFY(browser.ShowTable("T"));
        QVERIFY(TypeIntoGridCell(*browser.Grid(), 1, 4, "8.8"));
        // The second capacity alone may change. The names and pictures are read back as well, so a
        // write to a wrong column would show.
        QCOMPARE(Column(fixture, 3), QStringList({"2.5", "8.8"}));
        QCOMPARE(Column(fixture, 1), QStringList({"A1", "A2"}));
        QCOMPARE(Column(fixture, 2), QStringList({"a.bmp", "b.bmp"}));
    }

    void numericColumnTakesOnlyNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");  // empty: refused
        // An accepted number is expected back trimmed and with a decimal point: " 2,5 " would be
        // stored as "2.5". A row without a value expects the text to be refused.
        for (const JunkNumber& junk : JunkNumbers())
            QTest::newRow(junk.name) << junk.typed << (junk.value ? junk.typed.trimmed().replace(',', '.') : QString());
    }

    void numericColumnTakesOnlyNumbers()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        CatalogueFixture fixture;
        AddTwoModels(fixture);
        OpenForWriting(fixture);
        ScriptedMessageSink sink;
        CBrowseDlg browser(CBrowseDlg::Modification);
        browser.show();
        QVERIFY(browser.ShowTable("T"));
        QVERIFY(TypeIntoGridCell(*browser.Grid(), 1, 4, typed));
        // An emptied cell ends no edit.
        if (typed.isEmpty())
            return;
        // A refusal gives exactly one message and leaves 3.6 both in the table and in the cell. An
        // accepted number gives no message and appears in both.
        QCOMPARE(sink.messages, stored.isEmpty() ? QStringList{"Please enter a number."} : QStringList{});
        QCOMPARE(Column(fixture, 3), QStringList({"2.5", stored.isEmpty() ? "3.6" : stored}));
        QCOMPARE(browser.Grid()->GetItemText(1, 4), stored.isEmpty() ? "3.6" : stored);
        // A column of names takes any text.
        QVERIFY(TypeIntoGridCell(*browser.Grid(), 0, 4, typed));
        // The name is stored exactly as typed, with its spaces and commas, unlike the number
        // above.
        QCOMPARE(Column(fixture, 1), QStringList({"A1", typed}));
    }

    void failedWriteSaysSoAndShowsWhatIsStored()
    {
        CatalogueFixture fixture;
        AddTwoModels(fixture);
        fixture.Share();  // read-only: the write fails
        ScriptedMessageSink sink;
        CBrowseDlg browser(CBrowseDlg::Modification);
        browser.show();
        QVERIFY(browser.ShowTable("T"));
        // Typing itself succeeds; it is the write behind it that fails. The cell must then drop
        // 8.8 and show the stored 3.6 again.
        QVERIFY(TypeIntoGridCell(*browser.Grid(), 1, 4, "8.8"));
        QCOMPARE(sink.messages, QStringList({"Database error"}));
        QCOMPARE(browser.Grid()->GetItemText(1, 4), QString("3.6"));
        QCOMPARE(Column(fixture, 3), QStringList({"2.5", "3.6"}));
    }

    void contextMenuAddsAndDeletes()
    {
        CatalogueFixture fixture;
        // Two models share the name B, so the tests read the capacities to tell the rows apart.
        fixture.AddTable("T", kColumns, {{1, "A", "", 1}, {2, "B", "", 2}, {3, "B", "", 3}});
        OpenForWriting(fixture);
        CBrowseDlg browser(CBrowseDlg::Modification);
        browser.show();
        QVERIFY(browser.ShowTable("T"));
        QStringList entries;
        // The handler is set before the right click, because the open menu holds up that call
        // until something closes it.
        WhenOpened([&](QWidget* opened) {
            for (QAction* action : qobject_cast<QMenu*>(opened)->actions())
                entries << action->text();
            opened->close();
        });
        browser.OnGridRightClick(0, 5);
        QCOMPARE(entries, QStringList({"Add", "Delete"}));
        browser.OnDeleteModel();
        QCOMPARE(Column(fixture, 3), QStringList({"1", "3"}));
        // Three header columns and the two models that are left.
        QCOMPARE(browser.Grid()->GetColumnCount(), 5);
        browser.OnAddModel();
        QCOMPARE(Column(fixture, 1), QStringList({"A", "B", "Model3"}));
        // The new model is the last row of the table and so the last column of the grid: three
        // headers and two models come before index 5.
        QCOMPARE(browser.Grid()->GetItemText(0, 5), QString("Model3"));
        // A header column is not a model.
        WhenOpened([](QWidget* opened) { opened->close(); });
        browser.OnGridRightClick(0, 1);
        // The earlier click on a model must not linger as the target of the deletion once a header
        // column has been clicked.
        browser.OnDeleteModel();
        QCOMPARE(Column(fixture, 1), QStringList({"A", "B", "Model3"}));
    }

    void treeOfTheDeliveredCatalogue()
    {
        CatalogueHome home;
        // The index is loaded before the browser is built, because the tree is read straight after
        // construction.
        GetHexlonCore()->LoadProductIndex();
        CBrowseDlg browser(CBrowseDlg::Browse);
        QTreeWidget& tree = *browser.Tree();
        QVERIFY(tree.topLevelItemCount() >= 1);
        QCOMPARE(tree.topLevelItem(0)->text(0), QString("VRF"));
        QTreeWidgetItem* series = tree.topLevelItem(0)->child(0);
        QVERIFY(series);
        QCOMPARE(series->child(0)->text(0), QString("Outdoor Units"));
        QCOMPARE(series->child(1)->text(0), QString("Indoor Units"));
        QTreeWidgetItem* leaf = series->child(0)->child(0);
        QVERIFY(leaf);
        // Selecting the leaf is all it takes to show its table, with no call to ShowTable. More
        // than three columns means at least one model beside the headers.
        tree.setCurrentItem(leaf);
        QVERIFY(!browser.TableName().isEmpty());
        QVERIFY(browser.Grid()->GetColumnCount() > 3);
        QVERIFY(browser.CopyNotice()->isHidden());
    }

    void accessCode_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        // With an empty installed code the rows "right" and "empty" would type the same text and
        // expect opposite results.
        QVERIFY(!InstalledAccessCode().isEmpty());
        QTest::newRow("right") << InstalledAccessCode() << true;
        // Upper and lower case count. The row relies on the code having a lower-case letter, as
        // otherwise toUpper would give the right code again.
        QTest::newRow("other case") << InstalledAccessCode().toUpper() << false;
        QTest::newRow("empty") << "" << false;
    }

    void accessCode()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        CatalogueFixture fixture;
        WriteAccessCode(InstalledAccessCode());
        ScriptedMessageSink sink;
        CPasswordDlg dialog;
        QCOMPARE(dialog.CodeEdit()->echoMode(), QLineEdit::Password);
        dialog.show();
        dialog.CodeEdit()->setText(typed);
        dialog.accept();
        // A wrong code does not end the dialog: it stays visible for another try, and the message
        // must not give the code away.
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        QCOMPARE(dialog.isVisible(), !accepted);
        QCOMPARE(sink.messages, accepted ? QStringList() : QStringList({"Password incorrect"}));
        QVERIFY(!sink.messages.join("").contains(InstalledAccessCode()));
    }

    void cancelledCodeOpensNothing()
    {
        CatalogueFixture fixture;
        AddTwoModels(fixture);
        WriteAccessCode("s3cret");
        fixture.Share();
        ScriptedMessageSink sink;
        // The answer is prepared first, since RunModification does not return until the dialog has
        // been dealt with.
        AnswerAccessCode(std::nullopt);
        CBrowseDlg::RunModification(nullptr);
        // Cancelling gives the same message as a wrong code. No user copy comes into use and the
        // connection stays read-only.
        QCOMPARE(sink.messages, QStringList({"Password incorrect"}));
        QVERIFY(!IsUserCatalogueInUse());
        QVERIFY(!fixture.Connection()->IsWritable());
    }

    // From the START menu with the installation's code: the shipped catalogue's folder may not be
    // written, so the edit lands in the user's copy, which a restart reads.
    void modificationFromReadOnlyFolderLandsInUserCopy()
    {
        CatalogueFixture fixture;
        AddTwoModels(fixture);
        WriteAccessCode("s3cret");
        CHexlonCore& core = fixture.Share();
        // Taken before the folder is locked and compared at the end, to show that the edit left
        // the shipped folder as it was.
        const auto delivered = FolderContents(GetAppFolder());
        ReadOnlyFolder readOnly(GetAppFolder());
        // The test proves something only while the folder really refuses writes, so it stops here
        // otherwise.
        QVERIFY(readOnly.IsSet());
        ScriptedMessageSink sink;
        // A failed check inside the handler would leave the handler and not the test, so the
        // results are carried out in these flags and checked once RunModification has returned.
        bool edited = false;
        bool noticeShown = false;
        AnswerAccessCode(QString("s3cret"), [&](QWidget* opened) {
            auto* browser = qobject_cast<CBrowseDlg*>(opened);
            // Any other window, mode or table closes what was opened, so that RunModification can
            // return; edited then stays false and fails the test.
            if (!browser || browser->GetMode() != CBrowseDlg::Modification || !browser->ShowTable("T")) {
                opened->close();
                return;
            }
            noticeShown = !browser->CopyNotice()->isHidden() && !browser->ShippedButton()->isHidden();
            edited = TypeIntoGridCell(*browser->Grid(), 1, 4, "8.8");
            browser->reject();
        });
        CBrowseDlg::RunModification(nullptr);
        QVERIFY(sink.messages.isEmpty());
        QVERIFY(edited);
        QVERIFY(noticeShown);
        // Editing is over: the program reads again, from the copy.
        QVERIFY(core.m_Connection.IsOpen());
        QVERIFY(!core.m_Connection.IsWritable());
        QCOMPARE(ColumnInFile(UserCatalogueFile(), 3), QStringList({"2.5", "8.8"}));
        QCOMPARE(FolderContents(GetAppFolder()), delivered);
        QCOMPARE(ColumnInFile(ShippedCatalogueFile(), 3), QStringList({"2.5", "3.6"}));
        // A restart: the browser shows the edited value.
        core.m_Connection.Close();
        // Connecting without asking for write access must find the user's copy by itself, as after
        // a fresh start.
        QVERIFY(core.ConnectProductDatabase());
        CBrowseDlg browser(CBrowseDlg::Browse);
        QVERIFY(browser.ShowTable("T"));
        QCOMPARE(browser.Grid()->GetItemText(1, 4), QString("8.8"));
    }

    void backToTheShippedCatalogue()
    {
        CatalogueFixture fixture;
        AddTwoModels(fixture);
        CHexlonCore& core = fixture.Share();
        // The copy has to exist before the writable connection is opened, so that the edit goes
        // into it and there is something to go back from.
        QVERIFY(EnsureUserCatalogueCopy());
        QVERIFY(core.ConnectProductDatabase(CAdoConnection::Writable));
        ScriptedMessageSink sink;
        CBrowseDlg browser(CBrowseDlg::Modification);
        browser.show();
        QVERIFY(browser.ShowTable("T"));
        QVERIFY(TypeIntoGridCell(*browser.Grid(), 1, 4, "8.8"));
        QVERIFY(browser.CopyNotice()->isVisible());
        QVERIFY(browser.ShippedButton()->isVisible());

        // Asked first; Cancel keeps the copy and its edit.
        sink.okAnswers.enqueue(false);
        // The click runs its handler at once, so the answer to the question has to be queued
        // beforehand.
        browser.ShippedButton()->click();
        QCOMPARE(sink.questions, QStringList({"Your edited copy of the catalogue will be deleted."}));
        QVERIFY(IsUserCatalogueInUse());
        QCOMPARE(browser.Grid()->GetItemText(1, 4), QString("8.8"));
        QVERIFY(core.m_Connection.IsWritable());

        sink.okAnswers.enqueue(true);
        browser.ShippedButton()->click();
        // After OK everything turns back together: the copy is gone, the cell goes from 8.8 to the
        // shipped 3.6, the browser falls back to browse mode on a read-only connection, and the
        // notice and its button disappear.
        QVERIFY(!IsUserCatalogueInUse());
        QCOMPARE(browser.Grid()->GetItemText(1, 4), QString("3.6"));
        QCOMPARE(browser.GetMode(), CBrowseDlg::Browse);
        QVERIFY(!browser.Grid()->IsEditable());
        QVERIFY(!core.m_Connection.IsWritable());
        QVERIFY(browser.CopyNotice()->isHidden());
        QVERIFY(browser.ShippedButton()->isHidden());
        QVERIFY(sink.messages.isEmpty());
    }
};

QTEST_MAIN(TestBrowseDlg)
#include "tst_BrowseDlg.moc"
