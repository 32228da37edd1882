#include "model/project/LoadItemStorage.h"

#include "platform/NumberText.h"
#include "model/project/LoadItems.h"
#include "model/storage/ByteRanges.h"
#include "model/storage/KeyedTreeView.h"
#include "model/storage/KeyedTreeWriter.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace {
const char kStyle[] = "nStyle";
const char kSchedule[] = "Time";
constexpr int kScheduleTextRoom = kHoursPerDay * (kFixedTextRoom + 1);

// Each value "%.2f" followed by a comma, written at `out`; the end of the text.
char* WriteScheduleText(char* out, const double* hours)
{
    for (int h = 0; h < kHoursPerDay; ++h) {
        out = WriteFixedC(out, hours[h], 2);
        *out++ = ',';
    }
    return out;
}
} // namespace

QString ScheduleToText(const double* hours)
{
    char text[kScheduleTextRoom];
    const char* end = WriteScheduleText(text, hours);
    return QString::fromLatin1(text, end - text);
}

namespace {
// The schedule's values, split at commas with empty parts dropped; false unless there are 24.
template <typename Text>
bool ReadSchedule(Text text, double* hours)
{
    double read[kHoursPerDay];
    int count = 0;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start;
        while (end < text.size() && text[end] != QLatin1Char(','))
            ++end;
        if (end > start) {
            if (count == kHoursPerDay)
                return false;
            read[count++] = ParseLeadingNumber(text.sliced(start, end - start));
        }
        start = end + 1;
    }
    if (count != kHoursPerDay)
        return false;
    std::copy(read, read + kHoursPerDay, hours);
    return true;
}

// A project's schedules repeat (items keep their kind's default until changed, copied rooms copy
// theirs), so the schedules written and read last are kept with their texts, found again by
// their bytes instead of being formatted or read again.
constexpr qsizetype kLongestKeptSchedule = 256;
constexpr size_t kScheduleSets = 64;

struct KeptSchedule {
    double hours[kHoursPerDay];
    char text[kLongestKeptSchedule];
    qsizetype size = -1; // of the text; -1 while the slot is empty
    bool readable = false;
};

// Two slots for each hash, the one used longer ago refilled.
class CKeptSchedules {
public:
    // The slot that `matches` accepts, or the one to refill (found false).
    template <typename Matches>
    KeptSchedule& Find(quint64 hash, Matches&& matches, bool& found)
    {
        const size_t set = hash % kScheduleSets;
        KeptSchedule* pair = &m_slots[2 * set];
        for (int way = 0; way < 2; ++way) {
            if (pair[way].size >= 0 && matches(pair[way])) {
                m_older[set] = uchar(1 - way);
                found = true;
                return pair[way];
            }
        }
        found = false;
        const int way = m_older[set];
        m_older[set] = uchar(1 - way);
        return pair[way];
    }

private:
    std::array<KeptSchedule, 2 * kScheduleSets> m_slots;
    std::array<uchar, kScheduleSets> m_older{};
};

quint64 HashBytes(const char* bytes, size_t size)
{
    // FNV-1a, eight bytes at a time, then every bit stirred into the low ones (numbers such as
    // 10.0 and 90.0 differ in their high bytes only).
    constexpr quint64 kPrime = 0x100000001b3ULL;
    quint64 hash = 0xcbf29ce484222325ULL ^ size;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * kPrime;
    }
    for (; i < size; ++i)
        hash = (hash ^ uchar(bytes[i])) * kPrime;
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    hash *= 0xc4ceb9fe1a85ec53ULL;
    return hash ^ (hash >> 33);
}

void WriteSchedule(CKeyedTreeWriter& file, const double* hours)
{
    thread_local CKeptSchedules kept;
    constexpr size_t kHoursSize = sizeof(double) * kHoursPerDay;
    bool found = false;
    KeptSchedule& slot = kept.Find(
        HashBytes(reinterpret_cast<const char*>(hours), kHoursSize),
        [hours](const KeptSchedule& k) { return std::memcmp(k.hours, hours, kHoursSize) == 0; }, found);
    if (!found) {
        char text[kScheduleTextRoom];
        const qsizetype size = WriteScheduleText(text, hours) - text;
        if (size > kLongestKeptSchedule) {
            file.Text(QLatin1StringView(text, size));
            return;
        }
        std::memcpy(slot.hours, hours, kHoursSize);
        std::memcpy(slot.text, text, size_t(size));
        slot.size = size;
    }
    file.Text(QLatin1StringView(slot.text, slot.size));
}

// ReadSchedule on a schedule's stored text.
bool ReadStoredSchedule(QLatin1StringView text, double* hours)
{
    if (text.size() > kLongestKeptSchedule)
        return ReadSchedule(text, hours);
    thread_local CKeptSchedules kept;
    bool found = false;
    KeptSchedule& slot = kept.Find(
        HashBytes(text.data(), size_t(text.size())),
        [text](const KeptSchedule& k) {
            return k.size == text.size() && SameBytes(k.text, text.data(), text.size());
        },
        found);
    if (!found) {
        CopyBytes(slot.text, text.data(), text.size());
        slot.size = text.size();
        slot.readable = ReadSchedule(text, slot.hours);
    }
    if (!slot.readable)
        return false;
    std::copy(slot.hours, slot.hours + kHoursPerDay, hours);
    return true;
}
} // namespace

bool ScheduleFromText(const QString& text, double* hours)
{
    return ReadSchedule(QStringView(text), hours);
}

namespace {
// An item node's children: its inputs by position, then the kind code and the schedule.
constexpr int kStyleChild = -1;
constexpr int kScheduleChild = -2;

// The children of a kind's node in name order, with their names as they are and in the file's
// form.
struct KindChildren {
    std::vector<int> order;
    std::vector<std::string_view> keys;
    CChildNames names;
    bool scheduled = false;
};

// Worked out once for each kind.
const KindChildren& ChildrenInNameOrder(int kind)
{
    static const std::array<KindChildren, kItemAirInflitrated + 1> kinds = [] {
        std::array<KindChildren, kItemAirInflitrated + 1> all;
        for (int k = kItemWall; k <= kItemAirInflitrated; ++k) {
            std::unique_ptr<CParameterBase> item(CreateLoadItem(k));
            const LoadItemInputList inputs = LoadItemInputs(*item);
            const auto key = [&](int child) {
                return child == kStyleChild ? kStyle : child == kScheduleChild ? kSchedule : inputs[child].key;
            };
            std::vector<int>& order = all[size_t(k)].order;
            for (int i = 0; i < int(inputs.size()); ++i)
                order.push_back(i);
            order.push_back(kStyleChild);
            all[size_t(k)].scheduled = LoadItemSchedule(*item) != nullptr;
            if (all[size_t(k)].scheduled)
                order.push_back(kScheduleChild);
            std::sort(order.begin(), order.end(), [&](int a, int b) { return std::strcmp(key(a), key(b)) < 0; });
            QList<QByteArray> names;
            for (const int child : order) {
                all[size_t(k)].keys.push_back(key(child));
                names.append(key(child));
            }
            all[size_t(k)].names = CChildNames(names);
        }
        return all;
    }();
    return kinds[size_t(kind)];
}
} // namespace

void SaveLoadItem(CKeyedTreeWriter& file, CParameterBase& item)
{
    // An item of no known kind keeps its code alone.
    static const KindChildren styleOnly = {{kStyleChild}, {kStyle}, CChildNames({kStyle})};
    const KindChildren& kind = IsLoadItemKind(item.m_nStyle) ? ChildrenInNameOrder(item.m_nStyle) : styleOnly;
    const std::vector<int>& children = kind.order;
    const LoadItemInputList inputs = LoadItemInputs(item);
    const double* schedule = LoadItemSchedule(item);
    file.BeginText(QLatin1StringView(), int(children.size()));
    file.Names(kind.names);
    for (const int child : children) {
        if (child == kStyleChild) {
            file.Int(item.m_nStyle);
        } else if (child == kScheduleChild) {
            WriteSchedule(file, schedule);
        } else {
            file.Text(*inputs[child].text);
        }
    }
    file.End();
}

namespace {
// The stored text up to its zero, as the schedule's reader takes it: past ASCII nothing can be
// part of a number, so the bytes split and read as the text would.
QLatin1StringView StoredScheduleText(const CNodeView& node)
{
    const QByteArrayView value = node.Value();
    const qsizetype end = value.indexOf('\0');
    return QLatin1StringView(value.data(), end < 0 ? value.size() : end);
}
} // namespace

LoadItemDamage CheckLoadItem(const CNodeView& node)
{
    int style = 0;
    if (const CNodeView stored = node.Child(QByteArrayView(kStyle)); !stored.IsNull())
        stored.ReadInt(style);
    if (!IsLoadItemKind(style))
        return LoadItemDamage::UnknownKind;
    if (!ChildrenInNameOrder(style).scheduled)
        return LoadItemDamage::None;
    const CNodeView time = node.Child(QByteArrayView(kSchedule));
    double hours[kHoursPerDay];
    return ReadStoredSchedule(time.IsNull() ? QLatin1StringView() : StoredScheduleText(time), hours)
               ? LoadItemDamage::None
               : LoadItemDamage::ScheduleReplaced;
}

CParameterBase* LoadLoadItem(const CNodeView& node, LoadItemDamage* damage)
{
    LoadItemDamage found = LoadItemDamage::None;
    if (!damage)
        damage = &found;
    *damage = LoadItemDamage::None;
    // The children once, in name order: the kind code decides which of them are inputs.
    struct Child {
        std::string_view name;
        CNodeView node;
    };
    QVarLengthArray<Child, 8> children;
    int style = 0;
    for (const auto& child : node.EachChild()) {
        const std::string_view name(child.Name().data(), size_t(child.Name().size()));
        children.append({name, child.Node()});
        if (name == kStyle)
            children.back().node.ReadInt(style);
    }
    std::unique_ptr<CParameterBase> item(CreateLoadItem(style));
    if (!item) {
        *damage = LoadItemDamage::UnknownKind;
        return nullptr;
    }
    const LoadItemInputList inputs = LoadItemInputs(*item);
    // The node's children and the kind's keys, both in name order, walked side by side.
    const KindChildren& kind = ChildrenInNameOrder(style);
    size_t next = 0;
    QLatin1StringView time;
    for (const Child& child : children) {
        if (next == kind.keys.size())
            break;
        // Items this program wrote hold exactly their kind's keys: the next key is the one.
        if (kind.keys[next] != child.name) {
            while (next < kind.keys.size() && kind.keys[next] < child.name)
                ++next;
            if (next == kind.keys.size())
                break;
            if (kind.keys[next] != child.name)
                continue;
        }
        const int which = kind.order[next++];
        if (which == kScheduleChild) {
            time = StoredScheduleText(child.node);
        } else if (which >= 0) {
            child.node.ReadText(*inputs[which].text);
        }
    }
    // A schedule that does not read leaves the kind's default; the other inputs are kept.
    if (double* schedule = LoadItemSchedule(*item); schedule && !ReadStoredSchedule(time, schedule))
        *damage = LoadItemDamage::ScheduleReplaced;
    return item.release();
}
