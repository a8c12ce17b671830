#!/usr/bin/env bash
# Opens the real window on a private X server with no window manager, photographs it, checks its
# place, background and picture, then closes it the way a window manager would and checks that the
# program ends with code 0.
#
# usage: window-e2e.sh PROGRAM PICTURE-JPEG CLOSE-WINDOW-HELPER OUTPUT-DIR
#
# OUTPUT-DIR receives window.png (the client area as seen on the screen) and program.log.
# Every wait has its own limit, so the whole run ends within about a minute whatever happens.
set -euo pipefail

readonly WINDOW_TITLE="TORVALE"
readonly WINDOW_ORIGIN="91,93"
readonly NAVY="0,0,128"
readonly PICTURE_LEFT=280 PICTURE_TOP=16
readonly PICTURE_WIDTH=600 PICTURE_HEIGHT=246
readonly PICTURE_CLIP_WIDTH=537 PICTURE_CLIP_HEIGHT=249
# Two JPEG decoders may round the colour conversion and chroma upsampling a little differently.
readonly PICTURE_TOLERANCE=8

readonly XVFB_WAIT_TICKS=50     # 0.2 s each
readonly WINDOW_WAIT_TRIES=10   # up to 2 s each
readonly PAINT_WAIT_TRIES=20    # 0.5 s apart
readonly EXIT_WAIT_TICKS=50     # 0.2 s each
readonly X_CALL_LIMIT=10        # seconds for any one X client call

if [ $# -ne 4 ]; then
    echo "usage: window-e2e.sh PROGRAM PICTURE-JPEG CLOSE-WINDOW-HELPER OUTPUT-DIR" >&2
    exit 2
fi
readonly program=$1 picture=$2 close_helper=$3 output_dir=$4

work=$(mktemp -d "${TMPDIR:-/tmp}/window-e2e.XXXXXX")
readonly work
xvfb_pid=""
program_pid=""
exit_code=""
window_id=""
window_x=0
window_y=0
client_width=0
client_height=0
checks=0
failures=0

say() { echo "e2e_window: $*"; }

# A step the rest of the run cannot do without: say why and stop.
die() {
    say "FAIL: $*"
    exit 1
}

# A check that leaves the run able to go on: count it and carry on.
check_failed() {
    say "FAIL: $*"
    failures=$((failures + 1))
}

stop_process() {
    local pid=$1
    [ -n "$pid" ] || return 0
    kill -0 "$pid" 2>/dev/null || return 0
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 1 20); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
}

cleanup() {
    stop_process "$program_pid"
    stop_process "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

require_file() {
    local what=$1 path=$2
    [ -f "$path" ] || die "$what not found: $path"
}

start_display() {
    command -v Xvfb >/dev/null || die "Xvfb is not installed"
    # Xvfb picks a free display number and writes it here once it accepts clients.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 "$XVFB_WAIT_TICKS"); do
        if grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null; then
            DISPLAY=":$(head -n 1 "$work/display")"
            export DISPLAY
            return 0
        fi
        kill -0 "$xvfb_pid" 2>/dev/null ||
            die "Xvfb ended at start-up: $(tail -n 1 "$work/xvfb.log")"
        sleep 0.2
    done
    die "Xvfb did not report a display within $((XVFB_WAIT_TICKS / 5)) s"
}

start_program() {
    mkdir -m 700 "$work/runtime"
    # The xcb platform on our own server, at one device pixel per pixel whatever the caller's
    # session asked for.
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI -u WAYLAND_DISPLAY \
        QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 XDG_RUNTIME_DIR="$work/runtime" \
        "$program" >"$output_dir/program.log" 2>&1 &
    program_pid=$!
}

# Reaps the ended program into $exit_code.
reap_program() {
    exit_code=0
    wait "$program_pid" || exit_code=$?
    program_pid=""
}

wait_window() {
    local found
    for _ in $(seq 1 "$WINDOW_WAIT_TRIES"); do
        if ! kill -0 "$program_pid" 2>/dev/null; then
            reap_program
            die "the program ended with code $exit_code before its window appeared" \
                "(log: $output_dir/program.log)"
        fi
        found=$(timeout 2 xdotool search --sync --onlyvisible --name "^${WINDOW_TITLE}\$" \
            2>/dev/null) || true
        if [ -n "$found" ]; then
            [ "$(wc -l <<<"$found")" -eq 1 ] ||
                die "expected one visible window titled \"$WINDOW_TITLE\", found $(wc -l <<<"$found")"
            window_id=$found
            return 0
        fi
    done
    die "no visible window titled \"$WINDOW_TITLE\" within $((WINDOW_WAIT_TRIES * 2)) s;" \
        "visible titles: $(visible_titles)"
}

visible_titles() {
    local id title titles=""
    for id in $(timeout "$X_CALL_LIMIT" xdotool search --onlyvisible --name '' 2>/dev/null); do
        title=$(timeout "$X_CALL_LIMIT" xdotool getwindowname "$id" 2>/dev/null) || true
        [ -z "$title" ] || titles+="\"$title\" "
    done
    echo "${titles:-none}"
}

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
    local geometry x="" y=""
    geometry=$(timeout "$X_CALL_LIMIT" xdotool getwindowgeometry --shell "$window_id") ||
        die "xdotool could not read the geometry of window $window_id"
    x=$(sed -n 's/^X=//p' <<<"$geometry")
    y=$(sed -n 's/^Y=//p' <<<"$geometry")
    client_width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
    client_height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
    if [ -z "$x" ] || [ -z "$y" ] || [ -z "$client_width" ] || [ -z "$client_height" ]; then
        die "xdotool gave no geometry for window $window_id"
    fi
    window_x=$x
    window_y=$y
    checks=$((checks + 1))
    [ "$x,$y" = "$WINDOW_ORIGIN" ] ||
        check_failed "client origin on the screen: expected ($WINDOW_ORIGIN), seen ($x,$y)"
}

# The client area as shown on the screen, as 8-bit RGB rows in $work/client.rgb.
grab_client() {
    timeout "$X_CALL_LIMIT" import -window root "$work/screen.png" ||
        die "import could not take a screenshot of display $DISPLAY"
    timeout "$X_CALL_LIMIT" convert "$work/screen.png" \
        -crop "${client_width}x${client_height}+${window_x}+${window_y}" +repage \
        -depth 8 "rgb:$work/client.rgb" ||
        die "convert could not cut the client area out of the screenshot"
}

# The first paint may land after the window is mapped, so wait for two equal pictures in a row.
take_screenshot() {
    local previous="" current
    for _ in $(seq 1 "$PAINT_WAIT_TRIES"); do
        grab_client
        current=$(md5sum <"$work/client.rgb")
        if [ "$current" = "$previous" ]; then
            timeout "$X_CALL_LIMIT" convert -size "${client_width}x${client_height}" -depth 8 \
                "rgb:$work/client.rgb" "$output_dir/window.png" ||
                die "convert could not save $output_dir/window.png"
            return 0
        fi
        previous=$current
        sleep 0.5
    done
    die "the window's picture kept changing for $((PAINT_WAIT_TRIES / 2)) s"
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

# pixel_at RGB-FILE WIDTH X Y prints "r,g,b".
pixel_at() {
    local file=$1 width=$2 x=$3 y=$4
    od -An -tu1 -v -j $(((y * width + x) * 3)) -N 3 "$file" | awk '{ print $1 "," $2 "," $3 }'
}

client_pixel() { pixel_at "$work/client.rgb" "$client_width" "$1" "$2"; }
picture_pixel() { pixel_at "$work/picture.rgb" "$PICTURE_WIDTH" "$1" "$2"; }

# expect_colour WHAT X Y EXPECTED TOLERANCE: the client pixel (X,Y) is EXPECTED ("r,g,b"), each
# channel within TOLERANCE.
expect_colour() {
    local what=$1 x=$2 y=$3 expected=$4 tolerance=$5
    checks=$((checks + 1))
    if [ "$x" -ge "$client_width" ] || [ "$y" -ge "$client_height" ]; then
        check_failed "$what at client ($x,$y): the client area is only ${client_width}x${client_height}"
        return 0
    fi
    local seen
    seen=$(client_pixel "$x" "$y")
    local -a want got
    IFS=, read -r -a want <<<"$expected"
    IFS=, read -r -a got <<<"$seen"
    local channel difference
    for channel in 0 1 2; do
        difference=$((want[channel] - got[channel]))
        if [ "${difference#-}" -gt "$tolerance" ]; then
            check_failed "$what at client ($x,$y): expected rgb($expected) ±$tolerance, seen rgb($seen)"
            return 0
        fi
    done
}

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

close_window() {
    "$close_helper" "$window_id" || die "could not send WM_DELETE_WINDOW to window $window_id"
    for _ in $(seq 1 "$EXIT_WAIT_TICKS"); do
        if ! kill -0 "$program_pid" 2>/dev/null; then
            reap_program
            checks=$((checks + 1))
            [ "$exit_code" -eq 0 ] ||
                check_failed "exit code after WM_DELETE_WINDOW: expected 0, seen $exit_code"
            return 0
        fi
        sleep 0.2
    done
    checks=$((checks + 1))
    check_failed "the program was still running $((EXIT_WAIT_TICKS / 5)) s after WM_DELETE_WINDOW"
}

main() {
    [ -x "$program" ] || die "program not found or not executable: $program"
    require_file "picture" "$picture"
    [ -x "$close_helper" ] || die "close-window helper not found or not executable: $close_helper"
    mkdir -p "$output_dir"

    decode_picture
    start_display
    start_program
    wait_window
    check_title
    check_origin
    take_screenshot
    check_background
    check_picture
    check_picture_edges
    close_window

    if [ "$failures" -ne 0 ]; then
        say "$failures of $checks checks failed; screenshot $output_dir/window.png," \
            "program log $output_dir/program.log"
        exit 1
    fi
    say "all $checks checks passed; screenshot $output_dir/window.png"
}

main
