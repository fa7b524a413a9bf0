// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/disk_record_store.h"

#include "host/file_io.h"

#include <QTimer>
#include <utility>

// The folder's bytes, UTF-8 or not: a folder that ends in "/", as the root
// does, gets no second one.
DiskRecordStore::DiskRecordStore(QObject& context, std::string folder)
    : context(context),
      folder(std::move(folder)),
      path(this->folder + (this->folder.ends_with('/') ? "" : "/") + "Record.dat") {}

std::string DiskRecordStore::Name() const { return path; }

FileContents DiskRecordStore::Read(std::size_t limit) { return ReadFileBytes(path, limit); }

void DiskRecordStore::Replace(const std::string& bytes, std::function<void(FileResult)> done) {
    done(WriteFileAtomically(path, bytes));
}

// The data folder is made here, when a table is first saved in it, so a
// failure to make it is told with the reason, in the save's message.
void DiskRecordStore::Lock(std::function<void(FileResult)> then) {
    const FileResult made = MakeFolders(folder);
    if (!made.ok()) return then(made);
    deadline = std::chrono::steady_clock::now() + LockPatience;
    locked = std::move(then);
    TryLock();
}

// Another copy holds the lock only while it saves, a few milliseconds. It is
// asked again every 20 ms from the event loop, never by sleeping: the window
// keeps painting while it waits.
void DiskRecordStore::TryLock() {
    FileResult result;
    bool busy = false;
    lock = TryLockRecordsFolder(path, result, &busy);
    if (busy && std::chrono::steady_clock::now() < deadline) {
        QTimer::singleShot(20, &context, [this] { TryLock(); });
        return;
    }
    std::exchange(locked, {})(result);
}

void DiskRecordStore::Unlock() {
    UnlockFolder(lock);
    lock = -1;
}
