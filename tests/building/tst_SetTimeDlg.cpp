// The schedule editor: SET gives a range of hours the typed share; OK needs a sound share.
#include "building/SetTimeDlg.h"
#include "shell/widgets/BarChart.h"
#include "support/ScriptedMessageSink.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTest>

namespace {
// The rows compare these texts whole with the recorded messages, so a change of wording in the
// dialog must be made here too.
const QString kNotANumber = QStringLiteral("Please enter a number.");
const QString kOutOfRange = QStringLiteral("Please enter a number between 0 and 100.");

// Reads the values from the chart's bars, not from Values(), so a test can show that the drawing
// follows the list.
QList<double> Bars(const CSetTimeDlg& dialog)
{
    QList<double> values;
    for (const CBarChart::Bar& bar : dialog.Chart().Bars())
        values << bar.value;
    return values;
}
} // namespace

class SetTimeDlgTest : public QObject {
    Q_OBJECT
private slots:
    void setARange_data();
    void setARange();
    void okNeedsASoundShare_data();
    void okNeedsASoundShare();
    void spinStepsWholeShares();
};

void SetTimeDlgTest::setARange_data()
{
    QTest::addColumn<QString>("from");  // the lists' hours, 0 to 23 as the load rows count them
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("changed");  // indexes that become the share
    QTest::addColumn<QString>("message");
    // Both ends of the range belong to it: 8 to 16 changes nine hours.
    QTest::newRow("8 to 16 at 50") << "8" << "16" << "50" << QList<int>{8, 9, 10, 11, 12, 13, 14, 15, 16} << "";
    QTest::newRow("one hour") << "23" << "23" << "0" << QList<int>{23} << "";
    // A range whose start lies after its end does not wrap past midnight; it changes no hour and
    // brings no warning.
    QTest::newRow("20 to 5 changes nothing") << "20" << "5" << "50" << QList<int>{} << "";
    QTest::newRow("150 warns") << "0" << "23" << "150" << QList<int>{} << kOutOfRange;
    QTest::newRow("letters warn") << "0" << "23" << "half" << QList<int>{} << kNotANumber;
}

void SetTimeDlgTest::setARange()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, typed);
    QFETCH(QList<int>, changed);
    QFETCH(QString, message);
    ScriptedMessageSink sink;
    // The start values run from 70 to 93, each different and none equal to a typed share, so an
    // hour changed or shifted by mistake shows up.
    QList<double> start(24);
    for (int hour = 0; hour < 24; ++hour)
        start[hour] = 70 + hour;
    CSetTimeDlg dialog(start);
    QCOMPARE(Bars(dialog), start);
    QCOMPARE(dialog.ShareBox().text(), QString("100"));
    QCOMPARE(dialog.FromList().itemText(0), QString("0"));
    QCOMPARE(dialog.ToList().itemText(23), QString("23"));
    // The hour is picked by its text; findText gives -1 for a text the list lacks, which would
    // leave the list without a choice.
    dialog.FromList().setCurrentIndex(dialog.FromList().findText(from));
    dialog.ToList().setCurrentIndex(dialog.ToList().findText(to));
    dialog.ShareBox().setText(typed);
    dialog.SetButton().click();
    QList<double> expected = start;
    // The warning rows list no hours, so their typed text is never converted here.
    for (int hour : changed)
        expected[hour] = typed.toDouble();
    QCOMPARE(dialog.Values(), expected);
    QCOMPARE(Bars(dialog), expected);
    QCOMPARE(dialog.Chart().Bars()[0].label, QString("0"));
    QCOMPARE(dialog.Chart().Bars()[23].label, QString("23"));
    QCOMPARE(sink.messages, message.isEmpty() ? QStringList{} : QStringList{message});
}

void SetTimeDlgTest::okNeedsASoundShare_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("closes");
    QTest::newRow("a share typed without SET") << "30" << true;
    QTest::newRow("letters") << "x" << false;
    QTest::newRow("above 100") << "101" << false;
}

void SetTimeDlgTest::okNeedsASoundShare()
{
    QFETCH(QString, typed);
    QFETCH(bool, closes);
    ScriptedMessageSink sink;
    CSetTimeDlg dialog(QList<double>(24, 100.0));
    // The dialog must be shown first: the refused rows expect it to be still visible after OK.
    dialog.show();
    dialog.ShareBox().setText(typed);
    dialog.OkButton().click();
    QCOMPARE(dialog.isVisible(), !closes);
    QCOMPARE(dialog.result() == QDialog::Accepted, closes);
    QCOMPARE(sink.messages.size(), closes ? 0 : 1);
    // The share by itself sets no hour.
    QCOMPARE(dialog.Values(), QList<double>(24, 100.0));
}

void SetTimeDlgTest::spinStepsWholeShares()
{
    CSetTimeDlg dialog(QList<double>(24, 100.0));
    // 98.6 goes up to 100, neither 99.6 nor 99, so the step ends on a whole share; the second
    // click stays at the upper limit.
    dialog.ShareBox().setText(QStringLiteral("98.6"));
    QTest::mouseClick(&dialog.UpButton(), Qt::LeftButton);
    QCOMPARE(dialog.ShareBox().text(), QString("100"));
    QTest::mouseClick(&dialog.UpButton(), Qt::LeftButton);
    QCOMPARE(dialog.ShareBox().text(), QString("100"));
    // Stepping down from 0.4 stops at 0 instead of going negative.
    dialog.ShareBox().setText(QStringLiteral("0.4"));
    QTest::mouseClick(&dialog.DownButton(), Qt::LeftButton);
    QCOMPARE(dialog.ShareBox().text(), QString("0"));
    // A text that is no number steps as if it were 0, so one click up gives 1.
    dialog.ShareBox().setText(QStringLiteral("ten"));
    QTest::mouseClick(&dialog.UpButton(), Qt::LeftButton);
    QCOMPARE(dialog.ShareBox().text(), QString("1"));
}

QTEST_MAIN(SetTimeDlgTest)
#include "tst_SetTimeDlg.moc"
