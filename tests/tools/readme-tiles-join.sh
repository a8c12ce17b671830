#!/bin/sh
# The README's recipes for joining tiles, run as written there, give the whole run byte for byte.
# Usage: readme-tiles-join.sh SWELLCHART-CLI README COAST
set -eu
cli=$1 readme=$2 coast=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The README's shell block under "Large coasts in tiles" that holds the given text.
recipe() {
    awk -v want="$1" '
        /^### Large coasts in tiles/ { inside = 1; next }
        inside && /^## / { exit }
        inside && /^```sh$/ { block = ""; collecting = 1; next }
        collecting && /^```$/ { collecting = 0; if (index(block, want)) { printf "%s", block; exit } ; next }
        collecting { block = block $0 "\n" }' "$readme"
}

check() { # COMMAND OUTPUT RECIPE-TEXT ARGUMENTS...
    command=$1 output=$2 text=$3
    shift 3
    rm -f "$work"/tile-*.csv
    "$cli" "$command" --coast "$coast" "$@" > "$work/whole.csv"
    n=0
    # Boxes across the bay's shore, and one that holds no coast (left out of the join).
    for box in -122,36.5,-121.9,36.625 -121.9,36.5,-121.8,36.625 -122,36.625,-121.9,36.75 \
        -121.9,36.625,-121.8,36.75 -121.8,36.5,-121.7,36.55; do
        n=$((n + 1))
        "$cli" "$command" --coast "$coast" "$@" --bbox "$box" > "$work/tile-$n.csv" 2>/dev/null || true
    done
    script=$(recipe "$text")
    [ -n "$script" ] || { echo "no recipe holding '$text' in $readme"; exit 1; }
    (cd "$work" && sh -c "$script")
    [ "$(wc -l < "$work/whole.csv")" -gt 10 ] || { echo "$command: the whole run is too short"; exit 1; }
    cmp "$work/$output" "$work/whole.csv" || { echo "$command: the joined tiles differ"; exit 1; }
    echo "$command: joined tiles equal the whole run"
}

check fetch fetch.csv "sort -s" --step 30
check sweep sweep.csv "columns.txt" --height 10
