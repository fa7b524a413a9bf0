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

    // What the player knows the table as: a file, or the storage a browser
    // keeps for the page, which the player never sees by any name.
    enum class Keeper { File, Browser };
    virtual Keeper KeptIn() const { return Keeper::File; }
    // The table's file, as the player's messages name it; or, in a browser,
    // the key it is kept under.
    virtual std::string Name() const = 0;
    // At most `limit` bytes from the start of the table; Missing when there
    // is no table at all.
    virtual FileContents Read(std::size_t limit) = 0;
    // Replaces the table as a whole, and answers once the new table is kept
    // for good (a browser's storage commits after the game has returned to
    // the page); on failure the old one is left untouched. A host may answer
    // before it returns.
    virtual void Replace(const std::string& bytes, std::function<void(FileResult)> done) = 0;
    // Keeps other copies of the game away from the table between reading and
    // writing it. Answers through the callback, as a host may have to return
    // to its event loop first; gives up after LockPatience and answers with
    // the reason then. Unlock follows only a lock that was had.
    virtual void Lock(std::function<void(FileResult)> locked) = 0;
    virtual void Unlock() = 0;
};
