#!/usr/bin/env bash
# Each program given loads no GDAL library when it starts: GDAL waits in a module opened on demand.
set -u
failures=0
for program in "$@"; do
    if ! libraries=$(ldd "$program"); then
        echo "cannot list the libraries of $program"
        failures=$((failures + 1))
    elif grep -i gdal <<<"$libraries"; then
        echo "$program loads GDAL at start-up"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] && echo "no program given loads GDAL at start-up"
exit "$failures"
