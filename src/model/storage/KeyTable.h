#pragma once
// One list of a record's keys and members drives its Save, Load and CopyFrom, so that what is
// written, what is read back and what a copy takes cannot drift apart.
//
//     static const CKeyTable<CFloor> keys = CKeyTable<CFloor>()
//         .Int("m_nFloorNo", &CFloor::m_nFloorNo, KeyCopy::No)
//         .Text("m_szArea", &CFloor::m_szArea)
//         .Copied(&CFloor::m_szLoad);
//
// Write writes the keys into a file being written (AddTo among other children of a node); Read
// reads them back from a file read in place, a missing key leaving its member as it was (and so
// does a real the file holds as no number, see ReadStoredReal); Copy
// takes every member the table marks as copied. Keys are plain ASCII names.
#include "model/storage/KeyedTreeView.h"
#include "model/storage/KeyedTreeWriter.h"
#include "model/storage/StoredReal.h"
#include "model/storage/UnorderedNode.h"

#include <QByteArray>
#include <QPoint>
#include <QString>

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

// Whether CopyFrom takes a saved member too.
enum class KeyCopy { Yes, No };

template <typename Owner>
class CKeyTable {
public:
    CKeyTable& Text(const char* key, QString Owner::*member, KeyCopy copy = KeyCopy::Yes)
    {
        return Add({Key(key), Field(member), copy, nullptr});
    }
    CKeyTable& Int(const char* key, int Owner::*member, KeyCopy copy = KeyCopy::Yes)
    {
        return Add({Key(key), Field(member), copy, nullptr});
    }
    CKeyTable& Real(const char* key, double Owner::*member, KeyCopy copy = KeyCopy::Yes)
    {
        return Add({Key(key), Field(member), copy, nullptr});
    }
    // An empty text at the key, holding the group's keys of the same record below it.
    CKeyTable& Group(const char* key, CKeyTable group)
    {
        return Add({Key(key), {}, KeyCopy::Yes, std::make_shared<GroupNode>(std::move(group))});
    }
    // A member record with keys of its own, below an empty text at the key.
    template <typename Member, typename Base>
    CKeyTable& Record(const char* key, Member Base::*member, const CKeyTable<Member>& keys,
                      KeyCopy copy = KeyCopy::Yes)
    {
        return Add({Key(key), {}, copy, std::make_shared<MemberNode<Member>>(member, keys)});
    }
    // A member (of the record or of a base class) that a copy takes and the file does not hold.
    template <typename T, typename Base>
    CKeyTable& Copied(T Base::*member)
    {
        return Add({QByteArray(), {}, KeyCopy::Yes, std::make_shared<CopiedMember<T>>(member)});
    }
    // A point: an empty text with the integers "X" and "Y" below it, read only when both are
    // there.
    CKeyTable& Point(const char* key, QPoint Owner::*member, KeyCopy copy = KeyCopy::Yes)
    {
        return Add({Key(key), {}, copy, std::make_shared<PointNode>(member)});
    }
    // A child the record writes itself into a file being written (a list of records below it, a
    // value in another form), whole: its value, children and end. Without a reader the record
    // reads it itself (or never); without a copier a copy leaves it.
    CKeyTable& Written(const char* key, void (*write)(const Owner& record, CKeyedTreeWriter& file),
                       void (*read)(Owner& record, const CNodeView& node) = nullptr,
                       void (*copy)(Owner& to, const Owner& from) = nullptr)
    {
        return Add({Key(key), {}, copy ? KeyCopy::Yes : KeyCopy::No, std::make_shared<WrittenNode>(write, read, copy)});
    }

    // The number of children WriteChildren writes.
    int ChildCount() const { return int(m_sorted.size()); }

    // The record's node: the text as its value, the table's keys as its children.
    void Write(const Owner& record, CKeyedTreeWriter& file, QLatin1StringView text) const
    {
        file.BeginText(text, ChildCount());
        WriteChildren(record, file);
        file.End();
    }

    // The table's keys as the children of a node the caller has begun with ChildCount().
    void WriteChildren(const Owner& record, CKeyedTreeWriter& file) const
    {
        file.Names(m_names);
        for (const int i : m_sorted) {
            const Entry& entry = m_entries[size_t(i)];
            if (const auto* text = std::get_if<QString Owner::*>(&entry.field))
                file.Text(record.**text);
            else if (const auto* number = std::get_if<int Owner::*>(&entry.field))
                file.Int(record.**number);
            else if (const auto* real = std::get_if<double Owner::*>(&entry.field))
                file.Real(record.**real);
            else
                entry.node->Write(record, file);
        }
    }

    // The table's keys as children of a node whose children come in any order (a record
    // sharing its node with another table's keys); the record must outlive the node.
    void AddTo(const Owner& record, CUnorderedNode& node) const
    {
        for (const int i : m_sorted) {
            const Entry& entry = m_entries[size_t(i)];
            const char* key = entry.key.constData();
            if (const auto* text = std::get_if<QString Owner::*>(&entry.field))
                node.Text(key, record.**text);
            else if (const auto* number = std::get_if<int Owner::*>(&entry.field))
                node.Int(key, record.**number);
            else if (const auto* real = std::get_if<double Owner::*>(&entry.field))
                node.Real(key, record.**real);
            else
                node.Written(key, [&record, &entry](CKeyedTreeWriter& file) { entry.node->Write(record, file); });
        }
    }

    // Reads the table's keys among the node's children, walking both in name order; children
    // of other names are left to the record.
    void Read(Owner& record, const CNodeView& node) const
    {
        auto next = m_sorted.begin();
        for (const auto& child : node.EachChild()) {
            const std::string_view name(child.Name().data(), size_t(child.Name().size()));
            // A file written by this table holds its keys in the table's order: try the next key
            // alone before searching.
            if (next == m_sorted.end())
                return;
            if (KeyOf(*next) != name) {
                while (next != m_sorted.end() && KeyOf(*next) < name)
                    ++next;
                if (next == m_sorted.end())
                    return;
                if (KeyOf(*next) != name)
                    continue;
            }
            const Entry& entry = m_entries[size_t(*next++)];
            const CNodeView value = child.Node();
            if (const auto* text = std::get_if<QString Owner::*>(&entry.field))
                value.ReadText(record.**text);
            else if (const auto* number = std::get_if<int Owner::*>(&entry.field))
                value.ReadInt(record.**number);
            else if (const auto* real = std::get_if<double Owner::*>(&entry.field)) {
                if (const std::optional<double> number = ReadStoredReal(value.Value()))
                    record.**real = *number;
            }
            else
                entry.node->Read(record, value);
        }
    }

    void Copy(Owner& to, const Owner& from) const
    {
        for (const Entry& entry : m_entries) {
            if (entry.copy == KeyCopy::No)
                continue;
            if (const auto* text = std::get_if<QString Owner::*>(&entry.field))
                to.**text = from.**text;
            else if (const auto* number = std::get_if<int Owner::*>(&entry.field))
                to.**number = from.**number;
            else if (const auto* real = std::get_if<double Owner::*>(&entry.field))
                to.**real = from.**real;
            else
                entry.node->Copy(to, from);
        }
    }

private:
    // A child node with keys of its own, a point, a member only copied, or a child the record
    // writes.
    struct Node {
        virtual ~Node() = default;
        virtual void Write(const Owner& record, CKeyedTreeWriter& file) const {}
        virtual void Read(Owner& record, const CNodeView& node) const {}
        virtual void Copy(Owner& to, const Owner& from) const {}
    };
    struct GroupNode : Node {
        explicit GroupNode(CKeyTable keys) : keys(std::move(keys)) {}
        void Write(const Owner& record, CKeyedTreeWriter& file) const override { keys.Write(record, file, QLatin1StringView()); }
        void Read(Owner& record, const CNodeView& node) const override { keys.Read(record, node); }
        void Copy(Owner& to, const Owner& from) const override { keys.Copy(to, from); }
        CKeyTable keys;
    };
    template <typename Member>
    struct MemberNode : Node {
        MemberNode(Member Owner::*member, const CKeyTable<Member>& keys) : member(member), keys(keys) {}
        void Write(const Owner& record, CKeyedTreeWriter& file) const override
        {
            keys.Write(record.*member, file, QLatin1StringView());
        }
        void Read(Owner& record, const CNodeView& node) const override { keys.Read(record.*member, node); }
        void Copy(Owner& to, const Owner& from) const override { keys.Copy(to.*member, from.*member); }
        Member Owner::*member;
        const CKeyTable<Member>& keys;
    };
    template <typename T>
    struct CopiedMember : Node {
        explicit CopiedMember(T Owner::*member) : member(member) {}
        void Copy(Owner& to, const Owner& from) const override { to.*member = from.*member; }
        T Owner::*member;
    };
    struct PointNode : Node {
        explicit PointNode(QPoint Owner::*member) : member(member) {}
        void Write(const Owner& record, CKeyedTreeWriter& file) const override
        {
            WritePoint(file, (record.*member).x(), (record.*member).y());
        }
        void Read(Owner& record, const CNodeView& node) const override { ReadPoint(node, record.*member); }
        void Copy(Owner& to, const Owner& from) const override { to.*member = from.*member; }
        QPoint Owner::*member;
    };
    struct WrittenNode : Node {
        WrittenNode(void (*write)(const Owner&, CKeyedTreeWriter&), void (*read)(Owner&, const CNodeView&),
                    void (*copy)(Owner&, const Owner&))
            : write(write), read(read), copy(copy)
        {
        }
        void Write(const Owner& record, CKeyedTreeWriter& file) const override { write(record, file); }
        void Read(Owner& record, const CNodeView& node) const override
        {
            if (read)
                read(record, node);
        }
        void Copy(Owner& to, const Owner& from) const override
        {
            if (copy)
                copy(to, from);
        }
        void (*write)(const Owner&, CKeyedTreeWriter&);
        void (*read)(Owner&, const CNodeView&);
        void (*copy)(Owner&, const Owner&);
    };

    using Field = std::variant<std::monostate, QString Owner::*, int Owner::*, double Owner::*>;
    struct Entry {
        QByteArray key; // empty for a member only copied
        Field field;
        KeyCopy copy;
        std::shared_ptr<const Node> node; // set when the field is empty
    };

    static QByteArray Key(const char* key) { return QByteArray(key); }
    std::string_view KeyOf(int index) const
    {
        const QByteArray& key = m_entries[size_t(index)].key;
        return {key.constData(), size_t(key.size())};
    }

    CKeyTable& Add(Entry entry)
    {
        m_entries.push_back(std::move(entry));
        // The file holds children in name order; ASCII names sort by their bytes.
        m_sorted.clear();
        for (int i = 0; i < int(m_entries.size()); ++i)
            if (!m_entries[size_t(i)].key.isEmpty())
                m_sorted.push_back(i);
        std::sort(m_sorted.begin(), m_sorted.end(), [this](int a, int b) { return KeyOf(a) < KeyOf(b); });
        QList<QByteArray> names;
        for (const int i : m_sorted)
            names.append(m_entries[size_t(i)].key);
        m_names = CChildNames(names);
        return *this;
    }

    std::vector<Entry> m_entries;
    std::vector<int> m_sorted; // the saved entries in name order
    CChildNames m_names;       // their names as the file holds them
};
