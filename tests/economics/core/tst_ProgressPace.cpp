// A progress window is wanted once the work has lasted the delay, then shown a new value at most
// once an interval.
#include "economics/core/ProgressPace.h"

#include <QTest>

class ProgressPaceTest : public QObject {
    Q_OBJECT
private slots:
    void afterTheDelayThenOnceAnInterval();
};

void ProgressPaceTest::afterTheDelayThenOnceAnInterval()
{
    qint64 now = 1000;
    CProgressPace pace([&] { return now; });
    QStringList due;
    // Times in milliseconds from the pace made at 1000; the interval counts from the last value
    // shown, not from the last step.
    for (const qint64 at : {1000, 1100, 1249, 1250, 1260, 1299, 1300, 1349, 1600, 1601}) {
        now = at;
        if (pace.Due())
            due << QString::number(at);
    }
    QCOMPARE(due, QStringList({"1250", "1300", "1600"}));
}

QTEST_GUILESS_MAIN(ProgressPaceTest)
#include "tst_ProgressPace.moc"
