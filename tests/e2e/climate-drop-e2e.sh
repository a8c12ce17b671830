#!/usr/bin/env bash
# A wave climate dropped on an open coast in the real window, on a private X server under a window
# manager (openbox): a drag from another program's window, as a file manager starts one, carries
# the climate file onto the chart, and once it is worked out the chart shows the exposure view: a
# segment standing alone takes the ramp's colour at the share of the time `swellchart-cli
# exposure` gives it.
#
# usage: climate-drop-e2e.sh PROGRAM CLI SEGMENT-POINTS DRAG-FILE COAST-FILE CLIMATE-FILE
#        CLOSE-WINDOW-HELPER OUTPUT-DIR
#
# OUTPUT-DIR receives a screenshot of the client area after each step and e2e_climate_drop.log.
set -euo pipefail

readonly E2E_NAME=e2e_climate_drop
readonly OUTER_SIZE="845x639"
readonly FIT_LIMIT=10   # seconds for the window to reach its size under the window manager
readonly SOURCE_LIMIT=30 # seconds for the drag's source window to appear
readonly ABOVE=0.5      # the exposure view's threshold as the window opens a climate

if [ $# -ne 8 ]; then
    echo "usage: climate-drop-e2e.sh PROGRAM CLI SEGMENT-POINTS DRAG-FILE COAST-FILE" \
        "CLIMATE-FILE CLOSE-WINDOW-HELPER OUTPUT-DIR" >&2
    exit 2
fi
readonly program=$1 cli=$2 segment_points=$3 drag_file=$4 coast=$5 climate=$6 close_helper=$7 \
    output_dir=$8
WINDOW_TITLE="TORVALE — $(basename "$coast")"
readonly WINDOW_TITLE

# shellcheck source=tests/e2e/x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"

# The colour ramp at a share (0 to 1), as "r,g,b": black, blue, cyan, green, yellow, red,
# magenta, white in seven bands of 256 steps.
ramp_colour() {
    awk -v share="$1" 'BEGIN {
        v = share > 0 ? int((share < 1 ? share : 1) * 1792) : 0
        if (v < 256) print 0 "," 0 "," v
        else if (v < 512) print 0 "," v - 256 "," 255
        else if (v < 768) print 0 "," 255 "," 255 - (v - 512)
        else if (v < 1024) print v - 768 "," 255 "," 0
        else if (v < 1280) print 255 "," 255 - (v - 1024) "," 0
        else if (v < 1536) print 255 "," 0 "," v - 1280
        else print 255 "," (v - 1536 < 255 ? v - 1536 : 255) "," 255
    }'
}

source_window=""
find_source() {
    source_window=$(timeout "$X_CALL_LIMIT" xdotool search --onlyvisible --name \
        '^drag-file source$' 2>/dev/null | head -n 1) || true
    [ -n "$source_window" ]
}

segment_shows() { expect_colour "segment $segment" "$x" "$y" "$1" 0; }

main() {
    require_tools
    [ -x "$cli" ] || die "swellchart-cli not found or not executable: $cli"
    [ -x "$segment_points" ] || die "segment-points helper not found: $segment_points"
    [ -x "$drag_file" ] || die "drag-file helper not found: $drag_file"
    require_file "coast file" "$coast"
    require_file "climate file" "$climate"

    start_display
    start_window_manager
    start_program "$coast"
    # shellcheck disable=SC2119
    wait_window
    poll "$FIT_LIMIT" frame_fits || die "the window did not reach $OUTER_SIZE under openbox"
    local size="${client_width}x${client_height}" points share colour swell
    points=$("$segment_points" "$coast" "$size") || die "the segment-points helper failed"
    read -r segment x y <<<"$(sed -n 2p <<<"$points")"
    [ -n "${segment:-}" ] || die "no segment of $coast stands alone on the chart at $size"
    share=$("$cli" exposure --coast "$coast" --climate "$climate" --above "$ABOVE" 2>/dev/null |
        awk -F, -v want="$segment" '
        NR == 1 { for (i = 1; i <= NF; i++) column[$i] = i; next }
        $column["segment"] == want { print $column["share_above"] }') ||
        die "swellchart-cli exposure failed"
    [ -n "$share" ] || die "no exposure for segment $segment"
    colour=$(ramp_colour "$share")
    say "segment $segment at client ($x,$y): share $share, rgb($colour) in the exposure view"

    # The swell view first: the segment's colour there is another (else the check tells nothing).
    grab_client
    swell=$(client_pixel "$x" "$y")
    [ "$swell" != "$colour" ] ||
        die "segment $segment has the exposure view's colour before the drop; pick another climate"

    "$drag_file" "$climate" >>"$output_dir/$E2E_NAME.log" 2>&1 &
    helper_pids+=($!)
    poll "$SOURCE_LIMIT" find_source || die "the drag's source window did not appear"
    local geometry sx sy
    geometry=$(timeout "$X_CALL_LIMIT" xdotool getwindowgeometry --shell "$source_window")
    sx=$(($(sed -n 's/^X=//p' <<<"$geometry") + 40))
    sy=$(($(sed -n 's/^Y=//p' <<<"$geometry") + 40))

    # Press on the source, then move in steps onto the chart, as a hand does, and let go there.
    xdo mousemove "$sx" "$sy"
    xdo mousedown 1
    local tx=$((window_x + x)) ty=$((window_y + y)) step
    for step in $(seq 1 10); do
        xdo mousemove $((sx + (tx - sx) * step / 10)) $((sy + (ty - sy) * step / 10))
        sleep 0.05 # the drag's messages go between the two programs at each step
    done
    xdo mousemove "$tx" "$ty"
    sleep 0.2
    xdo mouseup 1

    settle climate-dropped segment_shows "$colour"
    close_window
    finish
}

main
