# Helpers for the tests that drive the real game and wait on what it says. Sourced after
# display.sh; the test scripts provide `work`, `game` (the folder the game runs in), `fail` and
# `game_pid=''`, and MORVEK_PROBE (the game's test build, which reports what it receives and
# shows on stdout: tests/sdl/tools/morvek_probe.cpp).
#
# The game's stdout and stderr come through one pipe, read a line at a time and kept in
# $work/log. What the game shows is tracked from the probe's reports: `screen` (loading, menu,
# best-score, options, game, paused, leave-prompt, game-over), `menu_item` (0 New game to 3
# Quit), `option` (the options page, 12 the settings), `setting_row` and `settings` (each
# setting as name=value, comma-separated, as the settings file names them).

# Put in front of the game (another user, a preloaded library), and more VAR=value settings.
as=() game_env=()
game_output=''

# Starts PROGRAM (the probe unless given) with ARGS in `game`, silent unless `audio_driver` says
# otherwise: start_game [PROGRAM [ARGS...]]. Its settings are kept in $work/config (unless
# game_env names another folder), never in the settings of whoever runs the tests.
start_game() {
    local program
    # The game starts in its own folder, so a path relative to ours must be made whole first.
    program=$(realpath -e -- "${1:-$MORVEK_PROBE}") || fail "no game at ${1:-$MORVEK_PROBE}"
    : >"$work/log"
    exec {game_output}< <(cd "$game" &&
        exec env SDL_AUDIODRIVER="${audio_driver:-dummy}" XDG_CONFIG_HOME="$work/config" \
            "${game_env[@]}" "${as[@]}" \
            "$program" "${@:2}" 2>&1)
    game_pid=$!
    screen='' menu_item='' option='' setting_row='' settings='' line=''
}

game_running() { kill -0 "$game_pid" 2>/dev/null; }

# Reads the game's next line into `line` and tracks what it shows. Returns 1 once the time
# `deadline` (on $SECONDS) has come; fails when the game has ended.
next_line() {
    local deadline=$1 status=0
    ((SECONDS < deadline)) || return 1
    IFS= read -r -t "$((deadline - SECONDS))" -u "$game_output" line || status=$?
    ((status > 128)) && return 1
    if ((status != 0)); then
        status=0
        wait "$game_pid" || status=$?
        game_pid=''
        fail "the game ended, with status $status"
    fi
    printf '%s\n' "$line" >>"$work/log"
    if [[ $line =~ ^[0-9]+\ screen\ ([a-z-]+)$ ]]; then
        screen=${BASH_REMATCH[1]}
    elif [[ $line =~ ^[0-9]+\ menu-item\ ([0-9]+)$ ]]; then
        menu_item=${BASH_REMATCH[1]}
    elif [[ $line =~ ^[0-9]+\ option\ ([0-9]+)$ ]]; then
        option=${BASH_REMATCH[1]}
    elif [[ $line =~ ^[0-9]+\ setting-row\ ([0-9]+)$ ]]; then
        setting_row=${BASH_REMATCH[1]}
    elif [[ $line =~ ^[0-9]+\ settings\ ([a-z_=,0-9-]+)$ ]]; then
        settings=${BASH_REMATCH[1]}
    fi
}

# Reads what is already there, without waiting: the tracked state is then the latest.
catch_up() {
    while read -r -t 0 -u "$game_output"; do
        next_line $((SECONDS + 10)) || break
    done
}

# Waits up to `seconds` (30 unless given) for the probe to report WHAT (e.g. 'key-up 37').
await_report() {
    local what=$1 seconds=${2:-30}
    local deadline=$((SECONDS + seconds))
    while next_line "$deadline"; do
        [[ $line =~ ^[0-9]+\ $what$ ]] && return 0
    done
    fail "the game did not report '$what' within $seconds s"
}

# Waits up to `seconds` (30 unless given) for the game to say TEXT (on stderr, mostly).
await_said() {
    local text=$1 seconds=${2:-30}
    local deadline=$((SECONDS + seconds))
    while next_line "$deadline"; do
        [[ $line == *"$text"* ]] && return 0
    done
    fail "the game did not say '$text' within $seconds s"
}

# Waits up to `seconds` (30 unless given) until CONDITION, a shell test of what the game shows
# (e.g. '[[ $screen == menu ]]'), holds; it may hold already.
await_state() {
    local condition=$1 seconds=${2:-30}
    local deadline=$((SECONDS + seconds))
    until eval "$condition"; do
        next_line "$deadline" || fail "the game did not get to $condition within $seconds s"
    done
}

# What the game has said so far (all of it once it has ended).
said() { grep -qF -- "$1" "$work/log"; }
times_said() { grep -cF -- "$1" "$work/log" || true; }
reported() { grep -qE -- "^[0-9]+ $1\$" "$work/log"; }
times_reported() { grep -cE -- "^[0-9]+ $1\$" "$work/log" || true; }

# For `fail`: what the game has said, with what it said last that was not read yet.
show_game_output() {
    local unread=0
    if [[ -n $game_output ]]; then
        while ((unread++ < 100)) && IFS= read -r -t 0.2 -u "$game_output" line; do
            printf '%s\n' "$line" >>"$work/log"
        done
    fi
    if [[ -s $work/log ]]; then
        echo "--- the game said:"
        cat "$work/log"
    fi
}

# Holds KEY as a person does, about 100 ms.
hold_key() {
    xdotool keydown "$1"
    sleep 0.1
    xdotool keyup "$1"
}

# Presses KEY once, when the game is ready for it, and holds it as a person does: about 100 ms,
# and on until CONDITION (as for await_state) shows the game has taken it. The menu acts on a
# key it finds held at its tick, so a key let go too soon would be lost on a busy machine.
press() {
    local key=$1 condition=$2
    xdotool keydown "$key"
    sleep 0.1
    await_state "$condition"
    xdotool keyup "$key"
}

# From whatever the game shows, to the menu: Esc closes the best-score and options screens, the
# leave prompt and a game over into the menu, and opens the leave prompt from a game under way;
# P resumes a game paused with P, where Esc does nothing. Each key is held until the screen
# changes, whatever it changes to: a game may end on its own meanwhile.
go_to_menu() {
    local from key
    catch_up
    await_state '[[ -n $screen && $screen != loading ]]' 90
    while [[ $screen != menu ]]; do
        from=$screen
        key=Escape
        [[ $from == paused ]] && key=p
        press "$key" '[[ $screen != "$from" ]]'
    done
}

# Moves the menu's selection to ITEM, one press of Up or Down at a time.
select_menu_item() {
    local item=$1
    while ((menu_item != item)); do
        if ((menu_item < item)); then
            press Down "((menu_item == $((menu_item + 1))))"
        else
            press Up "((menu_item == $((menu_item - 1))))"
        fi
    done
}

# Chooses ITEM of the menu (0 New game, 1 Best score, 2 Options) from wherever the game is.
choose_menu_item() {
    go_to_menu
    select_menu_item "$1"
    press Return '[[ $screen != menu ]]'
}

# Enter on the error box titled `title` that the game shows, once it is up (AWAIT_WINDOW is
# tests/sdl/tools/await_window.cpp).
dismiss_box() {
    local box
    box=$("$AWAIT_WINDOW" --box "$title" 30) || fail "no error box titled $title appeared"
    xdotool windowfocus --sync "$box"
    hold_key Return
}

# Reads the game's output to its end, within `seconds`, and checks its exit status: no crash,
# no signal.
expect_exit() {
    local seconds=$1 expected=$2 status=0
    local deadline=$((SECONDS + seconds))
    while ((SECONDS < deadline)); do
        IFS= read -r -t "$((deadline - SECONDS))" -u "$game_output" line || status=$?
        ((status == 0)) || break
        printf '%s\n' "$line" >>"$work/log"
    done
    ((status == 1)) || fail "the game did not end within $seconds s"
    exec {game_output}<&-
    game_output=''
    status=0
    wait "$game_pid" || status=$?
    game_pid=''
    ((status == expected)) || fail "exit status $status, expected $expected"
}

# Quit, the last item, chosen from the menu: the game ends by itself with status 0.
quit_through_menu() {
    go_to_menu
    select_menu_item 3
    xdotool keydown Return
    sleep 0.1
    expect_exit 30 0
    xdotool keyup Return
}

# Ends the game at once, and the message box it may have forked to show. Safe to call when
# none runs, and from a cleanup that must not stop at a failing step.
stop_game() {
    if [[ -n $game_pid ]]; then
        pkill -KILL -P "$game_pid" 2>/dev/null || true
        kill -KILL "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
        game_pid=''
    fi
}
