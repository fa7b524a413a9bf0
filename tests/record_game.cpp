// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One copy of the game, played to its end against the real record file, for
// the tests that run several copies at once.
//
//   record_game FOLDER NAME DELAY_MS   plays a perfect game in one second, types NAME
//                                      DELAY_MS after the prompt opens, prints the
//                                      warnings and the report; FOLDER "-" keeps the
//                                      records where the game itself would
//   record_game FOLDER --hold          holds the record lock, as a copy in the
//                                      middle of saving would, until its standard
//                                      input closes
#include "fakes/fake_board.h"
#include "game/landskap.h"
#include "host/file_io.h"
#include "host/qt_host.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <thread>

namespace {

// The Qt binding with its dialogs answered by the script, dealing province k
// to tile k.
struct ScriptedHost : QtHost, RandomSource {
    ScriptedHost(QWidget& w, QTimer& t, const std::string& folder, std::string name, int delay)
        : QtHost(w, t), records(w, folder), own(folder == "-"), name(std::move(name)), delay(delay) {}
    DiskRecordStore records;
    bool own;
    std::string name;
    int delay, draws = 0;

    RecordStore& Store() override { return own ? QtHost::Store() : records; }
    void Reseed(std::uint32_t) override {}
    float Next() override { return float(draws++ % 25) / 25.0f; }
    void InputBox(const std::string&, const std::string&, std::function<void(std::string)> answered) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        answered(name);
    }
    void MsgBox(const std::string& text, std::function<void()> closed) override {
        std::printf("%s", text.c_str());
        closed();
        QCoreApplication::quit();
    }
    void Warning(const std::string& text, std::function<void()> closed) override {
        std::printf("WARNING %s\n", text.c_str());
        closed();
    }
    void EnableTimer(bool) override {}
};

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[2]) == "--hold") {
        FileResult result;
        const int lock = TryLockRecordsFolder(std::string(argv[1]) + "/Record.dat", result);
        std::printf("locked\n");
        std::fflush(stdout);
        while (std::getchar() != EOF) {}
        UnlockFolder(lock);
        return result.ok() ? 0 : 1;
    }
    if (argc != 4) return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Landskap");
    QWidget window;
    QTimer timer;
    ScriptedHost host(window, timer, argv[1], argv[2], std::atoi(argv[3]));
    FakeBoard board;
    Landskap game(host, board, &host);
    game.Form_Load();
    game.Start_Click();
    game.Tidtagare_Timer();
    for (int i = 0; i < 25; ++i) {
        game.Shower_Click(i);
        game.Etikett_Click(i);
    }
    // The game end runs from the event loop, and the report ends it.
    return app.exec();
}
