#!/usr/bin/env bash
# The outdoor unit's panel beside the piping drawing at 1024 x 768, in a project whose loads show
# in Btu/h, in the language named: the real program opens the project (GROUP1's outdoor unit of the
# VX series, the catalogue's largest), shows the piping step and the panel of the outdoor unit
# clicked in the drawing. The screen is photographed with the program's geometry report beside
# it; the report must show the whole window fitting, the panel's Close in sight without scrolling,
# and the panel's model list with every column side by side within its width, none reached only by
# scrolling. With the panel open, START's Unit selection then sets kW and metres, and later Btu/h
# and feet again: each time the list's figures are the new unit's at once (LVX-615H's cooling
# 61.5 kW, then 209800 Btu/h, none left in the other unit), and the panel fits as before. Last,
# the system manager's More shows the piping calculation's result window, whole on the screen.
# Usage: outdoor_unit_panel.sh <program folder> <output folder for the screenshots> <source folder>
#        <fixture writer> <language>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
fixture_writer=$4
language=$5
begin_run "$out_dir" Xvfb xauth mcookie xdotool python3 sqlite3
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

# Whether a cell of the outdoor unit's model list shows the figure.
list_shows() {
    awk -F'\t' -v figure="$1" '$1 == "item" && $2 == "OU models" && $3 == figure { found = 1 }
        END { exit !found }' "$report" 2>/dev/null
}
# Whether the panel's Close lies within the page, in sight without scrolling.
close_in_sight() {
    local py ph by bh
    read -r _ py _ ph < <(page_box) || return 1
    read -r _ by _ bh < <(widget_box_of "$(translated Close)") || return 1
    [ $((by + bh)) -le $((py + ph)) ]
}
# The panel, photographed as outdoor_panel_<$1>_<language>, must fit, its Close in sight and its
# model list's columns side by side, showing the figure $2 and not $3.
check_panel() {
    local name=outdoor_panel_$1_$language
    shoot "$out_dir/$name.png"
    cp "$report" "$out_dir/$name.txt"
    $check "$report" fits || fail "the piping page with the outdoor unit's panel does not fit (see $out_dir/$name.png)"
    close_in_sight || fail "the panel's Close is reached only by scrolling (see $out_dir/$name.png)"
    $check "$report" columns-in-sight "OU models" \
        || fail "the outdoor unit's model list is reached only by scrolling (see $out_dir/$name.png)"
    list_shows "$2" || fail "the model list does not show $2 (see $out_dir/$name.txt)"
    ! list_shows "$3" || fail "the model list still shows $3 (see $out_dir/$name.txt)"
}
# START's Unit selection with the panel open, answered with the keys: $2 for the load unit's list
# (from its first entry), $3 for the length unit's; the list then shows the figure $4 instead of
# $5. Photographed as outdoor_panel_<$1>_<language>.
change_units_under_panel() {
    local title
    title=$(translated "Unit Set")
    run_menu_command 6
    wait_dialog "^$title\$" >/dev/null
    # shellcheck disable=SC2086
    xdotool key Home $2 Tab $3
    xdotool key Return
    wait_window_gone "^$title\$"
    park_pointer
    wait_for "the model list did not turn to $4 with the units" list_shows "$4"
    settle_screen
    check_panel "$1" "$4" "$5"
}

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
# LVX-615H's cooling: 209800 Btu/h, 61.5 kW.
check_panel Btu 209800 61.5

step "kW and metres set with the panel open"
# The load units: kW, W, Btu/h, kcal/h; the lengths: m, ft.
change_units_under_panel kW "" Home 61.5 209800

step "Btu/h and feet set again with the panel open"
change_units_under_panel Btu_again "Down Down" End 209800 61.5

step "the system manager's More: the piping calculation's result window"
result_title=$(translated "CALCULATION RESULT")
click_widget 1115
wait_window "^$result_title\$" >/dev/null
wait_for "the result window is not in the geometry report" name_reported PipingResultWindow
park_pointer
settle_screen
name=result_window_$language
shoot "$out_dir/$name.png"
cp "$report" "$out_dir/$name.txt"
$check "$report" fits && $check "$report" on-screen "$result_title" \
    || fail "the result window does not fit on the screen (see $out_dir/$name.png)"
kill $pid
wait $pid 2>/dev/null || true
pid=
DRIVE
chmod +x "$work/drive.sh"
export work out_dir source_dir python
run_in_virtual_display "-screen 0 1024x768x24" "$work/drive.sh" "$language"
echo "screenshots, with their geometry reports: $out_dir/outdoor_panel_{Btu,kW,Btu_again}_$language.png"
