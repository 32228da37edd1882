// The program's reader and writer against keyed_tree_codec.py, written from the byte layout alone.
#include "KeyedTreeCodecScript.h"
#include "model/storage/KeyedTreeFile.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {

QJsonObject ToJson(const CDataNode& node)
{
    QJsonArray children;
    for (int i = 0; i < node.ChildCount(); ++i)
        children.append(QJsonArray{node.ChildName(i), ToJson(*node.Child(i))});
    return QJsonObject{{"value", QString::fromLatin1(node.Value().toHex())}, {"children", children}};
}

QJsonObject Leaf(const QByteArray& value)
{
    return QJsonObject{{"value", QString::fromLatin1(value.toHex())}, {"children", QJsonArray()}};
}

// A tree of every kind of value, as a project's would hold.
void Fill(CIDPEx& store)
{
    store.SetString("VER", "1.0");
    store.SetString("m_szProjectName", QString::fromUtf8("Bürohaus 中心"));
    store.SetInt("Building", 2);
    store.SetString("Building\\0\\m_szName", "Ground");
    store.SetString("Building\\1\\m_szName", "");
    store.SetDouble("m_dbArea", -0.1);
    store.SetPoint("m_LeftPt", -3, 70000);
    store.SetPoint3("m_Coordinate", 1e300, 0, -2.5);
    for (const char* name : {"b", "B", "a", "Row10", "Row1", "Row2"})
        store.SetInt(name, 1);
}

} // namespace

class KeyedTreeFileCodecTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void codecReadsWhatWeWrite();
    void weReadWhatCodecWrites();
    void sameVerdictsOnTheFuzzCorpus();

private:
    QScopedPointer<QTemporaryDir> m_dir;
};

void KeyedTreeFileCodecTest::init()
{
    if (!KeyedTreeCodecAvailable())
        QSKIP("python3 is not installed");
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void KeyedTreeFileCodecTest::codecReadsWhatWeWrite()
{
    CIDPEx store;
    Fill(store);
    const QString path = m_dir->filePath("project.csp");
    QCOMPARE(store.Save(path), 1);

    const auto dump = KeyedTreeCodecDump(path);
    QVERIFY(dump);
    QCOMPARE(*dump, ToJson(*store.Node()));
    QCOMPARE(KeyedTreeCodecKeys(path).value_or(QStringList{"refused"}),
             (QStringList{"B", "Building", "Row1", "Row10", "Row2", "VER", "a", "b", "m_Coordinate", "m_LeftPt",
                          "m_dbArea", "m_szProjectName"}));
    QCOMPARE(KeyedTreeCodecKeys(path, "\\Building\\0").value_or(QStringList{"refused"}), QStringList{"m_szName"});
}

void KeyedTreeFileCodecTest::weReadWhatCodecWrites()
{
    CIDPEx expected;
    Fill(expected);
    const QString path = m_dir->filePath("from_codec.csp");
    QVERIFY(KeyedTreeCodecEncode(ToJson(*expected.Node()), path));
    CIDPEx loaded;
    QCOMPARE(loaded.Load(path), 1);
    QVERIFY(*loaded.Node() == *expected.Node());

    QString text;
    QCOMPARE(loaded.GetString("m_szProjectName", text), 1);
    QCOMPARE(text, QString::fromUtf8("Bürohaus 中心"));
    QPoint point;
    QCOMPARE(loaded.GetPoint("m_LeftPt", point), 1);
    QCOMPARE(point, QPoint(-3, 70000));

    // A value the codec writes shorter than an integer reads as missing.
    // The children appended one by one: a braced list of one QJsonArray copies that array instead
    // (clang), so the codec would get no list of children.
    QJsonArray children;
    children.append(QJsonArray{"n", Leaf(QByteArray("\x01\x02", 2))});
    const QJsonObject shortValue{{"value", ""}, {"children", children}};
    QVERIFY(KeyedTreeCodecEncode(shortValue, path));
    QCOMPARE(loaded.Load(path), 1);
    qint32 whole = 9;
    QCOMPARE(loaded.GetInt("n", whole), 0);
    QCOMPARE(whole, 9);
}

// Both readers accept the same files of the fuzz corpus, damaged ones among them, and read the
// same trees from them.
void KeyedTreeFileCodecTest::sameVerdictsOnTheFuzzCorpus()
{
    const QDir corpus(LUMRA_SOURCE_DIR "/fuzz/corpus/keyed_tree");
    QStringList paths;
    for (const QString& name : corpus.entryList(QDir::Files, QDir::Name))
        paths << corpus.filePath(name);
    QVERIFY(!paths.isEmpty());
    const auto trees = KeyedTreeCodecDumps(paths);
    QVERIFY(trees);
    int accepted = 0;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        CIDPEx store;
        const int loaded = store.Load(paths[i]);
        QVERIFY2(loaded == (trees->at(i) ? 1 : 0), qPrintable(paths[i]));
        if (loaded) {
            QVERIFY2(*trees->at(i) == ToJson(*store.Node()), qPrintable(paths[i]));
            ++accepted;
        }
    }
    QVERIFY(accepted > 0 && accepted < paths.size());
}

QTEST_GUILESS_MAIN(KeyedTreeFileCodecTest)
#include "tst_KeyedTreeFileCodec.moc"
