// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/file_io.h"
#include "host/qt_host.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sys/resource.h>

namespace {

// The real disk, through the Qt binding.
struct Files : ::testing::Test {
    QTemporaryDir dir;
    std::string Path(const char* name) const { return (dir.path() + "/" + name).toStdString(); }
    static void Put(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
};

TEST_F(Files, WriteReplacesTheFileAndReadsBackWithABound) {
    const std::string path = Path("Record.dat");
    Put(path, "old\r\n");
    ASSERT_TRUE(WriteFileAtomically(path, "new\r\n").ok());
    const FileContents back = ReadFileBytes(path, 3);
    EXPECT_TRUE(back.ok());
    EXPECT_EQ(back.bytes, "new");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Record.dat"});
    EXPECT_EQ(ReadFileBytes(Path("none"), 10).status, FileResult::Status::Missing);
}

TEST_F(Files, FailuresAreReportedInSwedishAndLeaveTheOldFile) {
    const std::string path = Path("Record.dat");
    Put(path, "kept\r\n");
    Put(Path("plain"), "");
    const FileResult underFile = WriteFileAtomically(Path("plain") + "/Record.dat", "x");
    EXPECT_EQ(underFile.status, FileResult::Status::Failed);
    EXPECT_EQ(underFile.reason, "en del av sökvägen är inte en mapp");

    const std::string gone = Path("gone") + "/Record.dat";
    EXPECT_EQ(WriteFileAtomically(gone, "x").reason, "filen eller mappen finns inte");
    FileResult lock;
    EXPECT_EQ(LockFolderOf(gone, std::chrono::milliseconds(0), lock), -1);
    EXPECT_EQ(lock.reason, "filen eller mappen finns inte");

    QDir(dir.path()).mkdir("folder");
    const FileContents folder = ReadFileBytes(Path("folder"), 10);
    EXPECT_EQ(folder.status, FileResult::Status::Failed);
    EXPECT_EQ(folder.reason, "det är en mapp och inte en fil");
    EXPECT_FALSE(WriteFileAtomically(Path("folder"), "x").ok());

    EXPECT_EQ(ReadFileBytes(path, 100).bytes, "kept\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);  // no temporary left behind
}

TEST_F(Files, FailureMidWriteLeavesTheOldFileWhole) {
    // A real short write: the file size limit stops the temporary file at
    // 16 bytes, as a full disk would.
    const std::string path = Path("Record.dat");
    Put(path, "old table\r\n");
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const rlimit tiny{16, saved.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
    const FileResult result = WriteFileAtomically(path, std::string(1000, 'x'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(result.reason, "filen blir för stor");
    EXPECT_EQ(ReadFileBytes(path, 100).bytes, "old table\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Record.dat"});
}

TEST_F(Files, BrokenLinkReadsAsNoFileAndIsReplacedByTheTable) {
    const std::string path = Path("Record.dat");
    ASSERT_TRUE(QFile::link(dir.path() + "/nowhere/Record.dat", QString::fromStdString(path)));
    EXPECT_EQ(ReadFileBytes(path, 100).status, FileResult::Status::Missing);
    EXPECT_TRUE(WriteFileAtomically(path, "new\r\n").ok());
    EXPECT_FALSE(QFileInfo(QString::fromStdString(path)).isSymLink());
    EXPECT_EQ(ReadFileBytes(path, 100).bytes, "new\r\n");
}

// Whole copies of the game, as separate processes, on one record file.
struct Copies : Files {
    std::string Table() const { return ReadFileBytes(Path("Record.dat"), 1 << 24).bytes; }
    static QByteArray Finish(QProcess& copy) {
        EXPECT_TRUE(copy.waitForFinished(30000));
        EXPECT_EQ(copy.exitCode(), 0);
        return copy.readAllStandardOutput();
    }
};

TEST_F(Copies, GamesEndingAtTheSameTimeBothLandInTheTable) {
    QProcess typing, saving;
    typing.start(RECORD_GAME, {dir.path(), "Ett", "1500"});  // still typing when the other saves
    saving.start(RECORD_GAME, {dir.path(), "Två", "0"});
    Finish(saving);
    Finish(typing);
    const std::string table = Table();
    EXPECT_NE(table.find(" Ett\r\n"), std::string::npos) << table;
    EXPECT_NE(table.find(" Tv\xe5\r\n"), std::string::npos) << table;
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 10);
}

TEST_F(Copies, LockHeldTooLongGivesAMessageAndStillTheReport) {
    Put(Path("Record.dat"), "01 09:00 2001-01-01 Gammal\r\n");
    QProcess holder, late;
    holder.start(RECORD_GAME, {dir.path(), "--hold", "5000"});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    late.start(RECORD_GAME, {dir.path(), "Sen", "0"});
    const QString shown = QString::fromUtf8(Finish(late));
    EXPECT_TRUE(shown.contains("ett annat spel sparar sin topplista just nu")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(" Sen\r\n01 09:00 2001-01-01 Gammal")) << shown.toStdString();
    EXPECT_EQ(Table(), "01 09:00 2001-01-01 Gammal\r\n");
    Finish(holder);
}

TEST_F(Copies, HugeFileWithoutLineBreaksIsReadOnlyAsFarAsNeeded) {
    QFile huge(dir.path() + "/Record.dat");
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(200 << 20));  // 200 MB of NUL bytes, no line end
    huge.close();
    QProcess copy;
    copy.start(RECORD_GAME, {dir.path(), "Stor", "0"});
    Finish(copy);
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    EXPECT_LT(usage.ru_maxrss, 150 * 1024);  // kilobytes: far below the file's size
    const std::string table = Table();
    EXPECT_EQ(table.substr(0, 3), "25 ");
    EXPECT_LT(table.size(), 5u << 20);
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
