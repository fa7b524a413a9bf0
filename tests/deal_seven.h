// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <fstream>
#include <sstream>
#include <string>

// Game 7 as deal_seven.txt pins it for every host: the province on each tile.
inline std::array<int, 25> DealSeven() {
    std::ifstream file(DEAL_SEVEN);
    std::stringstream numbers;
    for (std::string line; std::getline(file, line);)
        if (!line.starts_with('#')) numbers << line << ' ';
    std::array<int, 25> provinces;
    provinces.fill(-1);
    for (int& province : provinces) numbers >> province;
    return provinces;
}
