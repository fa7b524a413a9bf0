// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <emscripten/val.h>
#include <string>

// The page script's functions (page.js, LandskapPage) that the host calls,
// each with its C++ prototype, here and nowhere else: a function the script
// renames or drops fails the link, not a player's game.
namespace Page {

// The game is here: the page wires its events and draws the arms.
void Ready();
// Inside the game end's transaction: the table it read under `key`, as
// { error, bytes, text }, and its write, answered with the error's name or "".
emscripten::val Read(const std::string& key);
std::string Write(const std::string& key, const std::string& bytes);
// Opens the game end's transaction on `key`, waiting at most `patience`
// milliseconds for another tab; answered through LockAnswered and Saved.
void Lock(const std::string& key, double patience);
// Replaces the table under `key` in a transaction of its own; answered
// through Replaced.
void Replace(const std::string& key, const std::string& bytes, double patience);
// Shows the <dialog> with this id, modal.
void Open(const std::string& dialog);
// RunDeferred, after the next frame.
void Defer();
void Clock(bool on);
void End();
// A line below the board about `what` ("deal", "storage"); an empty text
// takes it away.
void Note(const std::string& what, const std::string& text);

}  // namespace Page
