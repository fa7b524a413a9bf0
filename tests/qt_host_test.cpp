// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "deal_seven.h"
#include "disk_fixture.h"
#include "game/landskap.h"
#include "host/board_widget.h"
#include "host/caption_label.h"
#include "host/file_io.h"
#include "host/qt_host.h"
#include "host/report_box.h"
#include "picture_set.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qpa/qwindowsysteminterface.h>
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
        if (!saved.count(name))
            saved[name] = std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt;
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
    std::string Where(const std::string& programFolder) { return QtHost(window, timer, programFolder).Store().Name(); }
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
    // clang-format off
    const struct { std::string program, records; } cases[] = {
        {"/usr/bin", data}, {"/usr/games", data}, {"/usr/local/bin", data}, {"/usr/local/games", data},
        {Path("prefix/bin"), data},                          // the menu entry installed beside it
        {Path("portable"), Path("portable") + "/"},
        {bytes, bytes + "/"},
        {ProgramFolder(), ProgramFolder() + "/"},            // the build tree
        {Path("gone"), data}};                               // nowhere to write
    for (const auto& c : cases) EXPECT_EQ(Where(c.program), c.records + "Record.dat") << c.program;
    // clang-format on
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(home))) << "made before a table is saved";
}

// Without HOME the home folder comes from the user database, so a message
// names a real path and not "//.local/share/…".
TEST_F(RecordFolder, WithoutHomeTheDataFolderIsInTheUsersOwnHome) {
    environment.Set("HOME", nullptr);
    environment.Set("XDG_DATA_HOME", nullptr);
    const passwd* user = ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(Where(Path("gone")), std::string(user->pw_dir) + "/.local/share/" + App() + "/Record.dat");
    const std::string data = Path("data") + "/";
    environment.Set("XDG_DATA_HOME", &data);
    EXPECT_EQ(Where(Path("gone")), Path("data") + "/" + App() + "/Record.dat");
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
    host.Store().Lock([&](const FileResult& result) { answer = result; });
    EXPECT_FALSE(answer);
    QEventLoop loop;
    while (!answer) loop.processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_TRUE(answer->ok());
    EXPECT_GE(ticks, 5);
    host.Store().Unlock();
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

// The name prompt as the player meets it: `play` runs from its event loop
// once it shows, and the answer comes back.
struct NamePrompt {
    QWidget window;
    QTimer timer;
    QtHost host{window, timer};
    QInputDialog* dialog = nullptr;
    QLineEdit* field = nullptr;

    std::optional<std::string> Ask(std::function<void()> play) {
        QTimer::singleShot(0, [&] {
            dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            field = dialog->findChild<QLineEdit*>();
            play();
        });
        std::optional<std::string> answer;
        host.InputBox("Vad heter Du, bald one", "Bald One", [&](std::string typed) { answer = typed; });
        return answer;
    }
    QPushButton* Button(const QString& text) const {
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == text) return button;
        return nullptr;
    }
    // The widget that has the focus whenever the dialog is the active window.
    bool FieldHasFocus() const { return dialog->focusWidget() == field; }
};

// The click or Enter that made the last pairing, or its twin right after,
// must not answer the prompt that opened under it. Typing the name may
// start at once.
TEST(NamePrompt, ClicksAndEnterTooSoonAfterItShowsDoNotAnswerIt) {
    NamePrompt prompt;
    bool focused = false, open = false;
    const auto answer = prompt.Ask([&] {
        focused = prompt.FieldHasFocus();
        QTest::keyClick(prompt.field, Qt::Key_Return);
        QTest::mouseClick(prompt.Button("OK"), Qt::LeftButton);
        QTest::mouseDClick(prompt.Button("Avbryt"), Qt::LeftButton);
        QTest::keyClick(prompt.field, Qt::Key_Escape);
        QTest::keyClicks(prompt.field, "Anna");
        open = prompt.dialog->isVisible();
        prompt.dialog->accept();
    });
    EXPECT_TRUE(focused);
    EXPECT_TRUE(open);
    EXPECT_EQ(answer, "Anna");
}

// After the guard, a key held down from before still does not answer (its
// repeats), a fresh key does, and the field has taken no more than a name
// keeps. The next prompt has the focus in its field again, not on the
// button that answered the last one.
TEST(NamePrompt, AfterTheGuardOnlyAFreshKeyAnswersAndTheFieldKeepsAHundredCharacters) {
    NamePrompt prompt;
    prompt.host.promptGuard = std::chrono::milliseconds(0);
    bool open = false;
    auto answer = prompt.Ask([&] {
        // Repeats as Qt marks them, and as X sends them: a release and a
        // press at one time.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
        QApplication::sendEvent(prompt.field, &repeat);
        for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
            QKeyEvent held(type, Qt::Key_Return, Qt::NoModifier, "\r");
            held.setTimestamp(7000);
            QApplication::sendEvent(prompt.field, &held);
        }
        open = prompt.dialog->isVisible();
        prompt.field->insert(QString(150, 'x'));  // as a paste does
        QTest::keyClick(prompt.field, Qt::Key_Return);
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(answer, std::string(100, 'x'));

    answer = prompt.Ask([&] {
        prompt.Button("OK")->setFocus();  // as Tab does
        QTest::keyClick(prompt.Button("OK"), Qt::Key_Space);
    });
    EXPECT_EQ(answer, "");
    bool focused = false;
    answer = prompt.Ask([&] {
        focused = prompt.FieldHasFocus();
        QTest::keyClicks(prompt.field, "Bo");
        QTest::keyClick(prompt.field, Qt::Key_Return);
    });
    EXPECT_TRUE(focused);
    EXPECT_EQ(answer, "Bo");
}

// In the field, typing is typing from the first moment: a Space too.
TEST(NamePrompt, ANameTypedAtOnceKeepsItsSpaces) {
    NamePrompt prompt;
    prompt.host.promptGuard = std::chrono::hours(1);  // everything comes early
    const auto answer = prompt.Ask([&] {
        QTest::keyClicks(prompt.field, "Åsa Öberg, dag ett");
        prompt.dialog->accept();
    });
    EXPECT_EQ(answer, "Åsa Öberg, dag ett");
}

// Types `text` into a window as the window system delivers keys: each
// character's key goes down and up, on the window and not on one widget.
void TypeInto(QWindow* window, const QString& text) {
    for (const QChar c : text) {
        // Qt's keys for Latin-1 are the capitals' code points: Key_Aring, Key_Space.
        const int key = int(c.toUpper().unicode());
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, QEvent::KeyPress,
                                                                                            key, Qt::NoModifier, c);
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, QEvent::KeyRelease,
                                                                                            key, Qt::NoModifier, c);
    }
}

// The double click that made the last pairing, its second half on OK where
// the prompt opened: a press, a release, a press and a double click and a
// release, through the window. The focus stays in the field, and the name
// typed at once is the name saved, spaces and all.
TEST(NamePrompt, ADoubleClickOnOkLeavesTheFocusInTheFieldAndTypingTypesAtOnce) {
    NamePrompt prompt;
    prompt.host.promptGuard = std::chrono::hours(1);  // everything comes early
    bool focused = false, open = false;
    const auto answer = prompt.Ask([&] {
        QPushButton* ok = prompt.Button("OK");
        QTest::mouseDClick(prompt.dialog->windowHandle(), Qt::LeftButton, {},
                           ok->mapTo(prompt.dialog, ok->rect().center()));
        focused = prompt.FieldHasFocus();
        TypeInto(prompt.dialog->windowHandle(), "Åsa Öberg, dag ett");
        open = prompt.dialog->isVisible();
        prompt.dialog->accept();
    });
    EXPECT_TRUE(focused);
    EXPECT_TRUE(open);
    EXPECT_EQ(answer, "Åsa Öberg, dag ett");
}

// On a projector the board is drawn several times its size: the prompt and
// the report grow with it, and a prompt asked again on a smaller board is
// its own size again. They never shrink below it.
TEST(NamePrompt, DialogsGrowWithTheBoardNeverBelowTheirOwnSize) {
    NamePrompt prompt;
    double scale = 2.5;
    prompt.host.boardScale = [&scale] { return scale; };
    const auto fieldSize = [&] {
        double size = 0;
        prompt.Ask([&] {
            size = prompt.field->font().pointSizeF();
            prompt.dialog->reject();
        });
        return size;
    };
    const double own = QApplication::font().pointSizeF();
    EXPECT_DOUBLE_EQ(fieldSize(), own * 2.5);
    scale = 0.6;
    EXPECT_DOUBLE_EQ(fieldSize(), own);

    scale = 2;
    double reportSize = 0, fixedSize = QFontDatabase::systemFont(QFontDatabase::FixedFont).pointSizeF();
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        reportSize = box->findChild<QLabel*>()->font().pointSizeF();
        box->accept();
    });
    prompt.host.MsgBox("25 00:10 2003-01-15 Anna\r\n", [] {});
    EXPECT_DOUBLE_EQ(reportSize, fixedSize * 2);
}

TEST(QtHostServices, TheTimeOfDayIsTheMillisecondsSinceMidnight) {
    QWidget window;
    QTimer timer;
    QtHost host(window, timer);
    EXPECT_EQ(host.AskedDeal(), std::nullopt);
    const std::int64_t before = QTime::currentTime().msecsSinceStartOfDay();
    const std::int64_t now = host.TimeOfDay();
    const std::int64_t after = QTime::currentTime().msecsSinceStartOfDay();
    if (after >= before) {  // not across midnight
        EXPECT_GE(now, before);
        EXPECT_LE(now, after);
    }
}

// The table's name is its path: one separator between the folder and the
// file, also where the folder already ends in one, as the root does.
TEST(QtHostServices, TheRecordFileIsJoinedToItsFolderByOneSeparator) {
    QWidget window;
    QTimer timer;
    EXPECT_TRUE(QtHost(window, timer).Store().Name().ends_with("/Record.dat"));
    // clang-format off
    const struct { const char* folder; const char* name; } cases[] = {
        {"/home/spel", "/home/spel/Record.dat"}, {"/home/spel/", "/home/spel/Record.dat"}, {"/", "/Record.dat"},
        {"", "/Record.dat"}};
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(DiskRecordStore(window, c.folder).Name(), c.name) << c.folder;
}

// What `landskap --giv 7` shows: the board of game 7 that every host deals,
// and the deal on the board in the window's title.
TEST(QtHostServices, GivSevenDealsThePinnedTableAndTheTitleTellsEachDeal) {
    BoardWidget board;
    QtHost host(board, board.Tidtagare());
    host.PlayDeals(7);
    Landskap game(host, board);
    board.Attach(game);
    game.Form_Load();
    const PictureSet pictures = BuildPictureSet(game.GetProvinceNames(), 1.0);
    board.UsePictures(pictures);
    EXPECT_EQ(board.windowTitle(), "Finn 25 landskap på kortaste tid — giv 7");
    const auto shown = [&] { return board.findChild<CaptionLabel*>("Giv")->Text(); };
    EXPECT_EQ(shown(), "giv 7");  // beside the board too: no title shows on a projector
    const auto start = [&] { QTest::mouseClick(board.findChild<QWidget*>("Start"), Qt::LeftButton); };
    start();
    EXPECT_EQ(board.windowTitle(), "Finn 25 landskap på kortaste tid — giv 7");
    const std::array<int, 25> seven = DealSeven();
    for (int i = 0; i < 25; ++i) {
        SCOPED_TRACE(i);
        const QImage tile = board.findChild<QWidget*>(QString("Shower(%1)").arg(i))->grab().toImage();
        EXPECT_EQ(tile.convertToFormat(QImage::Format_RGB32),
                  pictures.arms[std::size_t(seven[std::size_t(i)])].convertToFormat(QImage::Format_RGB32));
    }
    start();
    EXPECT_EQ(board.windowTitle(), "Finn 25 landskap på kortaste tid — giv 8");
    EXPECT_EQ(shown(), "giv 8");
    game.ExitMe_Click();
}

}  // namespace
