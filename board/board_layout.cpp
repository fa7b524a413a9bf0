// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/board_layout.h"

std::string BoardLayout::ControlName(const char* array, int index) {
    return std::string(array) + "(" + std::to_string(index) + ")";
}
