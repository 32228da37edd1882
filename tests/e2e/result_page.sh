#!/usr/bin/env bash
# Drives the real program in a virtual display to the result step. A project with one system that
# passes the real piping calculation (written by the program's own save) is opened and taken through
# the controller and wiring steps, which write the drawings' pictures, to the result step; the
# report holds the system and both pictures and is shown scrolled to its end, where the pictures
# are. PREVIOUS and NEXT enter the step again and the report is written anew. Every step is
# photographed.
# Usage: result_page.sh <program folder> <output folder for the screenshots> <source folder>
#        <fixture writer>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
fixture_writer=$4
begin_run "$out_dir" Xvfb xauth mcookie xdotool import compare convert python3
copy_program "$bin_dir"
LUMRA_HOME=$work/home "$fixture_writer" "$work/projects/result.csp"

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
cd "$work"
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null || true' EXIT

source "$source_dir/tests/e2e/x_session.sh"
report=$LUMRA_HOME/geometry.txt
check="$python $source_dir/tests/e2e/geometry_check.py"
# The report's end, where the drawings are: the wheel turned over the browser, photographed into
# $1 once the report has moved.
show_report_end() {
    snap "$work/report_top.png"
    move_pointer $((WIDTH / 2)) $((HEIGHT / 2))
    xdotool click --repeat 200 --delay 10 5
    park_pointer
    shoot_changed "$work/report_top.png" "$1" 1000 "the wheel did not move the report"
}

step "open the project and show the RESULT step"
export LUMRA_GEOMETRY_REPORT=$report
start_program
open_from_start_page "$work/projects/result.csp"
# The wiring step writes the wiring pictures the result step needs; the piping check on the way to
# the result writes the piping pictures.
click_widget 1019
wait_page "Controller Selection"
click_widget 1024
wait_page "Electrical Drawing"
click_widget 1024
wait_page RESULT
[ -f "$LUMRA_HOME/result/result.htm" ] || fail "no report was written"
grep -q "GROUP1" "$LUMRA_HOME/result/result.htm" || fail "the report does not hold the system"
for name in System0.bmp System0_Electric.bmp; do
    grep -q "$name" "$LUMRA_HOME/result/result.htm" || fail "the report does not show $name"
    [ -s "$LUMRA_HOME/result/image/$name" ] || fail "the drawing picture $name was not written"
done
park_pointer
shoot "$out_dir/result_top.png"
$check "$report" fits || fail "the result page does not fit (see $out_dir/result_top.png)"
cp "$report" "$out_dir/result_top.txt"
show_report_end "$out_dir/result_before.png"
cp "$LUMRA_HOME/result/result.htm" "$out_dir/result_before.txt"

step "PREVIOUS and NEXT write the report anew"
written=$(file_stamp "$LUMRA_HOME/result/result.htm")
click_widget 1038
wait_page "Electrical Drawing"
click_widget 1024
wait_page RESULT
wait_for "the report was not written anew" file_rewritten "$LUMRA_HOME/result/result.htm" "$written"
show_report_end "$out_dir/result_after.png"

close_program Warning
DRIVE
chmod +x "$work/drive.sh"
export work bin_dir out_dir source_dir python
LUMRA_HOME=$work/home run_in_virtual_display "-screen 0 1280x800x24" "$work/drive.sh"
echo "screenshots:"
for name in result_top result_before result_after; do
    echo "  $out_dir/$name.png"
done
