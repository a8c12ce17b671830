#!/usr/bin/env bash
# Works the real window as a user does, on a private X server under a window manager (openbox):
# tabs to each slider and moves it with Home, End and the arrow keys and with the mouse, clicks
# both buttons, and checks the screen at the arrow's tips and hub, at the middles of several
# beach segments (colours from the surf model) and in the three edit boxes. A second run sets
# the same values another way and must show the same numbers.
#
# usage: behaviour-e2e.sh PROGRAM CLOSE-WINDOW-HELPER OUTPUT-DIR
#
# OUTPUT-DIR receives a screenshot of the client area after each step and e2e_behaviour.log.
set -euo pipefail

readonly E2E_NAME=e2e_behaviour
readonly WINDOW_TITLE="TORVALE"
readonly OUTER_SIZE="845x639"
readonly FIT_LIMIT=10 # seconds for the window to reach its size under the window manager

readonly NAVY="0,0,128" WHITE="255,255,255" FUCHSIA="255,0,255" BLACK="0,0,0"
readonly YELLOW="255,255,0" BLUE="0,0,255"

# The compass centre, and the head and tail tips of the long strokes for some directions.
readonly HUB="90 260"
declare -A HEAD=([180]="90 210" [185]="94 210" [300]="133 284")
declare -A TAIL=([180]="89 310" [185]="85 309" [300]="46 235")

# The middle of the water's edge of some segments (offset 20 down), and its colour at sea height
# 30 for some swell directions, from the shore heights truncated against the truncated maximum 14.
declare -A SEGMENT_MIDDLE=([4]="143 115" [10]="230 253" [16]="269 386" [19]="282 461" [21]="273 491")
declare -A COLOURS_185=([4]="255,127,0" [10]="128,255,0" [16]="0,255,255" [19]="0,0,255" [21]="0,0,0")
declare -A COLOURS_180=([4]="255,255,0" [10]="0,255,0" [16]="0,128,255" [19]="0,0,0" [21]="0,0,0")
declare -A COLOURS_300=([4]="0,255,0" [10]="255,255,0" [16]="255,0,128" [19]="255,0,255" [21]="255,127,0")

# What only the coastline plot draws: the yellow beach line and the blue water's edge of segment 4.
readonly BEACH_LINE_POINT="153 115" WATER_EDGE_POINT="128 92"

# Inside the frames of the edit boxes.
readonly MAX_BOX="58 578 77 17" HEIGHT_BOX="522 522 77 17" DIRECTION_BOX="514 410 93 17"
readonly EMPTY_BOX_PIXELS=20 # at most a text cursor

# The direction slider's thumb at 185 and at 300, and points past either end of its track.
readonly THUMB_185="445 394" THUMB_300="685 394" PAST_RIGHT="740 394" PAST_LEFT="380 394"
readonly PLOT_BUTTON="500 292" CLEAR_BUTTON="648 292"

if [ $# -ne 3 ]; then
    echo "usage: behaviour-e2e.sh PROGRAM CLOSE-WINDOW-HELPER OUTPUT-DIR" >&2
    exit 2
fi
readonly program=$1 close_helper=$2 output_dir=$3

# shellcheck source=tests/e2e/x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"

open_window() {
    start_program
    wait_window
    poll "$FIT_LIMIT" frame_fits || die "the window did not reach $OUTER_SIZE under openbox"
}

keys() { timeout "$X_CALL_LIMIT" xdotool key --delay 40 "$@" || die "xdotool could not press $*"; }

# at X Y: the screen position of a client point.
at() { echo "$((window_x + $1)) $((window_y + $2))"; }

# drag FROM-X FROM-Y TO-X TO-Y: the left mouse button pressed at one client point, moved, released.
drag() {
    # shellcheck disable=SC2046
    timeout "$X_CALL_LIMIT" xdotool mousemove --sync $(at "$1" "$2") mousedown 1 \
        mousemove --sync $(at $(($1 + ($3 - $1) / 2)) "$4") mousemove --sync $(at "$3" "$4") \
        mouseup 1 || die "xdotool could not drag"
}

click() {
    # shellcheck disable=SC2046
    timeout "$X_CALL_LIMIT" xdotool mousemove --sync $(at "$1" "$2") click 1 ||
        die "xdotool could not click"
}

# shellcheck disable=SC2086
box_dark_above() { [ "$(dark_pixels $1)" -gt "$2" ]; }
# shellcheck disable=SC2086
box_dark_at_most() { [ "$(dark_pixels $1)" -le "$2" ]; }
# shellcheck disable=SC2086
box_shows() { [ "$(region_rgb $1)" = "$2" ]; }
# shellcheck disable=SC2086
box_differs() { [ "$(region_rgb $1)" != "$2" ]; }
# shellcheck disable=SC2086
box_now() { region_rgb $1; }

expect_empty_box() { expect "$1 edit box empty" box_dark_at_most "$2" "$EMPTY_BOX_PIXELS"; }
expect_text_in_box() { expect "$1 edit box shows a number" box_dark_above "$2" "$EMPTY_BOX_PIXELS"; }

# shellcheck disable=SC2086
expect_at() { expect_colour "$1" $2 "$3" 0; }

expect_arrow() {
    local direction=$1
    expect_at "hub" "$HUB" "$WHITE"
    expect_at "arrow head for $direction" "${HEAD[$direction]}" "$FUCHSIA"
    expect_at "arrow tail for $direction" "${TAIL[$direction]}" "$BLACK"
}

expect_no_arrow() {
    local direction
    expect_at "hub" "$HUB" "$NAVY"
    for direction in "$@"; do
        expect_at "rubbed-out head for $direction" "${HEAD[$direction]}" "$NAVY"
        expect_at "rubbed-out tail for $direction" "${TAIL[$direction]}" "$NAVY"
    done
}

# expect_coast NAME-OF-COLOUR-TABLE
expect_coast() {
    local -n colours=$1
    local segment
    for segment in "${!colours[@]}"; do
        expect_at "segment $segment coloured ($1)" "${SEGMENT_MIDDLE[$segment]}" "${colours[$segment]}"
    done
}

expect_bare_coast() {
    local segment
    for segment in "${!SEGMENT_MIDDLE[@]}"; do
        expect_at "segment $segment not drawn" "${SEGMENT_MIDDLE[$segment]}" "$NAVY"
    done
}

at_start() {
    expect_no_arrow
    expect_bare_coast
    expect_empty_box "largest-height" "$MAX_BOX"
    expect_empty_box "sea-height" "$HEIGHT_BOX"
    expect_empty_box "direction" "$DIRECTION_BOX"
}

# The height slider alone: the direction the other slider shows (185), no arrow yet.
height_30() {
    expect_no_arrow
    expect_coast COLOURS_185
    expect_text_in_box "sea-height" "$HEIGHT_BOX"
    expect_text_in_box "largest-height" "$MAX_BOX"
    expect_empty_box "direction" "$DIRECTION_BOX"
}

direction_300() {
    expect_arrow 300
    expect_coast COLOURS_300
    expect_text_in_box "direction" "$DIRECTION_BOX"
}

direction_180() {
    expect_arrow 180
    expect_no_arrow_tips 300
    expect_coast COLOURS_180
    expect "direction edit box changed from 300" box_differs "$DIRECTION_BOX" "$direction_300_box"
}

expect_no_arrow_tips() {
    expect_at "rubbed-out head for $1" "${HEAD[$1]}" "$NAVY"
    expect_at "rubbed-out tail for $1" "${TAIL[$1]}" "$NAVY"
}

# 185 at height 30 again: the largest height is the one the height slider first showed.
direction_185() {
    expect_arrow 185
    expect_no_arrow_tips 180
    expect_coast COLOURS_185
    expect "largest-height edit box as at 185 and 30 before" box_shows "$MAX_BOX" "$max_box_185_30"
}

dragged_300() {
    expect_arrow 300
    expect_no_arrow_tips 185
    expect_coast COLOURS_300
    expect "direction edit box as at 300 by key" box_shows "$DIRECTION_BOX" "$direction_300_box"
}

dragged_180() {
    expect_arrow 180
    expect_no_arrow_tips 300
    expect_coast COLOURS_180
}

plotted() {
    expect_at "beach line" "$BEACH_LINE_POINT" "$YELLOW"
    expect_at "plotted water's edge" "$WATER_EDGE_POINT" "$BLUE"
    expect_arrow 180
}

cleared() {
    expect_no_arrow 180
    expect_bare_coast
    expect_at "beach line wiped" "$BEACH_LINE_POINT" "$NAVY"
    expect "direction edit box kept" box_shows "$DIRECTION_BOX" "$direction_before_clear"
    expect "sea-height edit box kept" box_shows "$HEIGHT_BOX" "$height_before_clear"
    expect "largest-height edit box kept" box_shows "$MAX_BOX" "$max_before_clear"
}

after_clear() {
    expect_arrow 300
    expect_coast COLOURS_300
}

# The same values set another way in a new run show the same numbers.
second_run() {
    expect_arrow 185
    expect_coast COLOURS_185
    expect "direction edit box as in the first run" box_shows "$DIRECTION_BOX" "$direction_185_box"
    expect "sea-height edit box as in the first run" box_shows "$HEIGHT_BOX" "$height_30_box"
    expect "largest-height edit box as in the first run" box_shows "$MAX_BOX" "$max_box_185_30"
}

main() {
    require_tools
    start_display
    start_window_manager

    open_window
    settle start at_start
    keys Tab Tab Tab Tab End # the keyboard starts in the largest-height box; on to the height slider
    settle height-30 height_30
    height_30_box=$(box_now "$HEIGHT_BOX")
    max_box_185_30=$(box_now "$MAX_BOX")

    keys Tab End
    settle direction-300 direction_300
    direction_300_box=$(box_now "$DIRECTION_BOX")
    keys Home
    settle direction-180 direction_180
    keys Right Right Right Right Right
    settle direction-185 direction_185
    direction_185_box=$(box_now "$DIRECTION_BOX")

    # shellcheck disable=SC2086
    drag $THUMB_185 $PAST_RIGHT
    settle dragged-300 dragged_300
    # shellcheck disable=SC2086
    drag $THUMB_300 $PAST_LEFT
    settle dragged-180 dragged_180

    # shellcheck disable=SC2086
    click $PLOT_BUTTON
    settle plotted plotted
    direction_before_clear=$(box_now "$DIRECTION_BOX")
    height_before_clear=$(box_now "$HEIGHT_BOX")
    max_before_clear=$(box_now "$MAX_BOX")
    # shellcheck disable=SC2086
    click $CLEAR_BUTTON
    settle cleared cleared
    keys Tab Tab End # from the clear button on to the direction slider
    settle after-clear after_clear
    close_window

    open_window
    keys Tab Tab Tab Tab Prior Prior Prior Prior Prior Prior Prior Prior Prior Prior Prior Prior \
        Prior Prior Prior
    keys Tab Left Right
    settle second-run second_run
    close_window

    finish
}

main
