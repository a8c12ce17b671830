#!/usr/bin/env bash
# Opens the real window on a private X server under a window manager (openbox), checks that its
# outer frame is 845 x 639 at (91, 93), that scroll bars appear when the window is made smaller
# than its controls, and that closing it from the window manager ends the program with code 0.
# On the way it types into the window to find where the keyboard focus starts; then it starts the
# window maximised and minimised, as a launcher may ask.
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
readonly WM_WAIT_TICKS=50 # 0.2 s each
readonly FIT_WAIT_TICKS=25

if [ $# -ne 3 ]; then
    echo "usage: managed-window-e2e.sh PROGRAM CLOSE-WINDOW-HELPER OUTPUT-DIR" >&2
    exit 2
fi
readonly program=$1 close_helper=$2 output_dir=$3

# shellcheck source=tests/e2e/x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"

start_window_manager() {
    command -v openbox >/dev/null || die "openbox is not installed"
    mkdir -p "$work/config"
    XDG_CONFIG_HOME="$work/config" openbox >"$work/openbox.log" 2>&1 &
    helper_pids+=($!)
    for _ in $(seq 1 "$WM_WAIT_TICKS"); do
        if timeout "$X_CALL_LIMIT" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null |
            grep -q 'window id'; then
            return 0
        fi
        sleep 0.2
    done
    die "openbox did not take over the display within $((WM_WAIT_TICKS / 5)) s"
}

# The frame the window manager put round the window: "left right top bottom", or nothing yet.
frame_extents() {
    timeout "$X_CALL_LIMIT" xprop -id "$window_id" _NET_FRAME_EXTENTS 2>/dev/null |
        sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\)$/\1 \2 \3 \4/p'
}

# The client's absolute place on the screen, from the X server itself (xdotool reports reparented
# windows relative to their frame on some servers).
read_absolute_client_geometry() {
    local info
    info=$(timeout "$X_CALL_LIMIT" xwininfo -id "$window_id") ||
        die "xwininfo could not read window $window_id"
    window_x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    window_y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    client_width=$(sed -n 's/^ *Width: *//p' <<<"$info")
    client_height=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

# The program learns its frame after it is first shown and then sizes its client so that the
# frame measures 845 x 639; wait for that to settle.
check_frame() {
    local extents="" left right top bottom outer origin
    for _ in $(seq 1 "$FIT_WAIT_TICKS"); do
        extents=$(frame_extents)
        if [ -n "$extents" ]; then
            read -r left right top bottom <<<"$extents"
            read_absolute_client_geometry
            outer="$((client_width + left + right))x$((client_height + top + bottom))"
            [ "$outer" = "$FRAME_SIZE" ] && break
        fi
        sleep 0.2
    done
    [ -n "$extents" ] || die "openbox set no _NET_FRAME_EXTENTS on window $window_id"
    origin="$((window_x - left)),$((window_y - top))"
    checks=$((checks + 2))
    [ "$outer" = "$FRAME_SIZE" ] ||
        check_failed "outer size with the frame: expected $FRAME_SIZE, seen $outer (frame $extents)"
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

check_scroll_bars() {
    timeout "$X_CALL_LIMIT" xdotool windowsize "$window_id" "$SHRUNK_SIZE" "$SHRUNK_SIZE" ||
        die "xdotool could not resize window $window_id"
    for _ in $(seq 1 "$FIT_WAIT_TICKS"); do
        read_absolute_client_geometry
        [ "${client_width}x${client_height}" = "${SHRUNK_SIZE}x${SHRUNK_SIZE}" ] && break
        sleep 0.2
    done
    take_screenshot shrunk
    expect_other_colour "vertical scroll bar" "${RIGHT_EDGE_POINT%,*}" "${RIGHT_EDGE_POINT#*,}" "$NAVY"
    expect_other_colour "horizontal scroll bar" "${BOTTOM_EDGE_POINT%,*}" "${BOTTOM_EDGE_POINT#*,}" "$NAVY"
}

# dark_pixels X Y W H: how many pixels of that part of the last grabbed client area are dark.
dark_pixels() {
    timeout "$X_CALL_LIMIT" convert -size "${client_width}x${client_height}" -depth 8 \
        "rgb:$work/client.rgb" -crop "${3}x${4}+${1}+${2}" +repage -colorspace Gray \
        -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info: ||
        die "convert could not read the screenshot"
}

# The keyboard starts in the largest-height edit box: what the user types first lands there. An
# empty box shows at most its blinking text cursor; three typed digits darken far more pixels.
readonly EDIT_BOX_INSIDE="58 578 77 17" # EditBoxMaxAmp at (56, 576), inside its frame
readonly CURSOR_PIXELS=20
check_initial_focus() {
    local before after
    # shellcheck disable=SC2086
    before=$(dark_pixels $EDIT_BOX_INSIDE)
    [ "$before" -le "$CURSOR_PIXELS" ] ||
        die "the edit box at (56, 576) is not empty at start-up ($before dark pixels)"
    timeout "$X_CALL_LIMIT" xdotool type --delay 50 "888" || die "xdotool could not type"
    take_screenshot typed
    # shellcheck disable=SC2086
    after=$(dark_pixels $EDIT_BOX_INSIDE)
    checks=$((checks + 1))
    [ "$after" -gt $((CURSOR_PIXELS * 2)) ] ||
        check_failed "typing at start-up left the edit box at (56, 576) empty ($after dark" \
            "pixels): the keyboard focus is elsewhere"
}

# Waits until the window's property PROPERTY (as xprop prints it) shows every one of WORDS.
wait_property() {
    local property=$1 value=""
    shift
    for _ in $(seq 1 "$FIT_WAIT_TICKS"); do
        value=$(timeout "$X_CALL_LIMIT" xprop -id "$window_id" "$property" 2>/dev/null) || true
        local word missing=0
        for word in "$@"; do
            grep -q -- "$word" <<<"$value" || missing=1
        done
        [ "$missing" -eq 1 ] || return 0
        sleep 0.2
    done
    check_failed "$property of the window: expected $*, seen ${value:-nothing}"
}

# A launcher can ask for the window to start maximised or minimised.
check_start_state() {
    start_program -maximized
    wait_window
    checks=$((checks + 1))
    wait_property _NET_WM_STATE _NET_WM_STATE_MAXIMIZED_VERT _NET_WM_STATE_MAXIMIZED_HORZ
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
    take_screenshot managed
    check_background_at_edges
    check_initial_focus
    check_scroll_bars
    close_window
    check_start_state
    finish
}

main
