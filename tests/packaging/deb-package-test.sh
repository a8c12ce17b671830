#!/usr/bin/env bash
# Builds the Debian package from a finished build into a scratch folder, unpacks it into a
# scratch root, and checks that every file sits where a desktop, man and bash-completion look for
# it, that the package asks for the libraries the binaries link against, and that the unpacked
# tool runs.
# Usage: deb-package-test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2

die() {
    echo "deb-package-test: $*" >&2
    exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/swellchart-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    die "cpack failed"
}
shopt -s nullglob
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] || die "expected one .deb from cpack, found ${#debs[@]}"
deb=${debs[0]}

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = swellchart ] || die "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || die "Version is '$(field Version)', not $version"
[ "$(field Section)" = science ] || die "Section is '$(field Section)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
    die "Architecture is '$(field Architecture)'"
[ -n "$(field Maintainer)" ] || die "no Maintainer"
[ -n "$(field Description)" ] || die "no Description"
depends=$(field Depends)
for library in 'qt6-wayland' 'libqt6core6' 'libqt6gui6' 'libqt6widgets6' 'libjpeg[0-9a-z.+-]*' \
    'libgdal[0-9]+'; do
    grep -Eq "(^|, )$library( |,|$)" <<<"$depends" || die "Depends lacks $library: $depends"
done

# Every file, and nothing else.
root=$work/root
dpkg-deb -x "$deb" "$root"
expected="usr/bin/swellchart
usr/bin/swellchart-cli
usr/lib/swellchart/libswell_coast_gdal.so
usr/share/applications/io.github.swellchart.desktop
usr/share/bash-completion/completions/swellchart
usr/share/bash-completion/completions/swellchart-cli
usr/share/icons/hicolor/128x128/apps/swellchart.png
usr/share/icons/hicolor/32x32/apps/swellchart.png
usr/share/icons/hicolor/64x64/apps/swellchart.png
usr/share/icons/hicolor/scalable/apps/swellchart.svg
usr/share/man/man1/swellchart-cli.1.gz
usr/share/man/man1/swellchart.1.gz
usr/share/metainfo/io.github.swellchart.metainfo.xml"
actual=$(cd "$root" && find . -type f -printf '%P\n' | LC_ALL=C sort)
[ "$actual" = "$(LC_ALL=C sort <<<"$expected")" ] ||
    die "the package holds other files than expected:
$(diff <(LC_ALL=C sort <<<"$expected") <(echo "$actual") || true)"

for program in swellchart swellchart-cli; do
    [ -x "$root/usr/bin/$program" ] || die "usr/bin/$program is not executable"
done
"$(dirname "$0")/no-library-search-path.sh" "$root/usr/bin/swellchart" \
    "$root/usr/bin/swellchart-cli" || die "an installed program has its own library search path"
# Every symbol version the programs require is one the Depends line promises, or a system with an
# older library would install the package and the programs would not start.
depends_at_least() { # PACKAGE: the version Depends asks of it at least, "any" with none named
    awk -v RS=', ' -v package="$1" '
        $1 == package { if (match($0, /\(>= [^)]*\)/)) print substr($0, RSTART + 4, RLENGTH - 5); else print "any"; exit }' <<<"$depends"
}
# SONAME NODE: "package version" the node first came with. glibc's nodes name their release,
# and GLIBC_ABI_DT_RELR (packed relative relocations) came with 2.36; other libraries' nodes come
# from their package's symbols file for this architecture. Nothing for a node no file lists.
node_first_version() {
    case "$1:$2" in
    libc.so.6:GLIBC_ABI_DT_RELR | libm.so.6:GLIBC_ABI_DT_RELR) echo "libc6 2.36" ;;
    libc.so.6:GLIBC_2.* | libm.so.6:GLIBC_2.*) echo "libc6 ${2#GLIBC_}" ;;
    libc.so.6:* | libm.so.6:*) echo "libc6 unknown" ;;
    *)
        awk -v so="$1" -v entry="$2@$2" '
            FNR == 1 { in_library = 0 }
            /^[^ #*|]/ { in_library = ($1 == so); package = $2; next }
            in_library && $1 == entry { print package, $2; exit }' \
            /var/lib/dpkg/info/*:"$(dpkg --print-architecture)".symbols
        ;;
    esac
}
required=$(for program in swellchart swellchart-cli; do
    LC_ALL=C objdump -p "$root/usr/bin/$program" | awk '
        /^Version References:/ { in_refs = 1; next }
        in_refs && /^  required from / { soname = $3; sub(/:$/, "", soname); next }
        in_refs && /^    0x/ { print soname, $4; next }
        in_refs && !/^ / { in_refs = 0 }'
done | sort -u)
grep -q '^libc\.so\.6 GLIBC_' <<<"$required" || die "objdump shows no glibc version the programs need"
while read -r soname node; do
    read -r package first < <(node_first_version "$soname" "$node") || continue
    [ "$first" != unknown ] || die "$soname $node: a glibc version this test does not know"
    asked=$(depends_at_least "$package")
    [ -n "$asked" ] || die "the programs need $node of $soname ($package), but Depends lacks $package: $depends"
    if [ "$asked" = any ] || ! dpkg --compare-versions "$asked" ge "$first"; then
        die "the programs need $node of $soname, first in $package $first, but Depends asks" \
            "$package $asked: $depends"
    fi
done <<<"$required"

for size in 32 64 128; do
    file -b "$root/usr/share/icons/hicolor/${size}x${size}/apps/swellchart.png" |
        grep -q "^PNG image data, $size x $size," || die "the ${size}x${size} icon is not that size"
done

# The entry names the program and the icon that the package installs.
entry=$root/usr/share/applications/io.github.swellchart.desktop
exec=$(sed -n 's/^Exec=//p' "$entry")
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -x "$root/usr/bin/${exec%% *}" ] || die "Exec=$exec is not in usr/bin"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || die "Icon=$icon is not installed"
grep -q '<launchable type="desktop-id">io.github.swellchart.desktop</launchable>' \
    "$root/usr/share/metainfo/io.github.swellchart.metainfo.xml" ||
    die "the metainfo does not launch the installed entry"

# The manual pages are gzipped, as Debian keeps them, and each is the page of its program.
for program in swellchart swellchart-cli; do
    page=$root/usr/share/man/man1/$program.1.gz
    gzip -t "$page" 2>/dev/null || die "usr/share/man/man1/$program.1.gz is not gzipped"
    grep -qE "^\.TH \"?${program^^}\"? \"?1\"?" <(gzip -dc "$page") ||
        die "usr/share/man/man1/$program.1.gz is not the page of $program"
done

# bash-completion finds each program's completion where the package puts it, by the program's
# name, and the function it then completes the program with comes from that file.
for program in swellchart swellchart-cli; do
    found=$(XDG_DATA_DIRS=$root/usr/share bash -c '
        source /usr/share/bash-completion/bash_completion || exit 1
        __load_completion "$1" || exit 1
        registered=$(complete -p "$1") || exit 1
        function=${registered##*-F }
        shopt -s extdebug
        declare -F "${function%% *}"' bash "$program" 2>/dev/null) ||
        die "bash-completion does not load a completion for $program from the package"
    [ "${found#* * }" = "$root/usr/share/bash-completion/completions/$program" ] ||
        die "bash-completion completes $program from elsewhere: $found"
done

appstreamcli validate-tree --no-net "$root" >"$work/validate-tree.log" 2>&1 || {
    cat "$work/validate-tree.log" >&2
    die "appstreamcli does not accept the installed tree"
}

# The unpacked tool runs against the system's libraries, without a display.
header=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/swellchart-cli" table | head -n 1)
[ "$header" = "segment,bearing,offset,height,level,colour" ] ||
    die "the unpacked swellchart-cli table printed '$header'"
env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/swellchart-cli" sweep --height 30 \
    --output "$work/sweep.png" || die "the unpacked swellchart-cli sweep failed"
file -b "$work/sweep.png" | grep -q '^PNG image data' || die "the unpacked sweep wrote no PNG"

echo "deb-package-test: $(basename "$deb") holds what the desktop needs"
