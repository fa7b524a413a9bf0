// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/deal.h"

#include <limits>

float DealGenerator::Next() {
    std::uint64_t z = state += 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    z ^= z >> 31;
    // 24 bits over 2^24 is exact in a float and never reaches 1, where a
    // wider value could round up to 1.0.
    return float(z >> 40) / float(1u << 24);
}

std::optional<std::uint32_t> ParseDealNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::uint64_t number = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + std::uint64_t(c - '0');
        if (number > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    }
    return std::uint32_t(number);
}
