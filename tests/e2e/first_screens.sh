#!/usr/bin/env bash
# The first screens as a new user meets them, in the real program under a virtual display.
#  - Focus alone changes nothing: a Munich project opened from its file keeps Munich, its weather
#    and a typed summer dry-bulb while real clicks move the keyboard through the nation, location
#    and address fields; the file saved afterwards is read back by the independent reader.
#  - The project page fits: at 1024 x 768 and at 1920 x 1080 with 150 % scaling, in English,
#    Russian, Polish and German, the program's geometry report shows no caption or field without
#    the room its text needs and NEXT inside the window, clear of the page. Screenshots and
#    reports are kept beside each other.
# Usage: first_screens.sh <program folder> <output folder> <source folder>
#        [focus | English | Russian | Polish | German]...
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
asked_parts 3 "$@"
begin_run "$out_dir" Xvfb xauth mcookie xdotool python3

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
# drive.sh focus | layout <language> <scale>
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
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null || true' EXIT

source "$source_dir/tests/e2e/x_session.sh"

# The file name of a file dialog: whatever it proposes is replaced.
type_file_name() {
    xdotool key ctrl+a
    type_path "$1"
}
# Starts the program at any screen size and scale, with its geometry report.
start_reporting() {
    rm -f "$report"
    QT_SCALE_FACTOR=$scale "$home/lumra" &
    pid=$!
    wait_page start
    WIDTH=$(xdotool getdisplaygeometry | cut -d' ' -f1)
    HEIGHT=$(xdotool getdisplaygeometry | cut -d' ' -f2)
}

if [ "$mode" = focus ]; then
    project_file=$work/munich.csp
    step "a Munich project, saved"
    start_program
    wait_page start
    click_widget NewButton
    wait_page "Project Information Setting"
    # New leaves the keyboard in the project name with its text selected; Tab leads on to the
    # nation and the location.
    xdotool type --delay 20 "Focus Check"
    xdotool key Tab
    xdotool type --delay 20 Germany
    xdotool key Tab
    xdotool type --delay 20 Munich
    xdotool key shift+Tab shift+Tab
    run_menu_command 3
    wait_dialog "^Save Project$" >/dev/null
    type_file_name "$project_file"
    wait_window_gone "^Save Project$"
    wait_project_written "$project_file"
    quit_program

    step "opened in a fresh run"
    rm -f "$report"
    start_program
    wait_page start
    click_widget OpenButton
    wait_dialog "^Open Project$" >/dev/null
    type_file_name "$project_file"
    wait_window_gone "^Open Project$"
    wait_page "Project Information Setting"
    park_pointer
    shoot "$out_dir/focus_opened.png"

    step "the keyboard moves through the nation to the address"
    click_widget 1100
    click_widget 1007
    step "a summer dry-bulb of 33, then through the location to the address"
    click_widget 1008
    xdotool key ctrl+a
    xdotool type --delay 20 33
    click_widget 1101
    click_widget 1007
    park_pointer
    shoot_changed "$out_dir/focus_opened.png" "$out_dir/focus_moved.png" 20 "the clicks and the typed dry-bulb changed nothing"
    before=$(stat -c %y "$project_file")
    written_again() { [ "$(stat -c %y "$project_file")" != "$before" ]; }
    run_menu_command 3
    wait_for "Save Project did not write the file again" written_again
    quit_program
    step "read the saved file"
    "$python" "$source_dir/tests/e2e/saved_project_matches.py" "$source_dir/tests/model/keyed_tree_codec.py" \
        "$source_dir/data/catalogue/product/220_places.sql" "$project_file" "Focus Check" Germany Munich \
        m_szSummeryDry=33 || fail "moving the keyboard changed the project"
    exit 0
fi

step "project page in $language at scale $scale"
if [ "$language" != English ]; then
    # The settings file in the program folder names the language.
    hex=$(printf '%s' "$language" | od -An -tx1 | tr -d ' \n')
    padding=$(printf '%0*d' $(( (${#language} + 1) * 4 - ${#hex} )) 0)
    printf '{"value": "", "children": [["Language", {"value": "%s%s", "children": []}]]}' "$hex" "$padding" \
        > "$work/settings.json"
    "$python" "$source_dir/tests/model/keyed_tree_codec.py" encode "$work/settings.json" "$home/default.ini"
fi
start_reporting
click_widget NewButton
wait_page "Project Information Setting"
park_pointer
name=project_${language}_$(xdotool getdisplaygeometry | tr ' ' x)_scale$scale
shoot "$out_dir/$name.png"
cp "$report" "$out_dir/$name.txt"
$check "$report" fits || fail "the project page does not fit (see $out_dir/$name.png)"
DRIVE
chmod +x "$work/drive.sh"
export work bin_dir out_dir source_dir python

if wants focus; then
    run_in_virtual_display "-screen 0 1280x800x24" "$work/drive.sh" focus
fi
for language in English Russian Polish German; do
    wants "$language" || continue
    run_in_virtual_display "-screen 0 1024x768x24" "$work/drive.sh" layout "$language" 1
    run_in_virtual_display "-screen 0 1920x1080x24" "$work/drive.sh" layout "$language" 1.5
done
echo "screenshots and geometry reports in $out_dir"
