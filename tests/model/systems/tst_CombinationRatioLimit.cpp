// The combination ratio's permitted range keeps both its ends, whatever rounding the sums of
// catalogue texts bring, and refuses everything else with the ratio in per cent.
#include "model/systems/CombinationRatioLimit.h"

#include <QTest>

#include <limits>

class CombinationRatioLimitTest : public QObject {
    Q_OBJECT
private slots:
    void ratios_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("refusal");
        const QString range = QStringLiteral("Combination Ratio has to be between 50%-130%");
        QTest::newRow("lowest") << 0.5 << QString();
        QTest::newRow("highest, summed") << 29.12 / 22.4 << QString();
        QTest::newRow("inside") << 0.985 << QString();
        QTest::newRow("below") << 0.4999 << "50.0%\n" + range;
        QTest::newRow("above") << 1.31 << "131.0%\n" + range;
        QTest::newRow("no outdoor capacity") << 0.0 << "0.0%\n" + range;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "nan%\n" + range;
    }
    void ratios()
    {
        QFETCH(double, ratio);
        QTEST(CheckCombinationRatio(ratio), "refusal");
    }
};

QTEST_GUILESS_MAIN(CombinationRatioLimitTest)
#include "tst_CombinationRatioLimit.moc"
