#!/usr/bin/env bash
# Every step of the real program on one screen, in each language named, and the windows opened on
# the way. The start page is looked at first; a project in the detailed load calculation (room 1001
# holding a roof) is opened and the room's roof shown on the load step. In a second run a project
# with one system that passes the real piping calculation (written by the program's own save) is
# opened and taken with NEXT from the project page to the result, where ECONOMICS opens the
# economics window with its calendar. On the piping step the outdoor unit's panel is opened by a
# click on the unit and the project's kW and metres changed to Btu/h and feet by START's "Unit
# selection" while it is open, the unit's capacity table opened from its menu, and the system calculated with its result
# window shown; on the controller step the controllers' grid must show its columns side by side.
# On each page and window the program's geometry report shows every caption, field, picture, list
# title, grid title and grid text with the room it needs (grid titles broken between words only),
# none cut by what holds it, no list or grid pushing columns out of sight that narrower columns
# would show, NEXT clear of the page, and every window of the program wholly on the screen; a
# window or part that is to be judged must be in the report. The report is in the window's logical
# pixels, as are its needs, whatever the scale; only the clicks are turned into the screen's
# pixels. Each page and window is photographed with its report beside it; the run fails at its
# end, naming every one that does not fit.
# Usage: every_step_layout.sh <program folder> <output folder for the screenshots> <source folder>
#        <fixture writer> <room fixture writer> <screen, e.g. 1024x768> <scale, e.g. 1 or 1.5>
#        <language>...
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
fixture_writer=$4
room_fixture_writer=$5
screen=$6
scale=$7
shift 7
begin_run "$out_dir" Xvfb xauth mcookie xdotool python3 sqlite3
copy_program "$bin_dir"
LUMRA_HOME=$work/home "$fixture_writer" "$work/projects/steps.csp"
"$room_fixture_writer" "$work/projects/room.csp"

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
# drive.sh <language>
set -euo pipefail
language=$1
home=$work/home-$language
report=$home/geometry.txt
rm -rf "$home"
mkdir -p "$home"
cp -r "$work/home"/. "$home"/
rm -f "$report" "$home/default.ini"
export LUMRA_HOME=$home LUMRA_GEOMETRY_REPORT=$report
check="$python $source_dir/tests/e2e/geometry_check.py"
cd "$work"
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null || true' EXIT
source "$source_dir/tests/e2e/x_session.sh"
source "$source_dir/tests/e2e/piping_page.sh"
# The program's title is translated: its windows are known by the process.
expect_no_message() {
    [ "$(visible_windows --pid "$pid" | grep -cvx "$window" || true)" = 0 ] \
        || { shoot "$out_dir/unexpected_message_$language.png"; fail "$1"; }
}
misfits=()
# Runs a check of the geometry report kept for the page or window $1; one that fails names it at
# the end. Usage: judge <name> <check> [arguments]
judge() {
    local name=$1 kept=$out_dir/${language}_$1 said
    shift
    if ! said=$($check "$kept.txt" "$@"); then
        echo "$name: $said"
        [[ " ${misfits[*]} " == *" $name "* ]] || misfits+=("$name")
    fi
    echo "$said" >> "$kept.fits.txt"
}
# Photographs the page or window $1 with its report and checks that it fits and that every window
# lies on the screen, the windows named after it among them; one that does not is named at the
# end, after everything has been photographed. Usage: look_at <name> [window...]
look_at() {
    local name=$1 kept=$out_dir/${language}_$1
    shift
    park_pointer
    shoot "$kept.png"
    cp "$report" "$kept.txt"
    : > "$kept.fits.txt"
    judge "$name" fits
    judge "$name" on-screen "$@"
}
# Waits for the window named $1 in the report; one the report does not describe is left for
# look_at's check to name.
wait_window_reported() {
    holds_within "$patience" name_reported "$1" || echo "the geometry report holds no window '$1'" >&2
}
# A START menu command by its place among the commands (New Project, Open Project, Save Project,
# Save As, Save Auto, Unit selection, ...); START is found by name, wherever the scale puts it.
start_menu_command() {
    click_widget 1053
    wait_menu
    park_pointer
    for _ in $(seq "$1"); do xdotool key Down; done
    xdotool key Return
}
# A point of the window given in its logical pixels, clicked on the screen.
click_logical() { click "$(physical "$1")" "$(physical "$2")"; }

step "the start page in $language, a project in the detailed calculation opened"
choose_language "$language"
open_title=$(translated 'Open Project')
[ -n "$open_title" ] || fail "no translation of 'Open Project' into $language"
QT_SCALE_FACTOR=$scale start_at_start_page
look_at start
open_from_start_page "$work/projects/room.csp" "$open_title"

step "the load step: the room's roof in the detailed calculation"
click_widget 1024
wait_page "Room Load Calculation"
# The building tree takes the keyboard from a click on its empty part above NEW; its rows are the
# project, the floor and the room. The room's menu, opened from the keyboard and closed again,
# shows the room in the pane.
read -r x y w h < <(widget_box "$(translated NEW)")
click_logical $((x + 10)) $((y - 30))
xdotool key Home Down Down Menu
wait_menu
xdotool key Escape
wait_menu_gone
wait_widget KindChooser
# The room's list takes the keyboard from a click on its empty part, well below its titles (whose
# place the report gives); its rows are the room and its roof.
read -r x y w h < <(awk -F'\t' '$1 == "columns" && $2 == "LoadTree" { print $4, $5, $6, $7; exit }' "$report") \
    || fail "the report shows no list of the room's items"
click_logical $((x + 10)) $((y + h + 80))
xdotool key Home Down
wait_widget_text KindChooser "$(translated Roof)"
wait_widget m_szArea
look_at room_roof
judge room_roof reported KindChooser LoadTree m_szArea
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=

step "the project with one system opened"
rm -f "$report"
QT_SCALE_FACTOR=$scale start_at_start_page
open_from_start_page "$work/projects/steps.csp" "$open_title"
look_at project

next_to() {
    step "NEXT to '$1'"
    click_widget 1024
    wait_page "$1"
    expect_no_message "NEXT to '$1' showed a message"
    look_at "$(echo "$1" | tr ' ' _)"
}
for page in "Room Load Calculation" "IU Selection" "IU Grouping" "OutDoor Unit" "Refrigerant Piping Drawing"; do
    next_to "$page"
done

step "the outdoor unit's panel, the units changed to Btu/h and feet while it is open"
find_piping_page_corner
panel_title=$(translated "OU Edit")
click_logical $(in_editor 78 80)
park_pointer
wait_for "no panel '$panel_title' after a click on the outdoor unit" has_caption "$panel_title"
wait_widget "OU models"
units_title=$(translated "Unit Set")
start_menu_command 6
wait_dialog "^$units_title\$" >/dev/null
# The load units: kW, W, Btu/h, kcal/h; the lengths: m, ft.
xdotool key Home Down Down Tab End Return
wait_window_gone "^$units_title\$"
# A panel the change closed is named at the end with the rest.
holds_within "$patience" widget_reported "OU models" || echo "the outdoor unit's panel closed with the change of units" >&2
look_at outdoor_panel
judge outdoor_panel reported "OU models"
judge outdoor_panel columns-in-sight "OU models"

step "the outdoor unit's capacity table from its menu"
read -r x y < <(in_editor 78 80)
move_pointer "$(physical "$x")" "$(physical "$y")"
xdotool click 3
wait_menu
# Edit, Delete, Capacity Table
xdotool key Down Down Down Return
capacity_title=$(translated "Capacity Table")
wait_dialog "^$capacity_title\$" >/dev/null
wait_widget print
wait_window_reported "Capacity Table"
look_at capacity_table "Capacity Table"
judge capacity_table reported table
xdotool key Escape
wait_window_gone "^$capacity_title\$"

step "the system calculated, its result window"
images=$home/result/image
svg_stamp=$(file_stamp "$images/System0.svg")
bmp_stamp=$(file_stamp "$images/System0.bmp")
click_widget 1114
wait_file_rewritten "$images/System0.svg" "$svg_stamp"
wait_file_rewritten "$images/System0.bmp" "$bmp_stamp"
result_title=$(translated "CALCULATION RESULT")
click_widget 1115
result_window=$(wait_window "^$result_title\$")
wait_window_reported PipingResultWindow
look_at piping_result PipingResultWindow
# Escape closes it once it has the keyboard, wherever it stands.
xdotool windowfocus --sync "$result_window"
xdotool key Escape
wait_window_gone "^$result_title\$"

next_to "Controller Selection"
judge Controller_Selection columns-in-sight controllers
for page in "Electrical Drawing" RESULT; do
    next_to "$page"
done

step "ECONOMICS opens the economics window"
click_widget 1016
economics_shown() { [ "$(visible_windows --pid "$pid" | grep -cvx "$window" || true)" != 0 ]; }
wait_for "ECONOMICS opened no window" economics_shown
# Its hour grid is in the report once the window is laid out.
wait_widget 1202
wait_window_reported EconomicsDlg
look_at economics EconomicsDlg
# The calendar (1005) describes its days.
judge economics reported 1005
xdotool key Escape
economics_gone() { ! economics_shown; }
wait_for "the economics window stayed open" economics_gone
kill $pid 2>/dev/null || true
pid=
[ ${#misfits[@]} = 0 ] || fail "in $language these pages and windows do not fit: ${misfits[*]} (see $out_dir)"
DRIVE
chmod +x "$work/drive.sh"
export work out_dir source_dir python scale

failed=()
for language in "$@"; do
    run_in_virtual_display "-screen 0 ${screen}x24" "$work/drive.sh" "$language" || failed+=("$language")
done
echo "screenshots and geometry reports in $out_dir"
[ ${#failed[@]} = 0 ] || { echo "FAILED in ${failed[*]}"; exit 1; }
