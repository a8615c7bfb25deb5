# An X server of the test's own. Sourced by the test scripts; they provide `work` (a scratch
# folder), `fail` and `xvfb_pid=''`.

# Starts Xvfb at WIDTHxHEIGHT (1024x768 unless given) and exports its DISPLAY. -displayfd has
# it pick a free display and name it once it accepts connections, so cases run side by side
# without racing for one, and nothing is polled. -noreset: by default the server resets when
# its last client leaves, and drops whoever connects during the reset ("Can't open display",
# or the game's "There is no display"); here clients come and go all the time. -r: no key
# repeats, so that a key held until the game has taken it acts once however long that takes.
start_display() {
    local reported number
    exec {reported}< <(exec Xvfb -displayfd 3 -noreset -r -nolisten tcp \
        -screen 0 "${1:-1024x768}x24" 3>&1 >/dev/null 2>"$work/xvfb.log")
    xvfb_pid=$!
    read -r -t 30 -u "$reported" number || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    exec {reported}<&-
    export DISPLAY=":$number"
}

# Ends the X server and waits for it, so that none outlives its test. Safe to call when none
# runs, and from a cleanup that must not stop at a failing step.
stop_display() {
    if [[ -n $xvfb_pid ]]; then
        kill -TERM "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=''
    fi
}
