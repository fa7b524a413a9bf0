// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// Where the page finds a province's coat of arms: arms/17.svg is Uppland
// (the build copies each SVG there, first_frame.cpp). The page script draws
// its strip of the arms from these too.
std::string ArmsUrl(int province);
// The class a tile dealt that province has, which the page's style sheet
// gives its picture: "arms-17".
std::string ArmsClass(int province);
