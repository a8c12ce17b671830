#!/usr/bin/env bash
# The bash completion answers as a user at a prompt would see: swellchart-cli's commands, each
# command's options (exactly those its --help lists), coast files by extension after --coast (the
# extensions the window's Open dialog lists, in either case), pictures after a picture --output,
# the choices of --sea-side, and for swellchart its options and coast files.
# Usage: bash-completion-test.sh COMPLETION SWELLCHART SWELLCHART_CLI WINDOW_FILE_TYPES_SOURCE
set -euo pipefail
completion=$1
window=$2
cli=$3
file_types_source=$4
# shellcheck source=tests/packaging/help-options.sh
source "$(dirname "${BASH_SOURCE[0]}")/help-options.sh"

die() {
    echo "bash-completion-test: $*" >&2
    exit 1
}
bash_completion=/usr/share/bash-completion/bash_completion
[ -f "$bash_completion" ] || die "$bash_completion is missing: install bash-completion"
[ -f "$completion" ] || die "no completion file $completion"

work=$(mktemp -d "${TMPDIR:-/tmp}/swellchart-completion.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The extensions the window's Open dialog lists: its "*.ext" patterns.
mapfile -t coast_extensions < <(grep -oE '"\*\.[a-z0-9]+"' "$file_types_source" | tr -d '"*.' |
    LC_ALL=C sort -u)
[ ${#coast_extensions[@]} -ge 5 ] ||
    die "found only '${coast_extensions[*]}' as the window's coast extensions in $file_types_source"

# A folder to complete file names in: a coast file of each extension, in lower and upper case, a
# folder, and files that are no coast.
files=$work/files
mkdir -p "$files/charts"
for extension in "${coast_extensions[@]}"; do
    touch "$files/shore.$extension" "$files/SHORE.${extension^^}"
done
touch "$files/notes.txt" "$files/heights.csv" "$files/picture.png" "$files/photo.JPG" \
    "$files/picture.jpeg" "$files/geojson" "$files/segments.shx"

# complete LINE: what TAB at the end of LINE offers, one a line, sorted. The line is cut into words
# as bash does, at blanks and at '='.
cat >"$work/complete.bash" <<'SCRIPT'
source "$1"
source "$2"
line=$3
COMP_LINE=$line
COMP_POINT=${#line}
read -ra COMP_WORDS <<<"${line//=/ = }"
[[ $line == *' ' ]] && COMP_WORDS+=('')
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
COMPREPLY=()
registered=$(complete -p "${COMP_WORDS[0]}") || exit 1
function=${registered##*-F }
function=${function%% *}
"$function" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
((${#COMPREPLY[@]} == 0)) || printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort
SCRIPT
complete() {
    (cd "$files" && bash "$work/complete.bash" "$bash_completion" "$completion" "$1") ||
        die "completing '$1' failed"
}
lines() { printf '%s\n' "$@"; }
indent() { sed 's/^/    /'; }
failures=0
expect() { # LINE EXPECTED: EXPECTED is the offer, one a line, in any order
    local got want
    got=$(complete "$1")
    want=$(LC_ALL=C sort <<<"$2" | sed '/^$/d')
    if [ "$got" != "$want" ]; then
        echo "bash-completion-test: '$1<TAB>' offers:" >&2
        indent <<<"${got:-(nothing)}" >&2
        echo "  not:" >&2
        indent <<<"${want:-(nothing)}" >&2
        failures=$((failures + 1))
    fi
}

commands=$("$cli" --help | help_commands)
[ -n "$commands" ] || die "swellchart-cli --help lists no commands"
coast_files=$(for extension in "${coast_extensions[@]}"; do
    lines "shore.$extension" "SHORE.${extension^^}"
done)

# swellchart-cli: its commands, and each command's options exactly as its --help lists them.
expect "swellchart-cli ta" table
expect "swellchart-cli swell" swell-window
expect "swellchart-cli " "$commands"
expect "swellchart-cli -" "$(lines --help --version)"
expect "swellchart-cli nosuch --" ""
for command in $commands; do
    options=$("$cli" "$command" --help | help_long_options)
    [ -n "$options" ] || die "swellchart-cli $command --help lists no options"
    expect "swellchart-cli $command --" "$options"
    expect "swellchart-cli $command " "$options"
done
expect "swellchart-cli table --co" --coast
expect "swellchart-cli table --height 3 --co" --coast

# Values: coast files, pictures or the formats export writes, choices, nothing for numbers.
expect "swellchart-cli table --coast " "$(lines "$coast_files" charts)"
expect "swellchart-cli swell-window --coast sh" "$(grep '^shore' <<<"$coast_files")"
expect "swellchart-cli table --coast=SH" "$(grep '^SHORE' <<<"$coast_files")"
expect "swellchart-cli render --output " "$(lines picture.png picture.jpeg photo.JPG charts)"
expect "swellchart-cli sweep --height 30 --output pic" "$(lines picture.png picture.jpeg)"
expect "swellchart-cli export --coast shore.kml --output sh" \
    "$(grep -E '^shore\.(geojson|gpkg|kml|shp)$' <<<"$coast_files")"
expect "swellchart-cli table --sea-side " "$(lines left right)"
expect "swellchart-cli table --sea-side=l" left
expect "swellchart-cli table --direction " ""
expect "swellchart-cli render --pl" --plot
expect "swellchart-cli table --pl" ""

# swellchart: its options, and coast files to open, also after -- and --coast.
expect "swellchart --" "$("$window" --help | help_long_options)"
expect "swellchart " "$(lines "$coast_files" charts)"
expect "swellchart --fetch 20 sh" "$(grep '^shore' <<<"$coast_files")"
expect "swellchart --coast " "$(lines "$coast_files" charts)"
expect "swellchart -- " "$(lines "$coast_files" charts)"
expect "swellchart --sea-side " "$(lines left right)"
expect "swellchart --layer " ""

[ "$failures" -eq 0 ] || die "$failures completions are wrong"
echo "bash-completion-test: every completion offers what it should"
