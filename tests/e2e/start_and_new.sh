#!/usr/bin/env bash
# Starts the program in a virtual display, photographs the start page, clicks New and checks
# that the project step is shown under the program's title.
# Usage: start_and_new.sh <program folder> <output folder for the screenshots> <source folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
begin_run "$out_dir" Xvfb xauth mcookie xdotool python3
copy_program "$bin_dir"

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
cd "$work"
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null || true' EXIT
source "$source_dir/tests/e2e/x_session.sh"
title="Lumra System Selection Software 1.0"

step "the start page"
start_program
echo "window $WIDTH x $HEIGHT at $X,$Y"
park_pointer
shoot "$out_dir/start_page.png"

step "New shows the project step"
click_new
wait_page "Project Information Setting"
park_pointer
shoot_changed "$out_dir/start_page.png" "$out_dir/project_step.png" 10000 "New did not leave the start page"
name=$(xdotool getwindowname "$window")
[ "$name" = "$title" ] || fail "the window's title is '$name'"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
quit_program
DRIVE
chmod +x "$work/drive.sh"
export work out_dir source_dir python
LUMRA_HOME=$work/home run_in_virtual_display "-screen 0 1280x800x24" "$work/drive.sh"
echo "screenshots in $out_dir"
