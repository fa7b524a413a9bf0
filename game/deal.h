// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Where the deal's random numbers come from. Each deal starts the sequence
// afresh from its own number, so deal N is the same however many deals came
// before it. The game uses DealGenerator; a test may hand it numbers of its
// choosing instead.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Reseed(std::uint32_t deal) = 0;
    virtual float Next() = 0;  // 0 <= u < 1
};

// SplitMix64, in integer arithmetic alone: the desktop and the browser draw
// the same numbers for the same deal, bit for bit. Consecutive deal numbers
// give unrelated sequences.
class DealGenerator final : public RandomSource {
public:
    void Reseed(std::uint32_t deal) override { state = deal; }
    float Next() override;

private:
    std::uint64_t state = 0;
};

// A deal number as a player types it: decimal digits only, 0 to 4294967295;
// nothing for anything else.
std::optional<std::uint32_t> ParseDealNumber(std::string_view text);
