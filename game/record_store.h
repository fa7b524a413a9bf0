// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

// The outcome of a storage operation. `reason` is a short Swedish phrase for
// the player ("disken är full"); it is empty on success.
struct FileResult {
    enum class Status { Ok, Missing, Failed };
    Status status = Status::Ok;
    std::string reason;
    bool ok() const { return status == Status::Ok; }
};

struct FileContents : FileResult {
    std::string bytes;
};

// Where the top-ten table is kept, as the bytes of Record.dat: a file on the
// disk, or a key in a browser's storage. The game reads, ranks and replaces
// it between Lock and Unlock.
class RecordStore {
public:
    // How long a lock waits for another copy of the game that is saving
    // before it gives up.
    static constexpr std::chrono::milliseconds LockPatience{3000};

    virtual ~RecordStore() = default;

    // What the player's messages call the table, as they name a file.
    virtual std::string Name() const = 0;
    // At most `limit` bytes from the start of the table; Missing when there
    // is no table at all.
    virtual FileContents Read(std::size_t limit) = 0;
    // Replaces the table as a whole: on failure the old one is left untouched.
    virtual FileResult Replace(const std::string& bytes) = 0;
    // Keeps other copies of the game away from the table between reading and
    // writing it. Answers through the callback, as a host may have to return
    // to its event loop first; gives up after LockPatience and answers with
    // the reason then. Unlock follows only a lock that was had.
    virtual void Lock(std::function<void(FileResult)> locked) = 0;
    virtual void Unlock() = 0;
};
