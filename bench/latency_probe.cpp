// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays whole games through the X server and times each click from the mouse
// press to the changed pixels on screen.
//
//   latency_probe RATIO GAMES PROGRAM
//
// Every game runs in a fresh process: PROGRAM is copied into a new temporary
// folder, where it keeps its Record.dat, and started with
// QT_SCALE_FACTOR=RATIO. Once its window is mapped (the board fills it, at
// the scale the game opens it at on this screen) and has settled, the probe
// presses Start, pairs tile i with name i
// for i = 0..24, and answers the name prompt and the report with Return, all
// through XTEST. It prints a line a measurement, in milliseconds from just
// after the press was sent:
//
//   start MS    until the server draws into a tile (X DAMAGE): the arms
//   tile MS     until it draws into the clicked tile: the picture goes
//   name MS     until it draws into the name's lamp: the lamp turns green
//   prompt MS   from the last name's press until the name prompt is mapped
//
// Drawing elsewhere (the clock's tick) and drawing that was pending before
// the press do not count. Exits non-zero if the game shows no window, no
// change within 2 s of a click or no prompt within 5 s. Ends the programs it
// started, and only those, and removes their folders. Meant for a private X
// server without a window manager, where top-level windows are children of
// the root window.
#include "x_client.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using Matches = std::function<bool(const xcb_generic_event_t*)>;

constexpr auto MapTimeout = std::chrono::seconds(20);
constexpr auto ChangeTimeout = std::chrono::seconds(2);
constexpr auto PromptTimeout = std::chrono::seconds(5);
constexpr auto Settle = milliseconds(1500);      // from the map to the first click
constexpr auto Hand = milliseconds(40);          // from a change to the move, and from the move to the press
constexpr auto Quiet = std::chrono::seconds(1);  // with no new dialog: the game is back on its board

// The board in its own pixels; on the screen every number is `scale` times
// as large.
constexpr int BoardWidth = 568, BoardHeight = 400;
struct Rect {
    int x, y, w, h;
};
constexpr Rect StartButton{390, 244, 49, 25};
Rect Tile(int i) { return {4 + 40 * (i % 5), 4 + 60 * (i / 5), 32, 32}; }
Rect Label(int k) { return k < 13 ? Rect{220, 3 + 20 * k, 160, 18} : Rect{390, 3 + 20 * (k - 13), 160, 18}; }
Rect Lamp(int k) { return {Label(k).x + 7, Label(k).y + 4, 10, 10}; }

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A copy of the game in a temporary folder of its own, running; ended and
// removed again when it goes out of scope.
struct GameCopy {
    fs::path folder;
    pid_t pid = -1;
    bool exited = false;

    GameCopy(const fs::path& program, int ratio) {
        std::string pattern = (fs::temp_directory_path() / "landskap-latency-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw Failure("cannot make a temporary folder");
        folder = pattern;
        const fs::path copy = folder / program.filename();
        std::error_code error;
        if (!fs::copy_file(program, copy, error)) {
            fs::remove_all(folder, error);
            throw Failure("cannot copy " + program.string());
        }
        const std::string scale = std::to_string(ratio);
        pid = fork();
        if (pid == 0) {
            setenv("QT_SCALE_FACTOR", scale.c_str(), 1);
            execl(copy.c_str(), copy.c_str(), static_cast<char*>(nullptr));
            std::fprintf(stderr, "latency_probe: cannot start %s: %s\n", copy.c_str(), std::strerror(errno));
            _exit(127);
        }
    }
    GameCopy(const GameCopy&) = delete;
    GameCopy& operator=(const GameCopy&) = delete;
    ~GameCopy() {
        if (pid > 0 && !exited) End(pid);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

class Probe {
public:
    explicit Probe(int ratio);
    ~Probe() { xcb_disconnect(c); }
    void PlayGame(const fs::path& program);

private:
    std::optional<Clock::time_point> Await(Clock::time_point deadline, const Matches& matches);
    void Drain();
    void Pointer(int x, int y);
    Clock::time_point Click(Rect control);
    void Key(xcb_keycode_t key);
    void Measure(const char* what, Rect control, const Matches& changed);
    void LastPairing();
    void AnswerDialogs();
    void OpenWindow();
    bool Damaged(const xcb_generic_event_t* event, Rect area) const;
    bool NewWindow(const xcb_generic_event_t* event);
    bool Unmapped(const xcb_generic_event_t* event, xcb_window_t window) const;

    const int ratio;
    xcb_connection_t* c;
    xcb_window_t root = XCB_NONE;
    xcb_atom_t pidAtom = XCB_NONE;
    std::uint8_t damageNotify = 0;
    xcb_keycode_t returnKey = 0;

    GameCopy* game = nullptr;
    xcb_window_t window = XCB_NONE;  // the board
    xcb_window_t mapped = XCB_NONE;  // the last new window of the game
    int left = 0, top = 0;           // the board's place on the screen
    double scale = 1;                // device pixels to a board pixel
};

Probe::Probe(int ratio) : ratio(ratio), c(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(c)) throw Failure("no X display");
    root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the server has the mask before a program starts.
    if (xcb_generic_error_t* error =
            xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask))) {
        std::free(error);
        throw Failure("cannot watch the root window");
    }
    pidAtom = Atom(c, "_NET_WM_PID");
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(c, &xcb_test_id);
    if (!damage || !damage->present || !xtest || !xtest->present)
        throw Failure("the X server lacks the DAMAGE or the XTEST extension");
    damageNotify = std::uint8_t(damage->first_event + XCB_DAMAGE_NOTIFY);
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    returnKey = Keycode(c, 0xff0d);
    if (!returnKey) throw Failure("no key gives Return");
}

// Hands each event that arrives to `matches` until it accepts one, and
// returns when that one arrived; nothing if the deadline passes first.
std::optional<Clock::time_point> Probe::Await(Clock::time_point deadline, const Matches& matches) {
    while (true) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            const Clock::time_point now = Clock::now();
            const bool match = matches(event);
            std::free(event);
            if (match) return now;
        }
        if (xcb_connection_has_error(c)) throw Failure("lost the X display");
        if (game && waitpid(game->pid, nullptr, WNOHANG) == game->pid) {
            game->exited = true;
            throw Failure("the game ended by itself");
        }
        const auto remaining = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
        if (remaining <= 0) return std::nullopt;
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&fd, 1, int(std::min<long long>(remaining, 50)));
    }
}

// Drops every event the server has sent so far: a change that was on its
// way before a press is not that press's answer.
void Probe::Drain() {
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) std::free(event);
}

void Probe::Pointer(int x, int y) {
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, std::int16_t(x), std::int16_t(y), 0);
    xcb_flush(c);
}

// Moves to the control's centre and clicks it; returns when the press left.
// The release follows at once: the Start button acts on it.
Clock::time_point Probe::Click(Rect control) {
    std::this_thread::sleep_for(Hand);
    Pointer(left + int(scale * (control.x + control.w / 2.0)), top + int(scale * (control.y + control.h / 2.0)));
    std::this_thread::sleep_for(Hand);
    Drain();
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
    const Clock::time_point pressed = Clock::now();
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
    return pressed;
}

void Probe::Key(xcb_keycode_t key) {
    xcb_test_fake_input(c, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
}

void Report(const char* what, Clock::duration took) {
    std::printf("%s %.3f\n", what, std::chrono::duration<double, std::milli>(took).count());
}

void Probe::Measure(const char* what, Rect control, const Matches& changed) {
    const Clock::time_point pressed = Click(control);
    const auto at = Await(pressed + ChangeTimeout, changed);
    if (!at) throw Failure(std::string("no change on screen within 2 s of a click (") + what + ")");
    Report(what, *at - pressed);
}

bool Probe::Damaged(const xcb_generic_event_t* event, Rect area) const {
    if ((event->response_type & 0x7f) != damageNotify) return false;
    const auto* damage = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
    const xcb_rectangle_t& r = damage->area;
    const int x = int(scale * area.x), y = int(scale * area.y), w = int(scale * area.w), h = int(scale * area.h);
    return damage->drawable == window && r.x < x + w && x < r.x + r.width && r.y < y + h && y < r.y + r.height;
}

// A window of the game's process mapped other than the board: a dialog.
// Tooltips are override-redirect windows and do not count.
bool Probe::NewWindow(const xcb_generic_event_t* event) {
    if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) return false;
    const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
    if (map->override_redirect || map->window == window) return false;
    const bool ours = WindowPid(c, map->window, pidAtom) == game->pid;
    if (ours) mapped = map->window;
    return ours;
}

bool Probe::Unmapped(const xcb_generic_event_t* event, xcb_window_t which) const {
    const std::uint8_t type = event->response_type & 0x7f;
    return (type == XCB_UNMAP_NOTIFY && reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window == which) ||
           (type == XCB_DESTROY_NOTIFY && reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == which);
}

// The game's board: found by its map, its scale read from its width and
// checked against its height, watched for damage.
void Probe::OpenWindow() {
    window = XCB_NONE;
    if (!Await(Clock::now() + MapTimeout, [this](const xcb_generic_event_t* e) { return NewWindow(e); }))
        throw Failure("the game mapped no window");
    window = mapped;
    xcb_get_geometry_reply_t* size = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    xcb_translate_coordinates_reply_t* place =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr);
    if (size) scale = double(size->width) / BoardWidth;
    const bool fits = size && place && std::abs(size->height - scale * BoardHeight) < 1.5;
    if (place) left = place->dst_x, top = place->dst_y;
    const std::string found = size ? std::to_string(size->width) + " x " + std::to_string(size->height) : "?";
    std::free(size);
    std::free(place);
    if (!fits) throw Failure("the window is " + found + ", not the board's shape");
    std::printf("window %s\n", found.c_str());
    xcb_damage_create(c, xcb_generate_id(c), window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(c);
}

// The last name ends the game: its lamp, then the name prompt.
void Probe::LastPairing() {
    const Clock::time_point pressed = Click(Label(24));
    std::optional<Clock::time_point> lamp, prompt;
    Await(pressed + PromptTimeout, [&](const xcb_generic_event_t* e) {
        if (!lamp && Damaged(e, Lamp(24))) lamp = Clock::now();
        if (!prompt && NewWindow(e)) prompt = Clock::now();
        return lamp && prompt;
    });
    if (!lamp || *lamp - pressed > ChangeTimeout) throw Failure("no change on screen within 2 s of a click (name)");
    if (!prompt) throw Failure("no name prompt within 5 s of the last pairing");
    Report("name", *lamp - pressed);
    Report("prompt", *prompt - pressed);
}

// Return accepts the name prompt; the report follows, or a warning first if
// the save failed. Each new window of the game gets a Return until it
// closes, until a second passes without another.
void Probe::AnswerDialogs() {
    Pointer(0, 0);  // off the board: no study tooltip once the game is over
    for (int windows = 0; windows < 5; ++windows) {
        const xcb_window_t dialog = mapped;
        xcb_window_t next = XCB_NONE;
        const auto closed = [&](const xcb_generic_event_t* e) {
            if (NewWindow(e)) next = mapped;
            return Unmapped(e, dialog);
        };
        bool gone = false;
        for (int tries = 0; tries < 3 && !gone; ++tries) {
            // Until it has the keyboard, and past the name prompt's half
            // second in which no Enter answers it.
            std::this_thread::sleep_for(milliseconds(600));
            Key(returnKey);
            gone = Await(Clock::now() + Quiet, closed).has_value();
        }
        if (!gone) throw Failure("a dialog of the game does not close on Return");
        if (next != XCB_NONE) mapped = next;
        else if (!Await(Clock::now() + Quiet, [this](const xcb_generic_event_t* e) { return NewWindow(e); })) return;
    }
    throw Failure("the game keeps opening dialogs");
}

void Probe::PlayGame(const fs::path& program) {
    Pointer(0, 0);  // resting off the board: no hover, no tooltip
    Drain();
    GameCopy copy(program, ratio);
    game = &copy;
    OpenWindow();
    std::this_thread::sleep_for(Settle);
    Measure("start", StartButton, [this](const xcb_generic_event_t* e) {
        for (int i = 0; i < 25; ++i)
            if (Damaged(e, Tile(i))) return true;
        return false;
    });
    for (int i = 0; i < 25; ++i) {
        Measure("tile", Tile(i), [this, i](const xcb_generic_event_t* e) { return Damaged(e, Tile(i)); });
        if (i < 24) Measure("name", Label(i), [this, i](const xcb_generic_event_t* e) { return Damaged(e, Lamp(i)); });
    }
    LastPairing();
    AnswerDialogs();
    game = nullptr;
    if (!fs::exists(copy.folder / "Record.dat")) std::fprintf(stderr, "latency_probe: the game saved no Record.dat\n");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const int ratio = argc == 4 ? std::atoi(argv[1]) : 0;
    const int games = argc == 4 ? std::atoi(argv[2]) : 0;
    if (ratio < 1 || games < 1) {
        std::fprintf(stderr, "usage: latency_probe RATIO GAMES PROGRAM\n");
        return 2;
    }
    try {
        Probe probe(ratio);
        for (int g = 0; g < games; ++g) probe.PlayGame(fs::absolute(argv[3]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "latency_probe: %s\n", e.what());
        return 1;
    }
    return 0;
}
