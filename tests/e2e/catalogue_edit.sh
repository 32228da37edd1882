#!/usr/bin/env bash
# The catalogue browser from the START menu: a series browsed; then "Modify database", where a
# wrong access code is refused and the installation's code opens the catalogue for editing, and
# a capacity is changed. After a restart the change shows from the user's own copy, while the
# shipped catalogue is as delivered; "Use the shipped catalogue" then brings back its value.
# Usage: catalogue_edit.sh <program folder> <output folder> <source folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
bin_dir=$1
out_dir=$2
source_dir=$3
begin_run "$out_dir" Xvfb xauth mcookie xdotool convert sqlite3
copy_program "$bin_dir"
mkdir "$work/data"
# An access code of this installation's own: the program must take it from its settings.
sed -i 's/^AccessCode=.*/AccessCode=Tundra-42/' "$work/home/lumra.conf"
grep -qx "AccessCode=Tundra-42" "$work/home/lumra.conf" || { echo "FAILED: no access code setting"; exit 1; }

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
out_dir=$1
work=$2
source_dir=$3
cd "$work"
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null || true' EXIT
source "$source_dir/tests/e2e/x_session.sh"

# Database and Modify database, after the commands before them in the START menu.
database=7
modify_database=8
# The browser fills the screen: the tree on the left 300 pixels, the grid from x 302, both below
# the notice of the user's copy (32 pixels) while that copy is in use. Grid rows are 30 pixels
# high: the model names, then the cooling capacity. Header cells have this background:
header_colour=DDE6F0
new_capacity=98765

# Opens the browser from the START menu and waits until it has the keyboard, whole-screen.
open_browser() {
    local id
    run_menu_command "$1"
    [ "$1" = "$modify_database" ] && enter_access_code
    id=$(wait_dialog "^Database$")
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "$WIDTH" = 1280 ] && [ "$HEIGHT" = 800 ] || fail "the browser is $WIDTH x $HEIGHT, not the whole screen"
}
close_browser() {
    xdotool key Escape
    wait_window_gone "^Database$"
}
# The first leaf of the first series (the VX outdoor units): the tree's first row, three rows
# down; its table has shown once the header cells are drawn.
show_first_table() {
    local top=$1
    click 150 $((top + 7))
    xdotool key Home Down Down Down
    wait_pixel 310 $((top + 45)) "$header_colour" "choosing a series showed no table"
}
# The first model's column starts after the header cells' background, past the line.
first_model_x() {
    snap "$work/row.png"
    local last
    last=$(convert "$work/row.png" -crop "600x1+302+$1" +repage txt:- \
               | awk -F'[,:]' -v c="#$header_colour" 'index($0, c) {x = $1} END {print x}')
    [ -n "$last" ] || fail "no header cells in the grid"
    echo $((302 + last + 2))
}
# The first model's cooling capacity: its cell's left part, as a picture.
capacity_cell() { crop "$1" "30x26+$capacity_x+$(($2 + 32))" "$3"; }
in_user_copy() {
    local copy
    copy=$(find "$work/data" -name Product.db | head -n1)
    [ -n "$copy" ] && sqlite3 "$copy" .dump >"$work/dump.sql" && grep -q "$new_capacity" "$work/dump.sql"
}
# The code typed wrong first (refused with a message, the dialog stays), then right.
enter_access_code() {
    local title
    wait_dialog "^Please enter the password:$" >/dev/null
    xdotool type --delay 20 "tundra-42"
    xdotool key Return
    wait_for "a wrong code gave no message" message_has_keyboard Lumra
    shoot "$out_dir/wrong_code.png"
    xdotool key Return
    wait_dialog "^Please enter the password:$" >/dev/null
    xdotool type --delay 20 "Tundra-42"
    xdotool key Return
}

step "browse a series"
start_program
click_new
open_browser $database
park_pointer
show_first_table 0
park_pointer
shoot "$out_dir/browse.png"
close_browser

step "modify with the access code"
open_browser $modify_database
park_pointer
shoot "$out_dir/modify_open.png"
show_first_table 32
park_pointer
shoot "$out_dir/modify_before.png"
cooling_y=$((32 + 45))
capacity_x=$(first_model_x $cooling_y)
# A click chooses the cell, F2 opens its editor.
click $((capacity_x + 12)) $cooling_y
wait_pixel not $((capacity_x + 3)) $((cooling_y + 10)) FFFFFF "the capacity cell was not chosen"
chosen=$(screen_pixel $((capacity_x + 3)) $((cooling_y + 10)))
xdotool key F2
wait_pixel not $((capacity_x + 3)) $((cooling_y + 10)) "$chosen" "the capacity cell opened no editor"
shoot "$out_dir/editing.png"
xdotool key ctrl+a
xdotool type --delay 20 "$new_capacity"
xdotool key Return
wait_for "the edit did not reach the user's copy of the catalogue" in_user_copy
# The heating capacity below is chosen, so the edited cell shows as any other.
click $((capacity_x + 12)) $((cooling_y + 30))
park_pointer
wait_pixel $((capacity_x + 3)) $((cooling_y + 10)) FFFFFF "the capacity cell stayed chosen"
shoot "$out_dir/modify_after.png"
close_browser
quit_program

step "restart, browse again, back to the shipped catalogue"
start_program
click_new
open_browser $database
park_pointer
show_first_table 32
park_pointer
shoot "$out_dir/browse_after_restart.png"
capacity_cell "$out_dir/modify_before.png" 32 "$work/before.png"
capacity_cell "$out_dir/modify_after.png" 32 "$work/after.png"
capacity_cell "$out_dir/browse_after_restart.png" 32 "$work/restarted.png"
[ "$(pixels_changed "$work/before.png" "$work/after.png")" -ge 20 ] || fail "the edited capacity looks as before"
[ "$(pixels_changed "$work/after.png" "$work/restarted.png")" -lt 5 ] || fail "after a restart the capacity is not the edited one"
# The button stands at the right end of the notice.
click 1240 16
wait_dialog "^Warning$" >/dev/null
shoot "$out_dir/shipped_question.png"
xdotool key Return
wait_window_gone "^Warning$"
# Without the notice the grid moves up to the top.
wait_pixel 310 15 "$header_colour" "the shipped catalogue was not shown"
park_pointer
shoot "$out_dir/shipped_again.png"
capacity_cell "$out_dir/browse.png" 0 "$work/shipped.png"
capacity_cell "$out_dir/shipped_again.png" 0 "$work/shipped_again.png"
[ "$(pixels_changed "$work/shipped.png" "$work/shipped_again.png")" -lt 5 ] || fail "the shipped capacity did not come back"
[ -z "$(find "$work/data" -name Product.db)" ] || fail "the user's copy is still there"
close_browser
quit_program
DRIVE
chmod +x "$work/drive.sh"
LUMRA_HOME=$work/home XDG_DATA_HOME=$work/data HOME=$work \
    run_in_virtual_display "-screen 0 1280x800x24" "$work/drive.sh" "$out_dir" "$work" "$source_dir"

cmp -s "$bin_dir/Product.db" "$work/home/Product.db" || { echo "FAILED: the shipped catalogue was changed"; exit 1; }
echo "screenshots in $out_dir"
