/*
 * Maps the kind code m_nStyle to a load item class and gives the other code uniform access to what
 * such an item holds. CreateLoadItem turns a code into an object, whose memory comes from one
 * shared pool. LoadItemInputs and LoadItemSchedule switch on the same code and cast back to the
 * class, so saving, loading and DuplicateLoadItem can treat the kinds alike. A new kind therefore
 * needs its place in the code range, in these switches and in kLargestKind.
 */
#include "model/project/LoadItems.h"

#include "platform/Prefetch.h"
#include "model/storage/SlotPool.h"

#include <algorithm>

bool IsLoadItemKind(int style)
{
    // The codes must stay without gaps, since the storage code indexes a table with a code that
    // passed this test: 1 and 12 pass, 0 and 13 do not.
    return style >= kItemWall && style <= kItemAirInflitrated;
}

int DirectionIndex(const QString& direction)
{
    // The position is the result, so the order matters: it goes round from east by way of north in
    // steps of 45 degrees, which makes "WEST" 4. The comparison is exact, capitals included.
    static const char* const kDirections[] = {"EAST", "NORTHEAST", "NORTH", "NORTHWEST",
                                              "WEST", "SOUTHWEST", "SOUTH", "SOUTHEAST"};
    for (int i = 0; i < 8; ++i) {
        if (direction == QLatin1String(kDirections[i]))
            return i;
    }
    return 0;
}

CScheduledLoadItem::CScheduledLoadItem()
{
    // The array has no initial values of its own. LoadLoadItem also relies on this fill: an item
    // whose stored schedule cannot be read stays at 100 for all 24 hours.
    std::fill(std::begin(m_dbTime), std::end(m_dbTime), 100.0);
}

CParameterBase* CreateLoadItem(int style)
{
    // Each constructor sets m_nStyle to the code used here, and the casts by kind depend on that
    // match. The codes are written to project files as "nStyle", so renumbering them would turn
    // stored items into other kinds. The caller owns the new item.
    switch (style) {
    case kItemWall: return new CParameterWall;
    case kItemWindow: return new CParameterWindow;
    case kItemGround: return new CParameterGround;
    case kItemRoof: return new CParameterRoof;
    case kItemBody: return new CParameterBody;
    case kItemEquipment: return new CParameterEquipment;
    case kItemLight: return new CParameterLight;
    case kItemNewAir: return new CParameterNewAir;
    case kItemInWall: return new CParameterInWall;
    case kItemFood: return new CParameterFood;
    case kItemWater: return new CParameterWater;
    case kItemAirInflitrated: return new CParameterAirInflitrated;
    default: return nullptr;
    }
}

namespace {
// The slot size of the pool and the reach of the prefetching below, so a class larger than the
// ones listed has to be added here.
constexpr size_t kLargestKind = std::max({
    sizeof(CParameterWall), sizeof(CParameterWindow), sizeof(CParameterGround), sizeof(CParameterRoof),
    sizeof(CParameterBody), sizeof(CParameterEquipment), sizeof(CParameterLight), sizeof(CParameterNewAir),
    sizeof(CParameterInWall), sizeof(CParameterFood), sizeof(CParameterWater), sizeof(CParameterAirInflitrated)});
// A room's dozen items a few hundred times over.
constexpr std::ptrdiff_t kSmallestItemBlock = 256;

// The pool is made at the first allocation and shared by the items of every kind.
CSlotPool& ItemPool()
{
    // Never destroyed: items may outlive static objects.
    static CSlotPool* pool = new CSlotPool(kLargestKind, kSmallestItemBlock);
    return *pool;
}
} // namespace

void* CLoadItem::operator new(std::size_t size)
{
    return ItemPool().Allocate(size);
}

void CLoadItem::operator delete(void* memory, std::size_t size)
{
    // The virtual destructor of CParameterBase makes this size that of the real class even when an
    // item is deleted through a base pointer, so Release gets the same size as Allocate did.
    ItemPool().Release(memory, size);
}

void PrefetchLoadItems(const QList<CParameterBase*>& items)
{
    // Kind code, inputs and schedule lie past the cooling profile, up to the end of the kind.
    for (const CParameterBase* item : items) {
        // The distance from the object's start to m_nStyle is taken off the largest size, so the
        // range ends where a slot of the largest kind ends, whichever kind the item is.
        const auto* start = reinterpret_cast<const char*>(item);
        const auto* style = reinterpret_cast<const char*>(&item->m_nStyle);
        PrefetchBytes(style, kLargestKind - size_t(style - start));
    }
}

void PrefetchWholeLoadItems(const QList<CParameterBase*>& items)
{
    for (const CParameterBase* item : items)
        PrefetchBytes(item, kLargestKind);
}

// The pointers lead into the item itself: writing through them changes its inputs, and they are
// valid only while it lives. The casts trust m_nStyle, so it must name the item's real class.
// ChildrenInNameOrder keeps positions in this list, worked out once from a sample item, so count
// and order may depend on the kind alone. For a window the keys sort to positions 0, 2, 3, 1:
// area, direction, shade, K.
LoadItemInputList LoadItemInputs(CParameterBase& item)
{
    switch (item.m_nStyle) {
    case kItemWall: {
        auto& p = static_cast<CParameterWall&>(item);
        return {{"m_szArea", &p.m_szArea}, {"m_szK", &p.m_szK}, {"m_szDirection", &p.m_szDirection}};
    }
    case kItemWindow: {
        auto& p = static_cast<CParameterWindow&>(item);
        return {{"m_szArea", &p.m_szArea}, {"m_szK", &p.m_szK}, {"m_szDirection", &p.m_szDirection},
                {"m_szInShadeCo", &p.m_szInShadeCo}};
    }
    case kItemGround: {
        auto& p = static_cast<CParameterGround&>(item);
        return {{"m_szArea", &p.m_szArea}, {"m_szK", &p.m_szK},
                {"m_szSummerDifferentTemp", &p.m_szSummerDifferentTemp},
                {"m_szWinterDifferentTemp", &p.m_szWinterDifferentTemp}};
    }
    case kItemInWall: {
        auto& p = static_cast<CParameterInWall&>(item);
        return {{"m_szArea", &p.m_szArea}, {"m_szK", &p.m_szK},
                {"m_szSummerDifferentTemp", &p.m_szSummerDifferentTemp},
                {"m_szWinterDifferentTemp", &p.m_szWinterDifferentTemp}};
    }
    case kItemRoof: {
        auto& p = static_cast<CParameterRoof&>(item);
        return {{"m_szArea", &p.m_szArea}, {"m_szK", &p.m_szK}};
    }
    case kItemWater: {
        auto& p = static_cast<CParameterWater&>(item);
        return {{"m_szArea", &p.m_szArea}, {"m_szK", &p.m_szK}};
    }
    // For the kinds with a schedule only the text inputs are listed; the 24 hours are reached
    // through LoadItemSchedule.
    case kItemBody:
        return {{"m_szBodyCount", &static_cast<CParameterBody&>(item).m_szBodyCount}};
    case kItemEquipment:
        return {{"m_szPower", &static_cast<CParameterEquipment&>(item).m_szPower}};
    case kItemLight:
        return {{"m_szPower", &static_cast<CParameterLight&>(item).m_szPower}};
    case kItemNewAir:
        return {{"m_szFrequencyHourly", &static_cast<CParameterNewAir&>(item).m_szFrequencyHourly}};
    case kItemFood: {
        auto& p = static_cast<CParameterFood&>(item);
        return {{"m_szPeopleNum", &p.m_szPeopleNum}, {"m_szPrecentCo", &p.m_szPrecentCo},
                {"m_szSensibleHeat", &p.m_szSensibleHeat}};
    }
    case kItemAirInflitrated: {
        auto& p = static_cast<CParameterAirInflitrated&>(item);
        return {{"m_szFrequencyHourly", &p.m_szFrequencyHourly}, {"m_szHourPeople", &p.m_szHourPeople},
                {"m_szInflitratedAirVolumn", &p.m_szInflitratedAirVolumn}};
    }
    default:
        return {};
    }
}

double* LoadItemSchedule(CParameterBase& item)
{
    switch (item.m_nStyle) {
    case kItemBody:
    case kItemEquipment:
    case kItemLight:
        // The cast holds for these three kinds because their classes derive from
        // CScheduledLoadItem. Storage also takes a non-null result as the sign that the kind has a
        // "Time" text.
        return static_cast<CScheduledLoadItem&>(item).m_dbTime;
    default:
        return nullptr;
    }
}

CParameterBase* DuplicateLoadItem(const CParameterBase& source, CRoom* room)
{
    CParameterBase* copy = CreateLoadItem(source.m_nStyle);
    if (!copy)
        return nullptr;
    // LoadItemInputs and LoadItemSchedule take a changeable item; the source is only read through
    // them.
    auto& from = const_cast<CParameterBase&>(source);
    const LoadItemInputList sourceInputs = LoadItemInputs(from);
    const LoadItemInputList copyInputs = LoadItemInputs(*copy);
    // Both lists come from the same kind code, so equal positions mean the same input.
    for (qsizetype i = 0; i < copyInputs.size(); ++i)
        *copyInputs[i].text = *sourceInputs[i].text;
    if (const double* schedule = LoadItemSchedule(from))
        std::copy(schedule, schedule + kHoursPerDay, LoadItemSchedule(*copy));
    // Only the back pointer is set; putting the copy into a list is left to the caller.
    copy->m_pRoom = room;
    return copy;
}
