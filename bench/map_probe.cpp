// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and reports how long it took to map its first window and
// how much memory it held at its peak.
//
//   map_probe SETTLE_MS PROGRAM [ARGS...]
//
// Prints "MAP_MS PEAK_KB": milliseconds from just before the launch until
// the X server maps a top-level window of that process (told by its
// _NET_WM_PID), then the peak resident set (VmHWM) after the program has run
// SETTLE_MS longer. Ends the program it started, and only that one. Meant
// for a private X server without a window manager, where top-level windows
// are children of the root window.
#include "x_client.h"

#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto MapTimeout = std::chrono::seconds(20);

// Waits for a MapNotify of a window of `child` and notes when it came.
// False if the program never mapped one; `exited` tells whether it is gone
// (and reaped) already.
bool WaitForMap(xcb_connection_t* c, xcb_atom_t pidAtom, pid_t child, Clock::time_point& mapped, bool& exited) {
    const Clock::time_point deadline = Clock::now() + MapTimeout;
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            const auto now = Clock::now();
            const bool map = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            std::free(event);
            if (map && WindowPid(c, window, pidAtom) == child) {
                mapped = now;
                return true;
            }
        }
        exited = waitpid(child, nullptr, WNOHANG) == child;
        if (exited || xcb_connection_has_error(c)) return false;
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&fd, 1, 50);
    }
    return false;
}

long PeakKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: map_probe SETTLE_MS PROGRAM [ARGS...]\n");
        return 2;
    }
    const int settle = std::atoi(argv[1]);
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "map_probe: no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the server has the mask before the program starts.
    if (xcb_generic_error_t* error =
            xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask))) {
        std::fprintf(stderr, "map_probe: cannot watch the root window\n");
        std::free(error);
        return 1;
    }
    const xcb_atom_t pidAtom = Atom(c, "_NET_WM_PID");

    const Clock::time_point launched = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        std::fprintf(stderr, "map_probe: cannot start %s: %s\n", argv[2], std::strerror(errno));
        _exit(127);
    }
    Clock::time_point mapped;
    bool exited = false;
    if (!WaitForMap(c, pidAtom, child, mapped, exited)) {
        std::fprintf(stderr, "map_probe: %s mapped no window\n", argv[2]);
        if (!exited) End(child);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(settle));
    const long peak = PeakKilobytes(child);
    End(child);
    xcb_disconnect(c);
    std::printf("%.2f %ld\n", std::chrono::duration<double, std::milli>(mapped - launched).count(), peak);
    return peak < 0;
}
