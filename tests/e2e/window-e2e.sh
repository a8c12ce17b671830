#!/usr/bin/env bash
# Opens the real window on a private X server with no window manager, photographs it, checks its
# place, background and picture, then closes it the way a window manager would and checks that the
# program ends with code 0.
#
# usage: window-e2e.sh PROGRAM PICTURE-JPEG CLOSE-WINDOW-HELPER OUTPUT-DIR
#
# OUTPUT-DIR receives window.png (the client area as seen on the screen) and e2e_window.log.
set -euo pipefail

readonly E2E_NAME=e2e_window
readonly WINDOW_TITLE="TORVALE"
readonly WINDOW_ORIGIN="91,93"
readonly NAVY="0,0,128"
readonly PICTURE_LEFT=280 PICTURE_TOP=16
readonly PICTURE_WIDTH=600 PICTURE_HEIGHT=246
readonly PICTURE_CLIP_WIDTH=537 PICTURE_CLIP_HEIGHT=249
# Two JPEG decoders may round the colour conversion and chroma upsampling a little differently.
readonly PICTURE_TOLERANCE=8

if [ $# -ne 4 ]; then
    echo "usage: window-e2e.sh PROGRAM PICTURE-JPEG CLOSE-WINDOW-HELPER OUTPUT-DIR" >&2
    exit 2
fi
readonly program=$1 picture=$2 close_helper=$3 output_dir=$4

# shellcheck source=tests/e2e/x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x-session.sh"

check_title() {
    local title
    title=$(timeout "$X_CALL_LIMIT" xdotool getwindowname "$window_id") ||
        die "xdotool could not read the title of window $window_id"
    checks=$((checks + 1))
    [ "$title" = "$WINDOW_TITLE" ] ||
        check_failed "window title: expected \"$WINDOW_TITLE\", seen \"$title\""
}

# Without a window manager there is no frame, so the client area starts where the window was put.
check_origin() {
    read_client_geometry
    checks=$((checks + 1))
    [ "$window_x,$window_y" = "$WINDOW_ORIGIN" ] ||
        check_failed "client origin on the screen: expected ($WINDOW_ORIGIN), seen ($window_x,$window_y)"
}

decode_picture() {
    local size
    size=$(timeout "$X_CALL_LIMIT" identify -format '%wx%h' "$picture") ||
        die "identify could not read the picture $picture"
    [ "$size" = "${PICTURE_WIDTH}x${PICTURE_HEIGHT}" ] ||
        die "picture $picture is $size, expected ${PICTURE_WIDTH}x${PICTURE_HEIGHT}"
    timeout "$X_CALL_LIMIT" convert "$picture" -depth 8 "rgb:$work/picture.rgb" ||
        die "convert could not decode the picture $picture"
}

picture_pixel() { pixel_at "$work/picture.rgb" "$PICTURE_WIDTH" "$1" "$2"; }

check_background() {
    local point
    for point in 30,30 350,320 720,560; do
        expect_colour "navy background" "${point%,*}" "${point#*,}" "$NAVY" 0
    done
}

check_picture() {
    local px py
    for py in 0 61 123 184 245; do
        for px in 0 134 268 402 536; do
            expect_colour "picture pixel ($px,$py)" $((PICTURE_LEFT + px)) $((PICTURE_TOP + py)) \
                "$(picture_pixel "$px" "$py")" "$PICTURE_TOLERANCE"
        done
    done
}

# The picture is 3 rows shorter than its control, so the rows under it show the window; the
# control is narrower than the picture, so the picture's right-most columns stay hidden.
check_picture_edges() {
    local x y
    for y in $(seq $((PICTURE_TOP + PICTURE_HEIGHT)) $((PICTURE_TOP + PICTURE_CLIP_HEIGHT - 1))); do
        for x in 300 420 540 660 780 $((PICTURE_LEFT + PICTURE_CLIP_WIDTH - 1)); do
            expect_colour "navy below the picture" "$x" "$y" "$NAVY" 0
        done
    done
    local right=$((PICTURE_LEFT + PICTURE_CLIP_WIDTH))
    if [ "$right" -lt "$client_width" ]; then
        for y in 20 100 200 260; do
            expect_colour "navy right of the clipped picture" "$right" "$y" "$NAVY" 0
        done
    fi
}

window_picture() {
    check_background
    check_picture
    check_picture_edges
}

main() {
    require_tools
    require_file "picture" "$picture"

    decode_picture
    start_display
    start_program
    wait_window
    check_title
    check_origin
    settle window window_picture
    close_window
    finish
}

main
