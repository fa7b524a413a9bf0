// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board_texts.h"
#include "game/board_window.h"

#include <array>
#include <optional>
#include <string>

// Studying the coats of arms between games: a name's tooltip shows its arms
// at 128 x 128 with its name; after a game "Rätt!" under them, or, on a name
// paired wrongly, the player's answer beside the right one, "Ditt svar:
// Halland" and "Rätt: Småland". Never while a game runs, where it would give
// the answer away. The host paints the tip and says where the pointer, the
// name and the room on the screen are; this says what the tip holds and
// where it goes.
class BoardStudy {
public:
    using Answer = BoardWindow::Answer;

    struct Point {
        double x, y;
        bool operator==(const Point&) const = default;
    };
    struct Area {
        double x, y, width, height;
    };

    // One picture of the tip with its caption.
    struct Side {
        enum class Picture {
            Arms,       // the arms of `province`
            EmptyTile,  // a picked tile as the board showed it: a square in the tiles' colour
            Outline,    // a name never chosen: an empty dashed outline
        };
        Picture picture;
        int province;  // Arms only
        std::string caption;
        bool operator==(const Side&) const = default;
    };
    struct Tip {
        std::optional<Side> given;  // the player's answer, left of the name's own arms
        Side own;
        bool operator==(const Tip&) const = default;
    };

    void SetNames(const BoardTexts::Names& provinces) { names = provinces; }
    const BoardTexts::Names& Names() const { return names; }
    void SetAnswer(int label, Answer answer) { answers.at(std::size_t(label)) = answer; }
    void Allow(bool allowed) { studyAllowed = allowed; }
    bool Allowed() const { return studyAllowed; }

    // What name `label` tells a screen reader now.
    std::string Description(int label, bool lampGreen) const;
    // What the tip on name `label` holds.
    Tip For(int label) const;

    // What a tip is placed by: the pointer at rest on its name (below and
    // right of it), the keyboard on the name (right of the name, at its top:
    // the point is the name's top right corner), or a finger held on the
    // name (clear of the finger, which covers what lies under and below it).
    enum class Anchor { Pointer, Name, Finger };
    // Where a tip `width` x `height` goes for an anchor at `at`, both in a
    // host's own pixels, kept inside the `room` the host has for it. Only a
    // finger's tip may come out narrower than it is (AtFinger).
    static Area Placed(Anchor anchor, Point at, double width, double height, Area room);

    // Whether name `label` may show its tip now: between games only.
    bool MayShow(int label) const { return studyAllowed && label >= 0 && label < 25; }
    // Where the tip of the name under the pointer goes, below and right of
    // it; nothing where no tip may show.
    std::optional<Point> AtPointer(int label, Point pointer) const;
    // Where the tip of the name under a finger goes, a tip `width` x
    // `height` in `room`, and how wide it may be there: the finger covers
    // what lies under it and below it, so the tip stands above it, centred;
    // where there is no room above, it stands beside the finger, left of it
    // or else right, clear of it; where it fits on neither side, it narrows
    // to the wider side (its captions wrap, its pictures shrink). Nothing
    // where no tip may show.
    std::optional<Area> AtFinger(int label, Point finger, double width, double height, Area room) const;
    static Area ClearOfFinger(Point finger, double width, double height, Area room);
    // Where the tip of the name the keyboard is on goes: beside the name,
    // right of its right edge, at its top.
    static Point BesideName(double nameRight, double nameTop);
    // The tip at `at`, moved back left and up where its right or bottom edge
    // would leave `room`, and never past its left or top edge: a tip wider
    // than the room (a phone held upright) is cut on the right, where its
    // first picture and caption still show, not on the left.
    static Point KeptInside(Point at, double width, double height, Area room);

private:
    BoardTexts::Names names;
    std::array<Answer, 25> answers{};
    bool studyAllowed = false;
};
