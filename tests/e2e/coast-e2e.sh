#!/usr/bin/env bash
# Opens a coast file in the real window, on a private X server under a window manager (openbox),
# as `swellchart FILE`: the window's caption names the file; End on the height slider and then
# the arrow keys on the direction slider colour the coast, and the pixel at a segment's point
# has the colour `swellchart-cli table --coast FILE --size WxH` gives that segment for the
# sliders' swell and the window's client size. Then the window is made larger: the chart takes
# the room, and a segment's point again has the table's colour for the new size; maximised and
# back, the window has the size it was given again.
#
# usage: coast-e2e.sh PROGRAM CLI SEGMENT-POINTS COAST-FILE CLOSE-WINDOW-HELPER OUTPUT-DIR
#
# SEGMENT-POINTS tells where the direction slider starts (the way the coast faces) and which
# segments' points no other segment comes near; the table tells where the window draws them.
# OUTPUT-DIR receives a screenshot of the client area after each step and e2e_coast.log.
set -euo pipefail

readonly E2E_NAME=e2e_coast
readonly OUTER_SIZE="845x639"
readonly FIT_LIMIT=10 # seconds for the window to reach its size under the window manager
readonly HEIGHT=30    # the sea height at the height slider's end
readonly STEPS=10     # presses of the right arrow on the direction slider
readonly LARGER="1180x860" # the client size the window is made

if [ $# -ne 6 ]; then
    echo "usage: coast-e2e.sh PROGRAM CLI SEGMENT-POINTS COAST-FILE CLOSE-WINDOW-HELPER" \
        "OUTPUT-DIR" >&2
    exit 2
fi
readonly program=$1 cli=$2 segment_points=$3 coast=$4 close_helper=$5 output_dir=$6
WINDOW_TITLE="TORVALE — $(basename "$coast")"
readonly WINDOW_TITLE

# shellcheck source=tests/e2e/x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"

compass() { echo $(((($1 % 360) + 360) % 360)); }

# segment_row SIZE DIRECTION SEGMENT: what swellchart-cli tells of the segment at that swell
# direction and the height, in a window of that client size: its colour as "r,g,b", and where the
# window draws its point, "X Y".
segment_row() {
    local row hex x y
    row=$("$cli" table --coast "$coast" --size "$1" --direction "$2" --height "$HEIGHT" \
        2>/dev/null | awk -F, -v want="$3" '
        NR == 1 { for (i = 1; i <= NF; i++) column[$i] = i; next }
        $column["segment"] == want { print $column["colour"], $column["x"], $column["y"] }') ||
        die "swellchart-cli table --coast failed for direction $2 at $1"
    read -r hex x y <<<"$row"
    if ! [[ $hex =~ ^#[0-9a-fA-F]{6}$ && $x =~ ^[0-9]+$ && $y =~ ^[0-9]+$ ]]; then
        die "no colour and point for segment $3 at direction $2 at $1: '$row'"
    fi
    printf '%d,%d,%d %d %d\n' "0x${hex:1:2}" "0x${hex:3:2}" "0x${hex:5:2}" "$x" "$y"
}

keys() { timeout "$X_CALL_LIMIT" xdotool key --delay 40 "$@" || die "xdotool could not press $*"; }

# The segment's point in the colour the table gives it, and the arrow's hub white.
coloured() {
    expect_colour "segment $segment at swell $1" "$x" "$y" "$2" 0
}

client_size() { echo "${client_width}x${client_height}"; }

client_is() {
    read_absolute_client_geometry
    [ "$(client_size)" = "$1" ]
}

# choose_segment SIZE FIRST SECOND: the longest segment standing alone on the chart of a window of
# that client size whose colour the turn from swell FIRST to SECOND changes; failing that, the
# longest. The table tells the same point as the helper. Sets segment, x, y, colour_first and
# colour_second.
choose_segment() {
    local size=$1 first=$2 second=$3 points candidate cx cy tx ty c1 c2
    points=$("$segment_points" "$coast" "$size") || die "the segment-points helper failed on $coast"
    segment=""
    while read -r candidate cx cy; do
        read -r c1 tx ty <<<"$(segment_row "$size" "$first" "$candidate")"
        read -r c2 _ _ <<<"$(segment_row "$size" "$second" "$candidate")"
        [ "$tx $ty" = "$cx $cy" ] ||
            die "segment $candidate: the table puts its point at ($tx,$ty), the helper at ($cx,$cy)"
        if [ -z "$segment" ] || [ "$c1" != "$c2" ]; then
            segment=$candidate x=$tx y=$ty colour_first=$c1 colour_second=$c2
            [ "$c1" = "$c2" ] || break
        fi
    done < <(tail -n +2 <<<"$points" | head -n 20)
    [ -n "$segment" ] || die "no segment of $coast stands alone on the chart at $size"
    say "at $size, segment $segment at client ($x,$y): rgb($colour_first) at $first," \
        "rgb($colour_second) at $second"
}

unmaximise() {
    timeout "$X_CALL_LIMIT" wmctrl -i -r "$window_id" -b remove,maximized_vert,maximized_horz ||
        die "wmctrl could not un-maximise window $window_id"
}

maximise() {
    timeout "$X_CALL_LIMIT" wmctrl -i -r "$window_id" -b add,maximized_vert,maximized_horz ||
        die "wmctrl could not maximise window $window_id"
}

main() {
    require_tools
    [ -x "$cli" ] || die "swellchart-cli not found or not executable: $cli"
    [ -x "$segment_points" ] || die "segment-points helper not found: $segment_points"
    require_file "coast file" "$coast"
    command -v wmctrl >/dev/null || die "wmctrl is not installed"

    local facing first second size
    read -r _ facing <<<"$("$segment_points" "$coast" | head -n 1)"
    # The slider opens where the coast faces; the right arrow turns the swell clockwise, past
    # north round to 0.
    first=$(compass "$facing")
    second=$(compass $((facing + STEPS)))

    start_display
    start_window_manager
    start_program "$coast"
    # The window is found only under the caption naming the file.
    # shellcheck disable=SC2119
    wait_window
    poll "$FIT_LIMIT" frame_fits || die "the window did not reach $OUTER_SIZE under openbox"
    size=$(client_size)
    choose_segment "$size" "$first" "$second"

    keys Tab Tab Tab Tab End # from the largest-height box on to the height slider
    settle coast-height-end coloured "$first" "$colour_first"
    keys Tab
    for _ in $(seq "$STEPS"); do keys Right; done
    settle coast-direction-turned coloured "$second" "$colour_second"

    timeout "$X_CALL_LIMIT" xdotool windowsize "$window_id" "${LARGER%x*}" "${LARGER#*x}" ||
        die "xdotool could not resize window $window_id"
    poll "$FIT_LIMIT" client_is "$LARGER" || die "the window did not reach $LARGER, but $(client_size)"
    choose_segment "$LARGER" "$first" "$second"
    settle coast-larger coloured "$second" "$colour_second"

    maximise
    poll "$FIT_LIMIT" eval '! client_is "$LARGER"' || die "the window did not maximise"
    unmaximise
    checks=$((checks + 1))
    poll "$FIT_LIMIT" client_is "$LARGER" ||
        check_failed "maximised and back, the client is $(client_size), not $LARGER"
    settle coast-restored coloured "$second" "$colour_second"
    close_window

    finish
}

main
