// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/record_table.h"

#include "text/utf8.h"

#include <cstdio>
#include <tuple>
#include <utility>

namespace {

// The first `count` characters from character `first` (0-based) of a UTF-8
// text. Characters, not bytes: "ä" is one character of a record line.
std::string_view Characters(std::string_view text, std::size_t first, std::size_t count) {
    text.remove_prefix(CharactersSize(text, first));
    return text.substr(0, CharactersSize(text, count));
}

bool Digit(char c, char last = '9') { return c >= '0' && c <= last; }

// Seconds of a whole time from 100 minutes on (three digits of minutes, a
// colon, two of seconds, then a space or the line's end; the clock stops at
// "546:07"), or -1 for any other time field.
int LongSeconds(const std::string& line) {
    const std::string_view t = Characters(line, 3, 7);
    if (t.size() < 6 || !Digit(t[0]) || t[0] == '0' || !Digit(t[1]) || !Digit(t[2]) || t[3] != ':' ||
        !Digit(t[4], '5') || !Digit(t[5]) || (t.size() > 6 && t[6] != ' '))
        return -1;
    return ((t[0] - '0') * 100 + (t[1] - '0') * 10 + (t[2] - '0')) * 60 + (t[4] - '0') * 10 + (t[5] - '0');
}

// A time as the ranking sees it: its first five characters, as stored tables
// have always been ranked. Those would put "100:00" between "09:59" and
// "10:00", so a time from 100 minutes on ranks right after "99:59", the
// longest five-character time, by its value; odd fields that come after
// "99:59" by character code stay behind it.
struct TimeKey {
    std::string_view text;
    int longSeconds;
    bool operator>(const TimeKey& other) const {
        return std::tie(text, longSeconds) > std::tie(other.text, other.longSeconds);
    }
};

// Score and time as the ranking sees them. Comparing UTF-8 bytes orders
// texts by character code, exactly as comparing the characters would.
std::string_view Score(const std::string& line) { return Characters(line, 0, 2); }
TimeKey Time(const std::string& line) {
    const int seconds = LongSeconds(line);
    return seconds < 0 ? TimeKey{Characters(line, 3, 5), -1} : TimeKey{"99:59", seconds};
}

}  // namespace

std::string FormatDate(const Date& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string RecordLine(const std::string& score, const std::string& time, const Date& date, const std::string& name) {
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
            if (Score(table[i]) == Score(table[j]) && Time(table[i]) > Time(table[j])) Swap(table[i], table[j]);
        }
    }
}
