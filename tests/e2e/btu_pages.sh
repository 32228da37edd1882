#!/usr/bin/env bash
# Drives the real program in a virtual display of 1024 x 768 through the indoor-unit selection
# page (step 4) and the outdoor-unit page (step 6) of a project whose loads show in Btu/h, opened
# in a freshly started program, in English, Russian and German. Each page is photographed; the
# program's geometry report must show every caption and field with the room its text needs and no
# caption under another or under the unit picture, and the outdoor summary's loads and capacity
# must be in Btu/h.
# Usage: btu_pages.sh <program folder> <output folder for the screenshots> <source folder>
#        <fixture writer> [English | Russian | German]...
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
fixture_writer=$4
asked_parts 4 "$@"
begin_run "$out_dir" Xvfb xauth mcookie xdotool convert python3 sqlite3
mkdir "$work/projects"
"$fixture_writer" "$work/projects/btu.csp" btu

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
# drive.sh <language> <title of the open dialog>
set -euo pipefail
language=$1
home=$work/home-$language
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

step_caption() {
    sqlite3 "$bin_dir/Product.db" "select \"$1\" from \"_TRANSLATE\" where \"Key\" = 'OutDoor Unit'"
}
# Photographs the page and checks its geometry report.
shoot_and_check() {
    shoot "$out_dir/$1.png"
    cp "$report" "$out_dir/$1.txt"
    $check "$report" fits || fail "$1 does not fit (see $out_dir/$1.png)"
}

step "the selection and outdoor pages of a Btu/h project in $language"
choose_language "$language"
"$home/lumra" &
pid=$!
WIDTH=$(xdotool getdisplaygeometry | cut -d' ' -f1)
HEIGHT=$(xdotool getdisplaygeometry | cut -d' ' -f2)
wait_page start
click_widget OpenButton
wait_dialog "^$2$" >/dev/null
xdotool key ctrl+a
xdotool type --delay 10 "$work/projects/btu.csp"
xdotool key Return
wait_window_gone "^$2$"
wait_page "Project Information Setting"
click_widget 1014
wait_page "IU Selection"
park_pointer
shoot_and_check "selection_Btu_${language}"
click_widget "$(step_caption "$language")"
wait_page "OutDoor Unit"
park_pointer
shoot_and_check "outdoor_Btu_${language}"
# The summary's loads and capacity are captions of their own, in the project's unit, whose symbol
# is the language's.
unit="Btu/h"
[ "$language" = Russian ] && unit="БТЕ/ч"
[ "$(awk -F'\t' -v unit="$unit" '$1 == "label" && $3 ~ ("[0-9] " unit "$")' "$report" | wc -l)" -ge 3 ] \
    || fail "the outdoor summary does not show $unit"
kill $pid
wait $pid 2>/dev/null || true
pid=
DRIVE
chmod +x "$work/drive.sh"
export work bin_dir out_dir source_dir python
for language in English Russian German; do
    wants "$language" || continue
    case $language in
        English) open_title="Open Project" ;;
        German) open_title="Projekt öffnen" ;;
        Russian) open_title="Открыть проект" ;;
    esac
    run_in_virtual_display "-screen 0 1024x768x24" "$work/drive.sh" "$language" "$open_title"
done
echo "screenshots, with their geometry reports:"
for language in English Russian German; do
    echo "  $out_dir/selection_Btu_$language.png"
    echo "  $out_dir/outdoor_Btu_$language.png"
done
