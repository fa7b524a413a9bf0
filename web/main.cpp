// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/landskap.h"
#include "web/web_board.h"
#include "web/web_host.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

using emscripten::val;

namespace {

// Built once by main and kept for the life of the page; the page script's
// events reach them through the functions below.
WebBoard* board = nullptr;
WebHost* host = nullptr;

// Every input ends by showing what it changed, in the same turn of the event
// loop: the next frame shows it.
template <typename F>
void Answer(F f) {
    if (!board) return;
    f();
    board->Present();
}

void Press(const std::string& control, int index) { Answer([&] { board->Press(control, index); }); }
bool Key(const std::string& key, bool shift) {
    bool used = false;
    Answer([&] { used = board->Key(key, shift); });
    return used;
}
void Tick() { Answer([] { board->Tick(); }); }
void Study(int label, double x, double y) { Answer([&] { board->Study(label, x, y); }); }
void EndStudy() { Answer([] { board->EndStudy(); }); }
void RunDeferred() { Answer([] { host->RunDeferred(); }); }
void LockAnswered(const std::string& error) { Answer([&] { host->LockAnswered(error); }); }
void Saved(const std::string& error) { Answer([&] { host->Saved(error); }); }
void DialogClosed(const std::string& id, const std::string& value) { Answer([&] { host->DialogClosed(id, value); }); }
val TableFile(val stored) { return host ? host->TableFile(stored) : val::null(); }
void LoadTable(const std::string& bytes, const std::string& error) { Answer([&] { host->LoadTable(bytes, error); }); }
void Replaced(const std::string& error) { Answer([&] { host->Replaced(error); }); }

}  // namespace

EMSCRIPTEN_BINDINGS(landskap) {
    emscripten::function("Press", &Press);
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
    emscripten::constant("ReadLimit", WebHost::ReadLimit);
}

int main() {
    static WebBoard webBoard(val::global("document").call<val>("getElementById", std::string("Landskap")));
    static WebHost webHost;
    static Landskap game(webHost, webBoard);
    board = &webBoard;
    host = &webHost;
    webBoard.Attach(game);
    game.Form_Load();
    webBoard.Present();
    val::global("LandskapPage").call<void>("ready");
    return 0;
}
