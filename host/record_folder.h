// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// Where Record.dat lives. Paths are the file system's bytes: a folder name
// that is not UTF-8 is a folder all the same.

// The folder that holds the running program.
std::string ProgramFolder();

// An installed copy keeps the table in the player's data folder, whoever
// runs it; a portable copy and the build tree keep it beside the program,
// unless the player cannot write there.
std::string RecordFolder(const std::string& programFolder);
