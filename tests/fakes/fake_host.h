// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/deal.h"
#include "game/host_services.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A scripted platform: queued random numbers (handed to the game as its
// RandomSource), a fixed date, files in memory (the record store reads and
// writes the one its name names), queued answers to the name prompt, and a
// record of everything shown.
struct FakeHost : HostServices, RecordStore, RandomSource {
    std::string recordName = "C:\\Spel\\Record.dat";
    std::deque<float> draws;
    int drawsTaken = 0;
    std::optional<std::uint32_t> askedDeal;  // none asked for
    std::uint32_t timeOfDay = 45296500;      // 12:34:56.5
    std::vector<std::uint32_t> reseeds;      // the deal each Start asked the draws for
    Date today{2003, 1, 15};
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> unreadable;  // path -> reason
    std::map<std::string, std::string> unwritable;  // path -> reason
    FileResult lockResult;                          // what Lock answers
    std::vector<std::string> events;                // prompt, lock, read, write, unlock, warning, report
    std::deque<std::string> typedNames;             // an empty queue answers "" (cancel)
    std::vector<std::string> prompts;               // "prompt|title"
    std::vector<std::string> shown;                 // every report
    std::vector<std::string> warnings;
    bool timerOn = false, ended = false;
    bool holdDeferred = false;
    bool holdSaves = false;
    std::vector<std::function<void()>> saves;  // held answers of Replace
    Keeper keeper = Keeper::File;
    std::vector<std::function<void()>> deferred;

    // Queues draws that deal province order[i] to tile i.
    void DealInOrder(const std::vector<int>& order) {
        for (int k : order) draws.push_back(float(k) / 25.0f);
    }
    // Queues draws that deal provinces first..24 to the next tiles in turn:
    // from 0, province k lands on tile k.
    void DealInCatalogueOrder(int first = 0) {
        for (int k = first; k < 25; ++k) draws.push_back(float(k) / 25.0f);
    }

    std::optional<std::uint32_t> AskedDeal() override { return askedDeal; }
    std::uint32_t TimeOfDay() override { return timeOfDay; }
    void Reseed(std::uint32_t deal) override { reseeds.push_back(deal); }
    float Next() override {
        if (draws.empty()) throw std::logic_error("the deal asked for more random numbers than queued");
        ++drawsTaken;
        const float u = draws.front();
        draws.pop_front();
        return u;
    }
    Date Today() override { return today; }
    RecordStore& Store() override { return *this; }
    std::string Name() const override { return recordName; }
    FileContents Read(std::size_t limit) override {
        events.push_back("read");
        const std::string& path = recordName;
        FileContents result;
        if (auto bad = unreadable.find(path); bad != unreadable.end()) {
            result.status = FileResult::Status::Failed;
            result.reason = bad->second;
        } else if (auto file = files.find(path); file != files.end()) {
            result.bytes = file->second.substr(0, limit);
        } else {
            result.status = FileResult::Status::Missing;
        }
        return result;
    }
    // Answers at once, unless a test holds the answer back, as a browser's
    // storage does until its transaction commits.
    void Replace(const std::string& bytes, std::function<void(FileResult)> done) override {
        events.push_back("write");
        const std::string& path = recordName;
        FileResult result;
        if (auto bad = unwritable.find(path); bad != unwritable.end())
            result = {FileResult::Status::Failed, bad->second};
        else files[path] = bytes;
        if (holdSaves) saves.push_back([done, result] { done(result); });
        else done(result);
    }
    Keeper KeptIn() const override { return keeper; }
    void Lock(std::function<void(FileResult)> locked) override {
        events.push_back("lock");
        locked(lockResult);
    }
    void Unlock() override { events.push_back("unlock"); }
    void InputBox(const std::string& prompt, const std::string& title,
                  std::function<void(std::string)> answered) override {
        events.push_back("prompt");
        prompts.push_back(prompt + "|" + title);
        std::string name;
        if (!typedNames.empty()) {
            name = typedNames.front();
            typedNames.pop_front();
        }
        answered(name);
    }
    void MsgBox(const std::string& text, std::function<void()> closed) override {
        events.push_back("report");
        shown.push_back(text);
        closed();
    }
    void Warning(const std::string& text, std::function<void()> closed) override {
        events.push_back("warning");
        warnings.push_back(text);
        closed();
    }
    // Deferred work runs at once, unless a test holds it back to see what
    // happens before the event loop gets to it.
    void Defer(std::function<void()> work) override {
        if (holdDeferred) deferred.push_back(std::move(work));
        else work();
    }
    void RunDeferred() {
        auto work = std::move(deferred);
        deferred.clear();
        for (auto& w : work) w();
    }
    void EnableTimer(bool on) override { timerOn = on; }
    void End() override { ended = true; }
};
