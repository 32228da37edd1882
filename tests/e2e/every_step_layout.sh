#!/usr/bin/env bash
# Every step of the real program on one screen, in each language named. A project with one system
# that passes the real piping calculation (written by the program's own save) is opened and taken
# with NEXT from the project page to the result, where ECONOMICS opens the economics window. On
# each page the program's geometry report shows every caption, field, picture, list title, grid
# title and grid text with the room it needs (grid titles broken between words only), none cut by
# what holds it, no list or grid pushing columns out of sight that narrower columns would show,
# and NEXT clear of the page. The report is in the window's logical pixels, as are its needs,
# whatever the scale; only the clicks are turned into the screen's pixels. Each page is
# photographed with its report beside it; the run fails at its end, naming every page that does
# not fit.
# Usage: every_step_layout.sh <program folder> <output folder for the screenshots> <source folder>
#        <fixture writer> <screen, e.g. 1024x768> <scale, e.g. 1 or 1.5> <language>...
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
fixture_writer=$4
screen=$5
scale=$6
shift 6
begin_run "$out_dir" Xvfb xauth mcookie xdotool import compare python3 sqlite3
copy_program "$bin_dir"
LUMRA_HOME=$work/home "$fixture_writer" "$work/projects/steps.csp"

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
# drive.sh <language>
set -euo pipefail
language=$1
home=$work/home-$language
report=$home/geometry.txt
rm -rf "$home"
mkdir -p "$home"
cp -r "$work/home"/. "$home"/
rm -f "$report" "$home/default.ini"
export LUMRA_HOME=$home LUMRA_GEOMETRY_REPORT=$report
check="$python $source_dir/tests/e2e/geometry_check.py"
cd "$work"
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null || true' EXIT
source "$source_dir/tests/e2e/x_session.sh"
# The program's title is translated: its windows are known by the process.
expect_no_message() {
    [ "$(visible_windows --pid "$pid" | grep -cvx "$window" || true)" = 0 ] \
        || { shoot "$out_dir/unexpected_message_$language.png"; fail "$1"; }
}
misfits=()
# Photographs the page with its report and checks that it fits; a page that does not is named at
# the end, after every page has been photographed.
look_at() {
    local name=${language}_$1
    park_pointer
    shoot "$out_dir/$name.png"
    cp "$report" "$out_dir/$name.txt"
    if ! $check "$report" fits > "$out_dir/$name.fits.txt"; then
        cat "$out_dir/$name.fits.txt"
        misfits+=("$1")
    fi
}

step "the program in $language, the project opened"
choose_language "$language"
open_title=$(translated 'Open Project')
[ -n "$open_title" ] || fail "no translation of 'Open Project' into $language"
QT_SCALE_FACTOR=$scale start_at_start_page
open_from_start_page "$work/projects/steps.csp" "$open_title"
look_at project

for page in "Room Load Calculation" "IU Selection" "IU Grouping" "OutDoor Unit" \
            "Refrigerant Piping Drawing" "Controller Selection" "Electrical Drawing" RESULT; do
    step "NEXT to '$page'"
    click_widget 1024
    wait_page "$page"
    expect_no_message "NEXT to '$page' showed a message"
    look_at "$(echo "$page" | tr ' ' _)"
done

step "ECONOMICS opens the economics window"
click_widget 1016
economics_shown() { [ "$(visible_windows --pid "$pid" | grep -cvx "$window" || true)" != 0 ]; }
wait_for "ECONOMICS opened no window" economics_shown
# Its hour grid is in the report once the window is laid out.
wait_widget 1202
settle_screen
look_at economics
xdotool key Escape
economics_gone() { ! economics_shown; }
wait_for "the economics window stayed open" economics_gone
kill $pid 2>/dev/null || true
pid=
[ ${#misfits[@]} = 0 ] || fail "in $language these pages do not fit: ${misfits[*]} (see $out_dir)"
DRIVE
chmod +x "$work/drive.sh"
export work out_dir source_dir python scale

failed=()
for language in "$@"; do
    run_in_virtual_display "-screen 0 ${screen}x24" "$work/drive.sh" "$language" || failed+=("$language")
done
echo "screenshots and geometry reports in $out_dir"
[ ${#failed[@]} = 0 ] || { echo "FAILED in ${failed[*]}"; exit 1; }
