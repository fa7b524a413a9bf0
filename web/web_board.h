// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board_layout.h"
#include "board/board_navigator.h"
#include "board/board_study.h"
#include "game/board_window.h"
#include "web/arms_tip.h"
#include "web/pixel_image.h"

#include <emscripten/val.h>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class Landskap;

// The board Landskap as a piece of the page, at the positions of the design:
// a picture of the pixel art that stays (background, name labels,
// headings); over it the lamps and the captions' glyphs, elements whose
// class picks their picture from the board's own style sheet; the tiles,
// which show the arms; and transparent controls over the name labels and
// the buttons for the pointer, the keyboard and screen readers. The build
// wrote all of them into the page, and the board finds each by its control
// name: "Shower(7)", "Etikett(12)", "Lamp(3)", "Start", "ExitMe", "TimeShow"
// and so on; the page script knows a pressed control by its data-kind and
// data-index (a BoardNavigator::Kind and the index).
class WebBoard : public BoardWindow {
public:
    explicit WebBoard(emscripten::val board);

    void Attach(Landskap& game);

    void PlaceTile(int tile, int x, int y) override;
    void ShowArms(int tile, int province) override;
    void SetLamp(int label, bool green) override;
    void SetCaption(Caption caption, const std::string& text) override;
    void SetNames(const std::array<std::string, 25>& names) override;
    void AllowStudy(bool allowed) override;
    void SetAnswer(int label, Answer answer) override;
    void ShowDeal(std::uint32_t deal) override;

    // Input from the page script; the board decides no rule of the game.
    void Press(BoardNavigator::Control control);
    // The control a touch at (x, y), in the board's pixels, is meant for.
    std::optional<BoardNavigator::Control> Nearest(double x, double y) const;
    bool Key(const std::string& key, bool shift);
    void Tick();
    // The pointer has rested on name `label` at (x, y) of the page, or a
    // finger has held it there.
    void Study(int label, double x, double y, bool finger);
    void EndStudy();
    // Plays `moves` of a game nobody sees on the board, its styles resolved,
    // and puts the board back as it first shows, before anything is painted.
    void Rehearse(const std::function<void()>& moves);
    // Shows the board's picture once it has changed: drawing the names
    // changes it, nothing during a game does.
    void Present();

private:
    struct Text {
        std::string shown;
        emscripten::val line;                 // the glyphs, side by side
        std::vector<emscripten::val> glyphs;  // one element a character
        std::vector<std::string> classes;     // the class each glyph has now
        emscripten::val spoken;               // the hidden text that names the line, "Tid: 00:00"
        std::string name;                     // what the value is, "Tid"
    };

    void DrawText(Text& text, const std::string& shown);
    std::string GlyphClass(const std::string& character);
    void AddRule(const std::string& rule);
    void DrawLamp(int label);
    void Follow(const BoardNavigator::Reply& reply);
    void ShowFocus(BoardNavigator::Control control);
    void Describe(int label);

    emscripten::val board;
    Pixels screen;  // the board's picture
    bool screenChanged = true;
    PixelImage shownScreen;
    Landskap* game = nullptr;
    // emscripten::val has no empty state of its own: undefined until found.
    std::vector<emscripten::val> tiles = std::vector<emscripten::val>(25, emscripten::val::undefined());
    std::array<int, 25> shownArms;  // the province each tile shows, -1 for none
    std::array<BoardLayout::Spot, 25> tilePlaces{};
    std::vector<emscripten::val> labels = std::vector<emscripten::val>(25, emscripten::val::undefined());
    std::vector<emscripten::val> buttons = std::vector<emscripten::val>(2, emscripten::val::undefined());
    std::map<Caption, Text> captions;
    std::vector<emscripten::val> lamps = std::vector<emscripten::val>(25, emscripten::val::undefined());
    emscripten::val sheet = emscripten::val::undefined();  // the pictures of the lamps and the glyphs
    std::set<std::string> glyphsMade;
    std::array<bool, 25> lampGreen{};
    BoardStudy study;                       // the names, and the answers of the game just played
    std::array<std::string, 25> described;  // what each name's description says now
    BoardNavigator keys{true};              // Escape lets the keyboard go on to the rest of the page
    emscripten::val focusFrame;
    ArmsTip tip;
};
