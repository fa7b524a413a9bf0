#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Landskap developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Start-up against the floor: the game and an empty Qt window of the same
# size, started alternately under a private Xvfb. For each start it takes the
# time from launch until the window is mapped and the peak resident memory,
# and prints each pair's ratios (game / empty) and their medians.
#
#   bench/startup.sh [BUILD_DIR [PAIRS]]      defaults: build-bench, 10
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build-bench}
pairs=${2:-10}
game=$build/app/landskap
empty=$build/bench/empty_window
probe=$build/bench/map_probe
settle_ms=1000  # after the map, so the first paint counts in the peak
. "$here/xvfb.sh"

for program in "$game" "$empty" "$probe"; do
    [ -x "$program" ] || { echo "missing $program: run make bench first" >&2; exit 1; }
done
results=$(mktemp)
trap 'rm -f "$results"; stop_xvfb' EXIT
start_xvfb

measure() { "$probe" "$settle_ms" "$1"; }

# One unrecorded pair warms the file cache and the X server.
measure "$game" >/dev/null
measure "$empty" >/dev/null

printf '%4s %11s %11s %10s %10s %7s %7s\n' pair "game ms" "empty ms" "game kB" "empty kB" "time×" "memory×"
for i in $(seq "$pairs"); do
    # Alternate which goes first, so neither always runs on a warmer machine.
    if [ $((i % 2)) -eq 1 ]; then
        read -r game_ms game_kb < <(measure "$game")
        read -r empty_ms empty_kb < <(measure "$empty")
    else
        read -r empty_ms empty_kb < <(measure "$empty")
        read -r game_ms game_kb < <(measure "$game")
    fi
    awk -v i="$i" -v gm="$game_ms" -v em="$empty_ms" -v gk="$game_kb" -v ek="$empty_kb" 'BEGIN {
        printf "%4d %11.1f %11.1f %10d %10d %7.3f %7.3f\n", i, gm, em, gk, ek, gm / em, gk / ek }' |
        tee -a "$results"
done

summary() {  # column, label
    awk -v c="$1" '{ print $c }' "$results" | sort -g |
        awk -v label="$2" '{ v[NR] = $1 } END {
            m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%-24s median %.3f   min %.3f   max %.3f\n", label, m, v[1], v[NR] }'
}
echo
summary 2 "game, ms to mapped:"
summary 3 "empty, ms to mapped:"
summary 4 "game, peak kB:"
summary 5 "empty, peak kB:"
summary 6 "time ratio game/empty:"
summary 7 "memory ratio game/empty:"
