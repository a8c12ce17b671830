#!/usr/bin/env bash
# The built manual pages render through man without a warning, and say what the programs' --help
# says: swellchart(1) every option of the window, swellchart-cli(1) a subsection for every command
# holding every option of that command's --help.
# Usage: man-page-test.sh MAN_DIR SWELLCHART SWELLCHART_CLI
set -euo pipefail
man_dir=$1
window=$2
cli=$3
# shellcheck source=tests/packaging/help-options.sh
source "$(dirname "${BASH_SOURCE[0]}")/help-options.sh"

die() {
    echo "man-page-test: $*" >&2
    exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/swellchart-man.XXXXXX")
trap 'rm -rf "$work"' EXIT

# groff's warnings that a page can earn by itself: undefined macros, lines that cannot be broken,
# unknown characters, escapes and fonts, bad numbers and syntax. (man --warnings=all leaves out
# the undefined macros.)
warnings=mac,break,char,delim,el,escape,font,input,missing,number,range,right-brace,scale,space
warnings+=,syntax,tab

# render PROGRAM: its page as text, 80 columns wide, in $work/PROGRAM.txt; any warning fails.
render() {
    local page=$man_dir/$1.1.gz
    [ -f "$page" ] || die "no manual page $page"
    MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings="$warnings" -l "$page" \
        >"$work/$1.txt" 2>"$work/$1.err" ||
        die "man -l $page failed: $(cat "$work/$1.err")"
    [ ! -s "$work/$1.err" ] || die "man -l $page warns: $(cat "$work/$1.err")"
}

# check_name_and_version PROGRAM BINARY: the NAME line names the program, and the page the version
# the program prints.
check_name_and_version() {
    local version
    grep -qE "^ +$1 +- +[a-z]" "$work/$1.txt" || die "the $1 page has no NAME line for $1"
    version=$("$2" --version) || die "$2 --version failed"
    grep -qF "$version " "$work/$1.txt" || die "the $1 page does not name '$version'"
}

render swellchart
render swellchart-cli
check_name_and_version swellchart "$window"
check_name_and_version swellchart-cli "$cli"

# An option is an item of its list: a line of its own, indented by 7, starting with the option.
is_item() { # OPTION < TEXT
    grep -qE -- "^ {7}(-[A-Za-z], )?$1( |$)"
}
options=$("$window" --help | help_long_options)
[ -n "$options" ] || die "swellchart --help lists no options"
for option in $options; do
    is_item "$option" <"$work/swellchart.txt" || die "the swellchart page has no item for $option"
done

commands=$("$cli" --help | help_commands)
[ -n "$commands" ] || die "swellchart-cli --help lists no commands"
for command in $commands; do
    # The subsection "swellchart-cli COMMAND" up to the next subsection or section.
    awk -v heading="   swellchart-cli $command" '
        $0 == heading { inside = 1; found = 1; next }
        inside && (/^[A-Z]/ || /^   [^ ]/) { exit }
        inside { print }
        END { exit !found }' "$work/swellchart-cli.txt" >"$work/$command.txt" ||
        die "the swellchart-cli page has no subsection for $command"
    options=$("$cli" "$command" --help | help_long_options)
    [ -n "$options" ] || die "swellchart-cli $command --help lists no options"
    for option in $options; do
        is_item "$option" <"$work/$command.txt" ||
            die "the swellchart-cli page has no item for $option under $command"
    done
done

echo "man-page-test: both pages render cleanly and hold every command and option"
