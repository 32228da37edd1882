#!/usr/bin/env bash
# Drives the real program in a virtual display to the result step. A project with one system that
# passes the real piping calculation (written by the program's own save) is opened and taken through
# the controller and wiring steps, which write the drawings' pictures, to the result step; the
# report holds the system and both pictures and is shown scrolled to its end, where the pictures
# are. PREVIOUS and NEXT enter the step again and the report is written anew. Every step is
# photographed.
# A language's run shows the same project with its loads in kcal/h (in kW or Btu/h where the run
# is named "<language>-kW" or "<language>-Btu") and its rooms named in that language on a screen
# of 1024 x 768 in that language: every figure of the report's tables, the rooms' descriptions and
# the units', pipes' and joints' types must stand on one line on the screen, and every column
# title must break only between its words; the report, wider than the screen, is photographed
# screen by screen, each also scrolled to its right end, then printed from the page's Print
# through the print preview to a PDF, whose pages are kept as pictures; every figure, model, size
# and dimension of the report must be whole in the PDF's text.
# Usage: result_page.sh <program folder> <output folder for the screenshots> <source folder>
#        <fixture writer> [flow | German | Chinese | Korean | Chinese-kW | Chinese-Btu | Korean-kW
#        | Korean-Btu]...
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
fixture_writer=$4
asked_parts 4 "$@"
tools=(Xvfb xauth mcookie xdotool convert python3)
runs=(German Chinese Korean Chinese-kW Chinese-Btu Korean-kW Korean-Btu)
# The rooms' names in each language: "Büro A", "办公室A", "사무실 A" and on to H; in the kW and
# Btu/h runs the longer names of a floor's open office, which leave the unit table's titles the
# least room: "二层东侧开放式办公区A", "2층 동측 개방형 사무실 A".
declare -A room_names=([German]="Büro " [Chinese]="办公室" [Korean]="사무실 ")
declare -A long_room_names=([Chinese]="二层东侧开放式办公区" [Korean]="2층 동측 개방형 사무실 ")
for run in "${runs[@]}"; do
    if wants "$run"; then
        tools+=(sqlite3 pdftoppm pdftotext)
        break
    fi
done
begin_run "$out_dir" "${tools[@]}"
copy_program "$bin_dir"
LUMRA_HOME=$work/home "$fixture_writer" "$work/projects/result.csp"
# A run's language and load unit: "Chinese-Btu" is Chinese in Btu/h, "Chinese" in kcal/h.
language_of() { echo "${1%%-*}"; }
unit_of() { if [[ $1 == *-* ]]; then echo "${1#*-}"; else echo kcal; fi; }
room_name_of() {
    local language
    language=$(language_of "$1")
    if [[ $1 == *-* ]]; then echo "${long_room_names[$language]}"; else echo "${room_names[$language]}"; fi
}
for run in "${runs[@]}"; do
    wants "$run" || continue
    LUMRA_HOME=$work/home "$fixture_writer" "$work/projects/$run.csp" "$(unit_of "$run")" "$(room_name_of "$run")"
done

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
cd "$work"
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null || true' EXIT

source "$source_dir/tests/e2e/x_session.sh"
report=$LUMRA_HOME/geometry.txt
check="$python $source_dir/tests/e2e/geometry_check.py"
# The report's end, where the drawings are: the wheel turned over the browser, photographed into
# $1 once the report has moved.
show_report_end() {
    snap "$work/report_top.png"
    move_pointer $((WIDTH / 2)) $((HEIGHT / 2))
    xdotool click --repeat 200 --delay 10 5
    park_pointer
    shoot_changed "$work/report_top.png" "$1" 1000 "the wheel did not move the report"
}

step "open the project and show the RESULT step"
export LUMRA_GEOMETRY_REPORT=$report
start_program
open_from_start_page "$work/projects/result.csp"
# The wiring step writes the wiring pictures the result step needs; the piping check on the way to
# the result writes the piping pictures.
walk_to_result
[ -f "$LUMRA_HOME/result/result.htm" ] || fail "no report was written"
grep -q "GROUP1" "$LUMRA_HOME/result/result.htm" || fail "the report does not hold the system"
for name in System0.bmp System0_Electric.bmp; do
    grep -q "$name" "$LUMRA_HOME/result/result.htm" || fail "the report does not show $name"
    [ -s "$LUMRA_HOME/result/image/$name" ] || fail "the drawing picture $name was not written"
done
park_pointer
shoot "$out_dir/result_top.png"
$check "$report" fits || fail "the result page does not fit (see $out_dir/result_top.png)"
cp "$report" "$out_dir/result_top.txt"
show_report_end "$out_dir/result_before.png"
cp "$LUMRA_HOME/result/result.htm" "$out_dir/result_before.txt"

step "PREVIOUS and NEXT write the report anew"
written=$(file_stamp "$LUMRA_HOME/result/result.htm")
click_widget 1038
wait_page "Electrical Drawing"
click_widget 1024
wait_page RESULT
wait_for "the report was not written anew" file_rewritten "$LUMRA_HOME/result/result.htm" "$written"
show_report_end "$out_dir/result_after.png"

close_program Warning
DRIVE
chmod +x "$work/drive.sh"

cat > "$work/figures.sh" <<'FIGURES'
#!/usr/bin/env bash
# figures.sh <run> <language> <load unit> <the rooms' name before their letter>
set -euo pipefail
run=$1
language=$2
unit=$3
room_name=$4
home=$work/home-$run
report=$home/geometry.txt
rm -rf "$home"
mkdir -p "$home"
cp -r "$work/home"/. "$home"/
rm -f "$report" "$home/default.ini" "$home/result/result.htm"
export LUMRA_HOME=$home LUMRA_GEOMETRY_REPORT=$report
check="$python $source_dir/tests/e2e/geometry_check.py"
cd "$work"
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null || true' EXIT
source "$source_dir/tests/e2e/x_session.sh"
# The program's windows other than the main window, one id a line.
other_windows() { visible_windows --pid "$pid" | grep -vx "$window" || true; }
other_window_count() { other_windows | wc -l; }
windows_over() { [ "$(other_window_count)" -ge "$1" ]; }
# x y of the last button captioned $1 without a name of its own: the print preview's and the
# print dialog's are laid out after the page's named ones.
unnamed_button() {
    awk -F'\t' -v text="$1" '$1 == "button" && $2 == "" && $3 == text { x = $4 + int($6 / 2); y = $5 + int($7 / 2); found = 1 }
        END { if (!found) exit 1; print x, y }' "$report"
}
unnamed_button_shown() { unnamed_button "$1" >/dev/null 2>&1; }
# x y of the print dialog's file field, which names a PDF file.
pdf_field() {
    awk -F'\t' '$1 == "edit" && $3 ~ /\.pdf$/ { print $4 + int($6 / 2), $5 + int($7 / 2); found = 1; exit }
        END { exit !found }' "$report"
}
pdf_field_shown() { pdf_field >/dev/null 2>&1; }
pdf_written() { [ -s "$1" ] && [ "$(other_window_count)" = 0 ]; }

step "the $unit project's report at 1024 x 768 in $language"
choose_language "$language"
start_at_start_page
open_from_start_page "$work/projects/$run.csp" "$(translated "Open Project")"
# The wiring step writes the wiring pictures; the piping check on the way writes the piping ones.
walk_to_result
[ -f "$home/result/result.htm" ] || fail "no report was written"
cp "$home/result/result.htm" "$out_dir/figures_$run.htm.txt"

step "the report's figures, rooms and types each on one line"
# The rooms' descriptions, and the types the report names its units, pipes and joints by.
short_texts=()
for letter in A B C D E F G H; do
    short_texts+=("$room_name$letter")
done
for key in Outdoor "Outdoor Unit" "Four-way Cassette" "VX Heat Pump Outdoor Unit" Distributor "Copper Pipe"; do
    short_texts+=("$(translated "$key")")
done
# Whether the geometry report holds the report's tables down to the last room.
last_room_shown() {
    awk -F'\t' -v text="${room_name}H" '$1 == "textcell" && $3 == text { found = 1 } END { exit !found }' "$report"
}
wait_for "the geometry report holds no room ${room_name}H of the report" last_room_shown
cp "$report" "$out_dir/figures_${run}_geometry.txt"
$check "$report" one-line "${short_texts[@]}" > "$out_dir/figures_${run}_one_line.txt" \
    || fail "texts of the report broken over lines in $language: $(cat "$out_dir/figures_${run}_one_line.txt")"

step "the report's column titles broken only between their words"
declare -A load_signs=([kW]=kW [Btu]=Btu/h [kcal]=Kcal/h)
load=" $(translated "${load_signs[$unit]}")"
titles=()
for key in Model Qty Description Room No. Length "Gas Pipe" "Liquid Pipe" "Air Flow m^3/h" "Sound dBA" "Weight kg" \
           "Static Pressure Pa"; do
    titles+=("$(translated "$key")")
done
for key in RTC RSC ATC ASC RTH ATH Load; do
    titles+=("$(translated "$key")$load")
done
titles+=("$(translated Dimension) mm")
$check "$report" whole-words "${titles[@]}" > "$out_dir/figures_${run}_titles.txt" \
    || fail "titles of the report broken inside a word in $language: $(cat "$out_dir/figures_${run}_titles.txt")"

step "the report screen by screen, each scrolled to its right end as well"
read -r _ by _ _ < <(widget_box_of 1076) || fail "no Print button"
# The browser fills the page above its buttons; the wheel and the keys go to it.
inside_x=$((WIDTH / 2 + 100))
inside_y=$((by - 200))
# The screen in <name>.png, and scrolled to its right end in <name>_right.png.
shoot_both_ends() {
    shoot "$1.png"
    move_pointer "$inside_x" "$inside_y"
    xdotool click --repeat 60 --delay 5 7
    park_pointer
    shoot_changed "$1.png" "$1_right.png" 500 "the report does not scroll sideways"
    move_pointer "$inside_x" "$inside_y"
    xdotool click --repeat 60 --delay 5 6
    park_pointer
    shoot_matching "$1.png" "$work/left.png" 50 "the report did not scroll back to its left edge"
}
click "$inside_x" "$inside_y"
park_pointer
shoot "$work/top.png"
xdotool key End
shoot_changed "$work/top.png" "$work/end.png" 500 "End did not show the report's end"
xdotool key Home
shoot_matching "$work/top.png" "$work/top_again.png" 50 "Home did not show the report's beginning"
screen=1
while :; do
    name=$out_dir/figures_${run}_$screen
    shoot_both_ends "$name"
    [ "$(pixels_changed "$name.png" "$work/end.png")" -ge 50 ] || break
    [ $screen -lt 30 ] || fail "Page Down did not come to the report's end"
    xdotool key Next
    wait_screen_changed "$name.png" 500 "Page Down did not move the report"
    screen=$((screen + 1))
done

step "Print: the print preview, then its Print to a PDF file"
pdf=$work/print-$run.pdf
rm -f "$pdf"
click_widget 1076
wait_for "Print showed no print preview" windows_over 1
settle_screen
shoot "$out_dir/figures_${run}_preview.png"
print_caption=$(awk -F'\t' '$2 == "1076" { print $3; exit }' "$report")
wait_for "the print preview has no Print button" unnamed_button_shown "$print_caption"
click $(unnamed_button "$print_caption")
wait_for "the preview's Print showed no print dialog" windows_over 2
wait_for "the print dialog names no PDF file" pdf_field_shown
shoot "$out_dir/figures_${run}_print_dialog.png"
click $(pdf_field)
type_path "$pdf"
wait_for "the print preview's dialogs stayed open or wrote no $pdf" pdf_written "$pdf"
pdftoppm -r 60 -png "$pdf" "$out_dir/figures_${run}_print"
cp "$pdf" "$out_dir/figures_$run.pdf"
kill $pid
wait $pid 2>/dev/null || true
pid=
FIGURES
chmod +x "$work/figures.sh"

export work bin_dir out_dir source_dir python
if wants flow; then
    LUMRA_HOME=$work/home run_in_virtual_display "-screen 0 1280x800x24" "$work/drive.sh"
    echo "screenshots:"
    for name in result_top result_before result_after; do
        echo "  $out_dir/$name.png"
    done
fi
for run in "${runs[@]}"; do
    wants "$run" || continue
    language=$(language_of "$run")
    run_in_virtual_display "-screen 0 1024x768x24" "$work/figures.sh" "$run" "$language" "$(unit_of "$run")" \
        "$(room_name_of "$run")"
    # Every figure of the report's tables is a word of the printed text.
    "$python" "$source_dir/tests/e2e/whole_figures_check.py" "$out_dir/figures_$run.htm.txt" \
        "$out_dir/figures_$run.pdf" || { echo "FAILED: figures broken in the print in $run"; exit 1; }
    echo "screenshots of the report in $language ($(unit_of "$run")) at 1024 x 768, its print preview and its printed pages:"
    ls "$out_dir"/figures_"$run"_*.png | sed 's/^/  /'
done
