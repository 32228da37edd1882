#!/usr/bin/env bash
# Drives the real program in a virtual display through the piping page (step 7). A project drawn
# directly, one system GROUP1 with its outdoor unit LVX-224H and no indoor units yet, written by
# the program's own save, is opened at step 7: the empty drawing holds the outdoor unit and its
# slot. A two-way joint is dragged from the palette onto the slot and two indoor series (the
# four-way and the one-way cassette) into the joint's slots; each drop opens the indoor unit's
# panel, where a model is chosen with a double click and applied. The system manager's Calculate
# sizes the pipes and More shows the result window. The pictures System0.svg and .bmp are written.
# One unit then takes another model in its panel beside the drawing and the system is calculated
# again; the saved file (read by the independent reader) keeps the three pipes' sizes and the
# units' models, and NEXT reaches the controllers. Each calculated drawing in metres and
# millimetres (this run's and GROUP2's of the third run, whose three sizes make the longest labels)
# has every text of its picture clear of the pipes, the symbols and the other texts: the layout
# gives the long labels their room, so the drawn units stand further right once sized. A second run opens the system drawn with a
# pipe of 0 m beside the first run's pictures: NEXT refuses it. A third shows the page at
# 1024 x 768 in Russian with each property panel in turn (outdoor unit, joint, distributor, indoor
# unit, pipe, MS box); the geometry report of the whole window shows nothing cut.
# Usage: piping_draw_and_calculate.sh <program folder> <output folder for the screenshots>
#        <source folder> <fixture writer>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
fixture_writer=$4
begin_run "$out_dir" Xvfb xauth mcookie xdotool convert fc-match python3 sqlite3
mkdir "$work/projects"
"$fixture_writer" "$work/projects/piping.csp" direct
"$fixture_writer" "$work/projects/zero.csp" zero
"$fixture_writer" "$work/projects/layout.csp" layout

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
# drive.sh draw | zero | layout <language> <title of the open dialog>
set -euo pipefail
mode=$1
language=${2:-English}
home=$work/home-$mode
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

# The picture of a calculated drawing: every text clear (drawing_labels_check.py).
check_drawing_labels() {
    "$python" "$source_dir/tests/e2e/drawing_labels_check.py" "$1" > "$work/labels.txt" \
        || fail "a text of the drawing $1 is not clear (see $2): $(cat "$work/labels.txt")"
}
page_title() {
    [ "$1" = English ] && { echo "Refrigerant Piping Drawing"; return; }
    sqlite3 "$bin_dir/Product.db" "select \"$1\" from \"_TRANSLATE\" where \"Key\" = 'Refrigerant Piping Drawing'"
}
# Opens the project and shows step 7 with its step button.
open_piping_step() {
    wait_page start
    click_widget OpenButton
    wait_dialog "^$1$" >/dev/null
    xdotool key ctrl+a
    type_path "$2"
    wait_window_gone "^$1$"
    wait_page "Project Information Setting"
    click_widget 1015
    wait_page "$3"
    park_pointer
    find_piping_page_corner
}
if [ "$mode" = layout ]; then
    step "piping page in $language at 1024 x 768"
    choose_language "$language"
    "$home/lumra" &
    pid=$!
    WIDTH=$(xdotool getdisplaygeometry | cut -d' ' -f1)
    HEIGHT=$(xdotool getdisplaygeometry | cut -d' ' -f2)
    translated() { sqlite3 "$bin_dir/Product.db" "select \"$language\" from \"_TRANSLATE\" where \"Key\" = '$1'"; }
    # The whole window, column titles included, photographed and checked: the side panel with the
    # system manager, the palette, the drawing and the panel shown.
    check_window() {
        shoot "$out_dir/piping_${language}_$1.png"
        cp "$report" "$out_dir/piping_${language}_$1.txt"
        $check "$report" fits > "$work/fits.txt" \
            || fail "the piping page with $1 does not fit (see $out_dir/piping_${language}_$1.png): $(cat "$work/fits.txt")"
    }
    # Clicks a symbol or pipe of the drawing and checks the window once the panel titled by the
    # key's translation is reported.
    show_panel() {
        local title
        title=$(translated "$2")
        [ -n "$title" ] || fail "no translation of '$2'"
        click $(in_editor "$3" "$4")
        park_pointer
        wait_for "no panel '$title' after a click at $3,$4 in the drawing" has_caption "$title"
        check_window "$1"
    }
    open_piping_step "$3" "$work/projects/layout.csp" "$(page_title English)"
    # GROUP1: the outdoor unit, a joint, a distributor with a unit, a unit below the joint; the
    # third room's unit still in the palette with its label.
    check_window GROUP1
    show_panel outdoor "OU Edit" 78 80
    show_panel joint "Distributor Edit" 199 150
    show_panel distributor "Four divergence box Edit" 362 149
    show_panel indoor "IU Edit" 377 447
    show_panel pipe "Pipe length Edit" 233 297
    # GROUP2, the three-pipe system, by a double click on its row of the system manager (which
    # calculates it): its MS box.
    read -r lx ly < <(awk -F'\t' '$1 == "section" && $2 == "1036" { print $4, $5 + $7; exit }' "$report") \
        || fail "no system manager list"
    snap "$work/before_group2.png"
    double_click $((lx + 30)) $((ly + 24))
    park_pointer
    wait_screen_changed "$work/before_group2.png" 1000 "the double click did not show GROUP2"
    check_window GROUP2
    wait_for "GROUP2's calculation wrote no picture" test -s "$home/result/image/System1.svg"
    check_drawing_labels "$home/result/image/System1.svg" "$out_dir/piping_${language}_GROUP2.png"
    # The MS box stands right of its place before sizing: its pipe's three sizes need the room.
    show_panel ms_box "MS Edit" 265 150
    kill $pid
    wait $pid 2>/dev/null || true
    pid=
    exit 0
fi

if [ "$mode" = zero ]; then
    step "a drawing with a pipe of 0 m beside the first run's pictures"
    start_program
    open_piping_step "Open Project" "$work/projects/zero.csp" "$(page_title English)"
    # The first run's pictures, put where this system's would be once the project is open.
    mkdir -p "$home/result/image"
    cp -r "$work/first_pictures"/. "$home/result/image/"
    [ -f "$home/result/image/System0.svg" ] || fail "the first run's picture is missing"
    shoot "$out_dir/zero_drawing.png"
    click_widget 1024
    wait_message "Lumra"
    shoot "$out_dir/zero_refused.png"
    xdotool key Return
    wait_message_gone Lumra
    page_shown "$(page_title English)" || fail "NEXT left the piping step"
    [ ! -f "$home/result/image/System0.svg" ] || fail "the refused system kept its old picture"
    close_program
    exit 0
fi

project_file=$work/projects/piping.csp
# The indoor unit's panel: a dialog when a series is dropped, beside the drawing when a drawn unit
# is selected. The report places its widgets on the screen; only those inside the panel's box
# (box_x, box_y, box_w, box_h) count, as the page may show another panel at the same time.
panel_box() {
    awk -F'\t' -v key="$1" -v x0="$box_x" -v y0="$box_y" -v x1=$((box_x + box_w)) -v y1=$((box_y + box_h)) \
        '($2 == key || $3 == key) && $4 >= x0 && $5 >= y0 && $4 < x1 && $5 < y1 { print $4, $5, $6, $7; found = 1; exit }
         END { exit !found }' "$report"
}
panel_shows() { panel_box "$1" >/dev/null; }
wait_panel_widget() { wait_for "the indoor unit's panel shows no '$1'" panel_shows "$1"; }
# Qt's colour of a selected row.
highlight=308CC6
# Chooses a model of the product shown in the panel: a click in the model list's first column
# gives it the keyboard, typing the model selects its row, a double click on that row chooses it,
# and OK applies it. Photographed with the model chosen. Typing goes astray when a busy program
# takes its keys too far apart (the list then searches each part on its own): typed again.
# The list's selected row (row, from the list's top), once the screen has settled: the selected
# row is drawn in the highlight colour across the list, read near its right end, clear of the
# texts (the columns keep to their contents) and of the scroll bar.
selected_row_shown() {
    shoot "$work/panel.png"
    row=$(convert "$work/panel.png" -crop "1x$((bottom - top))+$((px + pw - 20))+$top" +repage txt:- \
              | awk -F'[,:]' -v c="$highlight" 'index($0, c) { sum += $2; n++ } END { if (n) print int(sum / n) }')
    [ -n "$row" ]
}
# Usage: choose_model <product> <model> <picture>
choose_model() {
    local px py pw ph lx ly lw lh top bottom row x y attempt
    wait_panel_widget "$1"
    wait_panel_widget "Pipe length(m)"
    # The model list stands between the product list and the pipe length.
    read -r px py pw ph < <(panel_box "$1")
    read -r lx ly lw lh < <(panel_box "Pipe length(m)")
    top=$((py + ph + 4))
    bottom=$((ly - 4))
    for attempt in 1 2 3; do
        click $((px + 30)) $(( (top + bottom) / 2 ))
        xdotool type --delay 40 "$2"
        wait_for "typing $2 selected no row of the model list (see $work/panel.png)" selected_row_shown
        double_click $((px + 30)) $((top + row))
        # A wrong model chosen (the typing gone astray) shows as no change: chosen again.
        holds_within "$patience" panel_shows "Equipment Model:$2" && break
        [ "$attempt" = 3 ] && fail "the panel never chose $2 (see $work/panel.png)"
        echo "the panel chose another model than $2, choosing again (attempt $attempt)" >&2
    done
    shoot "$out_dir/$3.png"
    read -r x y < <(panel_box OK | awk '{ print $1 + int($3 / 2), $2 + int($4 / 2) }')
    click "$x" "$y"
}
# The panel the drop of a series opened, as a dialog.
choose_model_of_new_unit() {
    local id
    id=$(wait_dialog "^IU Edit$")
    read -r box_x box_y box_w box_h < <(xdotool getwindowgeometry --shell "$id" \
        | awk -F= '{ v[$1] = $2 } END { print v["X"], v["Y"], v["WIDTH"], v["HEIGHT"] }')
    choose_model "$@"
    wait_window_gone "^IU Edit$"
}
# The panel of the unit selected in the drawing, below its title on the page's right.
choose_model_of_drawn_unit() {
    box_x=$((WIDTH / 2)) box_y=0 box_w=$((WIDTH / 2)) box_h=$HEIGHT
    wait_panel_widget "IU Edit"
    read -r box_x box_y box_w box_h < <(panel_box "IU Edit")
    box_x=$((box_x - 12)) box_y=$((box_y - 12)) box_w=$((WIDTH - box_x)) box_h=$((HEIGHT - box_y))
    choose_model "$@"
}

step "open the project and show step 7"
start_program
open_piping_step "Open Project" "$project_file" "$(page_title English)"
shoot "$out_dir/empty_drawing.png"

step "a joint onto the outdoor unit's slot"
drag $(joint_picture) $(in_editor 208 153)
park_pointer
shoot "$out_dir/joint_drawn.png"
[ "$(pixels_changed "$out_dir/empty_drawing.png" "$out_dir/joint_drawn.png")" -ge 300 ] \
    || fail "the drop of the joint changed nothing"

step "two indoor units into the joint's slots, their models chosen in the panel"
drag $(series_picture 0) $(in_editor 378 153)
choose_model_of_new_unit "Four-way Cassette" LV4C-112 first_panel
park_pointer
shoot "$out_dir/first_unit.png"
[ "$(pixels_changed "$out_dir/joint_drawn.png" "$out_dir/first_unit.png")" -ge 300 ] \
    || fail "the drop of the first unit changed nothing"
drag $(series_picture 1) $(in_editor 378 222)
choose_model_of_new_unit "One-way Cassette" LV1C-071 second_panel
park_pointer
shoot "$out_dir/drawn_system.png"
[ "$(pixels_changed "$out_dir/first_unit.png" "$out_dir/drawn_system.png")" -ge 300 ] \
    || fail "the drop of the second unit changed nothing"

step "Calculate and the result window"
calculate_and_show_result
# Kept for the second run: the program clears its pictures when a project is closed or opened.
cp -r "$home/result/image" "$work/first_pictures"
cp "$home/result/image/System0.bmp" "$out_dir/System0.bmp"
check_drawing_labels "$home/result/image/System0.svg" "$out_dir/System0.bmp"

step "the second unit's model changed in its panel beside the drawing, calculated again"
click_widget 1115
wait_window_gone "CALCULATION RESULT"
# The second unit, further right than where it was dropped: its sized pipe's label needs the room.
click $(in_editor 420 222)
choose_model_of_drawn_unit "One-way Cassette" LV1C-056 changed_panel
park_pointer
shoot "$out_dir/changed_model.png"
stamp=$(file_stamp "$home/result/image/System0.svg")
click_widget 1114
wait_file_rewritten "$home/result/image/System0.svg" "$stamp"
park_pointer
shoot "$out_dir/changed_calculated.png"

step "save through the START menu"
save_project_again "$project_file"
"$python" "$source_dir/tests/e2e/saved_pipe_sizes.py" "$source_dir/tests/model/keyed_tree_codec.py" \
    "$project_file" 3 || fail "the saved pipes have not their sizes"
"$python" "$source_dir/tests/e2e/saved_unit_models.py" "$source_dir/tests/model/keyed_tree_codec.py" \
    "$project_file" LV4C-112 LV1C-056 || fail "the saved units have not the chosen models"

step "NEXT passes"
click_widget 1024
wait_page "Controller Selection"
shoot "$out_dir/controllers.png"
quit_program
DRIVE
chmod +x "$work/drive.sh"
export work bin_dir out_dir source_dir python
run_in_virtual_display "-screen 0 1280x800x24" "$work/drive.sh" draw
run_in_virtual_display "-screen 0 1280x800x24" "$work/drive.sh" zero
run_in_virtual_display "-screen 0 1024x768x24" "$work/drive.sh" layout Russian "Открыть проект"
echo "screenshots:"
for name in empty_drawing joint_drawn first_unit drawn_system result controllers zero_drawing zero_refused \
    piping_Russian_{GROUP1,outdoor,joint,distributor,indoor,pipe,GROUP2,ms_box}; do
    echo "  $out_dir/$name.png"
done
