// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/arms_names.h"

#include <cstdio>

std::string ArmsUrl(int province) {
    char url[16];
    // Pads to two digits, so province 5 gives "arms/05.svg" and 17 gives "arms/17.svg".
    std::snprintf(url, sizeof url, "arms/%02d.svg", province);
    return url;
}

// Unpadded, unlike ArmsUrl: province 5 gives "arms-5".
std::string ArmsClass(int province) { return "arms-" + std::to_string(province); }
