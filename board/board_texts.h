// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/board_window.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What the board says, on the screen and to a screen reader, in every host.
namespace BoardTexts {

using Names = std::array<std::string, 25>;

inline constexpr const char* WindowTitle = "Finn 25 landskap på kortaste tid";

// The number of the deal on the board, shown beside it while the player
// plays a series they asked for, "giv 7": the class can see that they all
// play the same board.
std::string DealShown(std::uint32_t deal);
// What the window's title adds then: " — giv 7".
std::string DealTitle(std::uint32_t deal);

// A tile by its number only, "Ruta 8": a screen reader must not give the
// answer away.
std::string TileName(int tile);

// A value caption as a screen reader hears it: what it is, then the value,
// "Tid: 01:15".
std::string SpokenCaption(const char* spokenName, const std::string& shown);

// What a name tells of the game just played, in its study tooltip and to a
// screen reader: "Rätt!", "Ditt svar: Halland", "Ditt svar: tom ruta" or
// "Ditt svar: inget"; nothing when there is no game to tell of. `names` are
// the names SetNames gave.
std::string AnswerText(const BoardWindow::Answer& answer, const Names& names);

// A name's description for a screen reader: between games what its tooltip
// tells, during a game only its lamp, "Grön lampa"; empty for none.
std::string NameDescription(const BoardWindow::Answer& answer, bool lampGreen, const Names& names);

// A text the game gives a dialog (a report, a warning), as its lines: the
// game ends each with CR LF. A line of a damaged table can be megabytes long:
// a line shows its first LineLength characters, then "…". A host may cut it
// shorter still to fit its dialog.
inline constexpr std::size_t LineLength = 200;
std::vector<std::string> DialogLines(const std::string& text);

}  // namespace BoardTexts
