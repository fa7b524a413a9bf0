// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/record_store.h"

#include <chrono>
#include <functional>
#include <string>

class QObject;

// The top-ten table as the file Record.dat in a folder on the disk, shared
// with any other copy of the game that keeps its table there.
class DiskRecordStore : public RecordStore {
public:
    // `context` runs the waits for another copy's lock, and ends them when it
    // goes. The folder is the file system's bytes, made when a table is
    // first saved in it.
    DiskRecordStore(QObject& context, std::string folder);

    std::string Name() const override;  // the file's path
    FileContents Read(std::size_t limit) override;
    void Replace(const std::string& bytes, std::function<void(FileResult)> done) override;  // answers at once
    void Lock(std::function<void(FileResult)> locked) override;
    void Unlock() override;

private:
    void TryLock();

    QObject& context;
    std::string folder;
    std::string path;
    int lock = -1;
    std::chrono::steady_clock::time_point deadline;
    std::function<void(FileResult)> locked;
};
