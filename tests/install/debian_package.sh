#!/usr/bin/env bash
# The Debian package: made by cpack from the build, its control fields and files against the
# cmake --install tree, lintian's verdict, and the game played from the package's files under
# Xvfb. One case per run:
#   debian_package.sh build      makes the package in $PACKAGE_DIR, afresh
#   debian_package.sh CASE       control, files, lintian or play, on the package made
# Needs BUILD_DIR, CPACK (the cpack of the cmake that configured it), PACKAGE_DIR, INSTALLED_PREFIX
# (the cmake --install tree to compare with), CHANGELOG (the package's changelog), and for
# installed_game.sh AWAIT_CLOSE, AWAIT_WINDOW and CLOSE_WINDOW. Exits with 77 (skipped) where
# Debian's packaging tools are missing.
set -euo pipefail

here=$(cd -P -- "$(dirname -- "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)

cleanup() {
    rm -rf -- "$work"
}
trap cleanup EXIT
trap 'exit 1' TERM INT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

tool_missing=''
for tool in dpkg-deb dpkg-shlibdeps dpkg-parsechangelog lintian; do
    command -v "$tool" >/dev/null || tool_missing+=" $tool"
done
if [[ -n $tool_missing ]]; then
    echo "SKIPPED: the Debian package is not tested without$tool_missing (scripts/install-deps)"
    exit 77
fi

case_build() {
    rm -rf -- "${PACKAGE_DIR:?}"
    # The strictest umask a builder may have: the package's folders must still be open to all.
    (umask 077 && "$CPACK" --config "$BUILD_DIR/CPackConfig.cmake" -G DEB -B "$PACKAGE_DIR") \
        >"$work/log" 2>&1 || fail "cpack failed: $(cat "$work/log")"
}

# The one package cpack made.
package() {
    local found=("$PACKAGE_DIR"/*.deb)
    ((${#found[@]} == 1)) && [[ -f ${found[0]} ]] || fail "expected one package, found: ${found[*]}"
    printf '%s' "${found[0]}"
}

field() { dpkg-deb --field "$(package)" "$1"; }

expect_field() {
    local actual
    actual=$(field "$1")
    [[ $actual == "$2" ]] || fail "$1 is '$actual', expected '$2'"
}

# The package dpkg says holds a library: on a merged /usr, dpkg may have it under /lib or /usr/lib.
owner_of() {
    local path=$1 candidate
    for candidate in "$path" "/usr${path#/usr}" "${path#/usr}"; do
        dpkg -S "$candidate" 2>/dev/null | sed 's/[:,].*//' && return
    done
    fail "no package holds $path"
}

# The packages of the libraries a program links, one a line.
linked_packages() {
    local program=$1 library path
    for library in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        path=$(ldd "$program" | awk -v name="$library" '$1 == name {print $3}')
        [[ $path == /* ]] || fail "$program links $library, which is not found"
        owner_of "$path"
    done
}

case_control() {
    local version
    version=$(dpkg-parsechangelog -l "$CHANGELOG" -S Version)
    [[ $(basename -- "$(package)") == "morvek_${version}_$(dpkg --print-architecture).deb" ]] ||
        fail "the package is named $(basename -- "$(package)")"
    expect_field Package morvek
    expect_field Version "$version"
    expect_field Architecture "$(dpkg --print-architecture)"
    expect_field Section games
    expect_field Priority optional
    [[ -n $(field Maintainer) && -n $(field Description) ]] || fail "no maintainer or description"

    # What the game opens at run time, and every library it links, as dpkg knows them here.
    local depends linked required
    depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ *([^)]*)//g')
    dpkg-deb -x "$(package)" "$work/root"
    linked=$(linked_packages "$work/root/usr/lib/games/morvek/morvek")
    for required in libgl1 fonts-liberation2 'timgm6mb-soundfont | sf2-soundfont-gm' $linked; do
        grep -qxF -- "$required" <<<"$depends" || fail "Depends lacks $required: $(field Depends)"
    done
    expect_field Recommends xfonts-base
}

# The paths of the regular files and links under a tree, one a line, sorted.
files_under() { (cd -- "$1" && find . ! -type d -printf '%P\n' | sort); }

case_files() {
    dpkg-deb -x "$(package)" "$work/root"
    local root=$work/root/usr
    # The cmake --install tree with its folders moved where Debian's games go, the manual
    # compressed, and the package's own documents.
    local expected
    expected=$( (files_under "$INSTALLED_PREFIX" | sed -e 's|^bin/|games/|' \
        -e 's|^libexec/morvek/|lib/games/morvek/|' -e 's|^share/morvek/|share/games/morvek/|' \
        -e 's|^share/man/man6/morvek\.6$|&.gz|'
        printf '%s\n' share/doc/morvek/copyright share/doc/morvek/changelog.Debian.gz \
            share/lintian/overrides/morvek) | sort)
    [[ $(find "$work/root" -mindepth 1 -maxdepth 1 -printf '%P\n') == usr ]] ||
        fail "the package installs outside /usr"
    diff <(printf '%s\n' "$expected") <(files_under "$root") >"$work/diff" ||
        fail "the package's files differ from the installed tree's (< expected, > packaged):
$(cat "$work/diff")"

    # The data as cmake --install has it, byte for byte.
    local pair
    for pair in share/morvek:share/games/morvek share/icons:share/icons \
        share/applications:share/applications share/metainfo:share/metainfo; do
        diff -r -- "$INSTALLED_PREFIX/${pair%%:*}" "$root/${pair#*:}" >/dev/null ||
            fail "the package's ${pair#*:} differs from the installed ${pair%%:*}"
    done
    cmp -s <(gzip -dc -- "$root/share/doc/morvek/changelog.Debian.gz") "$CHANGELOG" ||
        fail "changelog.Debian.gz is not the package's changelog"
    # The manual names the files where the package puts them.
    gzip -dc -- "$root/share/man/man6/morvek.6.gz" >"$work/manual"
    grep -qxF '.I /usr/share/games/morvek' "$work/manual" &&
        grep -qxF '.I /usr/lib/games/morvek/morvek' "$work/manual" ||
        fail "the manual does not name the package's folders"

    # Debian's owners and modes: the two programs, and everything else readable by all.
    local mode owner path expected
    while read -r mode owner path; do
        case $mode:$path in
        d*) expected=drwxr-xr-x ;;
        *:./usr/games/morvek | *:./usr/lib/games/morvek/morvek) expected=-rwxr-xr-x ;;
        *) expected=-rw-r--r-- ;;
        esac
        [[ $mode == "$expected" && $owner == root/root ]] ||
            fail "$path is $mode $owner in the package, not $expected root/root"
    done < <(dpkg-deb -c "$(package)" | awk '{print $1, $2, $6}')
}

case_lintian() {
    # Errors and warnings fail; what is overridden is said in the package's overrides file.
    lintian --fail-on error,warning --info "$(package)" >"$work/log" 2>&1 ||
        fail "lintian: $(cat "$work/log")"
}

# Under `root`, what the game's files are, to show that playing writes nothing there.
listing() { (cd -- "$1" && find . -printf '%p %s %T@ %m\n' | sort); }

points_at() {
    [[ $(readlink -- "$1") == "$2" ]] || fail "$1 points at $(readlink -- "$1"), not $2"
}

case_play() {
    # A scratch root holds the package's files as dpkg would lay them out.
    local root=$work/root home=$work/home
    dpkg-deb -x "$(package)" "$root"
    mkdir -p -- "$home" "$work/elsewhere"
    local before
    before=$(listing "$root")
    local data=$root/usr/share/games/morvek
    (cd -- "$work/elsewhere" &&
        env -u XDG_DATA_HOME HOME="$home" "$here/installed_game.sh" play-launcher \
            "$root/usr/games/morvek" "$data/Textures/LETTERS_tex/nitt.dds") ||
        fail "the packaged game under Xvfb failed"
    [[ $(listing "$root") == "$before" ]] || fail "playing changed the package's files"

    local player_dir=$home/.local/share/morvek
    cmp -- "$data/Data/highestscore.hs" "$player_dir/Data/highestscore.hs" ||
        fail "the player's record is not the package's initial one"
    points_at "$player_dir/Textures" "$data/Textures"
    points_at "$player_dir/Sounds" "$data/Sounds"
}

"case_$1"
