#!/usr/bin/env bash
# The real game under Xvfb, driven with xdotool: its window, the ways it ends, held keys, focus,
# Alt+Enter and a failure of its own. One case per run: end_to_end.sh CASE [ARGS].
#
# Needs MORVEK (the game), MORVEK_PROBE (the game reporting on stdout, see tools/morvek_probe.cpp),
# AWAIT_WINDOW and CLOSE_WINDOW (tools/await_window.cpp, tools/close_window.cpp) and
# MORVEK_GAME_DIR (the folder with the game's data).
set -euo pipefail

readonly title='Morvek-v1.0'
work=$(mktemp -d)
game=$MORVEK_GAME_DIR
xvfb_pid='' game_pid=''
# Where start_game has the game keep its settings.
settings_file=$work/config/morvek/settings.ini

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

wait_for_window() { "$AWAIT_WINDOW" "$title" 30 || fail "no window titled $title"; }

# The game's windows and, while one shows, its error box: all carry the title.
game_windows() { xwininfo -root -children | awk -v name="\"$title\":" '$2 == name {print $1}'; }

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
    start_game
    quit_through_menu
}

# A held key repeats as key-downs at the keyboard's rate and ends with one key-up.
case_key_repeat() {
    start_display 1024x768
    start_game
    await_state '[[ $screen == menu ]]' 60
    xset r on
    xset r rate 200 25
    xdotool keydown Left
    # The press and three repeats.
    local _
    for _ in 1 2 3 4; do await_report 'key-down 37'; done
    xdotool keyup Left
    await_report 'key-up 37'
    kill -TERM "$game_pid"
    expect_exit 5 0
    local ups
    ups=$(times_reported 'key-up 37')
    ((ups == 1)) || fail "$ups key-ups for one release"
}

# P held in a game pauses it once: the keyboard's repeats of P neither resume nor pause again.
case_pause_hold() {
    start_display 1024x768
    start_game
    choose_menu_item 0
    await_state '[[ $screen == game ]]'
    xset r on
    xset r rate 200 25
    xdotool keydown p
    # The press and five repeats.
    local _
    for _ in 1 2 3 4 5 6; do await_report 'key-down 80'; done
    xdotool keyup p
    await_report 'key-up 80'
    kill -TERM "$game_pid"
    expect_exit 5 0
    reported 'paused 1' || fail "holding P did not leave the game paused"
    local pauses
    pauses=$(times_reported 'screen paused')
    ((pauses == 1)) || fail "the pause showed $pauses times while P was held"
}

# Holds pad input WHAT ("button south", "axis x") at VALUE as a person does, about 100 ms and on
# until CONDITION (as for await_state) shows the game has taken it, then lets it go.
pad_press() {
    local what=$1 value=$2 condition=$3
    echo "$what $value" >&"$pad"
    sleep 0.1
    await_state "$condition"
    echo "$what 0" >&"$pad"
    await_report "pad $what 0"
}

# A gamepad plugged in while the menu shows plays the game: the d-pad and the stick move the
# selection and the piece, the south button chooses, the east one closes, Start pauses; pulled
# out while a direction is held, it lets go of it.
case_gamepad() {
    start_display 1024x768
    mkfifo "$work/pad"
    start_game "$MORVEK_PROBE" --pad "$work/pad"
    exec {pad}>"$work/pad"
    await_state '[[ $screen == menu ]]' 60
    echo attach >&"$pad"
    await_report 'pad-opened'
    pad_press 'button down' 1 '((menu_item == 1))'
    pad_press 'button south' 1 '[[ $screen == best-score ]]'
    pad_press 'button east' 1 '[[ $screen == menu ]]'
    pad_press 'axis y' -30000 '((menu_item == 0))'
    pad_press 'button south' 1 '[[ $screen == game ]]'
    pad_press 'button start' 1 '[[ $screen == paused ]]'
    pad_press 'button start' 1 '[[ $screen == game ]]'
    echo 'axis x' 30000 >&"$pad"
    await_report 'key-down 206'
    echo detach >&"$pad"
    await_report 'key-up 206'
    kill -TERM "$game_pid"
    expect_exit 5 0
    exec {pad}>&-
    reported 'paused 0' || fail "the game was left paused"
}

# Focus going elsewhere reaches the game as deactivation, which pauses it.
case_focus_loss() {
    start_display 1024x768
    start_game
    await_state '[[ $screen == menu ]]' 60
    xdotool windowfocus --sync "$(wait_for_window)"
    xdotool windowfocus "$(root_window)"
    await_report 'activation 0'
    kill -TERM "$game_pid"
    expect_exit 5 0
    reported 'paused 1' || fail "the game did not pause when it lost the focus"
}

# Alt+Enter goes to a window and back; the game sees a device reset each time, and no Enter.
case_alt_enter() {
    start_display 1024x768
    start_game
    await_state '[[ $screen == menu ]]' 60
    local window
    window=$(wait_for_window)
    hold_key alt+Return
    await_report 'device-reset'
    [[ $(window_geometry "$window") == "128 96 768 576" ]] ||
        fail "after Alt+Enter the window is at $(window_geometry "$window"), expected 768 x 576"
    await_state '[[ $settings == *,screen=window,* ]]'
    grep -qx 'screen = window' "$settings_file" || fail "the settings file does not keep the window"
    hold_key alt+Return
    await_report 'device-reset'
    [[ $(window_geometry "$window") == "0 0 1024 768" ]] ||
        fail "after a second Alt+Enter the window is at $(window_geometry "$window")"
    await_state '[[ $settings == *,screen=full-screen,* ]]'
    grep -qx 'screen = full-screen' "$settings_file" || fail "the settings file keeps no full screen"
    # P does nothing in the menu; once its key-up is in, so is every key event before it.
    hold_key p
    await_report 'key-up 80'
    kill -TERM "$game_pid"
    expect_exit 5 0
    [[ $(grep -oE 'device-(lost|reset)$' "$work/log" | head -n4 | tr '\n' ' ') == \
        'device-lost device-reset device-lost device-reset ' ]] ||
        fail "the game did not see lost then reset for each switch"
    ! reported 'key-down 13' || fail "the game saw the Enter of Alt+Enter"
}

# The settings page reached by keys as a player reaches it: Enter on a row changes it at once
# and keeps it, and the next start comes up as it was left.
case_settings() {
    start_display 1024x768
    start_game
    await_state '[[ $screen == menu ]]' 60
    local window
    window=$(wait_for_window)
    select_menu_item 2
    press Return '[[ $screen == options ]]'
    press Right '((option == 11))'
    press Right '((option == 12))'
    local row
    for row in 1 2 3; do
        press Down "((setting_row == row))"
    done
    # The window switches, then the setting changes: once it shows, the switch is done.
    press Return '[[ $settings == *,screen=window,* ]]'
    reported 'device-reset' || fail "the Screen row did not switch the window"
    [[ $(window_geometry "$window") == "128 96 768 576" ]] ||
        fail "the Screen row left the window at $(window_geometry "$window"), expected 768 x 576"
    press Down '((setting_row == 4))'
    press Return '[[ $settings == *,frame_rate=hidden,* ]]'
    grep -qx 'frame_rate = hidden' "$settings_file" || fail "the settings file: $(cat "$settings_file")"
    kill -TERM "$game_pid"
    expect_exit 5 0

    start_game
    await_state '[[ $screen == menu ]]' 60
    [[ $settings == *,screen=window,frame_rate=hidden,* ]] || fail "started with $settings"
    window=$(wait_for_window)
    [[ $(window_geometry "$window") == "128 96 768 576" ]] ||
        fail "started at $(window_geometry "$window"), expected in a window of 768 x 576"
    kill -TERM "$game_pid"
    expect_exit 5 0
}

# Without its data the device cannot be made: an error box and stderr say so, naming the file;
# once the box is dismissed the game ends with a failing status.
case_missing_data() {
    start_display 1024x768
    game=$work/empty
    mkdir "$game"
    start_game "$MORVEK"
    local failure="$title: Could not create the device objects: "
    await_said "$failure"
    [[ $line == "${failure}Textures/interface/interface13.dds: file not found." ]] ||
        fail "stderr does not say what failed: $line"
    dismiss_box
    expect_exit 5 1
}

"case_${1//-/_}" "${@:2}"
