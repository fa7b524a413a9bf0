// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

struct Date {
    int year = 0, month = 0, day = 0;
};

// The outcome of a file operation. `reason` is a short Swedish phrase for the
// player ("disken är full"); it is empty on success.
struct FileResult {
    enum class Status { Ok, Missing, Failed };
    Status status = Status::Ok;
    std::string reason;
    bool ok() const { return status == Status::Ok; }
};

struct FileContents : FileResult {
    std::string bytes;
};

// Everything the game takes from the platform. Text is UTF-8.
class HostServices {
public:
    virtual ~HostServices() = default;

    virtual std::string AppPath() = 0;                 // folder of the program
    virtual char PathSeparator() = 0;                  // what AppPath's folders are joined with
    virtual float Timer() = 0;                         // seconds since midnight
    virtual void Randomize(float seed) = 0;
    virtual float Rnd() = 0;                           // 0 <= u < 1
    virtual Date Today() = 0;

    // Reads at most `limit` bytes from the start of the file; Missing when
    // there is no file at all.
    virtual FileContents ReadFile(const std::string& path, std::size_t limit) = 0;
    // Replaces the file as a whole: on failure the old file is left untouched.
    virtual FileResult WriteFile(const std::string& path, const std::string& bytes) = 0;
    // Keeps other copies of the game away from the record file between
    // reading and writing it; gives up after a few seconds.
    virtual FileResult LockRecords(const std::string& path) = 0;
    virtual void UnlockRecords() = 0;

    virtual std::string InputBox(const std::string& prompt, const std::string& title) = 0;  // "" on cancel
    virtual void MsgBox(const std::string& text) = 0;  // the report: OK only, the program's title
    virtual void Warning(const std::string& text) = 0; // something went wrong the player should know

    virtual void EnableTimer(bool on) = 0;             // Tidtagare: one tick a second
    virtual void End() = 0;                            // close the window and quit at once
};
