#pragma once

#include "host/host_services.h"

#include <cstddef>
#include <string>

// The record file's disk work, in plain POSIX so every failure keeps its
// errno and the player can be told, in Swedish, what went wrong.
FileContents ReadFileBytes(const std::string& path, std::size_t limit);

// Writes a temporary file beside `path`, flushes it to the disk and renames
// it over `path`: the old file stays whole until the new one is complete.
FileResult WriteFileAtomically(const std::string& path, const std::string& bytes);

// Locks the folder that holds `path` against other copies of the game, in
// one attempt that never waits: while another copy holds the lock it returns
// -1 with the reason "ett annat spel sparar sin topplista just nu", and the
// caller tries again later. The lock lives as long as the descriptor, so a
// copy that dies cannot leave it behind. Returns -1 and the reason on failure.
int TryLockRecordsFolder(const std::string& path, FileResult& result);
void UnlockFolder(int fd);

std::string SwedishReason(int error);
