// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/record_form.h"

#include "records/record_table.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Matches `pattern` at the start of `text`: '9' stands for any digit, any
// other character for itself.
bool Matches(std::string_view text, std::string_view pattern) {
    // A text shorter than the pattern never matches; a longer one is matched on its start alone.
    if (text.size() < pattern.size()) return false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (pattern[i] == '9' ? !digit : text[i] != pattern[i]) return false;
    }
    return true;
}

}  // namespace

bool IsRecordLine(std::string_view line) {
    // Two score digits, a space and two digits of minutes.
    if (!Matches(line, "99 99")) return false;
    std::string_view rest = line.substr(5);
    // For example, "23 104:17 2003-01-15 X" takes its third minute digit here.
    if (Matches(rest, "9")) rest.remove_prefix(1);  // from 100 minutes on
    // A colon, the seconds, a space and the date make 14 characters.
    if (!Matches(rest, ":99 9999-99-99")) return false;
    rest.remove_prefix(14);
    // After the date, the line either ends or has a space before the name, so "2003-01-15X" is
    // refused.
    return rest.empty() || rest.front() == ' ';
}

std::optional<ImportedTable> ImportRecordFile(std::string_view bytes) {
    std::array<std::string, RecordCount + 1> table;
    bool any = false, text = false;
    // Every line is read, with no limit. Each record line goes into the eleventh slot and is
    // ranked in among the ten; whatever sorts into the eleventh slot is dropped when the next line
    // overwrites it.
    ForEachRecordLine(bytes, std::numeric_limits<std::size_t>::max(), [&](std::string line) {
        // A file that is empty or holds only blank lines gives an empty table rather than nothing.
        text = text || !line.empty();
        if (!IsRecordLine(line)) return;
        any = true;
        table[RecordCount] = std::move(line);
        SortRecords(table, 0, RecordCount);
    });
    if (text && !any) return std::nullopt;
    // The encoding follows the file's mark, so the table is written back as it came.
    ImportedTable imported{{}, RecordFileEncoding(bytes)};
    std::move(table.begin(), table.begin() + RecordCount, imported.best.begin());
    return imported;
}
