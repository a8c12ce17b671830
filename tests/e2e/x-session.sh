# Shared by the real-window tests: a private X server, the program on it, its window, screenshots
# and pixel checks, and closing the window the way a window manager does. Source it after setting
# E2E_NAME, WINDOW_TITLE, program, close_helper and output_dir.
#
# Every wait polls against a deadline of its own, long enough for a machine busy with other test
# runs, so a run ends within a few minutes whatever happens. A check of the screen waits only for
# the pixels it reads: other parts of the window (a blinking text cursor) may change meanwhile.

readonly XVFB_LIMIT=20     # seconds for the X server to take clients
readonly WINDOW_LIMIT=30   # seconds for the program's window to appear
readonly WM_LIMIT=20       # seconds for the window manager to take over the display
readonly PAINT_LIMIT=30    # seconds for the screen to show what a check expects
readonly EXIT_LIMIT=20     # seconds for the program to end once its window is closed
readonly X_CALL_LIMIT=10   # seconds for any one X client call
readonly POLL_INTERVAL=0.1 # seconds between two looks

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
# While a check only probes whether the screen is ready, a mismatch is noted here, not reported.
probing=0
probe_failed=0

say() { echo "$E2E_NAME: $*"; }

# Milliseconds since the epoch, whatever the locale's decimal separator.
now_ms() {
    local now=${EPOCHREALTIME/[.,]/}
    echo $((now / 1000))
}

# poll SECONDS COMMAND [ARGUMENT...]: runs COMMAND until it succeeds, for up to SECONDS; fails if
# it never does.
poll() {
    local limit=$1 deadline
    shift
    deadline=$(($(now_ms) + limit * 1000))
    while :; do
        "$@" && return 0
        [ "$(now_ms)" -lt "$deadline" ] || return 1
        sleep "$POLL_INTERVAL"
    done
}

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
    poll 2 process_gone "$pid" || kill -KILL "$pid" 2>/dev/null || true
}

process_gone() { ! kill -0 "$1" 2>/dev/null; }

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

display_number_written() { grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null; }

# Xvfb has written its display number (it accepts clients), or it has ended.
xvfb_settled() { display_number_written || ! kill -0 "$xvfb_pid" 2>/dev/null; }

# A client gets an answer from the display.
display_answers() { timeout "$X_CALL_LIMIT" xdotool getdisplaygeometry >/dev/null 2>&1; }

start_display() {
    command -v Xvfb >/dev/null || die "Xvfb is not installed"
    local attempt number
    for attempt in 1 2 3 4 5; do
        # A display number picked at random from a wide range, not the lowest free one, which the
        # servers of tests running beside this one keep taking and giving back. A number in use
        # makes Xvfb end at once, and another is tried. Without -noreset the server resets each
        # time its last client leaves, and drops whoever connects meanwhile; the check that the
        # display answers below is such a client.
        number=$((100 + RANDOM % 9900))
        Xvfb ":$number" -displayfd 3 -noreset -screen 0 1280x1024x24 -dpi 96 -nolisten tcp \
            3>"$work/display" >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        poll "$XVFB_LIMIT" xvfb_settled || die "Xvfb did not report a display within $XVFB_LIMIT s"
        if display_number_written; then
            DISPLAY=":$number"
            export DISPLAY
            poll "$XVFB_LIMIT" display_answers && return 0
            say "Xvfb on $DISPLAY answers no client; starting another"
        fi
        stop_process "$xvfb_pid"
    done
    die "no private Xvfb answered in $attempt tries: $(tail -n 1 "$work/xvfb.log")"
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

# find_window [any]: looks once for the program's visible window (with "any", shown or not) and
# keeps it in window_id.
find_window() {
    local found visible=(--onlyvisible)
    [ "${1:-}" != any ] || visible=()
    if ! kill -0 "$program_pid" 2>/dev/null; then
        reap_program
        die "the program ended with code $exit_code before its window appeared" \
            "(log: $output_dir/$E2E_NAME.log)"
    fi
    found=$(timeout "$X_CALL_LIMIT" xdotool search "${visible[@]}" --name "^${WINDOW_TITLE}\$" \
        2>/dev/null) || true
    [ -n "$found" ] || return 1
    [ "$(wc -l <<<"$found")" -eq 1 ] ||
        die "expected one window titled \"$WINDOW_TITLE\", found $(wc -l <<<"$found")"
    window_id=$found
}

# wait_window [any]: waits for the program's visible window, or with "any" for its window whether
# it is shown on the screen or not (a minimised one).
wait_window() {
    poll "$WINDOW_LIMIT" find_window "${1:-}" ||
        die "no visible window titled \"$WINDOW_TITLE\" within $WINDOW_LIMIT s;" \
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

# The window's outer size, frame included, is OUTER_SIZE ("WIDTHxHEIGHT"), once the window manager
# has framed it; reads the client geometry on the way.
frame_fits() {
    local extents left right top bottom
    extents=$(timeout "$X_CALL_LIMIT" xprop -id "$window_id" _NET_FRAME_EXTENTS 2>/dev/null |
        sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\)$/\1 \2 \3 \4/p')
    [ -n "$extents" ] || return 1
    read -r left right top bottom <<<"$extents"
    read_absolute_client_geometry
    [ "$((client_width + left + right))x$((client_height + top + bottom))" = "$OUTER_SIZE" ]
}

# An xdotool call that ends the run when it fails.
xdo() { timeout "$X_CALL_LIMIT" xdotool "$@" || die "xdotool $* failed"; }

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

window_manager_ready() {
    timeout "$X_CALL_LIMIT" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# A window manager (openbox) on the display, as on a desktop: it frames the window and gives it the
# keyboard focus.
start_window_manager() {
    command -v openbox >/dev/null || die "openbox is not installed"
    mkdir -p "$work/config"
    XDG_CONFIG_HOME="$work/config" openbox >"$work/openbox.log" 2>&1 &
    helper_pids+=($!)
    poll "$WM_LIMIT" window_manager_ready ||
        die "openbox did not take over the display within $WM_LIMIT s:" \
            "$(tail -n 2 "$work/openbox.log" | tr '\n' ' ')"
}

# The client's absolute place on the screen and its size, from the X server itself (xdotool
# reports reparented windows relative to their frame on some servers).
read_absolute_client_geometry() {
    local info
    info=$(timeout "$X_CALL_LIMIT" xwininfo -id "$window_id") ||
        die "xwininfo could not read window $window_id"
    window_x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    window_y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    client_width=$(sed -n 's/^ *Width: *//p' <<<"$info")
    client_height=$(sed -n 's/^ *Height: *//p' <<<"$info")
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

# save_client NAME: keeps the client area as last grabbed as OUTPUT-DIR/NAME.png.
save_client() {
    timeout "$X_CALL_LIMIT" convert -size "${client_width}x${client_height}" -depth 8 \
        "rgb:$work/client.rgb" "$output_dir/$1.png" ||
        die "convert could not save $output_dir/$1.png"
}

# probe CHECK [ARGUMENT...]: runs a check on the last grab without reporting; succeeds when every
# expectation in it holds.
probe() {
    probing=1
    probe_failed=0
    "$@"
    probing=0
    [ "$probe_failed" -eq 0 ]
}

grab_and_probe() {
    grab_client
    probe "$@"
}

# settle NAME CHECK [ARGUMENT...]: grabs the client area until CHECK finds on one picture all it
# expects (a paint lands some time after the event that asked for it), or until the deadline; then
# runs CHECK for real on that last picture and saves it as OUTPUT-DIR/NAME.png.
settle() {
    local name=$1
    shift
    poll "$PAINT_LIMIT" grab_and_probe "$@" || true
    save_client "$name"
    "$@"
}

# expect WHAT CONDITION...: one check of the last grab; CONDITION is a command that succeeds when
# it holds.
expect() {
    local what=$1
    shift
    if [ "$probing" -eq 1 ]; then
        "$@" || probe_failed=1
        return 0
    fi
    checks=$((checks + 1))
    "$@" || check_failed "$what"
}

# pixel_at RGB-FILE WIDTH X Y prints "r,g,b".
pixel_at() {
    local file=$1 width=$2 x=$3 y=$4 r g b
    read -r r g b < <(od -An -tu1 -v -j $(((y * width + x) * 3)) -N 3 "$file")
    echo "$r,$g,$b"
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

inside_client() { [ "$1" -lt "$client_width" ] && [ "$2" -lt "$client_height" ]; }

# pixel_is X Y EXPECTED TOLERANCE: the client pixel (X,Y) is EXPECTED, each channel within
# TOLERANCE; says what it saw when it is not.
pixel_is() {
    local seen
    if ! inside_client "$1" "$2"; then
        [ "$probing" -eq 1 ] || say "the client area is only ${client_width}x${client_height}"
        return 1
    fi
    seen=$(client_pixel "$1" "$2")
    colour_within "$3" "$seen" "$4" && return 0
    [ "$probing" -eq 1 ] || say "expected rgb($3) ±$4 at client ($1,$2), seen rgb($seen)"
    return 1
}

pixel_is_not() { inside_client "$1" "$2" && [ "$(client_pixel "$1" "$2")" != "$3" ]; }

# expect_colour WHAT X Y EXPECTED TOLERANCE: the client pixel (X,Y) is EXPECTED ("r,g,b"), each
# channel within TOLERANCE.
expect_colour() {
    expect "$1 at client ($2,$3)" pixel_is "$2" "$3" "$4" "$5"
}

# expect_other_colour WHAT X Y UNWANTED: the client pixel (X,Y) is not UNWANTED.
expect_other_colour() {
    expect "$1 at client ($2,$3): expected anything but rgb($4)" pixel_is_not "$2" "$3" "$4"
}

# region_rgb X Y W H: that part of the last grab, as raw RGB bytes in hexadecimal.
region_rgb() {
    timeout "$X_CALL_LIMIT" convert -size "${client_width}x${client_height}" -depth 8 \
        "rgb:$work/client.rgb" -crop "${3}x${4}+${1}+${2}" +repage -depth 8 rgb:- | od -An -tx1 -v |
        tr -d ' \n'
}

# dark_pixels X Y W H: how many pixels of that part of the last grab are dark.
dark_pixels() {
    timeout "$X_CALL_LIMIT" convert -size "${client_width}x${client_height}" -depth 8 \
        "rgb:$work/client.rgb" -crop "${3}x${4}+${1}+${2}" +repage -colorspace Gray \
        -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info: ||
        die "convert could not read the screenshot"
}

close_window() {
    "$close_helper" "$window_id" || die "could not send WM_DELETE_WINDOW to window $window_id"
    checks=$((checks + 1))
    if ! poll "$EXIT_LIMIT" process_gone "$program_pid"; then
        check_failed "the program was still running $EXIT_LIMIT s after WM_DELETE_WINDOW"
        return 0
    fi
    reap_program
    [ "$exit_code" -eq 0 ] ||
        check_failed "exit code after WM_DELETE_WINDOW: expected 0, seen $exit_code"
}

# Ends the run with the count of checks, failing if any failed.
finish() {
    if [ "$failures" -ne 0 ]; then
        say "$failures of $checks checks failed; screenshots and program log in $output_dir"
        exit 1
    fi
    say "all $checks checks passed; screenshots in $output_dir"
}
