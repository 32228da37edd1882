// Pages cut from a column of parts: whole parts on each page, a heading (a part kept with the
// next) on the page of what follows it, a group too tall for a page split between its parts, and
// only a part taller than a page cut through.
#include "reports/core/PageBreaks.h"

#include <QTest>

namespace {
// Parts one below the other from 0, of the heights; a negative height marks a part kept with the
// next.
QList<PagePart> Column(const QList<double>& heights)
{
    QList<PagePart> parts;
    double top = 0;
    for (const double height : heights) {
        parts.append({top, top + qAbs(height), height < 0});
        top += qAbs(height);
    }
    return parts;
}
} // namespace

class PageBreaksTest : public QObject {
    Q_OBJECT
private slots:
    void pageTops_data();
    void pageTops();
    void gapsAtAPageTopAreLeftOut();
};

void PageBreaksTest::pageTops_data()
{
    QTest::addColumn<QList<double>>("heights");
    QTest::addColumn<QList<double>>("tops");
    QTest::newRow("all on one page") << QList<double>{3, 3, 4} << QList<double>{0};
    QTest::newRow("nothing") << QList<double>{} << QList<double>{0};
    QTest::newRow("a part that would cross the page's end") << QList<double>{4, 4, 4} << QList<double>{0, 8};
    QTest::newRow("pages filled exactly") << QList<double>{5, 5, 5, 5, 5} << QList<double>{0, 10, 20};
    QTest::newRow("a heading that would end a page") << QList<double>{3, 3, -2, 3} << QList<double>{0, 6};
    QTest::newRow("headings one under the other") << QList<double>{4, -2, -2, 3} << QList<double>{0, 4};
    QTest::newRow("a heading at the page's foot with room for it only") << QList<double>{8, -2, 1}
                                                                         << QList<double>{0, 8};
    QTest::newRow("a heading that fits with what follows") << QList<double>{3, -2, 3, 3} << QList<double>{0, 8};
    QTest::newRow("a heading with a part as tall as a page") << QList<double>{2, -2, 10} << QList<double>{0, 4};
    QTest::newRow("a part taller than a page") << QList<double>{2, 25, 2} << QList<double>{0, 2, 12, 22};
    QTest::newRow("the last part a heading") << QList<double>{9, -2} << QList<double>{0, 9};
}

void PageBreaksTest::pageTops()
{
    QFETCH(QList<double>, heights);
    QFETCH(QList<double>, tops);
    QCOMPARE(PageTops(Column(heights), 10), tops);
}

// A page begins at its first part: the room between two parts is left at the foot of the page
// before.
void PageBreaksTest::gapsAtAPageTopAreLeftOut()
{
    const QList<PagePart> parts{{0, 6, false}, {7, 8, true}, {9, 12, false}, {13, 15, false}};
    QCOMPARE(PageTops(parts, 10), (QList<double>{0, 7}));
}

QTEST_GUILESS_MAIN(PageBreaksTest)
#include "tst_PageBreaks.moc"
