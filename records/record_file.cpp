// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/record_file.h"

#include "records/windows1252.h"
#include "text/utf8.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

RecordLines ParseRecordFile(std::string_view bytes) {
    const bool utf8 = bytes.starts_with(ByteOrderMark);
    if (utf8) bytes.remove_prefix(ByteOrderMark.size());
    RecordLines lines;
    std::size_t start = 0;
    for (int k = 0; k < RecordCount && start < bytes.size(); ++k) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = bytes.size();
        const std::string_view line = bytes.substr(start, end - start);
        lines[k] = utf8 ? DecodeUtf8(line) : DecodeWindows1252(line);
        start = end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return lines;
}

std::string FormatRecordFile(std::span<const std::string> records) {
    std::string bytes;
    for (int k = 0; k < RecordCount; ++k) bytes += EncodeWindows1252(records[k]) + "\r\n";
    return bytes;
}

std::string ReportText(std::span<const std::string> records) {
    std::string text;
    for (int k = 0; k < RecordCount; ++k) text += DecodeWindows1252(EncodeWindows1252(records[k])) + "\r\n";
    return text;
}

std::string CleanName(std::string_view name) {
    std::string clean;
    std::size_t pos = 0;
    for (std::size_t count = 0; count < NameLimit && pos < name.size(); ++count) {
        const char32_t c = NextCodePoint(name, pos);
        if (c == '\r' && pos < name.size() && name[pos] == '\n') ++pos;
        AppendUtf8(clean, c < 0x20 || (c >= 0x7F && c <= 0x9F) ? U' ' : c);
    }
    return clean;
}
