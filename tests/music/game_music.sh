#!/usr/bin/env bash
# The real game's music under Xvfb, heard through SDL's disk audio driver and measured from the
# samples it writes: it plays from launch and loops, New game silences it, Esc from the leave
# prompt brings it back from its beginning; without a track, with a damaged one or without an
# audio device the game runs silent and quits normally. One case per run: game_music.sh CASE.
#
# Needs MORVEK_PROBE (the game's test build, which says what it shows), MORVEK_GAME_DIR (its
# data folder) and LEVEL (disk-audio-level).
set -euo pipefail

readonly rate=44100
# Loudness on the 16-bit scale: the test track's chord measures about 5000, the generated
# track about 3400, a fading rest under 100; a stopped output writes exact zeros.
readonly audible=1000 faint=150
work=$(mktemp -d)
game=$MORVEK_GAME_DIR
audio=$work/audio.raw
xvfb_pid='' game_pid=''

cleanup() {
    # Every step runs, whatever failed before it.
    set +e
    stop_game
    stop_display
    rm -rf "$work"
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

# The game's sound goes to $audio, written by SDL's audio thread at the pace of playback.
audio_driver=disk
game_env=("SDL_DISKAUDIOFILE=$audio")

# What the audio thread has written is looked at every 20 ms, for up to `seconds`.
wait_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.02
    done
}

frames() { "$LEVEL" "$audio" frames; }
after() { awk -v frame="$1" -v seconds="$2" -v rate=$rate 'BEGIN {printf "%d", frame + seconds * rate}'; }
enough_frames() { (($(frames) >= $1)); }
wait_for_frame() { wait_until 30 enough_frames "$1" || fail "the audio output stalled before frame $1"; }

# The first frame of sound from FRAME on (the start unless given), once there is one.
sounding() { (($("$LEVEL" "$audio" onset "${1:-0}") >= 0)); }
wait_for_sound() {
    wait_until 30 sounding "${1:-0}" || fail "no sound within 30 s"
    "$LEVEL" "$audio" onset "${1:-0}"
}

# expect_level FROM TO COMPARISON LIMIT WHAT: the loudness of frames FROM..TO against LIMIT.
expect_level() {
    local level
    level=$("$LEVEL" "$audio" loudness "$1" "$2") || fail "$5: frames $1..$2 were never written"
    awk -v level="$level" -v limit="$4" "BEGIN {exit !(level $3 limit)}" ||
        fail "$5: loudness $level over frames $1..$2, expected $3 $4"
}

expect_said() {
    said "$1" || fail "stderr does not say '$1'"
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

use_game_copy() {
    cp -r "$MORVEK_GAME_DIR" "$work/game"
    game=$work/game
}

# The frame 0.8 s into the rest of the first pass of the test track (from START) that has that
# moment after FRAME, and the frame 0.7 s into the pass after it, past its chord.
next_rest() {
    awk -v start="$1" -v frame="$2" -v rate=$rate 'BEGIN {
        for (pass = 0; start + (2.5 * pass + 0.8) * rate < frame; pass++) {}
        printf "%d %d", start + (2.5 * pass + 0.8) * rate, start + (2.5 * pass + 3.2) * rate
    }'
}

case_menu_flow() {
    use_game_copy
    write_test_track "$game/Sounds/background.mid"
    start_display
    start_game
    local start
    start=$(wait_for_sound)

    # From launch, over the loading screen and the menu, and on past the end of the track.
    await_state '[[ $screen == menu ]]' 60
    wait_for_frame "$(after "$start" 5.5)"
    expect_level "$(after "$start" 0.1)" "$(after "$start" 0.4)" '>' $audible "first chord"
    expect_level "$(after "$start" 1.0)" "$(after "$start" 2.3)" '<' $faint "rest"
    expect_level "$(after "$start" 2.6)" "$(after "$start" 2.9)" '>' $audible "the loop's chord"

    # New game in a rest: only a stop can keep the next pass's chord away. The silence is
    # measured from the game's word that the game view is up, not from the press.
    local rest past_chord chosen
    read -r rest past_chord <<<"$(next_rest "$start" "$(frames)")"
    wait_for_frame "$rest"
    press Return '[[ $screen == game ]]'
    chosen=$(frames)
    wait_for_frame "$past_chord"
    expect_level "$(after "$chosen" 0.5)" "$past_chord" '==' 0 "after New game"

    # Esc opens the leave prompt and Esc again the menu: had the track gone on from where it
    # stopped, over a second of rest would follow; from its beginning, the chord comes at once.
    press Escape '[[ $screen == leave-prompt ]]'
    local back shown onset
    back=$(frames)
    press Escape '[[ $screen == menu ]]'
    shown=$(frames)
    onset=$(wait_for_sound "$back")
    ((onset <= $(after "$shown" 0.3))) ||
        fail "the music came back $(((onset - shown) * 1000 / rate)) ms after the menu showed"
    wait_for_frame "$(after "$onset" 0.4)"
    expect_level "$(after "$onset" 0.1)" "$(after "$onset" 0.4)" '>' $audible "the chord again"

    quit_through_menu
}

# The generated track, from the build's own data folder.
case_generated_track() {
    start_display
    start_game
    local start
    start=$(wait_for_sound)
    wait_for_frame "$(after "$start" 3)"
    expect_level "$start" "$(after "$start" 3)" '>' $audible "the menu's music"
    quit_through_menu
}

# A game without its track, or with a damaged one, runs silent and quits normally.
silent_run() {
    start_display
    start_game
    wait_for_frame $((3 * rate))
    expect_level 0 "$(frames)" '==' 0 "a run without a playable track"
    quit_through_menu
}

case_missing_track() {
    use_game_copy
    rm "$game/Sounds/background.mid"
    silent_run
    expect_said "Sounds/background.mid: cannot open"
}

# The damage SDL2_mixer takes for a track: a MIDI header, then a track of bytes that are no
# events. Looping it would spin the audio thread and hang the stop at quit.
case_garbage_track() {
    use_game_copy
    printf '%b' 'MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xe0MTrk\x00\x00\x00\x10' \
        "$(printf '\\xf5%.0s' {1..16})" >"$game/Sounds/background.mid"
    silent_run
    expect_said "Sounds/background.mid: damaged MIDI track"
}

case_no_audio_device() {
    audio_driver=nonexistent
    start_display
    start_game
    quit_through_menu
    [[ ! -e $audio ]] || fail "audio was written without a device"
    (($(times_said "music: no audio device") == 1)) ||
        fail "stderr does not say once that there is no audio device"
}

# Without a soundfont the music is off but the effects still sound: the menu stays silent until
# the selection moves, and its tick is heard as it moves.
case_effects_without_music() {
    game_env+=(SDL_SOUNDFONTS=/nonexistent/none.sf2)
    start_display
    start_game
    await_state '[[ $screen == menu ]]' 60
    wait_for_frame $((2 * rate))
    expect_level 0 "$(frames)" '==' 0 "the menu without music"
    local before moved onset
    before=$(frames)
    press Down '[[ $menu_item == 1 ]]'
    moved=$(frames)
    onset=$(wait_for_sound "$before")
    ((onset <= $(after "$moved" 0.3))) ||
        fail "the tick came $(((onset - moved) * 1000 / rate)) ms after the selection moved"
    wait_for_frame "$(after "$onset" 0.1)"
    expect_level "$onset" "$(after "$onset" 0.02)" '>' 300 "the selection's tick"
    expect_level "$(after "$onset" 0.05)" "$(after "$onset" 0.1)" '==' 0 "after the tick"
    expect_said "no soundfont of SDL_SOUNDFONTS"
    quit_through_menu
}

case=${1:?usage: game_music.sh CASE}
"case_${case//-/_}"
