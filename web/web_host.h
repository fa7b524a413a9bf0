// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/host_services.h"

#include <emscripten/val.h>
#include <functional>
#include <string>
#include <vector>

// The platform as a web page gives it. The record table lives in the
// browser's localStorage under the record path ("Landskap/Record.dat"), as
// the ten lines of text the desktop writes; the lock is a Web Lock of that
// name; the dialogs are the page's own <dialog> elements. Whatever needs a
// promise or an event of the browser goes through the page script (page.js),
// which answers through the functions main.cpp exports.
class WebHost : public HostServices {
public:
    WebHost();

    std::string AppPath() override;
    char PathSeparator() override;
    float Timer() override;
    void Randomize(float seed) override;
    float Rnd() override;
    Date Today() override;
    FileContents ReadFile(const std::string& path, std::size_t limit) override;
    FileResult WriteFile(const std::string& path, const std::string& bytes) override;
    void LockRecords(const std::string& path, std::function<void(FileResult)> locked) override;
    void UnlockRecords() override;
    void InputBox(const std::string& prompt, const std::string& title,
                  std::function<void(std::string)> answered) override;
    void MsgBox(const std::string& text, std::function<void()> closed) override;
    void Warning(const std::string& text, std::function<void()> closed) override;
    void Defer(std::function<void()> work) override;
    void EnableTimer(bool on) override;
    void End() override;

    // The answers of the page script.
    void LockAnswered(const std::string& error);
    void DialogClosed(const std::string& id, const std::string& value);
    void RunDeferred();

    // The table as the desktop's Record.dat: ten CR LF lines of
    // Windows-1252, as a Uint8Array.
    emscripten::val TableFile();
    // Takes a Record.dat as the browser's table, under the lock, and shows it.
    void LoadTable(const std::string& bytes);

    static constexpr const char* RecordKey = "Landskap/Record.dat";
    // How long a game end waits for another tab that is saving.
    static constexpr int LockPatienceMs = 3000;

private:
    void Tell(const std::string& heading, const std::string& text, bool fixedWidth, std::function<void()> closed);

    emscripten::val page;
    emscripten::val random;  // Math.random, looked up once: a deal draws about a hundred times
    std::function<void(FileResult)> locked;
    std::function<void(std::string)> answered;
    std::function<void()> closed;
    std::vector<std::function<void()>> deferred;
};

// Why the browser's storage refused, in the player's words, from the name of
// the DOMException it threw.
std::string StorageReason(const std::string& error);
