// One key table drives a record's save, load and copy: what it saves comes back, missing keys
// keep their members, and copies take exactly the members marked as copied.
#include "model/storage/KeyTable.h"

#include <QTest>

namespace {
struct Part {
    QString name;
    int count = 0;
};

struct Sample {
    QString text;
    int number = 0;
    double real = 0.0;
    QString grouped;
    QString savedOnly;
    int copiedOnly = 0;
    Part part;

    static const CKeyTable<Part>& PartKeys()
    {
        static const CKeyTable<Part> keys =
            CKeyTable<Part>().Text("name", &Part::name).Int("count", &Part::count, KeyCopy::No);
        return keys;
    }
    static const CKeyTable<Sample>& Keys()
    {
        static const CKeyTable<Sample> keys = CKeyTable<Sample>()
            .Text("text", &Sample::text)
            .Int("number", &Sample::number)
            .Real("real", &Sample::real)
            .Group("Group", CKeyTable<Sample>().Text("inner", &Sample::grouped))
            .Text("savedOnly", &Sample::savedOnly, KeyCopy::No)
            .Copied(&Sample::copiedOnly)
            .Record("Part", &Sample::part, PartKeys());
        return keys;
    }
};

Sample Filled()
{
    Sample s;
    s.text = QString::fromUtf8("Zimmer ä");
    s.number = -7;
    s.real = 2.5;
    s.grouped = "in the group";
    s.savedOnly = "saved";
    s.copiedOnly = 42;
    s.part = {"part", 3};
    return s;
}
} // namespace

class KeyTableTest : public QObject {
    Q_OBJECT
private slots:
    void saveWritesEveryKeyInItsForm();
    void loadReadsBackWhatWasSaved();
    void missingKeysKeepTheirMembers();
    void copyTakesTheCopiedMembersOnly();
    void writtenStraightAsSavedInMemory();
    void addedAmongOtherChildrenAsSavedInMemory();
    void readInPlaceAsLoadedFromMemory();
};

void KeyTableTest::saveWritesEveryKeyInItsForm()
{
    CIDPEx expected;
    expected.SetString("text", QString::fromUtf8("Zimmer ä"));
    expected.SetInt("number", -7);
    expected.SetDouble("real", 2.5);
    expected.SetString("Group", QString());
    expected.SetString("Group\\inner", "in the group");
    expected.SetString("savedOnly", "saved");
    expected.SetString("Part", QString());
    expected.SetString("Part\\name", "part");
    expected.SetInt("Part\\count", 3);

    CIDPEx store;
    Sample::Keys().Save(Filled(), store);
    QVERIFY(*store.Node() == *expected.Node());
}

void KeyTableTest::loadReadsBackWhatWasSaved()
{
    CIDPEx store;
    Sample::Keys().Save(Filled(), store);
    Sample loaded;
    Sample::Keys().Load(loaded, store);
    const Sample filled = Filled();
    QCOMPARE(loaded.text, filled.text);
    QCOMPARE(loaded.number, filled.number);
    QCOMPARE(loaded.real, filled.real);
    QCOMPARE(loaded.grouped, filled.grouped);
    QCOMPARE(loaded.savedOnly, filled.savedOnly);
    QCOMPARE(loaded.copiedOnly, 0);
    QCOMPARE(loaded.part.name, filled.part.name);
    QCOMPARE(loaded.part.count, filled.part.count);
}

void KeyTableTest::missingKeysKeepTheirMembers()
{
    CIDPEx store;
    store.SetInt("number", 5);
    store.SetString("Part\\name", "only the name");
    Sample loaded = Filled();
    Sample::Keys().Load(loaded, store);
    const Sample filled = Filled();
    QCOMPARE(loaded.number, 5);
    QCOMPARE(loaded.text, filled.text);
    QCOMPARE(loaded.real, filled.real);
    QCOMPARE(loaded.grouped, filled.grouped);
    QCOMPARE(loaded.part.name, QString("only the name"));
    QCOMPARE(loaded.part.count, filled.part.count);
}

void KeyTableTest::copyTakesTheCopiedMembersOnly()
{
    Sample copy;
    copy.savedOnly = "own";
    copy.part.count = 9;
    Sample::Keys().Copy(copy, Filled());
    const Sample filled = Filled();
    QCOMPARE(copy.text, filled.text);
    QCOMPARE(copy.number, filled.number);
    QCOMPARE(copy.real, filled.real);
    QCOMPARE(copy.grouped, filled.grouped);
    QCOMPARE(copy.copiedOnly, filled.copiedOnly);
    QCOMPARE(copy.part.name, filled.part.name);
    QCOMPARE(copy.savedOnly, QString("own"));
    QCOMPARE(copy.part.count, 9);
}

// The file written straight from the record holds the bytes of the tree Save fills, with the
// record's own child written by the record in its place among the keys.
void KeyTableTest::writtenStraightAsSavedInMemory()
{
    CIDPEx store;
    store.SetString(QString(), QString());
    Sample::Keys().Save(Filled(), store);
    store.SetInt("Extra", 7);
    QByteArray saved;
    QVERIFY(store.Node()->SaveBytes(saved));

    static const CKeyTable<Sample> keys = CKeyTable<Sample>(Sample::Keys()).Written(
        "Extra", [](const Sample&, CKeyedTreeWriter& file) { file.Int(7); });
    CKeyedTreeWriter file;
    keys.Write(Filled(), file, QLatin1StringView());
    QCOMPARE(file.Finish(), saved);
}

// Two tables' keys and another child in one node come out in the file's name order.
void KeyTableTest::addedAmongOtherChildrenAsSavedInMemory()
{
    const Sample sample = Filled();
    CIDPEx store;
    store.SetString(QString(), QString());
    Sample::Keys().Save(sample, store);
    Sample::PartKeys().Save(sample.part, store);
    store.SetInt("Extra", 7);
    QByteArray saved;
    QVERIFY(store.Node()->SaveBytes(saved));

    CUnorderedNode node;
    node.Int("Extra", 7);
    Sample::Keys().AddTo(sample, node);
    Sample::PartKeys().AddTo(sample.part, node);
    CKeyedTreeWriter file;
    node.Write(file);
    QCOMPARE(file.Finish(), saved);
}

void KeyTableTest::readInPlaceAsLoadedFromMemory()
{
    CIDPEx store;
    store.SetInt("number", 5);
    store.SetString("Part\\name", "only the name");
    store.SetString("Group\\inner", QString::fromUtf8("grouped ü"));
    store.SetString("unknown", "left alone");
    QByteArray bytes;
    QVERIFY(store.Node()->SaveBytes(bytes));
    CKeyedTreeImage image;
    QVERIFY(image.Read(bytes));

    Sample read = Filled();
    Sample::Keys().Read(read, image.Root());
    Sample loaded = Filled();
    Sample::Keys().Load(loaded, store);
    QCOMPARE(read.number, 5);
    QCOMPARE(read.text, loaded.text);
    QCOMPARE(read.number, loaded.number);
    QCOMPARE(read.real, loaded.real);
    QCOMPARE(read.grouped, loaded.grouped);
    QCOMPARE(read.savedOnly, loaded.savedOnly);
    QCOMPARE(read.part.name, loaded.part.name);
    QCOMPARE(read.part.count, loaded.part.count);
}

QTEST_GUILESS_MAIN(KeyTableTest)
#include "tst_KeyTable.moc"
