// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_host.h"

#include "records/record_file.h"
#include "records/windows1252.h"

#include <cmath>
#include <utility>

using emscripten::val;

namespace {

val Element(const char* id) { return val::global("document").call<val>("getElementById", std::string(id)); }

// The report keeps its lines apart with "\n"; the game writes CR LF. A line of
// a damaged table can be megabytes long: the dialog shows its first 200
// characters and "…".
std::string Lines(const std::string& text) {
    std::string shown;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        std::size_t cut = start;
        for (int characters = 0; cut < end && characters < 200; ++characters)
            do ++cut;
            while (cut < end && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80);
        shown += text.substr(start, cut - start) + (cut < end ? "\u2026" : "") + "\n";
        start = end + 2;
    }
    return shown;
}

}  // namespace

std::string StorageReason(const std::string& error) {
    if (error == "QuotaExceededError") return "webbläsarens lagring är full";
    if (error == "LockTimeout") return "ett annat spel sparar sin topplista just nu";
    return "webbläsaren tillåter inte sidan att spara (" + error + ")";
}

WebHost::WebHost() : page(val::global("LandskapPage")), random(val::global("Math")["random"]) {}

// The record path is "Landskap/Record.dat", the key of the table in the
// browser's storage; it is what the messages name as the file.
std::string WebHost::AppPath() { return "Landskap"; }

char WebHost::PathSeparator() { return '/'; }

float WebHost::Timer() {
    const val now = val::global("Date").new_();
    const double ms = now.call<double>("getHours") * 3600e3 + now.call<double>("getMinutes") * 60e3 +
                      now.call<double>("getSeconds") * 1e3 + now.call<double>("getMilliseconds");
    return float(ms / 1000.0);
}

// The browser's generator has no seed to give; it is seeded by the browser.
void WebHost::Randomize(float) {}

// A double below 1 can round up to 1.0 as a float: that one is taken as the
// largest float below 1.
float WebHost::Rnd() {
    const float u = float(random().as<double>());
    return u < 1.0f ? u : std::nextafter(1.0f, 0.0f);
}

Date WebHost::Today() {
    const val now = val::global("Date").new_();
    return {now.call<int>("getFullYear"), now.call<int>("getMonth") + 1, now.call<int>("getDate")};
}

// The stored text becomes the bytes the desktop's file would hold: each
// character Windows-1252 has as its byte, any other as "?".
FileContents WebHost::ReadFile(const std::string& path, std::size_t limit) {
    const val stored = page.call<val>("read", path);
    FileContents result;
    const std::string error = stored["error"].as<std::string>();
    if (!error.empty()) {
        result.status = FileResult::Status::Failed;
        result.reason = StorageReason(error);
    } else if (stored["text"].isNull()) {
        result.status = FileResult::Status::Missing;
    } else {
        result.bytes = EncodeWindows1252(stored["text"].as<std::string>());
        if (result.bytes.size() > limit) result.bytes.resize(limit);
    }
    return result;
}

FileResult WebHost::WriteFile(const std::string& path, const std::string& bytes) {
    const std::string error = page.call<std::string>("write", path, DecodeWindows1252(bytes));
    if (error.empty()) return {};
    return {FileResult::Status::Failed, StorageReason(error)};
}

void WebHost::LockRecords(const std::string& path, std::function<void(FileResult)> then) {
    locked = std::move(then);
    page.call<void>("lock", path, LockPatienceMs);
}

void WebHost::LockAnswered(const std::string& error) {
    FileResult result;
    if (!error.empty()) result = {FileResult::Status::Failed, StorageReason(error)};
    if (locked) std::exchange(locked, {})(result);
}

void WebHost::UnlockRecords() { page.call<void>("unlock"); }

void WebHost::InputBox(const std::string& prompt, const std::string& title,
                       std::function<void(std::string)> then) {
    answered = std::move(then);
    Element("promptTitle").set("textContent", title);
    Element("promptText").set("textContent", prompt);
    Element("promptName").set("value", std::string());
    page.call<void>("open", std::string("prompt"));
}

void WebHost::MsgBox(const std::string& text, std::function<void()> then) {
    Tell("Landskap", Lines(text), true, std::move(then));
}

void WebHost::Warning(const std::string& text, std::function<void()> then) {
    Tell("Landskap", Lines(text), false, std::move(then));
}

void WebHost::Tell(const std::string& heading, const std::string& text, bool fixedWidth, std::function<void()> then) {
    closed = std::move(then);
    Element("messageTitle").set("textContent", heading);
    val body = Element("messageText");
    body.set("textContent", text);
    body.set("className", std::string(fixedWidth ? "report" : "warning"));
    page.call<void>("open", std::string("message"));
}

void WebHost::DialogClosed(const std::string& id, const std::string& value) {
    if (id == "prompt" && answered) {
        const std::string typed = value == "ok" ? Element("promptName")["value"].as<std::string>() : std::string();
        std::exchange(answered, {})(typed);
    } else if (id == "message" && closed) {
        std::exchange(closed, {})();
    }
}

// After the next frame: the click that caused the work is on screen first.
void WebHost::Defer(std::function<void()> work) {
    deferred.push_back(std::move(work));
    if (deferred.size() == 1) page.call<void>("defer");
}

void WebHost::RunDeferred() {
    auto work = std::move(deferred);
    deferred.clear();
    for (auto& w : work) w();
}

// Enabling a running clock leaves its rhythm alone, as a Start during a game
// does.
void WebHost::EnableTimer(bool on) { page.call<void>("clock", on); }

void WebHost::End() { page.call<void>("end"); }

val WebHost::TableFile() {
    const FileContents stored = ReadFile(RecordKey, std::size_t(4) << 20);
    std::string bytes = FormatRecordFile(ParseRecordFile(stored.bytes));
    return val::global("Uint8Array").new_(val(emscripten::typed_memory_view(bytes.size(), bytes.data())));
}

void WebHost::LoadTable(const std::string& bytes) {
    if (locked || answered || closed) return;  // a game end is under way
    const RecordLines lines = ParseRecordFile(bytes);
    LockRecords(RecordKey, [this, lines](const FileResult& lock) {
        FileResult saved = lock;
        if (lock.ok()) {
            saved = WriteFile(RecordKey, FormatRecordFile(lines));
            UnlockRecords();
        }
        if (saved.ok()) MsgBox(ReportText(lines), [] {});
        else Warning("Topplistan kunde inte läsas in (" + saved.reason + ").", [] {});
    });
}
