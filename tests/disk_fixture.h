#pragma once

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

// A fresh folder on the real disk for each test.
struct Files : ::testing::Test {
    QTemporaryDir dir;
    std::string Path(const char* name) const { return (dir.path() + "/" + name).toStdString(); }
    static void Put(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
};
