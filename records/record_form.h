// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/record_file.h"

#include <optional>
#include <string_view>

// Whether a line has the form the game writes: score, time, date and a name,
// "23 04:17 2003-01-15 Spelaren" (the name may be empty, the time may have
// three digits of minutes).
bool IsRecordLine(std::string_view line);

// A table read in from a file the player chose: a teacher may hand in the
// tables of a whole class, one after the other, as one file. Every record
// line the bytes hold counts, ranked as the game ranks, as if each were a
// game ending in the file's order; the best ten are the table. Nothing when
// the bytes hold text but no record line: a picture or a letter has none, and
// taking it in would push the player's results out.
struct ImportedTable {
    RecordLines best;
    RecordEncoding encoding;
};
std::optional<ImportedTable> ImportRecordFile(std::string_view bytes);
