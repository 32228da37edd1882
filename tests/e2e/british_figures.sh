#!/usr/bin/env bash
# Drives the real program in a virtual display through a project in Btu/h and feet, in English,
# Russian and German: the indoor-unit selection page (step 4), the outdoor-unit page (step 6), the
# piping page (step 7) with each property panel in turn (outdoor unit, joint, distributor, indoor
# unit, pipe, MS box) and the outdoor unit's module connections, the refusal of a unit too large for
# its four-way distributor, the message of a system whose pipe is longer than its outdoor unit
# allows, and the economics window. Each is photographed, and the
# program's geometry report of it must show no metric unit of load, length or charge
# (geometry_check.py's metric-free mode); the length message must give its figures in feet. The
# economics report that Calculate writes gives the loads in Btu and no metric unit either (the
# electricity stays in kWh, the unit it is priced in).
# Usage: british_figures.sh <program folder> <output folder for the screenshots> <source folder>
#        <fixture writer> [English | Russian | German]...
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
fixture_writer=$4
asked_parts 4 "$@"
begin_run "$out_dir" Xvfb xauth mcookie xdotool convert python3 sqlite3
mkdir "$work/projects"
"$fixture_writer" "$work/projects/british.csp" british

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
# drive.sh <language>
set -euo pipefail
language=$1
home=$work/home-$language
report=$home/geometry.txt
rm -rf "$home"
mkdir -p "$home"
cp -r "$bin_dir"/. "$home"/
export LUMRA_HOME=$home LUMRA_GEOMETRY_REPORT=$report
check="$python $source_dir/tests/e2e/geometry_check.py"
cd "$work"
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null || true' EXIT

source "$source_dir/tests/e2e/x_session.sh"
source "$source_dir/tests/e2e/piping_page.sh"

# The text English users read ("English" holds the corrected English), or the language's.
translated() {
    local column=$language
    [ "$language" = English ] && column=English
    sqlite3 "$bin_dir/Product.db" "select \"$column\" from \"_TRANSLATE\" where \"Key\" = '$1'"
}
# Photographs the screen as $1 and checks the geometry report: no metric unit in any text.
check_metric_free() {
    shoot "$out_dir/${1}_$language.png"
    cp "$report" "$out_dir/${1}_$language.txt"
    $check "$report" metric-free > "$work/metric.txt" \
        || fail "$1 in $language shows metric units (see $out_dir/${1}_$language.png): $(cat "$work/metric.txt")"
}
# Clicks a symbol or pipe of the drawing and checks the window once the panel titled by the key's
# translation is reported.
show_panel() {
    local title
    title=$(translated "$2")
    [ -n "$title" ] || fail "no translation of '$2'"
    click $(in_editor "$3" "$4")
    park_pointer
    wait_for "no panel '$title' after a click at $3,$4 in the drawing" has_caption "$title"
    check_metric_free "$1"
}
# Whether the report holds a caption with a figure in feet, as the length message gives them.
feet=$(translated ft)
has_feet_figure() {
    awk -F'\t' -v unit="$feet" '$1 == "label" && index($3, unit) && $3 ~ ("[0-9]" unit) { found = 1 } END { exit !found }' \
        "$report"
}

step "a project in Btu/h and feet in $language"
choose_language "$language"
"$home/lumra" &
pid=$!
WIDTH=$(xdotool getdisplaygeometry | cut -d' ' -f1)
HEIGHT=$(xdotool getdisplaygeometry | cut -d' ' -f2)
wait_page start
# The main window, the program's only one yet; its title is the language's.
window=$(visible_windows --class "^lumra$" | head -n1)
click_widget OpenButton
open_title=$(translated "Open Project")
wait_dialog "^$open_title$" >/dev/null
type_path "$work/projects/british.csp"
wait_window_gone "^$open_title$"
wait_page "Project Information Setting"

step "the selection and outdoor-unit pages"
click_widget 1014
wait_page "IU Selection"
park_pointer
check_metric_free selection
click_widget "$(translated 'OutDoor Unit')"
wait_page "OutDoor Unit"
park_pointer
check_metric_free outdoor

step "the piping page and its panels"
click_widget 1015
wait_page "Refrigerant Piping Drawing"
park_pointer
find_piping_page_corner
check_metric_free piping
show_panel outdoor_panel "OU Edit" 78 80
detail_title=$(translated "OU Edit")
click_widget "$(translated Detailed)"
wait_dialog "^$detail_title$" >/dev/null
wait_widget "$feet"
check_metric_free outdoor_detail
xdotool key Escape
wait_window_gone "^$detail_title$"
show_panel joint_panel "Distributor Edit" 199 150
show_panel distributor_panel "Four divergence box Edit" 362 149
show_panel indoor_panel "IU Edit" 377 447
show_panel pipe_panel "Pipe length Edit" 233 297

step "the distributor's unit beyond the four-way limit"
# The 11.2 kW unit in the distributor's slot: its panel's OK refuses it.
show_panel distributor_unit_panel "IU Edit" 488 195
# The panel's OK, right of the middle and above the bottom bar; a longer panel scrolls down to it.
ok_place() {
    awk -F'\t' -v ok="$(translated OK)" -v half=$((WIDTH / 2)) -v bottom=$((HEIGHT - 70)) \
        '$1 == "button" && $3 == ok && $4 > half && $5 + $7 < bottom { print $4 + int($6 / 2), $5 + int($7 / 2); found = 1; exit }
         END { exit !found }' "$report"
}
ok_in_sight() { ok_place >/dev/null; }
if ! ok_in_sight; then
    # The wheel over the panel's scroll bar at the page's right edge (over a drop-down list it
    # would choose another entry).
    move_pointer $((WIDTH - 22)) $((HEIGHT / 2))
    xdotool click --repeat 10 5
    wait_for "the indoor-unit panel did not scroll to its OK" ok_in_sight
fi
read -r ox oy < <(ok_place)
click "$ox" "$oy"
wait_message Lumra
refusal=$(translated "The indoor unit capacity can''t exceed 7.1kW")
wait_for "no refusal of the four-way limit" has_caption "${refusal%%%1*}"
check_metric_free four_way_limit
has_caption "${refusal%%%1*}24200 $(translated Btu/h)" || fail "the four-way limit is not given in Btu/h"
xdotool key Return
wait_message_gone Lumra

step "GROUP2's pipe beyond its length limits"
# A double click on GROUP2's row of the system manager shows it and calculates it.
read -r lx ly < <(awk -F'\t' '$1 == "section" && $2 == "1036" { print $4, $5 + $7; exit }' "$report") \
    || fail "no system manager list"
double_click $((lx + 30)) $((ly + 24))
park_pointer
wait_message Lumra
wait_for "the length message gives no figure in $feet" has_feet_figure
check_metric_free length_limit
xdotool key Return
wait_message_gone Lumra
park_pointer
check_metric_free piping_GROUP2
show_panel ms_box_panel "MS Edit" 180 150

step "the economics window"
economics_title=$(translated "Economics Analysis")
click_widget 1016
wait_window "^$economics_title$" >/dev/null
wait_widget 1202
park_pointer
check_metric_free economics
economics=$(visible_windows --name "^$economics_title$" | head -n1)
# Calculate stands under the hour grid, right of the calendar (three quarters of the width).
read -r ex ey ew eh < <(xdotool getwindowgeometry --shell "$economics" \
    | awk -F= '{ v[$1] = $2 } END { print v["X"], v["Y"], v["WIDTH"], v["HEIGHT"] }')
grid_x=$(( 10 + (ew - 20) * 3 / 4 + 5 ))
click $((ex + grid_x + (ew - 10 - grid_x) / 2)) $((ey + eh - 38 + 13))
# The viewer carries the window's title; the report is read once it has the keyboard.
wait_for "no report viewer took the keyboard" twin_has_keyboard "$economics_title" "$economics"
shoot "$out_dir/economics_report_$language.png"
page="$home/result/Economics Analysis.htm"
cp "$page" "$out_dir/economics_report_$language.htm"
grep -q " $(translated Btu)<" "$page" || fail "the economics report gives no load in Btu"
"$python" - "$source_dir/tests/e2e" "$page" <<'CHECK' || fail "the economics report shows metric units"
import html, re, sys
sys.path.insert(0, sys.argv[1])
from geometry_check import METRIC
texts = [html.unescape(t).strip() for t in re.split(r"<[^>]*>", open(sys.argv[2], encoding="utf-8").read())]
found = [t for t in texts if METRIC.search(t)]
print("\n".join(found))
sys.exit(1 if found else 0)
CHECK
xdotool key Return
wait_for "the report viewer stayed open" twin_gone "$economics_title" "$economics"
xdotool key Escape
wait_window_gone "^$economics_title$"
kill $pid
wait $pid 2>/dev/null || true
pid=
DRIVE
chmod +x "$work/drive.sh"
export work bin_dir out_dir source_dir python
for language in English Russian German; do
    wants "$language" || continue
    run_in_virtual_display "-screen 0 1280x800x24" "$work/drive.sh" "$language"
done
echo "screenshots, with their geometry reports:"
for language in English Russian German; do
    for name in selection outdoor piping outdoor_panel outdoor_detail joint_panel distributor_panel indoor_panel \
        pipe_panel distributor_unit_panel four_way_limit length_limit piping_GROUP2 ms_box_panel economics economics_report; do
        echo "  $out_dir/${name}_$language.png"
    done
done
