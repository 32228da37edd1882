#!/usr/bin/env bash
# Drives the real program in a virtual display through the outdoor-unit page (step 6). A project
# whose rows are grouped by floor into GROUP1 (33.2 kW of indoor units, no outdoor unit yet) and
# GROUP2 (16.1 kW with LVX-224H), written by the program's own save, is opened; the sub-step bar
# leads from step 4 to step 6, where GROUP1 is current; its help page is photographed. A double
# click gives GROUP1 the too small LVX-224H, and NEXT refuses it with its combination ratio of
# 148.2 %; a double click on LVX-280H, and NEXT reaches the piping step. The saved file, read by the independent reader, holds both
# outdoor units. A second run shows the page in German. The page must fit 1024 x 768 and
# 1920 x 1080 at 150 % in English, German and Russian: the program's geometry report shows no
# caption or field without the room its text needs.
# The groups changed behind the step: a project of two rooms grouped by room, each group with its
# outdoor unit, is opened at step 4, where the room of GROUP2 gets one indoor unit instead of two
# (its rows are made anew, in no group); the sub-step bar leads to step 6, which lists GROUP1
# alone, and NEXT refuses the room in no system. The saved file holds GROUP1 alone.
# Usage: outdoor_page.sh <program folder> <output folder for the screenshots> <source folder>
#        <fixture writer> [flow | regroup | English | German | Russian]...
#        flow: the English and German runs; regroup: the changed groups; a language: the page's
#        fit in it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
fixture_writer=$4
asked_parts 4 "$@"
begin_run "$out_dir" Xvfb xauth mcookie xdotool convert python3 sqlite3
mkdir "$work/projects"
"$fixture_writer" "$work/projects/outdoor.csp"
"$fixture_writer" "$work/projects/layout.csp"
"$fixture_writer" "$work/projects/rooms.csp" rooms

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
# drive.sh flow | layout <language> <scale> <title of the open dialog>
set -euo pipefail
mode=$1
language=${2:-English}
scale=${3:-1}
home=$work/home-$mode-$language-$scale
report=$home/geometry.txt
rm -rf "$home"
mkdir -p "$home"
cp -r "$bin_dir"/. "$home"/
export LUMRA_HOME=$home LUMRA_GEOMETRY_REPORT=$report
check="$python $source_dir/tests/e2e/geometry_check.py"
cd "$work"
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null || true' EXIT

source "$source_dir/tests/e2e/x_session.sh"

# The caption of the sub-step bar's button of step 6 in the language.
step_caption() {
    sqlite3 "$bin_dir/Product.db" "select \"$1\" from \"_TRANSLATE\" where \"Key\" = 'OutDoor Unit'"
}
# Opens the project and shows step 4 with the step button.
open_selection_step() {
    wait_page start
    click_widget OpenButton
    wait_dialog "^$1$" >/dev/null
    xdotool key ctrl+a
    type_path "$2"
    wait_window_gone "^$1$"
    wait_page "Project Information Setting"
    click_widget 1014
    wait_page "IU Selection"
}
# Opens the project, shows step 4 with the step button and step 6 with the sub-step bar.
open_outdoor_step() {
    open_selection_step "$1" "$2"
    click_widget "$3"
    wait_page "OutDoor Unit"
    park_pointer
}
# NEXT on step 6 is refused with a message, and the step stays.
next_refused() {
    click_widget 1024
    wait_message "Lumra"
    shoot "$1"
    xdotool key Return
    wait_message_gone Lumra
    page_shown "OutDoor Unit" || fail "NEXT left the outdoor-unit step"
}

if [ "$mode" = layout ]; then
    step "outdoor-unit page in $language at scale $scale"
    choose_language "$language"
    QT_SCALE_FACTOR=$scale "$home/lumra" &
    pid=$!
    WIDTH=$(xdotool getdisplaygeometry | cut -d' ' -f1)
    HEIGHT=$(xdotool getdisplaygeometry | cut -d' ' -f2)
    open_outdoor_step "$4" "$work/projects/layout.csp" "$(step_caption "$language")"
    name=outdoor_${language}_$(xdotool getdisplaygeometry | tr ' ' x)_scale$scale
    shoot "$out_dir/$name.png"
    cp "$report" "$out_dir/$name.txt"
    $check "$report" fits || fail "the outdoor-unit page does not fit (see $out_dir/$name.png)"
    kill $pid
    wait $pid 2>/dev/null || true
    pid=
    exit 0
fi

if [ "$mode" = regroup ]; then
    project_file=$work/projects/rooms.csp
    step "open the project of GROUP1 (Office) and GROUP2 (Meeting's two units) at step 4"
    start_program
    open_selection_step "Open Project" "$project_file"
    park_pointer
    shoot "$out_dir/regroup_selection.png"
    count_column=$(column_box "IU Selection" "No. of IUs" | awk '{ print $1 + int($2 / 2) }')

    step "Meeting gets one indoor unit: its rows are made anew, in no group"
    type_into_cell "$count_column" "$(line_middle "IU Selection" 2)" 1
    wait_dialog "^Warning$" >/dev/null
    xdotool key Return
    wait_window_gone "^Warning$"
    park_pointer
    shoot_changed "$out_dir/regroup_selection.png" "$out_dir/regroup_one_unit.png" 1000 \
        "the grid did not lose Meeting's second unit"

    step "the sub-step bar leads to step 6, which lists the systems as the groups now are"
    click_widget "$(step_caption English)"
    wait_page "OutDoor Unit"
    park_pointer
    shoot "$out_dir/regroup_outdoor.png"

    step "NEXT refuses the room in no system"
    next_refused "$out_dir/regroup_refused.png"

    step "save through the START menu: GROUP2 is gone from the file"
    save_project_again "$project_file"
    quit_program
    "$python" "$source_dir/tests/e2e/saved_systems_match.py" "$source_dir/tests/model/keyed_tree_codec.py" \
        "$project_file" GROUP1:LVX-224H || fail "the saved systems are not the groups' systems"
    exit 0
fi

project_file=$work/projects/outdoor.csp
# The model list lies under the series combo: its title row, then one line per model.
model_line() {
    local x y w h header
    read -r x y w h < <(widget_box series)
    # The title row is as high as its titles' lines.
    header=$(awk -F'\t' '$1 == "section" && $2 == "outdoor models" { print $7; exit }' "$report")
    echo $((x + 40)) $((y + h + 2 + ${header:-18} + ($1 - 1) * line_height + line_height / 2))
}
double_click_model() { double_click $(model_line "$1"); }
line_height=14

step "open the project and show step 6"
start_program
open_outdoor_step "Open Project" "$project_file" "$(step_caption English)"
shoot "$out_dir/outdoor_English.png"
shoot_help_page "$out_dir/outdoor_help_English.png"

step "LVX-224H for GROUP1 by double click"
double_click_model 1
park_pointer
shoot_changed "$out_dir/outdoor_English.png" "$out_dir/too_small_English.png" 500 "the double click changed nothing"

step "NEXT refuses the combination ratio"
next_refused "$out_dir/ratio_refused_English.png"

step "LVX-280H, and NEXT reaches the piping step"
double_click_model 2
park_pointer
shoot_changed "$out_dir/too_small_English.png" "$out_dir/chosen_English.png" 100 "the second double click changed nothing"
click_widget 1024
wait_page "Refrigerant Piping Drawing"
park_pointer
shoot "$out_dir/piping_English.png"

step "save through the START menu"
save_project_again "$project_file"
quit_program
"$python" "$source_dir/tests/e2e/saved_systems_match.py" "$source_dir/tests/model/keyed_tree_codec.py" \
    "$project_file" GROUP1:LVX-280H GROUP2:LVX-224H || fail "the saved systems are not what was chosen"

step "the page in German"
choose_language German
start_program
open_outdoor_step "Projekt öffnen" "$project_file" "$(step_caption German)"
shoot "$out_dir/outdoor_German.png"
close_program Warnung
DRIVE
chmod +x "$work/drive.sh"
export work bin_dir out_dir source_dir python
if wants flow; then
    run_in_virtual_display "-screen 0 1280x800x24" "$work/drive.sh" flow
fi
if wants regroup; then
    run_in_virtual_display "-screen 0 1280x800x24" "$work/drive.sh" regroup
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
for name in outdoor_English too_small_English ratio_refused_English chosen_English piping_English outdoor_German \
    regroup_selection regroup_one_unit regroup_outdoor regroup_refused; do
    echo "  $out_dir/$name.png"
done
echo "  $out_dir/outdoor_<language>_<screen>_scale<scale>.png, with their geometry reports"
