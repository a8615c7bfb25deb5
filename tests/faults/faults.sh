#!/usr/bin/env bash
# The real game under Xvfb with its data damaged: each file missing, cut short or garbage, a
# signal while the error box is up, no audio device, a read-only Data folder, a best-score file
# that is a folder, a display that refuses the first connection. It must not crash, must name
# what is wrong on stderr, must stay as playable as the fault allows, and must keep the record on
# disk as it was. One case per run: faults.sh CASE (the cases are at the end).
#
# Needs MORVEK_PROBE (the game's test build, which says what it shows), AWAIT_WINDOW
# (tests/sdl/tools/await_window.cpp), MORVEK_GAME_DIR (its data folder), MORVEK_TEXTURES (the
# texture files in the order the game loads them, the loading screen's first) and
# REFUSE_FIRST_DISPLAY (a library that, preloaded, makes the first connection to the X server
# fail).
set -euo pipefail

readonly record_file=Data/highestscore.hs record=4242
# The game's window and, while one shows, its error box carry this title.
title='Morvek-v1.0'
work=$(mktemp -d)
game=$work/game
xvfb_pid='' game_pid=''
read -r -a textures <<<"$MORVEK_TEXTURES"
readonly loading_screen=${textures[0]}
readonly loaded_later=("${textures[@]:1}")

cleanup() {
    # Every step runs, whatever failed before it.
    set +e
    stop_game
    stop_display
    chmod -R u+w "$work" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' TERM INT

fail() {
    echo "FAIL: $*" >&2
    [[ -n $game_pid ]] && ! game_running && echo "(the game has ended)" >&2
    show_game_output >&2
    exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/../support/display.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/game_control.sh"

# A copy of the data folder, holding the record.
make_game_folder() {
    mkdir -p "$game/Data"
    cp -r "$MORVEK_GAME_DIR/Textures" "$MORVEK_GAME_DIR/Sounds" "$game/"
    printf '%s' "$record" >"$game/$record_file"
}

size_of() { stat -c %s "$MORVEK_GAME_DIR/$1"; }

# Puts a damaged or missing `file` in place, by rename, so the game never reads half of it.
damage() {
    local how=$1 file=$game/$2
    case $how in
        missing) rm -f "$file" ;;
        truncated) head -c "$(($(size_of "$2") / 2))" "$MORVEK_GAME_DIR/$2" >"$file.new" ;;
        garbage) head -c "$(size_of "$2")" /dev/urandom >"$file.new" ;;
    esac
    [[ $how == missing ]] || mv -f "$file.new" "$file"
}

restore() {
    cp "$MORVEK_GAME_DIR/$1" "$game/$1.new"
    mv -f "$game/$1.new" "$game/$1"
}

# What the game says of a file damaged that way, after the file's name and a colon.
reason_of() {
    case $1 in
        missing) echo 'not found' ;;
        truncated) echo 'truncated' ;;
        garbage) echo 'not a DDS file' ;;
    esac
}

record_kept() {
    [[ -f $game/$record_file && $(cat "$game/$record_file") == "$record" ]] ||
        fail "the record is not kept: $(ls -la "$game/Data"; cat "$game/$record_file" 2>&1)"
    [[ $(ls "$game/Data") == highestscore.hs ]] || fail "files left in Data: $(ls "$game/Data")"
}

# Each texture loaded after the loading screen, damaged in turn while the game runs: the loader
# names it once and keeps the loading screen up; the next one is damaged before this one comes
# back, so every retry stops at the next file in the game's order. With all of them back the
# game loads, reaches the menu and quits through it.
case_textures() {
    local how=$1 reason index file
    reason=$(reason_of "$how")
    make_game_folder
    damage "$how" "${loaded_later[0]}"
    start_display
    start_game
    for index in "${!loaded_later[@]}"; do
        file=${loaded_later[$index]}
        await_said "$file: " 60
        [[ $line == *"$reason"* ]] || fail "the game did not say that $file is $how: $line"
        game_running || fail "the game ended with $file $how"
        ((index + 1 < ${#loaded_later[@]})) && damage "$how" "${loaded_later[$index + 1]}"
        restore "$file"
    done
    quit_through_menu
    for file in "${loaded_later[@]}"; do
        (($(times_said "$file: ") == 1)) || fail "$file was named $(times_said "$file: ") times"
    done
    record_kept
}

# Without the loading screen's texture the device cannot be made: an error box says so, naming
# the file as stderr does, and dismissing it ends the game with status 1.
case_loading_screen() {
    local how=$1
    make_game_folder
    damage "$how" "$loading_screen"
    start_display
    start_game
    await_said "$title: Could not create the device objects: $loading_screen: "
    [[ $line == *"$(reason_of "$how")"* ]] ||
        fail "stderr does not say that the device failed for $loading_screen $how: $line"
    dismiss_box
    expect_exit 10 1
    record_kept
}

# SIGTERM or SIGINT while the error box is up ends the game, with the status that dismissing the
# box gives, and takes the box with it.
case_error_box_signal() {
    local signal=$1
    make_game_folder
    : >"$game/$loading_screen"
    start_display
    start_game
    "$AWAIT_WINDOW" --box "$title" 30 >/dev/null || fail "no error box appeared"
    kill -s "$signal" "$game_pid"
    expect_exit 10 1
    "$AWAIT_WINDOW" --gone "$title" 10 || fail "a window of the game outlived it"
    record_kept
}

# A track that is missing or damaged leaves the game silent and nothing else changed.
case_music() {
    local how=$1 file=Sounds/background.mid
    make_game_folder
    damage "$how" "$file"
    start_display
    start_game
    await_said "$file: "
    quit_through_menu
    record_kept
}

# The best-score screen reads the record as it opens, and says what is wrong with it.
open_best_score_screen() {
    choose_menu_item 1
    [[ $screen == best-score ]] || fail "the menu's Best score opened '$screen'"
}

case_record() {
    local how=$1
    make_game_folder
    # A number cut short is still a number; cut to nothing, the file holds none.
    case $how in
        missing) rm "$game/$record_file" ;;
        truncated) : >"$game/$record_file" ;;
        garbage) printf '\x93\x07garbage' >"$game/$record_file" ;;
    esac
    cp -a "$game/Data" "$work/data-before"
    start_display
    start_game
    open_best_score_screen
    if [[ $how == missing ]]; then
        said "$record_file: not found; no best score yet" || fail "the missing record is not named"
    else
        said "$record_file: holds no number" || fail "the damaged record is not named"
    fi
    quit_through_menu
    diff -r "$work/data-before" "$game/Data" >/dev/null || fail "the Data folder changed"
}

# No audio device: the music says why it is off, and the game plays on.
case_no_audio() {
    make_game_folder
    audio_driver=no-such-audio-device
    start_display
    start_game
    await_said 'music: '
    [[ $line == *'; the game plays without music'* ]] || fail "the music did not say it is off"
    quit_through_menu
    record_kept
}

# A game over that beats the record while Data cannot be written: the game says the score is
# not kept, and the record stays as it was. Root writes anywhere, so the game then runs as nobody.
case_read_only_data() {
    make_game_folder
    chmod 755 "$work"
    chmod -R a+rX "$game"
    if ((EUID == 0)); then
        as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    else
        chmod a-w "$game/Data"
    fi
    # First a record that holds no number, for the best-score screen to say when the game is up.
    replace_record 'none'
    start_display
    start_game
    open_best_score_screen
    # Then a record that a game without a point beats: -5. Down held drops the pieces fast.
    replace_record -5
    choose_menu_item 0
    xdotool keydown Down
    await_said 'is not kept' 120
    xdotool keyup Down
    [[ $line =~ $record_file:\ .*the\ new\ best\ score\ [0-9]+\ is\ not\ kept ]] ||
        fail "the game did not say that the score is not kept in $record_file: $line"
    quit_through_menu
    [[ $(cat "$game/$record_file") == -5 ]] ||
        fail "the record changed: $(cat "$game/$record_file")"
    [[ $(ls "$game/Data") == highestscore.hs ]] || fail "files left in Data: $(ls "$game/Data")"
}

# The record replaced from outside the game, as another program would.
replace_record() {
    chmod u+w "$game/Data"
    printf '%s' "$1" >"$game/Data/new"
    mv -f "$game/Data/new" "$game/$record_file"
    ((EUID == 0)) || chmod a-w "$game/Data"
}

# A folder where the record should be: named, never written over, still there afterwards.
case_record_is_folder() {
    make_game_folder
    rm "$game/$record_file"
    mkdir "$game/$record_file"
    printf 'keep me' >"$game/$record_file/inside"
    start_display
    start_game
    open_best_score_screen
    quit_through_menu
    [[ $(cat "$game/$record_file/inside") == 'keep me' ]] || fail "the folder was changed"
}

# The display refuses the game's first connection: SDL starts on a driver that draws nowhere,
# and the game says there is no display, in a box too as the display answers after all, and
# ends with status 1 once the box is dismissed.
case_display_refused() {
    make_game_folder
    # The preloaded library comes before the sanitizer runtime, which would refuse to start.
    local asan_options=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
    as=(env "LD_PRELOAD=$REFUSE_FIRST_DISPLAY" "ASAN_OPTIONS=$asan_options")
    # No window is made, so the box has the program's name alone.
    title=Morvek
    start_display
    start_game
    await_said "There is no display to show the game on"
    dismiss_box
    expect_exit 10 1
    record_kept
}

case $1 in
    textures-missing | textures-truncated | textures-garbage) case_textures "${1#textures-}" ;;
    loading-screen-missing | loading-screen-truncated | loading-screen-garbage)
        case_loading_screen "${1#loading-screen-}" ;;
    error-box-sigterm) case_error_box_signal TERM ;;
    error-box-sigint) case_error_box_signal INT ;;
    music-missing | music-truncated | music-garbage) case_music "${1#music-}" ;;
    record-missing | record-truncated | record-garbage) case_record "${1#record-}" ;;
    no-audio) case_no_audio ;;
    read-only-data) case_read_only_data ;;
    record-is-folder) case_record_is_folder ;;
    display-refused) case_display_refused ;;
    *) fail "unknown case $1" ;;
esac
