#!/usr/bin/env bash
# Drives the real program in a virtual display to the office documents. A project of one system
# that passes the piping calculation (written by the program's own save) is opened and taken
# through the controller and wiring steps to the result page, whose Word and Excel buttons write
# the Word report and the Excel quotation into the result folder and hand each to the desktop's
# opener; NEXT leads to
# the end page, whose PRINT writes another Word report. A recording stand-in takes the opener's
# place ("xdg-open" first on the PATH): every document it is given must exist, be an office
# package whose parts include the document or the sheet, and be a new file.
# Usage: word_excel_reports.sh <program folder> <output folder for the screenshots> <source folder>
#        <fixture writer>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
fixture_writer=$4
begin_run "$out_dir" Xvfb xauth mcookie xdotool unzip
copy_program "$bin_dir"
LUMRA_HOME=$work/home "$fixture_writer" "$work/projects/reports.csp"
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

documents_opened() { [ -f "$opened" ] && [ "$(wc -l < "$opened")" -ge "$1" ]; }
# Waits for the opener to be given its n-th document and checks it: a new file, a package with
# the part named.
wait_opened() {
    local count=$1 part=$2 file
    wait_for "document $count was not opened" documents_opened "$count"
    file=$(sed -n "${count}p" "$opened")
    file=$("$python" -c 'import sys, urllib.parse; print(urllib.parse.unquote(sys.argv[1][len("file://"):]))' "$file")
    [ -f "$file" ] || fail "the opened document $file does not exist"
    # grep reads the whole listing: under pipefail an early-quitting grep -q fails unzip on SIGPIPE.
    unzip -l "$file" | grep " $part\$" >/dev/null || fail "$file holds no $part"
    [ "$(sort "$opened" | uniq -d)" = "" ] || fail "a document was opened twice: $(cat "$opened")"
    echo "opened $file"
}

step "open the project and show the result page"
start_program
wait_page start
click_widget OpenButton
wait_dialog "^Open Project$" >/dev/null
xdotool key ctrl+a
type_path "$work/projects/reports.csp"
wait_window_gone "^Open Project$"
wait_page "Project Information Setting"
# The result step needs the drawings' pictures, which the wiring step and the piping check write.
walk_to_result
park_pointer
shoot "$out_dir/result_page.png"

step "Word writes the report and hands it to the opener"
click_widget 1077
wait_opened 1 word/document.xml
park_pointer
shoot "$out_dir/after_word.png"

step "Excel writes the quotation and hands it to the opener"
click_widget 1078
wait_opened 2 xl/worksheets/sheet1.xml
shoot "$out_dir/after_excel.png"

step "NEXT to the end page, whose PRINT writes another report"
click_widget 1024
wait_page "Congratulations!"
park_pointer
shoot "$out_dir/end_page.png"
click_widget PRINT
wait_opened 3 word/document.xml
shoot "$out_dir/after_print.png"
quit_program
DRIVE
chmod +x "$work/drive.sh"
export work bin_dir out_dir source_dir python
run_in_virtual_display "-screen 0 1280x800x24" "$work/drive.sh"
echo "screenshots:"
for name in result_page after_word after_excel end_page after_print; do
    echo "  $out_dir/$name.png"
done
