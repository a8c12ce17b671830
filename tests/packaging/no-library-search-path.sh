#!/usr/bin/env bash
# Fails if a program carries a library search path (RPATH or RUNPATH). Every library the programs
# load is the system's, so such a path only sends the loader through other places first, and an
# empty entry in it is the working directory.
# Usage: no-library-search-path.sh PROGRAM...
set -euo pipefail
status=0
for program in "$@"; do
    dynamic=$(readelf --dynamic "$program") || {
        echo "no-library-search-path: cannot read $program" >&2
        exit 1
    }
    paths=$(grep -E '\((RPATH|RUNPATH)\)' <<<"$dynamic" || true)
    if [ -n "$paths" ]; then
        echo "no-library-search-path: $program carries a library search path:" >&2
        echo "$paths" >&2
        status=1
    fi
done
exit $status
