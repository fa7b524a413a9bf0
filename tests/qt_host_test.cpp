// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "disk_fixture.h"
#include "host/file_io.h"
#include "host/qt_host.h"
#include "host/report_box.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The report's label, the one that shows the table.
QLabel* TableLabel(const QDialog& box) {
    for (QLabel* label : box.findChildren<QLabel*>())
        if (label->text().contains("2003-01-15")) return label;
    return nullptr;
}

// Which character cells of a row of the report hold ink, as the screen
// shows it: the fixed-width font puts character k of a row laid out left to
// right in cell k.
std::string Cells(QLabel& label, int row, int cells) {
    const QImage shot = label.grab(label.contentsRect()).toImage();
    const QFontMetricsF metrics(label.font());
    const double width = metrics.horizontalAdvance('0'), height = metrics.lineSpacing();
    std::string marks;
    for (int k = 0; k < cells; ++k) {
        bool ink = false;
        for (int x = int((k + 0.25) * width); x < int((k + 0.75) * width); ++x)
            for (int y = int(row * height) + 1; y < int((row + 1) * height) - 1; ++y)
                ink = ink || qGray(shot.pixel(x, y)) < 128;
        marks += ink ? '#' : '.';
    }
    return marks;
}

// Ten lines, one row each, laid out left to right with the score first,
// whatever script a name is written in; a long line ends in "…".
TEST(ReportBox, EveryLineIsOneRowLeftToRightScoreFirst) {
    const std::string text = "25 00:10 2003-01-15 שלום עליכם\r\n24 00:20 2003-01-15 " + std::string(5000, 'x') +
                             "\r\n23 00:30 2003-01-15 مرحبا\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    const auto box = MakeReportBox(text, nullptr);
    box->show();
    QLabel* label = TableLabel(*box);
    ASSERT_NE(label, nullptr);
    const QFontMetrics metrics(label->font());
    EXPECT_LT(label->height(), 11 * metrics.lineSpacing()) << "a line took more than one row";
    EXPECT_LT(box->width(), metrics.horizontalAdvance(QString(100, '0')));
    EXPECT_TRUE(label->text().split('\n').value(1).endsWith(QChar(0x2026)));
    // The score, a space, the time: in that order from the left. (Further
    // on, glyphs from a fallback font may drift off the cells.)
    for (int row = 0; row < 3; ++row) EXPECT_EQ(Cells(*label, row, 8), "##.#####") << row;
}

// Sets environment variables for one test and puts them back after it.
class Environment {
public:
    void Set(const char* name, const std::string* value) {
        if (!saved.count(name)) saved[name] = std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~Environment() {
        for (const auto& [name, value] : saved) Set(name.c_str(), value ? &*value : nullptr);
    }

private:
    std::map<std::string, std::optional<std::string>> saved;
};

// Where the host keeps the records, for a program in a given folder.
struct RecordFolder : Files {
    QWidget window;
    QTimer timer;
    Environment environment;
    std::string Where(const std::string& programFolder) { return QtHost(window, timer, programFolder).AppPath(); }
    static std::string App() { return QCoreApplication::applicationName().toStdString(); }
};

// An installed copy keeps its table in the player's data folder whoever
// runs it, root too; a portable copy and the build tree keep it beside the
// program, as long as they can write there. Folder names are bytes.
TEST_F(RecordFolder, InstalledCopiesUseTheDataFolderPortableOnesTheirOwn) {
    const std::string home = Path("home"), bytes = Path("Spel\xe5ret");
    environment.Set("HOME", &home);
    environment.Set("XDG_DATA_HOME", nullptr);
    const std::string data = home + "/.local/share/" + App() + "/";
    ASSERT_TRUE(QDir(dir.path()).mkpath("prefix/bin") && QDir(dir.path()).mkpath("prefix/share/applications"));
    Put(Path("prefix/share/applications/se.landskap.Landskap.desktop"), "[Desktop Entry]\n");
    ASSERT_TRUE(QDir(dir.path()).mkdir("portable"));
    ASSERT_EQ(::mkdir(bytes.c_str(), 0755), 0);
    const struct { std::string program, records; } cases[] = {
        {"/usr/bin", data}, {"/usr/games", data}, {"/usr/local/bin", data}, {"/usr/local/games", data},
        {Path("prefix/bin"), data},                          // the menu entry installed beside it
        {Path("portable"), Path("portable") + "/"},
        {bytes, bytes + "/"},
        {ProgramFolder(), ProgramFolder() + "/"},            // the build tree
        {Path("gone"), data}};                               // nowhere to write
    for (const auto& c : cases) EXPECT_EQ(Where(c.program), c.records) << c.program;
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(home))) << "made before a table is saved";
}

// Without HOME the home folder comes from the user database, so a message
// names a real path and not "//.local/share/…".
TEST_F(RecordFolder, WithoutHomeTheDataFolderIsInTheUsersOwnHome) {
    environment.Set("HOME", nullptr);
    environment.Set("XDG_DATA_HOME", nullptr);
    const passwd* user = ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(Where(Path("gone")), std::string(user->pw_dir) + "/.local/share/" + App() + "/");
    const std::string data = Path("data") + "/";
    environment.Set("XDG_DATA_HOME", &data);
    EXPECT_EQ(Where(Path("gone")), Path("data") + "/" + App() + "/");
}

// While another copy saves, the game end waits from the event loop: timers
// fire and the window paints until the lock is had.
TEST_F(Files, WaitingForTheLockKeepsTheEventLoopRunning) {
    const std::string path = Path("Record.dat");
    FileResult held;
    int other = TryLockRecordsFolder(path, held);
    ASSERT_GE(other, 0);
    QWidget window;
    QTimer timer;
    QtHost host(window, timer, dir.path().toStdString());
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (++ticks == 5) UnlockFolder(std::exchange(other, -1));
    });
    ticker.start(10);
    std::optional<FileResult> answer;
    host.LockRecords(path, [&](const FileResult& result) { answer = result; });
    EXPECT_FALSE(answer);
    QEventLoop loop;
    while (!answer) loop.processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_TRUE(answer->ok());
    EXPECT_GE(ticks, 5);
    host.UnlockRecords();
}

// Deferred work waits for the event loop, and for the repaint the current
// event asked for: the click that ends a game shows before its prompt opens.
TEST(QtHostServices, DeferredWorkRunsAfterTheRepaintAlreadyAskedFor) {
    struct Window : QWidget {
        int paints = 0;
        void paintEvent(QPaintEvent*) override { ++paints; }
    } window;
    window.show();
    QCoreApplication::processEvents();
    QTimer timer;
    QtHost host(window, timer);
    const int before = window.paints;
    window.update();
    int seen = -1;
    host.Defer([&] { seen = window.paints; });
    EXPECT_EQ(seen, -1);
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, before + 1);
}

TEST(QtHostServices, RandomNumbersStayBelowOneAndTheFolderEndsInASeparator) {
    QWidget window;
    QTimer timer;
    QtHost host(window, timer);
    host.Randomize(host.Timer());
    float highest = 0;
    for (int i = 0; i < 100000; ++i) highest = std::max(highest, host.Rnd());
    EXPECT_LT(highest, 1.0f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(host.AppPath().back(), '/');
}

}  // namespace
