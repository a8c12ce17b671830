#!/usr/bin/env bash
# Runs one command under valgrind's memcheck and fails on any invalid read or write, use of an
# uninitialised value, bad free, or any block definitely lost. Blocks still reachable at exit and
# blocks only possibly lost (pointers into the middle of Qt's and fontconfig's caches) do not
# count: they are not leaks a user would ever see grow. A child a library forks on the way
# is left silent: it holds a copy of the heap without the threads that point into it, so its
# report would call lost what the parent still holds.
#
# usage: memcheck.sh SUPPRESSIONS LOG-FILE EXPECTED-EXIT-CODE PROGRAM [ARGUMENT...]
set -euo pipefail

if [ $# -lt 4 ]; then
    echo "usage: memcheck.sh SUPPRESSIONS LOG-FILE EXPECTED-EXIT-CODE PROGRAM [ARGUMENT...]" >&2
    exit 2
fi
readonly suppressions=$1 log=$2 expected=$3
shift 3

# Not an exit code the programs use, so a memcheck finding cannot pass for the program's own.
readonly MEMCHECK_FOUND=99

rm -f "$log" # valgrind writes over an old report without cutting it short
status=0
valgrind --tool=memcheck --error-exitcode=$MEMCHECK_FOUND --leak-check=full \
    --show-leak-kinds=definite --errors-for-leak-kinds=definite \
    --suppressions="$suppressions" --gen-suppressions=all --num-callers=30 \
    --child-silent-after-fork=yes --log-file="$log" "$@" >/dev/null || status=$?

if [ "$status" -eq "$MEMCHECK_FOUND" ]; then
    echo "memcheck found errors in: $*" >&2
    cat "$log" >&2
    exit 1
fi
if [ "$status" -ne "$expected" ]; then
    echo "exit code under memcheck: expected $expected, seen $status: $*" >&2
    tail -n 30 "$log" >&2
    exit 1
fi
grep -E 'ERROR SUMMARY|definitely lost' "$log"
