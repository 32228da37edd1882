// Capacities shown in the display unit: the texts made from a number must be those made from its
// printf texts, step by step, in every unit.
#include "model/project/DisplayUnits.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {
// printf and strtod in the C locale, whatever the test's locale.
class CPrintfC {
public:
    CPrintfC() : m_c(newlocale(LC_ALL_MASK, "C", locale_t(nullptr))) {}
    ~CPrintfC() { freelocale(m_c); }

    QString Format(const char* format, double value) const
    {
        const locale_t previous = uselocale(m_c);
        char text[400];
        std::snprintf(text, sizeof text, format, value);
        uselocale(previous);
        return QString::fromLatin1(text);
    }
    double Read(const QString& text) const { return strtod_l(text.toLatin1().constData(), nullptr, m_c); }

    // The shown text as written out: "%g" of the kW value in the unit, Btu/h in whole hundreds
    // read back from each text.
    QString Shown(double kilowatts, double factor, bool hundreds) const
    {
        QString text = Format("%g", kilowatts * factor);
        if (hundreds) {
            text = Format("%.0f", Read(text) / 100.0);
            text = Format("%.0f", Read(text) * 100.0);
        }
        return text;
    }

private:
    locale_t m_c;
};
} // namespace

class DisplayUnitTextsTest : public QObject {
    Q_OBJECT
private slots:
    void shownAsTheirPrintfTexts()
    {
        const CPrintfC printfC;
        QList<double> values = {0.0, 0.005, 0.015, 1.0, 2.8, 2.675, 1.5, 2.25, 0.01465, 0.04395, 146.5, 999.995,
                                999999.5, 12345.678, 1e-7, 1e20};
        QRandomGenerator random(41);
        for (int i = 0; i < 5000; ++i) {
            values << std::round(random.generateDouble() * 100000) / 100
                   << random.generateDouble() * std::pow(10.0, random.bounded(-3, 9));
        }
        for (const double kilowatts : values) {
            for (int unit = 0; unit <= 4; ++unit) {
                const double factor = GetCapacityUnitFactor(unit);
                const QString shown = printfC.Shown(kilowatts, factor, unit == 2);
                QCOMPARE(CapacityToDisplay(kilowatts, unit), shown);
                QCOMPARE(CapacityToDisplay(printfC.Format("%.9g", kilowatts), unit),
                         printfC.Shown(printfC.Read(printfC.Format("%.9g", kilowatts)), factor, unit == 2));
                const QString fixed = printfC.Format("%.2f", kilowatts);
                QCOMPARE(FixedCapacityToDisplay(kilowatts, unit), printfC.Shown(printfC.Read(fixed), factor, unit == 2));
            }
        }
    }
};

QTEST_GUILESS_MAIN(DisplayUnitTextsTest)
#include "tst_DisplayUnitTexts.moc"
