#!/usr/bin/env bash
# The real game's music under Xvfb, heard through SDL's disk audio driver and measured from the
# samples it writes: it plays from launch and loops, New game silences it, Esc from the leave
# prompt brings it back from its beginning; without a track, with a damaged one or without an
# audio device the game runs silent and quits normally. One case per run: game_music.sh CASE.
#
# Needs MORVEK (the game), MORVEK_GAME_DIR (its data folder) and LEVEL (disk-audio-level).
set -euo pipefail

readonly title='Morvek-v1.0' rate=44100
# Loudness on the 16-bit scale: the test track's chord measures about 5000, the generated
# track about 3400, a fading rest under 100; a stopped output writes exact zeros.
readonly audible=1000 faint=150
work=$(mktemp -d)
audio=$work/audio.raw
xvfb_pid='' game_pid=''

cleanup() {
    [[ -n $game_pid ]] && kill -KILL "$game_pid" 2>/dev/null
    # Waited for, so that no X server outlives its case.
    [[ -n $xvfb_pid ]] && kill -TERM "$xvfb_pid" 2>/dev/null && { wait "$xvfb_pid" || true; }
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' TERM INT

fail() {
    echo "FAIL: $*" >&2
    [[ -s $work/err ]] && { echo "--- game stderr:" >&2; cat "$work/err" >&2; }
    exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/../support/display.sh"

# Starts the game in `folder` with its sound going to $audio; extra VAR=value settings follow.
start_game() {
    local folder=$1
    shift
    (cd "$folder" && exec env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" "$@" "$MORVEK") \
        >"$work/out" 2>"$work/err" &
    game_pid=$!
    wait_until 30 has_window || fail "no window titled $title"
}

has_window() { xwininfo -root -children | grep -q "\"$title\": "; }

game_running() { kill -0 "$game_pid" 2>/dev/null; }

# Waits up to 20 s for the game to end and expects status 0.
expect_normal_exit() {
    wait_until 20 eval '! game_running' || fail "the game did not end within 20 s"
    local status=0
    wait "$game_pid" || status=$?
    game_pid=''
    ((status == 0)) || fail "exit status $status"
}

# Holds a key long enough for the menu's 50 ms tick to see it.
press() {
    xdotool keydown "$1"
    sleep 0.1
    xdotool keyup "$1"
    sleep 0.1
}

# Down three times reaches Quit from New game; Enter chooses it.
quit_from_menu() {
    press Down
    press Down
    press Down
    press Return
    expect_normal_exit
}

frames() { "$LEVEL" "$audio" frames; }
after() { awk -v frame="$1" -v seconds="$2" -v rate=$rate 'BEGIN {printf "%d", frame + seconds * rate}'; }
enough_frames() { (($(frames) >= $1)); }
wait_for_frame() { wait_until 30 enough_frames "$1" || fail "the audio output stalled before frame $1"; }

# The first frame of sound, once there is one.
sounding() { (($("$LEVEL" "$audio" onset 0) >= 0)); }
wait_for_sound() {
    wait_until 30 sounding || fail "no sound within 30 s"
    "$LEVEL" "$audio" onset 0
}

# expect_level FROM TO COMPARISON LIMIT WHAT: the loudness of frames FROM..TO against LIMIT.
expect_level() {
    local level
    level=$("$LEVEL" "$audio" loudness "$1" "$2") || fail "$5: frames $1..$2 were never written"
    awk -v level="$level" -v limit="$4" "BEGIN {exit !(level $3 limit)}" ||
        fail "$5: loudness $level over frames $1..$2, expected $3 $4"
}

expect_said() {
    grep -q -- "$1" "$work/err" || fail "stderr does not say '$1'"
}

# At 120 beats a minute, a drawbar-organ chord for the first 0.5 s of each 2.5 s pass, then a
# rest: a loud stretch after a rest can only come from the loop or a fresh start.
write_test_track() {
    printf '%b' 'MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xe0MTrk\x00\x00\x00\x24' \
        '\x00\xff\x51\x03\x07\xa1\x20' \
        '\x00\xc0\x10' \
        '\x00\x90\x3c\x70\x00\x40\x70\x00\x43\x70' \
        '\x83\x60\x80\x3c\x40\x00\x40\x40\x00\x43\x40' \
        '\x8f\x00\xff\x2f\x00' >"$1"
}

game_copy() {
    cp -r "$MORVEK_GAME_DIR" "$work/game"
    echo "$work/game"
}

case_menu_flow() {
    local folder
    folder=$(game_copy)
    write_test_track "$folder/Sounds/background.mid"
    start_display
    start_game "$folder"
    local start
    start=$(wait_for_sound)

    # From launch, over the loading screen and the menu, and on past the end of the track.
    wait_for_frame "$(after "$start" 5.5)"
    expect_level "$(after "$start" 0.1)" "$(after "$start" 0.4)" '>' $audible "first chord"
    expect_level "$(after "$start" 1.0)" "$(after "$start" 2.3)" '<' $faint "rest"
    expect_level "$(after "$start" 2.6)" "$(after "$start" 2.9)" '>' $audible "the loop's chord"

    # New game in the third pass's rest: only a stop can keep the fourth pass's chord away.
    wait_for_frame "$(after "$start" 5.8)"
    local chosen
    chosen=$(frames)
    press Return
    wait_for_frame "$(after "$start" 8.2)"
    expect_level "$(after "$chosen" 0.5)" "$(after "$start" 8.2)" '==' 0 "after New game"

    # Esc opens the leave prompt and Esc again the menu: had the track gone on from where it
    # stopped, over a second of rest would follow.
    press Escape
    local back
    back=$(frames)
    press Escape
    wait_for_frame "$(after "$back" 0.9)"
    expect_level "$(after "$back" 0.3)" "$(after "$back" 0.8)" '>' $audible "the chord again"

    quit_from_menu
}

# The generated track, from the build's own data folder.
case_generated_track() {
    start_display
    start_game "$MORVEK_GAME_DIR"
    local start
    start=$(wait_for_sound)
    wait_for_frame "$(after "$start" 3)"
    expect_level "$start" "$(after "$start" 3)" '>' $audible "the menu's music"
    quit_from_menu
}

# A game without its track, or with a damaged one, runs silent and quits normally.
silent_run() {
    local folder=$1
    start_display
    start_game "$folder"
    wait_for_frame $((3 * rate))
    expect_level 0 "$(frames)" '==' 0 "a run without a playable track"
    quit_from_menu
}

case_missing_track() {
    local folder
    folder=$(game_copy)
    rm "$folder/Sounds/background.mid"
    silent_run "$folder"
    expect_said "Sounds/background.mid: cannot open"
}

# The damage SDL2_mixer takes for a track: a MIDI header, then a track of bytes that are no
# events. Looping it would spin the audio thread and hang the stop at quit.
case_garbage_track() {
    local folder
    folder=$(game_copy)
    printf '%b' 'MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xe0MTrk\x00\x00\x00\x10' \
        "$(printf '\\xf5%.0s' {1..16})" >"$folder/Sounds/background.mid"
    silent_run "$folder"
    expect_said "Sounds/background.mid: damaged MIDI track"
}

case_no_audio_device() {
    start_display
    start_game "$MORVEK_GAME_DIR" SDL_AUDIODRIVER=nonexistent
    sleep 2
    game_running || fail "the game ended by itself"
    quit_from_menu
    [[ ! -e $audio ]] || fail "audio was written without a device"
    [[ $(grep -c "music: no audio device" "$work/err") -eq 1 ]] ||
        fail "stderr does not say once that there is no audio device"
}

case=${1:?usage: game_music.sh CASE}
"case_${case//-/_}"
