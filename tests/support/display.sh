# Helpers for the tests that run the real game: polling, and an X server of the test's own.
# Sourced by the test scripts; they provide `work` (a scratch folder), `fail` and `xvfb_pid=''`.

# Polls `command` every 20 ms until it succeeds or `seconds` pass.
wait_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.02
    done
}

# Starts Xvfb at WIDTHxHEIGHT (1024x768 unless given) and exports its DISPLAY. -displayfd has
# it pick a free display and name it once it accepts connections, so cases run side by side
# without racing for one. -noreset: by default the server resets when its last client leaves,
# and drops whoever connects during the reset ("Can't open display", or the game's "There is
# no display"); here clients come and go all the time.
start_display() {
    local reported number
    exec {reported}< <(exec Xvfb -displayfd 3 -noreset -nolisten tcp \
        -screen 0 "${1:-1024x768}x24" 3>&1 >/dev/null 2>"$work/xvfb.log")
    xvfb_pid=$!
    read -r -t 30 -u "$reported" number || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    exec {reported}<&-
    export DISPLAY=":$number"
}
