// A keyed tree file read in place: the views walk the same names, values and children as the
// tree loaded into memory, and read values as the accessors do.
#include "KeyedTreeCodecScript.h"
#include "model/storage/KeyedTreeFile.h"
#include "model/storage/KeyedTreeView.h"

#include <QJsonArray>
#include <QtTest>

namespace {
// Node by node, the view and the loaded tree agree.
bool SameTree(const CNodeView& view, const CDataNode& node)
{
    // Counts are compared before any child is visited, so the index into the loaded node stays in
    // range as long as the walk yields no more children than ChildCount() reports.
    if (view.Value() != QByteArrayView(node.Value()) || view.ChildCount() != node.ChildCount())
        return false;
    int i = 0;
    for (const auto& child : view.EachChild()) {
        QString name;
        // Children are paired by position, so the same names in another order count as a
        // difference, and so does a stored name that cannot be decoded.
        if (!DecodeStoredName(child.Name(), name) || name != node.ChildName(i)
            || !SameTree(child.Node(), *node.Child(i)))
            return false;
        ++i;
    }
    // A walk that stops early has found no difference in the children it did visit; only this
    // count shows that some were left out.
    return i == node.ChildCount();
}

// The view and the tree of the independent codec agree.
bool SameAsCodec(const CNodeView& view, const QJsonObject& node)
{
    // In the codec's dump a node is an object: "value" holds the bytes as lower-case hex (01 AB is
    // "01ab") and "children" an array of [name, node] pairs in the order of the walk.
    const QJsonArray children = node["children"].toArray();
    if (view.Value().toByteArray().toHex() != node["value"].toString().toLatin1() || view.ChildCount() != children.size())
        return false;
    int i = 0;
    for (const auto& child : view.EachChild()) {
        const QJsonArray entry = children[i++].toArray();
        QString name;
        if (!DecodeStoredName(child.Name(), name) || name != entry[0].toString()
            || !SameAsCodec(child.Node(), entry[1].toObject()))
            return false;
    }
    return true;
}

QByteArray Saved(const CIDPEx& store)
{
    QByteArray bytes;
    // A failed save gives an empty array, so partly written bytes never reach a test.
    return store.Node()->SaveBytes(bytes) ? bytes : QByteArray();
}
} // namespace

class KeyedTreeViewTest : public QObject {
    Q_OBJECT
private slots:
    void walksTheSameTree_data();
    void walksTheSameTree();
    void readsValuesAsTheAccessors();
    void findsChildrenByName();
    void refusesWhatTheCodecRefuses();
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
    // The loaded tree comes from the path and the view from the bytes read above, so the two
    // readings of one file share no parsed state.
    QCOMPARE(loaded.Load(path), 1);
    CKeyedTreeImage image;
    QVERIFY(image.Read(bytes));
    QVERIFY(SameTree(image.Root(), *loaded.Node()));
}

void KeyedTreeViewTest::readsValuesAsTheAccessors()
{
    CIDPEx store;
    store.SetString("text", QString::fromUtf8("Zimmer ü"));
    store.SetInt("int", -7);
    store.SetDouble("real", 2.75);
    // Three bytes, one short of a qint32.
    store.SetData("short", QByteArray("\x01\x02\x03", 3));
    // The bytes are set without a closing zero; ReadText must still give all three characters.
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
    // Both outputs are set to values the store does not hold, so a failed read that wrote anything
    // would show in the comparisons below.
    real = 1.5;
    QVERIFY(!root.Child("short").ReadInt(number));
    QVERIFY(!root.Child("int").ReadReal(real));
    QCOMPARE(number, 5);
    QCOMPARE(real, 1.5);
}

void KeyedTreeViewTest::findsChildrenByName()
{
    CIDPEx store;
    // Each backslash opens a level: "Building" holds "0", which holds "m_szName".
    store.SetString("Building\\0\\m_szName", "Floor 1");
    // "Building" now has a value of its own as well as a child; the look-up through it below shows
    // that setting the value leaves the child in place.
    store.SetInt("Building", 1);
    store.SetString(QString::fromUtf8("Raumé"), "x");
    CKeyedTreeImage image;
    QVERIFY(image.Read(Saved(store)));
    const CNodeView root = image.Root();
    QVERIFY(root.Child("Missing").IsNull());
    // Names match by case.
    QVERIFY(root.Child("building").IsNull());
    // The view is asked with the name's UTF-8 bytes, where é is C3 A9.
    QVERIFY(!root.Child(QByteArray("Raum\xC3\xA9")).IsNull());
    QString name;
    QVERIFY(root.Child("Building").Child("0").Child("m_szName").ReadText(name));
    QCOMPARE(name, QString("Floor 1"));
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
    QVERIFY(!paths.isEmpty());
    const auto dumps = KeyedTreeCodecDumps(paths);
    QVERIFY(dumps);
    // Dumps and paths share their index. An entry without a value is a file the codec refused,
    // while the check on dumps itself covers the run as a whole.
    for (qsizetype i = 0; i < paths.size(); ++i) {
        QFile file(paths[i]);
        QVERIFY(file.open(QIODevice::ReadOnly));
        CKeyedTreeImage image;
        QCOMPARE(image.Read(file.readAll()), (*dumps)[i].has_value());
        // After a refused read the root must be null, so no part of a damaged file can be walked.
        QCOMPARE(image.Root().IsNull(), !(*dumps)[i].has_value());
        // The entry is tested before it is dereferenced, as refused files have no tree to compare.
        QVERIFY2(!(*dumps)[i] || SameAsCodec(image.Root(), *(*dumps)[i]), qPrintable(paths[i]));
    }
}

QTEST_GUILESS_MAIN(KeyedTreeViewTest)
#include "tst_KeyedTreeView.moc"
