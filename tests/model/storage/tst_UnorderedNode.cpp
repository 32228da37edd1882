// Children given in any order are written in the file's name order, with the bytes the same
// children set on a tree in memory give.
#include "model/storage/KeyedTreeFile.h"
#include "model/storage/KeyedTreeWriter.h"
#include "model/storage/UnorderedNode.h"

#include <QTest>

#include <functional>

namespace {
using Add = std::function<void(CUnorderedNode&)>;
using Set = std::function<void(CIDPExHandle&)>;

// The file with the node below the root as "node".
QByteArray Written(const CUnorderedNode& node)
{
    // The root has an empty value and announces one child, so Write has to produce exactly one
    // complete node, or the file is refused.
    CKeyedTreeWriter writer;
    writer.BeginBytes({}, 1);
    writer.Name(QLatin1StringView("node"));
    node.Write(writer);
    writer.End();
    return writer.Finish();
}

QByteArray Saved(const Set& set)
{
    CIDPEx store;
    // Set first so that GetNode finds the node, even for a row that adds no children.
    store.SetString(QStringLiteral("node"), QString());
    CIDPExHandle node = *store.GetNode(QStringLiteral("node"));
    set(node);
    QByteArray bytes;
    // A refused save becomes an empty array, the same sign Finish gives.
    return store.Node()->SaveBytes(bytes) ? bytes : QByteArray();
}
} // namespace
Q_DECLARE_METATYPE(Add)
Q_DECLARE_METATYPE(Set)

class UnorderedNodeTest : public QObject {
    Q_OBJECT
private slots:
    void sameBytesAsTheSetters_data();
    void sameBytesAsTheSetters();
};

void UnorderedNodeTest::sameBytesAsTheSetters_data()
{
    QTest::addColumn<Add>("add");
    QTest::addColumn<Set>("set");
    QTest::newRow("no children") << Add([](CUnorderedNode&) {}) << Set([](CIDPExHandle&) {});
    // The file order is COUNT, Count, Model, m_nStyle: "O" (0x4F) sorts before "o" (0x6F). Names
    // that differ only in case are two separate children.
    QTest::newRow("any order") << Add([](CUnorderedNode& n) {
        n.Int("m_nStyle", 3).Text("Model", QString::fromUtf8("J-02 \u00d8")).Real("Count", 2.5).Int("COUNT", -1);
    }) << Set([](CIDPExHandle& h) {
        h.SetInt("m_nStyle", 3);
        h.SetString("Model", QString::fromUtf8("J-02 \u00d8"));
        h.SetDouble("Count", 2.5);
        h.SetInt("COUNT", -1);
    });
    QTest::newRow("points") << Add([](CUnorderedNode& n) {
        n.Point("m_LeftPt", 10, -20).Point3("m_Coordinate", 1.5, -2.25, 3e9);
    }) << Set([](CIDPExHandle& h) {
        h.SetPoint("m_LeftPt", 10, -20);
        h.SetPoint3("m_Coordinate", 1.5, -2.25, 3e9);
    });
    // The later value replaces the earlier one together with its type: "b" begins as a text and is
    // written once, as the integer 2.
    QTest::newRow("a name twice keeps the last") << Add([](CUnorderedNode& n) {
        n.Text("b", "first").Int("a", 1).Int("b", 2);
    }) << Set([](CIDPExHandle& h) {
        h.SetString("b", "first");
        h.SetInt("a", 1);
        h.SetInt("b", 2);
    });
    // The callback writes the whole child itself when its turn comes. PIPE is added first but
    // lands after NEXTEQUIPMENT, and the inner node sorts its own two children in the same way.
    QTest::newRow("written child") << Add([](CUnorderedNode& n) {
        n.Written("PIPE", [](CKeyedTreeWriter& file) {
             CUnorderedNode pipe;
             pipe.Real("m_dbLength", 7.25).Text("m_szGasPipe", "@15.88");
             pipe.Write(file);
         }).Int("NEXTEQUIPMENT", 1);
    }) << Set([](CIDPExHandle& h) {
        h.SetInt("NEXTEQUIPMENT", 1);
        h.SetString("PIPE", QString());
        h.SetString("PIPE\\m_szGasPipe", "@15.88");
        h.SetDouble("PIPE\\m_dbLength", 7.25);
    });
}

void UnorderedNodeTest::sameBytesAsTheSetters()
{
    QFETCH(Add, add);
    QFETCH(Set, set);
    CUnorderedNode node;
    add(node);
    const QByteArray bytes = Written(node);
    // Checked before comparing, because two refusals would give equal empty arrays.
    QVERIFY(!bytes.isEmpty());
    QCOMPARE(bytes, Saved(set));
}

QTEST_GUILESS_MAIN(UnorderedNodeTest)
#include "tst_UnorderedNode.moc"
