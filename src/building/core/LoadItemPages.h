#pragma once
// The pages of the room editor's property tree as data: for the room and each of the twelve
// load-item kinds the heading and the rows (label, information text, value control, the text a
// new item starts with, the member edited), and the copying between a page's row values and the
// room or item. Members are named by their save keys; the schedule row by "Time". The kind
// chooser lists the pages in an order of its own, not in the order of the kind codes.
#include "foundation/NumberRules.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class CParameterBase;
class CRoom;

enum class PageControl { Edit, List, Link };

struct PageRow {
    const char* label;
    const char* info;  // empty: the row has none
    PageControl control;
    const char* newText;  // an edit box's text, or a list's key, on a new item's page
    const char* member;
    std::optional<NumberField> number;  // an edit box's number rule; none for a text
    bool readOnly = false;
    const char* unit = nullptr;  // the value's unit symbol, a translation key; none when the label has it
};

struct PageLayout {
    int kind;  // 0 for the room, else the load-item kind code
    const char* chooserKey;
    const char* heading;
    const char* infoNew;
    const char* infoExisting;
    QList<PageRow> rows;
};

constexpr int kRoomPage = 0;
constexpr int kChooserEntries = 13;

// A row's label in the current language, with its unit: "K (W/(m²·K))".
QString RowTitle(const PageRow& row);

// The page of a kind chooser entry (0 to 12; anything else gives the room's).
const PageLayout& PageOfChooserIndex(int index);
// The page of a kind code, 0 for the room's; null for an unknown code.
const PageLayout* PageOfKind(int kind);
// The chooser entry of a kind code; -1 for an unknown code.
int ChooserIndexOfKind(int kind);

// The orientation list's keys in its order, and the key it chooses for a stored text: the first
// key the text begins (ignoring case), searching from the second entry round to the first, so a
// stored "NORTH" chooses NORTH rather than NORTHEAST. Empty when no key fits or the text is empty.
const QStringList& OrientationKeys();
QString FindOrientation(const QString& stored);

// What one row of a page holds: its control's text (a list's chosen key, empty for none) and a
// link's values.
struct PageValue {
    QString text;
    QList<double> schedule;
    bool operator==(const PageValue&) const = default;
};

// The values a page starts with: the item's members (its schedule for a link), or the new texts
// (a full schedule, 100 every hour) when there is no item. An item of another kind than the page
// gives the new texts too.
QList<PageValue> ItemPageValues(const PageLayout& page, CParameterBase* item);
// The room page's values: the room's members, or the texts shown without a room.
QList<PageValue> RoomPageValues(CRoom* room);

// The first row whose value the typed-number rule refuses, or whose text is longer than the
// project file holds, with the refusal to show; none when every value of the page is taken. Only values that differ from what the page showed (`shown`)
// were typed: a text kept from a file stays the file's business.
struct PageRefusal {
    int row;
    QString message;
};
std::optional<PageRefusal> RefusedPageNumber(const PageLayout& page, const QList<PageValue>& values,
                                             const QList<PageValue>& shown);

// Copies a page's row values into the item's members by position, typed numbers in their C-locale
// form ("12,5" as "12.5"). A list with no entry chosen leaves its member as it was. A refused
// number (one that differs from the member), values that are not those of this page (another
// number of rows, a schedule that is not 24 hours) or an item of another kind change nothing:
// false.
bool ReadItemPage(const PageLayout& page, const QList<PageValue>& values, CParameterBase& item);
bool ReadRoomPage(const QList<PageValue>& values, CRoom& room);
