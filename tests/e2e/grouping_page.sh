#!/usr/bin/env bash
# Drives the real program in a virtual display through the grouping page and the system manager.
# A project of rooms 1001, 2001 and 2002 with a unit each (written by the program's own save) is
# opened at step 4; NEXT leads to step 5, whose rows are not grouped yet. "GROUP BY" > "By Room"
# (answered OK) gives GROUP1 to GROUP3; room 2002's group typed as GROUP2 joins it to room 2001;
# NEXT leads to step 6. The saved file, read by the independent reader, holds the groups. A second
# project with three systems that pass every check is opened and the PIPING DRAWING step shown: the
# system manager stands in the side panel with its three systems, and its menu opens. A second run
# does the same in German. Every step is photographed.
# Usage: grouping_page.sh <program folder> <output folder for the screenshots> <source folder>
#        <fixture writer> [English | German]...
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
fixture_writer=$4
asked_parts 4 "$@"
begin_run "$out_dir" Xvfb xauth mcookie xdotool convert python3
copy_program "$bin_dir"
for language in English German; do
    "$fixture_writer" grouping "$work/projects/grouping_$language.csp"
    "$fixture_writer" systems "$work/projects/systems_$language.csp"
done

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
# drive.sh <language> <title of the open dialog> <title of the question> <title of the warning>
set -euo pipefail
language=$1
open_title=$2
question_title=$3
warning_title=$4
cd "$work"
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null || true' EXIT

source "$source_dir/tests/e2e/x_session.sh"
report=$LUMRA_HOME/geometry.txt
check="$python $source_dir/tests/e2e/geometry_check.py"

open_project() {
    run_menu_command 2
    wait_dialog "^$open_title$" >/dev/null
    xdotool key ctrl+a
    type_path "$1"
    wait_window_gone "^$open_title$"
    wait_page "Project Information Setting"
}
# The group cell of a data line of the grouping grid: the grid's first line is 40 pixels high
# and starts below its title row; the group column is the second.
group_cell() {
    local x y
    read -r x y < <(centre_of 1022)
    echo $((x - 10)) $((grid_top + 20 + ($1 - 1) * 40))
}

if [ "$language" != English ]; then
    # The settings file in the program folder names the language.
    hex=$(printf '%s' "$language" | od -An -tx1 | tr -d ' \n')
    padding=$(printf '%0*d' $(( (${#language} + 1) * 4 - ${#hex} )) 0)
    printf '{"value": "", "children": [["Language", {"value": "%s%s", "children": []}]]}' "$hex" "$padding" \
        > "$work/settings.json"
    "$python" "$source_dir/tests/model/keyed_tree_codec.py" encode "$work/settings.json" "$LUMRA_HOME/default.ini"
fi

step "open the project at step 4 ($language)"
export LUMRA_GEOMETRY_REPORT=$report
start_program
open_from_start_page "$work/projects/grouping_$language.csp" "$open_title"
click_widget 1014
wait_page "IU Selection"

step "NEXT leads to step 5, not grouped yet"
click_widget 1024
wait_page "IU Grouping"
park_pointer
shoot "$out_dir/ungrouped_$language.png"
# The grid's title row ends where the first data line's colour starts: found from the picture,
# below the GROUP BY button, in the group column.
read -r gx gy < <(centre_of 1022)
grid_top=$("$python" - "$out_dir/ungrouped_$language.png" "$((gx - 10))" "$gy" <<'PY'
import subprocess, sys
picture, x, y = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
# One column of pixels below the button, as text: the title cells are blue (52, 174, 204).
out = subprocess.run(["convert", picture, "-crop", "1x300+%d+%d" % (x, y), "txt:-"],
                     capture_output=True, text=True, check=True).stdout.splitlines()[1:]
colours = [tuple(int(v) for v in line.split("(")[1].split(")")[0].split(",")[:3]) for line in out]
blue = [i for i, c in enumerate(colours) if abs(c[0] - 52) < 8 and abs(c[1] - 174) < 8 and abs(c[2] - 204) < 8]
if not blue:
    raise SystemExit("no title row below the button")
end = blue[0]
while end + 1 < len(colours) and end + 1 in blue:
    end += 1
print(y + end + 2)
PY
) || fail "the grid's title row was not found"

step "GROUP BY > By Room, answered OK"
click_widget 1022
wait_menu
park_pointer
shoot "$out_dir/group_by_menu_$language.png"
xdotool key Down Return
wait_dialog "^$question_title$" >/dev/null
shoot "$out_dir/group_by_question_$language.png"
xdotool key Return
wait_window_gone "^$question_title$"
park_pointer
shoot_changed "$out_dir/ungrouped_$language.png" "$out_dir/by_room_$language.png" 300 "the groups did not show"

step "room 2002 typed into its neighbour's group"
type_into_cell $(group_cell 3) "GROUP2"
park_pointer
shoot_changed "$out_dir/by_room_$language.png" "$out_dir/renamed_$language.png" 30 "the typed group did not show"

step "NEXT leads to step 6"
click_widget 1024
grouping_left() { ! $check "$report" pages | grep -x "IU Grouping" >/dev/null; }
wait_for "NEXT stayed on the grouping step" grouping_left
park_pointer
shoot "$out_dir/step6_$language.png"

step "save through the START menu"
save_project_again "$work/projects/grouping_$language.csp"
"$python" "$source_dir/tests/e2e/saved_groups_match.py" "$source_dir/tests/model/keyed_tree_codec.py" \
    "$work/projects/grouping_$language.csp" 1001:GROUP1 2001:GROUP2 2002:GROUP2 \
    || fail "the saved groups are not the typed ones"

step "a project with systems at the piping step: the system manager"
open_project "$work/projects/systems_$language.csp"
click_widget 1015
wait_page "System Manager"
park_pointer
shoot "$out_dir/system_manager_$language.png"
$check "$report" fits || fail "the system manager does not fit (see $out_dir/system_manager_$language.png)"
cp "$report" "$out_dir/system_manager_$language.txt"

step "a double-click makes the second system current"
# The systems' names are the red texts in the panel (no system is calculated yet); the opened
# project's first system is current already.
read -r first_x first_y < <("$python" "$source_dir/tests/e2e/red_text_lines.py" \
    "$out_dir/system_manager_$language.png" \
    $(awk -F'\t' '$1 == "page" && $2 == "System Manager" { print $4, $5, $6, $7 }' "$report") | sed -n 2p) \
    || fail "fewer than two system names in the panel"
double_click "$first_x" "$first_y"
park_pointer
shoot_changed "$out_dir/system_manager_$language.png" "$out_dir/system_manager_current_$language.png" 100 \
    "the second system was not chosen"

step "the panel's menu"
move_pointer $(centre_of "System Manager"); xdotool click 3
wait_menu
shoot "$out_dir/system_manager_menu_$language.png"
xdotool key Escape
wait_menu_gone

close_program "$warning_title"
DRIVE
chmod +x "$work/drive.sh"
export work bin_dir out_dir source_dir python
if wants English; then
    LUMRA_HOME=$work/home run_in_virtual_display "-screen 0 1280x800x24" \
        "$work/drive.sh" English "Open Project" "Confirm" "Warning"
fi
if wants German; then
    rm -f "$work/home/default.ini"
    LUMRA_HOME=$work/home run_in_virtual_display "-screen 0 1280x800x24" \
        "$work/drive.sh" German "Projekt öffnen" "Bestätigen" "Warnung"
fi
echo "screenshots:"
for language in English German; do
    for name in ungrouped group_by_menu group_by_question by_room renamed step6 system_manager \
                system_manager_current system_manager_menu; do
        echo "  $out_dir/${name}_$language.png"
    done
done
