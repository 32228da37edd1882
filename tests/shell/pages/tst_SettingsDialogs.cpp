// The "Save Set", "Unit Set" and language dialogs: what OK stores and what Cancel leaves.
#include "support/window/CatalogueHome.h"
#include "support/ScriptedMessageSink.h"

#include "shell/pages/LanguageSelectionDlg.h"
#include "shell/pages/SaveAutoDlg.h"
#include "shell/pages/UnitSetDlg.h"
#include "shell/widgets/ReportCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

// The tests build each dialog on local variables, work it through its own controls, end it with
// accept() or reject() and then read back what it left. The save and unit dialogs write into the
// variables given to their constructors, and only on OK; the language dialog leaves its choice in
// m_szLanguage instead. CatalogueHome is made before the dialog in each test, since it sets the
// language and the folder that the dialog works with.
class SettingsDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void saveSetOpensWithTheSettings()
    {
        CatalogueHome home;
        // Style 0 is saving by interval and 1 is manual, as saveManualOnOk stores it. The minutes
        // are shown with two decimals, so 1.0 reads "1.00".
        int style = 0;
        double minutes = 1.0;
        int on = 1;
        CSaveAutoDlg dialog(style, minutes, on);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Save Settings"));
        QCOMPARE(dialog.IntervalEdit()->text(), QStringLiteral("1.00"));
        QVERIFY(dialog.AutoRadio()->isChecked());
        QVERIFY(dialog.SwitchBox()->isChecked());
        QVERIFY(dialog.IntervalEdit()->isEnabled());
    }

    void saveSetInterval_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("stored");
        // A number at the front is enough: the letters after 2.5 are dropped.
        QTest::newRow("2.5 with letters") << "2.5min" << true << 2.5;
        QTest::newRow("ten") << "10" << true << 10.0;
        // In the refused rows "stored" is 1.0, the value minutes starts with, so they show that
        // nothing was written.
        QTest::newRow("zero") << "0" << false << 1.0;
        QTest::newRow("negative") << "-3" << false << 1.0;
        QTest::newRow("letters") << "soon" << false << 1.0;
        QTest::newRow("empty") << "" << false << 1.0;
        // Not numbers at all, whatever the C library would make of them.
        QTest::newRow("infinity") << "inf" << false << 1.0;
        QTest::newRow("hexadecimal") << "0x10" << false << 1.0;
        // 1e400 is beyond the range of a double. Reading only the leading 1 would give a valid
        // interval, so the row expects the whole text to be refused.
        QTest::newRow("overflow") << "1e400" << false << 1.0;
    }
    void saveSetInterval()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(double, stored);
        CatalogueHome home;
        ScriptedMessageSink sink;
        int style = 0;
        double minutes = 1.0;
        int on = 0;
        CSaveAutoDlg dialog(style, minutes, on);
        dialog.IntervalEdit()->setText(typed);
        // The switch starts at 0 and is ticked here, so a refused OK that still stored the switch
        // would show up in the comparison of on.
        dialog.SwitchBox()->setChecked(true);
        dialog.accept();
        // A dialog that was never finished has result 0, which equals QDialog::Rejected, so a
        // refused accept() reads as not accepted.
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        QCOMPARE(minutes, stored);
        QCOMPARE(on, accepted ? 1 : 0);
        // Compared before first() is called below, because first() needs a list that is not empty.
        QCOMPARE(sink.messages.size(), accepted ? 0 : 1);
        if (!accepted)
            QCOMPARE(sink.messages.first(), QStringLiteral("The interval must be a number of minutes greater than 0."));
    }

    void saveManualDisablesTheIntervalAndCancelKeepsEverything()
    {
        CatalogueHome home;
        int style = 0;
        double minutes = 5.0;
        int on = 1;
        CSaveAutoDlg dialog(style, minutes, on);
        dialog.ManualRadio()->click();
        QVERIFY(!dialog.IntervalEdit()->isEnabled());
        QVERIFY(!dialog.SwitchBox()->isEnabled());
        // setText() works on a disabled edit too, which gives Cancel a changed interval to drop: 9
        // must not replace 5.
        dialog.IntervalEdit()->setText(QStringLiteral("9"));
        dialog.reject();
        QCOMPARE(style, 0);
        QCOMPARE(minutes, 5.0);
        QCOMPARE(on, 1);
    }

    void saveManualOnOk()
    {
        CatalogueHome home;
        int style = 0;
        double minutes = 0.0;  // an old settings file may hold an unusable interval
        int on = 1;
        CSaveAutoDlg dialog(style, minutes, on);
        dialog.ManualRadio()->click();
        // With Manual chosen the interval is not checked, so the 0 that saveSetInterval sees
        // refused passes here. Only style changes; minutes and on keep their old values.
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(style, 1);
        QCOMPARE(minutes, 0.0);
        QCOMPARE(on, 1);
    }

    void storedManualOpensWithTheIntervalDisabled()
    {
        CatalogueHome home;
        int style = 1;
        double minutes = 1.0;
        int on = 0;
        CSaveAutoDlg dialog(style, minutes, on);
        QVERIFY(dialog.ManualRadio()->isChecked());
        QVERIFY(!dialog.IntervalEdit()->isEnabled());
    }

    void unitSetTexts()
    {
        CatalogueHome home(QStringLiteral("Russian"));
        int unitIndex = 0, unit = 0, price = 1;
        CUnitSetDlg dialog(unitIndex, unit, price);
        // English keys through the translation, none left untranslated in Russian.
        QCOMPARE(dialog.LoadUnitList()->count(), 4);
        // This alone would also hold if Translate() gave its key back unchanged, so the next two
        // checks compare with the English words themselves.
        QCOMPARE(dialog.LoadUnitList()->itemText(0), Translate(QStringLiteral("kW")));
        QVERIFY(dialog.LoadUnitList()->itemText(2) != QStringLiteral("Btu/h"));
        QVERIFY(dialog.PriceList()->itemText(0) != QStringLiteral("YES"));
    }

    void unitSetOkStoresTheChoice()
    {
        CatalogueHome home;
        // The price list can be used only with Price.db in the home folder, so the copy has to
        // come before the dialog is built.
        QFile::copy(QStringLiteral(LUMRA_BIN_DIR "/Price.db"), home.FilePath(QStringLiteral("Price.db")));
        int unitIndex = 0, unit = 0, price = 0;
        CUnitSetDlg dialog(unitIndex, unit, price);
        QVERIFY(dialog.PriceList()->isEnabled());
        // The rows run opposite to the stored value: price 0 shows as row 1, and row 0, chosen
        // below, is stored as 1.
        QCOMPARE(dialog.PriceList()->currentIndex(), 1);
        dialog.LoadUnitList()->setCurrentIndex(2);
        dialog.LengthUnitList()->setCurrentIndex(1);
        dialog.PriceList()->setCurrentIndex(0);
        dialog.accept();
        QCOMPARE(unitIndex, 2);
        QCOMPARE(unit, 1);
        QCOMPARE(price, 1);
    }

    void unitSetWithoutPriceDatabase()
    {
        CatalogueHome home;
        int unitIndex = 1, unit = 1, price = 1;
        {
            // The inner block destroys the cancelled dialog before a second one is built on the
            // same variables. Price 1 would normally show as row 0, but without the database the
            // list is disabled and stands on row 1.
            CUnitSetDlg dialog(unitIndex, unit, price);
            QVERIFY(!dialog.PriceList()->isEnabled());
            QCOMPARE(dialog.PriceList()->currentIndex(), 1);
            QCOMPARE(dialog.LoadUnitList()->currentIndex(), 1);
            dialog.reject();
        }
        // Cancel keeps the project's choice.
        QCOMPARE(price, 1);
        CUnitSetDlg dialog(unitIndex, unit, price);
        // OK stores the row shown, so price drops from 1 to 0 although nobody touched the list,
        // while the two units stay at 1.
        dialog.accept();
        QCOMPARE(price, 0);
        QCOMPARE(unitIndex, 1);
        QCOMPARE(unit, 1);
    }

    void languageDialogOffersTheCatalogueLanguages()
    {
        CatalogueHome home(QStringLiteral("German"));
        CLanguageSelectionDlg dialog;
        QCOMPARE(dialog.List()->GetItemCount(), 11);
        QCOMPARE(dialog.List()->GetItemText(dialog.List()->GetFirstSelectedItem(), 0), QStringLiteral("German"));
        // Row 0 differs from the German row selected on opening, so the result must come from the
        // new selection.
        dialog.List()->SelectItem(0);
        dialog.accept();
        QCOMPARE(dialog.m_szLanguage, QStringLiteral("English"));
    }

    void languageDialogCancelChoosesNothing()
    {
        CatalogueHome home;
        CLanguageSelectionDlg dialog;
        dialog.reject();
        // An empty name is how Cancel says that no language was chosen.
        QVERIFY(dialog.m_szLanguage.isEmpty());
    }

    void languageDialogWithoutSelectionKeepsTheCurrentLanguage()
    {
        // No row carries this name, so nothing is selected. OK must then return the current name
        // and not the empty string that stands for Cancel.
        CatalogueHome home(QStringLiteral("Klingon"));
        CLanguageSelectionDlg dialog;
        QCOMPARE(dialog.List()->GetFirstSelectedItem(), -1);
        dialog.accept();
        QCOMPARE(dialog.m_szLanguage, QStringLiteral("Klingon"));
    }
};

QTEST_MAIN(SettingsDialogsTest)
#include "tst_SettingsDialogs.moc"
