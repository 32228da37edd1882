#!/usr/bin/env bash
# The catalogue browser from the START menu: a series browsed, then the catalogue opened for
# editing with the access code and a capacity changed; after a restart the change is shown from
# the user's own copy while the shipped catalogue is as delivered.
# Usage: catalogue_edit.sh <program folder> <output folder> <source folder>
set -euo pipefail
bin_dir=$1
out_dir=$2
source_dir=$3
for tool in xvfb-run xdotool import compare convert sqlite3; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
mkdir -p "$out_dir"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/data"
cp -r "$bin_dir"/. "$work/home"/

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
out_dir=$1
work=$2
source_dir=$3
cd "$work"
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null || true' EXIT
source "$source_dir/tests/e2e/x_session.sh"

# The first leaf of the first series: the tree's first row, then three rows down.
first_leaf() {
    click 150 "$1"
    for _ in 1 2 3; do xdotool key Down; done
}
# Database and Modify database, after the commands before them in the START menu.
database=7
modify_database=8

step "browse a series"
start_program
click_new
run_menu_command $database
wait_window "^Database$" >/dev/null
park_pointer
shoot "$work/browser_empty.png"
first_leaf 10
park_pointer
shoot "$out_dir/browse.png"
changed=$(pixels_changed "$work/browser_empty.png" "$out_dir/browse.png")
[ "$changed" -ge 2000 ] || fail "choosing a series showed no table ($changed pixels changed)"
xdotool key Escape
wait_window_gone "^Database$"

step "modify with the access code"
run_menu_command $modify_database
wait_dialog "^Please enter the password:$" >/dev/null
xdotool type --delay 20 plorvent
xdotool key Return
wait_window "^Database$" >/dev/null
park_pointer
shoot "$out_dir/modify_open.png"
first_leaf 44
park_pointer
shoot "$out_dir/modify_before.png"
xdotool mousemove --sync 526 79 click --repeat 2 1
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 20 "98765"
xdotool key Return
park_pointer
shoot "$out_dir/modify_after.png"
xdotool key Escape
wait_window_gone "^Database$"
quit_program

step "restart and browse again"
start_program
click_new
run_menu_command $database
wait_window "^Database$" >/dev/null
first_leaf 44
park_pointer
shoot "$out_dir/browse_after_restart.png"
xdotool key Escape
wait_window_gone "^Database$"
quit_program
DRIVE
chmod +x "$work/drive.sh"
LUMRA_HOME=$work/home XDG_DATA_HOME=$work/data HOME=$work \
    xvfb-run -a -s "-screen 0 1280x800x24" "$work/drive.sh" "$out_dir" "$work" "$source_dir"

copy=$(find "$work/data" -name Product.db | head -n1)
[ -n "$copy" ] || { echo "FAILED: no user copy of the catalogue"; exit 1; }
in_copy=$(sqlite3 "$copy" .dump | grep -c 98765 || true)
in_shipped=$(sqlite3 "$work/home/Product.db" .dump | grep -c 98765 || true)
echo "rows with the new capacity: user copy $in_copy, shipped $in_shipped"
[ "$in_copy" -ge 1 ] || { echo "FAILED: the edit did not reach the user copy"; exit 1; }
[ "$in_shipped" = 0 ] || { echo "FAILED: the shipped catalogue was changed"; exit 1; }
echo "screenshots in $out_dir"
