#pragma once
// The children of a node of a file being written, given in any order (records whose keys depend
// on their kind and state) and written in the file's name order. Names are plain ASCII and must
// outlive the node; a name given twice keeps its last child.
//
//     CUnorderedNode node;
//     node.Int("m_nStyle", style).Text("Model", model);
//     node.Write(file);            // an empty text with "Model" and "m_nStyle" below it
#include "model/storage/KeyedTreeView.h"
#include "model/storage/KeyedTreeWriter.h"

#include <QLatin1StringView>
#include <QPoint>
#include <QString>
#include <QVarLengthArray>

#include <functional>

// The two point forms below a node being written: an empty text with the integers "X" and "Y",
// or with the reals "X", "Y" and "Z", below it.
void WritePoint(CKeyedTreeWriter& file, qint32 x, qint32 y);
void WritePoint3(CKeyedTreeWriter& file, double x, double y, double z);
// Their readers; false, with the outputs as they were, unless every coordinate is there.
bool ReadPoint(const CNodeView& node, QPoint& point);
bool ReadPoint3(const CNodeView& node, double& x, double& y, double& z);

class CUnorderedNode {
public:
    CUnorderedNode& Text(const char* name, const QString& text);
    CUnorderedNode& Int(const char* name, qint32 value);
    CUnorderedNode& Real(const char* name, double value);
    // An empty text with the integers "X" and "Y" below it.
    CUnorderedNode& Point(const char* name, int x, int y);
    // An empty text with the reals "X", "Y" and "Z" below it.
    CUnorderedNode& Point3(const char* name, double x, double y, double z);
    // A child the function writes whole: its value, children and end.
    CUnorderedNode& Written(const char* name, std::function<void(CKeyedTreeWriter&)> write);

    // The node: an empty text, then the children in name order.
    void Write(CKeyedTreeWriter& file) const;

private:
    enum class Kind { Text, Int, Real, Point, Point3, Written };
    struct Child {
        QLatin1StringView name;
        Kind kind;
        qint32 ints[2] = {};
        double reals[3] = {};
        QString text;
        std::function<void(CKeyedTreeWriter&)> write;
    };
    Child& Add(const char* name, Kind kind);
    static void WriteChild(const Child& child, CKeyedTreeWriter& file);

    // Room for the children of most records without allocating.
    static constexpr int kUsualChildren = 32;
    QVarLengthArray<Child, kUsualChildren> m_children;
};
