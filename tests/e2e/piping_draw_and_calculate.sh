#!/usr/bin/env bash
# Drives the real program in a virtual display through the piping page (step 7). A project of one
# system, GROUP1 with LVX-224H and two rooms' cassettes, written by the program's own save, is
# opened at step 7: the empty drawing holds the outdoor unit and its slot. A two-way joint is
# dragged from the palette onto the slot and the two indoor units into the joint's slots; the
# system manager's Calculate sizes the pipes and More shows the result window. The pictures
# System0.svg and .bmp are written, the saved file (read by the independent reader) keeps the
# three pipes' sizes, and NEXT reaches the controllers. A second run opens the system drawn with a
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
begin_run "$out_dir" Xvfb xauth mcookie xdotool import compare convert python3 sqlite3
mkdir "$work/projects"
"$fixture_writer" "$work/projects/piping.csp"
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

choose_language() {
    [ "$1" = English ] && return 0
    local hex padding
    hex=$(printf '%s' "$1" | od -An -tx1 | tr -d ' \n')
    padding=$(printf '%0*d' $(( (${#1} + 1) * 4 - ${#hex} )) 0)
    printf '{"value": "", "children": [["Language", {"value": "%s%s", "children": []}]]}' "$hex" "$padding" \
        > "$work/settings-$1.json"
    "$python" "$source_dir/tests/model/keyed_tree_codec.py" encode "$work/settings-$1.json" "$home/default.ini"
}
page_title() {
    [ "$1" = English ] && { echo "Refrigerant Piping Drawing"; return; }
    sqlite3 "$bin_dir/Product.db" "select \"$1\" from \"_TRANSLATE\" where \"Key\" = 'Refrigerant Piping Drawing'"
}
# NEXT first calculates every system: on a busy machine the message takes its time.
wait_message() {
    for _ in $(seq 300); do
        [ "$(xdotool search --onlyvisible --name "^$1$" | grep -cvx "$window")" -ge 1 ] && return 0
        sleep 0.1
    done
    fail "no message '$1' appeared"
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
    sleep 0.5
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
    # Whether the report holds a caption starting with the panel title.
    has_panel() {
        awk -F'\t' -v title="$1" '$1 == "label" && index($3, title) == 1 { found = 1 } END { exit !found }' "$report"
    }
    # Clicks a symbol or pipe of the drawing and checks the window once the panel titled by the
    # key's translation is reported.
    show_panel() {
        local title
        title=$(translated "$2")
        [ -n "$title" ] || fail "no translation of '$2'"
        click $(in_editor "$3" "$4")
        park_pointer
        for _ in $(seq 50); do
            has_panel "$title" && break
            sleep 0.1
        done
        has_panel "$title" || fail "no panel '$title' after a click at $3,$4 in the drawing"
        sleep 0.5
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
    move_pointer $((lx + 30)) $((ly + 24))
    xdotool click --repeat 2 1
    park_pointer
    sleep 1
    check_window GROUP2
    show_panel ms_box "MS Edit" 180 150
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
    sleep 0.5
    $check "$report" pages | grep -x "$(page_title English)" >/dev/null || fail "NEXT left the piping step"
    [ ! -f "$home/result/image/System0.svg" ] || fail "the refused system kept its old picture"
    close_program
    exit 0
fi

project_file=$work/projects/piping.csp
step "open the project and show step 7"
start_program
open_piping_step "Open Project" "$project_file" "$(page_title English)"
shoot "$out_dir/empty_drawing.png"

step "a joint onto the outdoor unit's slot, the two indoor units into its slots"
draw_joint_with_two_units "$out_dir/empty_drawing.png"

step "Calculate and the result window"
calculate_and_show_result
# Kept for the second run: the program clears its pictures when a project is closed or opened.
cp -r "$home/result/image" "$work/first_pictures"
cp "$home/result/image/System0.bmp" "$out_dir/System0.bmp"

step "save through the START menu"
run_menu_command 3
sleep 1
"$python" "$source_dir/tests/e2e/saved_pipe_sizes.py" "$source_dir/tests/model/keyed_tree_codec.py" \
    "$project_file" 3 || fail "the saved pipes have not their sizes"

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
