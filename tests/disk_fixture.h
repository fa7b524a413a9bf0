// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <sys/stat.h>

// The file's own type and permission bits (a link's, not its target's), or
// 0 when there is no file.
inline mode_t ModeOf(const std::string& path) {
    struct stat file {};
    return ::lstat(path.c_str(), &file) == 0 ? file.st_mode : 0;
}

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// A fresh folder on the real disk for each test.
struct Files : ::testing::Test {
    QTemporaryDir dir;
    // A path in the folder, as the file system's bytes.
    std::string Path(const std::string& name) const { return QFile::encodeName(dir.path()).toStdString() + "/" + name; }
    // Everything in a folder under the test's, hidden files included.
    QStringList Entries(const char* folder = ".") const {
        QStringList names =
            QDir(dir.filePath(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        names.sort(Qt::CaseSensitive);
        return names;
    }
    static void Put(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
};
