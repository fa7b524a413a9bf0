// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/board_widget.h"
#include "host/window_place.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// The program itself, as a shell starts it, in a session without a display.
TEST(CommandLine, AnswersHelpAndVersionRefusesTheUnknownAndBadDealsAndSaysWhenThereIsNoScreen) {
    // clang-format off
    const struct { QStringList arguments; int status; const char* out; const char* err; } cases[] = {
        {{"--version"}, 0, "landskap " LANDSKAP_VERSION "\n", ""},
        {{"--help"}, 0, "Användning: landskap [--giv N | --help | --version]\n", ""},
        {{"-h"}, 0, "Användning: landskap [--giv N | --help | --version]\n", ""},
        {{"--help", "--version"}, 0, "Användning: landskap [--giv N | --help | --version]\n", ""},
        {{"--giv", "7", "--version"}, 0, "landskap " LANDSKAP_VERSION "\n", ""},
        {{"--fullscreen"}, 2, "", "landskap: okänt argument \"--fullscreen\"; se landskap --help\n"},
        {{"--version", "-x"}, 2, "", "landskap: okänt argument \"-x\"; se landskap --help\n"},
        {{"--giv"}, 2, "", "landskap: --giv behöver ett nummer, ett heltal från 0 till 4294967295; se landskap --help\n"},
        {{"--giv", "sju"}, 2, "", "landskap: ogiltigt nummer på given \"sju\" (ett heltal från 0 till 4294967295); se landskap --help\n"},
        {{"--giv=4294967296", "--help"}, 2, "", "landskap: ogiltigt nummer på given \"4294967296\" (ett heltal från 0 till 4294967295); se landskap --help\n"},
        {{"--giv=-1"}, 2, "", "landskap: ogiltigt nummer på given \"-1\" (ett heltal från 0 till 4294967295); se landskap --help\n"},
        {{}, 1, "", "landskap: hittar ingen skärm att öppna fönstret på (varken DISPLAY eller WAYLAND_DISPLAY är satt)\n"},
        {{"--giv", "4294967295"}, 1, "", "landskap: hittar ingen skärm att öppna fönstret på (varken DISPLAY eller WAYLAND_DISPLAY är satt)\n"},
    };
    // clang-format on
    QProcessEnvironment noScreen = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) noScreen.remove(variable);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcess program;
        program.setProcessEnvironment(noScreen);
        program.start(LANDSKAP_PROGRAM, c.arguments);
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), c.status);
        // The usage goes on past its first line.
        EXPECT_EQ(program.readAllStandardOutput().left(qsizetype(std::strlen(c.out))).toStdString(), c.out);
        EXPECT_EQ(program.readAllStandardError().toStdString(), c.err);
    }
}

// An X display number nobody serves: no socket of that number, in the file
// system or among the abstract ones.
QString FreeDisplay() {
    QFile sockets("/proc/net/unix");
    const QByteArray listening = sockets.open(QIODevice::ReadOnly) ? sockets.readAll() : QByteArray();
    for (int n = 4242;; ++n) {
        const QString socket = QString("/tmp/.X11-unix/X%1").arg(n);
        if (!QFileInfo::exists(socket) && !listening.contains(("@" + socket + "\n").toUtf8()))
            return QString(":%1").arg(n);
    }
}

// A screen that is named but cannot be reached: a DISPLAY nobody answers
// at, a Wayland socket alone that is gone. The program's own line and status
// 1, as with no screen at all, and none of Qt's messages.
TEST(CommandLine, AScreenThatCannotBeReachedGetsTheProgramsOwnLineAndStatusOne) {
    QTemporaryDir runtime;
    const QString display = FreeDisplay();
    const struct {
        const char* variable;
        QString value;
    } cases[] = {{"DISPLAY", display}, {"WAYLAND_DISPLAY", "landskap-ingen"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variable);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            environment.remove(variable);
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        environment.insert(c.variable, c.value);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(LANDSKAP_PROGRAM);
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1);
        EXPECT_EQ(program.readAllStandardError().toStdString(), "landskap: når inte skärmen att öppna fönstret på (" +
                                                                    std::string(c.variable) + "=" +
                                                                    c.value.toStdString() + ")\n");
    }
}

// The window opens as large as whole device pixels allow on the screen, or
// smaller where it must be, centred, with room for its title bar above it.
TEST(WindowPlace, TheBoardFitsTheScreenByWholeFactorsCentredWithItsTitleBarOnIt) {
    // clang-format off
    const struct { QRect available; bool row; QRect placed; const char* what; } cases[] = {
        {{0, 0, 1920, 1080}, false, {392, 140, 1136, 800}, "twice the design"},
        {{0, 0, 1920, 1080}, true, {392, 120, 1136, 840}, "the same with the row below"},
        {{0, 27, 1280, 997}, false, {72, 125, 1136, 800}, "below a top panel"},
        {{0, 0, 640, 400}, false, {70, 40, 500, 352}, "1280 x 800 at a scale of 2: smaller"},
        {{0, 0, 426, 320}, false, {20, 40, 387, 272}, "640 x 480 at a scale of 1.5"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoardWidget window;
        if (c.row) window.ShowDealNote("giv 7");
        PlaceWindow(window, c.available);
        EXPECT_EQ(window.geometry(), c.placed);
        // The board fills it: its corner, Avsluta and the score are in it.
        EXPECT_EQ(window.findChild<QWidget*>("Target")->pos(), QPoint(0, 0));
        for (const char* control : {"ExitMe", "Etikett(24)", "Poäng"}) {
            const QWidget* shown = window.findChild<QWidget*>(QString::fromUtf8(control));
            EXPECT_TRUE(window.rect().contains(QRect(shown->mapTo(&window, QPoint()), shown->size()))) << control;
        }
    }
}

}  // namespace
