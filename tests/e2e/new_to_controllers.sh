#!/usr/bin/env bash
# Drives the real program in a virtual display from New to the controllers step in one run, as a
# user would, in a program folder and a home of their own with nothing in them from earlier runs.
# New project: a name typed and a city chosen from the list. Load step: a floor and two rooms
# made with NEW, each room's name, area and load indexes typed into the estimate grid. NEXT
# calculates the loads; each row gets the four-way cassette from the type pictures and, from the
# model list, the model the list marks as nearest to the room's load. "GROUP BY" > "Group All"
# makes one system; its outdoor unit is chosen by double click. On the piping page a joint and the
# two indoor units are dragged from the palette into the drawing and the system calculated; NEXT
# reaches the controllers step. The project saved through the START menu is read back by the
# independent readers: the city's weather, the rooms with their figures, the rows with their
# models and group, the system with its outdoor unit and the three pipes with their sizes. Every
# step is photographed.
# Usage: new_to_controllers.sh <program folder> <output folder for the screenshots> <source folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
begin_run "$out_dir" Xvfb xauth mcookie xdotool convert python3
copy_program "$bin_dir"
rm -rf "$work/home/default.ini" "$work/home/result"
mkdir "$work/user"

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
project_file=$work/projects/new_to_controllers.csp
report=$LUMRA_GEOMETRY_REPORT
check="$python $source_dir/tests/e2e/geometry_check.py"
cd "$work"
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null || true' EXIT

source "$source_dir/tests/e2e/x_session.sh"
source "$source_dir/tests/e2e/piping_page.sh"

# The rooms: number, name, area (m2), cooling and heating index (W/m2); the first lands on the
# catalogue's 11.2 kW cassette, the second on its 9.0 kW one.
rooms=("1001 Office 80 140 120" "1002 Hall 50 180 150")

# Places on the 1280 x 800 window. The load page's tree takes the left 200 pixels from y 140, one
# line of 14 pixels per item: the project, the floor, its rooms. The estimate grid shows the
# clicked room on its first line and fits its columns to what they show: the place of the line's
# cell under a title is read from the geometry report once the room shows.
tree_line() { echo 330 $((147 + $1 * 14)); }
# Types into the room's cell under the title $1 and waits for the grid to show the text $2.
type_estimate() {
    type_into_cell $(grid_cell estimate "$1" 1) "$2"
    wait_widget_text estimate "$2"
}
# The selection grid fits its columns to what they show: its lines and the "IU Type" and "IU
# Model" columns are read from the geometry report. The type pop-up opens right of the type cell,
# level with it, one 68-pixel line per picture: the first is the four-way cassette. The model list
# opens below the model cell, 2 pixels in.
selection_line() { line_middle "IU Selection" "$1"; }
selection_column() { local x w; read -r x w < <(column_box "IU Selection" "$1"); echo "$x $w"; }
first_type_picture() {
    local x w
    read -r x w < <(selection_column "IU Type")
    echo $((x + w + 53)) $(($(selection_line "$1") - 19 + 2 + 34))
}
model_list_box() {
    local x w
    read -r x w < <(selection_column "IU Model")
    echo $((x + 2)) $(($(selection_line "$1") + 20)) 560 300
}
# The outdoor-unit list lies under the series combo: its title row (as high as its titles' lines),
# then one line of 14 pixels per model; the first is the smallest.
first_outdoor_model() {
    local x y w h title
    read -r x y w h < <(widget_box series)
    title=$(awk -F'\t' '$1 == "section" && $2 == "outdoor models" { print $7; exit }' "$report")
    echo $((x + 40)) $((y + h + 2 + ${title:-18} + 7))
}

# A message box of the program carries the program's title, as the main window does.
expect_no_message() {
    [ "$(visible_windows --name "^Lumra" | grep -cvx "$window" || true)" = 0 ] \
        || { shoot "$out_dir/unexpected_message.png"; fail "$1"; }
}
# NEXT, then waits for the named page; nothing may be asked or refused on the way.
next_to() {
    click_widget 1024
    wait_page "$1"
    expect_no_message "NEXT to '$1' showed a message"
    park_pointer
}

step "New, the project's name and city"
start_program
wait_page start
shoot "$out_dir/start.png"
click_new
wait_page "Project Information Setting"
click_widget 1006
xdotool key ctrl+a
xdotool type --delay 30 "Office block"
# The city list, opened from its arrow: GuangZhou, BeiJing, ShangHai, ...
read -r x y w h < <(widget_box 1101)
click $((x + w - 10)) $((y + h / 2))
wait_popup "the city list"
shoot "$out_dir/city_list.png"
xdotool key Down Down Return
wait_popup_gone "the city list"
park_pointer
shoot "$out_dir/project.png"

step "the load step: a floor and two rooms, their figures typed"
next_to "Room Load Calculation"
shoot "$work/load_empty.png"
click $(tree_line 0)
click_widget NEW
click $(tree_line 1)
click_widget NEW
click_widget NEW
for line in 2 3; do
    read -r number name area cooling heating <<<"${rooms[$((line - 2))]}"
    snap "$work/room_before.png"
    click $(tree_line $line)
    # A new room shows an area and loads of 0, the room typed before none.
    wait_widget_text estimate 0
    type_estimate "Room Name" "$name"
    type_estimate "Area(m^2)" "$area"
    type_estimate "Estimated Cooling Load Index W/m^2" "$cooling"
    type_estimate "Estimated Heating Load Index W/m^2" "$heating"
    park_pointer
    shoot_changed "$work/room_before.png" "$out_dir/room_$number.png" 200 "the figures of room $number did not show"
done
[ "$(pixels_changed "$work/load_empty.png" "$out_dir/room_1002.png")" -ge 1000 ] \
    || fail "the rooms did not show on the load page"

step "NEXT calculates the loads; units chosen by load"
next_to "IU Selection"
shoot "$out_dir/selection.png"
# The middle of the column titled $1, read anew: a chosen type or model may widen the columns.
column_middle() { local x w; read -r x w < <(selection_column "$1"); echo $((x + w / 2)); }
for line in 1 2; do
    click $(column_middle "IU Type") $(selection_line $line)
    wait_popup "the type pictures"
    park_pointer
    if [ $line = 1 ]; then shoot "$out_dir/type_pictures.png"; fi
    click $(first_type_picture $line)
    wait_popup_gone "the type pictures"
    click $(column_middle "IU Model") $(selection_line $line)
    wait_popup "the model list"
    park_pointer
    shoot "$out_dir/models_line$line.png"
    # The list marks in red the model whose cooling capacity is nearest to the room's load.
    nearest=$("$python" "$source_dir/tests/e2e/red_text_lines.py" "$out_dir/models_line$line.png" \
                  $(model_list_box $line) | head -n1)
    [ -n "$nearest" ] || fail "the model list marks no model as nearest to the load"
    click $nearest
    wait_popup_gone "the model list"
done
park_pointer
shoot "$out_dir/selected.png"
# A row whose units do not fit its load is marked in red.
[ -z "$("$python" "$source_dir/tests/e2e/red_text_lines.py" "$out_dir/selected.png" \
          265 $(($(selection_line 1) - 20)) 810 80)" ] || fail "a row is still marked as not fitting its load"

step "one system: GROUP BY > Group All"
next_to "IU Grouping"
click_widget 1022
wait_menu
park_pointer
shoot "$out_dir/group_by_menu.png"
# By Room, By Floor, Group All, UnGroup All.
xdotool key Down Down Down Return
wait_dialog "^Confirm$" >/dev/null
xdotool key Return
wait_window_gone "^Confirm$"
park_pointer
shoot "$out_dir/grouped.png"

step "the outdoor unit"
next_to "OutDoor Unit"
shoot "$work/outdoor_empty.png"
double_click $(first_outdoor_model)
park_pointer
shoot_changed "$work/outdoor_empty.png" "$out_dir/outdoor.png" 500 "the double click chose no outdoor unit"

step "the piping drawn and calculated"
next_to "Refrigerant Piping Drawing"
find_piping_page_corner
shoot "$out_dir/empty_drawing.png"
draw_joint_with_two_units "$out_dir/empty_drawing.png"
calculate_and_show_result

step "NEXT reaches the controllers"
next_to "Controller Selection"
shoot "$out_dir/controllers.png"

step "save through the START menu"
run_menu_command 3
wait_dialog "^Save Project$" >/dev/null
type_path "${project_file%.csp}"
wait_window_gone "^Save Project$"
wait_project_written "$project_file"
quit_program

step "read the saved project"
codec=$source_dir/tests/model/keyed_tree_codec.py
expected_rooms=()
for room in "${rooms[@]}"; do
    read -r number name area cooling heating <<<"$room"
    # The estimate's loads, W: the area times each index.
    expected_rooms+=("$number:$name:$area:$cooling:$heating:$((area * cooling)):$((area * heating))")
done
"$python" "$source_dir/tests/e2e/saved_project_matches.py" "$codec" \
    "$source_dir/data/catalogue/product/220_places.sql" "$project_file" "Office block" China ShangHai \
    || fail "the saved project has not the typed name and the chosen city"
"$python" "$source_dir/tests/e2e/saved_rooms_match.py" "$codec" "$project_file" "${expected_rooms[@]}" \
    || fail "the saved rooms are not the typed ones"
"$python" "$source_dir/tests/e2e/saved_rows_match.py" "$codec" "$project_file" \
    1001:iu_4way_cassette.bmp:LV4C-112 1002:iu_4way_cassette.bmp:LV4C-090 \
    || fail "the saved rows have not the units chosen by load"
"$python" "$source_dir/tests/e2e/saved_groups_match.py" "$codec" "$project_file" 1001:Group1 1002:Group1 \
    || fail "the saved rows are not in one group"
"$python" "$source_dir/tests/e2e/saved_systems_match.py" "$codec" "$project_file" Group1:LVX-224H \
    || fail "the saved system has not its outdoor unit"
"$python" "$source_dir/tests/e2e/saved_pipe_sizes.py" "$codec" "$project_file" 3 \
    || fail "the saved pipes have not their sizes"
DRIVE
chmod +x "$work/drive.sh"
export work bin_dir out_dir source_dir python
(
    # A home of its own: no settings of Qt's file dialog or of earlier runs.
    export HOME=$work/user
    unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
    LUMRA_HOME=$work/home LUMRA_GEOMETRY_REPORT=$work/geometry.txt \
        run_in_virtual_display "-screen 0 1280x800x24" "$work/drive.sh"
)
echo "screenshots:"
for name in start city_list project room_1001 room_1002 selection type_pictures models_line1 models_line2 \
            selected group_by_menu grouped outdoor empty_drawing joint_drawn first_unit drawn_system result \
            controllers; do
    echo "  $out_dir/$name.png"
done
