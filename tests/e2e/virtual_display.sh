# Sourced by the end-to-end scripts: runs a command in a virtual X display of its own.
# The X server picks a free display number itself (-displayfd), so runs started at the same
# moment never share a display, as they could when each guessed a free number (xvfb-run -a); a
# cookie made for the run keeps other clients out. The screen's pixels are kept in a file of the
# run's folder (-fbdir), which the run's pictures are read from (LUMRA_E2E_FRAMEBUFFER); the
# pointer is not drawn into them (-nocursor), as it was not into a picture the server gave.
# Usage: run_in_virtual_display "<Xvfb options, e.g. -screen 0 1280x800x24>" command [arguments]
run_in_virtual_display() {
    local options=$1
    shift
    local dir
    dir=$(mktemp -d)
    # The server takes every cookie of its file whatever display it names; the clients' file
    # names the display, known once the server runs.
    local cookie server_auth=$dir/server-auth auth=$dir/Xauthority
    cookie=$(mcookie)
    xauth -q -f "$server_auth" add :0 . "$cookie"
    mkfifo "$dir/display"
    # -noreset: otherwise the server starts over whenever its last client leaves, and a client
    # connecting in that moment (the program, between two xdotool calls) is turned away.
    # shellcheck disable=SC2086
    Xvfb -displayfd 3 -auth "$server_auth" -nolisten tcp -noreset -nocursor -fbdir "$dir" $options 3>"$dir/display" 2>"$dir/server.log" &
    local server=$!
    local number=
    read -r number <"$dir/display" || true
    if [ -z "$number" ]; then
        echo "the virtual display did not start: $(cat "$dir/server.log")" >&2
        rm -rf "$dir"
        return 1
    fi
    xauth -q -f "$auth" add ":$number" . "$cookie"
    local status=0
    DISPLAY=:$number XAUTHORITY=$auth LUMRA_E2E_FRAMEBUFFER=$dir/Xvfb_screen0 "$@" || status=$?
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    rm -rf "$dir"
    return "$status"
}

# The parts of a run a test asks for, named after the script's fixed arguments; all of them when
# none is named. Usage: asked_parts <number of fixed arguments> "$@", then: wants <part> || ...
asked_parts() {
    local fixed=$1
    shift
    parts=("${@:fixed + 1}")
}
wants() { [ ${#parts[@]} -eq 0 ] || [[ " ${parts[*]} " == *" $1 "* ]]; }

# The opening every run shares: skipped (code 77) without one of the tools it needs, its picture
# folder emptied of earlier pictures and reports, a scratch folder removed at exit. Sets work and
# python (the system's interpreter first: version-manager shims take seconds to start).
# Usage: begin_run <picture folder> <tool>...
begin_run() {
    local pictures=$1 tool
    shift
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
    done
    [ -x "${LUMRA_E2E_SCREEN:-}" ] || { echo "FAILED: LUMRA_E2E_SCREEN names no e2e_screen (ctest sets it)" >&2; exit 1; }
    mkdir -p "$pictures"
    rm -f "$pictures"/*.png "$pictures"/*.txt
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    python=$(command -v /usr/bin/python3 || command -v python3 || true)
}
# A program folder of its own in the scratch folder ("home", beside "projects"), so the run writes
# no settings into the build. Usage: copy_program <program folder>
copy_program() {
    mkdir -p "$work/home" "$work/projects"
    cp -r "$1"/. "$work/home"/
}
# The desktop's opener as Qt finds it on the PATH: a stand-in "xdg-open" in $work/opener (put that
# folder first on the PATH) that records every path it is handed in $work/opener/opened.txt.
record_opener() {
    mkdir -p "$work/opener"
    cat > "$work/opener/xdg-open" <<'OPENER'
#!/usr/bin/env bash
echo "$1" >> "$(dirname "$0")/opened.txt"
OPENER
    chmod +x "$work/opener/xdg-open"
}
