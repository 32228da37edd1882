/*
 * Writes in-memory nodes to keyed tree bytes and reads them back, so that tests work on what the
 * file form really holds; bytes that cannot be read back end the program through qFatal.
 */
#include "WrittenChildren.h"

#include "model/storage/KeyedTreeView.h"
#include "model/storage/KeyedTreeWriter.h"

void AddWrittenChildren(CIDPExHandle& node, const std::function<void(CUnorderedNode&)>& add)
{
    CUnorderedNode written;
    add(written);
    CKeyedTreeWriter file;
    written.Write(file);
    CKeyedTreeImage image;
    if (!image.Read(file.Finish()))
        qFatal("the written node does not fit the file");
    QString name;
    for (const auto& child : image.Root().EachChild()) {
        // Names come out of the image in stored form and are decoded before use.
        DecodeStoredName(child.Name(), name);
        child.Node().CopyTo(*node.Node()->FindOrAddChild(name, true));
    }
}

CKeyedTreeImage ImageOf(const CIDPExHandle& node)
{
    CKeyedTreeWriter file;
    file.Node(*node.Node());
    CKeyedTreeImage image;
    if (!image.Read(file.Finish()))
        qFatal("the tree does not fit the file");
    return image;
}
