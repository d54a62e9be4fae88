# Openbox as a test's window manager, on the current display; `wm` holds its
# pid for the caller's trap to end it. Needs $work and fail from the
# caller's common script.
#   source window_manager.sh; start_openbox
#
# Openbox names itself on the root window before it handles requests: a
# window mapped in between is never managed (it stays unmapped, and SDL
# waits for its map for ever). The command it runs once started is the
# sign that it is ready. A loaded machine may take a while: up to 60 s.
start_openbox() {
    openbox --sm-disable --startup "touch $work/wm-ready" > "$work/openbox" 2>&1 &
    wm=$!
    local _
    for _ in $(seq 600); do
        kill -0 "$wm" 2> /dev/null || { cat "$work/openbox" >&2; fail "openbox ended"; }
        [ -e "$work/wm-ready" ] && xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' &&
            return 0
        sleep 0.1
    done
    cat "$work/openbox" >&2
    fail "openbox did not come up"
}
