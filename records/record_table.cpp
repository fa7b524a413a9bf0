// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/record_table.h"

#include <cstdio>
#include <utility>

namespace {

// The first `count` characters from character `first` (0-based) of a UTF-8
// text. Characters, not bytes: "ä" is one character of a record line.
std::string_view Characters(std::string_view text, std::size_t first, std::size_t count) {
    std::size_t begin = text.size(), end = text.size(), index = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // continuation byte
        if (index == first) begin = i;
        if (index == first + count) {
            end = i;
            break;
        }
        ++index;
    }
    return begin >= end ? std::string_view() : text.substr(begin, end - begin);
}

// Score and time as the ranking sees them. Comparing UTF-8 bytes orders
// texts by character code, exactly as comparing the characters would.
std::string_view Score(const std::string& line) { return Characters(line, 0, 2); }
std::string_view Time(const std::string& line) { return Characters(line, 3, 5); }

}  // namespace

std::string FormatDate(const Date& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string RecordLine(const std::string& score, const std::string& time, const Date& date,
                       const std::string& name) {
    return score + " " + time + " " + FormatDate(date) + " " + name;
}

void Swap(std::string& Value1, std::string& Value2) { std::swap(Value1, Value2); }

// Exchange passes, not std::sort: lines equal in score and time keep the
// order these passes leave them in, and the player sees that order. The
// second test looks at the entries as the first one left them.
void SortRecords(std::span<std::string> table, std::int16_t lo, std::int16_t hi) {
    for (int i = lo; i < hi; ++i) {
        for (int j = i + 1; j <= hi; ++j) {
            if (Score(table[i]) < Score(table[j])) Swap(table[i], table[j]);
            if (Score(table[i]) == Score(table[j]) && Time(table[i]) > Time(table[j]))
                Swap(table[i], table[j]);
        }
    }
}
