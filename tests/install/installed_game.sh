#!/usr/bin/env bash
# The installed game: cmake --install into a prefix, the desktop metadata, the launcher started
# as a player would under Xvfb, and the launcher's refusals. One case per run:
#   installed_game.sh install    installs the build into $INSTALLED_PREFIX, afresh
#   installed_game.sh CASE       metadata, play or refusals: each works on a copy of the install
#                                where it changes anything
#   installed_game.sh play-launcher LAUNCHER LAST_TEXTURE
#                                one game through LAUNCHER, from the current folder (see below)
# Needs BUILD_DIR (the build to install), CMAKE (the cmake that configured it), INSTALLED_PREFIX,
# AWAIT_CLOSE (await_close.cpp), AWAIT_WINDOW and CLOSE_WINDOW (tests/sdl/tools).
set -euo pipefail

readonly title='Morvek-v1.0'
here=$(cd -P -- "$(dirname -- "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
xvfb_pid='' game_pid='' watcher_pid=''

cleanup() {
    # Every step runs, whatever failed before it.
    set +e
    stop_watcher
    stop_game
    stop_display
    rm -rf -- "$work"
}
trap cleanup EXIT
trap 'exit 1' TERM INT

fail() {
    echo "FAIL: $*" >&2
    show_game_output >&2
    exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/../support/display.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/game_control.sh"

case_install() {
    rm -rf -- "${INSTALLED_PREFIX:?}"
    env -u DESTDIR "$CMAKE" --install "$BUILD_DIR" --prefix "$INSTALLED_PREFIX" >"$work/log" 2>&1 ||
        fail "cmake --install into $INSTALLED_PREFIX failed: $(cat "$work/log")"
}

# Prints the one path a pattern matched, or fails when it matched none or several.
only_file() {
    if (($# != 1)) || [[ ! -f $1 ]]; then
        fail "expected one file, found: $*"
    fi
    printf '%s' "$1"
}

case_metadata() {
    local desktop metainfo
    desktop=$(only_file "$INSTALLED_PREFIX"/share/applications/*.desktop)
    metainfo=$(only_file "$INSTALLED_PREFIX"/share/metainfo/*.metainfo.xml)
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
    appstreamcli validate --no-net "$metainfo" >"$work/log" 2>&1 ||
        fail "appstreamcli rejects $metainfo: $(cat "$work/log")"

    local desktop_id=${desktop##*/} app_id
    app_id=$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$metainfo")
    [[ $desktop_id == "$app_id.desktop" ]] ||
        fail "the desktop entry is $desktop_id but the metainfo's id is $app_id"
    grep -qF "<launchable type=\"desktop-id\">$desktop_id</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $desktop_id"
    [[ -f $INSTALLED_PREFIX/share/metainfo/$app_id.metainfo.xml ]] ||
        fail "the metainfo file is not named after its id $app_id"

    # The screenshots are the README's pictures in docs/, at the size the metainfo gives.
    local image='.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">'
    image+='.*/docs/\([^/<]*\)</image>.*'
    local width height name shown=0
    while read -r width height name; do
        [[ -f $here/../../docs/$name ]] || fail "the metainfo shows docs/$name, which is not there"
        [[ $(file -b -- "$here/../../docs/$name") == "PNG image data, $width x $height,"* ]] ||
            fail "docs/$name is not a $width x $height PNG, as the metainfo says"
        shown=$((shown + 1))
    done < <(sed -n "s|$image|\\1 \\2 \\3|p" "$metainfo")
    ((shown == 5)) || fail "the metainfo shows $shown of the five pictures in docs/"

    local icon size
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    for size in 48x48/apps/"$icon".png 128x128/apps/"$icon".png 256x256/apps/"$icon".png \
        scalable/apps/"$icon".svg; do
        [[ -s $INSTALLED_PREFIX/share/icons/hicolor/$size ]] || fail "no icon hicolor/$size"
    done

    # On the PATH only the launcher: the game itself must start from a prepared folder.
    local on_path
    on_path=$(ls -A "$INSTALLED_PREFIX/bin")
    [[ $on_path == morvek ]] || fail "bin holds $on_path"
    [[ -s $INSTALLED_PREFIX/share/man/man6/morvek.6 ]] || fail "no manual page in section 6"
}

# On an X server of its own: starts LAUNCHER from the current folder, waits until the game has
# read LAST_TEXTURE, the last texture it loads, which takes it to its menu, then closes its
# window as a window manager's close button does; the game must end with status 0.
case_play_launcher() {
    local launcher=$1 last_texture=$2
    game=$PWD
    start_display
    local watcher reply
    exec {watcher}< <(exec "$AWAIT_CLOSE" "$last_texture" 60)
    watcher_pid=$!
    if ! read -r -u "$watcher" reply || [[ $reply != watching ]]; then
        fail "await-close did not start"
    fi
    start_game "$launcher"
    read -r -u "$watcher" reply || fail "the game did not reach its menu"
    stop_watcher
    local window
    window=$("$AWAIT_WINDOW" "$title" 30) || fail "no window titled $title"
    "$CLOSE_WINDOW" "$window"
    expect_exit 30 0
}

stop_watcher() {
    if [[ -n $watcher_pid ]]; then
        kill -TERM "$watcher_pid" 2>/dev/null || true
        wait "$watcher_pid" 2>/dev/null || true
        watcher_pid=''
    fi
}

# Plays through the launcher of the install at PREFIX, from a folder of its own, with `env`
# settings.
play_once() {
    local prefix=$1
    shift
    mkdir -p -- "$work/elsewhere"
    (cd -- "$work/elsewhere" &&
        env -u XDG_DATA_HOME "$@" "$here/installed_game.sh" play-launcher "$prefix/bin/morvek" \
            "$prefix/share/morvek/Textures/LETTERS_tex/nitt.dds") ||
        fail "the game under Xvfb failed"
    [[ -z $(ls -A "$work/elsewhere") ]] || fail "the game wrote into the folder it started from"
}

# What the install holds, to show that playing writes nothing there.
listing() { (cd -- "$1" && find . -printf '%p %s %T@\n' | sort); }

points_at() {
    [[ $(readlink -- "$1") == "$2" ]] || fail "$1 points at $(readlink -- "$1"), not $2"
}

case_play() {
    # Odd characters on every path the launcher handles: the prefix, the home, the data folder.
    local prefix="$work/a prefix with spaces, 'quotes', \$dollars & -dashes"
    local home="$work/home of \"player\" one" other_home="$work/home two"
    cp -a -- "$INSTALLED_PREFIX" "$prefix"
    mkdir -p -- "$home" "$other_home"

    local before
    before=$(listing "$prefix")
    play_once "$prefix" HOME="$home"
    [[ $(listing "$prefix") == "$before" ]] || fail "playing changed the installed files"

    local player_dir=$home/.local/share/morvek installed
    local record=$player_dir/Data/highestscore.hs
    installed=$(cd -P -- "$prefix/share/morvek" && pwd)
    [[ -f $record && ! -L $record ]] || fail "no record file of its own in $player_dir/Data"
    cmp -- "$installed/Data/highestscore.hs" "$record" || fail "the record is not the initial one"
    points_at "$player_dir/Textures" "$installed/Textures"
    points_at "$player_dir/Sounds" "$installed/Sounds"

    # A record set between the runs, with its date; then the install moves elsewhere. The second
    # player has the first one's data folder through an absolute XDG_DATA_HOME.
    printf '%s' 123456 >"$record"
    touch -d '2024-02-29 13:14:15' -- "$record"
    cp -p -- "$record" "$work/record"
    local moved="$work/moved: the prefix, again"
    mv -- "$prefix" "$moved"
    play_once "$moved" HOME="$other_home" XDG_DATA_HOME="$home/.local/share"
    [[ ! -e $other_home/.local ]] || fail "an absolute XDG_DATA_HOME was not used"

    cmp -- "$work/record" "$record" || fail "the second run changed the record"
    [[ $(stat -c %Y -- "$record") == $(stat -c %Y -- "$work/record") ]] ||
        fail "the second run touched the record's date"
    installed=$(cd -P -- "$moved/share/morvek" && pwd)
    points_at "$player_dir/Textures" "$installed/Textures"
    points_at "$player_dir/Sounds" "$installed/Sounds"
}

# Runs COMMAND (the launcher, through env) with no display, where the launcher must refuse:
# expects STATUS and MESSAGE on stderr.
expect_refusal() {
    local status=$1 message=$2
    shift 2
    local actual=0
    (cd -- "$work/elsewhere" && unset DISPLAY WAYLAND_DISPLAY XDG_DATA_HOME && "$@") \
        >"$work/out" 2>"$work/err" || actual=$?
    ((actual == status)) || fail "status $actual, expected $status; stderr: $(cat "$work/err")"
    grep -qF -- "$message" "$work/err" || fail "stderr lacks '$message': $(cat "$work/err")"
    [[ ! -s $work/out ]] || fail "the launcher wrote on stdout: $(cat "$work/out")"
}

case_refusals() {
    local home=$work/home
    mkdir -p -- "$work/elsewhere" "$home"

    # An incomplete install: each part removed in turn. The player's folder is not made.
    local part broken="$work/broken install"
    for part in libexec/morvek/morvek share/morvek/Textures share/morvek/Sounds \
        share/morvek/Data/highestscore.hs; do
        cp -a -- "$INSTALLED_PREFIX" "$broken"
        rm -rf -- "${broken:?}/$part"
        expect_refusal 1 "$broken/$part" env HOME="$home" "$broken/bin/morvek"
        grep -qF 'installation is incomplete' "$work/err" || fail "no word of what is wrong"
        [[ -z $(ls -A "$home") ]] || fail "a broken install still made the player's folder"
        rm -rf -- "$broken"
    done

    local launcher=$INSTALLED_PREFIX/bin/morvek
    # A relative XDG_DATA_HOME is ignored, so with no HOME there is nowhere for the record.
    expect_refusal 1 'set HOME or XDG_DATA_HOME' env -u HOME XDG_DATA_HOME=relative "$launcher"
    [[ -z $(ls -A "$work/elsewhere") ]] || fail "the launcher wrote into the current folder"

    # What stands where a link to the game's data goes is the player's, and stays.
    local in_the_way=$home/.local/share/morvek/Sounds
    mkdir -p -- "${in_the_way%/*}"
    printf 'mine\n' >"$in_the_way"
    expect_refusal 1 "$in_the_way is in the way" env HOME="$home" "$launcher"
    [[ $(cat -- "$in_the_way") == mine ]] || fail "the launcher changed $in_the_way"

    # Options go to the game as they are: it answers --help and --version and refuses the rest.
    # None of them prepares the player's folder.
    local option_home=$work/option-home
    mkdir -- "$option_home"
    expect_refusal 2 "morvek: unknown option '--fullscreen'" \
        env HOME="$option_home" "$launcher" --fullscreen
    local version built_version
    version=$(env HOME="$option_home" "$launcher" --version) || fail "--version failed"
    built_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD_DIR/CMakeCache.txt")
    [[ $version == "morvek $built_version" ]] || fail "--version says '$version'"
    env HOME="$option_home" "$launcher" --help | grep -qF -- '--version' ||
        fail "--help does not list --version"
    [[ -z $(ls -A "$option_home") ]] || fail "an option made the player's folder"
}

"case_${1//-/_}" "${@:2}"
