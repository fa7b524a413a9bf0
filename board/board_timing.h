// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

// How long the board's input waits, the same in every host.
namespace BoardTiming {

// After the name prompt shows, no press, click, Enter, Escape or Space
// answers it for this long (as long as browsers guard their own prompts):
// otherwise the tap that made the last pairing, the second click of a
// double click or a double Enter answers a prompt nobody has seen.
inline constexpr std::chrono::milliseconds PromptGuard{500};

}  // namespace BoardTiming
