#!/usr/bin/env bash
# Drives the real program in a virtual display through the economics window. The outdoor-unit
# run's project (systems GROUP1 and GROUP2 over rooms with typed loads) is opened; the ECONOMICS
# button of the step layout opens the economics window on January 2001. Tuesday 2 January of
# GROUP1 is clicked: the hour grid shows its working hours; hour 13 is switched off with the
# keyboard (a move into the schedule column and Space) and hour 5 gets the price 1.5. Calculate
# writes the economics report, which opens in the result viewer. The project saved through the
# START menu holds the edited day, read by the independent reader. The window is then opened
# again in Spanish and photographed: the month list, the weekdays, the months' first days and the
# charts' captions in Spanish words.
# Usage: economics_window.sh <program folder> <output folder for the screenshots> <source folder>
#        <fixture writer>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
fixture_writer=$4
begin_run "$out_dir" Xvfb xauth mcookie xdotool convert python3
copy_program "$bin_dir"
"$fixture_writer" "$work/projects/economics.csp"

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
export LUMRA_HOME=$work/home LUMRA_GEOMETRY_REPORT=$work/home/geometry.txt
report=$LUMRA_GEOMETRY_REPORT
check="$python $source_dir/tests/e2e/geometry_check.py"
cd "$work"
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null || true' EXIT
source "$source_dir/tests/e2e/x_session.sh"

# The economics window's layout: the calendar left (three quarters of the width from x 10,
# y 50), the hour grid right of it with rows 25 pixels high, Calculate under the grid.
economics_layout() {
    local geometry
    geometry=$(xdotool getwindowgeometry --shell "$economics")
    ew=$(echo "$geometry" | sed -n 's/^WIDTH=//p')
    eh=$(echo "$geometry" | sed -n 's/^HEIGHT=//p')
    ex=$(echo "$geometry" | sed -n 's/^X=//p')
    ey=$(echo "$geometry" | sed -n 's/^Y=//p')
    calendar_width=$(( (ew - 20) * 3 / 4 ))
    cell_width=$(( calendar_width / 7 ))
    cell_height=$(( (eh - 60) / 6 - 2 ))
    grid_x=$(( 10 + calendar_width + 5 ))
    column_width=$(( (ew - 10 - grid_x) / 3 - 5 ))
}
# The grid's title row grows to its wrapped titles: its height is where the first line crosses
# the hour column (title colour) below the grid's top, seen in a picture of the window.
measure_title_height() {
    shoot "$work/grid.png"
    local x=$((ex + grid_x + 6)) y
    title_height=
    for y in $(seq $((ey + 50 + 20)) $((ey + 50 + 120))); do
        if [ "$(convert "$work/grid.png" -format "%[pixel:p{$x,$y}]" info:)" != "srgb(52,174,204)" ]; then
            title_height=$((y - ey - 50 - 1))
            return 0
        fi
    done
    fail "no line under the grid's title row"
}
# A day cell of the calendar by its row and column (from 0).
click_day() {
    click $((ex + 10 + $2 * (cell_width + 1) + cell_width / 2)) $((ey + 50 + 16 + $1 * cell_height + cell_height / 2))
}
# The price cell of an hour (1 to 24).
click_price() {
    click $((ex + grid_x + 2 + column_width + column_width / 2)) $((ey + 50 + 2 + title_height + 25 * ($1 - 1) + 12))
}

step "open the project"
start_program
wait_page start
click_widget OpenButton
wait_dialog "^Open Project$" >/dev/null
type_path "$work/projects/economics.csp"
wait_window_gone "^Open Project$"
wait_page "Project Information Setting"

step "ECONOMICS opens the economics window"
click_widget 1016
economics=$(wait_window "^Economics Analysis$")
economics_layout
[ "$ew" -ge 1000 ] && [ "$eh" -ge 700 ] || fail "the economics window is only $ew x $eh"
park_pointer
shoot "$out_dir/economics_calendar.png"

step "Tuesday 2 January shows its hours"
click_day 0 1
park_pointer
shoot_changed "$out_dir/economics_calendar.png" "$out_dir/economics_day.png" 500 "the click on a day changed nothing"

step "hour 13 off by keyboard, hour 5 at 1.5"
measure_title_height
click_price 13
xdotool key Right space
click_price 5
xdotool type --delay 50 "1.5"
xdotool key Return
park_pointer
shoot_changed "$out_dir/economics_day.png" "$out_dir/economics_day_edited.png" 50 "the hour and the price changed nothing"

step "Calculate shows the report in the viewer"
click $((ex + grid_x + (ew - 10 - grid_x) / 2)) $((ey + eh - 38 + 13))
# The viewer carries the window's title; it is photographed once it has the keyboard.
wait_for "no report viewer took the keyboard" twin_has_keyboard "Economics Analysis" "$economics"
shoot "$out_dir/economics_report.png"
page="$work/home/result/Economics Analysis.htm"
grep -q "1.GROUP1:" "$page" || fail "the report names no GROUP1"
grep -q "Power kWh" "$page" || fail "the report holds no energy"
grep -q "Load kWh" "$page" || fail "the report's loads are not labelled as energy"
cp "$page" "$out_dir/economics_report.txt"

step "close the viewer and the window, save the project"
xdotool key Return
# Escape then reaches the economics window, under the pointer.
wait_for "the report viewer stayed open" twin_gone "Economics Analysis" "$economics"
xdotool key Escape
wait_window_gone "^Economics Analysis$"
save_project_again "$work/projects/economics.csp"
quit_program
"$python" "$source_dir/tests/e2e/saved_calendar_match.py" "$source_dir/tests/model/keyed_tree_codec.py" \
    "$work/projects/economics.csp" 0 Schedule 1 7=0 8=1 12=0 16=1 17=0 \
    || fail "the saved schedule is not the edited one"
"$python" "$source_dir/tests/e2e/saved_calendar_match.py" "$source_dir/tests/model/keyed_tree_codec.py" \
    "$work/projects/economics.csp" 0 HourFactor 1 3=0.7 4=1.5 5=0.7 \
    || fail "the saved prices are not the edited ones"

step "the window in Spanish: the calendar's days, months and charts in Spanish words"
home=$work/home
choose_language Spanish
start_program "^Lumra Software de selección"
click_widget OpenButton
wait_dialog "^Abrir proyecto$" >/dev/null
type_path "$work/projects/economics.csp"
wait_window_gone "^Abrir proyecto$"
wait_page "Project Information Setting"
click_widget 1016
economics=$(wait_window "^Análisis económico$")
economics_layout
click_day 0 1
park_pointer
wait_for "the month list does not show 'enero'" grep -q "$(printf '\tenero\t')" "$report"
shoot "$out_dir/economics_calendar_Spanish.png"
xdotool key Escape
wait_window_gone "^Análisis económico$"
close_program Advertencia
DRIVE
chmod +x "$work/drive.sh"
export work bin_dir out_dir source_dir python
run_in_virtual_display "-screen 0 1280x800x24" "$work/drive.sh"
echo "screenshots:"
for name in economics_calendar economics_day economics_day_edited economics_report economics_calendar_Spanish; do
    echo "  $out_dir/$name.png"
done
