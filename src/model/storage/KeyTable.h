#pragma once
// One list of a record's keys and members drives its Save, Load and CopyFrom, so that what is
// written, what is read back and what a copy takes cannot drift apart.
//
//     static const CKeyTable<CFloor> keys = CKeyTable<CFloor>()
//         .Int("m_nFloorNo", &CFloor::m_nFloorNo, KeyCopy::No)
//         .Text("m_szArea", &CFloor::m_szArea)
//         .Copied(&CFloor::m_szLoad);
//
// Save writes the keys in the table's order; Load reads them, a missing key leaving its member as
// it was; Copy takes every member the table marks as copied.
#include "model/storage/KeyedTreeFile.h"

#include <QString>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

// Whether CopyFrom takes a saved member too.
enum class KeyCopy { Yes, No };

template <typename Owner>
class CKeyTable {
public:
    CKeyTable& Text(const char* key, QString Owner::*member, KeyCopy copy = KeyCopy::Yes)
    {
        return AddField(key, member, copy);
    }
    CKeyTable& Int(const char* key, int Owner::*member, KeyCopy copy = KeyCopy::Yes)
    {
        return AddField(key, member, copy);
    }
    CKeyTable& Real(const char* key, double Owner::*member, KeyCopy copy = KeyCopy::Yes)
    {
        return AddField(key, member, copy);
    }
    // An empty text at the key, holding the group's keys of the same record below it.
    CKeyTable& Group(const char* key, CKeyTable group)
    {
        m_entries.push_back({QString::fromLatin1(key), {}, KeyCopy::Yes, std::make_shared<GroupNode>(std::move(group))});
        return *this;
    }
    // A member record with keys of its own, below an empty text at the key.
    template <typename Member, typename Base>
    CKeyTable& Record(const char* key, Member Base::*member, const CKeyTable<Member>& keys,
                      KeyCopy copy = KeyCopy::Yes)
    {
        m_entries.push_back({QString::fromLatin1(key), {}, copy, std::make_shared<MemberNode<Member>>(member, keys)});
        return *this;
    }
    // A member (of the record or of a base class) that a copy takes and the file does not hold.
    template <typename T, typename Base>
    CKeyTable& Copied(T Base::*member)
    {
        m_entries.push_back({QString(), {}, KeyCopy::Yes, std::make_shared<CopiedMember<T>>(member)});
        return *this;
    }

    void Save(const Owner& record, CIDPExHandle& node) const
    {
        for (const Entry& entry : m_entries) {
            if (entry.key.isNull())
                continue;
            const QString& key = entry.key;
            if (const auto* text = std::get_if<QString Owner::*>(&entry.field))
                node.SetString(key, record.**text);
            else if (const auto* number = std::get_if<int Owner::*>(&entry.field))
                node.SetInt(key, record.**number);
            else if (const auto* real = std::get_if<double Owner::*>(&entry.field))
                node.SetDouble(key, record.**real);
            else {
                node.SetString(key, QString());
                CIDPExHandle child = *node.GetNode(key);
                entry.node->Save(record, child);
            }
        }
    }

    void Load(Owner& record, const CIDPExHandle& node) const
    {
        for (const Entry& entry : m_entries) {
            if (entry.key.isNull())
                continue;
            const QString& key = entry.key;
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
    // A child node with keys of its own, or a member only copied.
    struct Node {
        virtual ~Node() = default;
        virtual void Save(const Owner& record, CIDPExHandle& node) const = 0;
        virtual void Load(Owner& record, const CIDPExHandle& node) const = 0;
        virtual void Copy(Owner& to, const Owner& from) const = 0;
    };
    struct GroupNode : Node {
        explicit GroupNode(CKeyTable keys) : keys(std::move(keys)) {}
        void Save(const Owner& record, CIDPExHandle& node) const override { keys.Save(record, node); }
        void Load(Owner& record, const CIDPExHandle& node) const override { keys.Load(record, node); }
        void Copy(Owner& to, const Owner& from) const override { keys.Copy(to, from); }
        CKeyTable keys;
    };
    template <typename Member>
    struct MemberNode : Node {
        MemberNode(Member Owner::*member, const CKeyTable<Member>& keys) : member(member), keys(keys) {}
        void Save(const Owner& record, CIDPExHandle& node) const override { keys.Save(record.*member, node); }
        void Load(Owner& record, const CIDPExHandle& node) const override { keys.Load(record.*member, node); }
        void Copy(Owner& to, const Owner& from) const override { keys.Copy(to.*member, from.*member); }
        Member Owner::*member;
        const CKeyTable<Member>& keys;
    };
    template <typename T>
    struct CopiedMember : Node {
        explicit CopiedMember(T Owner::*member) : member(member) {}
        void Save(const Owner&, CIDPExHandle&) const override {}
        void Load(Owner&, const CIDPExHandle&) const override {}
        void Copy(Owner& to, const Owner& from) const override { to.*member = from.*member; }
        T Owner::*member;
    };

    using Field = std::variant<std::monostate, QString Owner::*, int Owner::*, double Owner::*>;
    struct Entry {
        QString key; // null for a member only copied
        Field field;
        KeyCopy copy;
        std::shared_ptr<const Node> node; // set when the field is empty
    };

    template <typename T>
    CKeyTable& AddField(const char* key, T Owner::*member, KeyCopy copy)
    {
        m_entries.push_back({QString::fromLatin1(key), Field(member), copy, nullptr});
        return *this;
    }

    std::vector<Entry> m_entries;
};
