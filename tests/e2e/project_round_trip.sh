#!/usr/bin/env bash
# Drives the real program in a virtual display: the start page in English and German, a new
# project with a typed name and a German city, saved through the START menu, then opened again in
# a second run. The reopened page must look as it did before the save, and the file, read by the
# independent reader, must hold the name and the catalogue's weather of the city.
# Usage: project_round_trip.sh <program folder> <output folder for the screenshots> <source folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
begin_run "$out_dir" Xvfb xauth mcookie xdotool convert python3
copy_program "$bin_dir"

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
out_dir=$1
work=$2
source_dir=$3
python=$4
# The name in three pieces: the umlaut is typed on its own (see below).
name_start="Rundreise M"
name_umlaut="ü"
name_end="hle 7"
project_name=$name_start$name_umlaut$name_end
nation=Germany
city=Munich
project_file=$work/projects/round_trip.csp
cd "$work"
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null || true' EXIT

source "$source_dir/tests/e2e/x_session.sh"

# The language dialog offers every language with the current one selected; typing a name
# moves the selection there and Enter accepts.
choose_language_in_dialog() {
    click 255 $((HEIGHT - 30))
    wait_dialog "^$1$" >/dev/null
    xdotool type --delay 20 "$2"
    xdotool key Return
    wait_window_gone "^$1$"
    wait_window "^$3$" >/dev/null
}
# The region of the New and Open pictures, and of the project page's information and weather
# sections (the page starts at a fifth of the width, 98 pixels down).
start_buttons() { echo "220x160+$((WIDTH - 220))+$((HEIGHT / 2 - 10))"; }
page_sections() { echo "$((WIDTH - WIDTH / 5 - 7))x415+$((WIDTH / 5))+98"; }

step "start in English"
start_program
park_pointer
shoot "$out_dir/start_English.png"

step "switch to German"
choose_language_in_dialog "Select Language" German "Lumra Systemauswahl-Software 1.0"
park_pointer
shoot_region_changed "$out_dir/start_English.png" "$out_dir/start_German.png" 200 \
    "the New and Open pictures did not change to German ones" "$(start_buttons)"

step "project page in German"
click_new
wait_page "Project Information Setting"
park_pointer
shoot_changed "$out_dir/start_German.png" "$out_dir/project_German.png" 10000 "New did not leave the start page"

step "back to the start page and to English"
# PREVIOUS, 240 pixels left of the right edge, leads from the project step to the start page.
click $((WIDTH - 267)) $((HEIGHT - 30))
wait_page start
park_pointer
shoot_matching "$out_dir/start_German.png" "$work/start_again.png" 100 "PREVIOUS did not lead back to the start page"
choose_language_in_dialog "Sprache auswählen" English "Lumra System Selection Software 1.0"
park_pointer
shoot_matching "$out_dir/start_English.png" "$work/start_English_again.png" 100 \
    "the start page is not the English one again"
# The settings as they are before the project is edited: the second run starts from them, so
# what it shows of the project can only come from the file.
cp "$LUMRA_HOME/default.ini" "$work/settings_before_project.ini"

step "new project in English"
click_new
wait_page_not_message "Project Information Setting" Warning "New asked about saving the project that was only looked at"
park_pointer
shoot_region_changed "$out_dir/project_German.png" "$out_dir/project_English.png" 1000 \
    "the project page has the same captions in German and English" "$(page_sections)"

step "name '$project_name', $city in $nation"
# New leaves the keyboard in the project name with its text selected; Tab leads on to the
# nation and then the location, each with its text selected. xdotool types the umlaut through a
# key it maps for a moment: slowly, so a busy program reads the key before the map is undone.
xdotool type --delay 20 "$name_start"
xdotool type --delay 500 "$name_umlaut"
xdotool type --delay 20 "$name_end"
xdotool key Tab
xdotool type --delay 20 "$nation"
xdotool key Tab
xdotool type --delay 20 "$city"

step "save through the START menu"
# Back to the project name: Shift+Tab selects its text, as opening a project does.
xdotool key shift+Tab shift+Tab
run_menu_command 3
shoot_behind_dialog "^Save Project$" "$out_dir/before_save.png"
type_path "${project_file%.csp}"
wait_window_gone "^Save Project$"
wait_project_written "$project_file"
quit_program

step "open the project in a second run"
cp "$work/settings_before_project.ini" "$LUMRA_HOME/default.ini"
start_program
open_from_start_page "$project_file"
park_pointer
shoot "$out_dir/after_open.png"
# The page as it was photographed before the save: behind a file dialog, here a cancelled Open.
run_menu_command 2
shoot_behind_dialog "^Open Project$" "$work/after_open_behind_dialog.png"
xdotool key Escape
wait_window_gone "^Open Project$"
crop "$out_dir/before_save.png" "$(page_sections)" "$work/sections_before_save.png"
crop "$work/after_open_behind_dialog.png" "$(page_sections)" "$work/sections_after_open.png"
changed=$(pixels_changed "$work/sections_before_save.png" "$work/sections_after_open.png")
echo "project information and weather pixels changed by save and open: $changed"
if [ "$changed" -ne 0 ]; then
    # Only the text cursor in the project name may differ: one line at most 2 pixels wide.
    box=$(difference_box "$work/sections_before_save.png" "$work/sections_after_open.png")
    size=${box%%+*}
    if [ "${size%x*}" -gt 2 ] || [ "${size#*x}" -gt 24 ]; then
        fail "the reopened project page differs from the one saved, within $box of the sections"
    fi
fi
quit_program

step "read the saved file"
"$python" "$source_dir/tests/e2e/saved_project_matches.py" "$source_dir/tests/model/keyed_tree_codec.py" \
    "$source_dir/data/catalogue/product/220_places.sql" "$project_file" "$project_name" "$nation" "$city" \
    || fail "the saved project is not what was typed and chosen"
DRIVE
chmod +x "$work/drive.sh"
LUMRA_HOME=$work/home run_in_virtual_display "-screen 0 1280x800x24" \
    "$work/drive.sh" "$out_dir" "$work" "$source_dir" "$python"
echo "screenshots:"
for name in start_English start_German project_English project_German before_save after_open; do
    echo "  $out_dir/$name.png"
done
