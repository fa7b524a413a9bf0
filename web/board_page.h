// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// The names of the page's own elements of the board, beyond the controls
// the layout names: the build writes them into the page (first_frame.cpp)
// and the web board finds them there.
namespace BoardPage {

// The panel's instructions as text, which describes the board to a screen
// reader.
inline constexpr const char* InstructionsName = "Instructions";
// The row of glyphs that draws a caption's value: "TimeShowGlyphs".
inline std::string GlyphsName(const char* caption) { return std::string(caption) + "Glyphs"; }

}  // namespace BoardPage
