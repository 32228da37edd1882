// The keyed tree written node after node gives the bytes of the same tree built in memory, and
// refuses what the file form cannot hold or what is written out of order.
#include "model/storage/KeyedTreeFile.h"
#include "model/storage/KeyedTreeWriter.h"

#include <QTest>

#include <functional>

namespace {
// Recurses depth first in the order the writer demands: begin with the value and the child count,
// then the names of the direct children, then the children whole, then End. The count is given up
// front, so it has to match the names and the children that follow.
void WriteNode(CKeyedTreeWriter& writer, const CDataNode& node)
{
    // The value is passed as stored bytes, so nodes of different value types go through one call.
    writer.BeginBytes(node.Value(), node.ChildCount());
    for (int i = 0; i < node.ChildCount(); ++i)
        writer.Name(node.ChildName(i));
    // A second loop, because a child written before the last name of its parent makes the writer
    // refuse the file.
    for (int i = 0; i < node.ChildCount(); ++i)
        WriteNode(writer, *node.Child(i));
    writer.End();
}

// The bytes of the tree written through the writer; empty when it refused.
QByteArray Written(const CDataNode& root)
{
    CKeyedTreeWriter writer;
    WriteNode(writer, root);
    return writer.Finish();
}

QByteArray Saved(const CIDPEx& store)
{
    QByteArray bytes;
    // A refused save gives an empty array just as a refused write does in Written, so the two can
    // be compared for trees that neither accepts.
    return store.Node()->SaveBytes(bytes) ? bytes : QByteArray();
}

using Fill = std::function<void(CIDPEx&)>;
using Misuse = std::function<void(CKeyedTreeWriter&)>;
} // namespace
// Declared outside the unnamed namespace, as the macro requires; the declaration lets QFETCH take
// a std::function out of a data row.
Q_DECLARE_METATYPE(Fill)
Q_DECLARE_METATYPE(Misuse)

class KeyedTreeWriterTest : public QObject {
    Q_OBJECT
private slots:
    void sameBytesAsTheTree_data();
    void sameBytesAsTheTree();
    void typedValuesAsTheAccessorsStoreThem();
    void keptNamesAsNamesOneByOne();
    void builtSubTreeInPlace();
    void storedNamesSortAsTheTree();
    void misuseGivesNoFile_data();
    void misuseGivesNoFile();
    void refusedNodeIsNamedAsTheTreeNamesIt_data();
    void refusedNodeIsNamedAsTheTreeNamesIt();
};

void KeyedTreeWriterTest::sameBytesAsTheTree_data()
{
    QTest::addColumn<Fill>("fill");
    QTest::newRow("fresh store") << Fill([](CIDPEx&) {});
    QTest::newRow("mixed tree") << Fill([](CIDPEx& s) {
        s.SetString("VER", "ZT1.0");
        s.SetInt("Building", 12);
        // Filled from 11 down to 0, so the order of setting is not the order in the file. The
        // names sort as text, with "10" and "11" between "1" and "2".
        for (int i = 11; i >= 0; --i) {
            s.SetString(QString("Building\\%1").arg(i), QString::number(i));
            s.SetDouble(QString("Building\\%1\\m_dbArea").arg(i), i * 1.5);
            s.SetPoint(QString("Building\\%1\\m_LeftPt").arg(i), i, -i);
        }
        s.SetString(QString::fromUtf8("Raumé\\中"), QString::fromUtf8("Zimmer ü中"));
        // By code unit "B" comes before "a"; an order that ignored case would turn the two round.
        s.SetString("B", "");
        s.SetString("a", "");
        // The length is given because the data holds a zero byte, at which a plain C string would
        // end.
        s.SetData("raw", QByteArray("\x01\x00\xFF", 3));
    });
    // The file form's limits, reached but not passed.
    QTest::newRow("text of 16382 letters") << Fill([](CIDPEx& s) { s.SetString("t", QString(16382, 'x')); });
    // Each "n" takes one UTF-8 byte, so 255 letters are 255 bytes.
    QTest::newRow("name of 255 bytes") << Fill([](CIDPEx& s) { s.SetInt(QString(255, 'n'), 1); });
    QTest::newRow("32767 children") << Fill([](CIDPEx& s) {
        for (int i = 0; i < 32767; ++i)
            s.SetData(QString::number(i), {});
    });
    // Joining 64 names with the separator makes a chain of 64 nodes below the root, one per level.
    QTest::newRow("64 levels") << Fill([](CIDPEx& s) { s.SetInt(QStringList(64, "n").join('\\'), 1); });
    // Passed: neither writes a file.
    QTest::newRow("text of 16383 letters") << Fill([](CIDPEx& s) { s.SetString("t", QString(16383, 'x')); });
    // U+00E9 takes two bytes in UTF-8, so 128 letters make 256 bytes: the limit counts bytes, not
    // letters.
    QTest::newRow("name of 256 UTF-8 bytes") << Fill([](CIDPEx& s) { s.SetInt(QString(128, QChar(0xE9)), 1); });
    QTest::newRow("32768 children") << Fill([](CIDPEx& s) {
        for (int i = 0; i < 32768; ++i)
            s.SetData(QString::number(i), {});
    });
    QTest::newRow("65 levels") << Fill([](CIDPEx& s) { s.SetInt(QStringList(65, "n").join('\\'), 1); });
}

void KeyedTreeWriterTest::sameBytesAsTheTree()
{
    QFETCH(Fill, fill);
    CIDPEx store;
    fill(store);
    // Rows beyond a limit pass because both sides are empty. A limit that only one side kept would
    // show up here as bytes against nothing.
    QCOMPARE(Written(*store.Node()), Saved(store));
}

// Each typed call of the writer has to store a value in the very form the matching setter gives it
// in the tree.
void KeyedTreeWriterTest::typedValuesAsTheAccessorsStoreThem()
{
    CIDPEx store;
    store.SetString("empty", "");
    store.SetString("text", "12.5");
    store.SetString("wide", QString::fromUtf8("中文 ü"));
    store.SetInt("int", -7);
    store.SetDouble("real", -0.1);

    CKeyedTreeWriter writer;
    writer.BeginBytes({}, 5);
    // The names are listed in file order, not in the order set above, since the writer refuses
    // names out of order instead of sorting them.
    for (const char* name : {"empty", "int", "real", "text", "wide"})
        writer.Name(QLatin1StringView(name));
    // Values carry no name of their own: the first goes to "empty", the second to "int", and so on
    // down the list of names.
    writer.Text(u"");
    writer.Int(-7);
    writer.Real(-0.1);
    // A text that looks like a number is still written with Text, as the store received it through
    // SetString.
    writer.Text(u"12.5");
    writer.Text(QString::fromUtf8("中文 ü"));
    writer.End();
    QCOMPARE(writer.Finish(), Saved(store));
}

// Names kept in the file's form give the bytes of the same names given one by one.
void KeyedTreeWriterTest::keptNamesAsNamesOneByOne()
{
    // Already in file order: "V" (0x56) before "m" (0x6D), "n" before "s" after "m_", and the
    // two-byte letter, which begins with 0xC3, after all ASCII.
    const QList<QByteArray> names = {"VER", "m_nUnit", "m_szArea", "\xc3\xa9"};
    const CChildNames kept(names);
    QCOMPARE(kept.Count(), 4);
    CKeyedTreeWriter one;
    CKeyedTreeWriter all;
    one.BeginInt(7, 4);
    all.BeginInt(7, 4);
    for (const QByteArray& name : names)
        one.Name(QString::fromUtf8(name));
    all.Names(kept);
    // Both writers get the same children, so a difference in the bytes can only come from the way
    // the names were given.
    for (CKeyedTreeWriter* writer : {&one, &all}) {
        for (int i = 0; i < 4; ++i)
            writer->Int(i);
        writer->End();
    }
    const QByteArray bytes = one.Finish();
    // Without this check two refused files, both empty, would count as equal.
    QVERIFY(!bytes.isEmpty());
    QCOMPARE(all.Finish(), bytes);
}

// A subtree that already exists in memory can stand as one child among others written by hand;
// Node writes it with its descendants, and the count of the root includes it once.
void KeyedTreeWriterTest::builtSubTreeInPlace()
{
    CIDPEx store;
    store.SetString("Control", "");
    store.SetInt("Control\\m_CentrAr", 1);
    store.SetString("Control\\m_CentrAr\\0\\m_szControlName", "CCM-01");
    store.SetString("VER", "ZT1.0");

    CKeyedTreeWriter writer;
    writer.BeginBytes({}, 2);
    writer.Name(u"Control");
    writer.Name(u"VER");
    // The path was set above, so the lookup finds a node to dereference.
    writer.Node(*store.Node()->FindPath(u"Control", false));
    writer.Text(u"ZT1.0");
    writer.End();
    QCOMPARE(writer.Finish(), Saved(store));
}

// Names compared in their stored UTF-8 sort as the tree sorts them, by UTF-16 units: a private-
// use character (U+E000) after a character outside the basic plane (a surrogate pair).
void KeyedTreeWriterTest::storedNamesSortAsTheTree()
{
    const QStringList names = {"", "a", "ab", "b", "B", "Z", "m_szArea", "m_szAreaX", QString::fromUtf8("é"),
                               QString::fromUtf8("ê"), QString::fromUtf8("中"), QString::fromUtf8("\uE000"),
                               QString::fromUtf8("😀"), QString::fromUtf8("a😀"), QString::fromUtf8("a\uE000")};
    // Pairs are tried both ways round, and each name against itself, where neither comparison may
    // say less. Plain byte order would fail: U+1F600 is D83D DE00 in UTF-16, below E000, but its
    // UTF-8 begins with F0, above the EE that begins U+E000.
    for (const QString& a : names) {
        for (const QString& b : names)
            QVERIFY2(StoredNameLess(a.toUtf8(), b.toUtf8()) == KeyNameLess(a, b), qPrintable(a + " / " + b));
    }
}

// The rows with names and children keep the rest of the sequence plausible, so that the refusal
// comes from the one rule the row breaks.
void KeyedTreeWriterTest::misuseGivesNoFile_data()
{
    QTest::addColumn<Misuse>("write");
    QTest::newRow("nothing written") << Misuse([](CKeyedTreeWriter&) {});
    QTest::newRow("root left open") << Misuse([](CKeyedTreeWriter& w) { w.BeginInt(1, 0); });
    // A file has a single root, and a value written at the top level is already a complete one.
    QTest::newRow("two roots") << Misuse([](CKeyedTreeWriter& w) {
        w.Int(1);
        w.Int(2);
    });
    QTest::newRow("names out of order") << Misuse([](CKeyedTreeWriter& w) {
        w.BeginBytes({}, 2);
        w.Name(u"b");
        w.Name(u"a");
        w.Int(1);
        w.Int(2);
        w.End();
    });
    // "B" is 0x42 and "a" is 0x61, so the capital has to come first.
    QTest::newRow("lower case before upper") << Misuse([](CKeyedTreeWriter& w) {
        w.BeginBytes({}, 2);
        w.Name(u"a");
        w.Name(u"B");
        w.Int(1);
        w.Int(2);
        w.End();
    });
    // Names must rise strictly; an equal neighbour is refused like a smaller one.
    QTest::newRow("name twice") << Misuse([](CKeyedTreeWriter& w) {
        w.BeginBytes({}, 2);
        w.Name(u"a");
        w.Name(u"a");
        w.Int(1);
        w.Int(2);
        w.End();
    });
    // Names and children match in number and order here; only their interleaving is wrong.
    QTest::newRow("child before every name") << Misuse([](CKeyedTreeWriter& w) {
        w.BeginBytes({}, 2);
        w.Name(u"a");
        w.Int(1);
        w.Name(u"b");
        w.Int(2);
        w.End();
    });
    QTest::newRow("a child missing") << Misuse([](CKeyedTreeWriter& w) {
        w.BeginBytes({}, 2);
        w.Name(u"a");
        w.Name(u"b");
        w.Int(1);
        w.End();
    });
    QTest::newRow("a child too many") << Misuse([](CKeyedTreeWriter& w) {
        w.BeginBytes({}, 1);
        w.Name(u"a");
        w.Int(1);
        w.Int(2);
        w.End();
    });
    QTest::newRow("a name too many") << Misuse([](CKeyedTreeWriter& w) {
        w.BeginBytes({}, 1);
        w.Name(u"a");
        w.Name(u"b");
        w.Int(1);
        w.End();
    });
    QTest::newRow("negative child count") << Misuse([](CKeyedTreeWriter& w) {
        w.BeginBytes({}, -1);
        w.End();
    });
    // Int writes a complete leaf that needs no End, so this End has no open node to close.
    QTest::newRow("end without begin") << Misuse([](CKeyedTreeWriter& w) {
        w.Int(1);
        w.End();
    });
    // Handing names over as one kept list does not exempt them from the order.
    QTest::newRow("kept names out of order") << Misuse([](CKeyedTreeWriter& w) {
        w.BeginBytes({}, 2);
        w.Names(CChildNames({"b", "a"}));
        w.Int(1);
        w.Int(2);
        w.End();
    });
    QTest::newRow("kept names fewer than children") << Misuse([](CKeyedTreeWriter& w) {
        w.BeginBytes({}, 2);
        w.Names(CChildNames({"a"}));
        w.Int(1);
        w.Int(2);
        w.End();
    });
    // "a" and "b" would be in order and complete, but a kept list has to supply all names of a
    // node and cannot continue names given singly.
    QTest::newRow("kept names after a name") << Misuse([](CKeyedTreeWriter& w) {
        w.BeginBytes({}, 2);
        w.Name(u"a");
        w.Names(CChildNames({"b"}));
        w.Int(1);
        w.Int(2);
        w.End();
    });
}

void KeyedTreeWriterTest::misuseGivesNoFile()
{
    QFETCH(Misuse, write);
    CKeyedTreeWriter writer;
    write(writer);
    // Misuse is reported only through the empty result, so a caller may run its whole sequence and
    // look once at the end.
    QVERIFY(writer.Finish().isEmpty());
}

void KeyedTreeWriterTest::refusedNodeIsNamedAsTheTreeNamesIt_data()
{
    QTest::addColumn<Fill>("fill");
    QTest::addColumn<QString>("key");
    // One letter more than the longest text a value can hold.
    const QString tooLong(16383, QLatin1Char('x'));
    QTest::newRow("value at the top") << Fill([=](CIDPEx& s) {
        s.SetString("A", "a");
        s.SetString("m_szSurName", tooLong);
    }) << "m_szSurName";
    QTest::newRow("value below") << Fill([=](CIDPEx& s) {
        s.SetString("Building\\0\\RoomNum\\3\\m_szRoomName", tooLong);
        s.SetString("Building\\1", "1");
    }) << "Building\\0\\RoomNum\\3\\m_szRoomName";
    // Two values are too long. "B\\x" is set first, but "A\\y" comes first in the file and is the
    // one to be named.
    QTest::newRow("first in file order") << Fill([=](CIDPEx& s) {
        s.SetString("B\\x", tooLong);
        s.SetString("A\\y", tooLong);
    }) << "A\\y";
    QTest::newRow("name") << Fill([](CIDPEx& s) {
        s.SetString(QString("Control\\") + QString(256, QLatin1Char('n')), "1");
    }) << QString("Control\\") + QString(256, QLatin1Char('n'));
    // The path has one name more than kMaxDepth, while the expected key has exactly kMaxDepth
    // names: the parent of the deepest node is reported, not that node itself.
    QTest::newRow("too deep") << Fill([](CIDPEx& s) {
        QStringList path;
        for (int depth = 0; depth <= KeyedTreeLimits::kMaxDepth; ++depth)
            path << "d";
        s.SetString(path.join("\\"), "1");
    }) << QStringList(KeyedTreeLimits::kMaxDepth, "d").join("\\");
}

// A failed save names the node that broke the file form by the key path the tree in memory
// gives it.
void KeyedTreeWriterTest::refusedNodeIsNamedAsTheTreeNamesIt()
{
    QFETCH(Fill, fill);
    QFETCH(QString, key);
    CIDPEx store;
    fill(store);
    // No finding becomes an empty string, which matches no row, so a tree wrongly taken as fitting
    // fails here.
    QCOMPARE(store.Node()->FindKeyBeyondLimits().value_or(QString()), key);
    CKeyedTreeWriter writer;
    // WriteNode does not stop at a refusal, so the writer must keep the path of the first refused
    // node through all later calls.
    WriteNode(writer, *store.Node());
    QVERIFY(writer.Finish().isEmpty());
    QCOMPARE(writer.FailedKeyPath(), key);

    // The counterpart: a default node fits, gives a file and leaves the failed path empty.
    CKeyedTreeWriter fitting;
    WriteNode(fitting, CDataNode());
    QVERIFY(!fitting.Finish().isEmpty());
    QVERIFY(fitting.FailedKeyPath().isEmpty());
}

QTEST_GUILESS_MAIN(KeyedTreeWriterTest)
#include "tst_KeyedTreeWriter.moc"
