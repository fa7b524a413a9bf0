#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Landskap developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The game at rest during a game, under a private Xvfb: Start is pressed,
# then for SECONDS the script reads the game's CPU time (utime + stime in
# /proc/PID/stat, all threads) and its wake-ups (voluntary context switches
# of every thread). At the same time clock_check runs the real board clock
# for the same span and reports how far its ticks drift from the wall clock.
#
#   bench/idle.sh [BUILD_DIR [SECONDS]]      defaults: build-bench, 60
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build-bench}
seconds=${2:-60}
game=$build/app/landskap
clock=$build/bench/clock_check
. "$here/xvfb.sh"

for program in "$game" "$clock"; do
    [ -x "$program" ] || { echo "missing $program: run make bench first" >&2; exit 1; }
done
command -v xdotool >/dev/null || { echo "xdotool is needed to press Start" >&2; exit 1; }

game_pid= clock_pid=
finish() {
    for pid in $game_pid $clock_pid; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
    stop_xvfb
}
trap finish EXIT
start_xvfb

"$game" & game_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game_pid" | head -n1)
[ -n "$window" ] || { echo "the game showed no window" >&2; exit 1; }

cpu_ticks() {  # utime + stime of the whole process, in clock ticks
    sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}
cpu_ns() {  # time on a CPU of the live threads, in nanoseconds: finer than ticks
    cat /proc/"$1"/task/*/schedstat | awk '{ n += $1 } END { printf "%d", n }'
}
wakeups() {  # "thread:switches ..." voluntary context switches of each thread
    local task
    for task in /proc/"$1"/task/*; do
        printf '%s:%s ' "$(tr ' ' _ < "$task/comm")" "$(awk '/^voluntary_ctxt_switches/ { print $2 }' "$task/status")"
    done
}
measure() {  # label, seconds
    local cpu0 wake0 cpu1 wake1
    cpu0=$(cpu_ticks "$game_pid"); ns0=$(cpu_ns "$game_pid"); wake0=$(wakeups "$game_pid")
    sleep "$2"
    cpu1=$(cpu_ticks "$game_pid"); ns1=$(cpu_ns "$game_pid"); wake1=$(wakeups "$game_pid")
    awk -v label="$1" -v s="$2" -v c="$((cpu1 - cpu0))" -v ns="$((ns1 - ns0))" -v before="$wake0" -v after="$wake1" \
        -v hz="$(getconf CLK_TCK)" 'BEGIN {
        n = split(before, b, " "); for (i = 1; i <= n; i++) { split(b[i], f, ":"); first[f[1]] += f[2] }
        n = split(after, a, " "); for (i = 1; i <= n; i++) { split(a[i], f, ":"); last[f[1]] += f[2] }
        for (t in last) { total += last[t] - first[t]; each = each sprintf(" %s %.2f", t, (last[t] - first[t]) / s) }
        printf "%-20s CPU %.3f %% of a core (%d ms in %d s; %.1f ms on the CPU by schedstat)\n",
               label, 100 * c / hz / s, 1000 * c / hz, s, ns / 1e6
        printf "%-20s wake-ups a second %.2f:%s\n", "", total / s, each }'
}

sleep 2  # the first paint and whatever settles after it
measure "before Start, idle:" 10
# Start lies at (390, 244), 49 x 25, on the board.
xdotool mousemove --window "$window" 414 256 click 1
"$clock" "$seconds" > "$build/clock_check.out" & clock_pid=$!
sleep 2
measure "during a game:" "$seconds"
wait "$clock_pid" || true
clock_pid=
echo "board clock over $seconds s: $(cat "$build/clock_check.out")"
