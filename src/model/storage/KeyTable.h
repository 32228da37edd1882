#pragma once
// One list of a record's keys and members drives its Save, Load and CopyFrom, so that what is
// written, what is read back and what a copy takes cannot drift apart.
//
//     static const CKeyTable<CFloor> keys = CKeyTable<CFloor>()
//         .Int("m_nFloorNo", &CFloor::m_nFloorNo, KeyCopy::No)
//         .Text("m_szArea", &CFloor::m_szArea)
//         .Copied(&CFloor::m_szLoad);
//
// Save writes the keys below a node of a tree in memory, Write straight into a file being
// written (AddTo among other children); Load and Read read them back, a missing key leaving its
// member as it was; Copy takes every member the table marks as copied. Keys are plain ASCII names.
#include "model/storage/KeyedTreeFile.h"
#include "model/storage/KeyedTreeView.h"
#include "model/storage/KeyedTreeWriter.h"
#include "model/storage/UnorderedNode.h"

#include <QByteArray>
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
    // A child the record writes itself into a file being written (a list of records below it),
    // whole: its value, children and end. The record reads it itself too; Save and Load through
    // a tree in memory leave it to the record.
    CKeyTable& Written(const char* key, void (*write)(const Owner& record, CKeyedTreeWriter& file))
    {
        return Add({Key(key), {}, KeyCopy::No, std::make_shared<WrittenNode>(write)});
    }

    void Save(const Owner& record, CIDPExHandle& node) const
    {
        for (const Entry& entry : m_entries) {
            if (entry.key.isEmpty())
                continue;
            const QString key = QString::fromLatin1(entry.key);
            if (const auto* text = std::get_if<QString Owner::*>(&entry.field))
                node.SetString(key, record.**text);
            else if (const auto* number = std::get_if<int Owner::*>(&entry.field))
                node.SetInt(key, record.**number);
            else if (const auto* real = std::get_if<double Owner::*>(&entry.field))
                node.SetDouble(key, record.**real);
            else if (entry.node->InMemory()) {
                node.SetString(key, QString());
                CIDPExHandle child = *node.GetNode(key);
                entry.node->Save(record, child);
            }
        }
    }

    void Load(Owner& record, const CIDPExHandle& node) const
    {
        for (const Entry& entry : m_entries) {
            if (entry.key.isEmpty())
                continue;
            const QString key = QString::fromLatin1(entry.key);
            if (const auto* text = std::get_if<QString Owner::*>(&entry.field))
                node.GetString(key, record.**text);
            else if (const auto* number = std::get_if<int Owner::*>(&entry.field))
                node.GetInt(key, record.**number);
            else if (const auto* real = std::get_if<double Owner::*>(&entry.field))
                node.GetDouble(key, record.**real);
            else if (const std::optional<CIDPExHandle> child = node.GetNode(key))
                entry.node->Load(record, *child);
        }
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
            while (next != m_sorted.end() && KeyOf(*next) < name)
                ++next;
            if (next == m_sorted.end())
                return;
            if (KeyOf(*next) != name)
                continue;
            const Entry& entry = m_entries[size_t(*next++)];
            const CNodeView value = child.Node();
            if (const auto* text = std::get_if<QString Owner::*>(&entry.field))
                value.ReadText(record.**text);
            else if (const auto* number = std::get_if<int Owner::*>(&entry.field))
                value.ReadInt(record.**number);
            else if (const auto* real = std::get_if<double Owner::*>(&entry.field))
                value.ReadReal(record.**real);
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
    // A child node with keys of its own, a member only copied, or a child the record writes.
    struct Node {
        virtual ~Node() = default;
        virtual bool InMemory() const { return true; }
        virtual void Save(const Owner& record, CIDPExHandle& node) const {}
        virtual void Load(Owner& record, const CIDPExHandle& node) const {}
        virtual void Write(const Owner& record, CKeyedTreeWriter& file) const {}
        virtual void Read(Owner& record, const CNodeView& node) const {}
        virtual void Copy(Owner& to, const Owner& from) const {}
    };
    struct GroupNode : Node {
        explicit GroupNode(CKeyTable keys) : keys(std::move(keys)) {}
        void Save(const Owner& record, CIDPExHandle& node) const override { keys.Save(record, node); }
        void Load(Owner& record, const CIDPExHandle& node) const override { keys.Load(record, node); }
        void Write(const Owner& record, CKeyedTreeWriter& file) const override { keys.Write(record, file, QLatin1StringView()); }
        void Read(Owner& record, const CNodeView& node) const override { keys.Read(record, node); }
        void Copy(Owner& to, const Owner& from) const override { keys.Copy(to, from); }
        CKeyTable keys;
    };
    template <typename Member>
    struct MemberNode : Node {
        MemberNode(Member Owner::*member, const CKeyTable<Member>& keys) : member(member), keys(keys) {}
        void Save(const Owner& record, CIDPExHandle& node) const override { keys.Save(record.*member, node); }
        void Load(Owner& record, const CIDPExHandle& node) const override { keys.Load(record.*member, node); }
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
    struct WrittenNode : Node {
        explicit WrittenNode(void (*write)(const Owner&, CKeyedTreeWriter&)) : write(write) {}
        bool InMemory() const override { return false; }
        void Write(const Owner& record, CKeyedTreeWriter& file) const override { write(record, file); }
        void (*write)(const Owner&, CKeyedTreeWriter&);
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
