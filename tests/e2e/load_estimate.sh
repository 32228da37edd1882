#!/usr/bin/env bash
# Drives the real program in a virtual display through the load estimate by area: a new project in
# the estimate method, the load step, a floor and a room added in the building tree, its area and cooling index typed into the
# grid, the catalogue's index list opened with a right click and a row picked. The pane and the
# list are photographed; the project saved through the START menu must hold the typed area and the
# picked indexes, and NEXT must accept the step.
# Usage: load_estimate.sh <program folder> <output folder for the screenshots> <source folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
begin_run "$out_dir" Xvfb xauth mcookie xdotool convert python3
copy_program "$bin_dir"

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
out_dir=$1
work=$2
source_dir=$3
python=$4
project_file=$work/projects/estimate.csp
cd "$work"
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null || true' EXIT

source "$source_dir/tests/e2e/x_session.sh"

# Places on the 1280 x 800 window. The project page's "Rough Calculation by estimate" (1060) and
# "Detailed Calculation" (1059) lamps, and the load page's NEW, from the program's geometry report
# (the project page scrolls, so its lamps have no fixed place); NEXT; the load page's building
# tree, whose first row is the project's.
next_button() { echo $((WIDTH - 150)) $((HEIGHT - 30)); }
project_row() { echo 300 147; }
# The estimate grid fits its columns to what they show: the places of the room's area and cooling
# index are read from the geometry report once the room shows. The grid lies within the region.
grid_region() { echo "740x110+467+137"; }
# The index list of the right click (titles of five lines, the unit last): its first table row,
# "Office", and the second, "Meeting room" (220 and 120 W/m2 in the sample catalogue's first
# nation).
second_index_row() { echo 767 283; }

step "new project, estimate method"
start_program
click_new
wait_page "Project Information Setting"
# Detailed first, then estimate again: the choice is really made on the page.
click_widget 1059
click_widget 1060
park_pointer
shoot "$out_dir/project_estimate.png"

step "load step"
click $(next_button)
wait_page "Room Load Calculation"
park_pointer
shoot_changed "$out_dir/project_estimate.png" "$work/load_step_empty.png" 10000 "NEXT did not lead to the load step"

step "a room, its area and its cooling index"
# NEW on the project adds a floor, NEW on the floor (the row below) a room; the room's menu,
# opened from the keyboard and closed again, shows the room in the pane.
click $(project_row)
click_widget NEW
click $(project_row)
xdotool key Down
click_widget NEW
click $(project_row)
xdotool key Down Down Menu
wait_menu
xdotool key Escape
wait_menu_gone
# A new room shows an area and loads of 0.
wait_widget_text estimate 0
type_into_cell $(grid_cell estimate "Area(m^2)" 1) 50
wait_widget_text estimate 50
index_cell=$(grid_cell estimate "Estimated Cooling Load Index W/m^2" 1)
type_into_cell $index_cell 120
park_pointer
shoot_region_changed "$work/load_step_empty.png" "$out_dir/load_estimate_pane.png" 500 \
    "the room did not show in the estimate grid" "$(grid_region)"
crop "$out_dir/load_estimate_pane.png" "$(grid_region)" "$work/grid_typed.png"

step "the index list"
move_pointer $index_cell; xdotool click 3
wait_for "the right click opened no index list" popup_shown
shoot "$out_dir/load_index_list.png"
click $(second_index_row)
wait_for "the index list stayed open after a row was picked" popup_gone
park_pointer
shoot_region_changed "$out_dir/load_estimate_pane.png" "$out_dir/load_estimate_picked.png" 100 \
    "picking a row changed nothing in the grid" "$(grid_region)"

step "save through the START menu"
run_menu_command 3
wait_dialog "^Save Project$" >/dev/null
type_path "${project_file%.csp}"
wait_window_gone "^Save Project$"
wait_project_written "$project_file"
"$python" "$source_dir/tests/e2e/saved_room_matches.py" "$source_dir/tests/model/keyed_tree_codec.py" \
    "$project_file" 50 220 120 || fail "the saved room is not what was typed and picked"

step "NEXT accepts the load step"
click $(next_button)
left_or_refused() { page_gone "Room Load Calculation" || message_shown Warning; }
wait_for "NEXT neither left the load step nor said why" left_or_refused
message_shown Warning && fail "NEXT refused the load step"
park_pointer
shoot_changed "$out_dir/load_estimate_picked.png" "$out_dir/after_load_step.png" 10000 "NEXT stayed on the load step"
quit_program
DRIVE
chmod +x "$work/drive.sh"
LUMRA_HOME=$work/home LUMRA_GEOMETRY_REPORT=$work/geometry.txt run_in_virtual_display "-screen 0 1280x800x24" \
    "$work/drive.sh" "$out_dir" "$work" "$source_dir" "$python"
echo "screenshots:"
for name in project_estimate load_estimate_pane load_index_list load_estimate_picked after_load_step; do
    echo "  $out_dir/$name.png"
done
