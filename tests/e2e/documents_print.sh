#!/usr/bin/env bash
# Drives the real program in a virtual display to every document it writes for a customer, for a
# project of two systems of eight units whose name is 100 CJK characters (written by the
# program's own save): the economics report with its Word copy, the capacity tables printed to
# Word from the piping drawing's outdoor unit, and on the result page the HTML report, the Word
# report and the Excel quotation. Each system is shown on the piping and the wiring page first, so
# its drawings' pictures exist for the reports. Each written file is named in a note and handed to the desktop's
# opener, a recording stand-in here ("xdg-open" first on the PATH). Afterwards LibreOffice turns
# each document into PDF and poppler's pdftoppm into one picture a page, kept with the
# screenshots for the eye; the page counts are checked.
# Usage: documents_print.sh <program folder> <output folder for the pictures> <source folder>
#        <fixture writer>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
fixture_writer=$4
begin_run "$out_dir" Xvfb xauth mcookie xdotool convert unzip soffice pdftoppm pdfinfo
rm -rf "$out_dir/pages" "$out_dir/documents"
mkdir -p "$out_dir/pages" "$out_dir/documents"
copy_program "$bin_dir"
LUMRA_HOME=$work/home "$fixture_writer" "$work/projects/documents.csp"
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
source "$source_dir/tests/e2e/piping_page.sh"

widget_shown() { [ -f "$report" ] && $check "$report" centre "$1" >/dev/null 2>&1; }
wait_widget() { wait_for "no widget '$1' on the screen" widget_shown "$1"; }
# Double clicks the n-th system of the system manager, whose rows begin under its column title.
pick_system() {
    local lx ly
    read -r lx ly < <(awk -F'\t' '$1 == "section" && $2 == "1036" { print $4, $5 + $7; exit }' "$report") \
        || fail "no system manager list"
    move_pointer $((lx + 30)) $((ly + 16 * $1 - 8))
    xdotool click --repeat 2 1
    park_pointer
}
# Whether the folder holds at least n files ending so.
pictures_written() { [ "$(find "$1" -name "*$2" 2>/dev/null | wc -l)" -ge "$3" ]; }
opened_count() { [ -f "$opened" ] && [ "$(wc -l < "$opened")" -ge "$1" ]; }
# Waits for the opener's n-th document, a new file holding the part named, and for the note that
# names it; the note is photographed and closed. Prints the file's path.
wait_document() {
    local count=$1 part=$2 name=$3 file
    wait_for "document $count was not handed to the opener" opened_count "$count"
    file=$(sed -n "${count}p" "$opened")
    file=$("$python" -c 'import sys, urllib.parse; print(urllib.parse.unquote(sys.argv[1][len("file://"):]))' "$file")
    [ -f "$file" ] || fail "the opened document $file does not exist"
    unzip -l "$file" | grep " $part\$" >/dev/null || fail "$file holds no $part"
    [ "$(basename "$file" | wc -c)" -le 256 ] || fail "the name of $file is over 255 bytes"
    [ "$(sort "$opened" | uniq -d)" = "" ] || fail "a document was opened twice: $(cat "$opened")"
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
type_path "$work/projects/documents.csp"
wait_window_gone "^Open Project$"
wait_page "Project Information Setting"

step "ECONOMICS: Calculate shows the report, whose Word button writes its copy"
click_widget 1016
wait_window "^Economics Analysis$" >/dev/null
wait_widget Calculate
click_widget Calculate
wait_for "no report viewer appeared" eval '[ "$(visible_windows --name "^Economics Analysis$" | wc -l)" -ge 2 ]'
wait_widget Word
park_pointer
shoot "$out_dir/economics_viewer.png"
click_widget Word
economics=$(wait_document 1 word/document.xml economics)
cp "$work/home/result/Economics Analysis.htm" "$work/documents/economics_page.htm"
click_widget Close
wait_for "the report viewer stayed open" eval '[ "$(visible_windows --name "^Economics Analysis$" | wc -l)" -le 1 ]'
xdotool key Escape
wait_window_gone "^Economics Analysis$"

step "the outdoor unit's capacity tables printed to Word from the piping drawing"
click_widget 1015
wait_page "Refrigerant Piping Drawing"
# each system calculated by a double click on its row writes its drawing's pictures
pick_system 2
pick_system 1
wait_for "the piping drawings' pictures were not written" pictures_written "$work/home/result/image" ".svg" 2
find_piping_page_corner
move_pointer $(in_editor 78 80)
xdotool click 3
wait_menu
xdotool key Down Down Down Return
wait_dialog "^Capacity Table$" >/dev/null
wait_widget print
park_pointer
shoot "$out_dir/capacity_dialog.png"
click_widget print
capacity=$(wait_document 2 word/document.xml capacity)
xdotool key Escape
wait_window_gone "^Capacity Table$"

step "the result page: its HTML report, then Word and Excel"
walk_to_result
# the result step draws each system's wiring picture it lacks
wait_for "the wiring drawings' pictures were not written" pictures_written "$work/home/result/image" "_Electric.svg" 2
park_pointer
shoot "$out_dir/result_page.png"
cp "$work/home/result/result.htm" "$work/documents/result_page.htm"
click_widget 1077
word=$(wait_document 3 word/document.xml word)
click_widget 1078
excel=$(wait_document 4 xl/worksheets/sheet1.xml excel)
quit_program
cp "$economics" "$work/documents/economics.docx"
cp "$capacity" "$work/documents/capacity.docx"
cp "$word" "$work/documents/report.docx"
cp "$excel" "$work/documents/quotation.xlsx"
DRIVE
chmod +x "$work/drive.sh"
mkdir "$work/documents"
export work bin_dir out_dir source_dir python
run_in_virtual_display "-screen 0 1280x800x24" "$work/drive.sh"

# The result page's pictures go with its HTML copy, as they sit beside the page.
cp -r "$work/home/result/image" "$work/documents/image"
cp "$work/documents"/*.docx "$work/documents"/*.xlsx "$work/documents"/*.htm "$out_dir/documents/"
for document in economics.docx capacity.docx report.docx quotation.xlsx result_page.htm economics_page.htm; do
    "$source_dir/tests/support/office_convert.sh" 300 pdf "$work/pdf" "$work/office" "$work/documents/$document" \
        >/dev/null || { echo "FAILED: LibreOffice did not convert $document" >&2; exit 1; }
    pdf="$work/pdf/${document%.*}.pdf"
    [ -s "$pdf" ] || { echo "FAILED: no PDF of $document" >&2; exit 1; }
    pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
    echo "$document: $pages pages"
    cp "$pdf" "$out_dir/documents/"
    pdftoppm -r 80 -png "$pdf" "$out_dir/pages/${document%.*}"
    case $document in
        # the title page, the project, the materials, then per system five sections on their pages
        report.docx) [ "$pages" -ge 10 ] && [ "$pages" -le 14 ] || { echo "FAILED: the report has $pages pages" >&2; exit 1; } ;;
        quotation.xlsx) [ "$pages" -le 2 ] || { echo "FAILED: the quotation has $pages pages" >&2; exit 1; } ;;
        economics.docx) [ "$pages" -eq 1 ] || { echo "FAILED: the economics report has $pages pages" >&2; exit 1; } ;;
    esac
done
echo "pictures:"
ls "$out_dir"/*.png "$out_dir/pages"/*.png | sed 's/^/  /'
