// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/board_fit.h"
#include "board/dialog_guard.h"
#include "game/landskap.h"
#include "web/web_board.h"
#include "records/record_file.h"
#include "web/arms_tip.h"
#include "web/page_calls.h"
#include "web/web_host.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

using emscripten::val;

namespace {

// Built once by main and kept for the life of the page; the page script's
// events reach them through the functions below.
WebBoard* board = nullptr;
WebHost* host = nullptr;
bool played = false;  // the player has pressed, typed or studied something

// The host of a game nobody sees (Rehearse): it deals in catalogue order,
// from draws of its own, so the player's series of deals stays as it was;
// it keeps no files and shows nothing.
class RehearsalHost : public HostServices, public RecordStore, public RandomSource {
public:
    std::optional<std::uint32_t> AskedDeal() override { return std::nullopt; }
    std::uint32_t TimeOfDay() override { return 0; }
    void Reseed(std::uint32_t) override {}
    float Next() override { return float(next++ % 25) / 25; }
    Date Today() override { return {}; }
    RecordStore& Store() override { return *this; }
    std::string Name() const override { return {}; }
    FileContents Read(std::size_t) override { return {}; }
    void Replace(const std::string&, std::function<void(FileResult)>) override {}
    void Lock(std::function<void(FileResult)>) override {}
    void Unlock() override {}
    void InputBox(const std::string&, const std::string&, std::function<void(std::string)>) override {}
    void MsgBox(const std::string&, std::function<void()>) override {}
    void Warning(const std::string&, std::function<void()>) override {}
    void Defer(std::function<void()>) override {}
    void EnableTimer(bool) override {}
    void End() override {}

private:
    int next = 0;
};

// A page may be given the deal's draws before its own scripts run, as a
// function `LandskapTestDraws` returning 0 <= u < 1: the browser tests deal
// a board they know that way, as the desktop's tests queue draws.
class PageDraws : public RandomSource {
public:
    explicit PageDraws(val draw) : draw(std::move(draw)) {}
    void Reseed(std::uint32_t) override {}
    float Next() override { return draw().as<float>(); }

private:
    val draw;
};

// The deal the page's address asks for, as "?giv=7", as it stands there.
std::optional<std::string> AskedDeal() {
    const val asked =
        val::global("URLSearchParams").new_(val::global("location")["search"]).call<val>("get", std::string("giv"));
    return asked.isString() ? std::optional(asked.as<std::string>()) : std::nullopt;
}

// Every input ends by showing what it changed, in the same turn of the event
// loop: the next frame shows it.
template <typename F>
void Answer(F f) {
    if (!board) return;
    f();
    board->Present();
}

// A control as the page names it: its kind (TileKind, NameKind, ButtonKind)
// and its index, the buttons Start 0 and Avsluta 1.
void Press(int kind, int index) {
    if (kind < int(BoardNavigator::Kind::Tile) || kind > int(BoardNavigator::Kind::Button)) return;
    played = true;
    Answer([&] { board->Press({BoardNavigator::Kind(kind), index}); });
}
// The control a touch at (x, y), in the board's pixels, goes to, as
// [kind, index], or null.
val Nearest(double x, double y) {
    const auto control = board ? board->Nearest(x, y) : std::nullopt;
    if (!control) return val::null();
    val found = val::array();
    found.call<void>("push", int(control->kind), control->index);
    return found;
}
bool Key(const std::string& key, bool shift) {
    played = true;
    bool used = false;
    Answer([&] { used = board->Key(key, shift); });
    return used;
}
void Tick() {
    Answer([] { board->Tick(); });
}
void Study(int label, double x, double y, bool finger) {
    played = true;
    Answer([&] { board->Study(label, x, y, finger); });
}
void EndStudy() {
    Answer([] { board->EndStudy(); });
}
void RunDeferred() {
    Answer([] { host->RunDeferred(); });
}
void LockAnswered(const std::string& error) {
    Answer([&] { host->LockAnswered(error); });
}
void Saved(const std::string& error) {
    Answer([&] { host->Saved(error); });
}
void DialogClosed(const std::string& id, const std::string& value) {
    Answer([&] { host->DialogClosed(id, value); });
}
val TableFile(val stored) { return host ? host->TableFile(stored) : val::null(); }
void StorageChecked(val stored) {
    if (host) host->StorageChecked(stored);
}
void DamagedTableReplaced() {
    if (host) host->DamagedTableReplaced();
}

// What a dialog takes: the page hands each dialog's guard the input the
// dialog gets, each with its time on the page's clock (milliseconds), and
// drops what it does not take.
std::map<std::string, DialogGuard> guards;
// The page names a key ("Space", "KeyA"); the guard tells keys apart by number.
int KeyNumber(const std::string& key) {
    static std::map<std::string, int> numbers;
    return numbers.try_emplace(key, int(numbers.size())).first->second;
}
DialogGuard::Key GuardKey(const std::string& key, bool answers, bool repeat, double stamp) {
    return {KeyNumber(key), answers ? DialogGuard::Role::Answers : DialogGuard::Role::Types, repeat,
            std::uint64_t(stamp * 1000)};
}
void DialogShown(const std::string& dialog, double at) { guards.insert_or_assign(dialog, DialogGuard(at)); }
bool DialogTakesPress(const std::string& dialog, double at) {
    const auto guard = guards.find(dialog);
    return guard == guards.end() || guard->second.TakesPress(at);
}
bool DialogTakesRelease(const std::string& dialog) {
    const auto guard = guards.find(dialog);
    return guard == guards.end() || guard->second.TakesRelease();
}
bool DialogTakesKey(const std::string& dialog, const std::string& key, bool answers, bool repeat, double at) {
    const auto guard = guards.find(dialog);
    return guard == guards.end() || guard->second.TakesKeyDown(GuardKey(key, answers, repeat, at), at);
}
void DialogKeyUp(const std::string& dialog, const std::string& key, bool repeat, double at) {
    if (const auto guard = guards.find(dialog); guard != guards.end())
        guard->second.KeyUp(GuardKey(key, false, repeat, at));
}
void LoadTable(const std::string& bytes, const std::string& error) {
    Answer([&] { host->LoadTable(bytes, error); });
}
void Replaced(const std::string& error) {
    Answer([&] { host->Replaced(error); });
}

// Cold, the first Start took milliseconds more than any later one: its
// code not yet compiled, its styles not yet resolved. Once, before the
// player has done anything, a game nobody sees plays a Start and one
// pairing on the board, which puts everything back in the same turn.
void Rehearse() {
    if (!board || played) return;
    played = true;
    static RehearsalHost rehearsalHost;
    static Landskap rehearsal(rehearsalHost, *board, &rehearsalHost);
    board->Rehearse([] {
        rehearsal.Start_Click();
        rehearsal.Shower_Click(0);
        rehearsal.Etikett_Click(0);
    });
}

}  // namespace

EMSCRIPTEN_BINDINGS(landskap) {
    emscripten::function("Press", &Press);
    emscripten::function("Nearest", &Nearest);
    emscripten::constant("TileKind", int(BoardNavigator::Kind::Tile));
    emscripten::constant("NameKind", int(BoardNavigator::Kind::Name));
    emscripten::constant("ButtonKind", int(BoardNavigator::Kind::Button));
    emscripten::constant("BoardWidth", BoardLayout::WindowWidth);
    emscripten::constant("TileSize", BoardLayout::TileSize);
    emscripten::function("ArmsUrl", &ArmsUrl);
    emscripten::function("ArmsClass", &ArmsClass);
    emscripten::function(
        "RecordKey", +[] { return std::string(WebHost::RecordKey); });
    emscripten::function("Key", &Key);
    emscripten::function("Tick", &Tick);
    emscripten::function("Study", &Study);
    emscripten::function("EndStudy", &EndStudy);
    emscripten::function("RunDeferred", &RunDeferred);
    emscripten::function("LockAnswered", &LockAnswered);
    emscripten::function("Saved", &Saved);
    emscripten::function("DialogClosed", &DialogClosed);
    emscripten::function("TableFile", &TableFile);
    emscripten::function("LoadTable", &LoadTable);
    emscripten::function("Replaced", &Replaced);
    emscripten::constant("ReadLimit", RecordReadLimit);
    emscripten::function("Rehearse", &Rehearse);
    emscripten::function("StorageChecked", &StorageChecked);
    emscripten::function("DamagedTableReplaced", &DamagedTableReplaced);
    emscripten::function("DialogShown", &DialogShown);
    emscripten::function("DialogTakesPress", &DialogTakesPress);
    emscripten::function("DialogTakesRelease", &DialogTakesRelease);
    emscripten::function("DialogTakesKey", &DialogTakesKey);
    emscripten::function("DialogKeyUp", &DialogKeyUp);
    emscripten::function("BoardScale", &BoardFit::Scale);
    emscripten::function("BoardSmoothed", &BoardFit::Smoothed);
}

int main() {
    static WebBoard webBoard(val::global("document").call<val>("getElementById", std::string(BoardLayout::WindowName)));
    static WebHost webHost;
    if (const auto deal = AskedDeal()) webHost.AskDeal(*deal);
    const val testDraws = val::global("LandskapTestDraws");
    static std::optional<PageDraws> draws;
    if (!testDraws.isUndefined()) draws.emplace(testDraws);
    static Landskap game(webHost, webBoard, draws ? &*draws : nullptr);
    board = &webBoard;
    host = &webHost;
    webBoard.Attach(game);
    game.Form_Load();
    webBoard.Present();
    Page::Ready();
    return 0;
}
