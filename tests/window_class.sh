#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Landskap developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The match a desktop makes between the game's window and its menu entry
# (GNOME and KDE on X11 and through XWayland): the class in the window's
# WM_CLASS against the entry's StartupWMClass. The game runs under a private
# Xvfb until its window is mapped.
#
#   tests/window_class.sh PROGRAM DESKTOP_FILE
set -euo pipefail
program=$1
entry=$2
for tool in Xvfb xprop xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is missing (make test installs it)"
        exit 77
    fi
done
. "$(dirname "$0")/../bench/xvfb.sh"
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; stop_xvfb' EXIT
start_xvfb

"$program" >/dev/null 2>&1 &
pid=$!
window=$(timeout 60 xdotool search --sync --name '^Finn 25 landskap' | head -n1)
wm_class=$(xprop -id "$window" WM_CLASS)
startup=$(sed -n 's/^StartupWMClass=//p' "$entry")
echo "$wm_class"
echo "StartupWMClass=$startup ($(basename "$entry"))"
# WM_CLASS(STRING) = "instance", "class"
class=$(printf '%s\n' "$wm_class" | sed -n 's/^WM_CLASS(STRING) = ".*", "\(.*\)"$/\1/p')
if [ -z "$startup" ] || [ "$class" != "$startup" ]; then
    echo "the window's class \"$class\" does not match the entry's StartupWMClass \"$startup\"" >&2
    exit 1
fi
