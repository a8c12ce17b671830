#!/usr/bin/env bash
# The window under valgrind's memcheck: started on a private X server, left until its window is on
# the screen, then closed the way a window manager does (WM_DELETE_WINDOW). Fails on any memcheck
# error or definitely lost block (see memcheck.sh for what counts), or when the program does not
# end with code 0.
#
# usage: memcheck-window.sh PROGRAM CLOSE-WINDOW-HELPER SUPPRESSIONS OUTPUT-DIR
#
# OUTPUT-DIR receives memcheck_window.log (valgrind's report) and memcheck_window_output.log.
set -euo pipefail

readonly E2E_NAME=memcheck_window_output
readonly WINDOW_TITLE="TORVALE"
# Under memcheck the program runs some twenty to fifty times slower, and its leak check at exit
# walks every block Qt holds.
readonly MEMCHECK_WINDOW_LIMIT=150
readonly MEMCHECK_EXIT_LIMIT=150
readonly MEMCHECK_FOUND=99

if [ $# -ne 4 ]; then
    echo "usage: memcheck-window.sh PROGRAM CLOSE-WINDOW-HELPER SUPPRESSIONS OUTPUT-DIR" >&2
    exit 2
fi
readonly swellchart=$1 close_helper=$2 suppressions=$3 output_dir=$4
readonly report="$output_dir/memcheck_window.log"
program=$(command -v valgrind) || {
    echo "memcheck-window: valgrind is not installed" >&2
    exit 1
}
readonly program

# shellcheck source=tests/e2e/x-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/x-session.sh"

main() {
    require_tools
    [ -x "$swellchart" ] || die "program not found or not executable: $swellchart"
    : >"$output_dir/$E2E_NAME.log"
    rm -f "$report" # valgrind writes over an old report without cutting it short
    start_display
    start_program --tool=memcheck --error-exitcode=$MEMCHECK_FOUND --leak-check=full \
        --show-leak-kinds=definite --errors-for-leak-kinds=definite \
        --suppressions="$suppressions" --gen-suppressions=all --num-callers=30 \
        --child-silent-after-fork=yes --log-file="$report" "$swellchart"
    poll "$MEMCHECK_WINDOW_LIMIT" find_window ||
        die "no visible window titled \"$WINDOW_TITLE\" within $MEMCHECK_WINDOW_LIMIT s"
    "$close_helper" "$window_id" || die "could not send WM_DELETE_WINDOW to window $window_id"
    poll "$MEMCHECK_EXIT_LIMIT" process_gone "$program_pid" ||
        die "the program was still running $MEMCHECK_EXIT_LIMIT s after WM_DELETE_WINDOW"
    reap_program
    checks=1
    case "$exit_code" in
    0) grep -E 'ERROR SUMMARY|definitely lost' "$report" || true ;;
    "$MEMCHECK_FOUND")
        cat "$report"
        check_failed "memcheck found errors; the report is in $report"
        ;;
    *) check_failed "exit code after WM_DELETE_WINDOW: expected 0, seen $exit_code" ;;
    esac
    finish
}

main
