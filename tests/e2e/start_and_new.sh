#!/usr/bin/env bash
# Starts the program in a virtual display, photographs the start page, clicks New and checks
# that the project step is shown under the program's title.
# Usage: start_and_new.sh <program folder> <output folder for the screenshots>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
begin_run "$out_dir" Xvfb xauth mcookie xdotool import compare
copy_program "$bin_dir"

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
out_dir=$1
"$LUMRA_HOME/lumra" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
title="Lumra System Selection Software 1.0"
window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$title\$" | head -n1)
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window $WIDTH x $HEIGHT at $X,$Y"
if [ "$WIDTH" != 1280 ] || [ "$HEIGHT" != 800 ]; then
    echo "the window does not fill the screen"; exit 1
fi
import -window root "$out_dir/start_page.png"
# New stands 30 pixels from the right edge, its top at half the height.
xdotool mousemove --sync $((X + WIDTH - 110)) $((Y + HEIGHT / 2 + 25)) click 1
sleep 1
import -window root "$out_dir/project_step.png"
name=$(xdotool getwindowname "$window")
if [ "$name" != "$title" ]; then
    echo "window title is '$name'"; exit 1
fi
kill -0 $pid || { echo "the program ended"; exit 1; }
changed=$(compare -metric AE "$out_dir/start_page.png" "$out_dir/project_step.png" null: 2>&1 || true)
echo "pixels changed by New: $changed"
if [ "$(printf '%.0f' "$changed")" -lt 10000 ]; then
    echo "New did not leave the start page"; exit 1
fi
DRIVE
chmod +x "$work/drive.sh"
LUMRA_HOME=$work/home run_in_virtual_display "-screen 0 1280x800x24" "$work/drive.sh" "$out_dir"
echo "screenshots in $out_dir"
