// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/record_file.h"

#include "records/windows1252.h"

RecordLines ParseRecordFile(std::string_view bytes) {
    RecordLines lines;
    std::size_t start = 0;
    for (int k = 0; k < RecordCount && start < bytes.size(); ++k) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = bytes.size();
        lines[k] = DecodeWindows1252(bytes.substr(start, end - start));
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
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '\r' && i + 1 < name.size() && name[i + 1] == '\n') ++i;
        clean += name[i] == '\r' || name[i] == '\n' ? ' ' : name[i];
    }
    return clean;
}
