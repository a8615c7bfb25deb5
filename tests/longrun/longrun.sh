#!/usr/bin/env bash
# The real game under Xvfb for a while with random input: it must not crash, must report no GL
# error, and its resident memory must stay flat once it has warmed up. longrun.sh [--seed S]
# SECONDS prints the seed of its random input (given, or drawn) and the resident memory it saw
# at the end of the warm-up and at the end of the run; the same seed presses the same keys.
#
# Needs MORVEK_PROBE (the game's test build, which says what it shows) and MORVEK_GAME_DIR (its
# data folder). With MORVEK_SANITIZED=1 (the sanitizer build, whose quarantine holds freed
# memory back on purpose) the memory is reported but not checked. Only debug builds look for GL
# errors, so only there can any be reported.
set -euo pipefail

usage() {
    echo "usage: longrun.sh [--seed S] SECONDS" >&2
    exit 2
}
seed=$((SRANDOM % 32768))
if [[ ${1:-} == --seed ]]; then
    [[ ${2:-} =~ ^[0-9]+$ ]] || usage
    seed=$2
    shift 2
fi
[[ $# -eq 1 && $1 =~ ^[0-9]+$ ]] || usage
readonly run_seconds=$1 seed
RANDOM=$seed
echo "longrun: seed $seed"

# Memory grows while the game fills its caches and pools (the first menu, the first game view,
# the first of each screen); after that it must stay within this much of its warm-up level.
readonly allowed_growth_kb=$((8 * 1024))
work=$(mktemp -d)
game=$work/game
xvfb_pid='' game_pid=''
held_key=''

cleanup() {
    # Every step runs, whatever failed before it.
    set +e
    [[ -n $held_key ]] && xdotool keyup "$held_key" 2>/dev/null
    stop_game
    stop_display
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' TERM INT

fail() {
    echo "FAIL: $*" >&2
    show_game_output >&2
    echo "longrun: seed $seed; longrun.sh --seed $seed $run_seconds presses the same keys" >&2
    exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/../support/display.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/game_control.sh"

resident_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$game_pid/status"; }

# Holds one key for 20 to 400 ms, then waits up to 200 ms. Enter is left to the planned trips
# below, so that the menu's Quit is never chosen.
random_key() {
    local choices=(Left Right Up Down Down Down p r Escape)
    held_key=${choices[RANDOM % ${#choices[@]}]}
    xdotool keydown "$held_key"
    sleep "0.$(printf '%03d' $((20 + RANDOM % 380)))"
    xdotool keyup "$held_key"
    held_key=''
    sleep "0.$(printf '%03d' $((RANDOM % 200)))"
}

# Mostly random keys; now and then through the menu into a new game, the best-score screen or
# the options screen, whose pages are turned to the last and back to the first, one per press
# (the screen opens on the page it was left on).
random_step() {
    local roll=$((RANDOM % 100))
    if ((roll < 6)); then
        choose_menu_item 0
    elif ((roll < 8)); then
        choose_menu_item 1
    elif ((roll < 10)); then
        choose_menu_item 2
        while ((option < 12)); do
            press Right "((option == $((option + 1))))"
        done
        while ((option > 10)); do
            press Left "((option == $((option - 1))))"
        done
    else
        random_key
    fi
    # What the game said meanwhile is read, so that it never waits to say more.
    catch_up
}

mkdir -p "$game"
cp -r "$MORVEK_GAME_DIR/Textures" "$MORVEK_GAME_DIR/Sounds" "$MORVEK_GAME_DIR/Data" "$game/"
start_display
start_game
await_state '[[ $screen == menu ]]' 90
readonly warm_up=$((run_seconds * 3 / 10))
start=$SECONDS warmed_kb='' peak_kb=0 keys=0
while ((SECONDS - start < run_seconds)); do
    game_running || fail "the game ended after $((SECONDS - start)) s of random input"
    random_step
    keys=$((keys + 1))
    if ((SECONDS - start >= warm_up)); then
        now_kb=$(resident_kb)
        [[ -n $warmed_kb ]] || warmed_kb=$now_kb
        ((now_kb > peak_kb)) && peak_kb=$now_kb
    fi
done
final_kb=$(resident_kb)
quit_through_menu

echo "longrun: $run_seconds s, $keys steps of random input; resident memory after the" \
    "$warm_up s warm-up $((warmed_kb / 1024)) MB, highest after it $((peak_kb / 1024)) MB," \
    "at the end $((final_kb / 1024)) MB"
! grep -E 'GL_|unknown GL error' "$work/log" || fail "the game reported GL errors"
[[ ${MORVEK_SANITIZED:-0} == 1 ]] || ((peak_kb - warmed_kb <= allowed_growth_kb)) ||
    fail "resident memory grew by $(((peak_kb - warmed_kb) / 1024)) MB after the warm-up"
