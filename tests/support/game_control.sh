# Helpers for the tests that drive the real game with xdotool: its window, its keys, its end.
# Sourced after display.sh; the test scripts provide `work`, `game` (the folder the game runs
# in), `fail`, `title` (of the game's windows) and `game_pid=''`.

game_windows() { xwininfo -root -children | awk -v name="\"$title\":" '$2 == name {print $1}'; }
has_window() { [[ -n $(game_windows) ]]; }

# Starts the game in its folder, silent unless `audio_driver` says otherwise; `as` is put in
# front of it (another user, a preloaded library).
launch_game() {
    (cd "$game" && exec env SDL_AUDIODRIVER="${audio_driver:-dummy}" ${as:-} "$MORVEK") \
        >"$work/out" 2>"$work/err" &
    game_pid=$!
}

# Starts the game and waits for its window (or, where the display is refused, its error box).
start_game() {
    launch_game
    wait_until 30 has_window || fail "no window titled $title"
}

game_running() { kill -0 "$game_pid" 2>/dev/null; }

# Waits for the game to end within `seconds` and checks its exit status: no crash, no signal.
expect_exit() {
    local seconds=$1 expected=$2 status=0
    wait_until "$seconds" eval '! game_running' || fail "the game did not end within $seconds s"
    wait "$game_pid" || status=$?
    game_pid=''
    ((status == expected)) || fail "exit status $status, expected $expected"
}

# Presses each key long enough for the menu's 50 ms tick to see it held.
press() {
    local key
    for key in "$@"; do
        xdotool keydown "$key"
        sleep 0.1
        xdotool keyup "$key"
        sleep 0.05
    done
}

# Keys reach the game only once it has loaded; the ones sent before are taken in one burst
# when loading ends, too fast for the menu to see them held. So a sequence of keys is sent
# again until `done_when` holds. Esc twice first: it closes a sub-screen, and from the game view
# it opens the menu.
keep_pressing() {
    local done_when=$1
    shift
    for _ in $(seq 20); do
        press Escape Escape "$@"
        wait_until 1 eval "$done_when" && return 0
    done
    return 1
}

# Quit, the last item, chosen from the menu: the game ends by itself with status 0. Esc does
# nothing in a game paused with P, so every other try starts with P, which resumes it.
quit_through_menu() {
    local attempt
    for attempt in $(seq 20); do
        ((attempt % 2 == 1)) || press p
        press Escape Escape Down Down Down Return
        if wait_until 1 eval '! game_running'; then
            expect_exit 5 0
            return
        fi
    done
    fail "the menu's Quit did not end the game"
}
