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
        EXPECT_EQ(ImportRecordFile(c.bytes).has_value(), c.table);
    }
}

// A teacher's file of the pupils' tables, one after the other: the best ten
// of all its record lines, ranked as the game ranks (ties in the file's
// order), and nothing that is not a record line.
TEST(RecordForm, AnImportRanksEveryRecordLineOfTheFileAndKeepsTheBestTen) {
    std::string file;
    for (int pupil = 0; pupil < 3; ++pupil) {
        for (int k = 0; k < 10; ++k)
            file += std::to_string(10 + k) + " 28:" + std::to_string(10 + pupil) + " 2026-12-0" +
                    std::to_string(pupil + 1) + " Elev " + std::to_string(pupil) + "\r\n";
        file += "en rad som inte hör hit\r\n";
    }
    file += "25 28:00 2026-12-04 B\xE4st\n18 28:45 2026-12-04 Sist";
    const auto imported = ImportRecordFile(file);
    ASSERT_TRUE(imported);
    const RecordLines best = {"25 28:00 2026-12-04 Bäst",   "19 28:10 2026-12-01 Elev 0", "19 28:11 2026-12-02 Elev 1",
                              "19 28:12 2026-12-03 Elev 2", "18 28:10 2026-12-01 Elev 0", "18 28:11 2026-12-02 Elev 1",
                              "18 28:12 2026-12-03 Elev 2", "18 28:45 2026-12-04 Sist",   "17 28:10 2026-12-01 Elev 0",
                              "17 28:11 2026-12-02 Elev 1"};
    EXPECT_EQ(imported->best, best);
    EXPECT_EQ(imported->encoding, RecordEncoding::Windows1252);

    const auto marked = ImportRecordFile(
        "\xEF\xBB\xBF"
        "10 00:30 2003-01-01 \xC5\x81ukasz\r\n");
    ASSERT_TRUE(marked);
    EXPECT_EQ(marked->best[0], "10 00:30 2003-01-01 Łukasz");
    EXPECT_EQ(marked->encoding, RecordEncoding::Utf8);
}

}  // namespace
