// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board_view.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The smallest host there is: it keeps what the board model told it to
// show, as plain values, and a log of every call in order.
struct RecordingView : BoardView {
    // A tile's box stays empty until PlaceTile is called for it, so a test can tell a placed tile
    // from one never placed.
    std::array<std::optional<BoardLayout::Box>, 25> tiles{};
    std::array<int, 25> arms;
    std::array<bool, 25> lampGreen{};
    // Both the shown text and the spoken text are kept, but the call log records only the spoken
    // one.
    std::map<Caption, std::pair<std::string, std::string>> captions;  // text, spoken
    std::array<std::string, 25> names;
    // Keyed by the control's kind as an int and its index; a second Describe of the same control
    // overwrites the first here, while calls keeps both.
    std::map<std::pair<int, int>, std::pair<std::string, std::string>> described;  // (kind, index) -> name, description
    std::optional<Control> focus;
    std::optional<std::pair<BoardStudy::Tip, TipPlace>> tip;
    // Every override appends one line here, so tests can check the order of calls and not just the
    // final state.
    std::vector<std::string> calls;
    std::string title, dealNote;

    // Every tile starts with -1, no province shown, until ShowArms sets it.
    RecordingView() { arms.fill(-1); }

    void ShowTitle(const std::string& shown) override { title = shown; }
    void ShowDealNote(const std::string& note) override { dealNote = note; }
    void PlaceTile(int tile, BoardLayout::Box at) override {
        tiles[std::size_t(tile)] = at;
        calls.push_back("PlaceTile " + std::to_string(tile));
    }
    void ShowArms(int tile, int province) override {
        arms[std::size_t(tile)] = province;
        calls.push_back("ShowArms " + std::to_string(tile) + " " + std::to_string(province));
    }
    void ShowLamp(int label, bool green) override {
        lampGreen[std::size_t(label)] = green;
        calls.push_back("ShowLamp " + std::to_string(label) + (green ? " green" : " red"));
    }
    void ShowCaption(Caption caption, const std::string& text, const std::string& spoken) override {
        captions[caption] = {text, spoken};
        calls.push_back("ShowCaption " + spoken);
    }
    void ShowNames(const std::array<std::string, 25>& shown) override {
        names = shown;
        calls.push_back("ShowNames");
    }
    void Describe(Control control, const std::string& name, const std::string& description) override {
        described[{int(control.kind), control.index}] = {name, description};
        calls.push_back("Describe " + name + ": " + description);
    }
    // An empty control clears the focus, and the call is logged all the same.
    void ShowFocus(std::optional<Control> control) override {
        focus = control;
        calls.push_back("ShowFocus");
    }
    void ShowTip(const BoardStudy::Tip& shown, TipPlace place) override {
        tip = {shown, place};
        calls.push_back("ShowTip");
    }
    // The tip is dropped, and the call is logged even when no tip was shown.
    void HideTip() override {
        tip.reset();
        calls.push_back("HideTip");
    }
    // Finds the key the same way Describe builds it and returns only the description part, or an
    // empty string for a control never described.
    std::string Description(BoardNavigator::Kind kind, int index) const {
        const auto found = described.find({int(kind), index});
        return found == described.end() ? std::string() : found->second.second;
    }
};
