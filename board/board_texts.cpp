// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/board_texts.h"

#include "text/utf8.h"

#include <string_view>

std::string BoardTexts::DealShown(std::uint32_t deal) { return "giv " + std::to_string(deal); }

// The separator is an em dash between two spaces, written as a universal character name.
std::string BoardTexts::DealTitle(std::uint32_t deal) { return " \u2014 " + DealShown(deal); }

// Tiles count from 0 here and from 1 on the screen: tile 7 is "Ruta 8".
std::string BoardTexts::TileName(int tile) { return "Ruta " + std::to_string(tile + 1); }

std::string BoardTexts::SpokenCaption(const char* spokenName, const std::string& shown) {
    return std::string(spokenName) + ": " + shown;
}

std::string BoardTexts::AnswerText(const BoardWindow::Answer& answer, const Names& names) {
    using Kind = BoardWindow::Answer::Kind;
    switch (answer.kind) {
    case Kind::None: return {};
    case Kind::Right: return "Rätt!";
    // at(): a Wrong answer without a province is a fault to see, not a name
    // read from before the array.
    case Kind::Wrong: return "Ditt svar: " + names.at(std::size_t(answer.given));
    case Kind::EmptyTile: return "Ditt svar: tom ruta";
    case Kind::NotChosen: return "Ditt svar: inget";
    }
    return {};
}

std::string BoardTexts::NameDescription(const BoardWindow::Answer& answer, bool lampGreen, const Names& names) {
    const std::string told = AnswerText(answer, names);
    // An answer's text comes first; the lamp speaks only without one: no answer and a green lamp
    // give "Grön lampa", a red lamp gives empty.
    return !told.empty() ? told : lampGreen ? "Grön lampa" : "";
}

std::vector<std::string> BoardTexts::DialogLines(const std::string& text) {
    std::vector<std::string> lines;
    // Each pass takes one CR LF-ended line, then skips the CR LF. An empty text gives no lines, a
    // text ending in CR LF no empty last line, and two CR LF in a row an empty line.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        // cut is a byte offset into the line, so substr keeps whole characters; "…" is added only
        // when cut falls short of the line's end.
        const std::size_t cut = start + CharactersSize(std::string_view(text).substr(start, end - start), LineLength);
        lines.push_back(text.substr(start, cut - start) + (cut < end ? "\u2026" : ""));
        start = end + 2;
    }
    return lines;
}
