#!/usr/bin/env bash
# Drives the real program in a virtual display through a project in Btu/h, feet and degrees
# Fahrenheit, in the estimate method, of two systems, one of which holds a room whose load items
# were entered in the estimate method (e2e_make_british_documents_project): the load page's estimate
# grid (that room's loads in whole hundreds of Btu/h), the selection page and its model list
# (capacities titled in Btu/h), each photographed with no metric unit in sight; then the result
# page, whose Word and Excel buttons write the Word report and the quotation. The HTML report, the
# Word report and the quotation are then read (british_documents_check.py): the outdoor rows'
# required figures are the sums of their rows' within their rounding, section 1's temperatures
# are in °F, the weights in lb with no kg anywhere, the quotation's pipe sizes in inches with
# their lengths marked "m", and no other text shows a metric unit of load, length or charge.
# Usage: british_documents.sh <program folder> <output folder for the screenshots> <source folder>
#        <fixture writer>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
fixture_writer=$4
begin_run "$out_dir" Xvfb xauth mcookie xdotool unzip
rm -rf "$out_dir/documents"
mkdir -p "$out_dir/documents"
copy_program "$bin_dir"
LUMRA_HOME=$work/home "$fixture_writer" "$work/projects/british.csp"
record_opener

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
export LUMRA_HOME=$work/home LUMRA_GEOMETRY_REPORT=$work/home/geometry.txt
export PATH=$work/opener:$PATH
report=$LUMRA_GEOMETRY_REPORT
check="$python $source_dir/tests/e2e/geometry_check.py"
opened=$work/opener/opened.txt
cd "$work"
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null || true' EXIT
source "$source_dir/tests/e2e/x_session.sh"

# Photographs the screen as $1 and checks the geometry report: no metric unit in any text.
check_metric_free() {
    shoot "$out_dir/$1.png"
    cp "$report" "$out_dir/$1.txt"
    $check "$report" metric-free > "$work/metric.txt" \
        || fail "$1 shows metric units (see $out_dir/$1.png): $(cat "$work/metric.txt")"
}
# The centre of the first grid cell showing the text.
cell_centre() {
    awk -F'\t' -v text="$1" '$1 == "cell" && $3 == text { print $4 + int($6 / 2), $5 + int($7 / 2); found = 1; exit }
                             END { exit !found }' "$report"
}
cell_shown() { cell_centre "$1" >/dev/null; }
# Whether the report holds two list column titles (the model list's capacities) in the unit.
titled_in() {
    awk -F'\t' -v unit=" $1" '$1 == "section" && substr($3, length($3) - length(unit) + 1) == unit { n++ }
                              END { exit n != 2 }' "$report"
}
opened_count() { [ -f "$opened" ] && [ "$(wc -l < "$opened")" -ge "$1" ]; }
# Waits for the opener to be given its n-th document, a package holding the part; dismisses the
# note on it and prints its path.
wait_document() {
    local count=$1 part=$2 name=$3 file
    wait_for "document $count was not handed to the opener" opened_count "$count"
    file=$(sed -n "${count}p" "$opened")
    file=$("$python" -c 'import sys, urllib.parse; print(urllib.parse.unquote(sys.argv[1][len("file://"):]))' "$file")
    [ -f "$file" ] || fail "the opened document $file does not exist"
    unzip -l "$file" | grep " $part\$" >/dev/null || fail "$file holds no $part"
    wait_message "Lumra"
    shoot "$out_dir/note_$name.png" >&2
    xdotool key Return
    wait_for "the note on $name stayed open" eval '! message_shown Lumra'
    echo "$file"
}

step "open the project"
start_program
wait_page start
click_widget OpenButton
wait_dialog "^Open Project$" >/dev/null
xdotool key ctrl+a
type_path "$work/projects/british.csp"
wait_window_gone "^Open Project$"
wait_page "Project Information Setting"

step "the load page's estimate grid in Btu/h"
click_widget 1018
wait_page "Room Load Calculation"
# The building tree's first row is the project's, then the floor, then the meeting room; its menu,
# opened from the keyboard and closed again, shows the room in the estimate pane.
click 300 147
xdotool key Down Down Menu
wait_menu
xdotool key Escape
wait_menu_gone
park_pointer
# its items' 2530 W cooling and 3000 W heating, in whole hundreds of Btu/h
wait_for "the estimate grid shows no 8600 Btu/h for the meeting room" cell_shown 8600
cell_shown 10200 || fail "the estimate grid shows no 10200 Btu/h for the meeting room"
check_metric_free estimate_grid

step "the selection page and its model list in Btu/h"
click_widget 1014
wait_page "IU Selection"
park_pointer
wait_for "no cassette in the selection grid" cell_shown LV4C-028
check_metric_free selection
read -r mx my < <(cell_centre LV4C-028)
click "$mx" "$my"
wait_popup "the model list"
wait_for "the model list's capacities are not titled in Btu/h" titled_in Btu/h
check_metric_free model_list
xdotool key Escape
wait_popup_gone "the model list"

step "the result page: its HTML report, then Word and Excel"
walk_to_result
park_pointer
shoot "$out_dir/result_page.png"
cp "$work/home/result/result.htm" "$work/documents/result.htm"
click_widget 1077
word=$(wait_document 1 word/document.xml word)
click_widget 1078
excel=$(wait_document 2 xl/worksheets/sheet1.xml excel)
park_pointer
shoot "$out_dir/after_documents.png"
quit_program
cp "$word" "$work/documents/report.docx"
cp "$excel" "$work/documents/quotation.xlsx"
DRIVE
chmod +x "$work/drive.sh"
mkdir "$work/documents"
export work bin_dir out_dir source_dir python
run_in_virtual_display "-screen 0 1280x800x24" "$work/drive.sh"

cp "$work/documents"/* "$out_dir/documents/"
"$python" "$source_dir/tests/e2e/british_documents_check.py" "$work/documents/result.htm" \
    "$work/documents/report.docx" "$work/documents/quotation.xlsx" \
    || { echo "FAILED: the documents are not in British units" >&2; exit 1; }
echo "screenshots and documents:"
ls "$out_dir"/*.png "$out_dir/documents"/* | sed 's/^/  /'
