// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/record_file.h"
#include "records/record_table.h"
#include "records/windows1252.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

using namespace std::string_literals;

namespace {

std::vector<std::string> Sorted(std::vector<std::string> table) {
    SortRecords(table, 0, std::int16_t(table.size() - 1));
    return table;
}

TEST(Ranking, NewLineLandsBeforeTheFirstLineItBeats) {
    std::vector<std::string> table = {"25 01:00 2003-01-01 A", "24 00:30 2003-01-01 B", "24 00:40 2003-01-01 C",
                                      "20 09:00 2003-01-01 D", "03 00:01 2003-01-01 E", "24 00:35 2003-01-01 New"};
    EXPECT_EQ(Sorted(table),
              (std::vector<std::string>{"25 01:00 2003-01-01 A", "24 00:30 2003-01-01 B", "24 00:35 2003-01-01 New",
                                        "24 00:40 2003-01-01 C", "20 09:00 2003-01-01 D", "03 00:01 2003-01-01 E"}));
}

// Equal score and time: the exchange passes leave such lines where they put
// them, which is not always the order they came in.
TEST(Ranking, TiesKeepTheOrderThePassesLeave) {
    EXPECT_EQ(Sorted({"10 01:00 x first", "10 01:00 x second"}),
              (std::vector<std::string>{"10 01:00 x first", "10 01:00 x second"}));
    EXPECT_EQ(Sorted({"10 01:00 b", "10 01:00 c", "10 00:30 d"}),
              (std::vector<std::string>{"10 00:30 d", "10 01:00 c", "10 01:00 b"}));
}

TEST(Ranking, OddLinesRankByCharacterCode) {
    EXPECT_EQ(Sorted({"", "00 00:01 x", "ab", "9", "25 59:59 y", "1"}),
              (std::vector<std::string>{"ab", "9", "25 59:59 y", "1", "00 00:01 x", ""}));
}

// Five characters of "100:00" would rank it between "09:59" and "10:00".
// Whole times from 100 minutes on rank after "99:59" by their value, and
// before the odd time fields that rank after "99:59" by character code.
TEST(Ranking, TimesFromHundredMinutesRankAfterShorterOnesByValue) {
    EXPECT_EQ(Sorted({"10 59:59 a", "10 10:00 b", "10 100:00 c", "10 09:59 d"}),
              (std::vector<std::string>{"10 09:59 d", "10 10:00 b", "10 59:59 a", "10 100:00 c"}));
    EXPECT_EQ(Sorted({"10 9:00 odd", "10 546:07 a", "10 99:59 b", "10 101:00 c", "10 100:59 d", "11 546:07 e",
                      "10 100:0", "10 100:00"}),
              (std::vector<std::string>{"11 546:07 e", "10 100:0", "10 99:59 b", "10 100:00", "10 100:59 d",
                                        "10 101:00 c", "10 546:07 a", "10 9:00 odd"}));
}

TEST(Ranking, ComparesCharactersNotBytes) {
    // "ä" is one character: the time field of "ä1 00:02" starts after the
    // space, as it would for any other first letter.
    EXPECT_EQ(Sorted({"ä1 00:09 a", "ä1 00:02 b"}), (std::vector<std::string>{"ä1 00:02 b", "ä1 00:09 a"}));
}

TEST(RecordLine, JoinsScoreTimeDateAndName) {
    EXPECT_EQ(RecordLine("07", "100:00", {2003, 1, 5}, "Åsa, \"Ö\""), "07 100:00 2003-01-05 Åsa, \"Ö\"");
    EXPECT_EQ(RecordLine("00", "00:03", {999, 12, 31}, ""), "00 00:03 0999-12-31 ");
}

TEST(Windows1252, EveryByteButLineEndsSurvivesTheRoundTrip) {
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n') bytes += char(b);
    EXPECT_EQ(EncodeWindows1252(DecodeWindows1252(bytes)), bytes);
    EXPECT_EQ(DecodeWindows1252("\x80\x8a\xe5\xe4\xf6\x81"), "€Šåäö\u0081");
}

TEST(Windows1252, UnmappableCharactersAndBrokenUtf8BecomeQuestionMarks) {
    EXPECT_EQ(EncodeWindows1252("Ł😀\u0080x"), "???x");
    EXPECT_EQ(EncodeWindows1252("a\xC3"), "a?");
    EXPECT_EQ(EncodeWindows1252("\xFF\xE4z"), "??z");
}

// A file's bytes and the first lines read from it; the rest are empty.
struct ReadCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> first;
};

void ExpectRead(std::span<const ReadCase> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordLines lines = ParseRecordFile(c.bytes);
        for (std::size_t k = 0; k < c.first.size(); ++k) EXPECT_EQ(lines[k], c.first[k]) << k;
        for (std::size_t k = c.first.size(); k < 10; ++k) EXPECT_EQ(lines[k], "") << k;
    }
}

TEST(RecordFile, ReadsTenLinesWhateverTheLineEnds) {
    const ReadCase cases[] = {
        {"crlf", "a\r\nb\r\n", {"a", "b", ""}},
        {"lf only", "a\nb\n", {"a", "b", ""}},
        {"no final break", "a\r\nb", {"a", "b", ""}},
        {"lone cr", "a\rb\r\r\nc", {"a", "b", "", "c"}},
        {"empty", "", {"", ""}},
        {"only crs", "\r\r\r\r\r\r\r\r\r\r\r\r", {"", ""}},
        {"comma and quote", "25 00:10 2003-01-01 \"Bo, Eva\"\r\n", {"25 00:10 2003-01-01 \"Bo, Eva\""}},
        {"nul and high bytes", std::string("x\0y\xe5", 4), {"x\0yå"s}},
    };
    ExpectRead(cases);
}

TEST(RecordFile, KeepsOnlyTheFirstTenLines) {
    std::string bytes;
    for (int k = 0; k < 12; ++k) bytes += std::to_string(k) + "\r\n";
    const RecordLines lines = ParseRecordFile(bytes);
    EXPECT_EQ(lines[9], "9");
    std::vector<std::string> table(lines.begin(), lines.end());
    EXPECT_EQ(FormatRecordFile(table), bytes.substr(0, bytes.find("10\r\n")));
}

TEST(RecordFile, WritesTenCrLfLinesAndTheSameReport) {
    std::vector<std::string> table(11);
    table[0] = "25 00:10 2003-01-01 Åsa";
    table[10] = "never written";
    EXPECT_EQ(FormatRecordFile(table),
              "25 00:10 2003-01-01 \xC5sa\r\n"
              "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    EXPECT_EQ(ReportText(table), "25 00:10 2003-01-01 Åsa\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

// A text editor saves UTF-8 with a byte order mark in front. After the mark
// the lines are UTF-8, and a byte that cannot be UTF-8 is still read as the
// game wrote it; without the mark at the very start nothing changes.
TEST(RecordFile, ByteOrderMarkAtTheStartMeansUtf8) {
    const ReadCase cases[] = {
        {"utf-8",
         "\xEF\xBB\xBF"
         "10 00:30 2003-01-01 \xC3\x85sa \xF0\x9F\x98\x80\r\n09 x\r\n",
         {"10 00:30 2003-01-01 Åsa 😀", "09 x"}},
        {"windows-1252 bytes after the mark",
         "\xEF\xBB\xBF"
         "\xC5sa \x80\r\n\xE4\n",
         {"Åsa €", "ä"}},
        {"overlong, surrogate, cut short", "\xEF\xBB\xBF\xC0\xAF \xED\xA0\x80 \xE2\x82", {"À¯ í\u00A0€ â\u201A"}},
        {"only the mark", "\xEF\xBB\xBF", {""}},
        {"no mark", "\xC3\x85sa\r\n", {"Ã…sa"}},
        {"mark on a later line",
         "a\r\n\xEF\xBB\xBF"
         "b",
         {"a", "ï»¿b"}},
    };
    ExpectRead(cases);
}

// A table that came as UTF-8 goes back as UTF-8, with its mark, every
// character kept, in the file and in the report.
TEST(RecordFile, WritesATableBackInTheEncodingItCameIn) {
    const std::string marked =
        "\xEF\xBB\xBF"
        "10 00:30 2003-01-01 \xC5\x81ukasz \xE6\x9D\x8E\xE5\xB0\x8F\xE9\xBE\x8D\r\n";
    ASSERT_EQ(RecordFileEncoding(marked), RecordEncoding::Utf8);
    const RecordLines lines = ParseRecordFile(marked);
    std::string file = marked;
    for (int k = 1; k < 10; ++k) file += "\r\n";
    EXPECT_EQ(FormatRecordFile(lines, RecordEncoding::Utf8), file);
    const std::string shown = "10 00:30 2003-01-01 Łukasz 李小龍\r\n";
    EXPECT_EQ(ReportText(lines, RecordEncoding::Utf8).substr(0, shown.size()), shown);
    EXPECT_EQ(RecordFileEncoding("10 00:30 2003-01-01 \xC5sa\r\n"), RecordEncoding::Windows1252);
}

TEST(RecordFile, NameKeepsItsFirstHundredCharactersWithControlsAsSpaces) {
    const std::string longest = [] {
        std::string s;
        for (int i = 0; i < 100; ++i) s += "å";
        return s;
    }();
    // clang-format off
    const struct { const char* name; std::string typed, clean; } cases[] = {
        {"line breaks", "a\r\nb\nc\rd\n\ne", "a b c d  e"},
        {"other controls", "a\tb\x01"s + '\0' + "c\x7F\u0085\u009Fd", "a b  c   d"},
        {"not controls", "\u00A0\u2028å😀", "\u00A0\u2028å😀"},
        {"broken utf-8", "a\xC3 \xE5", "a\uFFFD \uFFFD"},
        {"101 letters", std::string(101, 'x'), std::string(100, 'x')},
        {"characters, not bytes", longest + "å", longest},
        {"never half a character", std::string(99, 'x') + "😀z", std::string(99, 'x') + "😀"},
        {"a line break at the limit", std::string(99, 'x') + "\r\nz", std::string(99, 'x') + " "},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CleanName(c.typed), c.clean);
    }
}

}  // namespace
