# shellcheck shell=bash
# Sourced by the package tests: what a program's --help lists, read as a user reads it.

# The long options of the "Options:" block of a --help on standard input, one a line, sorted.
help_long_options() {
    sed -n '/^Options:$/,/^$/p' | grep -E '^ +-' | sed -E 's/^ +//; s/  .*//' |
        grep -oE -- '--[A-Za-z][A-Za-z0-9-]*' | LC_ALL=C sort -u
}

# The command names of swellchart-cli's --help on standard input, one a line, in its order.
help_commands() {
    sed -n '/^Commands:$/,/^$/p' | sed -n -E 's/^  ([a-z][a-z0-9-]*)  .*/\1/p'
}
