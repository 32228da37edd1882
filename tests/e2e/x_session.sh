# Helpers of the scripts that drive the real program in a virtual display; sourced by the script
# running inside the virtual display, which sets out_dir (pictures kept), work (scratch folder) and, once
# start_program has run, pid, window, WIDTH and HEIGHT.

# The screen at the failure is kept beside the other pictures.
fail() {
    echo "FAILED: $*" >&2
    screen_tool grab "$out_dir/failure.png" 2>/dev/null && echo "the screen then: $out_dir/failure.png" >&2
    describe_program >&2
    exit 1
}
# Which window has the keyboard and what each of the program's threads is doing (state, processor
# time in ticks, where it waits): a program stuck waiting reads differently from a busy one.
describe_program() {
    echo "the keyboard is in: $(xdotool getwindowfocus getwindowname 2>/dev/null || echo none)"
    [ -n "${pid:-}" ] && [ -d "/proc/$pid" ] || return 0
    local task fields
    for task in /proc/"$pid"/task/*; do
        read -r -a fields < <(sed 's/^.*) //' "$task/stat" 2>/dev/null) || continue
        echo "thread $(cat "$task/comm" 2>/dev/null): state ${fields[0]}, time ${fields[11]}+${fields[12]}, waits in $(cat "$task/wchan" 2>/dev/null)"
    done
}
step() { echo "-- $*"; }
# Pictures of the screen and their differences, read from the virtual display's frame buffer
# (tests/e2e/screen.cpp, named by the test's environment).
screen_tool() { "$LUMRA_E2E_SCREEN" "$LUMRA_E2E_FRAMEBUFFER" "$@"; }
e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The program's geometry report and its reader, unless the script named them before sourcing
# (start_program asks the program for the report where the script gave none).
report=${report:-${LUMRA_GEOMETRY_REPORT:-}}
check=${check:-"${python:-/usr/bin/python3} $e2e_dir/geometry_check.py"}
# How long a wait lasts before the run fails. Every wait ends as soon as what it waits for holds;
# under the sanitizers on a loaded two-core machine the program takes several times as long as
# on a quiet one.
patience=30
# Runs a check every tenth of a second until it holds; fails the run saying $1 when it has not
# held within $patience seconds. Usage: wait_for "<what went wrong>" command [arguments]
wait_for() {
    local what=$1
    shift
    holds_within "$patience" "$@" || fail "$what"
}
# Whether a check holds within $1 seconds, tried every tenth of a second: for a run that tries
# again (a path typed anew) rather than failing. Usage: holds_within <seconds> command [arguments]
holds_within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
}

# The visible windows that match xdotool's search options, one id a line (none: no output).
# This xdotool ends with BadWindow when a window closes while it looks at it: it looks again.
visible_windows() {
    local ids
    for _ in $(seq 20); do
        ids=$(xdotool search --onlyvisible "$@" 2>"$work/search_errors") || true
        grep -q "BadWindow" "$work/search_errors" || { [ -n "$ids" ] && echo "$ids"; return 0; }
        sleep 0.05
    done
    fail "xdotool search $* kept failing: $(cat "$work/search_errors")"
}
window_shown() { [ -n "$(visible_windows --name "$1")" ]; }
# Waits for a visible window whose name matches; prints its id.
wait_window() {
    wait_for "no window '$1' appeared" window_shown "$1"
    visible_windows --name "$1" | head -n1
}
has_keyboard() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
# Waits for a dialog to be drawn and to have the keyboard (keys sent before go elsewhere).
wait_dialog() {
    local id
    wait_for "no window '$1' appeared" window_shown "$1"
    id=$(visible_windows --name "$1" | head -n1)
    wait_for "the window '$1' did not get the keyboard" has_keyboard "$id"
    shoot "$work/dialog.png" >&2
    echo "$id"
}
# Whether the focused field holds the path $1, read back through the selection (sets held).
field_holds() {
    xdotool key ctrl+a
    held=$("$source_dir/tests/e2e/primary_selection.py" 2>/dev/null || true)
    [ "$held" = "$1" ]
}
keyboard_left() { ! has_keyboard "$1"; }
# Types a path into the focused field of a file dialog and presses Enter once the field holds the
# whole path, read back through the selection: on a busy machine keys typed while the dialog's
# completer pops up can go astray. Types it again when they did, and when the dialog still has the
# keyboard a while after Enter (Enter can be spent on the completer's list, or on a folder the
# dialog's list had selected while the path was typed); a message over the dialog takes the
# keyboard, which ends the wait as the dialog's closing does. The few seconds given to each are
# when to try again, not when to fail.
type_path() {
    local attempt held dialog
    dialog=$(xdotool getwindowfocus)
    for attempt in 1 2 3 4 5; do
        # Typed again only into the dialog: once it has closed the keys would reach the page.
        has_keyboard "$dialog" || return 0
        xdotool key ctrl+a
        xdotool type --delay 10 "$1"
        if ! holds_within 4 field_holds "$1"; then
            echo "the file dialog's field held '$held', typing the path again (attempt $attempt)" >&2
            continue
        fi
        xdotool key End Return
        holds_within 5 keyboard_left "$dialog" && return 0
        echo "the file dialog kept the keyboard after Enter, typing the path again (attempt $attempt)" >&2
    done
    fail "the file dialog did not take the path '$1'"
}
# Waits for a pop-up menu of the program: a window of its class without a name of its own. Once
# drawn it has taken the keyboard too.
wait_menu() {
    wait_for "no menu opened" popup_shown
    shoot "$work/menu.png"
}
# Whether a menu shows: a window of the program without a name (a dialog a menu command opened
# has one).
menu_shown() {
    local id
    for id in $(visible_windows --class "^lumra$" | grep -vx "$window"); do
        [ -z "$(xdotool getwindowname "$id" 2>/dev/null)" ] && return 0
    done
    return 1
}
menu_gone() { ! menu_shown; }
wait_menu_gone() { wait_for "the menu stayed open" menu_gone; }
window_gone() { [ -z "$(visible_windows --name "$1")" ]; }
wait_window_gone() { wait_for "the window '$1' did not close" window_gone "$1"; }
# The program's pop-up (a menu, a list, a panel of its own) besides the main window, when one shows.
popup_shown() { visible_windows --class "^lumra$" | grep -vx "$window" >/dev/null; }
popup_gone() { ! popup_shown; }
wait_popup() { wait_for "$1 did not open" popup_shown; }
wait_popup_gone() { wait_for "$1 stayed open" popup_gone; }
# A message box of the program carries the program's title, as the main window does: a second
# window of the name. It is waited for until it has the keyboard, as keys sent before go elsewhere.
message_window() { visible_windows --name "^$1\$" | grep -vx "$window" | head -n1; }
message_shown() { [ -n "$(message_window "$1")" ]; }
message_has_keyboard() {
    local id
    id=$(message_window "$1")
    [ -n "$id" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ]
}
wait_message() { wait_for "no message '$1' took the keyboard" message_has_keyboard "$1"; }
message_gone() { ! message_shown "$1"; }
wait_message_gone() { wait_for "the message '$1' stayed open" message_gone "$1"; }
# Answers the message titled $1 with the key $2 (Return: its default button) once it has the
# keyboard, and waits for it to close.
answer_message_with() {
    wait_message "$1"
    xdotool key "$2"
    wait_message_gone "$1"
}
# Moves the pointer to x y. Only when it is elsewhere: over a window "mousemove --sync" waits for
# a move, some fifteen seconds when the pointer is there already.
move_pointer() {
    [ "$(xdotool getmouselocation | cut -d' ' -f1-2)" = "x:$1 y:$2" ] || xdotool mousemove --sync "$1" "$2"
}
# Double clicks are two clicks 90 ms apart, however slow the program: the X server stamps the
# events as xdotool sends them.
double_click() { move_pointer "$1" "$2"; xdotool click --repeat 2 --delay 90 1; }
# Types into a grid's cell: a click chooses it, a double click opens its editor, the typing
# replaces its text and Return closes it. The keys follow the clicks in the program's queue, so
# they reach the editor however late it opens.
type_into_cell() {
    click "$1" "$2"
    # Keeps the choosing click apart from the double click (input timing only).
    sleep 0.3
    xdotool click --repeat 2 --delay 90 1
    xdotool key ctrl+a
    xdotool type --delay 30 "$3"
    xdotool key Return
}
# A place read from the report or a picture comes as two arguments: without them the run fails
# here rather than clicking wherever the pointer is.
click() {
    [ $# -eq 2 ] && [ -n "$1" ] && [ -n "$2" ] || fail "a click was given no place (${*:-nothing})"
    move_pointer "$1" "$2"
    xdotool click 1
}
# The pointer off every button, so no hover highlight shows in a picture.
park_pointer() { move_pointer $((WIDTH / 2)) 10; }
# How many pixels differ between pictures $1 and $2 ("-": the screen now), within the region $3
# (WxH+X+Y) when one is given.
pixels_changed() {
    local count
    count=$(screen_tool count "$@" 2>&1) || fail "cannot compare $1 with $2: $count"
    echo "$count"
}
# Photographs the screen once it stops changing (a blinking text cursor changes a few pixels).
# The pause between two looks is what "stopped changing" means, not a wait for the program.
shoot() { screen_tool settle "$1" "$patience" || fail "the screen did not settle for $1"; }
# Waits for the screen to stop changing, keeping no picture.
settle_screen() { shoot "$work/settled.png"; }
# The screen as it is now, unsettled: the picture before an action whose effect is waited for.
snap() { screen_tool grab "$1" || fail "cannot photograph the screen into $1"; }
# Whether the screen now differs from picture $1 in at least $2 pixels, within the region $3
# (WxH+X+Y) when one is given.
screen_differs() { [ "$(pixels_changed "$1" - ${3:+"$3"})" -ge "$2" ]; }
# Waits until the screen differs from picture $1 in at least $2 pixels (within region $4 when
# given); fails saying $3. Usage: wait_screen_changed <picture> <pixels> "<what went wrong>" [region]
wait_screen_changed() { wait_for "$3" screen_differs "$1" "$2" "${4:-}"; }
# Photographs the screen into $2 until it differs from $1 in at least $3 pixels (a busy machine
# may take a while to draw what a click opened); fails saying $4.
shoot_changed() {
    local deadline=$((SECONDS + patience))
    while :; do
        shoot "$2"
        [ "$(pixels_changed "$1" "$2")" -ge "$3" ] && return 0
        [ $SECONDS -lt $deadline ] || fail "$4"
        sleep 0.2
    done
}
# As shoot_changed, counting only the pixels of region $4 (WxH+X+Y).
# Usage: shoot_region_changed <picture before> <picture> <pixels> "<what went wrong>" <region>
shoot_region_changed() {
    local deadline=$((SECONDS + patience))
    while :; do
        shoot "$2"
        [ "$(pixels_changed "$1" "$2" "$5")" -ge "$3" ] && return 0
        [ $SECONDS -lt $deadline ] || fail "$4"
        sleep 0.2
    done
}
# The colour of a pixel of the screen, as RRGGBB.
screen_pixel() { screen_tool pixel "$1" "$2"; }
pixel_is() { [ "$(screen_pixel "$1" "$2")" = "$3" ]; }
pixel_is_not() { ! pixel_is "$@"; }
# Waits until the pixel x y has (or, after "not", no longer has) the colour; fails saying the last
# argument. Usage: wait_pixel [not] <x> <y> <RRGGBB> "<what went wrong>"
wait_pixel() {
    if [ "$1" = not ]; then
        wait_for "$5" pixel_is_not "$2" "$3" "$4"
    else
        wait_for "$4" pixel_is "$1" "$2" "$3"
    fi
}
# Photographs the screen into $2 until it differs from $1 in fewer than $3 pixels (a page shown
# again looks as before once it is drawn); fails saying $4.
# Usage: shoot_matching <picture before> <picture> <pixels> "<what went wrong>"
shoot_matching() {
    local deadline=$((SECONDS + patience))
    while :; do
        shoot "$2"
        [ "$(pixels_changed "$1" "$2")" -lt "$3" ] && return 0
        [ $SECONDS -lt $deadline ] || fail "$4 ($(pixels_changed "$1" "$2") pixels differ)"
        sleep 0.2
    done
}
crop() { convert "$1" -crop "$2" +repage "$3"; }
# The box around the pixels that differ, as WxH+X+Y.
difference_box() {
    convert "$1" "$2" -compose difference -composite -colorspace gray -threshold 0 -format "%@" info: 2>/dev/null
}
# Waits for a save to write the project file; fails without it.
wait_project_written() { wait_for "no project file $1 was written" test -s "$1"; }
# A file's modification time to the nanosecond ("none" while there is no file): the stamp a
# rewrite is told by.
file_stamp() { stat -c %y "$1" 2>/dev/null || echo none; }
file_rewritten() { [ "$(file_stamp "$1")" != "$2" ]; }
# Waits for file $1 to be written again after it had the stamp $2.
wait_file_rewritten() { wait_for "$1 was not written again" file_rewritten "$1" "$2"; }
# START's Save Project on a project that has its file: writes it without asking.
save_project_again() {
    local stamp
    stamp=$(file_stamp "$1")
    run_menu_command 3
    wait_file_rewritten "$1" "$stamp"
}
# Opens a START menu command of the project step by its place among the commands: New Project,
# Open Project, (separator), Save Project, Save As, ...
run_menu_command() {
    click 100 $((HEIGHT - 30))
    wait_menu
    park_pointer
    for _ in $(seq "$1"); do xdotool key Down; done
    xdotool key Return
}
# Photographs the page while the named dialog waits off the screen: the dialog hides nothing,
# and with the main window inactive the text cursor stops blinking (shown or not).
shoot_behind_dialog() {
    local dialog
    dialog=$(wait_dialog "$1")
    xdotool windowmove --sync "$dialog" "$WIDTH" 0
    shoot "$2"
}

# Starts the program with its geometry report (an earlier run's report removed) and waits for the
# start page filling the screen. The window's title matches $1, "^Lumra Sys" unless named (a
# language whose title begins otherwise).
start_program() {
    export LUMRA_GEOMETRY_REPORT=${LUMRA_GEOMETRY_REPORT:-${report:-$work/geometry.txt}}
    report=$LUMRA_GEOMETRY_REPORT
    rm -f "$report"
    "$LUMRA_HOME/lumra" &
    pid=$!
    window=$(wait_window "${1:-^Lumra Sys}")
    eval "$(xdotool getwindowgeometry --shell "$window")"
    if [ "$WIDTH" != 1280 ] || [ "$HEIGHT" != 800 ] || [ "$X" != 0 ] || [ "$Y" != 0 ]; then
        fail "the window is $WIDTH x $HEIGHT at $X,$Y, not the whole screen"
    fi
    wait_page start
}
# START's Close ends the program; when something would be lost it first asks "Save and exit?"
# (titled $1, "Warning" in English), answered No: no other save.
close_program() {
    local question=${1:-Warning}
    run_menu_command 9
    local deadline=$((SECONDS + patience))
    while [ $SECONDS -lt $deadline ]; do
        kill -0 $pid 2>/dev/null || { wait $pid || fail "the program ended with status $?"; pid=; return 0; }
        if xdotool search --onlyvisible --name "^$question\$" >/dev/null 2>&1; then
            xdotool key n
        fi
        sleep 0.1
    done
    fail "the program did not end after START's Close"
}
quit_program() { close_program Warning; }
# Start page: New stands 30 pixels from the right edge with its top at half the height; it is
# about 160 x 50.
click_new() { click $((WIDTH - 110)) $((HEIGHT / 2 + 25)); }
# Opens the project file $1 with the start page's Open and waits for the project page; $2 is the
# open dialog's title in the program's language ("Open Project" unless given).
open_from_start_page() {
    local title=${2:-Open Project}
    click_widget OpenButton
    wait_dialog "^$title\$" >/dev/null
    type_path "$1"
    wait_window_gone "^$title\$"
    wait_page "Project Information Setting"
}
# Waits for the program's geometry report (at $report, read with $check) to name a page as shown:
# a click meant for a page waits for it. The report is written once the program has laid out and
# painted what changed; the screen then has the page once it has stopped changing.
page_shown() { [ -f "$report" ] && $check "$report" pages | grep -x "$1" >/dev/null; }
wait_page() {
    wait_for "the page '$1' was not shown" page_shown "$1"
    settle_screen
}
page_gone() { ! page_shown "$1"; }
# Whether the report holds a caption starting with the text (a panel's title, a message's start).
has_caption() {
    awk -F'\t' -v title="$1" '$1 == "label" && index($3, title) == 1 { found = 1 } END { exit !found }' "$report"
}
wait_page_gone() { wait_for "the page '$1' stayed" page_gone "$1"; }
# Waits for the page $1 after a click that leaves a step; a message titled $2 showing instead
# fails the run saying $3 (the message photographed as unexpected_message).
page_or_message() { page_shown "$1" || message_shown "$2"; }
wait_page_not_message() {
    wait_for "the page '$1' was not shown" page_or_message "$1" "$2"
    if message_shown "$2"; then
        shoot "$out_dir/unexpected_message.png"
        fail "$3"
    fi
    settle_screen
}

# Places from the report, in logical pixels: times the scale (QT_SCALE_FACTOR, $scale) on the screen.
physical() { awk -v v="$1" -v s="${scale:-1}" 'BEGIN { printf "%d", v * s }'; }
# Whether the report names a widget (by its name or caption).
widget_reported() { [ -f "$report" ] && $check "$report" centre "$1" >/dev/null; }
# Whether the report describes the thing named $1 (a window of the program over the main one
# among them, by its name).
name_reported() { [ -f "$report" ] && $check "$report" reported "$1" >/dev/null; }
# Waits for the report to name the widget: a place is only read once it is there.
wait_widget() { wait_for "no widget '$1' in the geometry report" widget_reported "$1"; }
widget_unreported() { ! widget_reported "$1"; }
wait_widget_gone() { wait_for "the widget '$1' stayed in the geometry report" widget_unreported "$1"; }
# The centre "x y" on the screen of the widget named or captioned $1, once the report names it.
centre_of() {
    local x y
    wait_widget "$1"
    read -r x y < <($check "$report" centre "$1")
    echo "$(physical "$x") $(physical "$y")"
}
click_widget() {
    local x y
    wait_widget "$1"
    read -r x y < <(centre_of "$1")
    click "$x" "$y"
}
# Starts the program of the run's own folder ($home; its language chosen before) in the virtual
# display as it is, and waits for its start page: pid, window, WIDTH and HEIGHT for what follows.
start_at_start_page() {
    "$home/lumra" &
    pid=$!
    wait_page start
    window=$(visible_windows --pid "$pid" | head -n1)
    [ -n "$window" ] || fail "the program shows no window"
    WIDTH=$(xdotool getdisplaygeometry | cut -d' ' -f1)
    HEIGHT=$(xdotool getdisplaygeometry | cut -d' ' -f2)
}
# From the project page of an opened project through the controller and wiring steps to the
# result page: the wiring step writes the wiring pictures, the piping check on the way the piping
# ones.
walk_to_result() {
    click_widget 1019
    wait_page "Controller Selection"
    click_widget 1024
    wait_page "Electrical Drawing"
    click_widget 1024
    wait_page RESULT
}
# The shown step's help page from the window's HELP button, photographed into $1 and closed.
shoot_help_page() {
    click_widget 1054
    wait_dialog "^HELP$" >/dev/null
    shoot "$1"
    xdotool key Escape
    wait_window_gone "^HELP$"
}
# x y width height (logical pixels) of the first widget named or captioned $1, once the report
# names it; a report's table cell showing the same text is no widget.
widget_box_of() {
    awk -F'\t' -v key="$1" '$1 != "window" && $1 != "textcell" && ($2 == key || $3 == key) {
        print $4, $5, $6, $7; found = 1; exit } END { exit !found }' "$report" 2>/dev/null
}
# Whether the widget named $1 shows the text $2 (a field's text, a drop-down list's current entry).
widget_has_text() {
    awk -F'\t' -v name="$1" -v text="$2" '$2 == name && $3 == text { found = 1 } END { exit !found }' "$report" 2>/dev/null
}
wait_widget_text() { wait_for "the widget '$1' did not show '$2'" widget_has_text "$1" "$2"; }
box_reported() { widget_box_of "$1" >/dev/null; }
widget_box() {
    wait_for "no widget '$1' in the geometry report" box_reported "$1"
    widget_box_of "$1"
}
# "x width" (logical pixels) of the column of grid or list $1 titled $2, from its title in the
# report: the pages fit their columns to what they show, so a column's place is read, not known.
column_box() {
    awk -F'\t' -v grid="$1" -v title="$2" '($1 == "header" || $1 == "section") && $2 == grid && $3 == title {
        print $4, $6; found = 1; exit } END { exit !found }' "$report" || fail "no column '$2' in '$1'"
}
# The middle y (logical pixels) of the grid's line $2 (from 1) below its titles.
line_middle() {
    awk -F'\t' -v grid="$1" '$1 == "cell" && $2 == grid { print $5 + int($7 / 2) }' "$report" | sort -n | uniq \
        | sed -n "${2}p" | grep . || fail "no line $2 in '$1'"
}
# The centre "x y" on the screen of the cell of grid $1 on its line $3 (from 1) under the title $2.
grid_cell() {
    local x w
    read -r x w < <(column_box "$1" "$2")
    echo "$(physical $((x + w / 2)))" "$(physical "$(line_middle "$1" "$3")")"
}

# The program's text for the key in the language named by $language ("English" holds the corrected
# English), from the catalogue of the program folder ($home).
translated() {
    sqlite3 "$home/Product.db" "select \"$language\" from \"_TRANSLATE\" where \"Key\" = '$1'"
}

# Names the language in the settings file of the program folder ($home); without it the program
# starts in English.
choose_language() {
    [ "$1" = English ] && return 0
    local hex padding
    hex=$(printf '%s' "$1" | od -An -tx1 | tr -d ' \n')
    padding=$(printf '%0*d' $(( (${#1} + 1) * 4 - ${#hex} )) 0)
    printf '{"value": "", "children": [["Language", {"value": "%s%s", "children": []}]]}' "$hex" "$padding" \
        > "$work/settings-$1.json"
    "$python" "$source_dir/tests/model/keyed_tree_codec.py" encode "$work/settings-$1.json" "$home/default.ini"
}

# A second window titled $1 beside the window $2 of the same title (the economics window's report
# viewer): its id, whether it has the keyboard, whether it is gone.
twin_window() { visible_windows --name "^$1\$" | grep -vx "$2" | head -n1; }
twin_has_keyboard() {
    local id
    id=$(twin_window "$1" "$2")
    [ -n "$id" ] && has_keyboard "$id"
}
twin_gone() { [ -z "$(twin_window "$1" "$2")" ]; }
