#!/usr/bin/env bash
# A buoy record played in the real window, on a private X server: the window opened on a coast
# file with a buoy record over it, the play button clicked with the mouse, and the date and time
# beside it changing as the records go by.
#
# usage: time-slider-e2e.sh PROGRAM COAST-FILE BUOY-RECORD CLOSE-WINDOW-HELPER OUTPUT-DIR
#
# OUTPUT-DIR receives a screenshot of the client area after each step and e2e_time_slider.log.
set -euo pipefail

readonly E2E_NAME=e2e_time_slider
readonly LAYOUT_WIDTH=845 # the layout's client width: the column moves right by what is wider
readonly NAVY_HEX=000080
# The time controls' row (ui/TimeControlsLayout.cpp, ui/WindowArrangement.cpp) at the layout's
# width: the play button's middle, and the box the date and time are drawn in.
readonly BUTTON_X=608 BUTTON_Y=537
readonly LABEL_X=657 LABEL_Y=530 LABEL_W=150 LABEL_H=16

if [ $# -ne 5 ]; then
    echo "usage: time-slider-e2e.sh PROGRAM COAST-FILE BUOY-RECORD CLOSE-WINDOW-HELPER" \
        "OUTPUT-DIR" >&2
    exit 2
fi
readonly program=$1 coast=$2 climate=$3 close_helper=$4 output_dir=$5
WINDOW_TITLE="TORVALE — $(basename "$coast")"
readonly WINDOW_TITLE

# shellcheck source=tests/e2e/x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"

shift_x=0
label_pixels() { region_rgb $((LABEL_X + shift_x)) "$LABEL_Y" "$LABEL_W" "$LABEL_H"; }
# Something other than the navy background in the label's box: a date and time is drawn.
label_drawn() { [ -n "$(label_pixels | fold -w6 | grep -v "^$NAVY_HEX\$" | head -n 1)" ]; }
label_changed() { [ "$(label_pixels)" != "$first_label" ]; }

main() {
    require_tools
    require_file "coast file" "$coast"
    require_file "buoy record" "$climate"

    start_display
    start_program "$coast" --climate "$climate"
    # shellcheck disable=SC2119
    wait_window
    read_client_geometry
    shift_x=$((client_width > LAYOUT_WIDTH ? client_width - LAYOUT_WIDTH : 0))

    # The record's exposure is worked out behind the opening panel; the time controls come then.
    settle time-opened expect "the first record's date and time beside the play button" label_drawn
    first_label=$(label_pixels)

    xdo mousemove $((window_x + BUTTON_X + shift_x)) $((window_y + BUTTON_Y))
    xdo click 1
    settle time-played expect "the date and time changed as the record plays" label_changed
    close_window

    finish
}

main
