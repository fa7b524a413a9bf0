// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "host/host_services.h"

#include <random>

class QTimer;
class QWidget;

// The platform as Qt gives it: dialogs on top of the board window, the
// board's Tidtagare timer, the files beside the program.
class QtHost : public HostServices {
public:
    QtHost(QWidget& window, QTimer& tidtagare);

    std::string AppPath() override;  // where Record.dat lives
    char PathSeparator() override;
    float Timer() override;
    void Randomize(float seed) override;
    float Rnd() override;
    Date Today() override;
    FileContents ReadFile(const std::string& path, std::size_t limit) override;
    FileResult WriteFile(const std::string& path, const std::string& bytes) override;
    FileResult LockRecords(const std::string& path) override;
    void UnlockRecords() override;
    std::string InputBox(const std::string& prompt, const std::string& title) override;
    void MsgBox(const std::string& text) override;
    void Warning(const std::string& text) override;
    void EnableTimer(bool on) override;
    void End() override;

private:
    QWidget& window;
    QTimer& tidtagare;
    std::string folder;
    std::mt19937 generator;
    int recordLock = -1;
};
