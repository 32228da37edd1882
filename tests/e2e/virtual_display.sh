# Sourced by the end-to-end scripts: runs a command in a virtual X display of its own.
# The X server picks a free display number itself (-displayfd), so runs started at the same
# moment never share a display, as they could when each guessed a free number (xvfb-run -a); a
# cookie made for the run keeps other clients out.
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
    # shellcheck disable=SC2086
    Xvfb -displayfd 3 -auth "$server_auth" -nolisten tcp $options 3>"$dir/display" 2>"$dir/server.log" &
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
    DISPLAY=:$number XAUTHORITY=$auth "$@" || status=$?
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    rm -rf "$dir"
    return "$status"
}
