// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A calendar day, as the platform gives today's and a record line shows it.
struct Date {
    int year = 0, month = 0, day = 0;
};
