/*
 * Describes the property pages of the room and its load items as one table, and moves values
 * between those pages and the model. ItemPageValues and RoomPageValues produce one value per page
 * row, in row order; the editor shows them and hands back a list of the same shape. ReadItemPage
 * and ReadRoomPage check the whole list before they write the first value, so a page is taken
 * entirely or not at all. Rows name their target by a text key, which ItemMember and RoomMember
 * turn into a pointer to the stored text.
 */
#include "building/core/LoadItemPages.h"

#include "foundation/Language.h"
#include "model/project/LoadItems.h"
#include "model/project/Room.h"
#include "model/storage/StoredTextLimit.h"

#include <algorithm>
#include <array>

namespace {
constexpr PageControl E = PageControl::Edit;
constexpr PageControl L = PageControl::List;
constexpr PageControl S = PageControl::Link;
// Only a label for link rows: their values travel through LoadItemSchedule, not through
// ItemMember.
const char kSchedule[] = "Time";

// The rows from here to kTimeRow are shared by several pages, so a changed default or rule affects
// each page that lists them.
const PageRow kArea{"Area m^2", "Area", E, "10.0", "m_szArea", NumberField::Area};
const PageRow kK{"K", "Heat transfer coefficient", E, "1.5", "m_szK", NumberField::UValue, false, "W/(m²·K)"};
const PageRow kOrientation{"Orientation", "Orientation", L, "EAST", "m_szDirection", std::nullopt};
const PageRow kSummer{"Summer temperature difference", "Summer temperature difference", E, "10",
                      "m_szSummerDifferentTemp", NumberField::TemperatureDifference, false, "K"};
const PageRow kWinter{"Winter temperature difference", "Winter temperature difference", E, "8",
                      "m_szWinterDifferentTemp", NumberField::TemperatureDifference, false, "K"};
const PageRow kTimeRow{"operating schedule", "", S, "", kSchedule, std::nullopt};

// In the kind chooser's order.
const std::array<PageLayout, kChooserEntries>& Pages()
{
    // A page's position here is its chooser index, which PageOfChooserIndex uses directly; moving
    // a page moves its chooser entry. The table is built on the first call and lives on, so
    // references and pointers to its pages stay valid.
    static const std::array<PageLayout, kChooserEntries> pages{{
        {kRoomPage, "Room", "Room Parameter", "Room Parameter", "Room Parameter",
         {{"Room Name", "Room Name", E, "", "m_szRoomName", std::nullopt},
          {"Area m^2", "Area", E, "0.0", "m_szArea", NumberField::Area},
          {"Height", "Height", E, "3.0", "m_szHeight", NumberField::Height, false, "m"},
          {"Design temperature", "", E, "20.0", "m_szDryTemp", NumberField::Temperature, false, "°C"},
          {"Wet Temp", "", E, "18.0", "m_szWetTemp", NumberField::Temperature, false, "°C"}}},
        {kItemWall, "Wall", "Wall Parameter", "Wall Parameter", "Wall Parameter", {kArea, kK, kOrientation}},
        {kItemWindow, "Window", "Window Parameter", "Window Parameter.", "Window Parameter.",
         {kArea, kK, kOrientation, {"Shading coefficient", "", E, "1.0", "m_szInShadeCo", NumberField::Fraction}}},
        {kItemRoof, "Roof", "Roof Parameter", "Roof Parameter.", "Roof Parameter.", {kArea, kK}},
        {kItemGround, "Ground", "Ground Parameter", "Ground Parameter.", "Ground Parameter",
         {kArea, kK, kSummer, kWinter}},
        {kItemInWall, "Inner Wall", "Inner Wall Parameter", "Inner Wall Parameter", "Inner Wall Parameter.",
         {kArea, kK, kSummer, kWinter}},
        {kItemBody, "LoadBody", "Body Parameter", "Body Parameter", "Body Parameter.",
         {{"Body Num", "Body Num", E, "2.0", "m_szBodyCount", NumberField::People}, kTimeRow}},
        {kItemEquipment, "Equipment", "Equipment Parameter", "Equipment Parameter.", "Equipment Parameter",
         {{"Equipment Power(W)", "Equipment Power(W)", E, "50.0", "m_szPower", NumberField::Power}, kTimeRow}},
        {kItemLight, "Light", "Light Parameter", "Light Parameter.", "Light Parameter",
         {{"Light Power(W)", "Light Power(W)", E, "50.0", "m_szPower", NumberField::Power}, kTimeRow}},
        {kItemFood, "Food", "Food Parameter", "Food Parameter", "Food Parameter",
         {{"Number of dining people", "Number of dining people", E, "10.0", "m_szPeopleNum", NumberField::People},
          {"Sensible heat release per people", "Sensible heat release per people", E, "9", "m_szSensibleHeat",
           NumberField::HeatPerPerson, false, "W"},
          {"Percentage of men,women and children", "Percentage of men,women and children", E, "0.89",
           "m_szPrecentCo", NumberField::Fraction}}},
        // No calculation reads the water's temperature: the row shows what the item keeps.
        {kItemWater, "Water vaporized", "Water vaporized", "Water vaporized", "Water vaporized",
         {{"Water vaporized area in calculating time", "Water vaporized area in calculating time", E, "10.0",
           "m_szArea", NumberField::Area},
          {"Water temperature", "The water temperature is kept with the item; the load does not depend on it.", E,
           "20.0", "m_szK", std::nullopt, true, "°C"}}},
        {kItemAirInflitrated, "Air Inflitrated", "Air Inflitrated", "Air Inflitrated", "Air Inflitrated",
         {{"Hourly people(1/h)", "Hourly people(1/h)", E, "10.0", "m_szHourPeople", NumberField::People},
          {"Infitrated air volume of opening outside door", "Infitrated air volume of opening outside door", E, "3.0",
           "m_szInflitratedAirVolumn", NumberField::AirPerPerson, false, "m³/person"},
          {"Ventilation frequency hourly", "Ventilation frequency hourly", E, "0.7", "m_szFrequencyHourly",
           NumberField::AirChanges, false, "1/h"}}},
        {kItemNewAir, "Fresh air load", "Fresh air Parameter", "Fresh air Parameter", "Fresh air Parameter",
         {{"Fresh air volumn(m^3/h)", "Fresh air volumn(m^3/h)", E, "300", "m_szFrequencyHourly",
           NumberField::AirVolume}}},
    }};
    return pages;
}

// Gives a pointer to the item's own text, so writing through it changes the item. Null means the
// item has no input of that key.
QString* ItemMember(CParameterBase& item, const char* member)
{
    for (const LoadItemInput& input : LoadItemInputs(item)) {
        if (qstrcmp(input.key, member) == 0)
            return input.text;
    }
    return nullptr;
}

// A new row on the room page needs a branch here too; without one it would show its default text
// and Store would drop what is typed.
QString* RoomMember(CRoom& room, const char* member)
{
    const QLatin1String name(member);
    if (name == QLatin1String("m_szRoomName"))
        return &room.m_szRoomName;
    if (name == QLatin1String("m_szArea"))
        return &room.m_szArea;
    if (name == QLatin1String("m_szHeight"))
        return &room.m_szHeight;
    if (name == QLatin1String("m_szDryTemp"))
        return &room.m_szDryTemp;
    if (name == QLatin1String("m_szWetTemp"))
        return &room.m_szWetTemp;
    return nullptr;
}

QList<double> FullSchedule()
{
    // The parentheses matter: they make 24 entries of 100 per cent, where braces would make a list
    // of two numbers.
    return QList<double>(kHoursPerDay, 100.0);
}

// The values fit the page: one per row, a whole day for each link.
bool ValuesFit(const PageLayout& page, const QList<PageValue>& values)
{
    // Once the sizes agree, the reading loops can use one index for both rows and values.
    if (values.size() != page.rows.size())
        return false;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (page.rows[i].control == PageControl::Link && values[i].schedule.size() != kHoursPerDay)
            return false;
    }
    return true;
}

// Copies one value into its text member, a typed number in its C-locale form; a list without a
// chosen entry keeps the member.
void Store(const PageRow& row, const PageValue& value, QString* member)
{
    // Unchanged text is left as it stands and not read again, so an old value that today's rule
    // would refuse survives a MODIFY of other rows.
    if (!member || (row.control == PageControl::List && value.text.isEmpty()) || *member == value.text)
        return;
    *member = row.number ? ReadTypedNumber(value.text, *row.number).text : value.text;
}
} // namespace

QString RowTitle(const PageRow& row)
{
    const QString label = Translate(QString::fromLatin1(row.label));
    // Units are stored as UTF-8 for signs such as ² and °, labels as Latin-1. An untranslated "K"
    // row gives "K (W/(m²·K))".
    return row.unit ? label + QStringLiteral(" (") + Translate(QString::fromUtf8(row.unit)) + QLatin1Char(')') : label;
}

const PageLayout& PageOfChooserIndex(int index)
{
    // An index outside the table, such as the -1 of a chooser with nothing chosen, gives the first
    // entry, the room page.
    return Pages()[index >= 0 && index < kChooserEntries ? index : 0];
}

const PageLayout* PageOfKind(int kind)
{
    for (const PageLayout& page : Pages()) {
        if (page.kind == kind)
            return &page;
    }
    return nullptr;
}

// The reverse of PageOfChooserIndex; -1 stands for a kind that has no page.
int ChooserIndexOfKind(int kind)
{
    for (int i = 0; i < kChooserEntries; ++i) {
        if (Pages()[i].kind == kind)
            return i;
    }
    return -1;
}

const QStringList& OrientationKeys()
{
    // FindOrientation depends on this order: the plain directions stand before the compound ones
    // that begin with them.
    static const QStringList keys{"EAST",      "WEST",      "SOUTH",     "NORTH",
                                  "NORTHEAST", "NORTHWEST", "SOUTHEAST", "SOUTHWEST"};
    return keys;
}

// Completes a stored beginning of a direction, in either case, to the full key. The search starts
// at the second key and comes to EAST last: "S" passes WEST and stops at SOUTH, "southe" runs on
// to SOUTHEAST, and "E" is found at step 8, where 8 % 8 is 0.
QString FindOrientation(const QString& stored)
{
    // Every key starts with an empty text, so without this test an empty direction would come back
    // as WEST.
    if (stored.isEmpty())
        return {};
    const QStringList& keys = OrientationKeys();
    for (qsizetype step = 1; step <= keys.size(); ++step) {
        const QString& key = keys[step % keys.size()];
        if (key.startsWith(stored, Qt::CaseInsensitive))
            return key;
    }
    return {};
}

QList<PageValue> ItemPageValues(const PageLayout& page, CParameterBase* item)
{
    // No item, or one of another kind, gives the page for a new item with its default texts.
    const bool existing = item && item->m_nStyle == page.kind;
    QList<PageValue> values;
    for (const PageRow& row : page.rows) {
        PageValue value;
        if (row.control == PageControl::Link) {
            const double* schedule = existing ? LoadItemSchedule(*item) : nullptr;
            // A new item, or one without a schedule of its own, shows a full day at 100 per cent.
            value.schedule = schedule ? QList<double>(schedule, schedule + kHoursPerDay) : FullSchedule();
        } else if (!existing) {
            value.text = QString::fromLatin1(row.newText);
        } else if (const QString* member = ItemMember(*item, row.member)) {
            // A direction that matches no key becomes an empty choice, which Store later ignores,
            // so the item keeps its text. A shortened "S" is shown as SOUTH and stored in full
            // when the page is taken.
            value.text = row.control == PageControl::List ? FindOrientation(*member) : *member;
        }
        // Added even when no member was found, so that values and rows stay in step.
        values << value;
    }
    return values;
}

QList<PageValue> RoomPageValues(CRoom* room)
{
    QList<PageValue> values;
    for (const PageRow& row : PageOfKind(kRoomPage)->rows) {
        // Without a room each row shows its default text, as on a new item's page.
        const QString* member = room ? RoomMember(*room, row.member) : nullptr;
        values << PageValue{member ? *member : QString::fromLatin1(row.newText), {}};
    }
    return values;
}

// Finds the first row that cannot be stored and returns its index with the message, so that the
// caller can put that row right; nothing is returned when all rows pass.
std::optional<PageRefusal> RefusedPageNumber(const PageLayout& page, const QList<PageValue>& values,
                                             const QList<PageValue>& shown)
{
    for (qsizetype i = 0; i < page.rows.size() && i < values.size(); ++i) {
        const PageRow& row = page.rows[i];
        // Only edited rows are judged. With an empty shown list every row counts as edited.
        if (i < shown.size() && values[i].text == shown[i].text)
            continue;
        // Comes before the test for a number rule because free texts, such as the room's name,
        // have only this limit.
        if (!FitsStoredText(values[i].text))
            return PageRefusal{int(i), Translate(QStringLiteral("The text is too long for the project file."))};
        if (!row.number)
            continue;
        const TypedNumber number = ReadTypedNumber(values[i].text, *row.number);
        if (number.verdict != NumberVerdict::Taken)
            return PageRefusal{int(i), NumberRefusalText(*row.number, number.verdict)};
    }
    return std::nullopt;
}

// Takes a page into an item of the same kind. The item's present values serve as the shown ones,
// so the rules apply only to what differs from the item.
bool ReadItemPage(const PageLayout& page, const QList<PageValue>& values, CParameterBase& item)
{
    if (page.kind == kRoomPage || item.m_nStyle != page.kind || !ValuesFit(page, values)
        || RefusedPageNumber(page, values, ItemPageValues(page, &item)))
        return false;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const PageRow& row = page.rows[i];
        if (row.control == PageControl::Link) {
            // The target is a bare array without a length; ValuesFit has already made sure that
            // exactly 24 values are copied.
            if (double* schedule = LoadItemSchedule(item))
                std::copy(values[i].schedule.cbegin(), values[i].schedule.cend(), schedule);
        } else {
            Store(row, values[i], ItemMember(item, row.member));
        }
    }
    return true;
}

// The room's counterpart of ReadItemPage, with the same check before the first write. The room
// page has no link rows, so each value goes through Store.
bool ReadRoomPage(const QList<PageValue>& values, CRoom& room)
{
    const PageLayout& page = *PageOfKind(kRoomPage);
    if (!ValuesFit(page, values) || RefusedPageNumber(page, values, RoomPageValues(&room)))
        return false;
    for (qsizetype i = 0; i < values.size(); ++i)
        Store(page.rows[i], values[i], RoomMember(room, page.rows[i].member));
    return true;
}
