# SPDX-FileCopyrightText: 2026 The Landskap developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the measurement scripts and tests/window_class.sh: a private
# Xvfb on a free display.
# start_xvfb sets DISPLAY, XVFB_PID and a private XDG_RUNTIME_DIR; stop_xvfb
# ends that server only. Its screen is XVFB_SCREEN, 1280x1024x24 unless set:
# the game opens its window as large as the screen allows.

start_xvfb() {
    local ready
    ready=$(mktemp)
    # -displayfd: the server picks a free display number itself and writes
    # it to the descriptor once it accepts clients.
    Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$ready" 2>/dev/null &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$ready" ] && break
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.05
    done
    if [ ! -s "$ready" ]; then
        echo "Xvfb did not start" >&2
        rm -f "$ready"
        return 1
    fi
    export DISPLAY=":$(head -n1 "$ready")"
    rm -f "$ready"
    # The programs measured must use this server, not an offscreen platform.
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    XVFB_RUNTIME=$(mktemp -d)
    export XDG_RUNTIME_DIR=$XVFB_RUNTIME
}

stop_xvfb() {
    if [ -n "${XVFB_PID:-}" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=
    fi
    if [ -n "${XVFB_RUNTIME:-}" ]; then
        rm -rf "$XVFB_RUNTIME"
        XVFB_RUNTIME=
    fi
}
