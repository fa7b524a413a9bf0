// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board_timing.h"
#include "game/host_services.h"
#include "host/disk_record_store.h"
#include "host/record_folder.h"

#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QInputDialog;
class QTimer;
class QWidget;

// The platform as Qt gives it: dialogs on top of the board window, the
// board's Tidtagare timer, the record file on the disk.
class QtHost : public HostServices {
public:
    // Where the records live follows from the program's folder (RecordFolder).
    QtHost(QWidget& window, QTimer& tidtagare, const std::string& programFolder = ProgramFolder());

    std::optional<std::uint32_t> AskedDeal() override { return firstDeal; }
    std::uint32_t TimeOfDay() override;
    Date Today() override;
    RecordStore& Store() override;  // Record.dat in the records' folder
    void InputBox(const std::string& prompt, const std::string& title,
                  std::function<void(std::string)> answered) override;
    void MsgBox(const std::string& text, std::function<void()> closed) override;
    void Warning(const std::string& text, std::function<void()> closed) override;
    void Defer(std::function<void()> work) override;
    void EnableTimer(bool on) override;
    void End() override;

    // The player asked for the series of deals from `first` on.
    void PlayDeals(std::uint32_t first) { firstDeal = first; }

    // How long after the name prompt shows no click or Enter answers it.
    std::chrono::milliseconds promptGuard{BoardTiming::PromptGuard};
    // How large the board is drawn, logical pixels to a design pixel: the
    // dialogs grow with it.
    std::function<double()> boardScale = [] { return 1.0; };

private:
    QInputDialog& Prompt();

    QWidget& window;
    QTimer& tidtagare;
    DiskRecordStore records;
    std::optional<std::uint32_t> firstDeal;
    QInputDialog* prompt = nullptr;  // made while the first game runs, kept for the next
};
