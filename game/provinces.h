// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <string_view>

// The 25 provinces in Swedish alphabetical order (å, ä, ö after z). A
// province's index here is its identity everywhere: its coat of arms, its
// name label, its lamp.
// clang-format off
inline constexpr std::array<std::string_view, 25> ProvinceCatalogue = {
    "Blekinge",     "Bohuslän",    "Dalarna",      "Dalsland",      "Gotland",
    "Gästrikland",  "Halland",     "Hälsingland",  "Härjedalen",    "Jämtland",
    "Lappland",     "Medelpad",    "Norrbotten",   "Närke",         "Skåne",
    "Småland",      "Södermanland", "Uppland",     "Värmland",      "Västerbotten",
    "Västergötland", "Västmanland", "Ångermanland", "Öland",         "Östergötland"};
// clang-format on

// The catalogue as the texts the board and the pictures take.
inline std::array<std::string, 25> CatalogueNames() {
    std::array<std::string, 25> names;
    for (std::size_t k = 0; k < names.size(); ++k) names[k] = std::string(ProvinceCatalogue[k]);
    return names;
}
