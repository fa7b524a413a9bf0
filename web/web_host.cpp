// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_host.h"

#include "board/board_texts.h"
#include "game/deal.h"
#include "records/record_file.h"
#include "records/record_form.h"
#include "records/windows1252.h"
#include "web/page_calls.h"

#include <utility>

using emscripten::val;

namespace {

val Element(const char* id) { return val::global("document").call<val>("getElementById", std::string(id)); }

bool Damaged(const val& stored) { return stored["damaged"].as<bool>(); }

// Why a file the player chose could not be read, from the name of the
// DOMException the browser gave.
std::string ChosenFileReason(const std::string& error) {
    if (error == "NotFoundError") return "den finns inte längre där den valdes";
    if (error == "NotReadableError")
        return "webbläsaren fick inte läsa den, kanske för att den har ändrats sedan den valdes";
    return "webbläsaren kunde inte läsa den (" + error + ")";
}

// The dialogs keep their lines apart with "\n".
std::string Lines(const std::string& text) {
    std::string shown;
    for (const std::string& line : BoardTexts::DialogLines(text)) shown += line + "\n";
    return shown;
}

// The table as page.js found it: the stored bytes, or the text an earlier
// page kept in localStorage, which becomes the bytes the desktop's file
// would hold (each character Windows-1252 has as its byte, any other as "?").
// A value under the table's key that is no bytes (page.js says it is
// damaged) holds no line to keep: the game ranks its result into an empty
// table, and the write puts a whole one in its place.
FileContents StoredTable(const val& stored, std::size_t limit) {
    FileContents result;
    const std::string error = stored["error"].as<std::string>();
    if (!error.empty()) {
        result.status = FileResult::Status::Failed;
        result.reason = StorageReason(error);
    } else if (Damaged(stored)) {
        result.bytes.clear();
    } else if (!stored["bytes"].isNull()) {
        result.bytes = stored["bytes"].as<std::string>();
    } else if (!stored["text"].isNull()) {
        result.bytes = EncodeWindows1252(stored["text"].as<std::string>());
    } else {
        result.status = FileResult::Status::Missing;
    }
    if (result.bytes.size() > limit) result.bytes.resize(limit);
    return result;
}

// What the page's Web Lock waits for another tab that is saving.
double PatienceMs() { return double(RecordStore::LockPatience.count()); }

val ByteArray(const std::string& bytes) {
    return val::global("Uint8Array").new_(val(emscripten::typed_memory_view(bytes.size(), bytes.data())));
}

}  // namespace

// Storage turned off for the page (in the browser's settings, a private
// window, a browser without IndexedDB) shows as a SecurityError in Firefox,
// an UnknownError in Chromium, which gives it for a failing disk as well,
// and a TypeError where there is no IndexedDB at all.
std::string StorageReason(const std::string& error) {
    if (error == "QuotaExceededError") return "webbläsarens lagring är full";
    if (error == "LockTimeout") return "ett annat spel sparar sin topplista just nu";
    if (error == "SecurityError" || error == "TypeError" || error == "InvalidAccessError" ||
        error == "NotSupportedError")
        return "webbläsaren låter inte sidan använda sin lagring";
    if (error == "UnknownError") return "webbläsarens lagring gick inte att använda";
    return "webbläsarens lagring svarade med ett fel (" + error + ")";
}

void WebHost::AskDeal(const std::string& asked) {
    const auto first = ParseDealNumber(asked);
    if (!first) {
        Page::Note("deal", "Adressens giv=" + asked +
                               " är inget nummer på en giv (ett heltal från 0 till 4294967295), "
                               "så spelet ger som vanligt.");
        return;
    }
    firstDeal = first;
}

std::uint32_t WebHost::TimeOfDay() {
    const val now = val::global("Date").new_();
    return now.call<std::uint32_t>("getHours") * 3600000 + now.call<std::uint32_t>("getMinutes") * 60000 +
           now.call<std::uint32_t>("getSeconds") * 1000 + now.call<std::uint32_t>("getMilliseconds");
}

Date WebHost::Today() {
    const val now = val::global("Date").new_();
    return {now.call<int>("getFullYear"), now.call<int>("getMonth") + 1, now.call<int>("getDate")};
}

// Only inside the game end's transaction, between Lock and Unlock.
FileContents WebHost::Read(std::size_t limit) {
    if (!lockReason.empty()) {
        FileContents none;
        none.status = FileResult::Status::Failed;
        none.reason = lockReason;
        return none;
    }
    return StoredTable(Page::Read(RecordKey), limit);
}

// The write is put into the transaction; whether it holds is known when the
// transaction commits (Saved).
void WebHost::Replace(const std::string& bytes, std::function<void(FileResult)> done) {
    const std::string error = Page::Write(RecordKey, bytes);
    if (!error.empty()) return done({FileResult::Status::Failed, StorageReason(error)});
    saved = std::move(done);
}

void WebHost::Lock(std::function<void(FileResult)> then) {
    locked = std::move(then);
    lockReason.clear();
    Page::Lock(RecordKey, PatienceMs());
}

void WebHost::LockAnswered(const std::string& error) {
    FileResult result;
    if (!error.empty()) result = {FileResult::Status::Failed, StorageReason(error)};
    lockReason = result.reason;
    if (locked) std::exchange(locked, {})(result);
}

// The transaction commits, and the lock ends, once the game has returned.
void WebHost::Unlock() {}

// The game end's transaction is over: it wrote nothing unless Replace waits.
void WebHost::Saved(const std::string& error) {
    if (!saved) return;
    FileResult result;
    if (!error.empty()) result = {FileResult::Status::Failed, StorageReason(error)};
    std::exchange(saved, {})(result);
}

void WebHost::InputBox(const std::string& prompt, const std::string& title, std::function<void(std::string)> then) {
    answered = std::move(then);
    Element("promptTitle").set("textContent", title);
    Element("promptText").set("textContent", prompt);
    Element("promptName").set("value", std::string());
    Page::Open("prompt");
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
    Page::Open("message");
}

void WebHost::DialogClosed(const std::string& id, const std::string& value) {
    if (id == "prompt" && answered) {
        const std::string typed = value == "ok" ? Element("promptName")["value"].as<std::string>() : std::string();
        std::exchange(answered, {})(typed);
    } else if (id == "message" && closed) {
        std::exchange(closed, {})();
    } else if (id == "notice" && value == "ok" && accepted) {
        std::exchange(accepted, {})();
    }
}

// After the next frame: the click that caused the work is on screen first.
void WebHost::Defer(std::function<void()> work) {
    deferred.push_back(std::move(work));
    if (deferred.size() == 1) Page::Defer();
}

void WebHost::RunDeferred() {
    auto work = std::move(deferred);
    deferred.clear();
    for (auto& w : work) w();
}

// Enabling a running clock leaves its rhythm alone, as a Start during a game
// does.
void WebHost::EnableTimer(bool on) { Page::Clock(on); }

// Nothing that was waiting goes on: a lock or a commit that comes later
// saves nothing more and opens no dialog on the ended page.
void WebHost::End() {
    ended = true;
    locked = {};
    answered = {};
    closed = {};
    accepted = {};
    deferred.clear();
    saved = {};
    Page::End();
}

bool WebHost::GameEnding() const { return !deferred.empty() || answered || locked || saved || closed; }

void WebHost::Notice(const std::string& text, const std::string& question, std::function<void()> then) {
    if (ended) return;
    accepted = std::move(then);
    Element("noticeText").set("textContent", text);
    Element("noticeText").set("className", std::string(question.empty() ? "warning" : "report"));
    Element("noticeQuestion").set("textContent", question);
    Element("noticeQuestion").set("hidden", question.empty());
    Element("noticeCancel").set("hidden", question.empty());
    Page::Open("notice");
}

void WebHost::StorageChecked(val stored) {
    const std::string error = stored["error"].as<std::string>();
    if (!error.empty())
        Page::Note("storage", "Resultaten kan inte sparas i den här webbläsaren: " + StorageReason(error) + ".");
    else if (Damaged(stored))
        Page::Note("storage",
                   "Topplistan som den här webbläsaren har sparat är skadad och kan inte läsas. "
                   "Nästa resultat sparas i en ny topplista.");
    else Page::Note("storage", "");
}

void WebHost::DamagedTableReplaced() {
    Notice(
        "Topplistan som webbläsaren hade sparat var skadad och kunde inte läsas.\n\n"
        "Ditt resultat är sparat i en ny topplista.");
}

val WebHost::TableFile(val stored) {
    if (Damaged(stored)) {
        Notice(
            "Topplistan kunde inte laddas ner: den som webbläsaren har sparat är skadad.\n\n"
            "Nästa resultat sparas i en ny topplista.");
        return val::null();
    }
    const FileContents table = StoredTable(stored, RecordReadLimit);
    if (table.status == FileResult::Status::Missing) {
        Notice(
            "Det finns ingen topplista att ladda ner än: den sparas här i webbläsaren när ett spel har spelats klart.");
        return val::null();
    }
    if (!table.ok()) {
        Notice("Topplistan kunde inte laddas ner: den kunde inte läsas (" + table.reason + ").");
        return val::null();
    }
    return ByteArray(FormatRecordFile(ParseRecordFile(table.bytes)));
}

void WebHost::LoadTable(const std::string& bytes, const std::string& error) {
    if (!error.empty()) {
        Notice("Filen kunde inte läsas: " + ChosenFileReason(error) + ".\n\nDin topplista är orörd.");
    } else if (GameEnding()) {
        Notice(
            "Ett spel avslutas just nu, så topplistan läses inte in.\n\n"
            "Välj filen igen när topplistan har visats.");
    } else if (const auto imported = ImportRecordFile(bytes); !imported) {
        Notice(
            "Filen ser inte ut som en topplista: ingen rad har formen\n"
            "25 04:17 2003-01-15 Namn\n\nDin topplista är orörd.");
    } else {
        // A teacher's file of the whole class's tables: its best ten,
        // ranked as the game ranks, kept in the encoding the file came in.
        Notice(Lines(ReportText(imported->best, imported->encoding)), "Ersätt din topplista med den här?",
               [table = *imported] {
                   Page::Replace(RecordKey, FormatRecordFile(table.best, table.encoding), PatienceMs());
               });
    }
}

void WebHost::Replaced(const std::string& error) {
    if (!error.empty())
        Notice("Topplistan kunde inte läsas in (" + StorageReason(error) + ").\n\nDin topplista är orörd.");
}
