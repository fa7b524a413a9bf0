// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "host/host_services.h"

#include <chrono>
#include <cstddef>
#include <string>

// The record file's disk work, in plain POSIX so every failure keeps its
// errno and the player can be told, in Swedish, what went wrong.
FileContents ReadFileBytes(const std::string& path, std::size_t limit);

// Writes a temporary file beside `path`, flushes it to the disk and renames
// it over `path`: the old file stays whole until the new one is complete.
FileResult WriteFileAtomically(const std::string& path, const std::string& bytes);

// Locks the folder that holds `path` against other copies of the game,
// waiting up to `wait` for one that holds it. The lock lives as long as the
// descriptor, so a copy that dies cannot leave it behind. Returns -1 and
// the reason on failure.
int LockFolderOf(const std::string& path, std::chrono::milliseconds wait, FileResult& result);
void UnlockFolder(int fd);

std::string SwedishReason(int error);
