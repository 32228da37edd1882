#include "model/storage/UnorderedNode.h"

#include "model/storage/StoredReal.h"

#include <algorithm>
#include <cstring>

namespace {
// ASCII names sort by their bytes.
bool NameLess(QLatin1StringView a, QLatin1StringView b)
{
    const int order = std::memcmp(a.data(), b.data(), size_t(std::min(a.size(), b.size())));
    return order < 0 || (order == 0 && a.size() < b.size());
}
} // namespace

void WritePoint(CKeyedTreeWriter& file, qint32 x, qint32 y)
{
    file.BeginText(QLatin1StringView(), 2);
    file.Name(QLatin1StringView("X"));
    file.Name(QLatin1StringView("Y"));
    file.Int(x);
    file.Int(y);
    file.End();
}

void WritePoint3(CKeyedTreeWriter& file, double x, double y, double z)
{
    file.BeginText(QLatin1StringView(), 3);
    file.Name(QLatin1StringView("X"));
    file.Name(QLatin1StringView("Y"));
    file.Name(QLatin1StringView("Z"));
    file.Real(x);
    file.Real(y);
    file.Real(z);
    file.End();
}

bool ReadPoint(const CNodeView& node, QPoint& point)
{
    const CNodeView xNode = node.Child(QByteArrayView("X"));
    const CNodeView yNode = node.Child(QByteArrayView("Y"));
    qint32 x = 0;
    qint32 y = 0;
    if (xNode.IsNull() || yNode.IsNull() || !xNode.ReadInt(x) || !yNode.ReadInt(y))
        return false;
    point = QPoint(x, y);
    return true;
}

bool ReadPoint3(const CNodeView& node, double& x, double& y, double& z)
{
    const CNodeView xNode = node.Child(QByteArrayView("X"));
    const CNodeView yNode = node.Child(QByteArrayView("Y"));
    const CNodeView zNode = node.Child(QByteArrayView("Z"));
    if (xNode.IsNull() || yNode.IsNull() || zNode.IsNull())
        return false;
    const std::optional<double> readX = ReadStoredReal(xNode.Value());
    const std::optional<double> readY = ReadStoredReal(yNode.Value());
    const std::optional<double> readZ = ReadStoredReal(zNode.Value());
    if (!readX || !readY || !readZ)
        return false;
    x = *readX;
    y = *readY;
    z = *readZ;
    return true;
}

CUnorderedNode::Child& CUnorderedNode::Add(const char* name, Kind kind)
{
    Child& child = m_children.emplace_back();
    child.name = QLatin1StringView(name);
    child.kind = kind;
    return child;
}

CUnorderedNode& CUnorderedNode::Text(const char* name, const QString& text)
{
    Add(name, Kind::Text).text = text;
    return *this;
}

CUnorderedNode& CUnorderedNode::Int(const char* name, qint32 value)
{
    Add(name, Kind::Int).ints[0] = value;
    return *this;
}

CUnorderedNode& CUnorderedNode::Real(const char* name, double value)
{
    Add(name, Kind::Real).reals[0] = value;
    return *this;
}

CUnorderedNode& CUnorderedNode::Point(const char* name, int x, int y)
{
    Child& child = Add(name, Kind::Point);
    child.ints[0] = x;
    child.ints[1] = y;
    return *this;
}

CUnorderedNode& CUnorderedNode::Point3(const char* name, double x, double y, double z)
{
    Child& child = Add(name, Kind::Point3);
    child.reals[0] = x;
    child.reals[1] = y;
    child.reals[2] = z;
    return *this;
}

CUnorderedNode& CUnorderedNode::Written(const char* name, std::function<void(CKeyedTreeWriter&)> write)
{
    Add(name, Kind::Written).write = std::move(write);
    return *this;
}

void CUnorderedNode::WriteChild(const Child& child, CKeyedTreeWriter& file)
{
    switch (child.kind) {
    case Kind::Text:
        file.Text(child.text);
        break;
    case Kind::Int:
        file.Int(child.ints[0]);
        break;
    case Kind::Real:
        file.Real(child.reals[0]);
        break;
    case Kind::Point:
        WritePoint(file, child.ints[0], child.ints[1]);
        break;
    case Kind::Point3:
        WritePoint3(file, child.reals[0], child.reals[1], child.reals[2]);
        break;
    case Kind::Written:
        child.write(file);
        break;
    }
}

void CUnorderedNode::Write(CKeyedTreeWriter& file) const
{
    // Equal names in the order given, so that of equal names the last given stays.
    QVarLengthArray<const Child*, kUsualChildren> order;
    for (const Child& child : m_children)
        order.append(&child);
    std::sort(order.begin(), order.end(),
              [](const Child* a, const Child* b) { return NameLess(a->name, b->name) || (a->name == b->name && a < b); });
    const auto sameName = [](const Child* a, const Child* b) { return a->name == b->name; };
    std::reverse(order.begin(), order.end());
    order.erase(std::unique(order.begin(), order.end(), sameName), order.end());
    std::reverse(order.begin(), order.end());

    file.BeginText(QLatin1StringView(), int(order.size()));
    for (const Child* child : order)
        file.Name(child->name);
    for (const Child* child : order)
        WriteChild(*child, file);
    file.End();
}
