// Load items through the project file: schedules, repeated and different in any order, read back
// as written, whichever were written or read before them.
#include "model/project/LoadItemStorage.h"
#include "model/project/LoadItems.h"
#include "model/storage/KeyedTreeLists.h"
#include "model/storage/KeyedTreeView.h"
#include "model/storage/KeyedTreeWriter.h"

#include <QTest>

#include <memory>
#include <vector>

namespace {
using Items = std::vector<std::unique_ptr<CParameterBase>>;

// The items as a list node, read back; a null item where one did not read.
Items WrittenAndRead(const Items& items)
{
    CKeyedTreeWriter file;
    WriteList(file, QLatin1StringView(), int(items.size()),
              [&](int position, QLatin1StringView) { SaveLoadItem(file, *items[size_t(position)]); });
    CKeyedTreeImage image;
    if (!image.Read(file.Finish()))
        return {};
    Items read;
    for (const CNodeView& node : ListEntries(image.Root(), QByteArrayView(), int(items.size())))
        read.emplace_back(LoadLoadItem(node));
    return read;
}

// A schedule item whose hours follow the pattern; pattern 0 is the kind's default.
std::unique_ptr<CParameterBase> Scheduled(int pattern)
{
    std::unique_ptr<CParameterBase> item(CreateLoadItem(kItemBody + pattern % 3));
    double* hours = LoadItemSchedule(*item);
    for (int h = 0; pattern > 0 && h < kHoursPerDay; ++h)
        hours[h] = (pattern * 37 + h * 11) % 101 + (pattern % 7) * 0.125;
    // Values this large make a text too long to keep.
    if (pattern % 50 == 49)
        hours[3] = 1e200;
    return item;
}
} // namespace

class LoadItemStorageTest : public QObject {
    Q_OBJECT
private slots:
    void schedulesReadBackAsWritten();
    void damagedScheduleReplacedEachTime();
};

void LoadItemStorageTest::schedulesReadBackAsWritten()
{
    Items items;
    for (int i = 0; i < 600; ++i)
        items.push_back(Scheduled(i * 7919 % 150 % (i < 300 ? 150 : 4)));
    for (int round = 0; round < 2; ++round) {
        const Items read = WrittenAndRead(items);
        QCOMPARE(read.size(), items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            QVERIFY(read[i]);
            QCOMPARE(read[i]->m_nStyle, items[i]->m_nStyle);
            const QString written = ScheduleToText(LoadItemSchedule(*items[i]));
            double expected[kHoursPerDay];
            QVERIFY(ScheduleFromText(written, expected));
            QCOMPARE(ScheduleToText(LoadItemSchedule(*read[i])), written);
            for (int h = 0; h < kHoursPerDay; ++h)
                QCOMPARE(LoadItemSchedule(*read[i])[h], expected[h]);
        }
        std::reverse(items.begin(), items.end());
    }
}

// An item whose schedule does not read keeps its inputs with its kind's default schedule, and is
// told as damaged each time, also when the text was read before.
void LoadItemStorageTest::damagedScheduleReplacedEachTime()
{
    const CParameterLight fresh;
    const QString defaults = ScheduleToText(fresh.m_dbTime);
    for (int round = 0; round < 2; ++round) {
        CKeyedTreeWriter file;
        file.BeginBytes({}, 3);
        file.Name(QLatin1StringView("Time"));
        file.Name(QLatin1StringView("m_szPower"));
        file.Name(QLatin1StringView("nStyle"));
        file.Text(QLatin1StringView("1.00,2.00,3.00,"));
        file.Text(QLatin1StringView("450"));
        file.Int(kItemLight);
        file.End();
        CKeyedTreeImage image;
        QVERIFY(image.Read(file.Finish()));
        QCOMPARE(CheckLoadItem(image.Root()), LoadItemDamage::ScheduleReplaced);
        LoadItemDamage damage = LoadItemDamage::None;
        const std::unique_ptr<CParameterBase> item(LoadLoadItem(image.Root(), &damage));
        QVERIFY(item);
        QCOMPARE(damage, LoadItemDamage::ScheduleReplaced);
        QCOMPARE(static_cast<const CParameterLight&>(*item).m_szPower, QString("450"));
        QCOMPARE(ScheduleToText(LoadItemSchedule(*item)), defaults);
    }
}

QTEST_GUILESS_MAIN(LoadItemStorageTest)
#include "tst_LoadItemStorage.moc"
