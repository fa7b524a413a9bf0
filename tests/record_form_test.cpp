// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/record_form.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordForm, TellsARecordLineFromOtherText) {
    // clang-format off
    const struct { const char* line; bool record; } cases[] = {
        {"23 04:17 2003-01-15 Spelaren", true},
        {"00 00:00 2003-01-15 ", true},          // an empty name keeps its space
        {"00 00:00 2003-01-15", true},           // and an editor may have cut it
        {"25 100:00 2026-12-13 Långsam", true},  // three digits of minutes
        {"25 546:07 2026-12-13 Name with  spaces", true},
        {"", false},
        {"23 04:17 2003-01-15Spelaren", false},
        {"23 4:17 2003-01-15 Spelaren", false},
        {"2 04:17 2003-01-15 Spelaren", false},
        {"23 04:17 03-01-15 Spelaren", false},
        {"23 04.17 2003-01-15 Spelaren", false},
        {"23 1000:00 2003-01-15 Spelaren", false},
        {"\x89PNG", false},
        {"{\"json\": true}", false},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(IsRecordLine(c.line), c.record);
    }
}

// One line of the game's form among damaged ones is the player's table; an
// empty file is an empty table; a file with text but no such line is not.
TEST(RecordForm, ATableIsEmptyOrHoldsARecordLine) {
    // clang-format off
    const struct { const char* bytes; bool table; } cases[] = {
        {"", true},
        {"\r\n\r\n\r\n", true},
        {"rad 0\r\n\r\n12 01:02 2020-02-02 Anna\r\nrad 3\r\n", true},
        {"Hej!\r\nDet här är ett brev.\r\n", false},
        {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", false},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(LooksLikeRecordTable(ParseRecordFile(c.bytes)), c.table);
    }
}

}  // namespace
