#!/usr/bin/env bash
# Each folder includes only from the floors below it, and nothing above the platform names Qt.
set -u
root=${1:?usage: check-includes.sh SOURCE-ROOT}
cd "$root" || exit 2
failures=0

fail() {
    echo "floors: $*"
    failures=$((failures + 1))
}

# The folder that holds a header of ours, or nothing for a system or Qt header.
owner_of() {
    local found
    found=$(find model coast chart ui tools platform -name "$1" -print -quit 2>/dev/null)
    case "$found" in
    platform/*/src/*) echo "${found#platform/}" | cut -d/ -f1 | sed 's/^/platform-/; s/$/-src/' ;;
    platform/*) echo "${found#platform/}" | cut -d/ -f1 | sed 's/^/platform-/' ;;
    "") ;;
    *) echo "${found%%/*}" ;;
    esac
}

# folder -> the folders it may include from (itself always allowed); NAME-src stands for the
# headers of a platform room that name Qt and stay inside the platform.
declare -A allowed=(
    [platform-text]=""
    [platform-arguments]=""
    [platform-log]=""
    [platform-picture]="platform-log-src"
    [platform-forms]="platform-picture platform-log-src"
    [platform-controls]="platform-forms platform-forms-src platform-picture-src platform-log-src"
    [platform-app]="platform-forms platform-forms-src platform-text platform-log-src"
    [model]=""
    [coast]="model platform-text"
    [chart]="model coast platform-forms platform-text"
    [ui]="model coast chart platform-forms platform-controls platform-app platform-text platform-arguments"
    [tools]="model coast chart ui platform-forms platform-controls platform-app platform-text platform-picture platform-arguments"
)

declare -A owner_cache=()
while IFS= read -r file; do
    case "$file" in
    platform/*) folder=platform-$(echo "${file#platform/}" | cut -d/ -f1) ;;
    *) folder=${file%%/*} ;;
    esac
    while IFS= read -r header; do
        [ -n "$header" ] || continue
        if [ -z "${owner_cache[$header]+set}" ]; then
            owner_cache[$header]=$(owner_of "$header")
        fi
        owner=${owner_cache[$header]}
        [ -z "$owner" ] || [ "$owner" = "$folder" ] || [ "$owner" = "$folder-src" ] && continue
        case " ${allowed[$folder]} " in
        *" $owner "*) ;;
        *) fail "$file includes $header from $owner, a floor it may not reach" ;;
        esac
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find model coast chart ui tools platform -name '*.h' -o -name '*.cpp' | sort)

# GDAL stays in the coast floor's module, loaded on demand: nothing else names its headers.
while IFS= read -r hit; do
    fail "names GDAL outside coast/gdal: $hit"
done < <(grep -rnE '#include <(gdal|ogr|cpl)[a-z_]*\.h>' model coast chart ui tools platform 2>/dev/null |
    grep -v '^coast/gdal/')

# Qt stays under the platform: the floors above it name no Qt header (tools may use QtCore and
# QtGui for its command line and pictures, not widgets).
while IFS= read -r hit; do
    fail "names Qt above the platform: $hit"
done < <(grep -rn '#include <Q' model coast chart ui 2>/dev/null)
while IFS= read -r hit; do
    fail "names Qt widgets outside the platform: $hit"
done < <(grep -rnE '#include <(QWidget|QApplication|QMainWindow|QSlider|QLineEdit|QPushButton|QLabel)>' tools 2>/dev/null)

if [ "$failures" -gt 0 ]; then
    echo "floors: $failures include(s) cross a floor"
    exit 1
fi
echo "floors: every include stays on its floor or reaches down"
