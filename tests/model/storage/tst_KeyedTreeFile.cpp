/*
 * Checks the stored form of keyed trees from two sides. Some tests build trees through the
 * accessors of CIDPEx, save them and compare bytes, key order or the values read back; others
 * assemble nodes byte by byte with RawNode, wrap them with FileWithBody and hand the result to the
 * reader. init() gives each run a temporary folder of its own, in which Path() names the files,
 * and the _data functions fill the rows for the test of the same name. Save and Load return 1 on
 * success and 0 on failure, and a failed Load leaves its node empty.
 */
#include "model/storage/KeyedTreeFile.h"
#include "model/storage/FileBytes.h"
#include "model/storage/KeyedTreeLayout.h"

#include <QTest>
#include <QtEndian>

#include <functional>

namespace {

// A file that cannot be opened gives empty bytes, the same as an empty file.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failing check returns from this helper only; the failure is recorded, but the calling test
// runs on. The file is closed on return, so the bytes are on disk when the caller loads them.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Two bytes, low byte first, signed: 1 gives 01 00 and -1 gives FF FF. Used for value lengths,
// child counts and the version word.
QByteArray Le16(int value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(qint16(value), bytes.data());
    return bytes;
}

QByteArray Le32(qint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A serialized node built by hand, sizes filled in, for damaging afterwards.
QByteArray RawNode(const QByteArray& value = {}, const QList<QPair<QByteArray, QByteArray>>& children = {})
{
    // A node is its value length, the value, the child count, one entry for each child and then
    // the child blocks. An empty node takes 4 bytes; with one empty child named "a" it takes 4 + 6
    // + 4 = 14.
    QByteArray bytes = Le16(int(value.size())) + value + Le16(int(children.size()));
    // An entry is one byte of name length, the name and four bytes of block size. Children stay in
    // the order given, which lets callers build unsorted or repeated names.
    for (const auto& [name, block] : children)
        bytes += char(name.size()) + name + Le32(qint32(block.size()));
    // The blocks follow only after the last entry, in the order of the entries, as the sizes there
    // are what divides them.
    for (const auto& child : children)
        bytes += child.second;
    return bytes;
}

// The body starts at byte 23: 12 bytes of text, 9 zero bytes and the 2-byte version. Text and body
// are scrambled, the version word between them is not, so it is added after the first scrambling.
QByteArray FileWithBody(const QByteArray& body, quint16 version = 1)
{
    QByteArray file = QByteArray("2008 PROJECT") + QByteArray(9, '\0');
    KeyedTreeLayout::Scramble(file, 0, file.size());
    file += Le16(version);
    // Scramble changes the array it is given, so the constant body is copied first.
    QByteArray scrambled = body;
    KeyedTreeLayout::Scramble(scrambled, 0, scrambled.size());
    return file + scrambled;
}

// Built from the innermost node outwards; levels counts the nodes below the root, so Chain(2) is a
// root holding n, which holds another n.
QByteArray Chain(int levels)
{
    QByteArray node = RawNode();
    for (int i = 0; i < levels; ++i)
        node = RawNode({}, {{"n", node}});
    return node;
}

QStringList ChildNames(const CDataNode* node)
{
    QStringList names;
    for (int i = 0; i < node->ChildCount(); ++i)
        names << node->ChildName(i);
    return names;
}

// A missing node gives a text of its own, so it cannot be mistaken for a node whose value is
// empty.
QByteArray ValueAt(const CIDPExHandle& handle, const QString& keyPath)
{
    const auto node = handle.GetNode(keyPath);
    return node ? node->Node()->Value() : QByteArray("<missing>");
}

// The trees of the golden files in tests/model/data/keyed_tree, built through the accessors.
void BuildGoldenTree(const QString& name, CIDPEx& store)
{
    // The bytes of the golden files depend on these calls: changing a name or value here makes
    // goldenFiles fail until the file is changed too. A name without a branch leaves the store
    // empty.
    if (name == "order.csp") {
        store.SetInt("b", 1);
        store.SetInt("B", 2);
        store.SetInt("a", 3);
    } else if (name == "values.csp") {
        store.SetString("m_szName", "Hello");
        store.SetString("m_szEmpty", "");
        store.SetInt("m_nFloorNo", -5);
        store.SetDouble("m_dbArea", 12.75);
        store.SetPoint("m_LeftPt", 3, 4);
        store.SetPoint3("m_Coordinate", 1.5, -2, 0.25);
        // Building and 0 come into being as steps of the path and have no value of their own.
        store.SetString("Building\\0\\m_szName", "Floor 1");
    } else if (name == "utf8.csp") {
        store.SetString(QString::fromUtf8("Raumé"), QString::fromUtf8("Zimmer ü中"));
        store.SetString("Wide", QString::fromUtf8("中中中"));
    }
}

} // namespace

class KeyedTreeFileTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void freshStoreIsTwentySevenBytes();
    void keyPathSegments_data();
    void keyPathSegments();
    void childOrder_data();
    void childOrder();
    void textValues_data();
    void textValues();
    void legacyTextsAreReadInTheCodePage();
    void numberValues();
    void points();
    void missingKeysKeepDefaults();
    void shortValuesCountAsMissing();
    void settingKeepsChildren();
    void handleWritesBelowItsNode();
    void goldenFiles_data();
    void goldenFiles();
    void saveThenLoadGivesSameTree();
    void refusedFiles_data();
    void refusedFiles();
    void acceptedOddFiles_data();
    void acceptedOddFiles();
    void treesBeyondTheFormAreNotSaved_data();
    void treesBeyondTheFormAreNotSaved();
    void unopenableFiles();
    void sizeLimit_data();
    void sizeLimit();
    void bytesReadAreTheFile_data();
    void bytesReadAreTheFile();
    void scramblingSharedBytesLeavesTheirOtherOwnerAlone_data();
    void scramblingSharedBytesLeavesTheirOtherOwnerAlone();

private:
    // Replaced before each test and each data row; the old folder is deleted with its files, so no
    // run sees what another has saved.
    QScopedPointer<QTemporaryDir> m_dir;
    // Needs the folder made by init(), which runs after the _data functions, so those cannot build
    // paths with it.
    QString Path(const QString& name) const { return m_dir->filePath(name); }
};

void KeyedTreeFileTest::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void KeyedTreeFileTest::freshStoreIsTwentySevenBytes()
{
    CIDPEx store;
    // The size is 21 bytes of header text, 2 of version and 4 of root node, whose value length and
    // child count are both zero.
    QCOMPARE(store.Save(Path("fresh.csp")), 1);
    const QByteArray bytes = ReadAll(Path("fresh.csp"));
    QCOMPARE(bytes.size(), 27);
    QCOMPARE(bytes, ReadAll(LUMRA_TEST_DATA "/keyed_tree/empty.csp"));
    QCOMPARE(bytes.mid(21, 2), QByteArray("\x01\x00", 2)); // version word, not scrambled
    // Header and body are scrambled alike: the zero bytes all come out as the same byte.
    QCOMPARE(bytes.mid(12, 9), QByteArray(9, bytes.at(23)));
    QCOMPARE(bytes.mid(23), QByteArray(4, bytes.at(23)));
}

void KeyedTreeFileTest::keyPathSegments_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");
    QTest::newRow("plain") << "Building\\0" << "Building\\0";
    QTest::newRow("leading") << "Building\\0" << "\\Building\\0";
    QTest::newRow("trailing") << "Building\\0\\" << "Building\\0";
    QTest::newRow("doubled") << "Building\\\\0" << "Building\\0";
    // Without the C++ escapes the path has two backslashes, Building, three backslashes, 0 and two
    // more. Empty segments are dropped, which leaves Building and 0.
    QTest::newRow("all at once") << "\\\\Building\\\\\\0\\\\" << "Building\\0";
    // A path of separators only has no segment left and so means the node it starts from.
    QTest::newRow("empty is root") << "" << "\\\\";
}

void KeyedTreeFileTest::keyPathSegments()
{
    QFETCH(QString, written);
    QFETCH(QString, read);
    CIDPEx store;
    store.SetInt(written, 42);
    qint32 value = 0;
    QCOMPARE(store.GetInt(read, value), 1);
    QCOMPARE(value, 42);
    // Compares node addresses, not contents: both spellings must lead to the very same node.
    QCOMPARE(store.GetNode(read)->Node(), store.GetNode(written)->Node());
    if (written.isEmpty())
        QCOMPARE(store.GetNode(read)->Node(), store.Node());
    else
        QCOMPARE(ChildNames(store.Node()), QStringList{"Building"});
}

void KeyedTreeFileTest::childOrder_data()
{
    QTest::addColumn<QStringList>("inserted");
    QTest::addColumn<QStringList>("stored");
    // Names are ordered by code unit without regard to language: B is 0x42, a is 0x61 and b is
    // 0x62.
    QTest::newRow("upper case first") << QStringList{"b", "B", "a"} << QStringList{"B", "a", "b"};
    QTest::newRow("project keys") << QStringList{"m_bEnd", "VER", "Control", "Building"}
                                  << QStringList{"Building", "Control", "VER", "m_bEnd"};
    // A name sorts before the longer names it begins, and digits compare as characters, so Row10
    // comes before Row2.
    QTest::newRow("prefix first") << QStringList{"Row10", "Row1", "Row", "Row2"}
                                  << QStringList{"Row", "Row1", "Row10", "Row2"};
    // U+10000 is stored as the surrogates D800 DC00, which sort below U+FFFF.
    QTest::newRow("code units") << QStringList{QString(QChar(0xFFFF)), QString::fromUcs4(U"\U00010000"), "z"}
                                << QStringList{"z", QString::fromUcs4(U"\U00010000"), QString(QChar(0xFFFF))};
    // Setting a twice leaves one child, while A is a different name because case counts.
    QTest::newRow("repeated") << QStringList{"a", "a", "A"} << QStringList{"A", "a"};
}

void KeyedTreeFileTest::childOrder()
{
    QFETCH(QStringList, inserted);
    QFETCH(QStringList, stored);
    CIDPEx store;
    // Each child gets its own name as its text, so the lookups after loading show that every name
    // still leads to its own node.
    for (const QString& name : inserted)
        store.SetString(name, name);
    QCOMPARE(ChildNames(store.Node()), stored);

    QCOMPARE(store.Save(Path("order.csp")), 1);
    CIDPEx loaded;
    QCOMPARE(loaded.Load(Path("order.csp")), 1);
    QCOMPARE(ChildNames(loaded.Node()), stored);
    for (const QString& name : stored) {
        QString text;
        QCOMPARE(loaded.GetString(name, text), 1);
        QCOMPARE(text, name);
    }
}

void KeyedTreeFileTest::textValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("value");
    // A text takes two bytes for each UTF-16 unit plus two, filled up with zeros: five letters
    // give 2 * (5 + 1) = 12, and an empty text still takes 2.
    QTest::newRow("five letters") << "Hello" << QByteArray("Hello\0\0\0\0\0\0\0", 12);
    QTest::newRow("empty") << "" << QByteArray("\0\0", 2);
    QTest::newRow("two-byte letter") << QString::fromUtf8("ü") << QByteArray("\xC3\xBC\0\0", 4);
    // UTF-8 longer than the UTF-16 rule: the length grows so that no byte is cut.
    QTest::newRow("three-byte letters") << QString::fromUtf8("中中中") << QByteArray("\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\0", 10);
    // One character but two UTF-16 units, so the length is 2 * (2 + 1) = 6, of which UTF-8 fills
    // 4.
    QTest::newRow("outside the BMP") << QString::fromUtf8("😀") << QByteArray("\xF0\x9F\x98\x80\0\0", 6);
    // The backslash divides key paths only; in a value it is a character like any other.
    QTest::newRow("backslash kept") << "a\\b" << QByteArray("a\\b\0\0\0\0\0", 8);
}

void KeyedTreeFileTest::textValues()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, value);
    CIDPEx store;
    store.SetString("m_szName", text);
    QCOMPARE(ValueAt(store, "m_szName"), value);

    QCOMPARE(store.Save(Path("text.csp")), 1);
    CIDPEx loaded;
    QCOMPARE(loaded.Load(Path("text.csp")), 1);
    QString read = "default";
    QCOMPARE(loaded.GetString("m_szName", read), 1);
    QCOMPARE(read, text);
}

void KeyedTreeFileTest::legacyTextsAreReadInTheCodePage()
{
    // A name written by the Windows program in code page 1252 (English while no language is set).
    CIDPEx store;
    // SetData stores the bytes as they are, past the UTF-8 encoding of SetString. The byte FC
    // cannot occur in UTF-8, so only a code page can turn it into a letter.
    store.SetData("ProjectName", QByteArray("M\xFCller\0\0\0\0\0\0\0\0\0\0\0", 14));
    QString read;
    QCOMPARE(store.GetString("ProjectName", read), 1);
    QCOMPARE(read, QString::fromUtf8("Müller"));
    // Written again it is UTF-8, so the next reading gives the same text.
    store.SetString("ProjectName", read);
    // The letter ü now takes two bytes, which makes the text 7 bytes long before its zeros.
    QCOMPARE(ValueAt(store, "ProjectName").left(7), QByteArray("M\xC3\xBCller"));
}

void KeyedTreeFileTest::numberValues()
{
    CIDPEx store;
    store.SetInt("m_nFloorNo", -5);
    store.SetDouble("m_dbArea", 12.75);
    store.SetInt("Max", INT_MAX);
    QCOMPARE(ValueAt(store, "m_nFloorNo"), QByteArray("\xFB\xFF\xFF\xFF", 4));
    // 12.75 is 0x4029800000000000 as a double, stored low byte first.
    QCOMPARE(ValueAt(store, "m_dbArea"), QByteArray("\0\0\0\0\0\x80\x29\x40", 8));

    qint32 whole = 0;
    double real = 0;
    QCOMPARE(store.GetInt("m_nFloorNo", whole), 1);
    QCOMPARE(whole, -5);
    QCOMPARE(store.GetInt("Max", whole), 1);
    QCOMPARE(whole, INT_MAX);
    QCOMPARE(store.GetDouble("m_dbArea", real), 1);
    QCOMPARE(real, 12.75);
    // An integer reader takes the first four bytes of whatever is there.
    QCOMPARE(store.GetInt("m_dbArea", whole), 1);
    // The first four bytes of 12.75 are all zero. whole held INT_MAX before, so the 0 was really
    // read.
    QCOMPARE(whole, 0);
}

void KeyedTreeFileTest::points()
{
    CIDPEx store;
    store.SetPoint("m_LeftPt", 3, 4);
    store.SetPoint3("m_Coordinate", 1.5, -2, 0.25);
    // The point's own node carries an empty text; the coordinates are children, four-byte integers
    // here and eight-byte reals for the three-part point.
    QCOMPARE(ValueAt(store, "m_LeftPt"), QByteArray("\0\0", 2));
    QCOMPARE(ChildNames(store.GetNode("m_LeftPt")->Node()), (QStringList{"X", "Y"}));
    QCOMPARE(ValueAt(store, "m_LeftPt\\X"), Le32(3));
    QCOMPARE(ValueAt(store, "m_LeftPt\\Y"), Le32(4));
    QCOMPARE(ValueAt(store, "m_Coordinate"), QByteArray("\0\0", 2));
    QCOMPARE(ChildNames(store.GetNode("m_Coordinate")->Node()), (QStringList{"X", "Y", "Z"}));

    QPoint point;
    QCOMPARE(store.GetPoint("m_LeftPt", point), 1);
    QCOMPARE(point, QPoint(3, 4));
    double x = 0, y = 0, z = 0;
    QCOMPARE(store.GetPoint3("m_Coordinate", x, y, z), 1);
    QCOMPARE(x, 1.5);
    QCOMPARE(y, -2.0);
    QCOMPARE(z, 0.25);
}

void KeyedTreeFileTest::missingKeysKeepDefaults()
{
    CIDPEx store;
    // The one call makes Building, 0 and m_szName. The lookups below then miss at different
    // depths: at the root, under an existing parent and below a leaf.
    store.SetString("Building\\0\\m_szName", "Floor 1");
    QString text = "default";
    qint32 whole = 7;
    double real = 2.5;
    QPoint point(1, 2);
    double x = 1, y = 2, z = 3;
    QCOMPARE(store.GetString("m_szName", text), 0);
    QCOMPARE(store.GetInt("Building\\1", whole), 0);
    QCOMPARE(store.GetDouble("Building\\0\\m_szName\\X", real), 0);
    QCOMPARE(store.GetPoint("m_LeftPt", point), 0);
    QCOMPARE(store.GetPoint3("m_Coordinate", x, y, z), 0);
    QCOMPARE(text, QString("default"));
    QCOMPARE(whole, 7);
    QCOMPARE(real, 2.5);
    QCOMPARE(point, QPoint(1, 2));
    QCOMPARE(x, 1.0);
    QCOMPARE(z, 3.0);
    QVERIFY(!store.GetNode("Control"));
    QVERIFY(!store.GetNode("Building\\1\\m_szName"));
    // Looking up never creates.
    QCOMPARE(ChildNames(store.Node()), QStringList{"Building"});
    QCOMPARE(ChildNames(store.GetNode("Building")->Node()), QStringList{"0"});
}

void KeyedTreeFileTest::shortValuesCountAsMissing()
{
    CIDPEx store;
    // An empty text is two bytes long, too short for the four of an integer, just as the four
    // bytes of Whole are too short for a real.
    store.SetString("Empty", "");
    store.SetInt("Whole", 9);
    store.SetString("Node\\Below", "x"); // "Node" has no value
    store.SetPoint("HalfPoint", 5, 6);
    // Replaces the value of Y with two bytes, while X stays readable.
    store.SetString("HalfPoint\\Y", ""); // a coordinate too short for an integer
    store.SetPoint3("Flat", 1, 2, 3);
    store.SetInt("Flat\\Z", 4); // a coordinate too short for a real

    qint32 whole = 7;
    double real = 2.5;
    QCOMPARE(store.GetInt("Empty", whole), 0);
    QCOMPARE(store.GetInt("Node", whole), 0);
    QCOMPARE(store.GetDouble("Whole", real), 0);
    QCOMPARE(whole, 7);
    QCOMPARE(real, 2.5);

    QPoint point(1, 2);
    QCOMPARE(store.GetPoint("HalfPoint", point), 0);
    // Both coordinates are needed before the result is touched: with X alone taken over, this
    // would be (5, 2).
    QCOMPARE(point, QPoint(1, 2));
    double x = 1, y = 2, z = 3;
    QCOMPARE(store.GetPoint3("Flat", x, y, z), 0);
    QCOMPARE(x, 1.0);

    // A node without value reads as the empty text.
    QString text = "default";
    // Unlike the number readers, which need enough bytes, the text reader succeeds on a node that
    // has no value at all.
    QCOMPARE(store.GetString("Node", text), 1);
    QCOMPARE(text, QString());
}

void KeyedTreeFileTest::settingKeepsChildren()
{
    CIDPEx store;
    store.SetPoint("m_LeftPt", 3, 4);
    // Setting a value replaces only the node's own bytes. The X and Y below it stay, so the key is
    // an integer and a point at the same time.
    store.SetInt("m_LeftPt", 12);
    QPoint point;
    QCOMPARE(store.GetPoint("m_LeftPt", point), 1);
    QCOMPARE(point, QPoint(3, 4));
    QCOMPARE(ValueAt(store, "m_LeftPt"), Le32(12));
    store.SetPoint("m_LeftPt", -1, 0);
    QCOMPARE(store.GetPoint("m_LeftPt", point), 1);
    QCOMPARE(point, QPoint(-1, 0));
    // Setting the point a second time wrote into the children already there and added none.
    QCOMPARE(ChildNames(store.GetNode("m_LeftPt")->Node()), (QStringList{"X", "Y"}));
}

void KeyedTreeFileTest::handleWritesBelowItsNode()
{
    CIDPEx store;
    store.SetString("RowListContent", "");
    // Dereferencing needs the node to exist, which is why the key is set first. The handle refers
    // to the node in the store, so writes through it are seen there.
    CIDPExHandle rows = *store.GetNode("RowListContent");
    // An empty path means the handle's own node, so the empty text set above gives way to a
    // four-byte integer.
    rows.SetInt("", 1);
    rows.SetString("Row0\\m_szRoomName", "Office");
    QString text;
    QCOMPARE(store.GetString("RowListContent\\Row0\\m_szRoomName", text), 1);
    QCOMPARE(text, QString("Office"));
    qint32 count = 0;
    QCOMPARE(store.GetInt("RowListContent", count), 1);
    QCOMPARE(count, 1);

    // A handle saves and loads its own sub-tree as a file.
    QCOMPARE(rows.Save(Path("rows.csp")), 1);
    CIDPEx loaded;
    QCOMPARE(loaded.Load(Path("rows.csp")), 1);
    // The sub-tree became the root of the file; the name RowListContent belongs to the parent's
    // entry and is not saved with it.
    QVERIFY(*loaded.Node() == *rows.Node());
    // The failed load empties the handle's node, Row0 included, but the node itself stays in its
    // parent under its name.
    QCOMPARE(rows.Load(Path("missing.csp")), 0);
    QCOMPARE(ChildNames(store.Node()), QStringList{"RowListContent"});
    QCOMPARE(rows.Node()->ChildCount(), 0);
}

void KeyedTreeFileTest::goldenFiles_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"order.csp", "values.csp", "utf8.csp"})
        QTest::newRow(name) << name;
}

void KeyedTreeFileTest::goldenFiles()
{
    QFETCH(QString, name);
    const QString golden = LUMRA_TEST_DATA "/keyed_tree/" + name;
    CIDPEx built;
    BuildGoldenTree(name, built);
    QCOMPARE(built.Save(Path(name)), 1);
    // Compared as hex text so that a failure shows readable bytes.
    QCOMPARE(ReadAll(Path(name)).toHex(' '), ReadAll(golden).toHex(' '));

    CIDPEx loaded;
    // Loading the golden file itself checks the reader against fixed bytes and not just against
    // what the writer has made.
    QCOMPARE(loaded.Load(golden), 1);
    QVERIFY(*loaded.Node() == *built.Node());
}

void KeyedTreeFileTest::saveThenLoadGivesSameTree()
{
    CIDPEx store;
    store.SetString("VER", "1.0");
    store.SetInt("Building", 3);
    // Floors and rooms are added from the highest down, and 10 sorts before 2 as text, so the tree
    // has to sort them at each level.
    for (int floor = 2; floor >= 0; --floor) {
        const QString key = QString("Building\\%1").arg(floor);
        store.SetString(key, "");
        for (int room = 11; room >= 0; --room) {
            const QString roomKey = key + QString("\\RoomNum\\%1").arg(room);
            store.SetString(roomKey + "\\m_szRoomNo", QString("R%1-%2").arg(floor).arg(room));
            store.SetDouble(roomKey + "\\m_dbArea", room * 1.25);
            store.SetPoint(roomKey + "\\m_LeftPt", -room, room);
        }
    }
    // Three bytes that fit no text or number reader's form must come back unchanged, the zero in
    // the middle included.
    store.SetData("Raw", QByteArray("\x01\x00\xFF", 3));
    QCOMPARE(store.Save(Path("project.csp")), 1);

    CIDPEx loaded;
    // Load must replace the old contents, not merge the file into them.
    loaded.SetString("Stale", "gone after load");
    QCOMPARE(loaded.Load(Path("project.csp")), 1);
    QVERIFY(*loaded.Node() == *store.Node());
    QVERIFY(!loaded.GetNode("Stale"));
    QCOMPARE(loaded.Save(Path("again.csp")), 1);
    // The same tree gives the same bytes again, so loading and saving leaves a file unchanged.
    QCOMPARE(ReadAll(Path("again.csp")), ReadAll(Path("project.csp")));
}

void KeyedTreeFileTest::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    const QByteArray emptyRoot = RawNode();
    const QByteArray good = FileWithBody(emptyRoot);
    QTest::newRow("empty file") << QByteArray();
    // One byte short of the header; the next row has the whole header but none of the 4 bytes the
    // smallest root needs.
    QTest::newRow("22 bytes") << good.left(22);
    QTest::newRow("23 bytes, no body") << good.left(23);
    QTest::newRow("version 2") << FileWithBody(emptyRoot, 2);
    QTest::newRow("version 0") << FileWithBody(emptyRoot, 0);
    QByteArray wrongText = good;
    wrongText[0] = char(wrongText[0] ^ 1);
    QTest::newRow("wrong header text") << wrongText;
    // Byte 12 is the zero right after the text. Scrambling is an exclusive or, so changing the
    // scrambled byte by 'x' makes it read as 'x'.
    QByteArray noZero = good;
    noZero[12] = char(noZero[12] ^ 'x');
    QTest::newRow("no zero after the text") << noZero;
    QByteArray unscrambled = QByteArray("2008 PROJECT") + QByteArray(9, '\0') + Le16(1) + emptyRoot;
    QTest::newRow("not scrambled") << unscrambled;

    QTest::newRow("body of 3 bytes") << FileWithBody(emptyRoot.left(3));
    QTest::newRow("negative value length") << FileWithBody(Le16(-1) + Le16(0));
    QTest::newRow("value past the end") << FileWithBody(Le16(10) + "abc");
    QTest::newRow("negative child count") << FileWithBody(Le16(0) + Le16(-1));
    QTest::newRow("bytes left over") << FileWithBody(emptyRoot + "x");
    // An entry takes at least 5 bytes, so the 40 bytes that follow could hold 8 at most, far from
    // 32767.
    QTest::newRow("count beyond the body") << FileWithBody(Le16(0) + Le16(32767) + QByteArray(40, '\0'));
    QTest::newRow("entry cut short") << FileWithBody(Le16(0) + Le16(1) + "\x05" + "ab");
    // The literal is split after \x01 because a following a would be read as another hex digit.
    // The entry claims 100 bytes where 4 are left.
    QTest::newRow("child past the end") << FileWithBody(Le16(0) + Le16(1) + "\x01" "a" + Le32(100) + emptyRoot);
    QTest::newRow("child size negative") << FileWithBody(Le16(0) + Le16(1) + "\x01" "a" + Le32(-4) + emptyRoot);
    // The smallest node is 4 bytes, so a block size of 2 cannot be right even though 2 bytes are
    // there.
    QTest::newRow("child size below a node") << FileWithBody(Le16(0) + Le16(1) + "\x01" "a" + Le32(2) + Le16(0));
    // The claimed 6 bytes are present, but the node inside ends after 4; a block must be used up
    // exactly.
    QTest::newRow("child leaves bytes over") << FileWithBody(Le16(0) + Le16(1) + "\x01" "a" + Le32(6) + emptyRoot + "zz");
    QTest::newRow("child sizes leave bytes over") << FileWithBody(RawNode({}, {{"a", emptyRoot}}) + "z");
    QTest::newRow("names out of order") << FileWithBody(RawNode({}, {{"b", emptyRoot}, {"a", emptyRoot}}));
    QTest::newRow("lower case before upper") << FileWithBody(RawNode({}, {{"a", emptyRoot}, {"B", emptyRoot}}));
    // Names must rise strictly, so two equal neighbours are refused like two in the wrong order.
    QTest::newRow("names repeated") << FileWithBody(RawNode({}, {{"a", emptyRoot}, {"a", emptyRoot}}));
    QTest::newRow("deep names out of order")
        << FileWithBody(RawNode({}, {{"x", RawNode({}, {{"b", emptyRoot}, {"a", emptyRoot}})}}));
    QTest::newRow("name not UTF-8") << FileWithBody(RawNode({}, {{"\xC3", emptyRoot}}));
    // These three bytes would encode U+D800, half of a surrogate pair, which UTF-8 does not allow.
    QTest::newRow("name an encoded surrogate") << FileWithBody(RawNode({}, {{"\xED\xA0\x80", emptyRoot}}));
    QTest::newRow("nested 65 deep") << FileWithBody(Chain(65));
}

void KeyedTreeFileTest::refusedFiles()
{
    QFETCH(QByteArray, file);
    WriteAll(Path("damaged.csp"), file);
    CIDPEx store;
    // Neither the old contents nor the part read before the damage was found may remain in the
    // store.
    store.SetString("Stale", "must go");
    QCOMPARE(store.Load(Path("damaged.csp")), 0);
    QCOMPARE(store.Node()->ChildCount(), 0);
    QVERIFY(store.Node()->Value().isEmpty());
}

void KeyedTreeFileTest::acceptedOddFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("rootKeys");
    const QByteArray emptyRoot = RawNode();
    QByteArray filler = FileWithBody(emptyRoot);
    // Bytes 13 to 20 are filler after the required zero at 12 and may hold anything. The
    // replacement has the same 8 bytes, so the version stays at 21.
    filler.replace(13, 8, "anything");
    QTest::newRow("filler not zero") << filler << QStringList();
    QTest::newRow("nested 64 deep") << FileWithBody(Chain(64)) << QStringList{"n"};
    // The reader takes an empty name, which sorts first. No key path leads to it, as empty
    // segments are dropped.
    QTest::newRow("empty name") << FileWithBody(RawNode({}, {{"", emptyRoot}, {"a", emptyRoot}})) << QStringList{"", "a"};
    QTest::newRow("text without zero byte") << FileWithBody(RawNode({}, {{"t", RawNode("abc")}})) << QStringList{"t"};
}

void KeyedTreeFileTest::acceptedOddFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, rootKeys);
    WriteAll(Path("odd.csp"), file);
    CIDPEx store;
    QCOMPARE(store.Load(Path("odd.csp")), 1);
    QCOMPARE(ChildNames(store.Node()), rootKeys);
    QString text;
    // Only the last row has a key t; its value ends without a zero byte, so the text ends where
    // the value does.
    if (store.GetString("t", text))
        QCOMPARE(text, QString("abc"));
}

void KeyedTreeFileTest::treesBeyondTheFormAreNotSaved_data()
{
    // beyond: the key named as the one the file cannot hold ("-" for none, "" for the root).
    QTest::addColumn<std::function<void(CIDPEx&)>>("fill");
    QTest::addColumn<int>("saved");
    QTest::addColumn<QString>("beyond");
    // The value length must fit a signed 16-bit number, at most 32767. 16382 letters take 2 *
    // 16383 = 32766 bytes; one letter more takes 32768.
    QTest::newRow("text of 16382 letters") << std::function([](CIDPEx& s) { s.SetString("t", QString(16382, 'x')); }) << 1 << "-";
    QTest::newRow("text of 16383 letters") << std::function([](CIDPEx& s) { s.SetString("t", QString(16383, 'x')); }) << 0 << "t";
    QTest::newRow("raw value of 32768 bytes") << std::function([](CIDPEx& s) { s.SetData("a\\v", QByteArray(32768, 'x')); }) << 0 << "a\\v";
    // The name length is a single byte and counts UTF-8 bytes, not letters: 128 letters of two
    // bytes each are already one too many.
    QTest::newRow("name of 255 bytes") << std::function([](CIDPEx& s) { s.SetInt(QString(255, 'n'), 1); }) << 1 << "-";
    QTest::newRow("name of 256 bytes") << std::function([](CIDPEx& s) { s.SetInt(QString(256, 'n'), 1); }) << 0 << QString(256, 'n');
    QTest::newRow("name of 256 UTF-8 bytes")
        << std::function([](CIDPEx& s) { s.SetInt(QString(128, QChar(0xE9)), 1); }) << 0 << QString(128, QChar(0xE9));
    QTest::newRow("32767 children") << std::function([](CIDPEx& s) {
        for (int i = 0; i < 32767; ++i)
            s.SetData(QString::number(i), {});
    }) << 1 << "-";
    // The count is a signed 16-bit number too. The root holds one child too many, so the key
    // reported is the root's empty path.
    QTest::newRow("32768 children") << std::function([](CIDPEx& s) {
        for (int i = 0; i < 32768; ++i)
            s.SetData(QString::number(i), {});
    }) << 0 << "";
    QTest::newRow("64 levels") << std::function([](CIDPEx& s) { s.SetInt(QStringList(64, "n").join('\\'), 1); }) << 1 << "-";
    // The path reported ends at level 64, the node whose child would lie too deep, and not at that
    // child.
    QTest::newRow("65 levels") << std::function([](CIDPEx& s) { s.SetInt(QStringList(65, "n").join('\\'), 1); }) << 0
                               << QStringList(64, "n").join('\\');
}

void KeyedTreeFileTest::treesBeyondTheFormAreNotSaved()
{
    QFETCH(std::function<void(CIDPEx&)>, fill);
    QFETCH(int, saved);
    QFETCH(QString, beyond);
    CIDPEx old;
    // An older file under the same name shows whether a refused save leaves it untouched.
    old.SetString("VER", "old");
    QCOMPARE(old.Save(Path("kept.csp")), 1);
    const QByteArray oldBytes = ReadAll(Path("kept.csp"));

    CIDPEx store;
    fill(store);
    QCOMPARE(store.Save(Path("kept.csp")), saved);
    // "-" stands for no key found, because an empty text is a real answer and means the root.
    QCOMPARE(store.Node()->FindKeyBeyondLimits().value_or("-"), beyond);
    if (!saved) {
        QCOMPARE(ReadAll(Path("kept.csp")), oldBytes);
        // A refused save must not leave a partly written or temporary file beside the old one
        // either.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"kept.csp"});
        return;
    }
    CIDPEx loaded;
    QCOMPARE(loaded.Load(Path("kept.csp")), 1);
    QVERIFY(*loaded.Node() == *store.Node());
}

void KeyedTreeFileTest::unopenableFiles()
{
    CIDPEx store;
    store.SetInt("a", 1);
    // Save does not create missing folders; it fails.
    QCOMPARE(store.Save(Path("no/such/folder/file.csp")), 0);
    QCOMPARE(store.Load(Path("missing.csp")), 0);
    QCOMPARE(store.Node()->ChildCount(), 0);
    QCOMPARE(store.Load(m_dir->path()), 0);
    QCOMPARE(store.Save(m_dir->path()), 0);
}

void KeyedTreeFileTest::sizeLimit_data()
{
    QTest::addColumn<qint64>("fileSize");
    QTest::addColumn<int>("accepted");
    QTest::newRow("64 MiB") << qint64(KeyedTreeLayout::kMaxFileSize) << 1;
    QTest::newRow("a byte more") << qint64(KeyedTreeLayout::kMaxFileSize) + 1 << 0;
}

void KeyedTreeFileTest::sizeLimit()
{
    QFETCH(qint64, fileSize);
    QFETCH(int, accepted);
    // 2048 children "0000".."2047" of 32752-byte values (13 bytes of entry and sizes each); the
    // root's own value makes up the rest of the size.
    constexpr int kChildren = 2048;
    constexpr int kValue = 32752;
    // The 13 bytes for each child are 1 of name length, 4 of name, 4 of block size, 2 of value
    // length and 2 of child count. For 67108864 bytes this leaves 67108864 - 23 - 4 - 2048 * 32765
    // = 6117 for the root's value, well within its own limit.
    const qint64 rootValue = fileSize - KeyedTreeLayout::kBodyOffset - 4 - qint64(kChildren) * (13 + kValue);
    CIDPEx store;
    store.Node()->SetValue(QByteArray(rootValue, 'r'));
    // The names are padded to four digits, which keeps each at the 4 bytes counted above.
    for (int i = 0; i < kChildren; ++i)
        store.SetData(QString::asprintf("%04d", i), QByteArray(kValue, char('a' + i % 26)));
    {
        // The inner block frees these two copies of about 64 MiB each before the file is loaded.
        QByteArray body;
        // Serializing succeeds for both rows, as the limit on the whole file is not applied here;
        // so the file that is too large can be built.
        QVERIFY(store.Node()->Serialize(body));
        const QByteArray file = FileWithBody(body);
        // Guards the size calculation: if the layout changes, this fails first instead of the
        // limit being tested at the wrong size.
        QCOMPARE(file.size(), fileSize);
        WriteAll(Path("large.csp"), file);
    }
    CIDPEx loaded;
    QCOMPARE(loaded.Load(Path("large.csp")), accepted);
    // The writer keeps to the same limit: nothing is written that could not be read.
    QCOMPARE(store.Save(Path("saved.csp")), accepted);
    QCOMPARE(QFile::exists(Path("saved.csp")), accepted == 1);
}

void KeyedTreeFileTest::bytesReadAreTheFile_data()
{
    // Large bodies are read in slices of 512 KiB side by side.
    QTest::addColumn<int>("bodySize");
    QTest::newRow("one byte") << 1;
    QTest::newRow("one slice") << 512 * 1024;
    QTest::newRow("a slice and a byte") << 512 * 1024 + 1;
    QTest::newRow("several slices, the last short") << 3 * 512 * 1024 + 4099;
}

void KeyedTreeFileTest::bytesReadAreTheFile()
{
    QFETCH(int, bodySize);
    QByteArray body(bodySize, Qt::Uninitialized);
    // The product passes 32 bits in the longest row, so it is computed unsigned, where wrapping
    // round is defined.
    for (int i = 0; i < bodySize; ++i)
        body[i] = char((quint32(i) * 7919u) >> 3);
    const QByteArray file = FileWithBody(body);
    WriteAll(Path("slices.csp"), file);
    // The body is no valid node, and a single byte is enough here: this function returns the
    // file's bytes still scrambled and leaves parsing to the caller.
    const std::optional<QByteArray> read = ReadKeyedTreeFile(Path("slices.csp"));
    QVERIFY(read.has_value());
    QVERIFY(*read == file);
}

void KeyedTreeFileTest::scramblingSharedBytesLeavesTheirOtherOwnerAlone_data()
{
    // Above a MiB the bytes are scrambled in slices side by side.
    QTest::addColumn<int>("size");
    QTest::newRow("small") << 40;
    QTest::newRow("several slices") << 3 * 1024 * 1024 + 17;
}

void KeyedTreeFileTest::scramblingSharedBytesLeavesTheirOtherOwnerAlone()
{
    QFETCH(int, size);
    QByteArray original(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        original[i] = char(i * 31 + (i >> 9));
    const QByteArray kept = original;
    // The three arrays share one buffer until one of them is written to, so Scramble has to detach
    // its argument before changing a byte.
    QByteArray shared = original;
    KeyedTreeLayout::Scramble(shared, 5, size - 3);
    QVERIFY(original == kept);
    // Takes the bytes on both sides of each border. The end is exclusive: with 40 bytes the range
    // is 5 to 36, so 4 and 37 must be unchanged.
    for (int i : {0, 4, 5, size / 2, size - 4, size - 3, size - 1}) {
        const bool inside = i >= 5 && i < size - 3;
        // A write into the common buffer would have changed kept as well, and the bytes inside the
        // range would then be equal instead of differing by the scramble byte.
        QCOMPARE(uchar(shared[i]), uchar(inside ? kept[i] ^ KeyedTreeLayout::kScrambleByte : kept[i]));
    }
    // Scrambled twice, in place now, the bytes are back.
    KeyedTreeLayout::Scramble(shared, 5, size - 3);
    QVERIFY(shared == kept);
}

// The class with Q_OBJECT stands in a source file, so the moc output is included after it.
QTEST_GUILESS_MAIN(KeyedTreeFileTest)
#include "tst_KeyedTreeFile.moc"
