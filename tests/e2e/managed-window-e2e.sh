#!/usr/bin/env bash
# Opens the real window on a private X server under a window manager (openbox), checks that its
# outer frame is 845 x 639 at (91, 93), that scroll bars appear when the window is made smaller
# than its controls, and that closing it from the window manager ends the program with code 0.
# On the way it types into the window to find where the keyboard focus starts; then it starts the
# window maximised (and checks the frame again once un-maximised) and minimised, as a launcher may
# ask.
#
# usage: managed-window-e2e.sh PROGRAM CLOSE-WINDOW-HELPER OUTPUT-DIR
#
# OUTPUT-DIR receives managed.png, typed.png, shrunk.png (the client area as seen on the screen) and
# e2e_managed_window.log.
set -euo pipefail

readonly E2E_NAME=e2e_managed_window
readonly WINDOW_TITLE="TORVALE"
readonly FRAME_ORIGIN="91,93"
readonly FRAME_SIZE="845x639"
readonly NAVY="0,0,128"
readonly SHRUNK_SIZE=400
readonly FIT_LIMIT=10 # seconds for the window to settle at a size it was asked for

if [ $# -ne 3 ]; then
    echo "usage: managed-window-e2e.sh PROGRAM CLOSE-WINDOW-HELPER OUTPUT-DIR" >&2
    exit 2
fi
readonly program=$1 close_helper=$2 output_dir=$3

# shellcheck source=tests/e2e/x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"

# The frame the window manager put round the window: "left right top bottom", or nothing yet.
frame_extents() {
    timeout "$X_CALL_LIMIT" xprop -id "$window_id" _NET_FRAME_EXTENTS 2>/dev/null |
        sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\)$/\1 \2 \3 \4/p'
}

# The program learns its frame after it is first shown and then sizes its client so that the
# frame measures 845 x 639; wait for that to settle.
frame_extents_now=""
frame_outer=""
frame_is_outer_size() {
    local left right top bottom
    frame_extents_now=$(frame_extents)
    [ -n "$frame_extents_now" ] || return 1
    read -r left right top bottom <<<"$frame_extents_now"
    read_absolute_client_geometry
    frame_outer="$((client_width + left + right))x$((client_height + top + bottom))"
    [ "$frame_outer" = "$FRAME_SIZE" ]
}

check_frame() {
    local left right top bottom origin
    poll "$FIT_LIMIT" frame_is_outer_size || true
    [ -n "$frame_extents_now" ] || die "openbox set no _NET_FRAME_EXTENTS on window $window_id"
    read -r left right top bottom <<<"$frame_extents_now"
    origin="$((window_x - left)),$((window_y - top))"
    checks=$((checks + 2))
    [ "$frame_outer" = "$FRAME_SIZE" ] ||
        check_failed "outer size with the frame: expected $FRAME_SIZE, seen $frame_outer (frame $frame_extents_now)"
    [ "$origin" = "$FRAME_ORIGIN" ] ||
        check_failed "frame origin on the screen: expected ($FRAME_ORIGIN), seen ($origin)"
}

# Points that show the window's background at full size, and where the scroll bars lie once the
# client is SHRUNK_SIZE square.
readonly RIGHT_EDGE_POINT="$((SHRUNK_SIZE - 3)),320"
readonly BOTTOM_EDGE_POINT="200,$((SHRUNK_SIZE - 3))"

check_background_at_edges() {
    local point
    for point in "$RIGHT_EDGE_POINT" "$BOTTOM_EDGE_POINT"; do
        expect_colour "navy background" "${point%,*}" "${point#*,}" "$NAVY" 0
    done
}

client_is_shrunk() {
    read_absolute_client_geometry
    [ "${client_width}x${client_height}" = "${SHRUNK_SIZE}x${SHRUNK_SIZE}" ]
}

scroll_bars_shown() {
    expect_other_colour "vertical scroll bar" "${RIGHT_EDGE_POINT%,*}" "${RIGHT_EDGE_POINT#*,}" "$NAVY"
    expect_other_colour "horizontal scroll bar" "${BOTTOM_EDGE_POINT%,*}" "${BOTTOM_EDGE_POINT#*,}" "$NAVY"
}

check_scroll_bars() {
    timeout "$X_CALL_LIMIT" xdotool windowsize "$window_id" "$SHRUNK_SIZE" "$SHRUNK_SIZE" ||
        die "xdotool could not resize window $window_id"
    poll "$FIT_LIMIT" client_is_shrunk || true
    settle shrunk scroll_bars_shown
}

# The keyboard starts in the largest-height edit box: what the user types first lands there. An
# empty box shows at most its blinking text cursor; three typed digits darken far more pixels.
readonly EDIT_BOX_INSIDE="58 578 77 17" # EditBoxMaxAmp at (56, 576), inside its frame
readonly CURSOR_PIXELS=20

edit_box_dark_at_most() {
    # shellcheck disable=SC2086
    [ "$(dark_pixels $EDIT_BOX_INSIDE)" -le "$1" ]
}

edit_box_dark_above() { ! edit_box_dark_at_most "$1"; }

edit_box_empty() {
    expect "the edit box at (56, 576) is empty at start-up" edit_box_dark_at_most "$CURSOR_PIXELS"
}

edit_box_typed_into() {
    expect "typing at start-up darkens the edit box at (56, 576): the keyboard focus is there" \
        edit_box_dark_above $((CURSOR_PIXELS * 2))
}

start_up_picture() {
    check_background_at_edges
    edit_box_empty
}

check_initial_focus() {
    timeout "$X_CALL_LIMIT" xdotool type --delay 50 "888" || die "xdotool could not type"
    settle typed edit_box_typed_into
}

# Waits until the window's property PROPERTY (as xprop prints it) shows every one of WORDS.
window_property=""
property_shows() {
    local property=$1 word
    shift
    window_property=$(timeout "$X_CALL_LIMIT" xprop -id "$window_id" "$property" 2>/dev/null) || true
    for word in "$@"; do
        grep -q -- "$word" <<<"$window_property" || return 1
    done
}

wait_property() {
    local property=$1
    shift
    poll "$FIT_LIMIT" property_shows "$property" "$@" ||
        check_failed "$property of the window: expected $*, seen ${window_property:-nothing}"
}

# Asks the window manager to take the window out of its maximised state, as the title bar's
# button does: wmctrl sends the _NET_WM_STATE client message to the root window.
unmaximise() {
    command -v wmctrl >/dev/null || die "wmctrl is not installed"
    timeout "$X_CALL_LIMIT" wmctrl -i -r "$window_id" -b remove,maximized_vert,maximized_horz ||
        die "wmctrl could not un-maximise window $window_id"
}

# A launcher can ask for the window to start maximised or minimised. Un-maximised, the window goes
# back to the size and place it was built with, which it never had on the screen.
check_start_state() {
    start_program -maximized
    wait_window
    checks=$((checks + 1))
    wait_property _NET_WM_STATE _NET_WM_STATE_MAXIMIZED_VERT _NET_WM_STATE_MAXIMIZED_HORZ
    unmaximise
    say "un-maximised: the frame again"
    check_frame
    close_window

    start_program -iconic
    wait_window any
    checks=$((checks + 1))
    wait_property WM_STATE "window state: Iconic"
    close_window
}

main() {
    require_tools
    start_display
    start_window_manager
    start_program
    wait_window
    check_frame
    settle managed start_up_picture
    check_initial_focus
    check_scroll_bars
    close_window
    check_start_state
    finish
}

main
