// A keyed tree file read in place: the views walk the same names, values and children as the
// tree loaded into memory, and read values as the accessors do.
#include "KeyedTreeCodecScript.h"
#include "model/storage/KeyedTreeFile.h"
#include "model/storage/KeyedTreeLists.h"
#include "model/storage/KeyedTreeLayout.h"
#include "model/storage/KeyedTreeView.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <QTest>

namespace {
// Node by node, the view and the loaded tree agree.
bool SameTree(const CNodeView& view, const CDataNode& node)
{
    // The counts are compared before the walk, since i below takes the loaded node's children by
    // position while the view supplies its own.
    if (view.Value() != QByteArrayView(node.Value()) || view.ChildCount() != node.ChildCount())
        return false;
    int i = 0;
    for (const auto& child : view.EachChild()) {
        QString name;
        // A name that cannot be decoded counts as a difference. Names are compared position by
        // position, so the same children in another order differ too, and the recursion starts
        // only once the names match.
        if (!DecodeStoredName(child.Name(), name) || name != node.ChildName(i)
            || !SameTree(child.Node(), *node.Child(i)))
            return false;
        ++i;
    }
    // Also catches a walk that ends before the count the view gave.
    return i == node.ChildCount();
}

// The view and the tree of the independent codec agree.
bool SameAsCodec(const CNodeView& view, const QJsonObject& node)
{
    const QJsonArray children = node["children"].toArray();
    // JSON carries the value as hex text, so the view's bytes are turned to hex as well: the bytes
    // 01 02 compare as "0102".
    if (view.Value().toByteArray().toHex() != node["value"].toString().toLatin1() || view.ChildCount() != children.size())
        return false;
    int i = 0;
    for (const auto& child : view.EachChild()) {
        // Each child is a pair in the JSON: its name at 0, its node object at 1.
        const QJsonArray entry = children[i++].toArray();
        QString name;
        if (!DecodeStoredName(child.Name(), name) || name != entry[0].toString()
            || !SameAsCodec(child.Node(), entry[1].toObject()))
            return false;
    }
    return true;
}

// Gives an empty array when SaveBytes fails; the tests hand the result to a reader and check that
// reader's answer.
QByteArray Saved(const CIDPEx& store)
{
    QByteArray bytes;
    return store.Node()->SaveBytes(bytes) ? bytes : QByteArray();
}
} // namespace

// The class has no members and no init step: each test builds its own trees, images or bytes. A
// slot ending in _data supplies the rows for the slot of the same name without that ending.
class KeyedTreeViewTest : public QObject {
    Q_OBJECT
private slots:
    void walksTheSameTree_data();
    void walksTheSameTree();
    void readsValuesAsTheAccessors();
    void findsChildrenByName();
    void readOnlyHandleReadsAsTheTree();
    void listEntriesByPosition();
    void positionsInNameOrder();
    void refusesWhatTheCodecRefuses();
    void repeatedTextsReadAsWritten();
    void textEndsAtItsFirstZero_data();
    void textEndsAtItsFirstZero();
    void namesInStrictOrder_data();
    void namesInStrictOrder();
    void checkOnManyThreadsFindsTheSameFault();
};

void KeyedTreeViewTest::walksTheSameTree_data()
{
    QTest::addColumn<QString>("path");
    for (const char* name : {"empty.csp", "order.csp", "values.csp", "utf8.csp"})
        QTest::newRow(name) << QString(LUMRA_TEST_DATA "/keyed_tree/") + name;
    QTest::newRow("project") << QString(LUMRA_TEST_DATA "/project/reference.csp");
}

void KeyedTreeViewTest::walksTheSameTree()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    CIDPEx loaded;
    QCOMPARE(loaded.Load(path), 1);
    CKeyedTreeImage image;
    // The same file goes through two readers: Load took the path, Read takes the bytes already in
    // memory.
    QVERIFY(image.Read(bytes));
    QVERIFY(SameTree(image.Root(), *loaded.Node()));
}

void KeyedTreeViewTest::readsValuesAsTheAccessors()
{
    CIDPEx store;
    store.SetString("text", QString::fromUtf8("Zimmer ü"));
    store.SetInt("int", -7);
    store.SetDouble("real", 2.75);
    // One byte short of the four a qint32 needs, so that ReadInt has to refuse it below.
    store.SetData("short", QByteArray("\x01\x02\x03", 3));
    // No zero byte follows the letters, so the text has to end where the value ends.
    store.SetData("unended", QByteArray("abc"));
    CKeyedTreeImage image;
    QVERIFY(image.Read(Saved(store)));
    const CNodeView root = image.Root();

    QString text;
    QVERIFY(root.Child("text").ReadText(text));
    QCOMPARE(text, QString::fromUtf8("Zimmer ü"));
    QVERIFY(root.Child("unended").ReadText(text));
    QCOMPARE(text, QString("abc"));
    qint32 number = 5;
    QVERIFY(root.Child("int").ReadInt(number));
    QCOMPARE(number, -7);
    double real = 0;
    QVERIFY(root.Child("real").ReadReal(real));
    QCOMPARE(real, 2.75);
    // Values shorter than the type read as missing and keep the output, as the accessors do.
    number = 5;
    // Both outputs get values that none of the stored nodes hold, so a failed read that still
    // wrote to them would show.
    real = 1.5;
    QVERIFY(!root.Child("short").ReadInt(number));
    // The integer's four bytes are half of what a double needs.
    QVERIFY(!root.Child("int").ReadReal(real));
    QCOMPARE(number, 5);
    QCOMPARE(real, 1.5);
}

void KeyedTreeViewTest::findsChildrenByName()
{
    CIDPEx store;
    store.SetString("Building\\0\\m_szName", "Floor 1");
    // Building already has the child 0 by now. Giving it a value of its own must not lose that
    // child, which the last check of this test walks down to.
    store.SetInt("Building", 1);
    store.SetString(QString::fromUtf8("Raumé"), "x");
    CKeyedTreeImage image;
    QVERIFY(image.Read(Saved(store)));
    const CNodeView root = image.Root();
    // A name that is not there gives a null view, and so does one that differs only in case, as
    // the next line checks.
    QVERIFY(root.Child("Missing").IsNull());
    QVERIFY(root.Child("building").IsNull());
    // The name is looked up by its stored UTF-8 bytes, in which é is C3 A9.
    QVERIFY(!root.Child(QByteArray("Raum\xC3\xA9")).IsNull());
    QString name;
    // Child takes a single name, so the path given to the setter is walked here one step at a
    // time.
    QVERIFY(root.Child("Building").Child("0").Child("m_szName").ReadText(name));
    QCOMPARE(name, QString("Floor 1"));
}

// A handle on a view answers every getter as a handle on the loaded tree, and ignores setters.
void KeyedTreeViewTest::readOnlyHandleReadsAsTheTree()
{
    CIDPEx store;
    store.SetString("System0\\m_szSystemName", QString::fromUtf8("Nord ü"));
    store.SetInt("System0\\EquipmentAr", 2);
    store.SetPoint("System0\\EquipmentAr\\Equipment0\\m_LeftPt", 3, -4);
    store.SetPoint3("System0\\m_Coordinate", 1.5, -2, 0.25);
    store.SetDouble("Length", 12.75);
    store.SetData("Short", QByteArray("ab"));
    const QByteArray bytes = Saved(store);
    CKeyedTreeImage image;
    QVERIFY(image.Read(bytes));
    CIDPEx loaded;
    // Loaded from the very bytes the image read, so a difference below comes from the reading and
    // not from the saving.
    QVERIFY(loaded.Node()->LoadBytes(bytes));
    CIDPExHandle view(image.Root());
    // Bound as the type the view has, so that the loop calls the same getters on both.
    const CIDPExHandle& tree = loaded;

    // Among the paths are one with leading and doubled separators, a value of two bytes, a name
    // that does not exist and the empty path. Each is asked through every getter in the loop, so
    // reading a value as the wrong type has to give the same answer on both sides too.
    const QStringList paths = {"System0\\m_szSystemName", "\\System0\\\\EquipmentAr", "Length", "Short", "Missing",
                               "System0\\EquipmentAr\\Equipment0\\m_LeftPt", "System0\\m_Coordinate", ""};
    for (const QString& path : paths) {
        // Each pair of outputs starts out equal. When both getters fail and leave them alone they
        // still match, and one that writes on a single side shows up.
        QString textA = "unset", textB = "unset";
        qint32 intA = -1, intB = -1;
        double realA = -1, realB = -1;
        QPoint pointA(-1, -1), pointB(-1, -1);
        double x = 0, y = 0, z = 0, x2 = 0, y2 = 0, z2 = 0;
        QCOMPARE(view.GetString(path, textA), tree.GetString(path, textB));
        QCOMPARE(textA, textB);
        QCOMPARE(view.GetInt(path, intA), tree.GetInt(path, intB));
        QCOMPARE(intA, intB);
        QCOMPARE(view.GetDouble(path, realA), tree.GetDouble(path, realB));
        QCOMPARE(realA, realB);
        QCOMPARE(view.GetPoint(path, pointA), tree.GetPoint(path, pointB));
        QCOMPARE(pointA, pointB);
        QCOMPARE(view.GetPoint3(path, x, y, z), tree.GetPoint3(path, x2, y2, z2));
        QCOMPARE(QList<double>({x, y, z}), QList<double>({x2, y2, z2}));
        QCOMPARE(view.GetNode(path).has_value(), tree.GetNode(path).has_value());
    }
    // Had the setter taken effect, Length would hold a four-byte integer and the GetDouble below
    // would fail.
    view.SetInt("Length", 1);
    double length = 0;
    QVERIFY(view.GetDouble("Length", length));
    QCOMPARE(length, 12.75);
    // A handle on a view has no node of a loaded tree to give.
    QVERIFY(!view.Node());
}

// Entries are found by the name "%d" gives a position below the count, and by no other name.
void KeyedTreeViewTest::listEntriesByPosition()
{
    CIDPEx store;
    // Each value is the child's own name, so the text read back tells which child was picked. Row3
    // and Row10 lie beyond the count of 3, Row01 and Row-1 are not how a position from 0 to 2 is
    // written, and Row1 is left out on purpose.
    for (const char* name : {"Row0", "Row2", "Row10", "Row01", "Row-1", "Rowx", "Row", "Row3", "Item1", "row1"})
        store.SetString(name, name);
    CKeyedTreeImage image;
    QVERIFY(image.Read(Saved(store)));
    const std::vector<CNodeView> entries = ListEntries(image.Root(), "Row", 3);
    QCOMPARE(int(entries.size()), 3);
    QString text;
    QVERIFY(entries[0].ReadText(text));
    QCOMPARE(text, QString("Row0"));
    // The missing Row1 leaves a null view in its place; Row2 does not move up, so the index stays
    // the position.
    QVERIFY(entries[1].IsNull());
    QVERIFY(entries[2].ReadText(text));
    QCOMPARE(text, QString("Row2"));
    QVERIFY(ListEntries(image.Root(), "Row", 0).empty());
}

void KeyedTreeViewTest::positionsInNameOrder()
{
    // Text order and number order part once a second digit appears: for 11 positions the order is
    // 0, 1, 10, 2, 3 and so on to 9. The counts sit on both sides of 10 and 100, where names grow
    // by a digit.
    for (int count : {0, 1, 2, 9, 10, 11, 99, 100, 101, 1234, 32767}) {
        std::vector<int> expected(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            expected[size_t(i)] = i;
        // The expected order comes from plainly sorting the decimal texts, where a prefix goes
        // first: "1" before "10" before "2".
        std::sort(expected.begin(), expected.end(),
                  [](int a, int b) { return QByteArray::number(a) < QByteArray::number(b); });
        QVERIFY2(PositionsInNameOrder(count) == expected, qPrintable(QString::number(count)));
    }
}

// The fuzz corpus, damaged and sound files: the image refuses what the independent codec
// refuses, and walks the tree it reads.
void KeyedTreeViewTest::refusesWhatTheCodecRefuses()
{
    if (!KeyedTreeCodecAvailable())
        QSKIP("python3 is not installed");
    const QDir corpus(LUMRA_SOURCE_DIR "/fuzz/corpus/keyed_tree");
    QStringList paths;
    for (const QString& name : corpus.entryList(QDir::Files))
        paths << corpus.filePath(name);
    // With no files the loop below would compare nothing and still pass.
    QVERIFY(!paths.isEmpty());
    // One entry per path, in the same order, without a value where the codec refused the file.
    const auto dumps = KeyedTreeCodecDumps(paths);
    QVERIFY(dumps);
    for (qsizetype i = 0; i < paths.size(); ++i) {
        QFile file(paths[i]);
        QVERIFY(file.open(QIODevice::ReadOnly));
        CKeyedTreeImage image;
        QCOMPARE(image.Read(file.readAll()), (*dumps)[i].has_value());
        // A refused file must leave a null root and an accepted one must not.
        QCOMPARE(image.Root().IsNull(), !(*dumps)[i].has_value());
        // The dump is dereferenced only if it has a value; for a refused file the first half
        // already settles the check.
        QVERIFY2(!(*dumps)[i] || SameAsCodec(image.Root(), *(*dumps)[i]), qPrintable(paths[i]));
    }
}

// Texts read again and again, short and long, alike and different, in any order: each reads as
// it was written, whichever texts were read before it.
void KeyedTreeViewTest::repeatedTextsReadAsWritten()
{
    QStringList texts;
    // The product is reduced modulo 1000 before the multiplication: i = 1 gives 919 and so 229.75,
    // i = 2 gives 838 and so 209.5. As 7919 shares no factor with 1000, each of the 1000 numbers
    // comes up three times, far apart. The second text runs through lengths 0 to 39.
    for (int i = 0; i < 3000; ++i)
        texts << QString::number(i * 7919 % 1000 * 0.25) << QString(i % 40, QLatin1Char('a' + i % 26))
              << QStringLiteral("EAST") << QString();
    texts << QString::fromUtf8("Salão") << QString::fromUtf8("Salão") << QString(30, QLatin1Char('z'));
    // The second round goes through the list backwards, so the texts read just before a given one
    // are different.
    for (int round = 0; round < 2; ++round) {
        for (const QString& text : texts) {
            const QByteArray stored = text.toUtf8() + QByteArray(7, '\0');
            // Read once without any zero byte and below with seven after it; both forms must give
            // the same text.
            QCOMPARE(StoredText(stored.left(text.toUtf8().size())), text);
            // A text read and then changed leaves the next reading alone.
            QString read = StoredText(stored);
            QCOMPARE(read, text);
            read += QLatin1Char('!');
            QCOMPARE(StoredText(stored), text);
        }
        std::reverse(texts.begin(), texts.end());
    }
}

void KeyedTreeViewTest::textEndsAtItsFirstZero_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("text");
    // Lengths are passed wherever a zero byte occurs, since QByteArray would otherwise stop at it.
    // The row names count in words of eight bytes: index 7 ends the first word, index 8 opens the
    // second.
    QTest::newRow("zero in the first word") << QByteArray("ab\0cdefghij", 11) << QStringLiteral("ab");
    QTest::newRow("zero ending the first word") << QByteArray("abcdefg\0xyz", 11) << QStringLiteral("abcdefg");
    QTest::newRow("zero opening the second word") << QByteArray("abcdefgh\0xyzxyzx", 17) << QStringLiteral("abcdefgh");
    // Finding a zero by subtracting one from every byte of a word at once borrows into the 01
    // bytes beside it, which can then look like zeros themselves. The text must still be the first
    // byte alone.
    QTest::newRow("zero after a one byte") << QByteArray("\x01\0\x01\x01\x01\x01\x01\x01", 8) << QStringLiteral("\x01");
    QTest::newRow("zero first") << QByteArray("\0bcdefghi", 9) << QString();
    QTest::newRow("no zero, short") << QByteArray("abc") << QStringLiteral("abc");
    QTest::newRow("no zero, a word and more") << QByteArray("abcdefghijk") << QStringLiteral("abcdefghijk");
    // The first word is pure ASCII, while the second starts with a two-byte letter and is filled
    // up with zeros.
    QTest::newRow("beyond ASCII after ASCII") << QByteArray("abcdefgh\xc3\xa9\0\0\0\0\0\0", 16)
                                             << QString::fromUtf8("abcdefgh\xc3\xa9");
}

// Whatever follows the first zero byte is not part of the text, in whichever word it falls.
void KeyedTreeViewTest::textEndsAtItsFirstZero()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, text);
    // Reading the same bytes a second time must not change the answer.
    for (int round = 0; round < 2; ++round)
        QCOMPARE(StoredText(value), text);
}

namespace {
// A node without value holding two empty children of these names.
QByteArray TwoChildren(const QByteArray& first, const QByteArray& second)
{
    // The node's own four bytes: no value, then a count of two with the low byte first.
    QByteArray node("\0\0\2\0", 4);
    // An entry is one byte for the name's length, the name, and a four-byte size. That size is 4,
    // because each child is itself just an empty node of four zero bytes.
    for (const QByteArray& name : {first, second})
        node += char(name.size()) + name + QByteArray("\4\0\0\0", 4);
    // The two children's own bytes follow after both entries, four each.
    return node + QByteArray(8, '\0');
}
} // namespace

void KeyedTreeViewTest::namesInStrictOrder_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<bool>("sound");
    const auto row = [](const char* name, const QByteArray& first, const QByteArray& second, bool sound) {
        QTest::newRow(name) << first << second << sound;
    };
    row("short, ascending", "a", "b", true);
    row("short, descending", "b", "a", false);
    row("equal", "m_szK", "m_szK", false);
    row("prefix first", "a", "ab", true);
    row("prefix second", "ab", "a", false);
    row("upper case before lower", "Z", "a", true);
    // The fourth byte decides, "1" before "9", although 10 is the larger number.
    row("decimal names in text order", "Row10", "Row9", true);
    row("decimal names out of text order", "Row9", "Row10", false);
    row("empty first", "", "a", true);
    row("empty second", "a", "", false);
    // Unlike a text, a name does not end at a zero byte: this one is two bytes long, so "A" is its
    // prefix and goes first.
    row("zero byte after the prefix", "A", QByteArray("A\0", 2), true);
    row("zero byte before the end", QByteArray("A\0", 2), "A", false);
    row("seven and eight bytes", "abcdefg", "abcdefgh", true);
    row("eight and seven bytes", "abcdefgh", "abcdefg", false);
    row("long names differing late", "abcdefgh1", "abcdefgh2", true);
    row("long names descending late", "abcdefgh2", "abcdefgh1", false);
    // The third byte decides, c before d, whichever name is longer.
    row("long then short", "abcdefghij", "abd", true);
    row("short then long", "abd", "abcdefghij", false);
    // The letter starts with byte C3, which must count as larger than 61 for "a"; compared as a
    // signed char it would be negative and sort first.
    row("ASCII before beyond", "a", "\xc3\xa9", true);
    row("beyond before ASCII", "\xc3\xa9", "a", false);
    row("high ASCII byte", "\x7f", "a", false);
}

// The order the check demands: UTF-16 units compared one by one, a prefix first, no repeats.
void KeyedTreeViewTest::namesInStrictOrder()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(bool, sound);
    const QByteArray node = TwoChildren(first, second);
    QCOMPARE(IsWellFormedNode(node.constData(), node.size()), sound);
    // The order can only be broken by the second name, so the fault is placed at the start of the
    // second entry: past the node's four bytes and the first entry's length byte, name and size.
    // For "b" then "a" that is 4 + 1 + 1 + 4 = 10.
    if (!sound)
        QCOMPARE(FirstMalformedByte(node.constData(), node.size()), qsizetype(4 + 1 + first.size() + 4));
}

// A project-sized tree, its nodes large enough to be checked in parts on several threads: sound,
// damaged at random bytes or cut short, it gets the answer the check on one thread gives.
void KeyedTreeViewTest::checkOnManyThreadsFindsTheSameFault()
{
    CIDPEx tree;
    // 16 floors of 50 rooms make 800 rooms, each with a name and 12 items of three values, nested
    // several levels deep.
    for (int floor = 0; floor < 16; ++floor) {
        for (int room = 0; room < 50; ++room) {
            const QString roomPath = QStringLiteral("Building\\%1\\RoomNum\\%2").arg(floor).arg(room);
            tree.SetString(roomPath + QStringLiteral("\\m_szRoomName"), QStringLiteral("Room %1").arg(room));
            for (int item = 0; item < 12; ++item) {
                const QString itemPath = roomPath + QStringLiteral("\\Detail\\Item%1\\").arg(item);
                tree.SetString(itemPath + QStringLiteral("m_szArea"), QString::number(item * 1.5));
                tree.SetString(itemPath + QStringLiteral("m_szK"), QStringLiteral("0.6"));
                tree.SetInt(itemPath + QStringLiteral("nStyle"), item + 1);
            }
        }
    }
    // A single node with 400 children, next to the deep branch above.
    for (int row = 0; row < 400; ++row)
        tree.SetString(QStringLiteral("RowListContent\\Row%1\\m_szRoomName").arg(row), QString::number(row));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.csp"));
    QVERIFY(tree.Save(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    // The body lies scrambled in the file; this call turns it back into the node bytes that the
    // checks take.
    KeyedTreeLayout::Scramble(bytes, KeyedTreeLayout::kBodyOffset, bytes.size());
    // Without the part before the body, positions count from the root node's first byte.
    const QByteArray body = bytes.mid(KeyedTreeLayout::kBodyOffset);
    // Fails if the tree is ever made smaller than 409600 bytes, so that the test does not quietly
    // stop covering large nodes.
    QVERIFY(body.size() > 400 * 1024);
    // A position of -1 means that no fault was found.
    QCOMPARE(FirstMalformedByteInParallel(body.constData(), body.size()), qsizetype(-1));

    // The fixed seed gives the same damage on every run, so a failing round can be repeated.
    QRandomGenerator random(20261216);
    for (int damage = 0; damage < 600; ++damage) {
        QByteArray damaged = body;
        // One round in ten, 60 in all, cuts the body short; the others overwrite one to three
        // bytes.
        if (damage % 10 == 0) {
            // The upper bound is exclusive, so at least one byte stays and at least one is lost.
            damaged.truncate(random.bounded(qint64(1), qint64(body.size())));
        } else {
            // Bytes of sizes, counts and names as often as of values.
            for (int i = 0; i < 1 + damage % 3; ++i)
                damaged[random.bounded(qint64(body.size()))] = char(random.bounded(256));
        }
        // No fault is demanded here: a changed byte inside a value may leave the tree well formed,
        // and then both checks have to give -1.
        const qsizetype alone = FirstMalformedByte(damaged.constData(), damaged.size());
        // The exact position has to match, not just the verdict. With several damaged bytes the
        // parallel check must report the earliest fault, whichever thread comes upon one first.
        QCOMPARE(FirstMalformedByteInParallel(damaged.constData(), damaged.size()), alone);
    }
}

QTEST_GUILESS_MAIN(KeyedTreeViewTest)
#include "tst_KeyedTreeView.moc"
