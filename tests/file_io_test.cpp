// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "disk_fixture.h"
#include "host/file_io.h"
#include "syscall_watch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <functional>
#include <future>
#include <optional>
#include <utility>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

TEST_F(Files, WriteReplacesTheFileAndReadsBackWithABound) {
    const std::string path = Path("Record.dat");
    Put(path, "old\r\n");
    ASSERT_TRUE(WriteFileAtomically(path, "new\r\n").ok());
    const FileContents back = ReadFileBytes(path, 3);
    EXPECT_TRUE(back.ok());
    EXPECT_EQ(back.bytes, "new");
    EXPECT_EQ(Entries(), QStringList{"Record.dat"});
    EXPECT_EQ(ReadFileBytes(Path("none"), 10).status, FileResult::Status::Missing);
    EXPECT_EQ(ReadFileBytes(path + "/Record.dat", 10).status, FileResult::Status::Missing);  // under a file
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
    EXPECT_EQ(TryLockRecordsFolder(gone, lock), -1);
    EXPECT_EQ(lock.reason, "filen eller mappen finns inte");

    QDir(dir.path()).mkdir("folder");
    const FileContents folder = ReadFileBytes(Path("folder"), 10);
    EXPECT_EQ(folder.status, FileResult::Status::Failed);
    EXPECT_EQ(folder.reason, "det är en mapp och inte en fil");
    EXPECT_FALSE(WriteFileAtomically(Path("folder"), "x").ok());

    EXPECT_EQ(ReadFileBytes(path, 100).bytes, "kept\r\n");
    EXPECT_EQ(Entries(), (QStringList{"Record.dat", "folder", "plain"}));  // no temporary left behind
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
    EXPECT_EQ(Entries(), QStringList{"Record.dat"});
}

// Reads on a thread of its own, so that a read that blocks shows as a
// failure rather than a hang; `release` then sets the reader free.
std::optional<FileContents> ReadWithin(const std::string& path, const std::function<void()>& release) {
    auto reading = std::async(std::launch::async, [path] { return ReadFileBytes(path, 4 << 20); });
    if (reading.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return reading.get();
    release();
    reading.wait();
    return std::nullopt;
}

// Opening a pipe for writing frees a reader that waits in its open, and
// closing it gives that reader the end of the file.
void OpenAndClosePipe(const std::string& path) { ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK)); }

QString LinkTarget(const std::string& path) { return QFile::symLinkTarget(QString::fromStdString(path)); }

mode_t CurrentUmask() {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// A pipe, a socket, a device, or a link to one, at Record.dat: the game
// never waits on it, never reads it and never replaces it.
TEST_F(Files, OnlyRegularFilesAreReadOrReplaced) {
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0644), 0);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = Path("socket");
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    for (const char* device : {"/dev/zero", "/dev/urandom", "/dev/null"})
        ASSERT_TRUE(QFile::link(device, dir.filePath(QString("link to ") + device[5])));
    ASSERT_TRUE(QFile::link("pipe", dir.filePath("link to pipe")));

    const QStringList before = Entries();
    for (const char* name : {"pipe", "socket", "link to z", "link to u", "link to n", "link to pipe"}) {
        SCOPED_TRACE(name);
        const std::string path = Path(name);
        const QString linkTarget = LinkTarget(path);
        const auto read = ReadWithin(path, [&] { OpenAndClosePipe(path); });
        ASSERT_TRUE(read.has_value()) << "the read waited";
        EXPECT_EQ(read->status, FileResult::Status::Failed);
        EXPECT_EQ(read->reason, "det är ingen vanlig fil");
        EXPECT_EQ(read->bytes, "");
        const FileResult written = WriteFileAtomically(path, "25 00:01 2003-01-15 X\r\n");
        EXPECT_EQ(written.reason, "det är ingen vanlig fil");
        EXPECT_EQ(LinkTarget(path), linkTarget);
    }
    EXPECT_EQ(Entries(), before);
    EXPECT_TRUE(S_ISFIFO(ModeOf(Path("pipe"))));
    EXPECT_TRUE(S_ISSOCK(ModeOf(socketPath)));
    ::close(listener);
}

// A writer that holds a pipe open and never ends it: reading stays bounded
// in time, not only in bytes.
TEST_F(Files, APipeThatNeverEndsIsNotWaitedFor) {
    const std::string path = Path("Record.dat");
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    int writer = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, "25 00:01 2003-01-15 X\r\n", 23), 23);
    const auto read = ReadWithin(path, [&] { ::close(std::exchange(writer, -1)); });
    ASSERT_TRUE(read.has_value()) << "the read waited for the pipe's end";
    EXPECT_EQ(read->status, FileResult::Status::Failed);
    if (writer >= 0) ::close(writer);
}

std::string Joined(const std::vector<std::string>& calls) {
    std::string text;
    for (const std::string& call : calls) text += call + "; ";
    return text;
}

// The rename is on the disk only once the folder is: until then a power cut
// can bring back the old table, or none.
TEST_F(Files, SaveFlushesTheTableRenamesItAndThenFlushesTheFolder) {
    const std::string path = Path("Record.dat");
    Put(path, "old\r\n");
    const std::string folder = QFileInfo(dir.path()).canonicalFilePath().toStdString();
    const auto calls = WatchSystemCalls([&] { EXPECT_TRUE(WriteFileAtomically(path, "new\r\n").ok()); });
    if (!calls) GTEST_SKIP() << "this kernel cannot watch system calls (seccomp user notification)";
    ASSERT_EQ(calls->size(), 3u) << Joined(*calls);
    EXPECT_EQ((*calls)[0].rfind("fsync " + folder + "/", 0), 0u) << (*calls)[0];
    EXPECT_EQ((*calls)[1], "rename Record.dat");
    EXPECT_EQ((*calls)[2], "fsync " + folder);
}

// The old file's mode, or the one the kernel gives a new file under the
// player's umask. The umask is never changed, not even for a moment: it
// belongs to the whole process, and Qt's own threads create files too.
TEST_F(Files, NewTableTakesTheOldModeOrTheKernelsAndLeavesTheUmask) {
    // clang-format off
    const struct { const char* name; int old; mode_t mask, mode; } cases[] = {
        {"old 0640", 0640, 022, 0640},
        {"old 0604 under 077", 0604, 077, 0604},
        {"new under 022", -1, 022, 0644},
        {"new under 027", -1, 027, 0640}};
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Path(c.name);
        if (c.old >= 0) {
            Put(path, "old\r\n");
            ::chmod(path.c_str(), mode_t(c.old));
        }
        const mode_t saved = ::umask(c.mask);
        const auto calls = WatchSystemCalls([&] { EXPECT_TRUE(WriteFileAtomically(path, "new\r\n").ok()); });
        ::umask(saved);
        EXPECT_EQ(ModeOf(path), S_IFREG | c.mode);
        if (calls) {
            EXPECT_EQ(std::count(calls->begin(), calls->end(), "umask"), 0) << Joined(*calls);
        }
    }
}

// A link at Record.dat keeps the table on another disk, or shares it: the
// table is written where the link points, in that folder, and the link
// stays. A broken link counts as no file, and the new table goes where it
// points.
TEST_F(Files, TableIsWrittenWhereALinkPoints) {
    ASSERT_TRUE(QDir(dir.path()).mkpath("elsewhere/deeper"));
    Put(Path("elsewhere/Table.dat"), "old\r\n");
    ASSERT_TRUE(QFile::link(dir.filePath("elsewhere/Table.dat"), dir.filePath("Record.dat")));
    ASSERT_TRUE(QFile::link("../Table.dat", dir.filePath("elsewhere/deeper/hop")));
    ASSERT_TRUE(::symlink("elsewhere/deeper/hop", Path("Chain.dat").c_str()) == 0);  // relative, two links
    ASSERT_TRUE(::symlink("elsewhere/New.dat", Path("Dangling.dat").c_str()) == 0);
    ASSERT_TRUE(::symlink("gone/Table.dat", Path("Lost.dat").c_str()) == 0);
    ::chmod(Path("elsewhere/Table.dat").c_str(), 0640);

    EXPECT_TRUE(WriteFileAtomically(Path("Record.dat"), "first\r\n").ok());
    EXPECT_EQ(ReadFileBytes(Path("elsewhere/Table.dat"), 100).bytes, "first\r\n");
    EXPECT_TRUE(WriteFileAtomically(Path("Chain.dat"), "second\r\n").ok());
    EXPECT_EQ(ReadFileBytes(Path("elsewhere/Table.dat"), 100).bytes, "second\r\n");
    EXPECT_EQ(ModeOf(Path("elsewhere/Table.dat")), S_IFREG | 0640);

    EXPECT_EQ(ReadFileBytes(Path("Dangling.dat"), 100).status, FileResult::Status::Missing);
    EXPECT_TRUE(WriteFileAtomically(Path("Dangling.dat"), "third\r\n").ok());
    EXPECT_EQ(ReadFileBytes(Path("elsewhere/New.dat"), 100).bytes, "third\r\n");
    EXPECT_EQ(ModeOf(Path("elsewhere/New.dat")) & 0777, 0666 & ~CurrentUmask());  // not the link's 0777
    EXPECT_EQ(WriteFileAtomically(Path("Lost.dat"), "x").reason, "filen eller mappen finns inte");

    for (const char* link : {"Record.dat", "Chain.dat", "Dangling.dat", "Lost.dat"})
        EXPECT_TRUE(QFileInfo(dir.filePath(link)).isSymLink()) << link;
    EXPECT_EQ(Entries(), (QStringList{"Chain.dat", "Dangling.dat", "Lost.dat", "Record.dat", "elsewhere"}));
    EXPECT_EQ(Entries("elsewhere"), (QStringList{"New.dat", "Table.dat", "deeper"}));
}

// Copies that share one table through links must keep each other out of
// it, so the lock is on the folder that holds the table itself.
TEST_F(Files, TheLockIsTakenWhereALinkPoints) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("shared"));
    ASSERT_TRUE(QFile::link(dir.filePath("shared/Record.dat"), dir.filePath("Record.dat")));
    FileResult first, second;
    const int held = TryLockRecordsFolder(Path("shared/Record.dat"), first);
    ASSERT_GE(held, 0);
    EXPECT_EQ(TryLockRecordsFolder(Path("Record.dat"), second), -1);
    EXPECT_EQ(second.reason, "ett annat spel sparar sin topplista just nu");
    UnlockFolder(held);
    const int again = TryLockRecordsFolder(Path("Record.dat"), second);
    EXPECT_GE(again, 0);
    UnlockFolder(again);
}

// A player may freeze the table by making it read-only. Whoever plays, even
// root, finds it as it was, and is told.
TEST_F(Files, ReadOnlyTableIsNotReplaced) {
    const std::string path = Path("Record.dat");
    Put(path, "frozen\r\n");
    ::chmod(path.c_str(), 0444);
    ASSERT_TRUE(QFile::link("Record.dat", dir.filePath("Link.dat")));
    for (const char* name : {"Record.dat", "Link.dat"}) {
        const FileResult result = WriteFileAtomically(Path(name), "new\r\n");
        EXPECT_EQ(result.status, FileResult::Status::Failed) << name;
        EXPECT_EQ(result.reason, "behörighet saknas") << name;
    }
    EXPECT_EQ(ReadFileBytes(path, 100).bytes, "frozen\r\n");
    EXPECT_EQ(ModeOf(path), S_IFREG | 0444);
    EXPECT_EQ(Entries(), (QStringList{"Link.dat", "Record.dat"}));
}

// Only the save's own temporary files are cleared away, never a file the
// player keeps beside the table.
TEST_F(Files, TheSaveLeavesThePlayersOtherFilesAlone) {
    const QStringList others = {".Record.dat", "Record.dat.AbC123", "Record.dat.backup", "Record.dat~"};
    for (const QString& name : others) Put(dir.filePath(name).toStdString(), "keep");
    ASSERT_TRUE(WriteFileAtomically(Path("Record.dat"), "new\r\n").ok());
    EXPECT_EQ(Entries(),
              (QStringList{".Record.dat", "Record.dat", "Record.dat.AbC123", "Record.dat.backup", "Record.dat~"}));
}

}  // namespace
