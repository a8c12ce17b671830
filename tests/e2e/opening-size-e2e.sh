#!/usr/bin/env bash
# The real window at its opening size under a window manager (openbox), opened on a coast file
# with a buoy record over it, as a user starts it: every control inside the client area, the time
# row whole and no scroll bar; then Ctrl+E, pressed with the keyboard focus where the window
# starts it (an edit box, which would take Ctrl+E to its line's end) and no click on the chart,
# switches the chart from the exposure view to the swell view.
#
# usage: opening-size-e2e.sh PROGRAM COAST-FILE BUOY-RECORD CLOSE-WINDOW-HELPER OUTPUT-DIR
#
# OUTPUT-DIR receives a screenshot of the client area after each step and e2e_opening_size.log.
set -euo pipefail

readonly E2E_NAME=e2e_opening_size
readonly FRAME_SIZE="845x639" # the window's outer size as it opens, frame and caption included
readonly LAYOUT_WIDTH=845     # the column moves right by what the client is wider than this
readonly NAVY_HEX=000080
readonly NAVY="0,0,128"
readonly FIT_LIMIT=10 # seconds for the window to settle at the size it opens at
# The time row (ui/TimeControlsLayout.cpp, ui/WindowArrangement.cpp) at the layout's width: the
# box the date and time are drawn in, and the row's foot.
readonly LABEL_X=657 LABEL_Y=530 LABEL_W=150 LABEL_H=16
readonly TIME_ROW_BOTTOM=553
# The chart's middle stretch, where the exposure view and the swell view colour the coast.
readonly CHART_X=0 CHART_Y=40 CHART_W=270 CHART_H=440

if [ $# -ne 5 ]; then
    echo "usage: opening-size-e2e.sh PROGRAM COAST-FILE BUOY-RECORD CLOSE-WINDOW-HELPER" \
        "OUTPUT-DIR" >&2
    exit 2
fi
readonly program=$1 coast=$2 climate=$3 close_helper=$4 output_dir=$5
WINDOW_TITLE="TORVALE — $(basename "$coast")"
readonly WINDOW_TITLE

# shellcheck source=tests/e2e/x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"

frame_extents() {
    timeout "$X_CALL_LIMIT" xprop -id "$window_id" _NET_FRAME_EXTENTS 2>/dev/null |
        sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\)$/\1 \2 \3 \4/p'
}

# The program sizes its client once it knows the frame, so that the frame measures FRAME_SIZE.
frame_outer=""
frame_is_opening_size() {
    local extents left right top bottom
    extents=$(frame_extents)
    [ -n "$extents" ] || return 1
    read -r left right top bottom <<<"$extents"
    read_absolute_client_geometry
    frame_outer="$((client_width + left + right))x$((client_height + top + bottom))"
    [ "$frame_outer" = "$FRAME_SIZE" ]
}

shift_x=0
label_pixels() { region_rgb $((LABEL_X + shift_x)) "$LABEL_Y" "$LABEL_W" "$LABEL_H"; }
# Something other than the navy background in the label's box: a date and time is drawn.
label_drawn() { [ -n "$(label_pixels | fold -w6 | grep -v "^$NAVY_HEX\$" | head -n 1)" ]; }
time_row_inside() { [ "$TIME_ROW_BOTTOM" -lt "$client_height" ]; }

# A scroll bar lies along the client's right or bottom edge; the window's background shows there
# when there is none (the chart's scale bar keeps to its left end, the column ends short of it).
edges_are_background() {
    expect_colour "the background where a vertical scroll bar would be" \
        $((client_width - 3)) $((client_height / 2)) "$NAVY" 0
    expect_colour "the background where a horizontal scroll bar would be" \
        $((client_width / 2)) $((client_height - 3)) "$NAVY" 0
}

opened_picture() {
    expect "the time row ends inside the client area (${client_width}x${client_height})" \
        time_row_inside
    expect "the first record's date and time drawn in the time row" label_drawn
    edges_are_background
}

chart_pixels() { region_rgb "$CHART_X" "$CHART_Y" "$CHART_W" "$CHART_H"; }
chart_changed() { [ "$(chart_pixels)" != "$exposure_chart" ]; }

main() {
    require_tools
    require_file "coast file" "$coast"
    require_file "buoy record" "$climate"

    start_display
    start_window_manager
    start_program "$coast" --climate "$climate"
    # shellcheck disable=SC2119
    wait_window
    poll "$FIT_LIMIT" frame_is_opening_size ||
        die "the window's frame never measured $FRAME_SIZE (seen ${frame_outer:-nothing})"
    shift_x=$((client_width > LAYOUT_WIDTH ? client_width - LAYOUT_WIDTH : 0))
    say "client area ${client_width}x${client_height} inside a $FRAME_SIZE frame"

    # The record's exposure is worked out behind the opening panel; the time controls come then.
    settle opened opened_picture
    exposure_chart=$(chart_pixels)

    timeout "$X_CALL_LIMIT" xdotool key --window "$window_id" ctrl+e ||
        die "xdotool could not press Ctrl+E"
    settle swell-view expect "Ctrl+E without a click switched the chart's view" chart_changed
    close_window

    finish
}

main
