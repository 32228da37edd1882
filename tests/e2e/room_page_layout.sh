#!/usr/bin/env bash
# The room page of the load step on a 1024 x 768 screen, in each language named, with the loads in
# W and lengths in metres and with Btu/h and feet. A project in the detailed load calculation (room
# 1001 holding a roof; written by the program's own save) is opened and its room shown. Every kind
# of the kind chooser is picked in turn: the program's geometry report then shows every label and
# title of the property page, the list's rows and columns, the chooser and the buttons with the
# room they need, inside the window. The roof is deleted, an item added: the controls stay where
# they were. A click on the room row after an item's shows the room page with Room chosen. Each
# kind's page is photographed with its report beside it; the run fails at its end, naming every
# page that does not fit.
# Usage: room_page_layout.sh <program folder> <output folder for the screenshots> <source folder>
#        <fixture writer> <language>...
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
fixture_writer=$4
shift 4
begin_run "$out_dir" Xvfb xauth mcookie xdotool python3 sqlite3
copy_program "$bin_dir"
"$fixture_writer" "$work/projects/room_metric.csp"
"$fixture_writer" "$work/projects/room_british.csp" british

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
# drive.sh <language> <metric or british>
set -euo pipefail
language=$1
units=$2
home=$work/home-$language-$units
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
misfits=()
# Photographs the page with its report and checks that it fits and that the list shows its
# columns side by side; a page that does not is named at the end.
look_at() {
    local name=${language}_${units}_$1
    park_pointer
    shoot "$out_dir/$name.png"
    cp "$report" "$out_dir/$name.txt"
    if ! { $check "$report" fits && $check "$report" columns-in-sight LoadTree; } > "$out_dir/$name.fits.txt"; then
        cat "$out_dir/$name.fits.txt"
        misfits+=("$1")
    fi
}
# The editor's controls as the report places them: the kind chooser, the four buttons (by their
# captions), the property page and the list's columns.
places() {
    awk -F'\t' -v add="$add" -v modify="$modify" -v remove="$delete" -v diagram="$diagram" '
        ($1 == "combo" && $2 == "KindChooser") || ($1 == "button" && ($3 == add || $3 == modify ||
        $3 == remove || $3 == diagram)) || $1 == "columns" { print $1, $2, $3, $4, $5, $6, $7 }' "$report"
}
# Picks the n-th entry (from 0) of the kind chooser from its opened list and waits for its page.
pick_kind() {
    click_widget KindChooser
    wait_popup "the kind chooser's list"
    xdotool key Home
    for _ in $(seq "$1"); do xdotool key Down; done
    xdotool key Return
    wait_popup_gone "the kind chooser's list"
    wait_widget_text KindChooser "${kinds[$1]}"
}
# Whether the tree list shows a row with the text (the report places the list's rows).
row_shown() {
    awk -F'\t' -v text="$1" '$1 == "row" && $2 == "LoadTree" && $3 == text { found = 1 } END { exit !found }' \
        "$report" 2>/dev/null
}
row_gone() { ! row_shown "$1"; }
# Clicks the tree list's row showing the text.
click_row() {
    local x y
    wait_for "no row '$1' in the tree list" row_shown "$1"
    read -r x y < <(awk -F'\t' -v text="$1" '$1 == "row" && $2 == "LoadTree" && $3 == text {
        print $4 + int($6 / 2), $5 + int($7 / 2); exit }' "$report")
    click "$(physical "$x")" "$(physical "$y")"
}
# Clicks the editor's button captioned $1: the rightmost so captioned, the building page's own
# buttons standing left of the editor.
click_button() {
    local x y
    wait_widget "$1"
    read -r x y < <(awk -F'\t' -v text="$1" '$1 == "button" && $3 == text && $4 >= right {
        right = $4; centre = ($4 + int($6 / 2)) " " ($5 + int($7 / 2)) } END { print centre }' "$report")
    click "$(physical "$x")" "$(physical "$y")"
}

step "the program in $language, $units, the project opened"
choose_language "$language"
open_title=$(translated 'Open Project')
[ -n "$open_title" ] || fail "no translation of 'Open Project' into $language"
kinds=()
for key in Room Wall Window Roof Ground "Inner Wall" LoadBody Equipment Light Food "Water vaporized" \
           "Air Inflitrated" "Fresh air load"; do
    kinds+=("$(translated "$key")")
done
add=$(translated ADD)
modify=$(translated MODIFY)
delete=$(translated DELETE)
diagram=$(translated DIAGRAM)
start_at_start_page
open_from_start_page "$work/projects/room_$units.csp" "$open_title"
click_widget 1024
wait_page "Room Load Calculation"

step "room 1001 shown in the editor"
# The building tree's first row (the project's) stands where the window puts it; the room is the
# second row below it, made current through its menu.
click 300 147
xdotool key Home Down Down Menu
wait_menu
xdotool key Escape
wait_menu_gone
click_row 1001
wait_widget_text KindChooser "${kinds[0]}"
look_at room

step "every kind's page"
for entry in $(seq 0 12); do
    pick_kind "$entry"
    look_at "kind_$entry"
done

step "the roof deleted and an item added: the controls stay"
roof=$(translated Roof)
click_row "$roof"
wait_widget_text KindChooser "$roof"
click_button "$delete"
# The report is written again as windows show and hide, not as the list changes: picking a kind
# in the chooser's list has it written with the list as it now is.
pick_kind 9
wait_for "DELETE left the roof in the list" row_gone "$roof"
empty=$(places)
click_button "$add"
pick_kind 9
wait_for "ADD showed no item in the list" row_shown "${kinds[9]}"
added=$(places)
[ "$empty" = "$added" ] || fail "adding the first item moved the controls: $(diff <(echo "$empty") <(echo "$added") || true)"
look_at first_item

step "the room row after the item's row chooses Room"
click_row "${kinds[9]}"
wait_widget_text KindChooser "${kinds[9]}"
click_row 1001
wait_widget_text KindChooser "${kinds[0]}"
look_at room_again
kill $pid 2>/dev/null || true
pid=
[ ${#misfits[@]} = 0 ] || fail "in $language with $units units these pages do not fit: ${misfits[*]} (see $out_dir)"
DRIVE
chmod +x "$work/drive.sh"
export work out_dir source_dir python

failed=()
for language in "$@"; do
    for units in metric british; do
        run_in_virtual_display "-screen 0 1024x768x24" "$work/drive.sh" "$language" "$units" \
            || failed+=("$language $units")
    done
done
echo "screenshots and geometry reports in $out_dir"
[ ${#failed[@]} = 0 ] || { echo "FAILED in ${failed[*]}"; exit 1; }
