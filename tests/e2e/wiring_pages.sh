#!/usr/bin/env bash
# Drives the real program in a virtual display through the controller page (step 8) and the
# wiring page (step 9). A project of two systems of eight drawn units each, written by the
# program's own save, is opened; GROUP1 is chosen in the system manager of the piping step, and
# the controller step shown with its step button. A click in the controller column opens the
# pop-up of controller pictures; a click on the first picture gives the unit that controller; the
# first central controller is ticked. NEXT reaches the wiring page, which draws GROUP1, the system
# the manager highlights, and writes its pictures. Preview from the editor's menu hands the
# picture to the desktop's opener, here a stand-in "xdg-open" that records what it was given. The
# pages, the pop-up, the drawing and the menu are photographed.
# Usage: wiring_pages.sh <program folder> <output folder for the screenshots> <source folder>
#        <fixture writer>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
fixture_writer=$4
begin_run "$out_dir" Xvfb xauth mcookie xdotool convert python3
copy_program "$bin_dir"
"$fixture_writer" "$work/projects/wiring.csp"
record_opener

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
export LUMRA_HOME=$work/home LUMRA_GEOMETRY_REPORT=$work/geometry.txt
export PATH=$work/opener:$PATH
report=$LUMRA_GEOMETRY_REPORT
check="$python $source_dir/tests/e2e/geometry_check.py"
cd "$work"
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null || true' EXIT
source "$source_dir/tests/e2e/x_session.sh"

# x y width height of the lowest label captioned so in the report (the page's title comes higher).
lowest_label_box() {
    wait_widget "$1"
    awk -F'\t' -v name="$1" '$1 == "label" && $3 == name && (!found || $5 > y) { box = $4 " " $5 " " $6 " " $7; y = $5; found = 1 }
        END { if (!found) exit 1; print box }' "$report" || fail "no label '$1' on the screen"
}

# Double clicks the n-th system of the system manager, whose rows begin under its column title.
pick_system() {
    local lx ly
    read -r lx ly < <(awk -F'\t' '$1 == "section" && $2 == "1036" { print $4, $5 + $7; exit }' "$report") \
        || fail "no system manager list"
    move_pointer $((lx + 30)) $((ly + 16 * $1 - 8))
    xdotool click --repeat 2 --delay 90 1
    park_pointer
}

step "open the project; GROUP1 chosen in the system manager of the piping step"
start_program
wait_page start
click_widget OpenButton
wait_dialog "^Open Project$" >/dev/null
type_path "$work/projects/wiring.csp"
wait_window_gone "^Open Project$"
wait_page "Project Information Setting"
click_widget 1015
wait_page "Refrigerant Piping Drawing"
park_pointer
shoot "$work/piping.png"
pick_system 1
shoot_changed "$work/piping.png" "$out_dir/piping_GROUP1_English.png" 20 "choosing GROUP1 changed nothing"

step "the controller step"
click_widget 1019
wait_page "Controller Selection"
park_pointer
shoot "$out_dir/controllers_English.png"

step "the controller pop-up from the first unit's controller cell"
read -r column_x column_w < <(column_box controllers Controllers)
cell_x=$((column_x + column_w / 2))
cell_y=$(line_middle controllers 1)
click "$cell_x" "$cell_y"
shoot_changed "$out_dir/controllers_English.png" "$out_dir/controller_popup_English.png" 500 "no pop-up opened"

step "the first controller chosen"
click $((cell_x + 80)) $((cell_y + 18))
park_pointer
wait_screen_changed "$out_dir/controller_popup_English.png" 500 "the pop-up stayed open"
shoot_changed "$out_dir/controllers_English.png" "$out_dir/controller_chosen_English.png" 200 \
    "choosing a controller changed nothing"

step "the first central controller ticked"
read -r cx cy cw ch < <(lowest_label_box "CCM & NetWork")
click $((cx + 14)) $(line_middle "central controllers" 1)
park_pointer
shoot_changed "$out_dir/controller_chosen_English.png" "$out_dir/central_ticked_English.png" 20 \
    "the tick changed nothing"

step "NEXT to the wiring page, on GROUP1 as the system manager highlights it"
click_widget 1024
wait_page "Electrical Drawing"
park_pointer
shoot "$out_dir/wiring_English.png"

step "Preview through the editor's menu"
move_pointer $((WIDTH / 2)) $((HEIGHT / 2))
xdotool click 3
wait_menu
shoot "$out_dir/wiring_menu_English.png"
xdotool key Down Down Down Return
wait_for "Preview handed nothing to the opener" test -s "$work/opener/opened.txt"
grep -q "_Electric.svg" "$work/opener/opened.txt" 2>/dev/null || fail "Preview handed nothing to the opener"
# The drawing previewed is GROUP1's, the first system's, not the last one calculated on the way in.
grep -q "/System0_Electric.svg$" "$work/opener/opened.txt" \
    || fail "the wiring page shows another system than GROUP1: $(cat "$work/opener/opened.txt")"
# The page writes its pictures when they are needed, as for the preview, not when it is shown.
ls "$LUMRA_HOME"/result/image/*_Electric.svg >/dev/null 2>&1 || fail "the preview wrote no wiring picture"
ls "$LUMRA_HOME"/result/image/*_Electric.bmp >/dev/null 2>&1 || fail "the wiring picture has no bitmap twin"
close_program Warning
DRIVE
chmod +x "$work/drive.sh"
export work bin_dir out_dir source_dir python
run_in_virtual_display "-screen 0 1280x800x24" "$work/drive.sh"
echo "screenshots:"
for name in piping_GROUP1_English controllers_English controller_popup_English controller_chosen_English central_ticked_English \
            wiring_English wiring_menu_English; do
    echo "  $out_dir/$name.png"
done
