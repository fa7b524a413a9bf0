// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target over the record table: reading Record.dat, ranking a new
// line in, and writing the file back. The input is a new line's parts
// followed by the file's bytes.
#include "game/clock.h"
#include "records/record_file.h"
#include "records/record_table.h"
#include "records/windows1252.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

// Characters first.. of a valid UTF-8 text, decoded here on their own so
// the check does not lean on the code it checks.
std::u32string Characters(const std::string& utf8, std::size_t first, std::size_t count) {
    std::u32string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = utf8[i];
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        text += c;
        i += extra + 1;
    }
    return first >= text.size() ? std::u32string() : text.substr(first, count);
}

// Whether a text is well-formed UTF-8, as the C library's converter judges it.
bool WellFormed(const std::string& text) {
    static const iconv_t converter = iconv_open("UTF-32LE", "UTF-8");
    std::string in = text;
    std::u32string out(text.size() + 1, U'\0');
    char* from = in.data();
    char* to = reinterpret_cast<char*>(out.data());
    std::size_t left = in.size(), room = out.size() * sizeof(char32_t);
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    return iconv(converter, &from, &left, &to, &room) != std::size_t(-1) && left == 0;
}

// The time as the table is ranked by: its first five characters, except a
// whole time from 100 minutes on, which ranks right after "99:59" by value.
std::pair<std::u32string, int> TimeRank(const std::string& line) {
    std::u32string time = Characters(line, 3, 7);
    if (time.size() == 7 && time[6] == U' ') time.pop_back();
    const std::u32string pattern = U"100:00";  // each character: the lowest allowed
    const std::u32string highest = U"999:59";
    bool whole = time.size() == pattern.size();
    for (std::size_t k = 0; whole && k < time.size(); ++k) whole = time[k] >= pattern[k] && time[k] <= highest[k];
    if (!whole) return {Characters(line, 3, 5), -1};
    int minutes = 0, seconds = 0;
    for (int k = 0; k < 3; ++k) minutes = minutes * 10 + int(time[k] - U'0');
    for (int k = 4; k < 6; ++k) seconds = seconds * 10 + int(time[k] - U'0');
    return {U"99:59", minutes * 60 + seconds};
}

// Raw lines as the reader splits them, before any decoding.
std::array<std::string, 10> RawLines(const std::string& bytes) {
    std::array<std::string, 10> lines;
    std::size_t start = 0;
    for (int k = 0; k < 10 && start < bytes.size(); ++k) {
        std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        lines[k] = bytes.substr(start, end - start);
        start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // Names come from the prompt as UTF-8, with characters the file cannot hold.
    const std::string score = CleanName(DecodeWindows1252(input.ConsumeBytesAsString(2)));
    const auto seconds = input.ConsumeIntegralInRange<std::int16_t>(0, 32767);
    std::string name = DecodeWindows1252(input.ConsumeRandomLengthString(160));
    if (input.ConsumeBool()) name += "Łódź 😀";
    const std::string file = input.ConsumeRemainingBytesAsString();

    const RecordLines stored = ParseRecordFile(file);
    const std::string mark = "\xEF\xBB\xBF";
    const bool marked = file.starts_with(mark);
    const std::array<std::string, 10> raw = RawLines(marked ? file.substr(mark.size()) : file);
    std::array<std::string, 11> table;
    std::copy(stored.begin(), stored.end(), table.begin());
    const std::string newLine = RecordLine(score, SecsToMins(seconds), {2003, 1, 15}, CleanName(name));
    table[10] = newLine;
    // The name keeps at most a hundred characters, none of them a control.
    const std::u32string whole = Characters(newLine, 0, std::string::npos);
    Check(whole.size() <= Characters(score, 0, 2).size() + SecsToMins(seconds).size() + 13 + 100);
    Check(std::none_of(whole.begin(), whole.end(), [](char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }));
    std::array<std::string, 11> before = table;
    SortRecords(table, 0, 10);

    // Ranked: higher score first, then shorter time, by character code.
    for (int i = 0; i < 11; ++i)
        for (int j = i + 1; j < 11; ++j) {
            const auto a = Characters(table[i], 0, 2), b = Characters(table[j], 0, 2);
            Check(a > b || (a == b && TimeRank(table[i]) <= TimeRank(table[j])));
        }
    // Nothing lost or made up.
    std::array<std::string, 11> after = table;
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    Check(before == after);

    // Exactly ten CR LF lines, in the encoding the table came in, and every
    // stored line written back byte for byte.
    const std::string written = FormatRecordFile(table, RecordFileEncoding(file));
    Check(std::count(written.begin(), written.end(), '\n') == 10);
    Check(std::count(written.begin(), written.end(), '\r') == 10);
    for (std::size_t at = written.find('\n'); at != std::string::npos; at = written.find('\n', at + 1))
        Check(at > 0 && written[at - 1] == '\r');
    // A table without the mark is Windows-1252 byte for byte; one with it
    // keeps every line that is UTF-8 as it stands, and any other is read as
    // some UTF-8 of its own.
    for (int k = 0; k < 10; ++k) {
        if (!marked) Check(EncodeWindows1252(stored[k]) == raw[k]);
        else Check(WellFormed(stored[k]) && (stored[k] == raw[k] || !WellFormed(raw[k])));
    }
    const RecordLines reread = ParseRecordFile(written);
    // A table that came as UTF-8 keeps its mark and reads back as it was
    // ranked, the new name's every character included.
    if (marked) {
        Check(written.starts_with(mark));
        for (int k = 0; k < 10; ++k) Check(reread[k] == table[k]);
        return 0;
    }
    // A damaged line that starts with the mark may rank first; the file then
    // reads as UTF-8 next time, which the checks above cover.
    if (written.starts_with(mark)) return 0;
    for (int k = 0; k < 10; ++k) Check(reread[k] == DecodeWindows1252(EncodeWindows1252(table[k])));
    // Lines read as Windows-1252 come back as they were; the new line may
    // hold what the code page lacks, and keeps what the check above says.
    for (int k = 0; k < 10; ++k)
        if (table[k] != newLine || std::find(stored.begin(), stored.end(), table[k]) != stored.end())
            Check(reread[k] == table[k]);
    return 0;
}
