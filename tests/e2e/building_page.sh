#!/usr/bin/env bash
# Drives the building page of the real program in a virtual display: a new project gets two
# floors of three rooms through NEW, a room's figures typed in the estimate pane are copied onto
# the other rooms, the first floor is copied onto a third, a room is deleted, and NEXT leads to
# the indoor-unit step. The project is saved, read by the independent reader (one row per room,
# keyed by the room's number), opened again in a second run, passed through NEXT once more and
# saved again with the same rows. The tree with its menus is photographed.
# Usage: building_page.sh <program folder> <output folder for the screenshots> <source folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
begin_run "$out_dir" Xvfb xauth mcookie xdotool convert python3
copy_program "$bin_dir"
rm -f "$work/home/default.ini"

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
out_dir=$1
work=$2
source_dir=$3
python=$4
project_file=$work/projects/building.csp
# The program's message boxes carry its short name.
title="Lumra"
cd "$work"
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null || true' EXIT

source "$source_dir/tests/e2e/x_session.sh"

# Places on the 1280 x 800 window. The load page starts at a fifth of the width: its tree takes
# the left 200 pixels from y 140 (the project's row first), NEW and DEL stand under it, the estimate pane's grid right of
# it (columns 45, 50, 80 and 100 pixels wide: number, name, area, cooling index).
# The project's row at the top of the tree.
click_tree_root() { click 300 147; }
click_new_button() { click 312 712; }
click_del_button() { click 417 712; }
click_next() { click 1184 770; }
click_load_step() { click 127 190; }
grid_name_x=542
grid_area_x=608
grid_index_x=698

# The program's message boxes carry the window's own title: a second window of that name.
expect_no_message() { message_shown "$title" && { shoot "$out_dir/unexpected_message.png"; fail "$1"; }; return 0; }
answer_message() {
    wait_for "no message box took the keyboard ($1)" message_has_keyboard "$title"
    xdotool key Return
    wait_message_gone "$title"
}
# Answers a question of the given caption with OK (its default button).
answer_ok() {
    wait_dialog "^$1\$" >/dev/null
    xdotool key Return
    wait_window_gone "^$1\$"
}

# The tree takes the keyboard with the project selected; Down moves through the expanded tree.
select_in_tree() {
    click_tree_root
    for _ in $(seq "$1"); do xdotool key Down; done
}
# Opens the selected item's menu from the keyboard and picks its n-th entry; the menu is
# photographed first when a picture name is given.
tree_menu_command() {
    xdotool key Menu
    wait_menu
    [ -n "${2:-}" ] && shoot "$out_dir/$2.png"
    for _ in $(seq "$1"); do xdotool key Down; done
    xdotool key Return
    wait_menu_gone
}
photograph_tree_menu() {
    xdotool key Menu
    wait_menu
    shoot "$out_dir/$1.png"
    xdotool key Escape
    wait_menu_gone
}
# The bottom of the grid's blue title row at the area column, once the grid shows: row 1 (row_y)
# lies 40 pixels below it.
grid_title_shown() {
    snap "$work/grid.png"
    local bottom
    bottom=$(convert "$work/grid.png" -crop "1x200+$grid_area_x+130" +repage txt:- \
                 | awk -F'[,:]' '/#34AECC/ {y = $2} END {print y}')
    [ -n "$bottom" ] && row_y=$((130 + bottom + 20))
}
find_grid_row() { wait_for "no grid title row at x $grid_area_x" grid_title_shown; }
saved_building() { "$python" "$source_dir/tests/e2e/saved_building.py" "$source_dir/tests/model/keyed_tree_codec.py" "$1"; }
# Save Project (third START entry) asks for a path while the project has none; Save As (fourth)
# always does.
save_project_to() {
    local caption=$2
    run_menu_command "$3"
    wait_dialog "^$caption\$" >/dev/null
    type_path "${1%.csp}"
    wait_window_gone "^$caption\$"
    wait_project_written "$1"
}

step "new project, on to the load step"
start_program
click_new
wait_page "Project Information Setting"
click_next
park_pointer
wait_page_not_message "Room Load Calculation" "$title" "NEXT on the project step showed a message"
shoot "$work/load_empty.png"

step "two floors of three rooms"
select_in_tree 0
click_new_button
click_new_button
select_in_tree 1
for _ in 1 2 3; do click_new_button; done
select_in_tree 5
for _ in 1 2 3; do click_new_button; done
park_pointer
shoot "$out_dir/two_floors.png"

step "room 1001 named and estimated, copied onto the others"
select_in_tree 2
# Its menu: New Room, Delete Room, Delete Multi Room, Copy Room, Copy Room To, Paste Room.
tree_menu_command 4 tree_menu_room
find_grid_row
snap "$work/room_unnamed.png"
type_into_cell $grid_name_x "$row_y" Office
type_into_cell $grid_area_x "$row_y" 40
type_into_cell $grid_index_x "$row_y" 0.15
park_pointer
shoot_changed "$work/room_unnamed.png" "$out_dir/room_estimated.png" 200 "the typed room did not show in the grid"
select_in_tree 2
tree_menu_command 5
wait_dialog "^Copy Room To$" >/dev/null
# The floor and room combos, then the list: every other room chosen, then Copy.
xdotool key Tab Tab ctrl+a Tab space
answer_message "Room copy finished"
xdotool key Escape
wait_window_gone "^Copy Room To$"

step "a third floor, the first copied onto it"
select_in_tree 0
click_new_button
select_in_tree 1
# The floor's menu: New Floor, Delete Floor, New Room, Copy Floor, Copy Floor To, Paste Floor.
tree_menu_command 4 tree_menu_floor
select_in_tree 9
snap "$work/before_paste.png"
tree_menu_command 6
answer_ok Paste
park_pointer
shoot_changed "$work/before_paste.png" "$out_dir/three_floors.png" 100 "the pasted floor did not show in the tree"

step "room 2002 deleted"
select_in_tree 7
click_del_button
answer_ok Warning
expect_no_message "deleting a room showed a message"
select_in_tree 0
photograph_tree_menu tree_menu_project
park_pointer
shoot "$out_dir/after_delete.png"

step "NEXT to the indoor-unit step"
click_next
park_pointer
wait_page_not_message "IU Selection" "$title" "NEXT on the load step showed a message"
shoot_changed "$out_dir/after_delete.png" "$out_dir/selection_step.png" 10000 "NEXT did not leave the load step"

step "save and read the file"
save_project_to "$project_file" "Save Project" 3
quit_program
expected_floors="floors: Floor1: 1001 1002 1003 | Floor2: 2001 2003 | Floor3: 3001 3002 3003"
expected_rows="rows: Floor1/1001 Floor1/1002 Floor1/1003 Floor2/2001 Floor2/2003 Floor3/3001 Floor3/3002 Floor3/3003"
saved=$(saved_building "$project_file")
echo "$saved"
[ "$saved" = "$expected_floors"$'\n'"$expected_rows" ] || fail "the saved building is not the one built"

step "open again, NEXT once more, save again"
start_program
open_from_start_page "$project_file"
click_load_step
wait_page "Room Load Calculation"
park_pointer
shoot "$out_dir/reopened.png"
click_next
park_pointer
wait_page_not_message "IU Selection" "$title" "NEXT on the reopened project showed a message"
save_project_to "$work/projects/building_again.csp" "Save As" 4
quit_program
again=$(saved_building "$work/projects/building_again.csp")
[ "$again" = "$saved" ] || fail "NEXT after reopening changed the rows: $again"
DRIVE
chmod +x "$work/drive.sh"
LUMRA_HOME=$work/home run_in_virtual_display "-screen 0 1280x800x24" \
    "$work/drive.sh" "$out_dir" "$work" "$source_dir" "$python"
echo "screenshots:"
for name in two_floors tree_menu_room room_estimated tree_menu_floor three_floors tree_menu_project after_delete \
            selection_step reopened; do
    echo "  $out_dir/$name.png"
done
