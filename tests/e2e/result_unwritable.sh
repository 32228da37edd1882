#!/usr/bin/env bash
# Drives the real program in a virtual display to the result step with a file named "result"
# where the result folder belongs. The result step's piping check cannot write the system's
# picture: one message names the picture and the cause, and nothing after it blames the drawing
# (no "Pls check drawing page."): the next click reaches the controller step. Photographed.
# Usage: result_unwritable.sh <program folder> <output folder for the screenshots> <source folder>
#        <fixture writer>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
fixture_writer=$4
begin_run "$out_dir" Xvfb xauth mcookie xdotool convert python3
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

step "open the project and show the piping step"
export LUMRA_GEOMETRY_REPORT=$report
start_program
open_from_start_page "$work/projects/result.csp"
click_widget 1015
wait_page "Refrigerant Piping Drawing"

step "RESULT with a file where the result folder belongs"
rm -rf "$LUMRA_HOME/result"
echo "not a folder" > "$LUMRA_HOME/result"
click_widget 1017
wait_message Lumra
shoot "$out_dir/result_unwritable_message.png"
xdotool key Return
wait_message_gone Lumra

step "no second message: the next click reaches the controller step"
click_widget 1019
wait_page_not_message "Controller Selection" Lumra "a second message followed the failed write"
park_pointer
shoot "$out_dir/result_unwritable_after.png"
[ -f "$LUMRA_HOME/result" ] || fail "the file named result is gone"

close_program Warning
DRIVE
chmod +x "$work/drive.sh"
export work bin_dir out_dir source_dir python
LUMRA_HOME=$work/home run_in_virtual_display "-screen 0 1280x800x24" "$work/drive.sh"
echo "screenshots:"
for name in result_unwritable_message result_unwritable_after; do
    echo "  $out_dir/$name.png"
done
