// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

TEST(WindowPlace, CentredWhenItFitsElseFromTheAreasEdge) {
    // clang-format off
    const struct { QRect available; QPoint at; } cases[] = {
        {{0, 0, 1280, 1024}, {356, 312}},
        {{0, 27, 1280, 997}, {356, 325}},   // below a top panel
        {{0, 0, 426, 341}, {0, 0}},         // 1280 × 1024 at a scale of 3
        {{10, 27, 416, 314}, {10, 27}},
        {{0, 0, 1280, 341}, {356, 0}},      // too low only: the top, centred across
        {{50, 0, 500, 1024}, {50, 312}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.available.x() << "," << c.available.y() << " " << c.available.width()
                                        << "x" << c.available.height());
        QWidget window;
        window.setFixedSize(568, 400);
        PlaceWindow(window, c.available);
        EXPECT_EQ(window.pos(), c.at);
        EXPECT_EQ(window.size(), QSize(568, 400));
    }
}

}  // namespace
