#!/usr/bin/env bash
# Zoom and pan a coast file in the real window, on a private X server under a window manager
# (openbox), with the mouse as a user moves it: wheel notches over a segment's point zoom in
# about it, and the pixel under the pointer keeps the colour `swellchart-cli table` gives that
# segment; a drag then moves the map by the drag's length, the segment's colour going with it;
# a click on the segment then pins it, and its swell window's round diagram comes up on the chart.
#
# usage: zoom-e2e.sh PROGRAM CLI SEGMENT-POINTS COAST-FILE CLOSE-WINDOW-HELPER OUTPUT-DIR
#
# OUTPUT-DIR receives a screenshot of the client area after each step and e2e_zoom.log.
set -euo pipefail

readonly E2E_NAME=e2e_zoom
readonly OUTER_SIZE="845x639"
readonly FIT_LIMIT=10 # seconds for the window to reach its size under the window manager
readonly HEIGHT=30    # the sea height at the height slider's end
readonly NOTCHES=3    # wheel notches towards the screen
readonly DRAG=60      # the drag's length across and down, in pixels, towards the chart's middle

if [ $# -ne 6 ]; then
    echo "usage: zoom-e2e.sh PROGRAM CLI SEGMENT-POINTS COAST-FILE CLOSE-WINDOW-HELPER" \
        "OUTPUT-DIR" >&2
    exit 2
fi
readonly program=$1 cli=$2 segment_points=$3 coast=$4 close_helper=$5 output_dir=$6
WINDOW_TITLE="TORVALE — $(basename "$coast")"
readonly WINDOW_TITLE

# shellcheck source=tests/e2e/x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"

compass() { echo $(((($1 % 360) + 360) % 360)); }

# The segment's colour at the client point (X, Y).
segment_at() {
    expect_colour "segment $segment" "$1" "$2" "$colour" 0
}

# The pinned beach's diagram: its disc's dark blue, rgb(0,32,64), over much of the client area.
readonly DISC_HEX=002040
readonly DISC_PIXELS=2000
diagram_shown() {
    local count
    count=$(region_rgb 0 0 "$client_width" "$client_height" | fold -w6 | grep -c "^$DISC_HEX\$" ||
        true)
    [ "$count" -gt "$DISC_PIXELS" ]
}
no_diagram() { ! diagram_shown; }

chart_differs() { [ "$(region_rgb 0 0 "$chart_width" "$client_height")" != "$first_view" ]; }

# The segment's colour still under the pointer at (X, Y), and the chart no longer the fitted one.
zoomed_about() {
    segment_at "$1" "$2"
    expect "the chart changed from its fitted view" chart_differs
}

main() {
    require_tools
    [ -x "$cli" ] || die "swellchart-cli not found or not executable: $cli"
    [ -x "$segment_points" ] || die "segment-points helper not found: $segment_points"
    require_file "coast file" "$coast"

    local facing direction size row hex points
    # The direction slider opens where the coast faces.
    read -r _ facing <<<"$("$segment_points" "$coast" | head -n 1)"
    direction=$(compass "$facing")

    start_display
    start_window_manager
    start_program "$coast"
    # shellcheck disable=SC2119
    wait_window
    poll "$FIT_LIMIT" frame_fits || die "the window did not reach $OUTER_SIZE under openbox"
    size="${client_width}x${client_height}"

    # The longest segment standing alone on the fitted chart, its point and colour.
    points=$("$segment_points" "$coast" "$size") || die "the segment-points helper failed"
    read -r segment x y <<<"$(sed -n 2p <<<"$points")"
    [ -n "${segment:-}" ] || die "no segment of $coast stands alone on the chart at $size"
    row=$("$cli" table --coast "$coast" --size "$size" --direction "$direction" \
        --height "$HEIGHT" 2>/dev/null | awk -F, -v want="$segment" '
        NR == 1 { for (i = 1; i <= NF; i++) column[$i] = i; next }
        $column["segment"] == want { print $column["colour"] }') ||
        die "swellchart-cli table --coast failed"
    [[ $row =~ ^#[0-9a-fA-F]{6}$ ]] || die "no colour for segment $segment: '$row'"
    hex=$row
    colour=$(printf '%d,%d,%d' "0x${hex:1:2}" "0x${hex:3:2}" "0x${hex:5:2}")
    chart_width=$((x + 1))
    while read -r _ px _; do [ "$px" -lt "$chart_width" ] || chart_width=$((px + 1)); done \
        < <(tail -n +2 <<<"$points")
    say "segment $segment at client ($x,$y), rgb($colour) at swell $direction"

    xdo key --delay 40 Tab Tab Tab Tab End # from the largest-height box on to the height slider
    settle zoom-fitted segment_at "$x" "$y"
    first_view=$(region_rgb 0 0 "$chart_width" "$client_height")

    xdo mousemove $((window_x + x)) $((window_y + y))
    for _ in $(seq "$NOTCHES"); do xdo click 4; done
    settle zoom-wheel zoomed_about "$x" "$y"

    # A drag in steps, as a hand moves the mouse, towards the chart's middle so the segment stays
    # on it.
    local dx=$DRAG dy=$DRAG
    [ "$x" -lt $((chart_width / 2)) ] || dx=$((-DRAG))
    [ "$y" -lt $((client_height / 2)) ] || dy=$((-DRAG))
    xdo mousedown 1
    for step in 1 2 3 4 5; do
        xdo mousemove $((window_x + x + dx * step / 5)) $((window_y + y + dy * step / 5))
    done
    xdo mouseup 1
    settle zoom-dragged segment_at $((x + dx)) $((y + dy))
    expect "no swell window before a beach is pinned" no_diagram

    xdo click 1
    settle zoom-pinned expect "the pinned beach's swell window on the chart" diagram_shown
    close_window

    finish
}

main
