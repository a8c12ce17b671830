# Shared by the real-window tests: a private X server, the program on it, its window, screenshots
# and pixel checks, and closing the window the way a window manager does. Source it after setting
# E2E_NAME, WINDOW_TITLE, program, close_helper and output_dir.
#
# Every wait has its own limit, so a run ends within about a minute whatever happens.

readonly XVFB_WAIT_TICKS=50   # 0.2 s each
readonly WINDOW_WAIT_TRIES=10 # up to 2 s each
readonly PAINT_WAIT_TRIES=20  # 0.5 s apart
readonly EXIT_WAIT_TICKS=50   # 0.2 s each
readonly X_CALL_LIMIT=10      # seconds for any one X client call

work=$(mktemp -d "${TMPDIR:-/tmp}/$E2E_NAME.XXXXXX")
readonly work
xvfb_pid=""
program_pid=""
helper_pids=()
exit_code=""
window_id=""
window_x=0
window_y=0
client_width=0
client_height=0
checks=0
failures=0

say() { echo "$E2E_NAME: $*"; }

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
    local pid
    for pid in "${helper_pids[@]}"; do
        stop_process "$pid"
    done
    stop_process "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

require_file() {
    local what=$1 path=$2
    [ -f "$path" ] || die "$what not found: $path"
}

require_tools() {
    [ -x "$program" ] || die "program not found or not executable: $program"
    [ -x "$close_helper" ] || die "close-window helper not found or not executable: $close_helper"
    mkdir -p "$output_dir"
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

# start_program [ARGUMENT...]
start_program() {
    mkdir -p -m 700 "$work/runtime"
    # The xcb platform on our own server, at one device pixel per pixel whatever the caller's
    # session asked for.
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI -u WAYLAND_DISPLAY \
        QT_QPA_PLATFORM=xcb QT_ENABLE_HIGHDPI_SCALING=0 XDG_RUNTIME_DIR="$work/runtime" \
        "$program" "$@" >>"$output_dir/$E2E_NAME.log" 2>&1 &
    program_pid=$!
}

# Reaps the ended program into $exit_code.
reap_program() {
    exit_code=0
    wait "$program_pid" || exit_code=$?
    program_pid=""
}

# wait_window [any]: waits for the program's visible window, or with "any" for its window whether
# it is shown on the screen or not (a minimised one).
wait_window() {
    local found visible=(--onlyvisible)
    [ "${1:-}" != any ] || visible=()
    for _ in $(seq 1 "$WINDOW_WAIT_TRIES"); do
        if ! kill -0 "$program_pid" 2>/dev/null; then
            reap_program
            die "the program ended with code $exit_code before its window appeared" \
                "(log: $output_dir/$E2E_NAME.log)"
        fi
        found=$(timeout 2 xdotool search --sync "${visible[@]}" --name "^${WINDOW_TITLE}\$" \
            2>/dev/null) || true
        if [ -n "$found" ]; then
            [ "$(wc -l <<<"$found")" -eq 1 ] ||
                die "expected one window titled \"$WINDOW_TITLE\", found $(wc -l <<<"$found")"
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

# The client area's place on the screen and its size, into window_x, window_y, client_width and
# client_height.
read_client_geometry() {
    local geometry
    geometry=$(timeout "$X_CALL_LIMIT" xdotool getwindowgeometry --shell "$window_id") ||
        die "xdotool could not read the geometry of window $window_id"
    window_x=$(sed -n 's/^X=//p' <<<"$geometry")
    window_y=$(sed -n 's/^Y=//p' <<<"$geometry")
    client_width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
    client_height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
    if [ -z "$window_x" ] || [ -z "$window_y" ] || [ -z "$client_width" ] ||
        [ -z "$client_height" ]; then
        die "xdotool gave no geometry for window $window_id"
    fi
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

# take_screenshot NAME: waits for two equal pictures in a row (a paint may land after the window
# is mapped or resized) and saves the client area as OUTPUT-DIR/NAME.png.
take_screenshot() {
    local name=$1 previous="" current
    for _ in $(seq 1 "$PAINT_WAIT_TRIES"); do
        grab_client
        current=$(md5sum <"$work/client.rgb")
        if [ "$current" = "$previous" ]; then
            timeout "$X_CALL_LIMIT" convert -size "${client_width}x${client_height}" -depth 8 \
                "rgb:$work/client.rgb" "$output_dir/$name.png" ||
                die "convert could not save $output_dir/$name.png"
            return 0
        fi
        previous=$current
        sleep 0.5
    done
    die "the window's picture kept changing for $((PAINT_WAIT_TRIES / 2)) s"
}

# pixel_at RGB-FILE WIDTH X Y prints "r,g,b".
pixel_at() {
    local file=$1 width=$2 x=$3 y=$4
    od -An -tu1 -v -j $(((y * width + x) * 3)) -N 3 "$file" | awk '{ print $1 "," $2 "," $3 }'
}

client_pixel() { pixel_at "$work/client.rgb" "$client_width" "$1" "$2"; }

# colour_within EXPECTED SEEN TOLERANCE: every channel of SEEN ("r,g,b") is within TOLERANCE of
# EXPECTED.
colour_within() {
    local -a want got
    IFS=, read -r -a want <<<"$1"
    IFS=, read -r -a got <<<"$2"
    local channel difference
    for channel in 0 1 2; do
        difference=$((want[channel] - got[channel]))
        [ "${difference#-}" -le "$3" ] || return 1
    done
}

inside_client() {
    local what=$1 x=$2 y=$3
    if [ "$x" -ge "$client_width" ] || [ "$y" -ge "$client_height" ]; then
        check_failed "$what at client ($x,$y): the client area is only ${client_width}x${client_height}"
        return 1
    fi
}

# expect_colour WHAT X Y EXPECTED TOLERANCE: the client pixel (X,Y) is EXPECTED ("r,g,b"), each
# channel within TOLERANCE.
expect_colour() {
    local what=$1 x=$2 y=$3 expected=$4 tolerance=$5 seen
    checks=$((checks + 1))
    inside_client "$what" "$x" "$y" || return 0
    seen=$(client_pixel "$x" "$y")
    colour_within "$expected" "$seen" "$tolerance" ||
        check_failed "$what at client ($x,$y): expected rgb($expected) ±$tolerance, seen rgb($seen)"
}

# expect_other_colour WHAT X Y UNWANTED: the client pixel (X,Y) is not UNWANTED.
expect_other_colour() {
    local what=$1 x=$2 y=$3 unwanted=$4 seen
    checks=$((checks + 1))
    inside_client "$what" "$x" "$y" || return 0
    seen=$(client_pixel "$x" "$y")
    [ "$seen" != "$unwanted" ] ||
        check_failed "$what at client ($x,$y): expected anything but rgb($unwanted), seen it"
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

# Ends the run with the count of checks, failing if any failed.
finish() {
    if [ "$failures" -ne 0 ]; then
        say "$failures of $checks checks failed; screenshots and program log in $output_dir"
        exit 1
    fi
    say "all $checks checks passed; screenshots in $output_dir"
}
