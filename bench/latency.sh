#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Landskap developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How long the window keeps the player waiting, under a private Xvfb: from
# the mouse press to the changed pixels on screen, at device pixel ratio 1
# and 2. For each ratio latency_probe plays GAMES whole games, each in a
# fresh copy of the game, clicking through the X server (XTEST) and timing
# with X DAMAGE, and the name prompt with MapNotify. The script prints the
# count, median, 95th percentile and maximum of each kind of click and
# whether each target is met. It exits 0 either way; non-zero only if the
# game misbehaved (no window, no change on screen, no prompt).
#
#   bench/latency.sh [BUILD_DIR [GAMES]]      defaults: build-bench, 3
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build-bench}
games=${2:-3}
game=$build/app/landskap
probe=$build/bench/latency_probe
. "$here/xvfb.sh"

for program in "$game" "$probe"; do
    [ -x "$program" ] || { echo "missing $program: run make bench-latency" >&2; exit 1; }
done
results=$(mktemp -d)
trap 'rm -rf "$results"; stop_xvfb' EXIT
start_xvfb

# Other work on the machine shows in the times: the load goes with them.
load() { echo "load average $1: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"; }
load before
# One unrecorded game warms the file cache and the X server.
"$probe" 1 1 "$game" >/dev/null

summary() {  # ratio, file of "what milliseconds" lines from the probe
    sort -k1,1 -k2,2g "$2" | awk -v ratio="$1" '
        $1 == "window" { size = $2 " x " $4; next }
        { n[$1]++; v[$1, n[$1]] = $2 }
        function median(k) { return n[k] % 2 ? v[k, (n[k] + 1) / 2] : (v[k, n[k] / 2] + v[k, n[k] / 2 + 1]) / 2 }
        function p95(k,   r) { r = int(0.95 * n[k]); if (r < 0.95 * n[k]) r++; return v[k, r] }  # nearest rank
        function max(k) { return v[k, n[k]] }
        function row(k, label) {
            if (n[k]) printf "  %-32s %5d %8.2f %8.2f %8.2f\n", label, n[k], median(k), p95(k), max(k)
            else printf "  %-32s %5d\n", label, 0
        }
        function verdict(label, ok, detail) { printf "  %-58s %s (%s)\n", label, ok ? "met" : "NOT met", detail }
        function clicks(k, label) {
            verdict(label " p95 <= 5 ms, none over 16 ms:", n[k] && p95(k) <= 5 && max(k) <= 16,
                    sprintf("p95 %.2f ms, max %.2f ms", p95(k), max(k)))
        }
        END {
            printf "device pixel ratio %d, window %s\n", ratio, size
            printf "  %-32s %5s %8s %8s %8s\n", "ms from the press to", "count", "median", "p95", "max"
            row("start", "first Start: the arms drawn")
            row("tile", "tile click: the picture gone")
            row("name", "name click: the lamp drawn")
            row("prompt", "last pairing: the prompt mapped")
            verdict("first Start <= 16 ms in every game:", n["start"] && max("start") <= 16,
                    sprintf("max %.2f ms", max("start")))
            clicks("tile", "tile clicks")
            clicks("name", "name clicks")
            verdict("last pairing to the prompt mapped <= 16 ms in every game:",
                    n["prompt"] && max("prompt") <= 16, sprintf("max %.2f ms", max("prompt")))
        }'
}

failed=0
for ratio in 1 2; do
    "$probe" "$ratio" "$games" "$game" > "$results/$ratio" || failed=1
    echo
    summary "$ratio" "$results/$ratio" | tee -a "$results/summary"
done
echo
load after
missed=$(grep -c 'NOT met' "$results/summary" || true)
if [ "$missed" -eq 0 ]; then echo "every target met"; else echo "$missed of 8 targets NOT met"; fi
[ "$failed" -eq 0 ] || echo "the game did not behave: see latency_probe's message above" >&2
exit "$failed"
