#!/usr/bin/env bash
# The window on a Wayland desktop: a headless weston, the program on Qt's Wayland platform. It
# must open its window there (the compositor is told the title "TORVALE"), stay up, and exit 0
# when the session asks it to end (SIGTERM).
set -u
program=${1:?usage: wayland-e2e.sh PATH-TO-swellchart}
readonly E2E_NAME=e2e_wayland
readonly WAIT_SECONDS=30 # for each step: the compositor, the window, its frame, its exit

say() { echo "$E2E_NAME: $*"; }
die() {
    say "FAIL: $*"
    [ -f "$work/program.log" ] && tail -n 20 "$work/program.log" | grep -v '^\[' | sed 's/^/    /'
    exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/$E2E_NAME.XXXXXX")
chmod 700 "$work"
weston_pid=""
program_pid=""
cleanup() {
    for pid in "$program_pid" "$weston_pid"; do
        [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Polls a command until it succeeds, for at most WAIT_SECONDS.
wait_until() {
    local deadline=$((SECONDS + WAIT_SECONDS))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}
running() { kill -0 "$1" 2>/dev/null; }
logged() { grep -q "$1" "$work/program.log"; }

export XDG_RUNTIME_DIR=$work
socket=swellchart-e2e
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
    --log="$work/weston.log" >/dev/null 2>&1 &
weston_pid=$!
compositor_ready() { [ -S "$work/$socket" ] || ! running "$weston_pid"; }
wait_until compositor_ready && [ -S "$work/$socket" ] ||
    die "weston did not start: $(tail -n 3 "$work/weston.log")"

# WAYLAND_DEBUG logs the client's protocol requests, which shows the window reaching the
# compositor without any hook in the program.
# The window paints into shared memory (wl_shm) as every Qt Widgets window does; Qt's EGL buffer
# integration, which it loads by default, would only bring in Mesa's software driver, whose
# 128-byte leak at unload LeakSanitizer reports from an unnamed module under make test-asan.
env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none "$program" >"$work/program.log" 2>&1 &
program_pid=$!
readonly TITLE='xdg_toplevel@[0-9]*\.set_title("TORVALE")' FRAME='wl_surface@[0-9]*\.commit()'
window_shown() { logged "$TITLE" || ! running "$program_pid"; }
wait_until window_shown && logged "$TITLE" || die "the window never reached the compositor"
# Its first frame: a buffer attached and committed to the window's surface.
wait_until logged "$FRAME" || die "the window never drew a frame"
running "$program_pid" || die "the program ended after opening its window"
say "window \"TORVALE\" is up on the Wayland compositor"

kill -TERM "$program_pid"
ended() { ! running "$program_pid"; }
wait_until ended || die "the program did not end after SIGTERM"
wait "$program_pid"
status=$?
program_pid=""
[ "$status" -eq 0 ] || die "exit status $status after SIGTERM, expected 0"
say "closed on SIGTERM with exit status 0"
