#!/usr/bin/env bash
# The real game under Xvfb, driven with xdotool: its window, the ways it ends, held keys, focus,
# Alt+Enter and a failure of its own. One case per run: end_to_end.sh CASE [ARGS].
#
# Needs MORVEK (the game), MORVEK_PROBE (the game reporting on stdout, see tools/morvek_probe.cpp),
# CLOSE_WINDOW (tools/close_window.cpp) and MORVEK_GAME_DIR (the folder with the game's data).
set -euo pipefail

readonly title='Morvek-v1.0'
work=$(mktemp -d)
xvfb_pid='' game_pid=''

cleanup() {
    [[ -n $game_pid ]] && kill -KILL "$game_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill -TERM "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' TERM INT

fail() {
    echo "FAIL: $*" >&2
    for file in out err; do
        [[ -s $work/$file ]] && { echo "--- game std$file:" >&2; cat "$work/$file" >&2; }
    done
    exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/../support/display.sh"

# Starts the program in `folder` (the data folder unless given), sound going to a file.
start_game() {
    local program=$1 folder=${2:-$MORVEK_GAME_DIR}
    (cd "$folder" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" exec "$program") \
        >"$work/out" 2>"$work/err" &
    game_pid=$!
}

# The game's window and, while one shows, its error box: both carry the title.
game_windows() { xwininfo -root -children | awk -v name="\"$title\":" '$2 == name {print $1}'; }
has_window() { [[ -n $(game_windows) ]]; }
wait_for_window() {
    wait_until 10 has_window || fail "no window titled $title"
    game_windows | head -n1
}

reported() { grep -q -- "$1" "$work/out"; }
wait_for_report() { wait_until "${2:-10}" reported "$1" || fail "the game never reported '$1'"; }
count_reports() { grep -c -- " $1\$" "$work/out" || true; }

game_running() { kill -0 "$game_pid" 2>/dev/null; }
# Waits for the game to end within `seconds`; its exit status in $status.
wait_for_exit() {
    wait_until "$1" eval '! game_running' || fail "the game did not end within $1 s"
    status=0
    wait "$game_pid" || status=$?
    game_pid=''
}

expect_exit() {
    wait_for_exit "$1"
    ((status == $2)) || fail "exit status $status, expected $2"
}

# Presses a key long enough for the menu's 50 ms tick to see it held.
hold_key() {
    xdotool keydown "$1"
    sleep 0.1
    xdotool keyup "$1"
    sleep 0.1
}

window_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                             /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

root_window() { xwininfo -root | awk '/Window id:/ {print $4}'; }

# One window of the desktop's size at its origin; the given signal then ends the game cleanly.
case_window() {
    local width=$1 height=$2 signal=$3
    start_display "${width}x${height}"
    start_game "$MORVEK"
    local window
    window=$(wait_for_window)
    [[ $(game_windows | wc -l) -eq 1 ]] || fail "more than one window titled $title"
    [[ $(window_geometry "$window") == "0 0 $width $height" ]] ||
        fail "window at $(window_geometry "$window"), expected 0 0 $width $height"
    kill "-$signal" "$game_pid"
    expect_exit 5 0
}

case_close() {
    start_display 1024x768
    start_game "$MORVEK"
    "$CLOSE_WINDOW" "$(wait_for_window)"
    expect_exit 5 0
}

# Down three times reaches Quit, Enter chooses it: the game ends on the next pass of its loop.
case_menu_quit() {
    start_display 1024x768
    start_game "$MORVEK_PROBE"
    wait_for_window >/dev/null
    wait_for_report ' menu$'
    for _ in 1 2 3; do hold_key Down; done
    xdotool keydown Return
    sleep 0.1
    xdotool keyup Return
    expect_exit 5 0
}

# A held key repeats as key-downs at the keyboard's rate and ends with one key-up.
case_key_repeat() {
    start_display 1024x768
    start_game "$MORVEK_PROBE"
    wait_for_window >/dev/null
    wait_for_report ' menu$'
    xset r rate 200 25
    xdotool keydown Left
    sleep 0.6
    xdotool keyup Left
    wait_for_report 'key-up 37$' 5
    local downs ups
    downs=$(count_reports 'key-down 37')
    ups=$(count_reports 'key-up 37')
    ((downs >= 4)) || fail "$downs key-downs for 0.6 s of Left held, expected the press and repeats"
    ((ups == 1)) || fail "$ups key-ups for one release"
    kill -TERM "$game_pid"
    expect_exit 5 0
}

# Focus going elsewhere reaches the game as deactivation, which pauses it.
case_focus_loss() {
    start_display 1024x768
    start_game "$MORVEK_PROBE"
    local window
    window=$(wait_for_window)
    wait_for_report ' menu$'
    xdotool windowfocus "$window"
    xdotool windowfocus "$(root_window)"
    wait_for_report 'activation 0$' 5
    kill -TERM "$game_pid"
    expect_exit 5 0
    reported 'paused 1$' || fail "the game did not pause when it lost the focus"
}

# Alt+Enter goes to a window and back; the game sees a device reset each time, and no Enter.
case_alt_enter() {
    start_display 1024x768
    start_game "$MORVEK_PROBE"
    local window
    window=$(wait_for_window)
    wait_for_report ' menu$'
    xdotool key alt+Return
    wait_until 5 eval '[[ $(window_geometry "$window") == "128 96 768 576" ]]' ||
        fail "after Alt+Enter the window is at $(window_geometry "$window"), expected 768 x 576"
    xdotool key alt+Return
    wait_until 5 eval '[[ $(window_geometry "$window") == "0 0 1024 768" ]]' ||
        fail "after a second Alt+Enter the window is at $(window_geometry "$window")"
    sleep 0.2
    kill -TERM "$game_pid"
    expect_exit 5 0
    [[ $(grep -oE 'device-(lost|reset)$' "$work/out" | head -n4 | tr '\n' ' ') == \
        'device-lost device-reset device-lost device-reset ' ]] ||
        fail "the game did not see lost then reset for each switch"
    ! reported 'key-down 13$' || fail "the game saw the Enter of Alt+Enter"
}

# Without its data the device cannot be made: an error box and stderr say so, naming the file;
# once the box is dismissed the game ends with a failing status.
case_missing_data() {
    start_display 1024x768
    mkdir "$work/empty"
    start_game "$MORVEK" "$work/empty"
    wait_until 10 eval '[[ $(game_windows | wc -l) -ge 2 ]]' || fail "no error box appeared"
    local box='' window
    for window in $(game_windows); do
        [[ $(window_geometry "$window") == "0 0 1024 768" ]] || box=$window
    done
    xdotool windowfocus "$box"
    xdotool key Return
    expect_exit 5 1
    local failure="$title: Could not create the device objects: "
    grep -qxF "${failure}Textures/interface/interface13.dds: file not found." "$work/err" ||
        fail "stderr does not say what failed"
}

"case_${1//-/_}" "${@:2}"
