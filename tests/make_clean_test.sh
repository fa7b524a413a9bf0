#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Landskap developers
# SPDX-License-Identifier: GPL-3.0-or-later
# make clean removes every build but keeps the table `make run` plays on in
# BUILD/app/Record.dat.    make_clean_test.sh SOURCE_FOLDER
set -eu
work=$(mktemp -d)
# make runs in a folder of its own: clean also removes the tree's
# node_modules, which the tests of the real tree still need.
tree=$(mktemp -d)
trap 'rm -rf "$work" "$tree"' EXIT
mkdir "$tree/node_modules"
build=$work/build
table='25 00:01 2003-01-15 Utvecklare\r\n'

mkdir -p "$build/app" "$build/tests" "$build-asan" "$build-fuzz" "$build-bench"
printf "$table" > "$build/app/Record.dat"
touch "$build/app/landskap" "$build/CMakeCache.txt" "$build/tests/core_tests" "$build-asan/CMakeCache.txt"
make -s -f "$1/Makefile" -C "$tree" clean BUILD="$build"
if ! printf "$table" | cmp -s - "$build/app/Record.dat"; then echo "make clean lost the table"; exit 1; fi
left=$(cd "$work" && find . | sort | tr '\n' ' ')
if [ "$left" != ". ./build ./build/app ./build/app/Record.dat " ]; then echo "left behind: $left"; exit 1; fi

rm "$build/app/Record.dat"
make -s -f "$1/Makefile" -C "$tree" clean BUILD="$build"
if [ -e "$build" ]; then echo "make clean left $build without a table in it"; exit 1; fi
if [ -e "$tree/node_modules" ]; then echo "make clean left node_modules"; exit 1; fi
