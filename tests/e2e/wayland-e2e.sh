#!/usr/bin/env bash
# The window on a Wayland desktop: a headless weston, the program on Qt's Wayland platform. It
# must open its window there (the compositor is told the title "TORVALE"), stay up, and exit 0
# when the session asks it to end (SIGTERM).
set -u
program=${1:?usage: wayland-e2e.sh PATH-TO-swellchart}
readonly E2E_NAME=e2e_wayland
readonly WAIT_TICKS=150 # 0.2 s each: 30 s for the compositor, then for the window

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

export XDG_RUNTIME_DIR=$work
socket=swellchart-e2e
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
    --log="$work/weston.log" >/dev/null 2>&1 &
weston_pid=$!
for _ in $(seq 1 $WAIT_TICKS); do
    [ -S "$work/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || die "weston did not start: $(tail -n 3 "$work/weston.log")"
    sleep 0.2
done
[ -S "$work/$socket" ] || die "weston's socket never appeared"

# WAYLAND_DEBUG logs the client's protocol requests, which shows the window reaching the
# compositor without any hook in the program.
env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    "$program" >"$work/program.log" 2>&1 &
program_pid=$!
for _ in $(seq 1 $WAIT_TICKS); do
    grep -q 'xdg_toplevel@[0-9]*\.set_title("TORVALE")' "$work/program.log" && break
    kill -0 "$program_pid" 2>/dev/null || die "the program ended before its window appeared"
    sleep 0.2
done
grep -q 'xdg_toplevel@[0-9]*\.set_title("TORVALE")' "$work/program.log" ||
    die "the window never reached the compositor"
# Its first frame: a buffer attached and committed to the window's surface.
for _ in $(seq 1 $WAIT_TICKS); do
    grep -q 'wl_surface@[0-9]*\.commit()' "$work/program.log" && break
    sleep 0.2
done
grep -q 'wl_surface@[0-9]*\.commit()' "$work/program.log" || die "the window never drew a frame"
kill -0 "$program_pid" 2>/dev/null || die "the program ended after opening its window"
say "window \"TORVALE\" is up on the Wayland compositor"

kill -TERM "$program_pid"
for _ in $(seq 1 $WAIT_TICKS); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.2
done
kill -0 "$program_pid" 2>/dev/null && die "the program did not end after SIGTERM"
wait "$program_pid"
status=$?
program_pid=""
[ "$status" -eq 0 ] || die "exit status $status after SIGTERM, expected 0"
say "closed on SIGTERM with exit status 0"
