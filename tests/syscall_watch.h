// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Runs `action` on a thread of its own and lists, in order, the system calls
// it makes that change the process's file mode mask or make file changes
// durable: "umask", "fsync PATH" (also for fdatasync), "rename NAME" (the new
// name's last part). The kernel holds each such call until it is written
// down, then lets it run. Empty when this kernel cannot watch system calls
// (no seccomp user notification).
std::optional<std::vector<std::string>> WatchSystemCalls(const std::function<void()>& action);
