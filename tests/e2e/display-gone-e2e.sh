#!/usr/bin/env bash
# The X server goes away under the open window, as when a remote session drops or the desktop
# crashes: the program must end within a few seconds with Qt's one line about the broken
# connection and a failure status of its own (1 to 127), neither killed by a signal nor left
# running. Tried once with the window just shown and once after the user has worked a slider.
#
# usage: display-gone-e2e.sh PROGRAM CLOSE-WINDOW-HELPER OUTPUT-DIR
set -euo pipefail

readonly E2E_NAME=e2e_display_gone
readonly WINDOW_TITLE="TORVALE"
readonly GONE_LIMIT=10 # seconds for the program to end once its display is gone
readonly BROKEN_LINE="The X11 connection broke"
readonly DIRECTION_SLIDER="560 394" # a point on the direction slider's track
readonly DIRECTION_BOX="514 410 93 17" # inside the frame of the direction's edit box
readonly EMPTY_BOX_PIXELS=20           # at most a text cursor

if [ $# -ne 3 ]; then
    echo "usage: display-gone-e2e.sh PROGRAM CLOSE-WINDOW-HELPER OUTPUT-DIR" >&2
    exit 2
fi
readonly program=$1 close_helper=$2 output_dir=$3

# shellcheck source=tests/e2e/x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"

readonly log="$output_dir/$E2E_NAME.log"

# Clicks the client point X Y once.
click_at() {
    timeout "$X_CALL_LIMIT" xdotool mousemove --window "$window_id" "$1" "$2" click 1 ||
        die "xdotool could not click the window"
}

# kill_display_under_program CASE: the X server killed outright, then the program's end checked.
kill_display_under_program() {
    local case=$1
    kill -KILL "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
    checks=$((checks + 1))
    if ! poll "$GONE_LIMIT" process_gone "$program_pid"; then
        check_failed "$case: the program was still running $GONE_LIMIT s after its X server died"
        return 0
    fi
    reap_program
    checks=$((checks + 1))
    if [ "$exit_code" -lt 1 ] || [ "$exit_code" -gt 127 ]; then
        check_failed "$case: exit status $exit_code, expected 1 to 127 (above 128: killed by" \
            "signal $((exit_code - 128)))"
    fi
    checks=$((checks + 1))
    # Where libX11's side of Qt's connection notices the broken connection too, its default
    # handler adds its own report of the same end ("XIO:  fatal IO error ..." and an "after N
    # requests" line) and ends the process with status 1: that is Xlib's, not the program's.
    local lines said
    said=$(grep -v -e '^XIO: ' -e '^ *after [0-9]* requests' "$log" | grep . || true)
    lines=$(grep -c . <<<"$said" || true)
    if [ "$lines" -ne 1 ] || ! grep -q "^$BROKEN_LINE" <<<"$said"; then
        check_failed "$case: expected Qt's one line \"$BROKEN_LINE ...\" on stderr, seen:" \
            "$(head -c 600 "$log")"
    fi
    say "$case: ended with status $exit_code: $(head -n 1 "$log")"
}

# The slider's handler has run to its end: the direction's edit box shows a number.
direction_shown() {
    grab_client
    [ "$(dark_pixels $DIRECTION_BOX)" -gt "$EMPTY_BOX_PIXELS" ]
}

run_case() {
    local case=$1
    : >"$log"
    start_display
    start_program
    wait_window
    if [ "$case" = "after a slider move" ]; then
        read_client_geometry
        click_at $DIRECTION_SLIDER
        poll "$PAINT_LIMIT" direction_shown ||
            die "$case: the direction's edit box stayed empty after a click on its slider"
    fi
    kill_display_under_program "$case"
}

main() {
    require_tools
    run_case "window just shown"
    run_case "after a slider move"
    finish
}

main
