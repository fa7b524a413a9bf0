// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/host_services.h"

#include <cstddef>
#include <cstdint>
#include <emscripten/val.h>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The platform as a web page gives it. The record table lives in the
// browser's IndexedDB under RecordKey, as the bytes of the desktop's
// Record.dat; the game end reads, ranks and writes it in one readwrite
// transaction, which the page script opens as the record lock and commits
// after the write. The dialogs are the page's own <dialog> elements.
// Whatever needs a promise or an event of the browser goes through the page
// script (page.js, called through page_calls.h), which answers through the
// functions main.cpp exports.
class WebHost : public HostServices, public RecordStore {
public:
    std::optional<std::uint32_t> AskedDeal() override { return firstDeal; }
    std::uint32_t TimeOfDay() override;
    Date Today() override;
    RecordStore& Store() override { return *this; }
    void InputBox(const std::string& prompt, const std::string& title,
                  std::function<void(std::string)> answered) override;
    void MsgBox(const std::string& text, std::function<void()> closed) override;
    void Warning(const std::string& text, std::function<void()> closed) override;
    void Defer(std::function<void()> work) override;
    void EnableTimer(bool on) override;
    void End() override;

    Keeper KeptIn() const override { return Keeper::Browser; }
    std::string Name() const override { return RecordKey; }
    FileContents Read(std::size_t limit) override;
    // Answers once the game end's transaction has committed, or failed.
    void Replace(const std::string& bytes, std::function<void(FileResult)> done) override;
    void Lock(std::function<void(FileResult)> locked) override;
    void Unlock() override;

    // The page's address asked for a series of deals, "?giv=7": from 7 on,
    // the page's title and the line below the board then telling the deal
    // on the board. One the page cannot read is said so below the board,
    // and the deals are as without one.
    void AskDeal(const std::string& asked);

    // The answers of the page script.
    void LockAnswered(const std::string& error);
    // The game end's transaction has committed (""), or failed.
    void Saved(const std::string& error);
    void DialogClosed(const std::string& id, const std::string& value);
    void RunDeferred();

    // The stored table, as page.js read it, as the desktop's Record.dat: ten
    // CR LF lines of Windows-1252, as a Uint8Array; null, with a message to
    // the player, when the storage could not be read.
    emscripten::val TableFile(emscripten::val stored);
    // The stored table as page.js read it when the page had loaded: where
    // the browser keeps nothing for the page, or what it keeps is no table,
    // the line below the board says so before a game is played.
    void StorageChecked(emscripten::val stored);
    // A game end found a damaged table and wrote its result in a new one.
    void DamagedTableReplaced();
    // A file the player chose (its first RecordReadLimit bytes, or the name of the
    // error that kept it from being read): shown, and taken as the table if
    // the player says so.
    void LoadTable(const std::string& bytes, const std::string& error);
    void Replaced(const std::string& error);

    static constexpr const char* RecordKey = "Landskap/Record.dat";

private:
    void Tell(const std::string& heading, const std::string& text, bool fixedWidth, std::function<void()> closed);
    // A message of the page's own, apart from the game's dialogs, so it may
    // show over them; with a question it has OK and Avbryt, and OK calls
    // `accepted`.
    void Notice(const std::string& text, const std::string& question = {}, std::function<void()> accepted = {});
    bool GameEnding() const;

    std::optional<std::uint32_t> firstDeal;
    std::function<void(FileResult)> locked;
    std::function<void(std::string)> answered;
    std::function<void()> closed;
    std::function<void()> accepted;
    std::vector<std::function<void()>> deferred;
    std::function<void(FileResult)> saved;  // the game end's write, until it commits
    bool ended = false;
    // Why the last game end got no transaction: its read has no table then.
    std::string lockReason;
};

// Why the browser's storage refused, in the player's words, from the name of
// the DOMException it threw.
std::string StorageReason(const std::string& error);
