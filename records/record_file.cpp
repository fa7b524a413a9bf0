// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/record_file.h"

#include "records/windows1252.h"
#include "text/utf8.h"

#include <utility>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

RecordEncoding RecordFileEncoding(std::string_view bytes) {
    // Without the mark, every file is read as Windows-1252, including UTF-8 that lacks a mark.
    return bytes.starts_with(ByteOrderMark) ? RecordEncoding::Utf8 : RecordEncoding::Windows1252;
}

void ForEachRecordLine(std::string_view bytes, std::size_t most, const std::function<void(std::string)>& line) {
    const bool utf8 = RecordFileEncoding(bytes) == RecordEncoding::Utf8;
    // The mark is dropped so that it never becomes part of the first line.
    if (utf8) bytes.remove_prefix(ByteOrderMark.size());
    std::size_t start = 0;
    // Stops after most lines or at the end of the bytes. A final line end adds no empty line, and
    // empty bytes give no call at all.
    for (std::size_t k = 0; k < most && start < bytes.size(); ++k) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = bytes.size();
        const std::string_view text = bytes.substr(start, end - start);
        line(utf8 ? DecodeUtf8(text) : DecodeWindows1252(text));
        // CR LF counts as one line end, while a lone CR or LF counts as one byte: "a\r\rb" gives
        // "a", "", "b". At the end of the bytes, start passes size and the loop stops.
        start = end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1);
    }
}

RecordLines ParseRecordFile(std::string_view bytes) {
    RecordLines lines;
    std::size_t k = 0;
    // most is RecordCount, so k never runs past the array; lines that are never called stay empty.
    ForEachRecordLine(bytes, RecordCount, [&](std::string line) { lines[k++] = std::move(line); });
    return lines;
}

std::string FormatRecordFile(std::span<const std::string> records, RecordEncoding encoding) {
    const bool utf8 = encoding == RecordEncoding::Utf8;
    std::string bytes(utf8 ? ByteOrderMark : "");
    // The span must hold at least RecordCount entries. Every line, the last included, ends in CR
    // LF.
    for (int k = 0; k < RecordCount; ++k) bytes += (utf8 ? records[k] : EncodeWindows1252(records[k])) + "\r\n";
    return bytes;
}

std::string ReportText(std::span<const std::string> records, RecordEncoding encoding) {
    std::string text;
    for (int k = 0; k < RecordCount; ++k)
        text +=
            (encoding == RecordEncoding::Utf8 ? records[k] : DecodeWindows1252(EncodeWindows1252(records[k]))) + "\r\n";
    return text;
}

std::string CleanName(std::string_view name) {
    std::string clean;
    std::size_t pos = 0;
    // count counts code points, not bytes, and a CR LF pair counts as one of them, so "a\r\nb"
    // becomes "a b".
    for (std::size_t count = 0; count < NameLimit && pos < name.size(); ++count) {
        const char32_t c = NextCodePoint(name, pos);
        if (c == '\r' && pos < name.size() && name[pos] == '\n') ++pos;
        // C0 controls, DEL and the C1 range all become spaces.
        AppendUtf8(clean, c < 0x20 || (c >= 0x7F && c <= 0x9F) ? U' ' : c);
    }
    return clean;
}
