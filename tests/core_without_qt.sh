#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Landskap developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's core, the board layer and their tests, configured, built and run with Qt out of
# reach: a core or board file that came to need Qt fails here.    core_without_qt.sh SOURCE_FOLDER
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -S "$1" -B "$work" -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=TRUE -DLANDSKAP_WERROR=ON > "$work/configure.log" ||
    { cat "$work/configure.log"; exit 1; }
cmake --build "$work" --target core_tests board_tests -j"$(nproc)" > "$work/build.log" || { cat "$work/build.log"; exit 1; }
ctest --test-dir "$work" --output-on-failure > "$work/test.log" || { cat "$work/test.log"; exit 1; }
tail -n 3 "$work/test.log"
