#!/bin/bash
# Start-up, memory and idle CPU of the game beside the peers installed (Quadrapassel, LTris),
# measured in turns in one run, so that each figure can be read as a ratio on a noisy machine.
#
#   xvfb-run -a -s "-noreset -screen 0 1024x768x24" bench/peers.sh build/default [ROUNDS]
#   LP_NUM_THREADS=2 CORES=0,1 xvfb-run -a -s "-noreset -screen 0 1024x768x24" bench/peers.sh ...
#
# For every program: from its start until its window is shown (mapped), its resident memory
# (VmRSS) and peak (VmHWM) two seconds later, and its CPU over the next five seconds standing
# still. For the game also the probe's first frame and its menu. More peers with
# --peer 'TITLE=COMMAND' (the title its window carries). Medians of the rounds.
set -euo pipefail

build=${1:?usage: peers.sh BUILD_DIR [ROUNDS] [--peer TITLE=COMMAND]...}
shift
rounds=5
if [[ ${1:-} =~ ^[0-9]+$ ]]; then
    rounds=$1
    shift
fi
build=$(cd "$build" && pwd)
probe=$build/tests/sdl/tools/morvek-probe
await=$build/tests/sdl/tools/await-window
[[ -x $probe && -x $await ]] || { echo "build the tests first: $probe, $await" >&2; exit 1; }
[[ -n ${DISPLAY:-} ]] || { echo "needs an X display: run it under xvfb-run -a" >&2; exit 1; }

titles=("Morvek-v1.0")
commands=("$probe")
for peer in quadrapassel ltris; do
    if command -v "/usr/games/$peer" >/dev/null; then
        titles+=("$([[ $peer == ltris ]] && echo LTris || echo Quadrapassel)")
        commands+=("/usr/games/$peer")
    fi
done
while [[ $# -gt 0 ]]; do
    [[ $1 == --peer && $# -ge 2 ]] || { echo "unknown argument: $1" >&2; exit 1; }
    titles+=("${2%%=*}")
    commands+=("${2#*=}")
    shift 2
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
# Every program starts from its own defaults, not from the settings of whoever runs this: a game
# set to start in a window switches out of full screen on the way, which costs its start.
export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME"
cores=${CORES:-}
now_us() { echo "${EPOCHREALTIME/./}"; }
# The probe stamps its lines with the monotonic clock: how far the wall clock is ahead of it.
monotonic_offset=$(python3 -c 'import time; print(time.time_ns() // 1000 - time.monotonic_ns() // 1000)')
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

measure() {
    local index=$1 round=$2 title=${titles[$1]} command=${commands[$1]} out=$work/$1.$2
    local start pid shown first='' menu='' argv
    # A peer's command may carry arguments, split at spaces.
    read -ra argv <<<"$command"
    start=$(now_us)
    (cd "$build/game" && exec ${cores:+taskset -c "$cores"} "${argv[@]}" >"$out.stdout" 2>/dev/null) &
    pid=$!
    "$await" "$title" 10 >/dev/null
    shown=$(now_us)
    if [[ $index -eq 0 ]]; then
        for _ in $(seq 200); do
            grep -q ' screen menu' "$out.stdout" && break
            sleep 0.05
        done
        first=$(awk '/ first-frame/ {print $1; exit}' "$out.stdout")
        menu=$(awk '/ screen menu/ {print $1; exit}' "$out.stdout")
        first=$(((first + monotonic_offset - start) / 1000))
        menu=$(((menu + monotonic_offset - start) / 1000))
    fi
    sleep 2
    local rss hwm ticks0 ticks1
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
    hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    ticks0=$(cpu_ticks "$pid")
    sleep 5
    ticks1=$(cpu_ticks "$pid")
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(((shown - start) / 1000)) $((rss / 1024)) $((hwm / 1024)) $(((ticks1 - ticks0) * 100 / 5 / $(getconf CLK_TCK))) ${first:--} ${menu:--}" >"$out.figures"
}

for round in $(seq "$rounds"); do
    for index in "${!titles[@]}"; do
        measure "$index" "$round"
    done
done

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
printf '%-14s %12s %12s %10s %10s %10s %10s\n' program shown_ms first_frame menu_ms rss_MB hwm_MB idle_cpu%
for index in "${!titles[@]}"; do
    column() { cat "$work/$index".*.figures | awk -v c="$1" '{print $c}' | median; }
    first=$([[ $index -eq 0 ]] && column 5 || echo -)
    menu=$([[ $index -eq 0 ]] && column 6 || echo -)
    printf '%-14s %12s %12s %10s %10s %10s %10s\n' "${titles[$index]}" "$(column 1)" "$first" "$menu" \
        "$(column 2)" "$(column 3)" "$(column 4)"
done
