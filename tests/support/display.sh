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

# An X server of its own at WIDTHxHEIGHT (1024x768 unless given); -displayfd picks a free
# display, so cases run side by side without racing for one.
start_display() {
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp 3>"$work/display" >/dev/null \
        2>"$work/xvfb.log" &
    xvfb_pid=$!
    wait_until 10 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(head -n1 "$work/display")"
}
