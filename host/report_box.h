// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include <memory>
#include <string>

// The report: the record table's lines (UTF-8, each ending in CR LF), over
// `parent`, with an OK button and the program's name as title.
std::unique_ptr<QDialog> MakeReportBox(const std::string& text, QWidget* parent);
