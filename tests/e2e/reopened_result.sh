#!/usr/bin/env bash
# Drives the real program in a virtual display from the controller step to the result, then
# through a save and a second start to the result again. A project of two systems of eight drawn
# units each (written by the program's own save) is opened at the controller step; the first unit
# gets the first controller of the picture pop-up, NEXT shows the wiring page, where a double click
# on GROUP1 in the system manager draws its wiring with that controller, and NEXT shows the result,
# which holds both systems' wiring pictures. START's Save Project writes the project and
# the program is closed. Started again, the saved project is opened (which empties the pictures'
# folder) and the RESULT step button is pressed on the project page, the wiring step never
# visited: the result step draws the missing wiring pictures itself, the chosen controller
# among them, and shows the report. Every step is photographed.
# Usage: reopened_result.sh <program folder> <output folder for the screenshots> <source folder>
#        <fixture writer>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
fixture_writer=$4
begin_run "$out_dir" Xvfb xauth mcookie xdotool convert python3
copy_program "$bin_dir"
"$fixture_writer" "$work/projects/reopened.csp"

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
export LUMRA_HOME=$work/home LUMRA_GEOMETRY_REPORT=$work/geometry.txt
report=$LUMRA_GEOMETRY_REPORT
check="$python $source_dir/tests/e2e/geometry_check.py"
project_file=$work/projects/reopened.csp
images=$LUMRA_HOME/result/image
cd "$work"
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null || true' EXIT
source "$source_dir/tests/e2e/x_session.sh"

click_widget() {
    local x y
    read -r x y < <($check "$report" centre "$1") || fail "no widget '$1' on the screen"
    click "$x" "$y"
}
# x y width height of the lowest label captioned so in the report (the page's title comes higher).
widget_box() {
    awk -F'\t' -v name="$1" '$1 == "label" && $3 == name && (!found || $5 > y) { box = $4 " " $5 " " $6 " " $7; y = $5; found = 1 }
        END { if (!found) exit 1; print box }' "$report" || fail "no widget '$1' on the screen"
}
open_project() {
    rm -f "$report"
    start_program
    wait_page start
    click_widget OpenButton
    wait_dialog "^Open Project$" >/dev/null
    type_path "$project_file"
    wait_window_gone "^Open Project$"
    wait_page "Project Information Setting"
}
# The report's end, where the drawings are: the wheel turned over the browser, photographed into
# $1 once the report has moved.
show_report_end() {
    snap "$work/report_top.png"
    move_pointer $((WIDTH / 2)) $((HEIGHT / 2))
    xdotool click --repeat 200 --delay 10 5
    park_pointer
    shoot_changed "$work/report_top.png" "$1" 1000 "the wheel did not move the report"
}
# The result page's report holds both systems' wiring pictures, written in result/image.
check_report() {
    local name
    [ -f "$LUMRA_HOME/result/result.htm" ] || fail "no report was written"
    for name in System0_Electric.bmp System1_Electric.bmp; do
        grep -q "$name" "$LUMRA_HOME/result/result.htm" || fail "the report does not show $name"
        [ -s "$images/$name" ] || fail "the wiring picture $name was not written"
    done
}
# The first system's wiring drawing shows the controller chosen for its first unit, by its model.
controller_drawn() { grep -q ">LWC-10<" "$images/System0_Electric.svg" 2>/dev/null; }

step "open the project at the controller step"
open_project
click_widget 1019
wait_page "Controller Selection"
park_pointer
shoot "$out_dir/controllers.png"

step "the first controller of the pop-up for the first unit"
# The grid fits its columns to what they show: the first unit's cell under "Controllers" is read
# from the report.
read -r cell_x cell_y < <(grid_cell controllers Controllers 1)
click "$cell_x" "$cell_y"
shoot_changed "$out_dir/controllers.png" "$work/popup.png" 500 "no pop-up opened"
click $((cell_x + 80)) $((cell_y + 18))
wait_popup_gone "the controller pop-up"
park_pointer
shoot_changed "$out_dir/controllers.png" "$out_dir/controller_chosen.png" 200 "choosing a controller changed nothing"

step "NEXT to the wiring page; GROUP1 chosen in the system manager"
click_widget 1024
wait_page "Electrical Drawing"
park_pointer
shoot "$work/wiring_shown.png"
# The systems' names are the red texts in the panel (no system is calculated yet).
read -r first_x first_y < <("$python" "$source_dir/tests/e2e/red_text_lines.py" "$work/wiring_shown.png" \
    $(awk -F'\t' '$1 == "page" && $2 == "System Manager" { print $4, $5, $6, $7 }' "$report") | sed -n 1p) \
    || fail "no system name in the system manager"
move_pointer "$first_x" "$first_y"; xdotool click --repeat 2 --delay 90 1
park_pointer
shoot_changed "$work/wiring_shown.png" "$out_dir/wiring.png" 200 "choosing GROUP1 changed nothing"

step "NEXT to the result"
click_widget 1024
wait_page RESULT
check_report
# The page writes its pictures when it is left: GROUP1's shows the chosen controller.
controller_drawn || fail "GROUP1's wiring drawing does not show the chosen controller"
park_pointer
shoot "$out_dir/result_first_run.png"

step "save the project and close the program"
save_project_again "$project_file"
close_program Warning

step "start again, open the saved project: no wiring picture is left"
open_project
if ls "$images"/*_Electric.svg >/dev/null 2>&1; then
    fail "opening left wiring pictures behind: $(ls "$images")"
fi

step "RESULT from the project page, the wiring step not visited"
click_widget 1017
wait_page RESULT
check_report
controller_drawn || fail "the reopened project's wiring drawing lacks the chosen controller"
park_pointer
shoot "$out_dir/result_reopened.png"
$check "$report" fits || fail "the result page does not fit (see $out_dir/result_reopened.png)"
show_report_end "$out_dir/result_reopened_end.png"
# The first system's wiring picture as the result step drew it, kept to be looked at.
convert "$images/System0_Electric.bmp" "$out_dir/reopened_System0_wiring.png"
close_program Warning
DRIVE
chmod +x "$work/drive.sh"
export work bin_dir out_dir source_dir python
run_in_virtual_display "-screen 0 1280x800x24" "$work/drive.sh"
echo "screenshots:"
for name in controllers controller_chosen wiring result_first_run result_reopened result_reopened_end \
            reopened_System0_wiring; do
    echo "  $out_dir/$name.png"
done
