#!/usr/bin/env bash
# The Wayland compositor goes away under the open window: the program must end within a few
# seconds with Qt's one line about the broken connection and a failure status of its own (1 to
# 127), neither killed by a signal nor left running. Tried with the compositor killed outright
# and with it ended by SIGTERM, as a session's shutdown does.
set -u
program=${1:?usage: compositor-gone-e2e.sh PATH-TO-swellchart}
readonly E2E_NAME=e2e_compositor_gone
readonly WAIT_SECONDS=30 # for the compositor and the window to come up
readonly GONE_SECONDS=10 # for the program to end once the compositor is gone
readonly BROKEN_LINE="The Wayland connection broke"

say() { echo "$E2E_NAME: $*"; }
failures=0
fail() {
    say "FAIL: $*"
    failures=$((failures + 1))
}
die() {
    say "FAIL: $*"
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

# wait_until SECONDS COMMAND...: polls COMMAND until it succeeds, for at most SECONDS.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
running() { kill -0 "$1" 2>/dev/null; }
ended() { ! running "$program_pid"; }

export XDG_RUNTIME_DIR=$work
readonly socket=swellchart-gone-e2e
readonly TITLE='xdg_toplevel@[0-9]*\.set_title("TORVALE")' FRAME='wl_surface@[0-9]*\.commit()'

# run_case SIGNAL: the window opened on a fresh compositor, which is then ended with SIGNAL.
run_case() {
    local signal=$1 status lines
    # A log of its own for each case: the redirection below happens in the child, after the first
    # poll may already have read the file, so a shared log could show the last case's window.
    local log="$work/program-$signal.log"
    rm -f "$work/$socket" "$work/$socket.lock"
    weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
        --log="$work/weston.log" >/dev/null 2>&1 &
    weston_pid=$!
    compositor_ready() { [ -S "$work/$socket" ] || ! running "$weston_pid"; }
    wait_until "$WAIT_SECONDS" compositor_ready && [ -S "$work/$socket" ] ||
        die "weston did not start: $(tail -n 3 "$work/weston.log")"

    # The protocol log (on stderr, lines starting with "[") shows the window reaching the
    # compositor; every other line is the program's own.
    env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
        "$program" >"$log" 2>&1 &
    program_pid=$!
    window_up() { grep -q "$FRAME" "$log" 2>/dev/null && grep -q "$TITLE" "$log"; }
    wait_until "$WAIT_SECONDS" window_up || die "SIG$signal: the window never reached the compositor"

    kill "-$signal" "$weston_pid"
    wait "$weston_pid" 2>/dev/null
    weston_pid=""
    if ! wait_until "$GONE_SECONDS" ended; then
        fail "SIG$signal: the program was still running $GONE_SECONDS s after the compositor went"
        return
    fi
    wait "$program_pid"
    status=$?
    program_pid=""
    # Qt's Wayland connection reports the broken connection from whichever of its threads reads it
    # first, and on a busy machine both its event thread and the main thread may: the same line
    # twice is still Qt's one message, and anything else is the program's.
    grep -v '^\[' "$log" | grep . | uniq >"$work/said" || true
    lines=$(wc -l <"$work/said")
    if [ "$status" -lt 1 ] || [ "$status" -gt 127 ]; then
        fail "SIG$signal: exit status $status, expected 1 to 127"
    fi
    if [ "$lines" -ne 1 ] || ! grep -q "^$BROKEN_LINE" "$work/said"; then
        fail "SIG$signal: expected Qt's one line \"$BROKEN_LINE ...\", seen: $(head -c 600 "$work/said")"
    fi
    say "compositor ended by SIG$signal: the program ended with status $status: $(head -n 1 "$work/said")"
}

run_case KILL
run_case TERM
[ "$failures" -eq 0 ] || exit 1
say "all checks passed"
