#!/usr/bin/env bash
# Drives the real program in a virtual display through the indoor-unit selection page. A project
# of two floors (rooms 1001, 2001 and 2002 with their loads, the load step passed; written by the
# program's own save) is opened and step 4 shown, its help page photographed. Room 1001 gets a type from the picture pop-up
# and a model from the model list, room 2001 two units; NEXT refuses the rows without a model;
# "Copy to..." gives 1001's unit to the other rows; NEXT asks about room 2001, whose two units are
# too big, and OK leads to the grouping step. The saved file, read by the independent reader,
# must hold the types and models. A second run shows the page and its pop-ups in German. The page
# must fit 1024 x 768 and 1920 x 1080 at 150 % in English, German and Russian: the program's
# geometry report shows no caption or field without the room its text needs.
# Usage: selection_page.sh <program folder> <output folder for the screenshots> <source folder>
#        <fixture writer> [flow | English | German | Russian]...
#        flow: the English and German runs; a language: the page's fit in it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
fixture_writer=$4
asked_parts 4 "$@"
begin_run "$out_dir" Xvfb xauth mcookie xdotool convert python3
copy_program "$bin_dir"
"$fixture_writer" "$work/projects/selection.csp"
"$fixture_writer" "$work/projects/layout.csp"

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
# drive.sh flow | layout <language> <scale> <title of the open dialog>
set -euo pipefail
mode=$1
project_file=$work/projects/selection.csp
cd "$work"
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null || true' EXIT

source "$source_dir/tests/e2e/x_session.sh"
check="$python $source_dir/tests/e2e/geometry_check.py"

if [ "$mode" = layout ]; then
    language=$2
    scale=$3
    home=$work/home-$language-$scale
    report=$home/geometry.txt
    rm -rf "$home"
    mkdir -p "$home"
    cp -r "$bin_dir"/. "$home"/
    export LUMRA_HOME=$home
    step "selection page in $language at scale $scale"
    if [ "$language" != English ]; then
        # The settings file in the program folder names the language.
        hex=$(printf '%s' "$language" | od -An -tx1 | tr -d ' \n')
        padding=$(printf '%0*d' $(( (${#language} + 1) * 4 - ${#hex} )) 0)
        printf '{"value": "", "children": [["Language", {"value": "%s%s", "children": []}]]}' "$hex" "$padding" \
            > "$work/settings.json"
        "$python" "$source_dir/tests/model/keyed_tree_codec.py" encode "$work/settings.json" "$home/default.ini"
    fi
    LUMRA_GEOMETRY_REPORT=$report QT_SCALE_FACTOR=$scale "$home/lumra" &
    pid=$!
    wait_page start
    WIDTH=$(xdotool getdisplaygeometry | cut -d' ' -f1)
    HEIGHT=$(xdotool getdisplaygeometry | cut -d' ' -f2)
    click_widget OpenButton
    wait_dialog "^$4$" >/dev/null
    xdotool key ctrl+a
    type_path "$work/projects/layout.csp"
    wait_window_gone "^$4$"
    wait_page "Project Information Setting"
    click_widget 1014
    wait_page "IU Selection"
    park_pointer
    name=selection_${language}_$(xdotool getdisplaygeometry | tr ' ' x)_scale$scale
    shoot "$out_dir/$name.png"
    cp "$report" "$out_dir/$name.txt"
    $check "$report" fits || fail "the selection page does not fit (see $out_dir/$name.png)"
    kill $pid
    wait $pid 2>/dev/null || true
    pid=
    exit 0
fi

# Places on the 1280 x 800 window: the A/C SELECTION step button; NEXT. The selection grid fits
# its columns to what they show: its lines and columns are read from the geometry report.
selection_button() { echo 127 224; }
next_button() { echo $((WIDTH - 150)) $((HEIGHT - 30)); }
line() { line_middle "IU Selection" "$1"; }
column_middle() { local x w; read -r x w < <(column_box "IU Selection" "$1"); echo $((x + w / 2)); }
column_left() { local x w; read -r x w < <(column_box "IU Selection" "$1"); echo "$x"; }
column_right() { local x w; read -r x w < <(column_box "IU Selection" "$1"); echo $((x + w)); }
# The columns of the English page, read once it shows.
read_columns() {
    count_column=$(column_middle "No. of IUs")
    type_column=$(column_middle "IU Type")
    model_column=$(column_middle "IU Model")
    room_column=$(column_middle Room)
}
# The type pop-up opens right of the type cell, level with it, one 68-pixel line per picture;
# the third is the slim duct. The model list opens below the model cell: after its title row,
# one line of 14 pixels per model; the third is LVSD-028.
slim_duct_picture() { echo $(($(column_right "IU Type") + 53)) $(($(line 1) - 19 + 2 + 2 * 68 + 34)); }
third_model() { echo $(($(column_left "IU Model") + 55)) $(($(line 1) + 20 + 27 + 2 * 14)); }
grid_region() { echo "800x240+265+173"; }

open_selection_step() {
    open_from_start_page "$project_file" "$1"
    click $(selection_button)
    wait_page "IU Selection"
    park_pointer
}

report=$work/geometry.txt
export LUMRA_GEOMETRY_REPORT=$report

step "open the project and show step 4"
start_program
open_selection_step "Open Project"
shoot "$out_dir/selection_English.png"
shoot_help_page "$out_dir/selection_help_English.png"
read_columns

step "a type from the picture pop-up"
click $type_column $(line 1)
wait_popup "the type pictures"
park_pointer
shoot "$out_dir/types_English.png"
click $(slim_duct_picture)
wait_popup_gone "the type pictures"
park_pointer
shoot_region_changed "$out_dir/selection_English.png" "$work/typed.png" 100 "no type picture shows" "$(grid_region)"

step "a model from the model list"
click $model_column $(line 1)
wait_popup "the model list"
park_pointer
shoot "$out_dir/models_English.png"
click $(third_model)
wait_popup_gone "the model list"

step "room 2001 gets two units"
type_into_cell $count_column $(line 2) 2
park_pointer
shoot_region_changed "$work/typed.png" "$out_dir/two_units_English.png" 1000 \
    "the grid did not change for the model and the second unit" "$(grid_region)"

step "NEXT refuses rows without a model"
click $(next_button)
wait_message "Lumra"
shoot "$out_dir/not_selected_English.png"
xdotool key Return
wait_message_gone "Lumra"

step "copy room 1001's unit to every other row"
move_pointer $room_column $(line 1); xdotool click 3
wait_menu
xdotool key Down Return
wait_dialog "^1001 Copy to...$" >/dev/null
xdotool key ctrl+a
xdotool key Return
answer_message_with "Lumra" Return
wait_dialog "^1001 Copy to...$" >/dev/null
xdotool key Escape
wait_window_gone "^1001 Copy to...$"
park_pointer
shoot "$out_dir/copied_English.png"

step "NEXT asks about room 2001, OK goes on"
click $(next_button)
wait_dialog "^Warning$" >/dev/null
shoot "$out_dir/misfit_question_English.png"
xdotool key Return
wait_window_gone "^Warning$"
wait_page "IU Grouping"
park_pointer
shoot_changed "$out_dir/copied_English.png" "$out_dir/grouping_English.png" 10000 "OK did not lead to the grouping step"

step "save through the START menu"
# The project has its file: Save Project writes it without asking.
save_project_again "$project_file"
quit_program
"$python" "$source_dir/tests/e2e/saved_rows_match.py" "$source_dir/tests/model/keyed_tree_codec.py" \
    "$project_file" 1001:iu_slim_duct.bmp:LVSD-028 2001:iu_slim_duct.bmp:LVSD-028 \
    2001:iu_slim_duct.bmp:LVSD-028 2002:iu_slim_duct.bmp:LVSD-028 \
    || fail "the saved rows are not what was chosen"

step "the page and its pop-ups in German"
rm -f "$report"
start_program
click 255 $((HEIGHT - 30))
wait_dialog "^Select Language$" >/dev/null
xdotool type --delay 20 German
xdotool key Return
wait_window_gone "^Select Language$"
wait_window "^Lumra Systemauswahl-Software 1.0$" >/dev/null
open_selection_step "Projekt öffnen"
shoot_changed "$out_dir/grouping_English.png" "$out_dir/selection_German.png" 10000 \
    "the German run did not show the selection page"
wait_widget Innengerätetyp
click $(column_middle Innengerätetyp) $(line 1)
wait_popup "the type pictures"
park_pointer
shoot "$out_dir/types_German.png"
xdotool key Escape
wait_popup_gone "the type pictures"
click $(column_middle Innengerätemodell) $(line 1)
wait_popup "the model list"
park_pointer
shoot "$out_dir/models_German.png"
xdotool key Escape
wait_popup_gone "the model list"
close_program Warnung
DRIVE
chmod +x "$work/drive.sh"
export work bin_dir out_dir source_dir python
if wants flow; then
    LUMRA_HOME=$work/home run_in_virtual_display "-screen 0 1280x800x24" "$work/drive.sh" flow
fi
for language in English German Russian; do
    wants "$language" || continue
    case $language in
        English) open_title="Open Project" ;;
        German) open_title="Projekt öffnen" ;;
        Russian) open_title="Открыть проект" ;;
    esac
    run_in_virtual_display "-screen 0 1024x768x24" "$work/drive.sh" layout "$language" 1 "$open_title"
    run_in_virtual_display "-screen 0 1920x1080x24" "$work/drive.sh" layout "$language" 1.5 "$open_title"
done
echo "screenshots:"
for name in selection_English types_English models_English two_units_English not_selected_English copied_English \
            misfit_question_English grouping_English selection_German types_German models_German; do
    echo "  $out_dir/$name.png"
done
echo "  $out_dir/selection_<language>_<screen>_scale<scale>.png, with their geometry reports"
