// One key table drives a record's save, load and copy: what it writes comes back, missing keys
// keep their members, and copies take exactly the members marked as copied.
#include "model/storage/KeyTable.h"

#include "WrittenChildren.h"

#include <QTest>

namespace {
// Used as a record within a record: its keys are written below the child node Part.
struct Part {
    QString name;
    int count = 0;
};

// Each member goes through a different kind of table entry or copy setting, so a fault in one kind
// shows in one member.
struct Sample {
    QString text;
    int number = 0;
    double real = 0.0;
    QString grouped;
    QString savedOnly;
    int copiedOnly = 0;
    Part part;
    QPoint place;
    int doubled[2] = {0, 0};  // written as one key, read into both

    // The table is a local static, built on the first call, so Keys() can use it while building
    // its own without depending on the order of initialization.
    static const CKeyTable<Part>& PartKeys()
    {
        // count is saved and loaded but left out of copying, and this holds too when the part is
        // copied as a member of a Sample.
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
            .Record("Part", &Sample::part, PartKeys())
            .Point("place", &Sample::place)
            .Written(
                "doubled", [](const Sample& sample, CKeyedTreeWriter& file) { file.Int(sample.doubled[1]); },
                [](Sample& sample, const CNodeView& node) {
                    // The second element is set only after a successful read, so a failed one
                    // leaves both as they were.
                    if (node.ReadInt(sample.doubled[0]))
                        sample.doubled[1] = sample.doubled[0];
                },
                [](Sample& to, const Sample& from) { to.doubled[1] = from.doubled[1]; });
        return keys;
    }
};

// No value here equals its default, so a skipped member shows up in a comparison. In doubled, the
// writer takes the 6, the reader puts 6 into both elements and the copier sets only the second, so
// 1 must not turn up anywhere else.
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
    s.place = QPoint(-4, 9);
    s.doubled[0] = 1;
    s.doubled[1] = 6;
    return s;
}
// The filled sample's keys as a tree in memory, below an empty text.
void FillExpected(CIDPEx& expected)
{
    expected.SetString(QString(), QString());
    expected.SetString("text", QString::fromUtf8("Zimmer ä"));
    expected.SetInt("number", -7);
    expected.SetDouble("real", 2.5);
    // Group and Part get an empty text of their own; created only as steps of a longer path they
    // would have no value, and the bytes would differ.
    expected.SetString("Group", QString());
    expected.SetString("Group\\inner", "in the group");
    expected.SetString("savedOnly", "saved");
    expected.SetString("Part", QString());
    expected.SetString("Part\\name", "part");
    expected.SetInt("Part\\count", 3);
    expected.SetPoint("place", -4, 9);
    expected.SetInt("doubled", 6);
}
} // namespace

class KeyTableTest : public QObject {
    Q_OBJECT
private slots:
    void writeGivesTheBytesOfTheTree();
    void readGivesBackWhatWasWritten();
    void missingKeysKeepTheirMembers();
    void copyTakesTheCopiedMembersOnly();
    void addedAmongOtherChildrenInNameOrder();
};

// Every key in its form, the record's own child written by the record in its place among them.
void KeyTableTest::writeGivesTheBytesOfTheTree()
{
    CIDPEx expected;
    FillExpected(expected);
    expected.SetInt("Extra", 7);
    QByteArray saved;
    QVERIFY(expected.Node()->SaveBytes(saved));

    // Extra is the last entry added, yet it sorts before Group in the file, so writing must follow
    // the names and not the order of the entries.
    static const CKeyTable<Sample> keys = CKeyTable<Sample>(Sample::Keys()).Written(
        "Extra", [](const Sample&, CKeyedTreeWriter& file) { file.Int(7); });
    CKeyedTreeWriter file;
    keys.Write(Filled(), file, QLatin1StringView());
    QCOMPARE(file.Finish(), saved);
}

void KeyTableTest::readGivesBackWhatWasWritten()
{
    CKeyedTreeWriter file;
    Sample::Keys().Write(Filled(), file, QLatin1StringView());
    CKeyedTreeImage image;
    QVERIFY(image.Read(file.Finish()));
    Sample loaded;
    Sample::Keys().Read(loaded, image.Root());
    const Sample filled = Filled();
    QCOMPARE(loaded.text, filled.text);
    QCOMPARE(loaded.number, filled.number);
    QCOMPARE(loaded.real, filled.real);
    QCOMPARE(loaded.grouped, filled.grouped);
    QCOMPARE(loaded.savedOnly, filled.savedOnly);
    QCOMPARE(loaded.copiedOnly, 0);
    QCOMPARE(loaded.part.name, filled.part.name);
    QCOMPARE(loaded.part.count, filled.part.count);
    QCOMPARE(loaded.place, filled.place);
    // The key holds the 6 of the second element; the 1 of the first was never written.
    QCOMPARE(loaded.doubled[0], 6);
    QCOMPARE(loaded.doubled[1], 6);
}

// Children of other names are passed over; a point lacking a coordinate is not read.
void KeyTableTest::missingKeysKeepTheirMembers()
{
    CIDPEx store;
    store.SetInt("number", 5);
    store.SetString("Part\\name", "only the name");
    store.SetString("Group\\inner", QString::fromUtf8("grouped ü"));
    store.SetString("unknown", "left alone");
    // Only X is present, so place must stay at (-4, 9) as a whole and not become (30, 9).
    store.SetInt("place\\X", 30);
    // Starting from filled members shows that a missing key leaves a value alone instead of
    // resetting it to its default.
    Sample loaded = Filled();
    // The temporary image lives until the end of this statement, so the node from Root() is used
    // only while it exists.
    Sample::Keys().Read(loaded, ImageOf(store).Root());
    const Sample filled = Filled();
    QCOMPARE(loaded.number, 5);
    QCOMPARE(loaded.text, filled.text);
    QCOMPARE(loaded.real, filled.real);
    QCOMPARE(loaded.grouped, QString::fromUtf8("grouped ü"));
    QCOMPARE(loaded.savedOnly, filled.savedOnly);
    QCOMPARE(loaded.part.name, QString("only the name"));
    QCOMPARE(loaded.part.count, filled.part.count);
    QCOMPARE(loaded.place, filled.place);
    QCOMPARE(loaded.doubled[0], filled.doubled[0]);
}

void KeyTableTest::copyTakesTheCopiedMembersOnly()
{
    Sample copy;
    // These two values differ from both the default and the source, so the checks below tell a
    // kept value from a copied or cleared one.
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
    QCOMPARE(copy.place, filled.place);
    QCOMPARE(copy.savedOnly, QString("own"));
    QCOMPARE(copy.part.count, 9);
    QCOMPARE(copy.doubled[0], 0);  // the copier takes the second only
    QCOMPARE(copy.doubled[1], 6);
}

// Two tables' keys and another child in one node come out in the file's name order.
void KeyTableTest::addedAmongOtherChildrenInNameOrder()
{
    const Sample sample = Filled();
    CIDPEx expected;
    FillExpected(expected);
    expected.SetString("name", "part");
    expected.SetInt("count", 3);
    expected.SetInt("Extra", 7);
    QByteArray saved;
    QVERIFY(expected.Node()->SaveBytes(saved));

    // Children go in as Extra, the sample's keys, then the part's. In the file count comes before
    // doubled and name before number, so the keys of the two tables interleave and must be sorted
    // on writing.
    CUnorderedNode node;
    node.Int("Extra", 7);
    Sample::Keys().AddTo(sample, node);
    Sample::PartKeys().AddTo(sample.part, node);
    CKeyedTreeWriter file;
    node.Write(file);
    QCOMPARE(file.Finish(), saved);
}

QTEST_GUILESS_MAIN(KeyTableTest)
#include "tst_KeyTable.moc"
