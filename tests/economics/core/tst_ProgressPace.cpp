// A progress window is shown a new value at the first step and then at most once an interval.
#include "economics/core/ProgressPace.h"

#include <QTest>

class ProgressPaceTest : public QObject {
    Q_OBJECT
private slots:
    void firstThenOnceAnInterval();
};

void ProgressPaceTest::firstThenOnceAnInterval()
{
    qint64 now = 1000;
    CProgressPace pace([&] { return now; });
    QStringList due;
    // Times in milliseconds; the interval counts from the last value shown, not from the last step.
    for (const qint64 at : {1000, 1000, 1020, 1049, 1050, 1060, 1099, 1100, 1400, 1401}) {
        now = at;
        if (pace.Due())
            due << QString::number(at);
    }
    QCOMPARE(due, QStringList({"1000", "1050", "1100", "1400"}));
}

QTEST_GUILESS_MAIN(ProgressPaceTest)
#include "tst_ProgressPace.moc"
