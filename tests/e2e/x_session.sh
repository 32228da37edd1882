# Helpers of the scripts that drive the real program in a virtual display; sourced by the script
# running inside the virtual display, which sets out_dir (pictures kept), work (scratch folder) and, once
# start_program has run, pid, window, WIDTH and HEIGHT.

# The screen at the failure is kept beside the other pictures.
fail() {
    echo "FAILED: $*" >&2
    import -window root "$out_dir/failure.png" 2>/dev/null && echo "the screen then: $out_dir/failure.png" >&2
    describe_program >&2
    exit 1
}
# Which window has the keyboard and what each of the program's threads is doing (state, processor
# time in ticks, where it waits): a program stuck waiting reads differently from a busy one.
describe_program() {
    echo "the keyboard is in: $(xdotool getwindowfocus getwindowname 2>/dev/null || echo none)"
    [ -n "${pid:-}" ] && [ -d "/proc/$pid" ] || return 0
    local task fields
    for task in /proc/"$pid"/task/*; do
        read -r -a fields < <(sed 's/^.*) //' "$task/stat" 2>/dev/null) || continue
        echo "thread $(cat "$task/comm" 2>/dev/null): state ${fields[0]}, time ${fields[11]}+${fields[12]}, waits in $(cat "$task/wchan" 2>/dev/null)"
    done
}
step() { echo "-- $*"; }
# How long a wait lasts before the run fails. Every wait ends as soon as what it waits for holds;
# under the sanitizers on a loaded two-core machine the program takes several times as long as
# on a quiet one.
patience=30
# Runs a check every tenth of a second until it holds; fails the run saying $1 when it has not
# held within $patience seconds. Usage: wait_for "<what went wrong>" command [arguments]
wait_for() {
    local what=$1 deadline=$((SECONDS + patience))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || fail "$what"
        sleep 0.1
    done
}

# The visible windows that match xdotool's search options, one id a line (none: no output).
# This xdotool ends with BadWindow when a window closes while it looks at it: it looks again.
visible_windows() {
    local ids
    for _ in $(seq 20); do
        ids=$(xdotool search --onlyvisible "$@" 2>"$work/search_errors") || true
        grep -q "BadWindow" "$work/search_errors" || { [ -n "$ids" ] && echo "$ids"; return 0; }
        sleep 0.05
    done
    fail "xdotool search $* kept failing: $(cat "$work/search_errors")"
}
# Waits for a visible window whose name matches; prints its id.
wait_window() {
    local id deadline=$((SECONDS + patience))
    while [ $SECONDS -lt $deadline ]; do
        id=$(visible_windows --name "$1" | head -n1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    fail "no window '$1' appeared"
}
# Waits for a dialog to be drawn and to have the keyboard (keys sent before go elsewhere).
wait_dialog() {
    local id
    id=$(wait_window "$1")
    local deadline=$((SECONDS + patience))
    while [ $SECONDS -lt $deadline ]; do
        if [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ]; then
            shoot "$work/dialog.png" >&2
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    fail "the window '$1' did not get the keyboard"
}
# Types a path into the focused field of a file dialog and presses Enter once the field holds the
# whole path, read back through the selection: on a busy machine keys typed while the dialog's
# completer pops up can go astray. Types it again when they did, and when the dialog still has the
# keyboard a while after Enter (Enter can be spent on the completer's list, or on a folder the
# dialog's list had selected while the path was typed); a message over the dialog takes the
# keyboard, which ends the wait as the dialog's closing does.
type_path() {
    local attempt held dialog
    for attempt in 1 2 3 4 5; do
        xdotool key ctrl+a
        xdotool type --delay 10 "$1"
        for _ in $(seq 20); do
            xdotool key ctrl+a
            held=$("$source_dir/tests/e2e/primary_selection.py" 2>/dev/null || true)
            [ "$held" = "$1" ] && break
            sleep 0.2
        done
        if [ "$held" != "$1" ]; then
            echo "the file dialog's field held '$held', typing the path again (attempt $attempt)" >&2
            continue
        fi
        dialog=$(xdotool getwindowfocus)
        xdotool key End Return
        for _ in $(seq 50); do
            [ "$(xdotool getwindowfocus 2>/dev/null)" = "$dialog" ] || return 0
            sleep 0.1
        done
        echo "the file dialog kept the keyboard after Enter, typing the path again (attempt $attempt)" >&2
    done
    fail "the file dialog did not take the path '$1'"
}
# Waits for a pop-up menu of the program: a window of its class without a name of its own.
wait_menu() {
    local deadline=$((SECONDS + patience))
    while [ $SECONDS -lt $deadline ]; do
        if visible_windows --class "^lumra$" | grep -vx "$window" >/dev/null; then
            # Once drawn it has taken the keyboard too.
            shoot "$work/menu.png"
            return 0
        fi
        sleep 0.1
    done
    fail "no menu opened"
}
window_gone() { [ -z "$(visible_windows --name "$1")" ]; }
wait_window_gone() { wait_for "the window '$1' did not close" window_gone "$1"; }
# The program's pop-up (a menu, a list, a panel of its own) besides the main window, when one shows.
popup_shown() { visible_windows --class "^lumra$" | grep -vx "$window" >/dev/null; }
popup_gone() { ! popup_shown; }
wait_popup() { wait_for "$1 did not open" popup_shown; }
wait_popup_gone() { wait_for "$1 stayed open" popup_gone; }
# A message box of the program carries the program's title, as the main window does: a second
# window of the name. It is waited for until it has the keyboard, as keys sent before go elsewhere.
message_window() { visible_windows --name "^$1\$" | grep -vx "$window" | head -n1; }
message_shown() { [ -n "$(message_window "$1")" ]; }
message_has_keyboard() {
    local id
    id=$(message_window "$1")
    [ -n "$id" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ]
}
wait_message() { wait_for "no message '$1' took the keyboard" message_has_keyboard "$1"; }
# Moves the pointer to x y. Only when it is elsewhere: over a window "mousemove --sync" waits for
# a move, some fifteen seconds when the pointer is there already.
move_pointer() {
    [ "$(xdotool getmouselocation | cut -d' ' -f1-2)" = "x:$1 y:$2" ] || xdotool mousemove --sync "$1" "$2"
}
click() { move_pointer "$1" "$2"; xdotool click 1; }
# The pointer off every button, so no hover highlight shows in a picture.
park_pointer() { move_pointer $((WIDTH / 2)) 10; }
pixels_changed() {
    local count
    count=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    printf '%.0f' "$count" 2>/dev/null || fail "cannot compare $1 with $2: $count"
}
# Photographs the screen once it stops changing (a blinking text cursor changes a few pixels).
shoot() {
    local previous=$work/previous.png
    import -window root "$previous"
    for _ in $(seq 20); do
        sleep 0.15
        import -window root "$1"
        [ "$(pixels_changed "$previous" "$1")" -lt 50 ] && return 0
        cp "$1" "$previous"
    done
    fail "the screen did not settle for $1"
}
# Photographs the screen into $2 until it differs from $1 in at least $3 pixels (a busy machine
# may take a while to draw what a click opened); fails saying $4.
shoot_changed() {
    local deadline=$((SECONDS + patience))
    while :; do
        shoot "$2"
        [ "$(pixels_changed "$1" "$2")" -ge "$3" ] && return 0
        [ $SECONDS -lt $deadline ] || fail "$4"
        sleep 0.2
    done
}
crop() { convert "$1" -crop "$2" +repage "$3"; }
# The box around the pixels that differ, as WxH+X+Y.
difference_box() {
    convert "$1" "$2" -compose difference -composite -colorspace gray -threshold 0 -format "%@" info: 2>/dev/null
}
# Waits for a save to write the project file; fails without it.
wait_project_written() { wait_for "no project file $1 was written" test -s "$1"; }
# Opens a START menu command of the project step by its place among the commands: New Project,
# Open Project, (separator), Save Project, Save As, ...
run_menu_command() {
    click 100 $((HEIGHT - 30))
    wait_menu
    park_pointer
    for _ in $(seq "$1"); do xdotool key Down; done
    xdotool key Return
}
# Photographs the page while the named dialog waits off the screen: the dialog hides nothing,
# and with the main window inactive the text cursor stops blinking (shown or not).
shoot_behind_dialog() {
    local dialog
    dialog=$(wait_dialog "$1")
    xdotool windowmove --sync "$dialog" "$WIDTH" 0
    shoot "$2"
}

start_program() {
    "$LUMRA_HOME/lumra" &
    pid=$!
    window=$(wait_window "^Lumra Sys")
    eval "$(xdotool getwindowgeometry --shell "$window")"
    if [ "$WIDTH" != 1280 ] || [ "$HEIGHT" != 800 ] || [ "$X" != 0 ] || [ "$Y" != 0 ]; then
        fail "the window is $WIDTH x $HEIGHT at $X,$Y, not the whole screen"
    fi
}
# START's Close ends the program; when something would be lost it first asks "Save and exit?"
# (titled $1, "Warning" in English), answered No: no other save.
close_program() {
    local question=${1:-Warning}
    run_menu_command 9
    local deadline=$((SECONDS + patience))
    while [ $SECONDS -lt $deadline ]; do
        kill -0 $pid 2>/dev/null || { wait $pid || fail "the program ended with status $?"; pid=; return 0; }
        if xdotool search --onlyvisible --name "^$question\$" >/dev/null 2>&1; then
            xdotool key n
        fi
        sleep 0.1
    done
    fail "the program did not end after START's Close"
}
quit_program() { close_program Warning; }
# Start page: New stands 30 pixels from the right edge with its top at half the height, Open
# 15 pixels below it; both are about 160 x 50.
click_new() { click $((WIDTH - 110)) $((HEIGHT / 2 + 25)); }
click_open() { click $((WIDTH - 110)) $((HEIGHT / 2 + 90)); }
# Waits for the program's geometry report (at $report, read with $check) to name a page as shown:
# a click meant for a page waits for it.
wait_page() {
    local deadline=$((SECONDS + patience))
    while [ $SECONDS -lt $deadline ]; do
        if [ -f "$report" ] && $check "$report" pages | grep -x "$1" >/dev/null; then
            sleep 0.4
            return 0
        fi
        sleep 0.1
    done
    fail "the page '$1' was not shown"
}
