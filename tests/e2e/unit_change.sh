#!/usr/bin/env bash
# Drives the real program in a virtual display through a change of units on the result step. A
# project of two systems whose loads and piping were calculated in kcal/h and metres
# (e2e_make_british_documents_project kcal) is taken to the result step; the START menu's "Unit
# selection" then sets Btu/h and feet, and later kW and metres, answered from the keyboard. Each
# time the result page is written and shown again at once, without leaving the step; its file,
# the Word report its Word button writes next and both systems' piping and wiring pictures are
# then read (units_check.py): no figure in the units before, the cables labelled for the new
# units, and the Word report holds all four drawings. The page at its beginning and its end, the
# dialog and each system's pictures are photographed. In English on a screen of 1280 x 800, in
# another language at 1024 x 768.
# In English the units are then set to Btu/h and feet once more with a file where the pictures'
# folder belongs: one message names the folder and its cause, and the page says that no report was
# written rather than show one in the units left behind. The file removed, the Word button writes
# the report at once with all four drawings in Btu/h and feet, and the page shows the report in
# them again; kW and metres set once more, every document is read again.
# Usage: unit_change.sh <program folder> <output folder for the screenshots> <source folder>
#        <fixture writer> <language>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
fixture_writer=$4
language=$5
begin_run "$out_dir" Xvfb xauth mcookie xdotool convert unzip sqlite3
rm -rf "$out_dir/documents"
mkdir -p "$out_dir/documents"
copy_program "$bin_dir"
LUMRA_HOME=$work/home "$fixture_writer" "$work/projects/kcal.csp" kcal
record_opener

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
home=$work/home
export LUMRA_HOME=$home LUMRA_GEOMETRY_REPORT=$home/geometry.txt
export PATH=$work/opener:$PATH
report=$LUMRA_GEOMETRY_REPORT
check="$python $source_dir/tests/e2e/geometry_check.py"
opened=$work/opener/opened.txt
page=$home/result/result.htm
cd "$work"
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null || true' EXIT
source "$source_dir/tests/e2e/x_session.sh"
# The program's windows other than the main window.
other_windows_gone() { [ -z "$(visible_windows --pid "$pid" | grep -vx "$window" || true)" ]; }
# Whether a widget or text of the window, or of a message over it, shows the text (on one line).
report_shows() { grep -qF -- "$1" "$report" 2>/dev/null; }
opened_count() { [ -f "$opened" ] && [ "$(wc -l < "$opened")" -ge "$1" ]; }
# Waits for the opener to be given its n-th document, dismisses the note on it and prints its path.
wait_document() {
    local count=$1 file
    wait_for "document $count was not handed to the opener" opened_count "$count"
    file=$(sed -n "${count}p" "$opened")
    file=$("$python" -c 'import sys, urllib.parse; print(urllib.parse.unquote(sys.argv[1][len("file://"):]))' "$file")
    [ -f "$file" ] || fail "the opened document $file does not exist"
    wait_message "Lumra"
    xdotool key Return
    wait_for "the note on the Word report stayed open" eval '! message_shown Lumra'
    echo "$file"
}
# START's "Unit selection" answered with the keys: $1 for the load unit's list (from its first
# entry), $2 for the length unit's, then OK. The result page is written again meanwhile.
change_units() {
    local name=$1 load_keys=$2 length_keys=$3 title written
    title=$(translated "Unit Set")
    written=$(file_stamp "$page")
    run_menu_command 6
    wait_dialog "^$title\$" >/dev/null
    # shellcheck disable=SC2086
    xdotool key Home $load_keys Tab $length_keys
    shoot "$out_dir/unit_dialog_$name.png"
    xdotool key Return
    wait_window_gone "^$title\$"
    wait_file_rewritten "$page" "$written"
    wait_for "a progress window stayed open" other_windows_gone
    park_pointer
    settle_screen
    shoot "$out_dir/result_$name.png"
    cp "$report" "$out_dir/result_$name.txt"
    # The report's end: the last system's piping results and its drawings.
    click $((WIDTH / 2 + 100)) $((HEIGHT / 2))
    xdotool key End
    park_pointer
    shoot_changed "$out_dir/result_$name.png" "$out_dir/result_${name}_end.png" 500 "End did not show the report's end"
    xdotool key Home
}
# The page's file, the Word report and both systems' pictures, kept as $1 and read in the units
# $2; the pictures' bitmaps are photographed.
check_documents() {
    local name=$1 units=$2 word count
    count=$(( $(wc -l < "$opened" 2>/dev/null || echo 0) + 1 ))
    click_widget 1077
    word=$(wait_document "$count")
    mkdir -p "$work/documents/$name"
    cp "$page" "$work/documents/$name/result.htm"
    cp "$word" "$work/documents/$name/report.docx"
    for system in System0 System1 System0_Electric System1_Electric; do
        cp "$home/result/image/$system.svg" "$work/documents/$name/$system.svg"
        convert "$home/result/image/$system.bmp" "$out_dir/picture_${name}_$system.png"
    done
    "$python" "$source_dir/tests/e2e/units_check.py" "$units" "$work/documents/$name/result.htm" \
        "$work/documents/$name/report.docx" "$work/documents/$name"/System*.svg \
        > "$out_dir/units_$name.txt" \
        || fail "the documents after the change to $name units are not in them: $(cat "$out_dir/units_$name.txt")"
}

step "open the project in kcal/h and metres and go to the RESULT step"
choose_language "$language"
start_at_start_page
open_from_start_page "$work/projects/kcal.csp" "$(translated "Open Project")"
walk_to_result
grep -qi "kcal/h" "$page" || fail "the report before the change is not in kcal/h"
park_pointer
shoot "$out_dir/result_kcal.png"

step "Unit selection on the RESULT step: Btu/h and feet"
# The load units: kW, W, Btu/h, kcal/h; the lengths: m, ft.
change_units british "Down Down" End
check_documents british british

step "Unit selection on the RESULT step again: kW and metres"
change_units metric "" Home
check_documents metric metric

if [ "$language" = English ]; then
    step "Unit selection with a file where the pictures' folder belongs: Btu/h and feet"
    images=$home/result/image
    rm -rf "$images"
    echo "not a folder" > "$images"
    run_menu_command 6
    wait_dialog "^$(translated "Unit Set")\$" >/dev/null
    xdotool key Home Down Down Tab End Return
    wait_message Lumra
    # The pictures' folder once, though every system's pictures and the step's check failed for it.
    wait_for "the message does not name the pictures' folder and its cause" \
        report_shows "could not be written to $images A part of the path is not a folder."
    ! report_shows "more file(s)" || fail "the message counts more files than the folder"
    shoot "$out_dir/unwritable_message.png"
    xdotool key Return
    wait_message_gone Lumra
    # The page's tables are gone: it says in a line of text that no report was written.
    wait_for "the page still shows a report" eval '! grep -q "^textcell" "$report"'
    park_pointer
    settle_screen
    shoot "$out_dir/result_unwritable.png"

    step "the file removed: the Word report at once, all four drawings in Btu/h and feet, and the page"
    rm "$images"
    count=$(( $(wc -l < "$opened") + 1 ))
    click_widget 1077
    word=$(wait_document "$count")
    mkdir -p "$work/documents/unwritable"
    cp "$word" "$work/documents/unwritable/report.docx"
    cp "$page" "$work/documents/unwritable/result.htm"
    # The page on screen shows the report again, in Btu/h.
    wait_for "the page still says that no report was written" eval 'grep -q "^textcell.* Btu/h" "$report"'
    park_pointer
    settle_screen
    shoot "$out_dir/result_after_word.png"
    "$python" "$source_dir/tests/e2e/units_check.py" british "$work/documents/unwritable/result.htm" \
        "$work/documents/unwritable/report.docx" \
        "$home/result/image"/System*.svg > "$out_dir/units_unwritable.txt" \
        || fail "the page and the Word report after the folder came back are not whole in British units: $(cat "$out_dir/units_unwritable.txt")"

    step "Unit selection once more: kW and metres"
    change_units metric_again "" Home
    check_documents metric_again metric
fi

kill $pid
wait $pid 2>/dev/null || true
pid=
DRIVE
chmod +x "$work/drive.sh"
mkdir -p "$work/documents"
screen="-screen 0 1024x768x24"
[ "$language" = English ] && screen="-screen 0 1280x800x24"
export work bin_dir out_dir source_dir python language
run_in_virtual_display "$screen" "$work/drive.sh"

cp -r "$work/documents"/* "$out_dir/documents/"
echo "screenshots, pictures and documents:"
ls "$out_dir"/*.png "$out_dir"/documents/*/* | sed 's/^/  /'
