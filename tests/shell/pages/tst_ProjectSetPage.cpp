// The project page: temperatures in both units, the summer warning, the city list filling the
// weather, the method buttons, and the page defaults kept in "default.ini".
#include "model/systems/UnitSystem.h"
#include "support/window/PagesFixture.h"
#include "shell/pages/SettingsPath.h"
#include "support/ScriptedMessageSink.h"

#include "foundation/Language.h"
#include "model/storage/KeyedTreeFile.h"
#include "shell/pages/ProjectSetDlg.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

namespace {
// Types into the edit as the user does: the change handling runs.
void Type(QLineEdit* edit, const QString& text)
{
    // Every key click is a separate edit: Delete first leaves the field empty, then the text grows
    // by one character at a time. The page therefore sees each prefix, so "23abc" passes through
    // "2" and "23" before it stops reading as a number. An empty text only clears the field.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Pastes over the edit's text as the user does with Ctrl+V: the text arrives at once.
void Paste(QLineEdit* edit, const QString& text)
{
    // The page gets a single change holding the whole text, so no prefix of it can be stored on
    // the way. Tests use this where typing would give another result than the finished text alone.
    // The clipboard's former content is lost.
    QGuiApplication::clipboard()->setText(text);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// Reads what the field displays, which can differ from what the project holds: in Fahrenheit the
// field shows "95.0" while the project keeps "35". Tests check the two sides separately.
QString Shown(const CProjectSetDlg& page, int id)
{
    return page.Edit(id)->text();
}
} // namespace

// Each slot builds its own PagesFixture before the page, because the page works on the fixture's
// project from its constructor on. RecordingHost stands in for the window around the page and
// keeps the last sub-step and the draw-direct flag. A slot ending in _data supplies the rows for
// the slot of the same name, which runs once per row with a new fixture; QFETCH must use the
// column's exact name and type.
class ProjectSetPageTest : public QObject {
    Q_OBJECT
private slots:
    // The expected values hold only while no saved defaults exist, since the constructor also
    // reads the settings file, as pageDefaultsRoundTrip shows. These figures are the page's own
    // and not the catalogue's: the summer dry bulb is 35 here, while GuangZhou's catalogue entry
    // gives 34.2.
    void startsWithBuiltInDefaults()
    {
        PagesFixture fixture;
        RecordingHost host;
        CProjectSetDlg page(host);
        QCOMPARE(Shown(page, CProjectSetDlg::IDC_PROJECT_NAME), QStringLiteral("New Project"));
        QCOMPARE(page.NationCombo()->currentText(), QStringLiteral("China"));
        QCOMPARE(page.CityCombo()->currentText(), QStringLiteral("GuangZhou"));
        QCOMPARE(Shown(page, CProjectSetDlg::IDC_SUMMER_DRY), QStringLiteral("35"));
        QCOMPARE(Shown(page, CProjectSetDlg::IDC_COOL_TEMP), QStringLiteral("19"));
        QVERIFY(page.Led(CProjectSetDlg::IDC_CELSIUS)->isChecked());
        QVERIFY(page.Led(CProjectSetDlg::IDC_LOAD_AND_SELECTION)->isChecked());
        QVERIFY(page.Led(CProjectSetDlg::IDC_ROUGH)->isChecked());
        QVERIFY(!page.Led(CProjectSetDlg::IDC_DETAILED)->isChecked());
        // 27 nations in the sample catalogue, China's cities in the city list.
        QCOMPARE(page.NationCombo()->count(), 27);
        QVERIFY(ComboHasText(QStringLiteral("beijing"), page.CityCombo()));
    }

    void fahrenheitShowsTheDefaults()
    {
        PagesFixture fixture;
        RecordingHost host;
        CProjectSetDlg page(host);
        page.Led(CProjectSetDlg::IDC_FAHRENHEIT)->click();
        // In m_nTempDegree 1 means Fahrenheit. The click both changes this value and unlights the
        // Celsius button.
        QCOMPARE(fixture.Project().m_nTempDegree, 1);
        QVERIFY(!page.Led(CProjectSetDlg::IDC_CELSIUS)->isChecked());
        // Each text is the Celsius default times 1.8 plus 32, with one decimal: 35 gives 95.0, 19
        // gives 66.2 and 20 gives 68.0. The decimal stays even when it is zero.
        const QPair<int, const char*> expected[] = {
            {CProjectSetDlg::IDC_SUMMER_DRY, "95.0"}, {CProjectSetDlg::IDC_SUMMER_WET, "75.2"},
            {CProjectSetDlg::IDC_WINTER_DRY, "44.6"}, {CProjectSetDlg::IDC_WINTER_WET, "42.8"},
            {CProjectSetDlg::IDC_COOL_TEMP, "66.2"}, {CProjectSetDlg::IDC_HEAT_TEMP, "68.0"}};
        for (const auto& [id, text] : expected)
            QCOMPARE(Shown(page, id), QString::fromLatin1(text));
        // Stored values stay in Celsius.
        QCOMPARE(fixture.Project().m_szSummeryDry, QStringLiteral("35"));
        // Clicking a unit button reports sub-step 1 to the host. The selection method buttons
        // report 2, and a page nobody has touched leaves the recorded value at -1.
        QCOMPARE(host.subStep, 1);
    }

    // The stored text is (F - 32) / 1.8 rounded to one decimal: 80 gives 26.67 and is kept as
    // "26.7", 14 gives "-10.0". The int casts make the streamed values match the column type
    // declared above them, which Qt Test checks.
    void typedFahrenheitIsStoredInCelsius_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("summer dry 95") << int(CProjectSetDlg::IDC_SUMMER_DRY) << "95" << "35.0";
        QTest::newRow("summer wet 80") << int(CProjectSetDlg::IDC_SUMMER_WET) << "80" << "26.7";
        QTest::newRow("winter dry 14") << int(CProjectSetDlg::IDC_WINTER_DRY) << "14" << "-10.0";
        QTest::newRow("winter wet 32") << int(CProjectSetDlg::IDC_WINTER_WET) << "32" << "0.0";
    }
    void typedFahrenheitIsStoredInCelsius()
    {
        QFETCH(int, id);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        PagesFixture fixture;
        RecordingHost host;
        CProjectSetDlg page(host);
        // The unit has to change before the typing, because the page reads a typed figure in the
        // unit it shows at that moment.
        page.Led(CProjectSetDlg::IDC_FAHRENHEIT)->click();
        Type(page.Edit(id), typed);
        const CProject& p = fixture.Project();
        // The row's id selects the project member to compare. Winter wet bulb is the fallback, so
        // a row with a further id needs its own branch here or it would be checked against the
        // wrong member.
        const QString value = id == CProjectSetDlg::IDC_SUMMER_DRY   ? p.m_szSummeryDry
                              : id == CProjectSetDlg::IDC_SUMMER_WET ? p.m_szSummeryWet
                              : id == CProjectSetDlg::IDC_WINTER_DRY ? p.m_szWinterDry
                                                                     : p.m_szWinterWet;
        QCOMPARE(value, stored);
        // Back in Celsius the page shows the stored value.
        page.Led(CProjectSetDlg::IDC_CELSIUS)->click();
        QCOMPARE(Shown(page, id), stored);
    }

    void coolingTemperatureTakesTypedNumbers()
    {
        PagesFixture fixture;
        RecordingHost host;
        CProjectSetDlg page(host);
        // A comma reads as the decimal separator.
        Type(page.Edit(CProjectSetDlg::IDC_COOL_TEMP), QStringLiteral("24,5"));
        // The value is in the project right after the last key; neither Enter nor a change of
        // focus is needed.
        QCOMPARE(fixture.Project().m_dbCoolTemp, 24.5);
        // A text that is not a number leaves the value as it was.
        Type(page.Edit(CProjectSetDlg::IDC_COOL_TEMP), QStringLiteral("23abc"));
        // 23.0 comes from the prefix "23", the last text that still read as a number. The letters
        // after it change nothing, and the earlier 24.5 is already replaced.
        QCOMPARE(fixture.Project().m_dbCoolTemp, 23.0);
        Type(page.Edit(CProjectSetDlg::IDC_HEAT_TEMP), QStringLiteral("warm"));
        // No prefix of "warm" reads as a number, so the built-in 20.0 was never touched.
        QCOMPARE(fixture.Project().m_dbHeatTemp, 20.0);
        // Weather texts go into the project in the C locale's form.
        Type(page.Edit(CProjectSetDlg::IDC_VELOCITY), QStringLiteral("2,5"));
        // Unlike the two indoor temperatures, which are doubles, the weather figures are kept as
        // texts. The comma must be turned into a point before the text is stored.
        QCOMPARE(fixture.Project().m_szVelocity, QStringLiteral("2.5"));
        page.Led(CProjectSetDlg::IDC_FAHRENHEIT)->click();
        Type(page.Edit(CProjectSetDlg::IDC_COOL_TEMP), QStringLiteral("77"));
        // (77 - 32) / 1.8 = 25.0: the indoor temperatures are also converted on entry and held in
        // Celsius.
        QCOMPARE(fixture.Project().m_dbCoolTemp, 25.0);
    }

    // The typed texts are chosen so that no prefix reads as a number: "inf", "nan" and "x10" fail
    // from their first letter on. Texts whose beginning would read are marked for pasting instead.
    // The rows where a prefix does get through are in refusedEditShowsTheValueFromBefore_data.
    void numberFieldsRefuseWhatDoesNotRead_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("letters in the pressure") << int(CProjectSetDlg::IDC_PRESS) << false << "abc" << "98503";
        QTest::newRow("inf as a temperature") << int(CProjectSetDlg::IDC_SUMMER_DRY) << false << "inf" << "35";
        QTest::newRow("nan as a temperature") << int(CProjectSetDlg::IDC_WINTER_WET) << false << "nan" << "6";
        // The ending " pasted" is a marker for the test and never reaches the field: chopped(7)
        // removes its seven characters, space included, and leaves "1e400". That exceeds the range
        // of a double, so it does not read.
        QTest::newRow("overflow as a latitude") << int(CProjectSetDlg::IDC_LATITUDE) << false << "1e400 pasted" << "23";
        QTest::newRow("hexadecimal longitude") << int(CProjectSetDlg::IDC_LONGITUDE) << false << "x10" << "113";
        QTest::newRow("number and unit") << int(CProjectSetDlg::IDC_PRESS) << false << "98 kPa pasted" << "98503";
        // An empty text makes Type only delete what was there. An emptied number field counts as
        // not a number and gets its old value back.
        QTest::newRow("emptied velocity") << int(CProjectSetDlg::IDC_VELOCITY) << false << "" << "0.7";
        QTest::newRow("letters in Fahrenheit") << int(CProjectSetDlg::IDC_SUMMER_DRY) << true << "abc" << "95.0";
        // The field comes back as "19.0" although a new page shows "19": a restored indoor
        // temperature is written from the double with one decimal, whereas a weather figure such
        // as "35" returns as its stored text.
        QTest::newRow("infinity as cooling") << int(CProjectSetDlg::IDC_COOL_TEMP) << false << "-infinity" << "19.0";
    }
    void numberFieldsRefuseWhatDoesNotRead()
    {
        QFETCH(int, id);
        QFETCH(bool, fahrenheit);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        PagesFixture fixture;
        // The sink collects the messages raised while it exists, so the test can compare their
        // texts and no box waits for an answer. It is not handed to the page; it only has to exist
        // before the first message.
        ScriptedMessageSink sink;
        RecordingHost host;
        CProjectSetDlg page(host);
        if (fahrenheit)
            page.Led(CProjectSetDlg::IDC_FAHRENHEIT)->click();
        // The image covers the project as a whole, so a change to some other value would show too.
        // It is taken after the unit click, so whatever that click changes is not counted against
        // the edit.
        const QByteArray before = fixture.Project().ProjectImage();
        // Typed, a number's first digits would read on their own: this one arrives whole.
        if (typed.endsWith(QStringLiteral(" pasted")))
            Paste(page.Edit(id), typed.chopped(7));
        else
            Type(page.Edit(id), typed);
        // Nothing reaches the project while the text does not read.
        QVERIFY(fixture.Project().ProjectImage() == before);
        // Leaving the field (Enter here) refuses it with a message and shows the value kept.
        QTest::keyClick(page.Edit(id), Qt::Key_Return);
        // The comparison is with a list of exactly one message: a refusal that spoke at every key,
        // or twice on Enter, would fail here.
        QCOMPARE(sink.messages, QStringList{QStringLiteral("Please enter a number.")});
        QCOMPARE(Shown(page, id), kept);
        QVERIFY(fixture.Project().ProjectImage() == before);
    }

    void refusedEditShowsTheValueFromBefore_data()
    {
        // Typed key by key: the text's first characters read as a number before the whole is
        // refused, and the field and project go back to the value from before the edit.
        const QString notANumber = QStringLiteral("Please enter a number.");
        // Builds the expected text for a figure that reads but lies outside its limits. The limits
        // are passed as texts because their form matters: in Fahrenheit they carry a decimal, as
        // in "41.0".
        auto between = [](const char* low, const char* high) {
            return QStringLiteral("Please enter a number between %1 and %2.").arg(low, high);
        };
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("kept");
        // 1e400 is too large for a double and counts as no number at all, while 1e40 in a later
        // row does read and is refused for its range. The two cases therefore give different
        // messages.
        QTest::newRow("overflowing dry bulb") << int(CProjectSetDlg::IDC_SUMMER_DRY) << false << "1e400" << notANumber
                                              << "35";
        QTest::newRow("hexadecimal longitude") << int(CProjectSetDlg::IDC_LONGITUDE) << false << "0x10" << notANumber
                                               << "113";
        // The limits belong to the field: 30000 to 110000 for the pressure, -90 to 90 for the
        // latitude, -180 to 180 for the longitude.
        QTest::newRow("negative pressure") << int(CProjectSetDlg::IDC_PRESS) << false << "-5"
                                           << between("30000", "110000") << "98503";
        QTest::newRow("zero pressure") << int(CProjectSetDlg::IDC_PRESS) << false << "0" << between("30000", "110000")
                                       << "98503";
        // "2" and "20" are valid latitudes on the way to "200". Going back to the last readable
        // prefix would leave 20; the field must return to 23, the value from before the first key.
        QTest::newRow("latitude 200") << int(CProjectSetDlg::IDC_LATITUDE) << false << "200" << between("-90", "90")
                                      << "23";
        QTest::newRow("longitude -181") << int(CProjectSetDlg::IDC_LONGITUDE) << false << "-181"
                                        << between("-180", "180") << "113";
        QTest::newRow("velocity 80") << int(CProjectSetDlg::IDC_VELOCITY) << false << "80" << between("0", "50")
                                     << "0.7";
        QTest::newRow("indoor -40 C") << int(CProjectSetDlg::IDC_COOL_TEMP) << false << "-40" << between("10", "35")
                                      << "19.0";
        // The limits are shown in the unit of the page: 5 °C is 41.0 °F and 35 °C is 95.0 °F. 100
        // °F is about 37.8 °C and lies above them. Cooling has a higher lower limit, 10 °C.
        QTest::newRow("indoor heating 100 F") << int(CProjectSetDlg::IDC_HEAT_TEMP) << true << "100"
                                             << between("41.0", "95.0") << "68.0";
        QTest::newRow("summer dry 1e40") << int(CProjectSetDlg::IDC_SUMMER_DRY) << false << "1e40"
                                         << between("-20", "60") << "35";
        QTest::newRow("winter wet -70") << int(CProjectSetDlg::IDC_WINTER_WET) << false << "-70"
                                        << between("-60", "30") << "6";
    }
    void refusedEditShowsTheValueFromBefore()
    {
        QFETCH(int, id);
        QFETCH(bool, fahrenheit);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, kept);
        PagesFixture fixture;
        ScriptedMessageSink sink;
        RecordingHost host;
        CProjectSetDlg page(host);
        if (fahrenheit)
            page.Led(CProjectSetDlg::IDC_FAHRENHEIT)->click();
        // Reference for the whole edit, not for the last key: prefixes within the limits may reach
        // the project while typing goes on, and the refusal has to undo them.
        const QByteArray before = fixture.Project().ProjectImage();
        Type(page.Edit(id), typed);
        QTest::keyClick(page.Edit(id), Qt::Key_Return);
        // One message in all, given on leaving the field. Prefixes outside the limits, such as
        // "-4" for the cooling temperature, must pass in silence or nobody could type a longer
        // figure.
        QCOMPARE(sink.messages, QStringList{message});
        QCOMPARE(Shown(page, id), kept);
        // The screen alone is not enough: a restored field over a project still holding the prefix
        // would look right and be saved wrong.
        QVERIFY(fixture.Project().ProjectImage() == before);
    }

    // Real figures near the ends of the ranges, which must not be mistaken for errors. While 95500
    // is typed, "9" to "9550" all lie below the lower limit of 30000, so the limits may only be
    // judged when the field is left.
    void figuresWithinTheRangeAreTaken_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("typed");
        QTest::newRow("Munich's pressure") << int(CProjectSetDlg::IDC_PRESS) << "95500";
        QTest::newRow("southern latitude") << int(CProjectSetDlg::IDC_LATITUDE) << "-33.9";
        // The velocity limit of 0 is itself allowed.
        QTest::newRow("still air") << int(CProjectSetDlg::IDC_VELOCITY) << "0";
        // 48 is above the 46 °C of the summer warning but within the range of -20 to 60. Enter
        // gives no message for it; the warning is tested through OnSummerDryKillFocus.
        QTest::newRow("hot summer") << int(CProjectSetDlg::IDC_SUMMER_DRY) << "48";
        QTest::newRow("Siberian winter") << int(CProjectSetDlg::IDC_WINTER_DRY) << "-55";
    }
    void figuresWithinTheRangeAreTaken()
    {
        QFETCH(int, id);
        QFETCH(QString, typed);
        PagesFixture fixture;
        ScriptedMessageSink sink;
        RecordingHost host;
        CProjectSetDlg page(host);
        Type(page.Edit(id), typed);
        QTest::keyClick(page.Edit(id), Qt::Key_Return);
        QVERIFY(sink.messages.isEmpty());
        QCOMPARE(Shown(page, id), typed);
        // Writes the fields again from the project. The second comparison thus proves that the
        // project took the figure, and in the form it was typed, with no decimal added.
        page.ShowProjectValues();
        QCOMPARE(Shown(page, id), typed);
    }

    void captionsKeepTheirWordsWhole_data()
    {
        QTest::addColumn<QString>("language");  // the page is made in it
        QTest::addColumn<QString>("switchedTo");  // then the user picks this one, if any
        // An empty second column means that the page keeps the language it was made in.
        QTest::newRow("German") << "German" << "";
        QTest::newRow("Russian") << "Russian" << "";
        // The captions are measured again for their new words, after the page showed its
        // values again with the old ones.
        QTest::newRow("English, then German") << "English" << "German";
        QTest::newRow("English, then Russian") << "English" << "Russian";
    }
    void captionsKeepTheirWordsWhole()
    {
        // At 1024 pixels each caption is as wide as its longest word, so no word is broken.
        QFETCH(QString, language);
        QFETCH(QString, switchedTo);
        PagesFixture fixture(language);
        RecordingHost host;
        CProjectSetDlg page(host);
        page.ApplyLanguageCaptions();
        if (!switchedTo.isEmpty()) {
            // Puts a showing of the values between the two caption passes, so that widths measured
            // for the English words would already be in use when the longer German or Russian ones
            // arrive.
            page.ShowProjectValues();
            SetLanguage(switchedTo);
            page.ApplyLanguageCaptions();
        }
        page.resize(1000, 560);
        page.show();
        // Label widths are settled only once the window is shown and laid out; measured earlier
        // they would say nothing about the words.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QString dryBulb = Translate(QStringLiteral("Summer OutDoor Dry-bulb:"));
        // Guards the test itself: if the language were not loaded, Translate would give the
        // English text back and the check would measure the wrong words. Every row ends in a
        // language other than English.
        QVERIFY(dryBulb != QStringLiteral("Summer OutDoor Dry-bulb:"));
        int checked = 0;
        for (const QLabel* label : page.findChildren<QLabel*>()) {
            // Only visible labels that wrap and hold text can break a word between lines; the
            // others are left out of the count as well.
            if (!label->isVisible() || !label->wordWrap() || label->text().isEmpty())
                continue;
            // Measured with the label's own font, since labels may differ in size or weight.
            const QFontMetrics metrics(label->font());
            for (const QString& word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
                QVERIFY2(metrics.horizontalAdvance(word) <= label->contentsRect().width(),
                         qPrintable(word + " in " + QString::number(label->width())));
            ++checked;
        }
        // Without a minimum the loop would also pass if it had skipped every label, for instance
        // because word wrap was switched off.
        QVERIFY(checked > 10);
    }

    void indoorTemperatureCaptionsNameBulbAndUnit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<QString>("cooling");
        QTest::addColumn<QString>("heating");
        // The cooling figure is the wet bulb the capacity tables are read with.
        QTest::newRow("English, Celsius") << "English" << false << "Indoor wet bulb, cooling (°C):"
                                          << "Indoor dry bulb, heating (°C):";
        QTest::newRow("English, Fahrenheit") << "English" << true << "Indoor wet bulb, cooling (°F):"
                                             << "Indoor dry bulb, heating (°F):";
        QTest::newRow("Russian, Celsius") << "Russian" << false << "Мокрый термометр в помещении, охлаждение (°C):"
                                          << "Сухой термометр в помещении, обогрев (°C):";
    }
    // The unit is clicked after the captions were applied, so the click itself has to rewrite the
    // unit in them, in the language of the page.
    void indoorTemperatureCaptionsNameBulbAndUnit()
    {
        QFETCH(QString, language);
        QFETCH(bool, fahrenheit);
        QFETCH(QString, cooling);
        QFETCH(QString, heating);
        PagesFixture fixture(language);
        RecordingHost host;
        CProjectSetDlg page(host);
        page.ApplyLanguageCaptions();
        if (fahrenheit)
            page.Led(CProjectSetDlg::IDC_FAHRENHEIT)->click();
        QStringList captions;
        // Collects the text of every label because the captions have no id to ask for. The
        // comparison is with the full text, and on failure the whole list is printed.
        for (const QLabel* label : page.findChildren<QLabel*>())
            captions << label->text();
        QVERIFY2(captions.contains(cooling), qPrintable(captions.join(" | ")));
        QVERIFY2(captions.contains(heating), qPrintable(captions.join(" | ")));
    }

    // -17.8 is what 0 °F gives: (0 - 32) / 1.8. It would appear if unreadable letters were taken
    // as zero during the switch.
    void switchingUnitsNeverReadsLetters()
    {
        // Letters typed in Fahrenheit never become -17.8 in Celsius.
        PagesFixture fixture;
        RecordingHost host;
        CProjectSetDlg page(host);
        page.Led(CProjectSetDlg::IDC_FAHRENHEIT)->click();
        Type(page.Edit(CProjectSetDlg::IDC_SUMMER_DRY), QStringLiteral("abc"));
        // Switches while "abc" is still in the field, with no Enter before it. The page must fill
        // the field from the project and not convert the text on display.
        page.Led(CProjectSetDlg::IDC_CELSIUS)->click();
        QCOMPARE(Shown(page, CProjectSetDlg::IDC_SUMMER_DRY), QStringLiteral("35"));
        QCOMPARE(fixture.Project().m_szSummeryDry, QStringLiteral("35"));
    }

    // Rows come in pairs on both sides of the limit, one character apart: 16,382 is taken and
    // 16,383 refused, for Chinese 10,922 and 10,923. A limit counted in characters alone would let
    // the longer Chinese surname through.
    void textFieldsTakeWhatTheFileHolds_data()
    {
        // The field (0: the city's box), the pasted text, whether the project takes it. The file
        // holds 16,382 characters of ASCII, fewer of scripts that take more bytes.
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::newRow("name longer than a line") << int(CProjectSetDlg::IDC_PROJECT_NAME) << QString(300, 'n') << true;
        QTest::newRow("site at the limit") << int(CProjectSetDlg::IDC_SITE) << QString(16382, 's') << true;
        QTest::newRow("site past the limit") << int(CProjectSetDlg::IDC_SITE) << QString(16383, 's') << false;
        QTest::newRow("Chinese surname at the limit") << int(CProjectSetDlg::IDC_SURNAME) << QString(10922, QChar(0x4E2D))
                                                      << true;
        QTest::newRow("Chinese surname past the limit")
            << int(CProjectSetDlg::IDC_SURNAME) << QString(10923, QChar(0x4E2D)) << false;
        QTest::newRow("label past the limit") << int(CProjectSetDlg::IDC_LABEL) << QString(20000, 'l') << false;
        QTest::newRow("city past the limit") << 0 << QString(16383, 'c') << false;
    }

    void textFieldsTakeWhatTheFileHolds()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        QFETCH(bool, taken);
        PagesFixture fixture;
        RecordingHost host;
        CProjectSetDlg page(host);
        // The city is the editable part of a combo box and has no edit id, so 0 selects its line
        // edit here and the location in the comparison further down.
        QLineEdit* edit = id ? page.Edit(id) : page.CityCombo()->lineEdit();
        const QString before = edit->text();
        ScriptedMessageSink sink;
        // Pasting tests the text as a whole. Typed, it would grow key by key up to the limit and
        // only the keys beyond it would be refused.
        Paste(edit, text);
        // The message for a text that is too long comes with the change itself; no Enter is sent,
        // unlike for the number fields.
        QCOMPARE(sink.messages,
                 taken ? QStringList() : QStringList{QStringLiteral("The text is too long for the project file.")});
        CProject& project = fixture.Project();
        const QString stored = id == CProjectSetDlg::IDC_PROJECT_NAME ? project.m_szProjectName
                               : id == CProjectSetDlg::IDC_SITE       ? project.m_szProjectSite
                               : id == CProjectSetDlg::IDC_SURNAME    ? project.m_szSurName
                               : id == CProjectSetDlg::IDC_LABEL      ? project.m_szLabel
                                                                      : project.m_szLocation;
        // A refused text leaves the project and the field as they were.
        QCOMPARE(stored, taken ? text : before);
        QCOMPARE(edit->text(), taken ? text : before);
        // Asks the project itself whether any of its values exceeds what its file can hold, so the
        // limit on the page and the limit of the file are held together.
        QVERIFY(project.KeyBeyondFileLimits().isEmpty());
        // Number fields need no such message: their edits stop at a fixed length.
        QCOMPARE(page.Edit(CProjectSetDlg::IDC_PRESS)->maxLength(), CProjectSetDlg::kMaxNumberLength);
    }

    void numberFieldsHaveRoomForTenDigits()
    {
        PagesFixture fixture;
        RecordingHost host;
        CProjectSetDlg page(host);
        // However narrow the page is made, it scrolls rather than squeeze a number.
        page.resize(300, 200);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // One field of each kind: the pressure, an outdoor temperature and an indoor one. Ten
        // zeros in the field's own font are the least width it must keep.
        for (int id : {CProjectSetDlg::IDC_PRESS, CProjectSetDlg::IDC_SUMMER_DRY, CProjectSetDlg::IDC_HEAT_TEMP}) {
            const QLineEdit* edit = page.Edit(id);
            QVERIFY2(edit->width() >= edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")),
                     qPrintable(QString::number(edit->width())));
        }
    }

    // The two unit buttons act as a pair in which one is lit at any time. A click on the lit one
    // therefore moves the light to the other instead of putting both out.
    void clickingTheLitCelsiusButtonSwitchesToFahrenheit()
    {
        PagesFixture fixture;
        RecordingHost host;
        CProjectSetDlg page(host);
        page.Led(CProjectSetDlg::IDC_CELSIUS)->click();
        QCOMPARE(fixture.Project().m_nTempDegree, 1);
        QVERIFY(page.Led(CProjectSetDlg::IDC_FAHRENHEIT)->isChecked());
        QCOMPARE(Shown(page, CProjectSetDlg::IDC_SUMMER_DRY), QStringLiteral("95.0"));
    }

    void summerWarningAbove46Degrees_data()
    {
        // The warning names the limit in the unit the page shows.
        const QString celsius = QString::fromUtf8("The summer dry-bulb temperature is above 46 °C.");
        // The same limit converted: 46 × 1.8 + 32 = 114.8.
        const QString fahrenheit = QString::fromUtf8("The summer dry-bulb temperature is above 114.8 °F.");
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("warning");
        // The limit itself gives no warning, only a value above it: 46 is silent and 46.1 warns.
        // The Fahrenheit rows repeat this, with 114.8 silent and 115, about 46.1 °C, warning.
        QTest::newRow("46 C") << false << "46" << QString();
        QTest::newRow("46.1 C") << false << "46.1" << celsius;
        QTest::newRow("115 F") << true << "115" << fahrenheit;
        QTest::newRow("114.8 F") << true << "114.8" << QString();
        QTest::newRow("letters") << false << "hot" << QString();
        // Not a number: refused when the field is left, not taken for a temperature.
        QTest::newRow("nan") << false << "nan" << QString();
        QTest::newRow("infinity") << true << "inf" << QString();
    }
    void summerWarningAbove46Degrees()
    {
        QFETCH(bool, fahrenheit);
        QFETCH(QString, typed);
        QFETCH(QString, warning);
        PagesFixture fixture;
        ScriptedMessageSink sink;
        RecordingHost host;
        CProjectSetDlg page(host);
        if (fahrenheit)
            page.Led(CProjectSetDlg::IDC_FAHRENHEIT)->click();
        Type(page.Edit(CProjectSetDlg::IDC_SUMMER_DRY), typed);
        // Called directly to run only the check made on leaving this field. It neither refuses nor
        // rewrites a text: after "hot" there is no message and the letters are still in the field.
        page.OnSummerDryKillFocus();
        // An empty expected warning stands for no message at all, not for a message with empty
        // text.
        QCOMPARE(sink.messages, warning.isEmpty() ? QStringList() : QStringList{warning});
        // The value stays as typed.
        QCOMPARE(Shown(page, CProjectSetDlg::IDC_SUMMER_DRY), typed);
    }

    void pickingANationAndCityFillsTheWeather()
    {
        PagesFixture fixture;
        RecordingHost host;
        CProjectSetDlg page(host);
        const int germany = page.NationCombo()->findText(QStringLiteral("Germany"));
        // findText gives -1 for a name not in the list; stopping here keeps that index from being
        // passed on as a pick.
        QVERIFY(germany >= 0);
        // The handler is called with the index, as the combo's signal would do it. The steps
        // depend on each other: the nation refills the city list, and only then can Munich be
        // found in it.
        page.OnNationSelChange(germany);
        // A reference to the live project, so the same name shows the state after Berlin and later
        // after Munich.
        const CProject& p = fixture.Project();
        QCOMPARE(p.m_szNation, QStringLiteral("Germany"));
        // The nation's first city is applied.
        QCOMPARE(p.m_szLocation, QStringLiteral("Berlin"));
        QCOMPARE(p.m_szSummeryDry, QStringLiteral("30.7"));
        const int munich = page.CityCombo()->findText(QStringLiteral("Munich"));
        page.OnCitySelChange(munich);
        QCOMPARE(p.m_szLocation, QStringLiteral("Munich"));
        QCOMPARE(p.m_szLongitude, QStringLiteral("11.7"));
        QCOMPARE(p.m_szLatitude, QStringLiteral("48.35"));
        QCOMPARE(p.m_szPress, QStringLiteral("95300"));
        QCOMPARE(p.m_szVelocity, QStringLiteral("2.7"));
        // Berlin's 30.7 has to give way to Munich's 30.3: a second pick replaces the figures set
        // by the first.
        QCOMPARE(p.m_szSummeryDry, QStringLiteral("30.3"));
        QCOMPARE(p.m_szSummeryWet, QStringLiteral("19.4"));
        QCOMPARE(p.m_szWinterDry, QStringLiteral("-13.5"));
        QCOMPARE(p.m_szWinterWet, QStringLiteral("-14"));
        // The fields are refreshed along with the project, in Celsius and so with the texts as
        // stored.
        QCOMPARE(Shown(page, CProjectSetDlg::IDC_PRESS), QStringLiteral("95300"));
        QCOMPARE(Shown(page, CProjectSetDlg::IDC_SUMMER_DRY), QStringLiteral("30.3"));
        // The climate record follows the site.
        QVERIFY(qAbs(p.m_pWeather->m_dbLatitude - 48.35) < 1e-9);
        // Cooling and heating temperatures do not change.
        QCOMPARE(Shown(page, CProjectSetDlg::IDC_COOL_TEMP), QStringLiteral("19"));
    }

    void typedNamesFollowTheList()
    {
        PagesFixture fixture;
        RecordingHost host;
        CProjectSetDlg page(host);
        QLineEdit* nation = page.NationCombo()->lineEdit();
        // A nation typed in full (any case) refills the cities and applies the first.
        Type(nation, QStringLiteral("germany"));
        // The prefixes "g" to "german" match no nation; the complete name does, and it takes
        // effect with its last letter, without Enter.
        QCOMPARE(fixture.Project().m_szLocation, QStringLiteral("Berlin"));
        QCOMPARE(fixture.Project().m_szSummeryDry, QStringLiteral("30.7"));
        // A city the list lacks changes only the location.
        Type(page.CityCombo()->lineEdit(), QStringLiteral("Atlantis"));
        QCOMPARE(fixture.Project().m_szLocation, QStringLiteral("Atlantis"));
        QCOMPARE(fixture.Project().m_szSummeryDry, QStringLiteral("30.7"));
        // An unknown nation changes only the nation.
        Type(nation, QStringLiteral("Utopia"));
        QCOMPARE(fixture.Project().m_szNation, QStringLiteral("Utopia"));
        // With no city list for the unknown nation, neither the location nor the weather is
        // replaced.
        QCOMPARE(fixture.Project().m_szLocation, QStringLiteral("Atlantis"));
    }

    void programWrittenValuesRunNoChangeHandling()
    {
        PagesFixture fixture;
        RecordingHost host;
        CProjectSetDlg page(host);
        // Blocks the edit's signals until the test ends, as a program that writes a field would
        // do. setText still changes the text, but the page is not told, so the project keeps its
        // name.
        const QSignalBlocker blocker(page.Edit(CProjectSetDlg::IDC_PROJECT_NAME));
        page.Edit(CProjectSetDlg::IDC_PROJECT_NAME)->setText(QStringLiteral("Written by the program"));
        page.ShowProjectValues();
        QCOMPARE(fixture.Project().m_szProjectName, QStringLiteral("New Project"));
        QCOMPARE(page.Edit(CProjectSetDlg::IDC_PROJECT_NAME)->text(), QStringLiteral("New Project"));
        // -1 is the recorder's starting value: no handler ran far enough to report a sub-step.
        QCOMPARE(host.subStep, -1);
    }

    void drawingDirectlyDisablesTheCalculationMethod()
    {
        PagesFixture fixture;
        RecordingHost host;
        CProjectSetDlg page(host);
        page.Led(CProjectSetDlg::IDC_DRAW_DIRECTLY)->click();
        QCOMPARE(host.GetDrawDirect(), 1);
        // m_nSelection is 1 for drawing directly and 0 for load and selection. The host's
        // draw-direct flag changes with it.
        QCOMPARE(fixture.Project().m_nSelection, 1);
        QVERIFY(!page.Led(CProjectSetDlg::IDC_LOAD_AND_SELECTION)->isChecked());
        // The choice between detailed and rough applies only to a calculated load, so both buttons
        // are disabled while drawing directly is lit.
        QVERIFY(!page.Led(CProjectSetDlg::IDC_DETAILED)->isEnabled());
        QVERIFY(!page.Led(CProjectSetDlg::IDC_ROUGH)->isEnabled());
        QCOMPARE(host.subStep, 2);
        page.Led(CProjectSetDlg::IDC_LOAD_AND_SELECTION)->click();
        QCOMPARE(host.GetDrawDirect(), 0);
        QVERIFY(page.Led(CProjectSetDlg::IDC_DETAILED)->isEnabled());
        // Hiding the page is part of the sequence here: afterwards the project must hold the
        // method last clicked.
        page.OnPageHidden();
        QCOMPARE(fixture.Project().m_nSelection, 0);
    }

    void calculationMethodPair()
    {
        PagesFixture fixture;
        RecordingHost host;
        CProjectSetDlg page(host);
        page.Led(CProjectSetDlg::IDC_DETAILED)->click();
        // 0 is the detailed method and 1 the rough one, which is lit at the start.
        QCOMPARE(fixture.Project().m_nLoadCalculation, 0);
        QVERIFY(!page.Led(CProjectSetDlg::IDC_ROUGH)->isChecked());
        // A click on the lit button switches to the other method.
        page.Led(CProjectSetDlg::IDC_DETAILED)->click();
        QCOMPARE(fixture.Project().m_nLoadCalculation, 1);
        QVERIFY(page.Led(CProjectSetDlg::IDC_ROUGH)->isChecked());
    }

    void systemsLockTheSelectionMethodWhenShown()
    {
        PagesFixture fixture;
        RecordingHost host;
        CProjectSetDlg page(host);
        page.OnPageShown();
        QVERIFY(page.Led(CProjectSetDlg::IDC_LOAD_AND_SELECTION)->isEnabled());
        // One system in the project is enough for the lock. It takes effect when the page is
        // shown, so OnPageShown has to run again after the append.
        fixture.Project().m_arSystem.append(new CUnitSystem(0));
        page.OnPageShown();
        QVERIFY(!page.Led(CProjectSetDlg::IDC_LOAD_AND_SELECTION)->isEnabled());
        QVERIFY(!page.Led(CProjectSetDlg::IDC_DRAW_DIRECTLY)->isEnabled());
        // Lifts the lock although the system is still in the project: the call does not look at
        // the list again.
        page.EnableSelectionMethod();
        QVERIFY(page.Led(CProjectSetDlg::IDC_DRAW_DIRECTLY)->isEnabled());
    }

    void typedNameIsTheProjectsAtOnce()
    {
        PagesFixture fixture;
        RecordingHost host;
        CProjectSetDlg page(host);
        Type(page.Edit(CProjectSetDlg::IDC_PROJECT_NAME), QStringLiteral("Tower A"));
        QCOMPARE(fixture.Project().m_szProjectName, QStringLiteral("Tower A"));
        // Hiding the page must not write an older name over the typed one.
        page.OnPageHidden();
        QCOMPARE(fixture.Project().m_szProjectName, QStringLiteral("Tower A"));
    }

    void pageDefaultsRoundTrip()
    {
        PagesFixture fixture;
        RecordingHost host;
        {
            // The inner scope ends the first page before the second is made, so nothing passes
            // from one to the other except through the project and the settings file.
            CProjectSetDlg page(host);
            page.OnNationSelChange(page.NationCombo()->findText(QStringLiteral("Germany")));
            page.OnCitySelChange(page.CityCombo()->findText(QStringLiteral("Hamburg")));
            Type(page.Edit(CProjectSetDlg::IDC_SITE), QStringLiteral("Hafenstrasse 1"));
            Type(page.Edit(CProjectSetDlg::IDC_COOL_TEMP), QStringLiteral("23.5"));
            page.Led(CProjectSetDlg::IDC_FAHRENHEIT)->click();
            page.Led(CProjectSetDlg::IDC_DETAILED)->click();
            // Clicked last on purpose: it disables the detailed button, and a click on a disabled
            // button does nothing.
            page.Led(CProjectSetDlg::IDC_DRAW_DIRECTLY)->click();
            page.SavePageDefaults();
        }
        // The next run starts from them.
        fixture.Project().Clear();
        // Set to a value other than the saved 23.5, so that finding 23.5 below proves it was read
        // from the file.
        fixture.Project().m_dbCoolTemp = 19.0;
        // A new recorder starts without the first page's flag; its draw-direct value of 1 can only
        // come from the defaults being applied.
        RecordingHost next;
        CProjectSetDlg page(next);
        const CProject& p = fixture.Project();
        QCOMPARE(page.NationCombo()->currentText(), QStringLiteral("Germany"));
        QCOMPARE(page.CityCombo()->currentText(), QStringLiteral("Hamburg"));
        QCOMPARE(Shown(page, CProjectSetDlg::IDC_SITE), QStringLiteral("Hafenstrasse 1"));
        QCOMPARE(p.m_szProjectSite, QStringLiteral("Hafenstrasse 1"));
        QCOMPARE(p.m_szSummeryDry, QStringLiteral("29"));
        QCOMPARE(p.m_szPress, QStringLiteral("100440"));
        QCOMPARE(p.m_dbCoolTemp, 23.5);
        QCOMPARE(p.m_nTempDegree, 1);
        // Hamburg's 29 °C is 84.2 °F and the 23.5 °C below is 74.3 °F: the file keeps Celsius, and
        // the restored unit affects only the display.
        QCOMPARE(Shown(page, CProjectSetDlg::IDC_SUMMER_DRY), QStringLiteral("84.2"));
        QCOMPARE(Shown(page, CProjectSetDlg::IDC_COOL_TEMP), QStringLiteral("74.3"));
        QVERIFY(page.Led(CProjectSetDlg::IDC_FAHRENHEIT)->isChecked());
        QVERIFY(page.Led(CProjectSetDlg::IDC_DRAW_DIRECTLY)->isChecked());
        QCOMPARE(next.GetDrawDirect(), 1);
        QCOMPARE(p.m_nSelection, 1);
        QVERIFY(!page.Led(CProjectSetDlg::IDC_DETAILED)->isEnabled());
        // The detailed method is remembered even though its button is disabled while drawing
        // directly is on.
        QCOMPARE(p.m_nLoadCalculation, 0);
    }

    void pageDefaultsKeepTheOtherKeys()
    {
        PagesFixture fixture;
        RecordingHost host;
        {
            CIDPEx file;
            file.SetString(QStringLiteral("Language"), QStringLiteral("German"));
            // The language has to be in the file before the page saves, because the test is about
            // SavePageDefaults adding to an existing file and not replacing it.
            QVERIFY(file.Save(SettingsPath()));
        }
        CProjectSetDlg page(host);
        Type(page.Edit(CProjectSetDlg::IDC_SITE), QStringLiteral("Dock 4"));
        page.Led(CProjectSetDlg::IDC_DETAILED)->click();
        page.SavePageDefaults();
        CIDPEx file;
        QVERIFY(file.Load(SettingsPath()));
        QString language;
        QVERIFY(file.GetString(QStringLiteral("Language"), language));
        QCOMPARE(language, QStringLiteral("German"));
        // Only what the user set is stored.
        QString site;
        QVERIFY(file.GetString(QStringLiteral("m_szProjectSite"), site));
        QCOMPARE(site, QStringLiteral("Dock 4"));
        // Starts at 0 so that the 1 must come from the file. Note the opposite senses:
        // m_bCheckLoad is 1 for detailed, m_nLoadCalculation is 0.
        int detailed = 0;
        QVERIFY(file.GetInt(QStringLiteral("m_bCheckLoad"), detailed));
        QCOMPARE(detailed, 1);
        // None of these was touched in the test, so none may have a node. A stored starting figure
        // would later count as the user's own and override the weather of a city.
        for (const char* key : {"m_szNation", "m_szLocation", "m_szSummeryDry", "m_szPress",
                                "m_nTempDegree", "m_dbCoolTemp", "m_bLoad"})
            QVERIFY2(!file.GetNode(QString::fromLatin1(key)).has_value(), key);
    }

    void untouchedPageStoresNoDefaults()
    {
        // A run that never touched the page stores nothing, so the next new project has its
        // city's own weather rather than the page's starting figures.
        PagesFixture fixture;
        RecordingHost host;
        {
            CProjectSetDlg page(host);
            page.SavePageDefaults();
        }
        // Not even an empty file is written, which also requires that the fixture starts without
        // one.
        QVERIFY(!QFile::exists(SettingsPath()));
        CProjectSetDlg page(host);
        // A new project takes GuangZhou's figures from the catalogue: 34.2 in place of the
        // starting 35, 100130 in place of 98503, 113.33 in place of 113.
        page.ResetForNewProject();
        const CProject& p = fixture.Project();
        QCOMPARE(p.m_szLocation, QStringLiteral("GuangZhou"));
        QCOMPARE(p.m_szSummeryDry, QStringLiteral("34.2"));
        QCOMPARE(p.m_szSummeryWet, QStringLiteral("27.8"));
        QCOMPARE(p.m_szWinterDry, QStringLiteral("5.2"));
        QCOMPARE(p.m_szPress, QStringLiteral("100130"));
        QCOMPARE(p.m_szLongitude, QStringLiteral("113.33"));
        QCOMPARE(Shown(page, CProjectSetDlg::IDC_PRESS), QStringLiteral("100130"));
    }

    void storedCityBringsItsWeather()
    {
        // Defaults holding a city without its figures never leave another city's weather.
        PagesFixture fixture;
        RecordingHost host;
        {
            // Only one figure accompanies the city. The others have to be filled from Munich's
            // catalogue entry, and 33 differs from its 30.3 so that the two sources can be told
            // apart.
            CIDPEx file;
            file.SetString(QStringLiteral("m_szNation"), QStringLiteral("Germany"));
            file.SetString(QStringLiteral("m_szLocation"), QStringLiteral("Munich"));
            file.SetString(QStringLiteral("m_szSummeryDry"), QStringLiteral("33"));
            QVERIFY(file.Save(SettingsPath()));
        }
        CProjectSetDlg page(host);
        page.ResetForNewProject();
        const CProject& p = fixture.Project();
        QCOMPARE(p.m_szLocation, QStringLiteral("Munich"));
        QCOMPARE(p.m_szPress, QStringLiteral("95300"));
        QCOMPARE(p.m_szWinterDry, QStringLiteral("-13.5"));
        QCOMPARE(p.m_szLatitude, QStringLiteral("48.35"));
        // A figure stored with the city is the user's own and stays.
        QCOMPARE(p.m_szSummeryDry, QStringLiteral("33"));
    }

    void languageSwitchTranslatesNationAndCity()
    {
        PagesFixture fixture;
        RecordingHost host;
        CProjectSetDlg page(host);
        page.OnNationSelChange(page.NationCombo()->findText(QStringLiteral("Germany")));
        page.OnCitySelChange(page.CityCombo()->findText(QStringLiteral("Munich")));
        // Makes the present state the one that HasUnsavedChanges compares with, so that picking
        // Munich does not count as a change later on.
        page.TakeBaseline();
        SetLanguage(QStringLiteral("German"));
        // SetLanguage alone does not touch the page; this call rewrites the captions and the names
        // in both lists.
        page.ApplyLanguageCaptions();
        QCOMPARE(page.NationCombo()->currentText(), QStringLiteral("Deutschland"));
        QCOMPARE(page.CityCombo()->currentText(), QString::fromUtf8("München"));
        QCOMPARE(page.CityCombo()->count(), 4);
        // A language switch on an open page also renames the nation and city in the project. The
        // baseline must follow, or the rename would look like an edit by the user.
        QCOMPARE(fixture.Project().m_szNation, QStringLiteral("Deutschland"));
        QCOMPARE(fixture.Project().m_szLocation, QString::fromUtf8("München"));
        // Only the names changed: the project has nothing new to save.
        QVERIFY(!page.HasUnsavedChanges());
        // A city the list lacks keeps its name; its nation still follows the language.
        Type(page.CityCombo()->lineEdit(), QStringLiteral("Atlantis"));
        SetLanguage(QStringLiteral("Russian"));
        page.ApplyLanguageCaptions();
        QCOMPARE(page.NationCombo()->currentText(), QString::fromUtf8("Германия"));
        QCOMPARE(page.CityCombo()->currentText(), QStringLiteral("Atlantis"));
        // Still Germany's four cities: a typed name is not added to the list.
        QCOMPARE(page.CityCombo()->count(), 4);
    }

    void catalogueNamesShowInTheSessionLanguage()
    {
        // A project made in an English session holds the catalogue's names: a Russian session
        // shows them in Russian, lists the nation's cities and leaves the project as it was.
        PagesFixture fixture;
        RecordingHost host;
        CProjectSetDlg page(host);
        // The language is set before the English names go into the project, so no switch takes
        // place afterwards that could translate them there.
        SetLanguage(QStringLiteral("Russian"));
        page.ApplyLanguageCaptions();
        fixture.Project().m_szNation = QStringLiteral("Germany");
        fixture.Project().m_szLocation = QStringLiteral("Munich");
        // Taken with the English names in place; a translation written back to the project would
        // show as an unsaved change.
        page.TakeBaseline();
        // The nation is passed by its English name and has to be found in a Russian list.
        page.FillNationList(fixture.Project().m_szNation);
        page.ShowProjectValues();
        QCOMPARE(page.NationCombo()->currentText(), QString::fromUtf8("Германия"));
        QCOMPARE(page.CityCombo()->currentText(), QString::fromUtf8("Мюнхен"));
        QCOMPARE(page.CityCombo()->count(), 4);
        page.resize(900, 700);
        page.show();
        // Focus events reach the widgets only in an active window, and the check below is about
        // what leaving the combo does.
        QVERIFY(QTest::qWaitForWindowActive(&page));
        // Entering and leaving the nation's box must not take the Russian name on display for a
        // typed one and store it.
        page.NationCombo()->setFocus(Qt::TabFocusReason);
        page.Edit(CProjectSetDlg::IDC_SITE)->setFocus(Qt::TabFocusReason);
        QCOMPARE(fixture.Project().m_szNation, QStringLiteral("Germany"));
        QCOMPARE(fixture.Project().m_szLocation, QStringLiteral("Munich"));
        QVERIFY(!page.HasUnsavedChanges());
    }

    void leavingTheCombosPicksNothing()
    {
        // A project in Munich, written by the program: moving the keyboard through the nation and
        // the city and out again keeps the city and every typed figure.
        PagesFixture fixture;
        RecordingHost host;
        CProjectSetDlg page(host);
        page.resize(900, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        fixture.Project().m_szNation = QStringLiteral("Germany");
        fixture.Project().m_szLocation = QStringLiteral("Munich");
        page.FillNationList(fixture.Project().m_szNation);
        page.FillCityList(fixture.Project().m_szNation, fixture.Project().m_szLocation);
        // Differs from Munich's catalogue value of 30.3, so a city applied again by a focus change
        // would be noticed at once.
        Type(page.Edit(CProjectSetDlg::IDC_SUMMER_DRY), QStringLiteral("33"));
        // Goes through both combos and out to an ordinary field, so each of them gains and loses
        // the focus once.
        page.NationCombo()->setFocus(Qt::TabFocusReason);
        page.CityCombo()->setFocus(Qt::TabFocusReason);
        page.Edit(CProjectSetDlg::IDC_SITE)->setFocus(Qt::TabFocusReason);
        QCOMPARE(fixture.Project().m_szLocation, QStringLiteral("Munich"));
        QCOMPARE(fixture.Project().m_szSummeryDry, QStringLiteral("33"));
        QCOMPARE(page.CityCombo()->currentText(), QStringLiteral("Munich"));
        // A name typed and confirmed with Enter is a pick.
        QLineEdit* city = page.CityCombo()->lineEdit();
        page.CityCombo()->setFocus(Qt::TabFocusReason);
        city->selectAll();
        QTest::keyClicks(page.CityCombo(), QStringLiteral("hamburg"));
        // Typing "hamburg" may already have applied the city. Putting 33 back makes the effect of
        // the Enter that follows visible: 29 can then come only from that key.
        Type(page.Edit(CProjectSetDlg::IDC_SUMMER_DRY), QStringLiteral("33"));
        page.CityCombo()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(page.CityCombo(), Qt::Key_Return);
        QCOMPARE(fixture.Project().m_szLocation, QStringLiteral("Hamburg"));
        QCOMPARE(fixture.Project().m_szSummeryDry, QStringLiteral("29"));
    }

    void senselessTemperaturesKeepTheirDefaults_data()
    {
        QTest::addColumn<double>("stored");
        // A stored double can hold values that no field would accept, so they have to be checked
        // on loading. The rows cover what is not finite, what is finite but absurd, and -300,
        // which lies below -273.15 °C.
        QTest::newRow("not a number") << qQNaN();
        QTest::newRow("infinite") << qInf();
        QTest::newRow("minus infinite") << -qInf();
        QTest::newRow("far too hot") << 1e300;
        QTest::newRow("below absolute zero") << -300.0;
    }

    void senselessTemperaturesKeepTheirDefaults()
    {
        QFETCH(double, stored);
        PagesFixture fixture;
        RecordingHost host;
        {
            CIDPEx file;
            file.SetDouble(QStringLiteral("m_dbCoolTemp"), stored);
            file.SetDouble(QStringLiteral("m_dbHeatTemp"), stored);
            QVERIFY(file.Save(SettingsPath()));
        }
        CProjectSetDlg page(host);
        // Both temperatures are rejected independently of each other and fall back to their own
        // defaults, 19 and 20, in the project as well as on the page.
        QCOMPARE(fixture.Project().m_dbCoolTemp, 19.0);
        QCOMPARE(fixture.Project().m_dbHeatTemp, 20.0);
        QCOMPARE(Shown(page, CProjectSetDlg::IDC_COOL_TEMP), QStringLiteral("19"));
        QCOMPARE(Shown(page, CProjectSetDlg::IDC_HEAT_TEMP), QStringLiteral("20"));
    }

    void storedUnitAndLitButtonAreKeptApart()
    {
        PagesFixture fixture;
        RecordingHost host;
        {
            CIDPEx file;
            // The three keys contradict each other on purpose: the unit says Fahrenheit, the
            // button states say Celsius. Each is restored as stored, so Celsius is lit while the
            // figures appear in Fahrenheit.
            file.SetInt(QStringLiteral("m_nTempDegree"), 1);
            file.SetInt(QStringLiteral("m_bDegree"), 1);
            file.SetInt(QStringLiteral("m_bFahrenheit"), 0);
            QVERIFY(file.Save(SettingsPath()));
        }
        CProjectSetDlg page(host);
        QVERIFY(page.Led(CProjectSetDlg::IDC_CELSIUS)->isChecked());
        QCOMPARE(Shown(page, CProjectSetDlg::IDC_SUMMER_DRY), QStringLiteral("95.0"));
    }
};

// Supplies main with the application object that widgets need and runs the slots. The moc include
// after it is required because a class with Q_OBJECT is defined in a source file.
QTEST_MAIN(ProjectSetPageTest)
#include "tst_ProjectSetPage.moc"
