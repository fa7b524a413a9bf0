// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/host_services.h"

#include <cstddef>
#include <string>

// The record file's disk work, in plain POSIX so every failure keeps its
// errno and the player can be told, in Swedish, what went wrong.
// Every path is the file system's bytes, whatever their encoding.

// Reads a regular file only: a folder, pipe, socket or device (or a link to
// one) fails at once, unopened, so nothing here waits on the file. A file
// that is not there, or whose path runs through a file, is Missing.
FileContents ReadFileBytes(const std::string& path, std::size_t limit);

// Writes a temporary file beside the table, flushes it to the disk, renames
// it over the table and flushes the folder: the old file stays whole until
// the new one is complete and on the disk. Through a symbolic link, the
// table is the file the link points to, replaced in its own folder. A table
// that is not a regular file, or that the player cannot write, is left as
// it is. Call it holding TryLockRecordsFolder's lock: temporary files left
// by a save that was cut short are cleared away then.
FileResult WriteFileAtomically(const std::string& path, const std::string& bytes);

// Locks the folder that holds the table (where a link at `path` points)
// against other copies of the game, in one attempt that never waits: while
// another copy holds the lock it returns -1 with the reason "ett annat spel
// sparar sin topplista just nu" and sets `busy`, and the caller tries again
// later. The lock lives as long as the descriptor, so a copy that dies
// cannot leave it behind. Returns -1 and the reason on failure.
int TryLockRecordsFolder(const std::string& path, FileResult& result, bool* busy = nullptr);
void UnlockFolder(int fd);

// Makes the folder and any missing folders above it, for their owner alone
// as a data folder should be. Fails with the reason of the first that could
// not be made.
FileResult MakeFolders(const std::string& folder);

std::string SwedishReason(int error);
