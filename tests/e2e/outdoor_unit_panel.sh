#!/usr/bin/env bash
# The outdoor unit's panel beside the piping drawing at 1024 x 768, in a project whose loads show
# in Btu/h, in the language named: the real program opens the project (GROUP1's outdoor unit of the
# VX series, the catalogue's largest), shows the piping step and the panel of the outdoor unit
# clicked in the drawing. The screen is photographed with the program's geometry report beside
# it; the report must show the whole window fitting, and the panel's model list with every column
# side by side within its width, none reached only by scrolling.
# Usage: outdoor_unit_panel.sh <program folder> <output folder for the screenshots> <source folder>
#        <fixture writer> <language>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
fixture_writer=$4
language=$5
begin_run "$out_dir" Xvfb xauth mcookie xdotool import compare python3 sqlite3
copy_program "$bin_dir"
"$fixture_writer" "$work/projects/british.csp" british

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
# drive.sh <language>
set -euo pipefail
language=$1
home=$work/home
report=$home/geometry.txt
export LUMRA_HOME=$home LUMRA_GEOMETRY_REPORT=$report
check="$python $source_dir/tests/e2e/geometry_check.py"
cd "$work"
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null || true' EXIT
source "$source_dir/tests/e2e/x_session.sh"
source "$source_dir/tests/e2e/piping_page.sh"

step "the outdoor unit's panel of a Btu/h project in $language"
choose_language "$language"
start_at_start_page
open_from_start_page "$work/projects/british.csp" "$(translated 'Open Project')"
click_widget 1015
wait_page "Refrigerant Piping Drawing"
park_pointer
find_piping_page_corner
title=$(translated "OU Edit")
click $(in_editor 78 80)
park_pointer
wait_for "no panel '$title' after a click on the outdoor unit" has_caption "$title"
wait_widget "OU models"
settle_screen
name=outdoor_panel_Btu_$language
shoot "$out_dir/$name.png"
cp "$report" "$out_dir/$name.txt"
$check "$report" fits || fail "the piping page with the outdoor unit's panel does not fit (see $out_dir/$name.png)"
$check "$report" columns-in-sight "OU models" \
    || fail "the outdoor unit's model list is reached only by scrolling (see $out_dir/$name.png)"
kill $pid
wait $pid 2>/dev/null || true
pid=
DRIVE
chmod +x "$work/drive.sh"
export work out_dir source_dir python
run_in_virtual_display "-screen 0 1024x768x24" "$work/drive.sh" "$language"
echo "screenshot, with its geometry report: $out_dir/outdoor_panel_Btu_$language.png"
