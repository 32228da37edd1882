#!/usr/bin/env bash
# Drives the room editor of the real program in a virtual display. A project in the detailed load
# calculation (room 1001 holding a roof; written by the program's own save) is opened and its room
# shown on the load step. Through the kind chooser and the property pages a wall, a south window
# and four people are added, the people's schedule set to 50 % from hour 8 to 16 in the schedule
# editor; the roof's area and the window's orientation are changed with MODIFY; DIAGRAM shows the
# room's cooling load. The project is saved, read by the independent reader (the items with their
# inputs and schedule), and opened again in a second run, where the tree list shows the same items
# with the same loads. The editor, the schedule editor and the diagram are photographed.
# Usage: room_editor.sh <program folder> <output folder for the screenshots> <source folder>
#        <fixture writer>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
fixture_writer=$4
begin_run "$out_dir" Xvfb xauth mcookie xdotool convert python3
copy_program "$bin_dir"
rm -f "$work/home/default.ini"
"$fixture_writer" "$work/projects/room.csp"

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
out_dir=$1
work=$2
source_dir=$3
python=$4
cd "$work"
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null || true' EXIT

source "$source_dir/tests/e2e/x_session.sh"

# Places from the program's geometry report: the editor's buttons by caption, the kind chooser and
# the page's fields by name (a field is named after the member it edits). NEXT and the building
# tree's first row (the project's) stand where the window puts them.
click_next() { click 1184 770; }
click_tree_root() { click 300 147; }

# The building tree's room 1001 shown in the pane: chosen from the keyboard, its menu opened and
# closed again (the room's menu makes it current, as a click does).
show_room() {
    click_tree_root
    xdotool key Down Down
    xdotool key Menu
    wait_menu
    xdotool key Escape
    wait_menu_gone
    wait_widget KindChooser
}
# Picks the n-th entry (from 0) of a drop-down list from its opened list; keys sent before the
# list is open would change the closed list's entry instead.
pick_entry() {
    click_widget "$1"
    wait_popup "the list of $1"
    xdotool key Home
    for _ in $(seq "$2"); do xdotool key Down; done
    xdotool key Return
    wait_popup_gone "the list of $1"
}
# Picks a kind in the kind chooser and waits for its page: the kind chooser shows the kind.
# Usage: pick_kind <entry> <kind>
pick_kind() {
    pick_entry KindChooser "$1"
    wait_widget_text KindChooser "$2"
}
type_into() {
    click_widget "$1"
    xdotool key ctrl+a
    xdotool type --delay 30 "$2"
}
# Selects the tree list's row n (0 the room) from the keyboard: a click on the list's empty
# bottom, just above DELETE, gives it the keyboard. The row's item shows with its kind in the
# kind chooser. Usage: select_row <row> <kind>
select_row() {
    local x y w h
    read -r x y w h < <(widget_box DELETE)
    click $((x + 10)) $((y - 20))
    xdotool key Home
    for _ in $(seq "$1"); do xdotool key Down; done
    wait_widget_text KindChooser "$2"
}
# The tree list's load columns: right of DIAGRAM's right edge 390 pixels back, from the pane's
# top down to just above the buttons.
list_region() {
    local dx dy dw dh lx ly lw lh kx ky kw kh
    read -r dx dy dw dh < <(widget_box DIAGRAM)
    read -r lx ly lw lh < <(widget_box DELETE)
    read -r kx ky kw kh < <(widget_box KindChooser)
    echo "390x$((ly - 12 - (ky - 5)))+$((dx + dw - 390))+$((ky - 5))"
}
# Clicks a button of the editor (ADD, MODIFY) and waits for the tree list's loads to change.
change_list_with() {
    local region
    region=$(list_region)
    snap "$work/list_before.png"
    click_widget "$1"
    wait_screen_changed "$work/list_before.png" 50 "$1 changed nothing in the tree list" "$region"
}
open_project() {
    open_from_start_page "$1"
    click_next
    wait_page "Room Load Calculation"
}
saved_items() {
    "$python" "$source_dir/tests/e2e/saved_room_items.py" "$source_dir/tests/model/keyed_tree_codec.py" "$1"
}
# The program's message boxes carry its short name.
title="Lumra"
expect_no_message() {
    if message_shown "$title"; then
        shoot "$out_dir/unexpected_message.png"
        fail "$1"
    fi
}

step "the project opened, room 1001 in the editor"
start_program
open_project "$work/projects/room.csp"
show_room
park_pointer
shoot "$out_dir/editor_opened.png"
crop "$out_dir/editor_opened.png" "$(list_region)" "$work/list_opened.png"

step "a wall and a south window added"
# The kind chooser: Room, Wall, Window, Roof, Ground, Inner Wall, People, Equipment, Light, ...
pick_kind 1 Wall
change_list_with ADD
pick_kind 2 Window
# The orientations: EAST, WEST, SOUTH, NORTH, ...
pick_entry m_szDirection 2
wait_widget_text m_szDirection SOUTH
change_list_with ADD
expect_no_message "adding a wall or a window showed a message"

step "four people, half present from hour 8 to 16 (hours counted 0-23)"
pick_kind 6 People
type_into m_szBodyCount 4
# The schedule link follows the count; Space opens the schedule editor.
xdotool key Tab space
dialog=$(wait_dialog "^Operating schedule$")
# From, to, share; Tab from the share reaches SET.
xdotool type --delay 60 8
xdotool key Tab
xdotool type --delay 60 16
xdotool key Tab ctrl+a
xdotool type --delay 30 50
snap "$work/schedule_typed.png"
xdotool key Tab space
wait_screen_changed "$work/schedule_typed.png" 50 "SET changed nothing in the schedule editor"
shoot "$out_dir/schedule_editor.png"
# SET keeps the keyboard; Tab reaches OK.
xdotool key Tab Return
wait_window_gone "^Operating schedule$"
change_list_with ADD
park_pointer
shoot "$out_dir/editor_people_page.png"

step "the roof and the window changed"
# Rows: the room, the roof, the wall, the window, the people.
select_row 1 Roof
type_into m_szArea 55
change_list_with MODIFY
select_row 3 Window
pick_entry m_szDirection 1
wait_widget_text m_szDirection WEST
change_list_with MODIFY
expect_no_message "MODIFY showed a message"
park_pointer
shoot "$out_dir/editor_items.png"

step "the load diagram"
click_widget DIAGRAM
wait_dialog "^Cooling Load Diagram$" >/dev/null
park_pointer
shoot "$out_dir/load_diagram.png"
xdotool key Escape
wait_window_gone "^Cooling Load Diagram$"

step "save and read the file"
show_room
park_pointer
shoot_region_changed "$out_dir/editor_opened.png" "$work/editor_before_save.png" 500 \
    "the tree list did not change with the items" "$(list_region)"
crop "$work/editor_before_save.png" "$(list_region)" "$work/list_before_save.png"
run_menu_command 4
wait_dialog "^Save As$" >/dev/null
type_path "$work/projects/room_saved"
wait_window_gone "^Save As$"
wait_project_written "$work/projects/room_saved.csp"
quit_program
saved=$(saved_items "$work/projects/room_saved.csp")
echo "$saved"
# The reader gives an item's keys in the file's (sorted) order.
expected="Floor1/1001: 4 m_szArea=55 m_szK=0.8"
expected+=" | 1 m_szArea=10.0 m_szDirection=EAST m_szK=1.5"
expected+=" | 2 m_szArea=10.0 m_szDirection=WEST m_szInShadeCo=1.0 m_szK=1.5"
expected+=" | 5 Time=24 hours, 9-17:50.00 m_szBodyCount=4"
[ "$saved" = "$expected" ] || fail "the saved items are not the ones made"

step "opened again: the same items and loads"
start_program
open_project "$work/projects/room_saved.csp"
show_room
# MODIFY left the window's row selected before the save, with the focus on its button: select
# the row here too and move the focus on, so the lists compare.
select_row 3 Window
xdotool key Tab
park_pointer
# The list is drawn as it was before the save once the row's selection and the focus have moved.
list_as_saved() {
    shoot "$out_dir/editor_reopened.png"
    crop "$out_dir/editor_reopened.png" "$region" "$work/list_reopened.png"
    [ "$(pixels_changed "$work/list_before_save.png" "$work/list_reopened.png")" = 0 ]
}
region=$(list_region)
wait_for "the reopened room shows other items or loads than before the save" list_as_saved
quit_program
DRIVE
chmod +x "$work/drive.sh"
LUMRA_HOME=$work/home LUMRA_GEOMETRY_REPORT=$work/geometry.txt run_in_virtual_display "-screen 0 1280x800x24" \
    "$work/drive.sh" "$out_dir" "$work" "$source_dir" "$python"
echo "screenshots:"
for name in editor_opened schedule_editor editor_people_page editor_items load_diagram editor_reopened; do
    echo "  $out_dir/$name.png"
done
