#!/usr/bin/env bash
# The desktop entry passes desktop-file-validate without a word (no hint either), starts the
# window with the file it is given, and declares the coast formats it opens: the same media types
# as the AppStream metainfo, each one shared-mime-info knows, for files the window's Open dialog
# lists.
# Usage: desktop-entry-test.sh DESKTOP_ENTRY METAINFO WINDOW_FILE_TYPES_SOURCE
set -euo pipefail
entry=$1
metainfo=$2
file_types_source=$3

die() {
    echo "desktop-entry-test: $*" >&2
    exit 1
}

report=$(desktop-file-validate "$entry" 2>&1) || die "desktop-file-validate fails: $report"
[ -z "$report" ] || die "desktop-file-validate has something to say: $report"

exec_line=$(sed -n 's/^Exec=//p' "$entry")
[[ $exec_line =~ ^swellchart\ %f$ ]] || die "Exec=$exec_line does not pass the window a file"

# Both lists, one type a line, sorted.
declared=$(sed -n 's/^MimeType=//p' "$entry" | tr ';' '\n' | sed '/^$/d' | LC_ALL=C sort)
provided=$(grep -oE '<mediatype>[^<]*</mediatype>' "$metainfo" | sed -E 's/<\/?mediatype>//g' |
    LC_ALL=C sort)
[ -n "$declared" ] || die "the entry declares no MimeType"
[ "$declared" = "$provided" ] || die "the entry's MimeType and the metainfo's mediatypes differ:
$(diff <(echo "$declared") <(echo "$provided") || true)"
[ "$declared" = "$(uniq <<<"$declared")" ] || die "the entry names a type twice: $declared"

# The patterns the window's Open dialog lists.
opens=$(grep -oE '"\*\.[a-z0-9]+"' "$file_types_source" | tr -d '"' | LC_ALL=C sort -u)
[ -n "$opens" ] || die "found no file patterns in $file_types_source"

shopt -s nullglob
mime_packages=(/usr/share/mime/packages/*.xml)
[ ${#mime_packages[@]} -gt 0 ] || die "no shared-mime-info database: install shared-mime-info"
for type in $declared; do
    # The type's file name patterns, where the database defines it under that name (an alias
    # would not match a file's type as the desktop names it).
    globs=$(awk -v start="<mime-type type=\"$type\">" '
        index($0, start) { inside = 1; found = 1; next }
        inside && /<\/mime-type>/ { inside = 0 }
        inside && match($0, /<glob pattern="[^"]*"/) { print substr($0, RSTART + 15, RLENGTH - 16) }
        END { exit !found }' "${mime_packages[@]}") || die "shared-mime-info has no type $type"
    [ -n "$globs" ] || die "shared-mime-info knows no file name for $type"
    while read -r glob; do
        # A file the type names, and whether one of the dialog's patterns takes it.
        name=${glob//\*/coast}
        taken=
        while read -r pattern; do
            # shellcheck disable=SC2053 # the pattern is meant as a pattern
            [[ $name == $pattern ]] && taken=1
        done <<<"$opens"
        [ -n "$taken" ] ||
            die "$type is for $glob files, which the window's Open dialog does not list"
    done <<<"$globs"
done

echo "desktop-entry-test: the entry opens $(wc -l <<<"$declared") coast formats," \
    "as the metainfo says"
